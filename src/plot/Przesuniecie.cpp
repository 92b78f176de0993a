// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Przesuniecie.h"

#include "plot/RegulyRodzajow.h"

namespace grafinka {

// Moves a graph by rewriting its coefficients through the shift rule of its kind, then stores them
// as slot 1 and as the chosen values before redrawing.
TWspWykresu PrzesunietyWykres(int rodzaj, TKierunek k, const TWspWykresu& w, TLiczba dx, TLiczba dy) {
  const TRegulyRodzaju* r = RegulyRodzaju(rodzaj);
  return r && r->Przesun ? r->Przesun(k, w, dx, dy) : w;
}

void Przesun(TStan& stan, TStanRoboczy& r, TKierunek k, TLiczba dx, TLiczba dy,
             const TRysowanieWykresu& rysuj) {
  // The destructor resets the flag on every way out, including the early return and an exception
  // from the shift or the drawing.
  struct Flaga {
    TakNie& f;
    ~Flaga() { f = TakNie::nie; }
  } przesuwanie{stan.Przesuwanie};
  stan.Przesuwanie = TakNie::tak;
  if (r.LicznikWykresow <= 0 || !RodzajPrzesuwalny(stan.NrFunkcji)) return;
  stan.Przesuniety = TakNie::tak;
  ZapamietajWykres(stan, r, 1);
  const TWspWykresu n = PrzesunietyWykres(stan.NrFunkcji, k, r.WspWykresu[1], dx, dy);
  stan.WybraneA = n.A;
  stan.WybraneB = n.B;
  stan.WybraneC = n.C;
  r.WspWykresu[1] = n;
  rysuj(1, 1);
}

}  // namespace grafinka
