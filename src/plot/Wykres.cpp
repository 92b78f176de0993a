// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Wykres.h"

#include <cmath>
#include <cstdint>

#include "plot/Charakterystyka.h"
#include "plot/RegulyRodzajow.h"
#include "ui/Obrazki.h"
#include "ui/Plotno.h"

namespace grafinka {

namespace {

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

bool W(int v, int od, int do_) { return od <= v && v <= do_; }

// A filled disc of the bounding box (x - d, y - d)-(x + d, y + d), window coordinates.
void Kolko(Plotno& p, const TObrazZnacznikow& o, int x, int y, int d) {
  const int bx = x - o.PozycjaObrazuX, by = y - o.PozycjaObrazuY;
  p.Elipsa(bx - d, by - d, bx + d, by + d);
}

void Kolory(Plotno& p, const QColor& pioro, const QColor& pedzel) {
  p.Pioro = TPioro{pioro, 1, StylPiora::ciagly};
  p.Pedzel = TPedzel{pedzel, false};
}

// The label font of the drawing area, in green on a silver box.
void OpisZielony(Plotno& p, const TObrazZnacznikow& o, int x, int y, const std::string& tekst) {
  p.Czcionka.Rodzina = QStringLiteral("MS Sans Serif");
  p.Czcionka.Rozmiar = 10;
  p.Czcionka.Wysokosc = 0;
  p.Czcionka.Pogrubiona = false;
  p.Czcionka.Kolor = QColor(kolor::zielony);
  p.Pedzel = TPedzel{QColor(kolor::srebrny), false};
  p.Tekst(x - o.PozycjaObrazuX, y - o.PozycjaObrazuY, QString::fromStdString(tekst));
  p.Czcionka.Kolor = QColor(kolor::czarny);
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

void RysujZnacznikiZer(Plotno& p, const TZnaczniki& z, const TObrazZnacznikow& o, const TSkala& s, int tryb) {
  const TSiatkaUkladu& g = o.Siatka;
  const QColor k = tryb == 0 ? QColor(kolor::srebrny) : QColor(kolor::niebieski);
  Kolory(p, k, k);
  // The OX axis line stands for y = 0 only when the range holds 0; otherwise
  // it is the edge Ymin or Ymax, and a zero there would mark a point not on the graph.
  if (s.PrzeciecieY.n != 0) return;
  const int oy = s.PrzecieciePxY;
  if (z.JestZerowe1 == TakNie::tak && W(z.Zerowe1Px, g.SiatkaLewa, g.SiatkaPrawa))
    Kolko(p, o, z.Zerowe1Px, oy, 3);
  if (z.JestZerowe2 == TakNie::tak && W(z.Zerowe2Px, g.SiatkaLewa, g.SiatkaPrawa))
    Kolko(p, o, z.Zerowe2Px, oy, 3);
}

void RysujZnacznikOY(Plotno& p, const TZnaczniki& z, const TObrazZnacznikow& o, const TSkala& s, int tryb,
                     int rodzaj) {
  if (z.JestDlaZera != TakNie::tak || !W(z.DlaZeraPx, o.Siatka.SiatkaGorna, o.Siatka.SiatkaDolna)) return;
  if (s.PrzeciecieX.n != 0) return;  // the OY line is the edge Xmin or Xmax, not x = 0
  const TRegulyRodzaju* reguly = RegulyRodzaju(rodzaj);
  const QColor k = reguly && reguly->DwiePolowy ? KolorTrybu(tryb)
                   : tryb == 0                  ? QColor(kolor::srebrny)
                                                : QColor(kolor::bordowy);
  Kolory(p, k, k);
  Kolko(p, o, s.PrzecieciePxX, z.DlaZeraPx, 3);
}

void RysujWierzcholek(Plotno& p, const TZnaczniki& z, const TObrazZnacznikow& o, TakNie przesuwanie, int tryb,
                      TLiczba a) {
  if (!z.Wierzcholek || !(z.Wierzcholek->X < BrakWartosci && z.Wierzcholek->Y < BrakWartosci)) return;
  const TSiatkaUkladu& g = o.Siatka;
  const int px = z.WierzcholekPxX, py = z.WierzcholekPxY;
  if (!W(px, g.SiatkaLewa, g.SiatkaPrawa) || !W(py, g.SiatkaGorna, g.SiatkaDolna)) return;
  if (przesuwanie != TakNie::tak) return;
  if (tryb == 0)
    Kolory(p, QColor(kolor::srebrny), QColor(kolor::srebrny));
  else
    Kolory(p, QColor(kolor::czarny), QColor(kolor::zielony));
  Kolko(p, o, px, py, 4);
  const bool xMiesci = px - g.SiatkaLewa > 20 && g.SiatkaPrawa - px > 50;
  const int y = a.n >= 0 ? py + 10 : py - 20;  // below an upward parabola, above a downward one
  if (xMiesci && g.SiatkaGorna < y && y < g.SiatkaDolna)
    OpisZielony(p, o, px - 20, y, OpisWierzcholka(z.Wierzcholek->X, z.Wierzcholek->Y));
}

void RysujSrodek(Plotno& p, const TZnaczniki& z, const TObrazZnacznikow& o, TakNie przesuwanie, int tryb) {
  if (!z.Srodek || !(z.Srodek->X < BrakWartosci && z.Srodek->Y < BrakWartosci)) return;
  const TSiatkaUkladu& g = o.Siatka;
  const int px = z.SrodekPxX, py = z.SrodekPxY;
  if (!W(px, g.SiatkaLewa, g.SiatkaPrawa) || !W(py, g.SiatkaGorna, g.SiatkaDolna)) return;
  if (tryb == 0)
    Kolory(p, QColor(kolor::srebrny), QColor(kolor::srebrny));
  else
    Kolory(p, QColor(kolor::czarny), QColor(kolor::zielony));
  Kolko(p, o, px, py, 4);
  if (przesuwanie == TakNie::tak && py + 10 < g.SiatkaDolna)
    OpisZielony(p, o, px - 10, py + 10, OpisSrodka(z.Srodek->X, z.Srodek->Y));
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
