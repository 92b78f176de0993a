// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/PunktyWykresu.h"

#include <cmath>
#include <cstdint>

#include "plot/Charakterystyka.h"

namespace grafinka {

namespace {

// Nearest integer, halves to even (v finite and within 64 bits).
std::int64_t Rnd(long double v) { return NajblizszaCalkowita(v).value_or(0); }

// A pixel offset far beyond the bitmap is as good as any other: outside the grid box.
int PikselOdcinka(long double v) {
  // The limit lies within the range of int, which the conversion needs, and leaves room for the
  // later subtraction from the axis pixel.
  constexpr long double Maks = 1.0e9L;
  if (v > Maks) return static_cast<int>(Maks);
  if (v < -Maks) return -static_cast<int>(Maks);
  return static_cast<int>(Rnd(v));
}

}  // namespace

TPunktyWykresu UstalPunkty(const TSkala& s) {
  TPunktyWykresu r;
  if (s.LinieXPx[0] == 0) return r;
  std::size_t n = 0;
  r.PunktX[n] = s.LinieX[0];
  r.PunktPxX[n] = s.LinieXPx[0];
  ++n;
  // The bound checks for two free places because each further line adds a midpoint and itself; 50
  // lines fill 1 + 2 · 49 = 99 entries exactly.
  for (std::size_t g = 1; g < s.LinieXPx.size() && s.LinieXPx[g] != 0 && n + 2 <= r.PunktX.size(); ++g) {
    const std::int64_t xp = s.LinieX[g - 1].n, xg = s.LinieX[g].n;
    const int pxp = s.LinieXPx[g - 1], pxg = s.LinieXPx[g];
    r.PunktX[n] =
        TLiczba::surowa(Rnd(static_cast<long double>(xp) + static_cast<long double>(xg - xp) * 0.5L));
    // Only half the distance is rounded, halves to even: lines at pixels 10 and 21 give 5.5,
    // rounded to 6, so the midpoint is 16.
    r.PunktPxX[n] = static_cast<int>(Rnd(static_cast<long double>(pxg - pxp) * 0.5L)) + pxp;
    ++n;
    r.PunktX[n] = s.LinieX[g];
    r.PunktPxX[n] = pxg;
    ++n;
  }
  return r;
}

TWartosciWykresu ObliczWartosci(int rodzaj, const TWspWykresu& w, const TSkala& s, TRegulaWartosci polowa) {
  TWartosciWykresu v{UstalPunkty(s), {}, {}};
  TPunktyWykresu& r = v.Punkty;
  TZnaczniki& z = v.Znaczniki;
  r.PunktJest.fill(TakNie::tak);
  z.JestDlaZera = z.JestZerowe1 = z.JestZerowe2 = TakNie::nie;

  const long double vy = static_cast<long double>(s.PrzeciecieY.n);
  const long double sy = static_cast<long double>(s.SkalaY.n);
  for (std::size_t i = 0; i < r.PunktPxX.size() && r.PunktPxX[i] != 0; ++i) {
    const auto y = WartoscFunkcji(rodzaj, r.PunktX[i], w.A, w.B, w.C, polowa);
    if (!y) {
      r.PunktJest[i] = TakNie::nie;
      continue;
    }
    // Both factors are in ten-thousandths, hence 1e8: 2 units above the axis at 30 pixels per unit
    // is 20000 · 300000 / 1e8 = 60 pixels, subtracted because window y grows downwards.
    r.PunktPxY[i] = s.PrzecieciePxY - PikselOdcinka((static_cast<long double>(y->n) - vy) * sy / 1.0e8L);
    RegulaPunktuOY(rodzaj, r.PunktX[i], *y, r.PunktPxY[i], z, v.Teksty);
  }
  // Runs after the loop on the same markers and texts, so it adds to or replaces what the point
  // rule wrote.
  ObliczCharakterystyke(rodzaj, w, s, z, v.Teksty);
  return v;
}

}  // namespace grafinka
