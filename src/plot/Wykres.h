// SPDX-License-Identifier: GPL-3.0-or-later
// One graph of an algebraic kind: the sample points at the vertical grid lines
// and half-way between them, their values, the characteristic values, and the
// drawing of dots and markers into BitmapWykresu.
#pragma once

#include <QColor>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "plot/Skala.h"
#include "plot/Uklad.h"
#include "stan/Stan.h"

namespace grafinka {

// The result fields of the toolbar that the characteristic values write.
enum class TPoleWyniku { DlaZeraE, Zerowe1E, Zerowe2E, Edit1, Edit2, Edit3 };
inline constexpr int LiczbaPolWynikow = 6;

// Texts written into the result fields by one computation (UTF-8); an empty
// entry leaves that field's text as it was.
struct TTekstyPol {
  std::array<std::optional<std::string>, LiczbaPolWynikow> Tekst{};
  std::optional<std::string>& operator[](TPoleWyniku p) { return Tekst[static_cast<std::size_t>(p)]; }
  const std::optional<std::string>& operator[](TPoleWyniku p) const {
    return Tekst[static_cast<std::size_t>(p)];
  }
};

// Everything one graph drawing works on.
struct TWykres {
  TStan& Stan;
  TStanRoboczy& Roboczy;
  const TSkala& Skala;
  TObszarRysunku Obszar;
  // Writes a result field (empty: the texts are dropped).
  std::function<void(TPoleWyniku, const std::string&)> WpiszPole;
};

// Colour of a drawing mode: 0 silver (erasing), 1 red, 2 blue, 3 green.
QColor KolorTrybu(int tryb);

// Sample points from the current grid: point 1 on the first vertical line,
// then for every further line its midpoint with the previous one and the line
// itself (2n - 1 points for n lines); the rest of the table is zeroed.
void UstalPunkty(TStanRoboczy& r, const TSkala& s);

// Takes the coefficients of slot nrWykresu (1..3), builds the sample points,
// computes every point's value and pixel (a point without a real value is
// marked "nie"), applies the point rule on OY and the final computation of
// the current kind. Nothing is drawn; the texts for the result fields are
// returned. The circle's half follows GornaPolowa and DolnaPolowa.
TTekstyPol ObliczWartosci(TStan& stan, TStanRoboczy& r, const TSkala& s, int nrWykresu);

// Draws the graph of slot nrWykresu in the colour of `tryb` (0 erases): the
// coordinate system first (not for the lower half of a circle), the values
// and their texts, the dots inside the grid box, the markers, and then the
// copy onto the drawing area. A circle is drawn as its upper and then its
// lower half inside one call, with a copy after each. A label bitmap that
// cannot be loaded raises EBladPliku from the coordinate system; nothing of
// the graph is drawn then.
void RysujFunkcje(TWykres& w, int tryb, int nrWykresu);

}  // namespace grafinka
