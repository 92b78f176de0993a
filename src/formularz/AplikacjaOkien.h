// SPDX-License-Identifier: GPL-3.0-or-later
// The application as a window sees it: the shared state, the settings store,
// the scale state and the flows that open other windows. The application
// object implements it, so a window knows no other window and no window
// folder includes the application's headers.
#pragma once

#include <QString>

namespace grafinka {

struct TStan;
struct TStanRoboczy;
class TMagazynUstawien;
struct TSkala;

// Which controls an edition shows; fixed by each program's main.
enum class TEdycja { trygonometryczna, pelna };

class TAplikacjaOkien {
 public:
  virtual TEdycja Edycja() const = 0;
  virtual TStan& Stan() = 0;
  virtual TStanRoboczy& StanRoboczy() = 0;
  virtual TMagazynUstawien& Magazyn() = 0;
  virtual TSkala& Skala() = 0;

  virtual void RoboczaZamknieta() = 0;                // the working window has closed
  virtual void PokazZadania() = 0;                    // modal tasks window
  virtual void PokazTest() = 0;                       // modal test window
  virtual void PokazKoniecProgramu() = 0;             // modal exit confirmation
  virtual void PokazPomoc(const QString& nazwa) = 0;  // modal help window, e.g. "FInfCzysc"
  virtual void Zakoncz() = 0;                         // ask the application to terminate
  // Whether a save may go on; false after telling the user why not (lessons
  // this user may only read). Asked before a save changes anything.
  virtual bool ZapisDozwolony() = 0;
  // Whether this user may edit lessons and set the password (the school's
  // editing group); EdycjaDozwolona says why not when it answers no.
  virtual bool MozeEdytowac() const = 0;
  virtual bool EdycjaDozwolona() = 0;

 protected:
  ~TAplikacjaOkien() = default;
};

}  // namespace grafinka
