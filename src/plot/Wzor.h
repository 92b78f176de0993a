// SPDX-License-Identifier: GPL-3.0-or-later
// The formula of a graph with its coefficients, in the lessons' notation, as
// the caption of a printed drawing.
#pragma once

#include <QString>

#include "stan/Stan.h"

namespace grafinka {

// Kind k's formula with the coefficients of one graph ("y = 40x^2",
// "y = -2x + 3", "(x - 1)^2 + (y + 2)^2 = 9"); empty for the trigonometric
// kinds and any other number, whose formula has no coefficients.
QString WzorZWspolczynnikami(int k, const TWspWykresu& w);

}  // namespace grafinka
