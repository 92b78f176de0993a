// SPDX-License-Identifier: GPL-3.0-or-later
// The animated transition from the graph shown last to the newly chosen one:
// 50 frames, for the linear kind first the slope and then the intercept, for
// the other kinds all coefficients together. Its steps and the graph slots
// are plot/KrokiAnimacji.h; this is the frame loop, which pauses.
#pragma once

#include "plot/KrokiAnimacji.h"
#include "stan/Stan.h"

namespace grafinka {

// One-graph mode: the chosen coefficients shown, reached from the graph shown
// last (slot 1, or slot 2 or 3 left over from several-graph mode) in
// 50 frames; the first graph is drawn at once; unchanged coefficients draw
// nothing. Each frame processes pending events and pauses Opoznienie ms (read
// anew every frame). Leaves the new coefficients in WybraneA..C and slot 1
// and LicznikWykresow at 1. A frame whose drawing overflows is skipped (not
// for the linear kind); a file error ends the animation and propagates. When
// the program is closing, the remaining frames are left out.
void Animuj(TStan& stan, TStanRoboczy& r, const TRysowanieWykresu& rysuj);

}  // namespace grafinka
