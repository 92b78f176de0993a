// SPDX-License-Identifier: GPL-3.0-or-later
// Clearing the drawing area and drawing the coordinate system of the current
// scale into BitmapWykresu.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "liczba/Liczba.h"
#include "plot/Skala.h"
#include "stan/Stan.h"

namespace grafinka {

class Plotno;

// What the drawing needs of the drawing area Image1: its place in the window and
// the copy of the whole bitmap onto it (empty: nothing is shown).
inline constexpr int LewaObszaru = 19, GornaObszaru = 120;  // Image1 once the working window is active
struct TObszarRysunku {
  int Lewa = LewaObszaru, Gorna = GornaObszaru;
  std::function<void(const QImage&)> Pokaz;
};

// BitmapWykresu ready to draw into. The title window creates it; a missing one
// (or one of another size or format) is made here, silver, rather than drawn
// into as a null image.
QImage& PrzygotowanaBitmapa(TStan& stan);
// The shapes of what the engine draws into BitmapWykresu, made at the first use.
TZapisRysunku* ZapisWykresu(TStan& stan);

// Silver area with the tooltip-coloured 4-pixel frame, shown at once; forgets
// the drawn graphs (LicznikWykresow 0, Przesuniety and UkladNarysowany "nie",
// WybraneA..C BrakWartosci).
void CzyscObszar(TStan& stan, TStanRoboczy& roboczy, const TObszarRysunku& obszar);

// Whether a drawing ends with its copy onto the area.
enum class TPokazanie { zPokazaniem, bezPokazania };

// Background (cleared unless graphs of "kilka" mode are kept), the yellow
// frame, grid, labels, ticks and both axes, then the copy onto the area. A label
// bitmap that cannot be loaded throws EBladPliku from WczytajBitmape; the rest,
// including the copy, is then skipped and the bitmap keeps what was painted.
// A graph drawn straight after it passes bezPokazania: no events are processed
// in between, so a copy of the axes alone could never be seen.
void RysujUklad(TStan& stan, TStanRoboczy& roboczy, const TSkala& skala, const TObszarRysunku& obszar,
                TPokazanie pokazanie = TPokazanie::zPokazaniem);

// The grid's outline in window pixels (top is the smaller y), from the scale
// alone: the grid drawn by RysujSiatke, and the box that keeps a graph's dots
// and markers inside it.
struct TSiatkaUkladu {
  int SiatkaLewa = 0, SiatkaPrawa = 0, SiatkaDolna = 0, SiatkaGorna = 0;
  bool operator==(const TSiatkaUkladu&) const = default;
};
TSiatkaUkladu SiatkaUkladu(const TSkala& s);

// The steps of RysujUklad, in window coordinates shifted by PozycjaObrazuX/Y.
void RysujSiatke(Plotno& p, const TStanRoboczy& roboczy, const TSkala& s);
void RysujOpisy(Plotno& p, const TStanRoboczy& roboczy, const TSkala& s);
void RysujKreski(Plotno& p, const TStanRoboczy& roboczy, const TSkala& s);
void RysujOsX(Plotno& p, const TStanRoboczy& roboczy, const TSkala& s, const TStan& stan);
void RysujOsY(Plotno& p, const TStanRoboczy& roboczy, const TSkala& s, const TStan& stan);

// Text of a grid label: fixed notation with 0..3 decimals chosen by the
// fractional part (2, -1,6, 0,05, 0,001, 0,000).
QString TekstOpisu(TLiczba v);

}  // namespace grafinka
