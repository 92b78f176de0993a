// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's rules of each kind, one row per row of the table of kinds
// (rodzaje/Rodzaje.h): its formula's values, what a point at x = 0 gives, its
// characteristic values, its shift, its caption, its proposals and, for the
// trigonometric kinds, the exact values in degrees. The graph, the calculator,
// the shift and the caption ask the row; none of them tests a kind's number.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "liczba/Liczba.h"
#include "plot/Propozycje.h"
#include "plot/Przesuniecie.h"
#include "plot/PunktyWykresu.h"
#include "plot/WykresWartosci.h"
#include "rodzaje/Rodzaje.h"
#include "stan/Stan.h"

namespace grafinka {

// What a sample point with a value at x = 0 gives.
enum class TPunktOY {
  wartosc,    // the marker on OY and its value in DlaZeraE
  bezTekstu,  // the marker only (the circle: two values at x = 0)
  nieMa,      // "nie ma" in DlaZeraE; the final computation settles the marker
  zaden,      // nothing (the logarithm: x = 0 has no value anyway)
};

struct TRegulyRodzaju {
  // y at x with a, b, c, guarded: nullopt where there is no real value.
  std::optional<TLiczba> (*Wartosc)(TLiczba x, TLiczba a, TLiczba b, TLiczba c, TRegulaWartosci regula);
  TPunktOY PunktOY;
  // The final computation after the point loop; nullptr: none (the hyperbola).
  void (*Charakterystyka)(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t);
  // The coefficients moved by one grid step; nullptr for a kind never shifted.
  TWspWykresu (*Przesun)(TKierunek k, const TWspWykresu& w, TLiczba dx, TLiczba dy);
  // The formula with one graph's coefficients; nullptr: it has none.
  QString (*Wzor)(const TWspWykresu& w);
  // y of x degrees, exact at every multiple of 90; nullptr for the algebraic kinds.
  std::optional<TLiczba> (*WStopniach)(TLiczba x);
  const char* Skrot;  // the function's name in a readout ("sin"); "" for the algebraic kinds
  // The trigonometric kinds' f itself for the transformations y = a·f(b·x + c) + d:
  // f(u), none at an asymptote; the solutions u of f(u) = v in one period; that
  // period. nullptr and 0 for the algebraic kinds.
  std::optional<long double> (*F)(long double u);
  std::vector<long double> (*RozwiazaniaOkresu)(long double v);
  long double Okres;
  bool Wierzcholek;        // the vertex is marked (and labelled during a shift)
  bool DwiePolowy;         // drawn in two passes, upper and lower half; its OY marker in the graph's colour
  bool ObrotPrzesuniecie;  // the animated transition turns the line, then moves it
  TPropozycje Propozycje;
};

// The row of kind k, or nullptr for a number that names no kind.
const TRegulyRodzaju* RegulyRodzaju(int k);

}  // namespace grafinka
