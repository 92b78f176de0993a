// SPDX-License-Identifier: GPL-3.0-or-later
// The draw command's graph step: the check of the picked coefficients and the
// next graph by the mode, one graph per accepted press.
#pragma once

#include <optional>
#include <string>

#include "liczba/Liczba.h"
#include "plot/KrokiAnimacji.h"
#include "stan/Stan.h"

namespace grafinka {

// The message for the coefficients the kind needs but nobody picked (UTF-8),
// or nothing when every needed one is picked.
std::optional<std::string> KomunikatWspolczynnikow(int rodzaj, TLiczba a, TLiczba b, TLiczba c);

// Draws the next graph: "jeden" replaces the graph (animated unless the tempo
// bar is at 0), "kilka" adds graph 1 red, 2 blue, 3 green and then erases the
// three and starts again with graph 1. After a shift the count starts at 1.
void RysujKolejny(TStan& stan, TStanRoboczy& r, int pozycjaTempa, const TRysowanieWykresu& rysuj);

}  // namespace grafinka
