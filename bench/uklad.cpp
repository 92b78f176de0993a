// SPDX-License-Identifier: GPL-3.0-or-later
// The axis scale and the coordinate-system drawing, beside the floor of one
// fill and one copy of the whole bitmap.

#include <QDir>
#include <QGuiApplication>
#include <cstdlib>

#include "Pomiary.h"
#include "assets/Zasoby.h"
#include "plot/Skala.h"
#include "plot/Uklad.h"
#include "ui/Bitmapa.h"
#include "ui/Obrazki.h"
#include "ui/Plotno.h"

// bench/uklad_dpr2.cpp builds this program again for a screen of ratio 2.
#ifndef STOSUNEK_BITMAPY
#define STOSUNEK_BITMAPY 1
#endif

using namespace grafinka;

namespace {

// Times the scale computation and the coordinate-system drawing for six sets of typed limits. Each
// benchmark builds its state through Stan() and prepares it ahead of the loop, so that only the
// compared work is timed. UstawSkaleB recomputes the scale; RysujUkladB computes it once and times
// the drawing; CzescUkladu times single parts of that drawing. The range argument indexes the
// example table or picks the part, so the DenseRange bounds must follow the table and the switch.
struct Przyklad {
  const char *xmin, *xmax, *ymin, *ymax;
  TPodzialka p;
};

// The limits stay text because UstawSkale takes them as typed, decimal comma included. Zero falls
// inside both ranges, on an edge (0..8) or off centre (-15..5); the first two rows differ only in
// p.
const Przyklad Przyklady[] = {
    {"-2", "2", "-4", "4", TPodzialka::Rozna},  {"-2", "2", "-4", "4", TPodzialka::Jednakowa},
    {"-2", "2", "0", "8", TPodzialka::Rozna},   {"0", "8", "-2", "2", TPodzialka::Rozna},
    {"-15", "5", "-4", "4", TPodzialka::Rozna}, {"-0,5", "10", "-4", "4", TPodzialka::Rozna},
};

// The edges enclose 690 by 375 units (730 - 40 and 555 - 180) at either ratio; only the bitmap
// gets more pixels when STOSUNEK_BITMAPY is 2.
TStan Stan() {
  TStan st;
  st.LewaKrawedz = 40;
  st.PrawaKrawedz = 730;
  st.GornaKrawedz = 180;
  st.DolnaKrawedz = 555;
  st.BitmapWykresu = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, STOSUNEK_BITMAPY);
  return st;
}

void Podstawa(benchmark::State& state) {
  TStan st = Stan();
  QImage ekran;
  for (auto _ : state) {
    st.BitmapWykresu.fill(QColor(kolor::srebrny));
    // copy() duplicates the pixels, where a plain assignment would only share them.
    ekran = st.BitmapWykresu.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Podstawa);

void UstawSkaleB(benchmark::State& state) {
  const Przyklad& p = Przyklady[state.range(0)];
  TStan st = Stan();
  TSkala s;
  for (auto _ : state) {
    UstawSkale(s, st, 1, p.xmin, p.xmax, p.ymin, p.ymax, p.p);
    benchmark::DoNotOptimize(s.LinieXPx.data());
  }
  // Index 0 gives "-2..2 x -4..4 rozna".
  state.SetLabel(std::string(p.xmin) + ".." + p.xmax + " x " + p.ymin + ".." + p.ymax +
                 (p.p == TPodzialka::Jednakowa ? " jednakowa" : " rozna"));
}
BENCHMARK(UstawSkaleB)->DenseRange(0, 5);

void RysujUkladB(benchmark::State& state) {
  const Przyklad& p = Przyklady[state.range(0)];
  TStan st = Stan();
  TStanRoboczy r;
  r.IleWykresow = IleWykresowT::jeden;
  TSkala s;
  UstawSkale(s, st, 1, p.xmin, p.xmax, p.ymin, p.ymax, p.p);
  QImage ekran;
  TObszarRysunku o;
  // The deep copy is part of the measured time, as it is in Podstawa, so the two results can be
  // subtracted.
  o.Pokaz = [&ekran](const QImage& b) { ekran = b.copy(); };
  for (auto _ : state) {
    RysujUklad(st, r, s, o);
    benchmark::DoNotOptimize(ekran.constBits());
  }
  state.SetLabel(std::string(p.xmin) + ".." + p.xmax + " x " + p.ymin + ".." + p.ymax +
                 (p.p == TPodzialka::Jednakowa ? " jednakowa" : " rozna"));
}
BENCHMARK(RysujUkladB)->DenseRange(0, 5);

// The parts of one drawing of the first example, to show where the time goes.
void CzescUkladu(benchmark::State& state) {
  TStan st = Stan();
  TStanRoboczy r;
  r.PozycjaObrazuX = 19;
  r.PozycjaObrazuY = 120;
  TSkala s;
  UstawSkale(s, st, 1, "-2", "2", "-4", "4", TPodzialka::Rozna);
  Plotno p(st.BitmapWykresu);
  const int czesc = static_cast<int>(state.range(0));
  for (auto _ : state) {
    switch (czesc) {
      case 0:
        RysujSiatke(p, r, s);
        break;
      case 1:
        RysujOpisy(p, r, s);
        break;
      case 2:
        RysujKreski(p, r, s);
        break;
      case 3:
        RysujOsX(p, r, s, st);
        RysujOsY(p, r, s, st);
        break;
      case 4:
        for (const char* n : {"SX.bmp", "X.bmp", "SY.bmp", "Y.bmp"}) {
          QImage b = WczytajBitmape(QString::fromLatin1(n));
          benchmark::DoNotOptimize(b.constBits());
        }
        break;
      case 5:
        p.WypelnijProstokat(0, 0, SzerokoscBitmapy, WysokoscBitmapy, QColor(kolor::srebrny));
        break;
    }
    // Inside the timed loop, so each part's time includes it.
    p.Zakoncz();
  }
  // Indexed by czesc: the order must match the case numbers.
  const char* nazwy[] = {"RysujSiatke",
                         "RysujOpisy",
                         "RysujKreski",
                         "RysujOsX+RysujOsY",
                         "4 label loads (files unchanged)",
                         "background fill through the canvas"};
  state.SetLabel(nazwy[czesc]);
}
BENCHMARK(CzescUkladu)->DenseRange(0, 5);

}  // namespace

int main(int argc, char** argv) {
  return UruchomPomiary<QGuiApplication>(argc, argv, [] {
    // The label bitmaps (and their variants) are read from the current folder.
    QDir::setCurrent(KatalogEtykiet());
    return 0;
  });
}
