// SPDX-License-Identifier: GPL-3.0-or-later
// The values of one graph of an algebraic kind: the sample points at the
// vertical grid lines and half-way between them, their values and pixels, the
// characteristic values with their markers' places, and the texts for the
// result fields. Nothing is drawn here (plot/Wykres draws them).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "plot/Skala.h"
#include "plot/WykresWartosci.h"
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

// 2n - 1 sample points for the at most 50 vertical grid lines of a scale.
inline constexpr int RozmiarTablicyPunktow = 2 * RozmiarListySiatki - 1;

// Sample points of one graph, point 1 at index 0; a pixel x of 0 ends the
// list. Room for every point of the largest grid a scale can hold.
struct TPunktyWykresu {
  std::array<TLiczba, RozmiarTablicyPunktow> PunktX{};
  std::array<int, RozmiarTablicyPunktow> PunktPxX{};  // window pixels
  std::array<int, RozmiarTablicyPunktow> PunktPxY{};
  std::array<TakNie, RozmiarTablicyPunktow> PunktJest{};
};

// A point in world coordinates.
struct TPunktSwiata {
  TLiczba X{}, Y{};
};

// Markers of the characteristic values of one graph (window pixels). The
// vertex and the centre are there for the kinds that have one (BrakWartosci
// inside when its computation failed).
struct TZnaczniki {
  TakNie JestDlaZera = TakNie::puste, JestZerowe1 = TakNie::puste, JestZerowe2 = TakNie::puste;
  int DlaZeraPx = 0, Zerowe1Px = 0, Zerowe2Px = 0;
  std::optional<TPunktSwiata> Wierzcholek, Srodek;
  int WierzcholekPxX = 0, WierzcholekPxY = 0, SrodekPxX = 0, SrodekPxY = 0;
};

// What one computation of a graph gives: its points, its markers and the
// texts of the result fields.
struct TWartosciWykresu {
  TPunktyWykresu Punkty;
  TZnaczniki Znaczniki;
  TTekstyPol Teksty;
};

// Sample points from the current grid: point 1 on the first vertical line,
// then for every further line its midpoint with the previous one and the line
// itself (2n - 1 points for n lines); the rest of the table is zero.
TPunktyWykresu UstalPunkty(const TSkala& s);

// The graph of kind `rodzaj` with the coefficients w: builds the sample
// points, computes every point's value and pixel (a point without a real
// value is marked "nie"), applies the point rule on OY and the final
// computation of the kind. Nothing is drawn. The marker flags start "nie", as
// the draw command leaves them; `polowa` is the circle's half.
TWartosciWykresu ObliczWartosci(int rodzaj, const TWspWykresu& w, const TSkala& s,
                                TRegulaWartosci polowa = TRegulaWartosci::gornaPolowa);

}  // namespace grafinka
