// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: owns the state, the settings store, the scale state,
// the environment of pauses, messages and kept pictures (ui/Srodowisko.h) and
// every window; windows open one another only through it, seen as the
// narrow TAplikacjaOkien they own.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "formularz/AplikacjaOkien.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"

class QDialog;
class QWidget;

namespace grafinka {

struct TSkala;  // plot/Skala.h
class TSrodowisko;
class TZnacznikFokusu;
class TFTytul;
class TFOProgramie;
class TFRobocza;
class TFLiniowaZadania;
class TFTest;
class TFPomoc;
class TFKoniecProgramu;

class TAplikacjaGrafinki : public QObject, public TAplikacjaOkien {
  Q_OBJECT
 public:
  // Makes the environment unless one is current (a test's own), sets the
  // start values, creates the 37 windows hidden in their fixed order.
  // `plik` is the settings file (the bare name in the current folder by default).
  explicit TAplikacjaGrafinki(TEdycja edycja = TEdycja::trygonometryczna,
                              std::filesystem::path plik = "Ustawienia.rob");
  ~TAplikacjaGrafinki() override;

  TEdycja Edycja() const override { return edycja_; }
  TStan& Stan() override { return *stan_; }
  TStanRoboczy& StanRoboczy() override { return *stanRoboczy_; }
  TMagazynUstawien& Magazyn() override { return *magazyn_; }
  TSkala& Skala() override { return *skala_; }

  // Shows the title window (maximised or at its designed size) and runs its activation.
  void Start();
  // Runs the event loop until an exit path ends it (main calls this after Start).
  int Wykonaj();
  // True once an exit path has asked the program to end.
  bool ZakonczenieZlecone() const { return zakonczenieZlecone_; }

  TFTytul& FTytul() { return *fTytul_; }
  // The other windows are made, hidden, when first asked for.
  TFOProgramie& FOProgramie();
  TFRobocza& FRobocza();
  TFLiniowaZadania& FLiniowaZadania();
  TFTest& FTest();
  TFKoniecProgramu& FKoniecProgramu();
  // The focus ring of every window.
  TZnacznikFokusu& ZnacznikFokusu() { return *znacznik_; }
  // Help window by its class name without the leading T ("FInfCzysc"); nullptr if unknown.
  TFPomoc* Pomoc(const QString& nazwa);

  // All 37 windows in their fixed order (the title window first), every one made.
  std::vector<QWidget*> OknaWKolejnosci();

  // Flows between windows.
  void PokazRobocza();                             // modeless, runs its activation
  void RoboczaZamknieta() override;                // title window active again
  void PokazOProgramie();                          // modal
  void PokazZadania() override;                    // modal tasks window
  void PokazTest() override;                       // modal test window
  void PokazKoniecProgramu() override;             // modal exit confirmation
  void PokazPomoc(const QString& nazwa) override;  // modal help window, e.g. "FInfCzysc"
  void Zakoncz() override;                         // also stops long drawings
  bool ZapisDozwolony() override;
  bool MozeEdytowac() const override { return tekstBezPrawaEdycji_.empty(); }
  bool EdycjaDozwolona() override;
  // A user outside the school's editing group: the message that refuses editing.
  void OdbierzPrawoEdycji(const std::string& tekst) { tekstBezPrawaEdycji_ = tekst; }

 private:
  bool eventFilter(QObject* o, QEvent* e) override;
  void Aktywuj(QWidget* okno);
  void PokazModalnie(QDialog* okno, const std::function<void()>& aktywacja = {});

  std::unique_ptr<TSrodowisko> srodowisko_;  // first made, last to go
  TEdycja edycja_;
  std::unique_ptr<TStan> stan_;
  std::unique_ptr<TStanRoboczy> stanRoboczy_;
  std::unique_ptr<TMagazynUstawien> magazyn_;
  std::unique_ptr<TSkala> skala_;
  std::string tekstBezPrawaEdycji_;
  std::unique_ptr<TFTytul> fTytul_;
  std::unique_ptr<TFOProgramie> fOProgramie_;
  std::unique_ptr<TFRobocza> fRobocza_;
  std::unique_ptr<TFLiniowaZadania> fLiniowaZadania_;
  std::unique_ptr<TFTest> fTest_;
  std::vector<std::unique_ptr<TFPomoc>> pomoce_;
  std::unique_ptr<TFKoniecProgramu> fKoniecProgramu_;
  std::unique_ptr<TZnacznikFokusu> znacznik_;
  QWidget* ostatnioAktywne_ = nullptr;  // the last of our non-modal windows that was active
  bool ostatnioObce_ = false;           // the last window activated was not one of those (a dialog)
  bool wPetli_ = false;                 // Wykonaj is running the event loop
  bool zakonczenieZlecone_ = false;
};

}  // namespace grafinka
