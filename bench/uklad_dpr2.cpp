// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate-system drawing on a screen of device pixel ratio 2 (bitmap
// 1522 x 872, @2x labels), beside its own floor: one fill and one copy of
// that bitmap.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <cstdlib>

#include "assets/Zasoby.h"
#include "plot/Skala.h"
#include "plot/Uklad.h"
#include "ui/Obrazki.h"
#include "ui/Plotno.h"

using namespace grafinka;

namespace {

struct Przyklad {
  const char *xmin, *xmax, *ymin, *ymax;
  TPodzialka p;
};

const Przyklad Przyklady[] = {
    {"-2", "2", "-4", "4", TPodzialka::Rozna},  {"-2", "2", "-4", "4", TPodzialka::Jednakowa},
    {"-2", "2", "0", "8", TPodzialka::Rozna},   {"0", "8", "-2", "2", TPodzialka::Rozna},
    {"-15", "5", "-4", "4", TPodzialka::Rozna}, {"-0,5", "10", "-4", "4", TPodzialka::Rozna},
};

TStan Stan() {
  TStan st;
  st.LewaKrawedz = 40;
  st.PrawaKrawedz = 730;
  st.GornaKrawedz = 180;
  st.DolnaKrawedz = 555;
  st.BitmapWykresu = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, 2);
  return st;
}

void Podstawa(benchmark::State& state) {
  TStan st = Stan();
  QImage ekran;
  for (auto _ : state) {
    st.BitmapWykresu.fill(QColor(kolor::srebrny));
    ekran = st.BitmapWykresu.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Podstawa);

void RysujUkladB(benchmark::State& state) {
  const Przyklad& p = Przyklady[state.range(0)];
  TStan st = Stan();
  TStanRoboczy r;
  r.IleWykresow = IleWykresowT::jeden;
  TSkala s;
  UstawSkale(s, st, 1, p.xmin, p.xmax, p.ymin, p.ymax, p.p);
  QImage ekran;
  TObszarRysunku o;
  o.Pokaz = [&ekran](const QImage& b) { ekran = b.copy(); };
  for (auto _ : state) {
    RysujUklad(st, r, s, o);
    benchmark::DoNotOptimize(ekran.constBits());
  }
  state.SetLabel(std::string(p.xmin) + ".." + p.xmax + " x " + p.ymin + ".." + p.ymax +
                 (p.p == TPodzialka::Jednakowa ? " jednakowa" : " rozna"));
}
BENCHMARK(RysujUkladB)->DenseRange(0, 5);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  // The label bitmaps and their variants are read from the current folder.
  QDir::setCurrent(KatalogEtykiet());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
