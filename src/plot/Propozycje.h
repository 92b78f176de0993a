// SPDX-License-Identifier: GPL-3.0-or-later
// The values and scale the program proposes for each kind: the working
// window's "proponowane" columns and limits, and what the tool draws when a
// kind stores no choice of its own.
#pragma once

#include <array>

#include "liczba/Liczba.h"
#include "plot/Skala.h"

namespace grafinka {

// The proposals of a kind, fixed in the program.
struct TPropozycje {
  std::array<TLiczba, 10> A{}, B{}, C{};  // columns 1..10 at 0..9
  std::array<TLiczba, 4> Skala{};         // Xmin, Xmax, Ymin, Ymax
};

// Kind k's (1..11; the trigonometric kinds and any other number: all zero).
const TPropozycje& PropozycjeRodzaju(int k);

// The axis-division item a kind starts with: "jednakowa" where its row says
// so (the circle), none for the trigonometric kinds, "różna" otherwise.
TPodzialka PodzialkaStartowa(int k);

}  // namespace grafinka
