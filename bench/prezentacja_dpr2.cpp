// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometric presentation on a screen of device pixel ratio 2: the
// bitmap is 1522 x 872 device pixels, the labels come in their @2x variants.
// Its own floor is one fill and one copy of that bitmap.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>

#include "Zasoby.h"
#include "plot/Prezentacja.h"
#include "plot/PrezentacjaTryg.h"
#include "ui/Obrazki.h"

namespace {

using namespace grafinka;

constexpr qreal Stosunek = 2;

QImage Bitmapa() { return NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, Stosunek); }

void Podstawa(benchmark::State& s) {
  QImage bitmapa = Bitmapa();
  for (auto _ : s) {
    bitmapa.fill(KolorSrebrny);
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Podstawa);

// Frame 37 of the kind, with its ten label loads, and the copy onto the screen.
void Klatka(benchmark::State& s) {
  const int k = static_cast<int>(s.range(0));
  QImage bitmapa = Bitmapa();
  TPrzebiegPrezentacji p(ObliczUkladPrezentacji(k, 40, 730, 180, 555, 19, 120));
  for (int i = 1; i < 37; ++i) p.Klatka(i);
  for (auto _ : s) {
    const TKlatka f = p.Klatka(37);
    RysujKlatke(bitmapa, f);
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Klatka)->DenseRange(5, 8)->ArgName("rodzaj");

// The ten label loads of one frame: bare file and @2x variant each.
void WczytanieEtykiet(benchmark::State& s) {
  const QStringList nazwy = NazwyEtykiet();
  for (auto _ : s)
    for (const QString& n : nazwy) benchmark::DoNotOptimize(WczytajEtykiete(n, Stosunek).constBits());
}
BENCHMARK(WczytanieEtykiet);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The pictures are read from the current folder, as in the program; an
  // hour old, as installed, so their kept decodings serve.
  QTemporaryDir katalog;
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  t.tv_sec -= 3600;
  const timespec czasy[2] = {t, t};
  for (const QString& n : grafinka::NazwyEtykiet())
    for (const QString& plik : {n, grafinka::NazwaWariantu(n, 2), grafinka::NazwaWariantu(n, 3)}) {
      const QString cel = katalog.path() + "/" + plik;
      if (!QFile::copy(grafinka::KatalogEtykiet() + "/" + plik, cel)) {
        fprintf(stderr, "missing label picture %s in %s\n", qPrintable(plik),
                qPrintable(grafinka::KatalogEtykiet()));
        return 1;
      }
      utimensat(AT_FDCWD, QFile::encodeName(cel).constData(), czasy, 0);
    }
  QDir::setCurrent(katalog.path());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
