// SPDX-License-Identifier: GPL-3.0-or-later
// The value rules of the eleven kinds, shared by the graph and the y-for-x
// calculator. They agree everywhere except in three places, which the rule
// variant selects: the power kind at x = 0, the exponential kind with a <= 0
// and the circle's lower half.
#pragma once

#include <optional>

#include "liczba/Liczba.h"

namespace grafinka {

enum class TRegulaWartosci {
  kalkulator,   // the calculator: x = 0 of the power kind has a value where defined, a <= 0 of
                // the exponential kind has none, the circle is its upper half
  gornaPolowa,  // the graph (the circle's upper half)
  dolnaPolowa,  // the graph, the circle's lower half
};

// y of kind `rodzaj` at x with the coefficients a, b, c, guarded: nullopt where
// there is no real value (division by zero, root of a negative number, logarithm
// of zero or of a negative number) or the result leaves the range of TLiczba.
std::optional<TLiczba> WartoscFunkcji(int rodzaj, TLiczba x, TLiczba a, TLiczba b, TLiczba c,
                                      TRegulaWartosci regula);

// Parity of the power kind's exponent, defined for |a| >= 1: the nearest
// integer (halves to even) decides, so 2.5 counts as even and 2.7 as odd.
bool WykladnikParzysty(TLiczba a);

}  // namespace grafinka
