// SPDX-License-Identifier: GPL-3.0-or-later
// The working window's coefficient tables WspA, WspB, WspC (hidden in the
// trigonometric edition): choosing a value by a click, their key filter,
// reading typed values into the kind's record, their help. The entry check of
// edit mode, which the axis-limit fields share, stays the window's.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>

class QWidget;

namespace grafinka {

class TAplikacjaOkien;
class TFRobocza;
class TabelaWartosci;
struct TOpisWspolczynnikow;

class TTabeleWspolczynnikow : public QObject {
 public:
  TTabeleWspolczynnikow(TFRobocza& okno, TAplikacjaOkien& app);

  // The three tables on the window at their designed places, not editable.
  void Zbuduj(QWidget* okno);

  // --- Controls, by their names. ---
  TabelaWartosci* WspA = nullptr;
  TabelaWartosci* WspB = nullptr;
  TabelaWartosci* WspC = nullptr;
  std::array<TabelaWartosci*, 3> Tabele() const { return {WspA, WspB, WspC}; }

  // --- Handlers (WspAMouseDown, WspAEnter, WspAKeyPress, WspAKeyUp, ...). ---
  void WspMouseDown(TabelaWartosci* t, Qt::MouseButton przycisk, QPoint pozycja);
  void WspEnter(TabelaWartosci* t);
  bool WspKeyPress(TabelaWartosci* t, QChar znak);  // false discards the character
  void WspKeyUp(TabelaWartosci* t);

  int NrTabeli(const TabelaWartosci* t) const;  // 0 a, 1 b, 2 c
  static bool RodzajUzywaTabeli(int rodzaj, int nrTabeli);
  // The catalogue's cells and colours; `wszystkie` false: the values of the used tables only.
  void Wypelnij(const TOpisWspolczynnikow& ws, bool wszystkie);
  // Edit mode on for the tables kind `rodzaj` uses (off for the others), or off for all.
  void UstawEdycje(bool wlaczona, int rodzaj = 0);

 private:
  void CzytajWspolczynniki(TabelaWartosci* t, int rodzaj);

  TFRobocza& okno_;
  TAplikacjaOkien& app_;
};

}  // namespace grafinka
