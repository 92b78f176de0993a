// SPDX-License-Identifier: GPL-3.0-or-later
// Shifting the graph by one grid step: the change of the chosen coefficients
// (linear, quadratic and circle kinds) and the shift operation that redraws.
#pragma once

#include <optional>

#include "liczba/Liczba.h"
#include "plot/KrokiAnimacji.h"
#include "rodzaje/Rodzaje.h"  // RodzajPrzesuwalny
#include "stan/Stan.h"

namespace grafinka {

enum class TKierunek { lewo, prawo, gora, dol };

// The coefficients of the graph moved by dx (left, right) or dy (up, down):
// linear b; quadratic b and c (keeping the vertex height), or c; circle a or
// b. A quadratic with a = 0 is the line y = bx + c and moves as one.
// Throws EPrzepelnienie when a result leaves the range of TLiczba.
TWspWykresu PrzesunietyWykres(int rodzaj, TKierunek k, const TWspWykresu& w, TLiczba dx, TLiczba dy);

// The shift operation: with a graph on the area and a shiftable kind, slot 1
// takes the chosen coefficients, they are shifted (WybraneA..C and slot 1) and
// the graph is drawn in red with the vertex and centre labelled. Przesuwanie
// is "tak" during the call and "nie" after it, also when the drawing fails.
void Przesun(TStan& stan, TStanRoboczy& r, TKierunek k, TLiczba dx, TLiczba dy,
             const TRysowanieWykresu& rysuj);

}  // namespace grafinka
