// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's operations on the 761 x 436 drawing bitmap, against the floor
// of filling the bitmap and copying it whole once.

#include <QGuiApplication>
#include <QPainter>

#include "Pomiary.h"
#include "ui/Plotno.h"

namespace {

using namespace grafinka;

// Times the canvas's drawing calls on one bitmap shared by all the benchmarks, with a fill and a
// whole copy as the floor. The bitmap is created on first use with undefined pixels, and main
// fills it before the benchmarks run. Apart from Podloga they do not clear it, so each draws over
// what is already there. Canvas, pens and texts are prepared ahead of the timed loop, and
// DoNotOptimize on the pixels keeps the work from being dropped.
QImage& Bitmapa() {
  static QImage b(761, 436, QImage::Format_RGB32);
  return b;
}

void Podloga(benchmark::State& s) {
  QImage& b = Bitmapa();
  for (auto _ : s) {
    b.fill(kolor::srebrny);
    QImage kopia = b.copy();
    benchmark::DoNotOptimize(kopia.constBits());
  }
}
BENCHMARK(Podloga);

// Forty vertical lines at x from 40 to 703 and forty horizontal ones at y from 10 to 400 make the
// 80.
void LinieOsiowe80(benchmark::State& s) {
  QImage& b = Bitmapa();
  Plotno p(b);
  p.Pioro.Kolor = QColor(kolor::szary);
  for (auto _ : s) {
    for (int i = 0; i < 40; ++i) {
      p.Linia(40 + i * 17, 20, 40 + i * 17, 420);
      p.Linia(20, 10 + i * 10, 740, 10 + i * 10);
    }
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(LinieOsiowe80);

void LinieQPaintera80(benchmark::State& s) {
  QImage& b = Bitmapa();
  QPainter m(&b);
  // Width 0 is Qt's cosmetic pen, one pixel wide. drawLine paints its end point too, hence the
  // ends 419 and 739 where the canvas version passes 420 and 740.
  m.setPen(QPen(QColor(kolor::szary), 0));
  for (auto _ : s) {
    for (int i = 0; i < 40; ++i) {
      m.drawLine(40 + i * 17, 20, 40 + i * 17, 419);
      m.drawLine(20, 10 + i * 10, 739, 10 + i * 10);
    }
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(LinieQPaintera80);

void LiniaUkosnaKropkowana(benchmark::State& s) {
  QImage& b = Bitmapa();
  Plotno p(b);
  p.Pioro.Styl = StylPiora::kropkowany;
  p.Pioro.Kolor = QColor(kolor::czerwony);
  for (auto _ : s) {
    p.Linia(111, 248, 600, 100);
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(LiniaUkosnaKropkowana);

void Kropki100(benchmark::State& s) {
  QImage& b = Bitmapa();
  Plotno p(b);
  p.Pioro.Kolor = QColor(kolor::czerwony);
  p.Pedzel.Kolor = QColor(kolor::czerwony);
  for (auto _ : s) {
    // The centres run from x = 30 to 723, so all hundred dots lie inside the 761-pixel width.
    for (int i = 0; i < 100; ++i) p.Elipsa(30 + i * 7 - 3, 200 - 3, 30 + i * 7 + 3, 200 + 3);
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(Kropki100);

void Napisy22(benchmark::State& s) {
  QImage& b = Bitmapa();
  Plotno p(b);
  p.Czcionka.Rozmiar = 10;
  p.Czcionka.Kolor = QColor(kolor::niebieski);
  p.Pedzel.Kolor = QColor(kolor::srebrny);
  const QString teksty[] = {"-2", "-1,6", "-1,2", "-0,8", "-0,4", "0", "0,4", "0,8", "1,2", "1,6", "2"};
  for (auto _ : s) {
    for (int i = 0; i < 22; ++i) p.Tekst(30 + i * 30, 300, teksty[i % 11]);
    // Zakoncz is called in the loop, so its cost counts in the time of the 22 labels.
    p.Zakoncz();
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(Napisy22);

void Ramka4(benchmark::State& s) {
  QImage& b = Bitmapa();
  Plotno p(b);
  p.Pioro.Grubosc = 4;
  p.Pioro.Kolor = QColor(kolor::zolty);
  p.Pedzel.Pusty = true;
  for (auto _ : s) {
    p.Prostokat(0, 0, 761, 436);
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(Ramka4);

void OkragILuk(benchmark::State& s) {
  QImage& b = Bitmapa();
  Plotno p(b);
  p.Pioro.Kolor = QColor(kolor::szary);
  p.Pedzel.Pusty = true;
  for (auto _ : s) {
    p.Elipsa(29, 166, 193, 330);
    p.Pioro.Kolor = QColor(kolor::niebieski);
    // The arc has the same 164 x 164 box as the ellipse before it, so both lie on one circle.
    p.Luk(29, 166, 193, 330, 193, 248, 100, 170);
    // Back to grey, so that every pass starts with the same pen; the colour changes are part of
    // the measured time.
    p.Pioro.Kolor = QColor(kolor::szary);
    p.Zakoncz();
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(OkragILuk);

void BitmapaEtykiety(benchmark::State& s) {
  QImage& b = Bitmapa();
  QImage e(30, 20, QImage::Format_RGB32);
  e.fill(kolor::srebrny);
  Plotno p(b);
  for (auto _ : s) {
    // The steps of 60 leave 30 pixels between the 30-pixel-wide pictures, and the last one starts
    // at x = 560.
    for (int i = 0; i < 10; ++i) p.RysujBitmape(20 + i * 60, 240, e);
    benchmark::DoNotOptimize(b.constBits());
  }
}
BENCHMARK(BitmapaEtykiety);

}  // namespace

// No widgets are used, so QGuiApplication is enough; it is still needed for drawing text. The
// preparation returns 0 because any other value ends the program before the benchmarks.
int main(int argc, char** argv) {
  return UruchomPomiary<QGuiApplication>(argc, argv, [] {
    Bitmapa().fill(kolor::srebrny);
    return 0;
  });
}
