// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Przesuniecie.h"

namespace grafinka {

namespace {

long double L(TLiczba v) { return static_cast<long double>(v.n); }

// The count of a value given in counts, halves to even.
TLiczba Z(long double surowa) { return TLiczba::surowa(ZaokraglijDoCalkowitej(surowa)); }

// (b² - 4ac) / (4a) in counts.
TLiczba Wysokosc(TLiczba a, TLiczba b, TLiczba c) {
  // Counts carry a factor of 10000, so the numerator is in 10^8 and one division by 4a brings it
  // back to counts; a must not be 0. The result is minus the vertex's y: x² + 2x + 3 gives (4 -
  // 12) / 4 = -2.
  return Z((L(b) * L(b) - 4.0L * L(a) * L(c)) / (4.0L * L(a)));
}

}  // namespace

TWspWykresu PrzesunietyWykres(int rodzaj, TKierunek k, const TWspWykresu& w, TLiczba dx, TLiczba dy) {
  TWspWykresu n = w;
  const bool lewo = k == TKierunek::lewo;
  switch (rodzaj) {
    case 1:
      // Moving left replaces x by x + dx, which adds a·dx to b: y = 2x + 3 moved by 1 gives
      // (20000·10000 + 30000·10000) / 10000 = 50000 counts, so b = 5.
      if (k == TKierunek::lewo)
        n.B = Z((L(w.A) * L(dx) + L(w.B) * 10000.0L) / 10000.0L);
      else if (k == TKierunek::prawo)
        n.B = Z((L(w.B) * 10000.0L - L(w.A) * L(dx)) / 10000.0L);
      else if (k == TKierunek::gora)
        n.B = Z(L(w.B) + L(dy));
      else
        n.B = Z(L(w.B) - L(dy));
      break;
    case 2:
      if (k == TKierunek::gora) {
        n.C = Z(L(w.C) + L(dy));
      } else if (k == TKierunek::dol) {
        n.C = Z(L(w.C) - L(dy));
      } else if (w.A.n == 0) {
        // A line y = bx + c: moved by dx it is y = bx + (c ± b·dx).
        const long double bdx = L(w.B) * L(dx) / 10000.0L;
        n.C = Z(lewo ? L(w.C) + bdx : L(w.C) - bdx);
      } else {
        const long double d = 2.0L * L(w.A) * L(dx);
        n.B = Z(lewo ? (d + L(w.B) * 10000.0L) / 10000.0L : (L(w.B) * 10000.0L - d) / 10000.0L);
        // The vertex keeps its height: c = (b_new² - Δ) / (4a).
        const TLiczba t = Wysokosc(w.A, w.B, w.C);
        // For x² + 2x + 3 moved left by 1, b is now 4 and t is -2, so c = (16 + 8) / 4 = 6.
        n.C = Z((L(n.B) * L(n.B) - 4.0L * L(w.A) * L(t)) / (4.0L * L(w.A)));
      }
      break;
    case 4:
      if (k == TKierunek::lewo)
        n.A = Z(L(w.A) - L(dx));
      else if (k == TKierunek::prawo)
        n.A = Z(L(w.A) + L(dx));
      else if (k == TKierunek::gora)
        n.B = Z(L(w.B) + L(dy));
      else
        n.B = Z(L(w.B) - L(dy));
      break;
    default:
      break;
  }
  return n;
}

void Przesun(TStan& stan, TStanRoboczy& r, TKierunek k, TLiczba dx, TLiczba dy,
             const TRysowanieWykresu& rysuj) {
  // The destructor resets the flag on the early return and on an exception too.
  struct Flaga {
    TakNie& f;
    ~Flaga() { f = TakNie::nie; }
  } przesuwanie{stan.Przesuwanie};
  stan.Przesuwanie = TakNie::tak;
  if (r.LicznikWykresow <= 0 || !RodzajPrzesuwalny(stan.NrFunkcji)) return;
  // While this is "tak", RysujUklad wipes the bitmap before painting.
  stan.Przesuniety = TakNie::tak;
  ZapamietajWykres(stan, r, 1);
  // Computed in full before WybraneA..C change, so an overflow leaves those three as they were.
  const TWspWykresu n = PrzesunietyWykres(stan.NrFunkcji, k, r.WspWykresu[1], dx, dy);
  stan.WybraneA = n.A;
  stan.WybraneB = n.B;
  stan.WybraneC = n.C;
  r.WspWykresu[1] = n;
  rysuj(1, 1);
}

}  // namespace grafinka
