// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the animated transition between two graphs, as pure
// computation: the graph slots, each frame's coefficient and the step per
// frame. The frame loop that draws and pauses is Animuj (plot/Animacja.h).
#pragma once

#include <functional>

#include "liczba/Liczba.h"
#include "stan/Stan.h"

namespace grafinka {

inline constexpr int KlatkiAnimacji = 50;

// Draws the graph of a slot in a colour: RysujFunkcje in the window, a
// recorder in tests.
using TRysowanieWykresu = std::function<void(int tryb, int nrWykresu)>;

// Copies WybraneA, WybraneB, WybraneC into slot n (1..3), all three.
void ZapamietajWykres(const TStan& stan, TStanRoboczy& r, int n);

// One frame's coefficient: the new value minus `klatka` steps.
TLiczba WartoscKlatki(TLiczba nowa, int klatka, TLiczba krok);
// The step per frame: the change times 0.02, halves to even.
TLiczba KrokAnimacji(TLiczba nowa, TLiczba stara);

}  // namespace grafinka
