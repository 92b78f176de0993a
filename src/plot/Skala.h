// SPDX-License-Identifier: GPL-3.0-or-later
// The axis scale: from the four axis limits to the crossing point, the scales,
// the grid steps and the lists of grid lines. Pure computation, no widgets.
#pragma once

#include <array>
#include <string_view>

#include "liczba/Liczba.h"
#include "rodzaje/Rodzaje.h"  // RodzajTrygonometryczny: the fixed trigonometric layout
#include "stan/Stan.h"

namespace grafinka {

// Item of the axis-division option group (-1 none, 0 "różna", 1 "jednakowa").
enum class TPodzialka { brak = -1, Rozna = 0, Jednakowa = 1 };

inline constexpr int RozmiarListySiatki = 50;

// The scale state: one instance for the program, all zero at start. Lists hold
// entry 1 at index 0; the first pixel 0 ends a list.
struct TSkala {
  TLiczba ZakresXmin{}, ZakresXmax{}, ZakresYmin{}, ZakresYmax{};
  int PrzecieciePxX = 0, PrzecieciePxY = 0;  // window pixels
  TLiczba PrzeciecieX{}, PrzeciecieY{};
  TLiczba SkalaX{}, SkalaY{};  // pixels per unit
  TLiczba SkokX{}, SkokY{};    // grid step in world units
  std::array<int, RozmiarListySiatki> LinieXPx{};
  std::array<TLiczba, RozmiarListySiatki> LinieX{};
  std::array<TLiczba, RozmiarListySiatki> OpisyX{};
  std::array<int, RozmiarListySiatki> LinieYPx{};
  std::array<TLiczba, RozmiarListySiatki> OpisyY{};
  TakNie SkalaPoprawna = TakNie::puste;
  TakNie BladSkali = TakNie::puste;

  // Our own addition: the pixel steps of the last grid (step times scale), kept
  // so that the grid can be checked and reused without recomputing.
  TLiczba KrokPxX{}, KrokPxY{};

  bool operator==(const TSkala&) const = default;
};

// Checks the four field texts (UTF-8) and sets SkalaPoprawna: "nie" for an empty
// text, both limits 0 on one axis, min > max, or a text that is not a number.
// Kinds 5..8 always pass.
void SprawdzGranice(TSkala& s, int rodzaj, std::string_view xmin, std::string_view xmax,
                    std::string_view ymin, std::string_view ymax);

// SprawdzGranice, then ObliczSkale. Refused limits (including those whose
// geometry cannot be computed: a zero-length axis under "różna", no positive
// common scale, a step of 0, values out of range, more lines than a list holds)
// set BladSkali "tak" and keep every other field as it was; otherwise BladSkali
// "nie" and the new geometry. The frame edges are read from `stan`.
void UstawSkale(TSkala& s, const TStan& stan, int rodzaj, std::string_view xmin, std::string_view xmax,
                std::string_view ymin, std::string_view ymax, TPodzialka podzialka);

// Clears the lists, reads the limits, places the crossing point, chooses the
// scales and computes the grid. Works in place; returns false (the state then
// half-computed) when the geometry cannot be computed; UstawSkale calls it on a
// copy. The texts must have passed SprawdzGranice. "brak" counts as "różna".
bool ObliczSkale(TSkala& s, const TStan& stan, int rodzaj, std::string_view xmin, std::string_view xmax,
                 std::string_view ymin, std::string_view ymax, TPodzialka podzialka);

// World -> window pixel: crossing pixel + Round((v - crossing value) * scale),
// halves to even. Throws EPrzepelnienie when the pixel does not fit into int.
int PikselX(const TSkala& s, TLiczba x);
int PikselY(const TSkala& s, TLiczba y);  // y grows downwards

}  // namespace grafinka
