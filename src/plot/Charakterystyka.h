// SPDX-License-Identifier: GPL-3.0-or-later
// Characteristic values of a graph: the point on OY, the zeros, the
// discriminant with p and q, the vertex and the centre, and their texts for
// the result fields (their markers are drawn by plot/Wykres).
#pragma once

#include <string>
#include <string_view>

#include "liczba/Liczba.h"
#include "plot/PunktyWykresu.h"
#include "plot/Skala.h"
#include "stan/Stan.h"

namespace grafinka {

// UTF-8 texts of the result fields (the presentation keeps its own QString
// TekstNieMa in the same namespace, so this one needs a name of its own).
inline constexpr std::string_view TekstNieMaU8 = "nie ma";
inline constexpr std::string_view TekstOsOX = "o\u015b OX";  // the whole OX axis

// Window pixel of a marker for the world point (x, y): the crossing pixel plus
// the rounded distance from the value shown there, times the scale. Computed
// on the counts as the sample points are, so that an exact half pixel rounds
// alike and a marker covers its point's dot. Far-away points get a pixel far
// outside the grid box (never an overflow).
int ZnacznikPxX(const TSkala& s, TLiczba x);
int ZnacznikPxY(const TSkala& s, TLiczba y);

// The rule for a sample point that has a value: at x = 0 it gives the point on
// OY (not for the power and logarithmic kinds; the circle writes no text).
void RegulaPunktuOY(int rodzaj, TLiczba x, TLiczba y, int pxY, TZnaczniki& z, TTekstyPol& t);

// The final computation of the kind for the coefficients of one slot, run
// after the point loop: zeros and their markers' flags and pixels, Δ, p, q,
// the vertex, the centre. A failing step keeps the fields after it unwritten.
void ObliczCharakterystyke(int rodzaj, const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t);
// The final computations of the kinds that have one, as the rows of
// plot/RegulyRodzajow name them.
void CharakterystykaLiniowej(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t);
void CharakterystykaKwadratowej(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t);
void CharakterystykaOkregu(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t);
void CharakterystykaPotegowej(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t);
void CharakterystykaWykladniczej(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t);
void CharakterystykaLogarytmicznej(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t);

// "(-1,00 , 0,00)" and "(1 , 0)".
std::string OpisWierzcholka(TLiczba x, TLiczba y);
std::string OpisSrodka(TLiczba x, TLiczba y);

}  // namespace grafinka
