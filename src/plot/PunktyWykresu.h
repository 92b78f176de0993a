// SPDX-License-Identifier: GPL-3.0-or-later
// The values of one graph of an algebraic kind: the sample points at the
// vertical grid lines and half-way between them, their values and pixels, the
// characteristic values, and the texts for the result fields. Nothing is
// drawn here (plot/Wykres draws them).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "plot/Skala.h"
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

}  // namespace grafinka
