// SPDX-License-Identifier: GPL-3.0-or-later
// A kind's drawing made without a window, by the plot engine itself, for
// "drukuj --rysunek" and "--uklad".
#pragma once

#include "druk/Dokument.h"
#include "liczba/Bledy.h"
#include "settings/Ustawienia.h"

namespace grafinka {

// A drawing the stored values cannot make (limits the scale refuses).
struct EBladRysunku : EBlad {
  using EBlad::EBlad;
};

// The page of kind k's drawing as vector shapes: the coordinate system at the
// stored scale (the proposed one when the record stores the proposed choice or
// none) and, unless `bezWykresu`, the graph of column 1 of the stored values
// (likewise the proposed ones) with its formula under it, the trigonometric
// kinds their presentation's last frame. `bezWykresu` leaves the grid blank with a line to write the
// function on under it (algebraic kinds only). The label bitmaps come from the
// current folder or, where missing, from the folder set by
// UstawZapasoweObrazki. Throws EBladRysunku for limits the scale refuses, EBladPliku
// for a missing label bitmap.
druk::TDokument ArkuszRysunkuRodzaju(int k, const TUstawienia& rekord, bool bezWykresu);

// The line under the blank coordinate system.
inline constexpr const char* LiniaUkladu = "Narysuj wykres funkcji ……";

}  // namespace grafinka
