// SPDX-License-Identifier: GPL-3.0-or-later
// The panel of the transformations y = a·f(b·x + c) + d of the trigonometric
// kinds: four editable selectors with the proposed values, "Rysuj",
// "Zamknij" and the period, amplitude, range and zeros of the graph drawn.
// The drawing area's menu entry "Przekształcenia…" opens it (right of the
// toolbar; in the full edition in the coefficient column); hidden otherwise.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>

#include "plot/Przeksztalcenia.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace grafinka {

class TAplikacjaOkien;
class TFRobocza;
class TPanel;

class TPanelPrzeksztalcen : public QObject {
 public:
  TPanelPrzeksztalcen(TFRobocza& okno, TAplikacjaOkien& app);

  // The panel on the window, hidden.
  void Zbuduj();

  // --- Controls. ---
  TPanel* PPrzeksztalcenia = nullptr;
  std::array<QComboBox*, 4> WspPrzeksztalcenia{};  // a, b, c, d
  QPushButton* RysujPrzeksztalcenie = nullptr;
  QPushButton* ZamknijPrzeksztalcenia = nullptr;
  QLabel* CechyPrzeksztalcenia = nullptr;  // period, amplitude, range, zeros

  // --- Handlers. ---
  void PrzeksztalceniaClick();       // the menu entry: the panel opens
  void RysujPrzeksztalcenieClick();  // the passage from y = f(x)

  // The transformation drawn last, which the calculator then computes.
  const std::optional<TPrzeksztalcenie>& Narysowane() const { return przeksztalcenie_; }
  // A presentation or another kind: no transformation is drawn any more.
  void Zapomnij();
  // After a change of the angles' unit (`poprzednieStopnie` the old one):
  // the proposals and the features in the new one.
  void ZmienionaJednostka(bool poprzednieStopnie);

 private:
  // The proposals in the unit of the moment; after a change of unit
  // (`poprzednieStopnie` the old one) c is written again in the new unit.
  void UstawPropozycje(std::optional<bool> poprzednieStopnie = std::nullopt);
  std::optional<long double> CzytajPrzesuniecie(const QString& tekst, bool stopnie) const;
  void PiszCechy();  // in the unit of the moment
  std::optional<TPrzeksztalcenie> CzytajPrzeksztalcenie();

  TFRobocza& okno_;
  TAplikacjaOkien& app_;
  std::optional<TPrzeksztalcenie> przeksztalcenie_;
};

}  // namespace grafinka
