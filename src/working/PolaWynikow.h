// SPDX-License-Identifier: GPL-3.0-or-later
// The working window's result fields: on the toolbar the y of the point on
// OY and the two zeros, beside the coefficients (hidden in the trigonometric
// edition) the discriminant Δ and the numbers p, q with their symbols. The
// engine hands the texts; the panel shows them.
#pragma once

#include <QObject>
#include <QString>

#include "plot/PunktyWykresu.h"

class QLabel;
class QWidget;

namespace grafinka {

class TAplikacjaOkien;
class TPanel;
class PoleEdycji;
struct TOpisPolWynikow;
struct TWynikiPrezentacji;

class TPolaWynikow : public QObject {
 public:
  explicit TPolaWynikow(TAplikacjaOkien& app);

  // The three on the toolbar panel, made where the toolbar's controls are.
  void ZbudujNaPasku(QWidget* pasek);
  // Edit1..Edit3 with the Δ, p, q symbol panels beside them, on the window.
  void ZbudujDodatkowe(QWidget* okno);

  // --- Controls, by their names. ---
  PoleEdycji* DlaZeraE = nullptr;
  PoleEdycji* Zerowe1E = nullptr;
  PoleEdycji* Zerowe2E = nullptr;
  PoleEdycji* Edit1 = nullptr;
  PoleEdycji* Edit2 = nullptr;
  PoleEdycji* Edit3 = nullptr;
  TPanel* Panel1 = nullptr;  // the symbols Δ, p, q beside Edit1..Edit3
  TPanel* Panel2 = nullptr;
  TPanel* Panel3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image8 = nullptr;
  QLabel* Image9 = nullptr;

  // Edit1, Edit2, Edit3: the right button opens their help.
  void EditMouseDown(Qt::MouseButton przycisk);

  // Shown from its beginning: a field narrower than the number shows its start.
  void Wpisz(TPoleWyniku p, const QString& tekst);
  void Wpisz(const TWynikiPrezentacji& w);  // the point on OY and the zeros
  void CzyscNaPasku();                      // DlaZeraE, Zerowe1E, Zerowe2E
  void Czysc();                             // all six
  // The catalogue's texts for a kind; an empty entry keeps the field's text.
  void Zastosuj(const TOpisPolWynikow& o);
  void PokazSymbole(bool widoczne);

 private:
  TAplikacjaOkien& app_;
};

}  // namespace grafinka
