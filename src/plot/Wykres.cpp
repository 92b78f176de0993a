// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Wykres.h"

#include <cmath>
#include <cstdint>

#include "plot/Charakterystyka.h"
#include "plot/RegulyRodzajow.h"
#include "plot/WykresWartosci.h"
#include "ui/Obrazki.h"
#include "ui/Plotno.h"

namespace grafinka {

namespace {

// Nearest integer, halves to even (v finite and within 64 bits).
std::int64_t Rnd(long double v) { return NajblizszaCalkowita(v).value_or(0); }

// A pixel offset far beyond the bitmap is as good as any other: outside the grid box.
int PikselOdcinka(long double v) {
  constexpr long double Maks = 1.0e9L;
  if (v > Maks) return static_cast<int>(Maks);
  if (v < -Maks) return -static_cast<int>(Maks);
  return static_cast<int>(Rnd(v));
}

// The kind is drawn in two passes (the circle's halves).
bool DwiePolowy(int rodzaj) {
  const TRegulyRodzaju* k = RegulyRodzaju(rodzaj);
  return k && k->DwiePolowy;
}

bool DrugaPolowaOkregu(const TStan& stan, const TStanRoboczy& r) {
  return DwiePolowy(stan.NrFunkcji) && r.GornaPolowa == TakNie::tak && r.DolnaPolowa == TakNie::nie;
}

const TWspWykresu& Slot(const TStanRoboczy& r, int nr) {
  return r.WspWykresu[static_cast<std::size_t>(nr >= 1 && nr <= 3 ? nr : 1)];
}

void Wpisz(TWykres& w, const TTekstyPol& t) {
  if (!w.WpiszPole) return;
  for (int i = 0; i < LiczbaPolWynikow; ++i)
    if (t.Tekst[static_cast<std::size_t>(i)])
      w.WpiszPole(static_cast<TPoleWyniku>(i), *t.Tekst[static_cast<std::size_t>(i)]);
}

// Dots, zero markers, the marker on OY and (quadratic) the vertex.
void RysujPunkty(TWykres& w, const TWartosciWykresu& v, const TSiatkaUkladu& g, int tryb, int nrWykresu) {
  const TStanRoboczy& r = w.Roboczy;
  const TPunktyWykresu& pt = v.Punkty;
  Plotno p(PrzygotowanaBitmapa(w.Stan), ZapisWykresu(w.Stan));
  const QColor k = KolorTrybu(tryb);
  p.Pioro = TPioro{k, 1, StylPiora::ciagly};
  p.Pedzel = TPedzel{k, false};
  for (int i = 0; i < RozmiarTablicyPunktow; ++i) {
    const auto j = static_cast<std::size_t>(i);
    if (pt.PunktX[j].n == 0 || pt.PunktJest[j] != TakNie::tak) continue;
    const int x = pt.PunktPxX[j], y = pt.PunktPxY[j];
    if (y < g.SiatkaGorna || y > g.SiatkaDolna || x < g.SiatkaLewa || x > g.SiatkaPrawa) continue;
    const int bx = x - r.PozycjaObrazuX, by = y - r.PozycjaObrazuY;
    p.Elipsa(bx - 3, by - 3, bx + 3, by + 3);
  }
  const TObrazZnacznikow o{g, r.PozycjaObrazuX, r.PozycjaObrazuY};
  RysujZnacznikiZer(p, v.Znaczniki, o, w.Skala, tryb);
  RysujZnacznikOY(p, v.Znaczniki, o, w.Skala, tryb, w.Stan.NrFunkcji);
  if (const TRegulyRodzaju* k = RegulyRodzaju(w.Stan.NrFunkcji); k && k->Wierzcholek)
    RysujWierzcholek(p, v.Znaczniki, o, w.Stan.Przesuwanie, tryb, Slot(r, nrWykresu).A);
}

void Pokaz(TWykres& w) {
  if (w.Obszar.Pokaz) w.Obszar.Pokaz(w.Stan.BitmapWykresu);
}

}  // namespace

QColor KolorTrybu(int tryb) {
  switch (tryb) {
    case 1:
      return QColor(kolor::czerwony);
    case 2:
      return QColor(kolor::niebieski);
    case 3:
      return QColor(kolor::zielony);
    default:
      return QColor(kolor::srebrny);
  }
}

TPunktyWykresu UstalPunkty(const TSkala& s) {
  TPunktyWykresu r;
  if (s.LinieXPx[0] == 0) return r;
  std::size_t n = 0;
  r.PunktX[n] = s.LinieX[0];
  r.PunktPxX[n] = s.LinieXPx[0];
  ++n;
  for (std::size_t g = 1; g < s.LinieXPx.size() && s.LinieXPx[g] != 0 && n + 2 <= r.PunktX.size(); ++g) {
    const std::int64_t xp = s.LinieX[g - 1].n, xg = s.LinieX[g].n;
    const int pxp = s.LinieXPx[g - 1], pxg = s.LinieXPx[g];
    r.PunktX[n] =
        TLiczba::surowa(Rnd(static_cast<long double>(xp) + static_cast<long double>(xg - xp) * 0.5L));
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
    r.PunktPxY[i] = s.PrzecieciePxY - PikselOdcinka((static_cast<long double>(y->n) - vy) * sy / 1.0e8L);
    RegulaPunktuOY(rodzaj, r.PunktX[i], *y, r.PunktPxY[i], z, v.Teksty);
  }
  ObliczCharakterystyke(rodzaj, w, s, z, v.Teksty);
  return v;
}

TWartosciWykresu RysujFunkcje(TWykres& w, int tryb, int nrWykresu) {
  TStanRoboczy& r = w.Roboczy;
  const bool okrag = DwiePolowy(w.Stan.NrFunkcji);
  const bool druga = DrugaPolowaOkregu(w.Stan, r);
  // An error in the middle of a circle must not leave the passes half done.
  struct Polowy {
    TStanRoboczy& r;
    bool pilnuj;
    ~Polowy() {
      if (pilnuj && std::uncaught_exceptions() > 0) r.GornaPolowa = r.DolnaPolowa = TakNie::nie;
    }
  } polowy{r, okrag && !druga};

  // The graph's own copy at the end shows the axes as well.
  if (!druga) RysujUklad(w.Stan, r, w.Skala, w.Obszar, TPokazanie::bezPokazania);
  const TSiatkaUkladu g = SiatkaUkladu(w.Skala);
  TWartosciWykresu v = ObliczWartosci(w.Stan.NrFunkcji, Slot(r, nrWykresu), w.Skala,
                                      druga ? TRegulaWartosci::dolnaPolowa : TRegulaWartosci::gornaPolowa);
  if (const auto& p = v.Znaczniki.Wierzcholek) {
    r.WierzcholekX = p->X;
    r.WierzcholekY = p->Y;
  }
  if (const auto& p = v.Znaczniki.Srodek) {
    r.SrodekX = p->X;
    r.SrodekY = p->Y;
  }
  Wpisz(w, v.Teksty);
  RysujPunkty(w, v, g, tryb, nrWykresu);

  if (okrag) {
    if (r.GornaPolowa == TakNie::nie && r.DolnaPolowa == TakNie::nie)
      r.GornaPolowa = TakNie::tak;
    else if (r.DolnaPolowa == TakNie::nie && r.GornaPolowa == TakNie::tak)
      r.DolnaPolowa = TakNie::tak;
    // The lower half, over the upper one. Its values are computed by the inner
    // call's own first step: computing them here as well would only repeat the
    // same table and texts.
    if (r.GornaPolowa == TakNie::tak && r.DolnaPolowa == TakNie::nie) v = RysujFunkcje(w, tryb, nrWykresu);
    {
      Plotno p(PrzygotowanaBitmapa(w.Stan), ZapisWykresu(w.Stan));
      RysujSrodek(p, v.Znaczniki, TObrazZnacznikow{g, r.PozycjaObrazuX, r.PozycjaObrazuY}, w.Stan.Przesuwanie,
                  tryb);
    }
    if (r.GornaPolowa == TakNie::tak && r.DolnaPolowa == TakNie::tak)
      r.GornaPolowa = r.DolnaPolowa = TakNie::nie;
  }
  if (!DrugaPolowaOkregu(w.Stan, r)) Pokaz(w);
  return v;
}

}  // namespace grafinka
