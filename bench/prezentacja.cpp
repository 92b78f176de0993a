// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometric presentation: one frame of each kind (with its label
// picture loads), the loads alone (kept and changed files), and the whole
// 100-frame run with the pause 0, beside the floor of filling and copying the
// whole bitmap once.

#include <fcntl.h>
#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "Pomiary.h"
#include "Zasoby.h"
#include "plot/Prezentacja.h"
#include "plot/PrezentacjaTryg.h"
#include "ui/Bitmapa.h"
#include "ui/Ksztalty.h"
#include "ui/Obrazki.h"
#include "ui/Zdarzenia.h"

// bench/prezentacja_dpr2.cpp builds this program again for a screen of ratio 2.
#ifndef STOSUNEK_BITMAPY
#define STOSUNEK_BITMAPY 1
#endif

namespace {

using namespace grafinka;

// An hour ago: the pictures as installed, long unchanged.
timespec DawnyCzas() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  t.tv_sec -= 3600;
  return t;
}

// The ten labels and, on a scaled screen, their variants (SX@2x.bmp ...).
QStringList PlikiEtykiet() {
  QStringList pliki;
  for (const QString& n : NazwyEtykiet()) {
    pliki << n;
    if (STOSUNEK_BITMAPY != 1) pliki << NazwaWariantu(n, 2) << NazwaWariantu(n, 3);
  }
  return pliki;
}

void UstawDawnyCzas() {
  const timespec t = DawnyCzas();
  const timespec czasy[2] = {t, t};
  for (const QString& n : PlikiEtykiet()) utimensat(AT_FDCWD, QFile::encodeName(n).constData(), czasy, 0);
}

// The ten labels a frame in radians draws (the degree labels come after them).
QStringList EtykietyKlatki() { return NazwyEtykiet().mid(0, 10); }

QImage NowaBitmapa() { return grafinka::NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, STOSUNEK_BITMAPY); }

void Podstawa(benchmark::State& s) {
  QImage bitmapa = NowaBitmapa();
  for (auto _ : s) {
    bitmapa.fill(KolorSrebrny);
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Podstawa);

// Frame n of the kind (1, 50 and 100: the first, one half-way with half the
// trace drawn, and the last with the whole trace): its description, the
// painting with its ten picture loads (each file checked; unchanged, its kept
// picture serves), and the copy onto the screen.
void Klatka(benchmark::State& s) {
  const int k = static_cast<int>(s.range(0)), n = static_cast<int>(s.range(1));
  QImage bitmapa = NowaBitmapa();
  TPrzebiegPrezentacji p(ObliczUkladPrezentacji(k, 40, 730, 180, 555, 19, 120));
  for (int i = 1; i < n; ++i) p.Klatka(i);
  // Taking frame n again describes the same picture: the trace already holds its mark.
  // Recorded as shapes as well, as the program draws every frame.
  TZapisRysunku zapis;
  for (auto _ : s) {
    const TKlatka f = p.Klatka(n);
    RysujKlatke(bitmapa, f, &zapis);
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Klatka)->ArgsProduct({{5, 6, 7, 8}, {1, 50, 100}})->ArgNames({"rodzaj", "klatka"});

// The first frame of a sine presentation as a fresh start draws it: no label
// picture, scaled variant or dot stamp kept yet (an environment of its own).
void ZimnaKlatka(benchmark::State& s) {
  QImage bitmapa = NowaBitmapa();
  TPrzebiegPrezentacji p(ObliczUkladPrezentacji(5, 40, 730, 180, 555, 19, 120));
  const TKlatka f = p.Klatka(1);
  for (auto _ : s) {
    TSrodowisko zimne;
    RysujKlatke(bitmapa, f);
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(ZimnaKlatka);

// Only the description of a frame (no drawing).
void OpisKlatki(benchmark::State& s) {
  TPrzebiegPrezentacji p(ObliczUkladPrezentacji(static_cast<int>(s.range(0)), 40, 730, 180, 555, 19, 120));
  for (int i = 1; i < 37; ++i) p.Klatka(i);
  for (auto _ : s) benchmark::DoNotOptimize(p.Klatka(37));
}
BENCHMARK(OpisKlatki)->Arg(5)->Arg(7)->ArgName("rodzaj");

// The ten label loads of one sine frame, the files unchanged since their
// last use (one stat each; the kept pictures serve).
void WczytanieEtykiet(benchmark::State& s) {
  const QStringList nazwy = EtykietyKlatki();
  for (auto _ : s)
    for (const QString& n : nazwy) benchmark::DoNotOptimize(WczytajBitmape(n).constBits());
}
BENCHMARK(WczytanieEtykiet);

// The same ten loads when every file has changed since its last use (a new
// modification time before each load): each one is read and decoded. The
// files changed are copies of their own (Zmienione/...), so no other
// benchmark ever meets a freshly changed label.
void WczytanieZmienionychEtykiet(benchmark::State& s) {
  QStringList nazwy;
  std::vector<QByteArray> sciezki;
  for (const QString& n : EtykietyKlatki()) {
    nazwy << QStringLiteral("Zmienione/") + n;
    sciezki.push_back(QFile::encodeName(nazwy.back()));
  }
  timespec czas = DawnyCzas();
  for (auto _ : s)
    for (int i = 0; i < nazwy.size(); ++i) {
      czas.tv_nsec = (czas.tv_nsec + 1) % 1'000'000'000;
      const timespec czasy[2] = {czas, czas};
      utimensat(AT_FDCWD, sciezki[i].constData(), czasy, 0);
      benchmark::DoNotOptimize(WczytajBitmape(nazwy[i]).constBits());
    }
}
BENCHMARK(WczytanieZmienionychEtykiet);

// What the check for "file unchanged" costs alone: one stat per picture.
void SprawdzenieEtykiet(benchmark::State& s) {
  const QStringList nazwy = EtykietyKlatki();
  std::vector<QByteArray> sciezki;
  for (const QString& n : nazwy) sciezki.push_back(QFile::encodeName(n));
  for (auto _ : s)
    for (const QByteArray& n : sciezki) {
      struct stat st;
      benchmark::DoNotOptimize(::stat(n.constData(), &st));
    }
}
BENCHMARK(SprawdzenieEtykiet);

// A stopped presentation stepped to frame n: frames 1..n-1 described again
// without drawing, frame n described, painted and copied.
void KrokDoKlatki(benchmark::State& s) {
  const int n = static_cast<int>(s.range(0));
  QImage bitmapa = NowaBitmapa();
  const TUkladPrezentacji u = ObliczUkladPrezentacji(5, 40, 730, 180, 555, 19, 120);
  for (auto _ : s) {
    TPrzebiegPrezentacji p(u);
    for (int i = 1; i < n; ++i) benchmark::DoNotOptimize(p.Klatka(i));
    RysujKlatke(bitmapa, p.Klatka(n));
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(KrokDoKlatki)->Arg(1)->Arg(50)->Arg(100)->ArgName("klatka");

// One frame of the passage to y = 2·cos(2x + π/4) + 1: described, painted, copied.
void KlatkaPrzeksztalcenia(benchmark::State& s) {
  QImage bitmapa = NowaBitmapa();
  const TUkladPrezentacji u = ObliczUkladPrezentacji(6, 40, 730, 180, 555, 19, 120);
  const TPrzeksztalcenie cel{2, 2, 3.14159265358979323846L / 4, 1};
  for (auto _ : s) {
    RysujKlatke(bitmapa, grafinka::KlatkaPrzeksztalcenia(u, cel, cel));
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(KlatkaPrzeksztalcenia);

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
  QTemporaryDir katalog;
  return UruchomPomiary<QApplication>(argc, argv, [&katalog] {
    // The pictures are read from the current folder, as in the program.
    for (const QString& n : PlikiEtykiet())
      if (!QFile::copy(grafinka::KatalogEtykiet() + "/" + n, katalog.path() + "/" + n)) {
        fprintf(stderr, "missing label picture %s in %s\n", qPrintable(n),
                qPrintable(grafinka::KatalogEtykiet()));
        return 1;
      }
    // The changed-labels benchmark's own copies.
    QDir(katalog.path()).mkdir(QStringLiteral("Zmienione"));
    for (const QString& n : NazwyEtykiet())
      QFile::copy(grafinka::KatalogEtykiet() + "/" + n, katalog.path() + "/Zmienione/" + n);
    QDir::setCurrent(katalog.path());
    UstawDawnyCzas();
    // Installed files changed long before their first use: let the clock tick on.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
  });
}
