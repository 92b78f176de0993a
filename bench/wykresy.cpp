// SPDX-License-Identifier: GPL-3.0-or-later
// One graph of each algebraic kind on its proposed limits, and a whole
// 50-frame animation at pause 0, beside the floor of one fill and one copy of
// the whole bitmap. bench/wykresy_dpr*.cpp build it again for a bitmap of
// another device pixel ratio.

#include <QDir>
#include <QGuiApplication>
#include <cstdlib>

#include "Pomiary.h"
#include "assets/Zasoby.h"
#include "plot/Animacja.h"
#include "plot/Skala.h"
#include "plot/Wykres.h"
#include "ui/Obrazki.h"
#include "ui/Plotno.h"
#include "ui/Zdarzenia.h"

#ifndef STOSUNEK_BITMAPY
#define STOSUNEK_BITMAPY 1
#endif

using namespace grafinka;

namespace {

// Times drawing one graph, computing its values without drawing, and animating it to a second
// graph, for seven function kinds. Srodowisko turns a row of Rodzaje into the state, scale and
// coefficients, and its Wykres() supplies the drawing target whose callbacks write back into it.
// In AnimacjaB, Animuj drives the frames and calls RysujFunkcje for each through a lambda. The
// benchmark argument is a row position, so DenseRange(0, 6) must follow the table.
struct Rodzaj {
  int nr;
  const char *xmin, *xmax, *ymin, *ymax;
  TPodzialka p;
  const char *a, *b, *c;     // a graph from the proposals
  const char *a2, *b2, *c2;  // the graph the animation goes to
};

// Positions and kind numbers differ: argument 4 is the row of kind 9. The labels therefore print
// nr.
const Rodzaj Rodzaje[] = {
    {1, "-2", "2", "-4", "4", TPodzialka::Rozna, "1", "0", "0", "2", "1", "0"},
    {2, "-2", "2", "-20", "20", TPodzialka::Rozna, "5", "0", "-4", "10", "10", "-8"},
    {3, "-2", "2", "-20", "20", TPodzialka::Rozna, "5", "0", "0", "20", "0", "0"},
    {4, "-10", "10", "-10", "10", TPodzialka::Jednakowa, "2", "2", "8", "4", "4", "6"},
    {9, "-2", "2", "-2", "2", TPodzialka::Rozna, "3", "0", "0", "-2", "0", "0"},
    {10, "-2", "2", "0", "8", TPodzialka::Rozna, "2", "0", "0", "0,3", "0", "0"},
    {11, "0", "8", "-2", "2", TPodzialka::Rozna, "2", "0", "0", "0,5", "0", "0"},
};

struct Srodowisko {
  TStan st;
  TStanRoboczy r;
  TSkala s;
  QImage ekran;
  std::string pola;

  explicit Srodowisko(const Rodzaj& k) {
    st.LewaKrawedz = 40;
    st.PrawaKrawedz = 730;
    st.GornaKrawedz = 180;
    st.DolnaKrawedz = 555;
    st.BitmapWykresu = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, STOSUNEK_BITMAPY);
    st.NrFunkcji = k.nr;
    st.Przesuwanie = TakNie::nie;
    r.IleWykresow = IleWykresowT::jeden;
    r.GornaPolowa = r.DolnaPolowa = TakNie::nie;
    UstawSkale(s, st, k.nr, k.xmin, k.xmax, k.ymin, k.ymax, k.p);
    r.WspWykresu[1] = TWspWykresu{ZamienNaLiczbe(k.a), ZamienNaLiczbe(k.b), ZamienNaLiczbe(k.c)};
  }
  TWykres Wykres() {
    TObszarRysunku o;
    o.Pokaz = [this](const QImage& b) { ekran = b.copy(); };
    return TWykres{st, r, s, o, [this](TPoleWyniku, const std::string& t) { pola = t; }};
  }
};

void Podstawa(benchmark::State& state) {
  QImage b = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, STOSUNEK_BITMAPY), ekran;
  for (auto _ : state) {
    b.fill(QColor(kolor::srebrny));
    ekran = b.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Podstawa);

void RysujFunkcjeB(benchmark::State& state) {
  const Rodzaj& k = Rodzaje[state.range(0)];
  Srodowisko z(k);
  TWykres w = z.Wykres();
  for (auto _ : state) {
    RysujFunkcje(w, 1, 1);
    benchmark::DoNotOptimize(z.ekran.constBits());
  }
  state.SetLabel("kind " + std::to_string(k.nr));
}
BENCHMARK(RysujFunkcjeB)->DenseRange(0, 6);

// The values and characteristic values alone, without drawing.
void ObliczWartosciB(benchmark::State& state) {
  const Rodzaj& k = Rodzaje[state.range(0)];
  Srodowisko z(k);
  for (auto _ : state) {
    TWartosciWykresu t = ObliczWartosci(z.st.NrFunkcji, z.r.WspWykresu[1], z.s);
    benchmark::DoNotOptimize(t);
  }
  state.SetLabel("kind " + std::to_string(k.nr));
}
BENCHMARK(ObliczWartosciB)->DenseRange(0, 6);

// 50 frames (100 for the linear kind's two phases) at pause 0.
void AnimacjaB(benchmark::State& state) {
  const Rodzaj& k = Rodzaje[state.range(0)];
  Srodowisko z(k);
  TWykres w = z.Wykres();
  // This switch is not part of z and would outlast this benchmark, so it is turned off again after
  // the loop.
  UstawTrybBezPauz(true);
  // Saved before the first round, because the animation works on z.r and the next round must not
  // begin where the last one ended.
  const TWspWykresu start = z.r.WspWykresu[1];
  for (auto _ : state) {
    // Restoring the start and parsing the target coefficients stay out of the measured time.
    state.PauseTiming();
    z.r.WspWykresu[1] = start;
    z.r.LicznikWykresow = 1;
    z.st.WybraneA = ZamienNaLiczbe(k.a2);
    z.st.WybraneB = ZamienNaLiczbe(k.b2);
    z.st.WybraneC = ZamienNaLiczbe(k.c2);
    state.ResumeTiming();
    Animuj(z.st, z.r, [&](int t, int n) { RysujFunkcje(w, t, n); });
    benchmark::DoNotOptimize(z.ekran.constBits());
  }
  UstawTrybBezPauz(false);
  state.SetLabel("kind " + std::to_string(k.nr));
  // Counts frames, so the report gives frames per second: 3 iterations make 300 items for kind 1
  // and 150 for the others.
  state.SetItemsProcessed(state.iterations() * (k.nr == 1 ? 100 : 50));
}
BENCHMARK(AnimacjaB)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return UruchomPomiary<QGuiApplication>(argc, argv, [] {
    // The label bitmaps are read from the current folder.
    QDir::setCurrent(KatalogEtykiet());
    return 0;
  });
}
