// SPDX-License-Identifier: GPL-3.0-or-later
// The function catalogue: the operations that say what the working window's
// tables, fields and pictures show for a kind, read from the table of kinds.
// No widgets here: each operation returns a plain description that the window
// applies to its controls.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "liczba/Liczba.h"
#include "plot/Propozycje.h"
#include "plot/Skala.h"
#include "plot/Wzor.h"
#include "rodzaje/Rodzaje.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"

namespace grafinka {

// Kind k (1..11); throws std::out_of_range for another number.
const TRodzajFunkcji& RodzajFunkcji(int k);

// Resource of the formula picture of kind k: ":/grafinka/wzor_k.png" (140 x 100).
QString ZasobWzoru(int k);
// The three symbol pictures beside Edit1..Edit3 (13 x 18): delta, p, q.
inline const std::array<const char*, 3> ZasobySymboli = {
    ":/grafinka/symbol_delta.png", ":/grafinka/symbol_p.png", ":/grafinka/symbol_q.png"};

// Fillers of cells and fields that carry no value.
inline const QString WypelniaczX7 = QStringLiteral("      X");  // result fields
inline const QString WypelniaczX5 = QStringLiteral("    X");    // axis-limit fields
inline const QString WypelniaczX4 = QStringLiteral("   X");     // coefficient tables

inline const QColor KolorUzywany = QColor(0, 0, 0);       // black
inline const QColor KolorNieuzywany = QColor(255, 0, 0);  // red

// The formula of kind k with the coefficients of one graph, in the lessons'
// notation ("y = 40x^2", "y = -2x + 3", "(x - 1)^2 + (y + 2)^2 = 9", "y = sin x").
QString WzorWykresu(int k, const TWspWykresu& w);
// The caption of the drawing: the formula of every graph drawn, with its
// colour when there are several; the kind's general formula when none is.
// `pierwszy`: the first slot still shown (a graph drawn after a shift clears
// the ones before it).
QStringList WzoryRysunku(const TStan& stan, const TStanRoboczy& r, int pierwszy = 1);

// The kind's name; empty for a number outside 1..11.
QString NazwaFunkcji(int k);

// Sets Wybrany[1..11]: "tak" for the kind whose name equals `tekst` exactly,
// "nie" for the others; NrFunkcji becomes that kind, or stays when none matched.
// Wybrany[12], [13] are left alone. Returns the matched kind or 0.
int RozpoznajFunkcje(TStan& stan, const QString& tekst);

struct TWidokWzoru {
  std::array<bool, LiczbaRodzajowFunkcji + 1> Widoczny{};  // picture of kind k at index k (0 unused)
  bool PaneleSymboli = false;                              // Panel1..Panel3 with the delta, p, q pictures
};
TWidokWzoru PokazWzor(const TStan& stan);

// Zeroes the proposals in `stan` and loads those of kind k (5..8 keep zeros).
void UstawProponowane(TStan& stan, int k);

// The four axis-limit fields XminE, XmaxE, YminE, YmaxE.
struct TOpisSkali {
  std::array<QString, 4> Teksty;
  QColor Kolor;
  int Opcja;  // item of SkalaOsiOXOY after the call (-1 none, 0 "moja", 1 "proponowana")
};
// `opcja` is the current item of SkalaOsiOXOY; `rekord` the kind's own record.
TOpisSkali WypelnijSkale(int k, int opcja, const TUstawienia& rekord, const TStan& stan);

// One coefficient table: cell 0 is the fixed header, 1..10 the values.
struct TOpisTabeli {
  std::array<QString, 11> Komorki;
  QColor Kolor;
  bool Uzywana = false;
};
struct TOpisWspolczynnikow {
  std::array<TOpisTabeli, 3> Tabele;  // WspA, WspB, WspC
  int Opcja;                          // item of WartAB after the call (-1 none, 0 "moje", 1 "proponowane")
};
TOpisWspolczynnikow WypelnijWspolczynniki(int k, int opcja, const TUstawienia& rekord, const TStan& stan);

// The six result fields; nullopt keeps the field's text.
struct TOpisPolWynikow {
  std::optional<QString> Edit1, Edit2, Edit3, DlaZeraE, Zerowe1E, Zerowe2E;
};
TOpisPolWynikow UstawPolaWynikow(int k);   // names all six
TOpisPolWynikow OznaczPolaWynikow(int k);  // names some; the rest keep their text

}  // namespace grafinka
