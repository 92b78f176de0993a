// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of one graph of an algebraic kind into BitmapWykresu: its dots
// and markers over the coordinate system (the values it draws are computed by
// plot/PunktyWykresu).
#pragma once

#include <QColor>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "plot/PunktyWykresu.h"
#include "plot/Skala.h"
#include "plot/Uklad.h"
#include "stan/Stan.h"

namespace grafinka {

class Plotno;

// Everything one graph drawing works on.
struct TWykres {
  TStan& Stan;
  TStanRoboczy& Roboczy;
  const TSkala& Skala;
  TObszarRysunku Obszar;
  // Writes a result field (empty: the texts are dropped).
  std::function<void(TPoleWyniku, const std::string&)> WpiszPole;
};

// Colour of a drawing mode: 0 silver (erasing), 1 red, 2 blue, 3 green.
QColor KolorTrybu(int tryb);

// Where markers go: inside the grid box, at window pixel (x, y) painted at
// (x - PozycjaObrazuX, y - PozycjaObrazuY).
struct TObrazZnacznikow {
  TSiatkaUkladu Siatka;
  int PozycjaObrazuX = 0, PozycjaObrazuY = 0;
};

// Markers, kept inside the grid box; the zeros only when the range holds
// y = 0, the point on OY only when it holds x = 0 (the axes then stand for
// those lines).
void RysujZnacznikiZer(Plotno& p, const TZnaczniki& z, const TObrazZnacznikow& o, const TSkala& s, int tryb);
void RysujZnacznikOY(Plotno& p, const TZnaczniki& z, const TObrazZnacznikow& o, const TSkala& s, int tryb,
                     int rodzaj);
// The vertex disc, only while a shift is drawn, with its label below (a >= 0)
// or above (a < 0) where it fits.
void RysujWierzcholek(Plotno& p, const TZnaczniki& z, const TObrazZnacznikow& o, TakNie przesuwanie, int tryb,
                      TLiczba a);
// The centre disc at every draw; its label only while a shift is drawn.
void RysujSrodek(Plotno& p, const TZnaczniki& z, const TObrazZnacznikow& o, TakNie przesuwanie, int tryb);

// Draws the graph of slot nrWykresu in the colour of `tryb` (0 erases): the
// coordinate system first (not for the lower half of a circle), the values
// and their texts, the dots inside the grid box, the markers, and then the
// copy onto the drawing area. A circle is drawn as its upper and then its
// lower half inside one call, with a copy after each. A label bitmap that
// cannot be loaded raises EBladPliku from the coordinate system; nothing of
// the graph is drawn then. The vertex and the centre go into WierzcholekX/Y
// and SrodekX/Y; returned is the last computation (a circle's lower half).
TWartosciWykresu RysujFunkcje(TWykres& w, int tryb, int nrWykresu);

}  // namespace grafinka
