// SPDX-License-Identifier: GPL-3.0-or-later
// The label bitmaps. The program draws them opaquely at fixed points
// around its axes, so every one is silver at its edges and its marks sit
// where the axis lines meet them:
//  - SX: the x axis line ends in column 0 of row 8; the tip is in row 8.
//  - SY: the y axis line ends in row 3 of column 8; the tip is in column 8.
//  - PiPrzez2, Pi32, Pi2 are placed with their top row on the x axis, so
//    their first rows stay empty; Pi2 also has the grid line at 2π running
//    down its column 2 and the x arrowhead 27 pixels to its right.
#include <QPainterPath>
#include <QtMath>

#include "Rysunki.h"

namespace grafinka::generator {

namespace {

constexpr int kBokGrotu = 17;  // arrowheads are 17 x 17
constexpr int kSrodekGrotu = 8;
constexpr int kDlugoscGrotu = 11;
constexpr int kPolowaPodstawy = 5;

int PolowaSzerokosci(int od_czubka) {
  // Half-width of the head at a distance from its tip, rounded to the pixel.
  return (od_czubka * kPolowaPodstawy * 2 + kDlugoscGrotu - 1) / (2 * (kDlugoscGrotu - 1));
}

QImage GrotWPrawo() {
  QImage o = NowyPelny(kBokGrotu, kBokGrotu, kSrebrny);
  const QRgb kolor = kNiebieski.rgb();
  for (int x = 0; x < kBokGrotu; ++x) UstawPiksel(o, x, kSrodekGrotu, kolor);
  const int czubek = kBokGrotu - 1;
  for (int d = 0; d < kDlugoscGrotu; ++d) {
    const int h = PolowaSzerokosci(d);
    for (int y = kSrodekGrotu - h; y <= kSrodekGrotu + h; ++y) UstawPiksel(o, czubek - d, y, kolor);
  }
  return o;
}

QImage GrotWGore() {
  QImage o = NowyPelny(kBokGrotu, kBokGrotu, kSrebrny);
  const QRgb kolor = kBordowy.rgb();
  for (int y = 0; y < kBokGrotu; ++y) UstawPiksel(o, kSrodekGrotu, y, kolor);
  for (int d = 0; d < kDlugoscGrotu; ++d) {
    const int h = PolowaSzerokosci(d);
    for (int x = kSrodekGrotu - h; x <= kSrodekGrotu + h; ++x) UstawPiksel(o, x, d, kolor);
  }
  return o;
}

QImage Litera(const QString& litera, const QColor& kolor) {
  QImage o = NowyPelny(12, 12, kSrebrny);
  QPainter p(&o);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(kolor);
  TekstWSrodkuAtramentu(p, QRectF(1, 1, 10, 10), litera, Czcionka("Liberation Serif", 16, true, true));
  return o;
}

// A π label: black text whose ink starts `lewy` pixels from the left and
// fills rows `gora`..`gora` + 12; the picture is as wide as the text needs.
QImage Opis(const QString& tekst, int lewy, int gora) {
  const QFont f = Czcionka("Liberation Serif", 16, true);
  QPainterPath sciezka;
  sciezka.addText(0, 0, f, tekst);
  const QRectF atrament = sciezka.boundingRect();
  const int szerokosc = lewy + qCeil(atrament.width()) + 2;
  QImage o = NowyPelny(szerokosc, 16, kSrebrny);
  QPainter p(&o);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  p.setFont(f);
  // Align the ink box's left edge and its vertical middle.
  const qreal x = lewy - atrament.left();
  const qreal y = gora + 6.5 - atrament.center().y();
  p.drawText(QPointF(qRound(x), qRound(y)), tekst);
  return o;
}

}  // namespace

std::vector<TObraz> EtykietyOsi() {
  const QChar pi(0x03C0);
  return {
      {"SX", GrotWPrawo()},
      {"X", Litera("x", kNiebieski)},
      {"SY", GrotWGore()},
      {"Y", Litera("y", kBordowy)},
      {"Pi0", Opis("0", 1, 0)},
      {"PiPrzez2", Opis(QString(pi) + "/2", 1, 3)},
      {"Pi", Opis(QString(pi), 1, 0)},
      {"Pi32", Opis("3" + QString(pi) + "/2", 1, 3)},
      {"Pi2", Opis("2" + QString(pi), 5, 3)},
      {"Pi1", Opis("1", 2, 2)},
      // Degrees: under the x axis, right of each grid line, clear of the
      // x arrowhead (its 17 rows end 8 below the axis).
      {"St0", Opis(QStringLiteral("0°"), 1, 0)},
      {"St90", Opis(QStringLiteral("90°"), 1, 0)},
      {"St180", Opis(QStringLiteral("180°"), 1, 0)},
      {"St270", Opis(QStringLiteral("270°"), 1, 0)},
      {"St360", Opis(QStringLiteral("360°"), 1, 0)},
  };
}

}  // namespace grafinka::generator
