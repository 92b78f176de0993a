// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometric presentation: one frame of each kind (with its label
// picture loads), the loads alone, and the whole 100-frame run with the pause
// 0, beside the floor of filling and copying the whole bitmap once.
#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>

#include "Zasoby.h"
#include "plot/Prezentacja.h"
#include "plot/PrezentacjaTryg.h"
#include "ui/Bitmapa.h"
#include "ui/Zdarzenia.h"

namespace {

using namespace grafinka;

QImage NowaBitmapa() { return QImage(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_RGB32); }

void Podstawa(benchmark::State& s) {
  QImage bitmapa = NowaBitmapa();
  for (auto _ : s) {
    bitmapa.fill(KolorSrebrny);
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Podstawa);

// Frame 37 of the kind: its description, the painting with every picture
// loaded from disk, and the copy onto the screen.
void Klatka(benchmark::State& s) {
  const int k = static_cast<int>(s.range(0));
  QImage bitmapa = NowaBitmapa();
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

// What keeping the loaded pictures while their files are unchanged would give:
// one stat per use (inode, size, modification and change times), a load only
// when any of them differs, the load's own error when the file is gone.
// Measured here only; the program loads at each use.
struct TZapamietanyObrazek {
  struct stat st {};
  QImage obraz;
};
bool TenSam(const struct stat& a, const struct stat& b) {
  return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}
void KlatkaZPamieciaObrazkow(benchmark::State& s) {
  const int k = static_cast<int>(s.range(0));
  QImage bitmapa = NowaBitmapa();
  TPrzebiegPrezentacji p(ObliczUkladPrezentacji(k, 40, 730, 180, 555, 19, 120));
  for (int i = 1; i < 37; ++i) p.Klatka(i);
  std::map<QString, TZapamietanyObrazek> pamiec;
  auto wczytaj = [&](const QString& nazwa) {
    struct stat st;
    if (::stat(QFile::encodeName(nazwa).constData(), &st) != 0 || !S_ISREG(st.st_mode))
      return WczytajBitmape(nazwa);  // raises the file's own error
    auto it = pamiec.find(nazwa);
    if (it != pamiec.end() && TenSam(it->second.st, st)) return it->second.obraz;
    QImage obraz = WczytajBitmape(nazwa);
    pamiec[nazwa] = {st, obraz};
    return obraz;
  };
  for (auto _ : s) {
    const TKlatka f = p.Klatka(37);
    RysujKlatke(bitmapa, f, wczytaj);
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(KlatkaZPamieciaObrazkow)->Arg(5)->Arg(7)->ArgName("rodzaj");

// Only the description of a frame (no drawing).
void OpisKlatki(benchmark::State& s) {
  TPrzebiegPrezentacji p(ObliczUkladPrezentacji(static_cast<int>(s.range(0)), 40, 730, 180, 555, 19, 120));
  for (int i = 1; i < 37; ++i) p.Klatka(i);
  for (auto _ : s) benchmark::DoNotOptimize(p.Klatka(37));
}
BENCHMARK(OpisKlatki)->Arg(5)->Arg(7)->ArgName("rodzaj");

// The ten label loads of one sine frame.
void WczytanieEtykiet(benchmark::State& s) {
  const QStringList nazwy = NazwyEtykiet();
  for (auto _ : s)
    for (const QString& n : nazwy) benchmark::DoNotOptimize(WczytajBitmape(n).constBits());
}
BENCHMARK(WczytanieEtykiet);

// What a check for "file unchanged" would cost instead of a load: one stat
// per picture (size and modification time).
void SprawdzenieEtykiet(benchmark::State& s) {
  const QStringList nazwy = NazwyEtykiet();
  std::vector<QByteArray> sciezki;
  for (const QString& n : nazwy) sciezki.push_back(QFile::encodeName(n));
  for (auto _ : s)
    for (const QByteArray& n : sciezki) {
      struct stat st;
      benchmark::DoNotOptimize(::stat(n.constData(), &st));
    }
}
BENCHMARK(SprawdzenieEtykiet);

// The whole presentation at the tempo's pause 0 (events processed as in the program).
void CalaPrezentacja(benchmark::State& s) {
  TStan stan;
  stan.NrFunkcji = static_cast<int>(s.range(0));
  stan.LewaKrawedz = 40;
  stan.PrawaKrawedz = 730;
  stan.GornaKrawedz = 180;
  stan.DolnaKrawedz = 555;
  stan.BitmapWykresu = NowaBitmapa();
  TStanRoboczy roboczy;
  roboczy.Opoznienie = 0;
  QImage ekran;
  TOknoPrezentacji okno;
  okno.Obszar.Pokaz = [&](const QImage& b) { ekran = b.copy(); };
  for (auto _ : s) {
    PrezentacjaTryg(stan, roboczy, okno);
    benchmark::DoNotOptimize(ekran.constBits());
  }
  ZerujLicznikPauz();
}
BENCHMARK(CalaPrezentacja)->DenseRange(5, 8)->ArgName("rodzaj")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // The pictures are read from the current folder, as in the program.
  QTemporaryDir katalog;
  for (const QString& n : grafinka::NazwyEtykiet())
    if (!QFile::copy(grafinka::KatalogEtykiet() + "/" + n, katalog.path() + "/" + n)) {
      fprintf(stderr, "missing label picture %s in %s\n", qPrintable(n),
              qPrintable(grafinka::KatalogEtykiet()));
      return 1;
    }
  QDir::setCurrent(katalog.path());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
