// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing area's side of a frame: the copy of the bitmap onto the area and
// the repaint that puts it into the window, beside the floor of one fill and
// one copy of the whole bitmap. bench/obszar_dpr*.cpp build it again for a
// screen of another device pixel ratio (QT_SCALE_FACTOR), with the bitmap made
// for that ratio, as the working window has it.

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "Pomiary.h"
#include "stan/Stan.h"
#include "ui/Obrazki.h"
#include "ui/ObszarRysunku.h"
#include "ui/Plotno.h"

#ifndef STOSUNEK_BITMAPY
#define STOSUNEK_BITMAPY 1
#endif

namespace {

using namespace grafinka;

QImage NowaBitmapa() {
  QImage b = grafinka::NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, STOSUNEK_BITMAPY);
  b.fill(kolor::srebrny);
  return b;
}

void Podstawa(benchmark::State& s) {
  QImage bitmapa = NowaBitmapa();
  for (auto _ : s) {
    bitmapa.fill(kolor::srebrny);
    QImage ekran = bitmapa.copy();
    benchmark::DoNotOptimize(ekran.constBits());
  }
}
BENCHMARK(Podstawa);

// The working window's drawing area, shown, with a picture on it.
struct Okno {
  QWidget okno;
  ObszarRysunku* obszar = new ObszarRysunku(&okno);
  Okno() {
    okno.resize(800, 600);
    obszar->setGeometry(19, 120, SzerokoscBitmapy, WysokoscBitmapy);
    okno.show();
    QApplication::processEvents();
  }
};

// One frame as a presentation makes it: the next picture painted into the
// bitmap (its background filled through the canvas), copied onto the area,
// and the area repainted at once, as the next event processing does.
void KlatkaNaEkranie(benchmark::State& s) {
  Okno o;
  QImage bitmapa = NowaBitmapa();
  int n = 0;
  for (auto _ : s) {
    {
      Plotno p(bitmapa);
      p.WypelnijProstokat(0, 0, SzerokoscBitmapy, WysokoscBitmapy, QColor(kolor::srebrny));
      p.UstawPiksel(n % SzerokoscBitmapy, 10, QColor(kolor::czerwony));
    }
    ++n;
    o.obszar->Kopiuj(bitmapa);
    o.obszar->repaint();
  }
  benchmark::DoNotOptimize(o.obszar->Obraz().constBits());
}
BENCHMARK(KlatkaNaEkranie);

// The copy onto the area alone (no repaint), then the repaint alone of what is there.
void Kopiuj(benchmark::State& s) {
  Okno o;
  QImage bitmapa = NowaBitmapa();
  for (auto _ : s) o.obszar->Kopiuj(bitmapa);
  QApplication::processEvents();
}
BENCHMARK(Kopiuj);

void Odmaluj(benchmark::State& s) {
  Okno o;
  o.obszar->Kopiuj(NowaBitmapa());
  for (auto _ : s) o.obszar->repaint();
}
BENCHMARK(Odmaluj);

// A small exposed part only (a dialog moved over the area).
void OdmalujCzesc(benchmark::State& s) {
  Okno o;
  o.obszar->Kopiuj(NowaBitmapa());
  for (auto _ : s) o.obszar->repaint(QRect(100, 100, 120, 80));
}
BENCHMARK(OdmalujCzesc);

}  // namespace

int main(int argc, char** argv) {
  // The screen's ratio is Qt's scale factor, as the program sets it at start.
  if (STOSUNEK_BITMAPY != 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(STOSUNEK_BITMAPY));
  return UruchomPomiary<QApplication>(argc, argv, [] {
    if (qApp->devicePixelRatio() != STOSUNEK_BITMAPY) {
      fprintf(stderr, "the screen's ratio is %g, not %g\n", qApp->devicePixelRatio(),
              double(STOSUNEK_BITMAPY));
      return 1;
    }
    return 0;
  });
}
