// SPDX-License-Identifier: GPL-3.0-or-later
// Transformations of the trigonometric graphs, y = a·f(b·x + c) + d for
// f = sin, cos, tg, ctg, as pure computation: the value, the period,
// amplitude, range and zeros, the passage from y = f(x) one coefficient at a
// time, and the picture of one step as a frame description (painted by
// RysujKlatke) over the presentation's layout.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "plot/Prezentacja.h"

namespace grafinka {

// c in radians; the window converts degrees typed by the user.
struct TPrzeksztalcenie {
  long double a = 1, b = 1, c = 0, d = 0;
  bool operator==(const TPrzeksztalcenie&) const = default;
};

// y at x (radians) for kind k (5..8); nullopt where f has no value (tg, ctg
// at their asymptotes) or the result is not finite.
std::optional<long double> WartoscPrzeksztalcona(int k, const TPrzeksztalcenie& p, long double x);

// A coefficient as typed: a number with a decimal comma, or a multiple of π
// ("π/4", "-π/2", "2π", "3π/4"); in degrees (`stopnie`, for c) a number of
// degrees. nullopt for anything else. The result is in radians for c.
std::optional<long double> CzytajWspolczynnikPrzeksztalcenia(const QString& tekst);

// c (radians) as the panel's field shows it: in degrees a plain number
// ("45"), in radians a multiple of π ("π/4", "-π/2") or a number ("0,5").
QString TekstPrzesuniecia(long double c, bool stopnie);

// The texts of the panel's result fields.
struct TCechyPrzeksztalcenia {
  QString Okres, Amplituda, ZbiorWartosci, MiejscaZerowe;
};
// Zeros are those in [0, 2π) (in degrees [0°, 360°)), at most four, then "…".
// b = 0 is no transformation of f: every text says "brak".
TCechyPrzeksztalcenia CechyPrzeksztalcenia(int k, const TPrzeksztalcenie& p, bool stopnie);
// The zeros in [0, 2π), ascending (all of them).
std::vector<long double> ZeraPrzeksztalcenia(int k, const TPrzeksztalcenie& p);

// The passage from y = f(x) to p: a, then b, then c, then d, each changed by
// KrokiWspolczynnika even steps while the others keep their values reached so
// far; a coefficient already at its identity value (1, 1, 0, 0) takes no step.
// The last step is p itself; the identity itself yields no steps.
inline constexpr int KrokiWspolczynnika = 10;
std::vector<TPrzeksztalcenie> PrzejsciePrzeksztalcenia(const TPrzeksztalcenie& p);

// Pixels per unit upwards so that the whole range of sin and cos (|a| + |d|)
// fits above and below the x axis within the layout, never more than the
// presentation's; tg and ctg keep the presentation's radius.
long double SkalaPionowa(const TUkladPrezentacji& u, const TPrzeksztalcenie& p);

// The vertices of a graph: one every KrokProbek pixels from x0 to xr, those
// with a value inside yt..yb; `przerwa` after a vertex means the line does not
// go on to the next one (an asymptote or a point left out between them).
inline constexpr int KrokProbek = 4;
struct TWierzcholek {
  TPunktPx Punkt;
  bool Przerwa = false;
};
std::vector<TWierzcholek> WierzcholkiWykresu(const TUkladPrezentacji& u, int k, const TPrzeksztalcenie& p,
                                             long double skala);

// The picture of step p over the layout: the presentation's background, both
// axes with their labels and quarter-turn grid lines, y = f(x) in a lighter
// colour (at the same vertical scale), then y = a·f(b·x + c) + d in red.
TKlatka KlatkaPrzeksztalcenia(const TUkladPrezentacji& u, const TPrzeksztalcenie& p,
                              const TPrzeksztalcenie& cel);

// The calculator's y field for x typed (in degrees with `stopnie`) on the
// transformed graph: the value to four decimals, "brak" where there is none,
// "" when x does not read.
QString TekstYPrzeksztalcenia(int k, const TPrzeksztalcenie& p, const QString& tekstX, bool stopnie);

// The toolbar's result fields for a transformed graph: y at 0, and the first
// two zeros in [0, 2π) written as the presentation writes its zeros (degrees
// as whole or four-decimal numbers), "nie ma" where there is none.
TWynikiPrezentacji WynikiPrzeksztalcenia(int k, const TPrzeksztalcenie& p, bool stopnie);

}  // namespace grafinka
