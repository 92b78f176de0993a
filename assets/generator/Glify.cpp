// SPDX-License-Identifier: GPL-3.0-or-later
// Glyphs of the working window's toolbar buttons (37 x 34): 32 x 28 pictures
// on a transparent ground with bold shapes, so they also read when scaled down.
#include <QPainterPath>
#include <QtMath>

#include "Rysunki.h"

namespace grafinka::generator {

namespace {

// Paints the toolbar glyphs in code and returns them as named images. Each drawing function
// creates a TPedzel, which pairs a blank transparent image with a painter already open on it,
// paints from back to front in logical pixels and hands the image out through Gotowy. Olowek is
// shared by the three glyphs that show a pencil, and Strzalka yields four glyphs from one arrow by
// turning it. ObrazyGlifow runs them all; the images take the scale in force when they are
// created, so the scale has to be set before that call.
constexpr int kW = 32;
constexpr int kH = 28;

const QColor kObrys(40, 40, 40);

// The member order matters: obraz is built first, so p can open on it, and p is destroyed first,
// so the painter does not outlive its image.
struct TPedzel {
  QImage obraz = NowyPrzezroczysty(kW, kH);
  QPainter p{&obraz};
  TPedzel() {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
  }
  // Ends painting before the copy is made, so the caller gets the finished picture with no painter
  // active on it. The painter stays closed afterwards, which makes this the last call on the
  // object.
  QImage Gotowy() {
    p.end();
    return obraz;
  }
};

QPen Pioro(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A pencil along the direction `kat` (degrees, 0 = tip to the right) with its
// tip at `czubek`.
void Olowek(QPainter& p, QPointF czubek, qreal kat, qreal dlugosc) {
  // The parts below are drawn with the tip at the origin and the body along negative x. Positive
  // angles turn clockwise because y grows downwards, so at 140 degrees the body runs up and to the
  // right of the tip.
  p.save();
  p.translate(czubek);
  p.rotate(kat);
  const qreal g = 3.2;  // half thickness
  QPainterPath drewno;
  drewno.moveTo(0, 0);
  drewno.lineTo(-7, -g);
  drewno.lineTo(-7, g);
  drewno.closeSubpath();
  p.setPen(Pioro(kObrys, 1));
  p.setBrush(QColor(236, 200, 150));
  p.drawPath(drewno);
  p.setBrush(kObrys);
  QPainterPath grafit;
  grafit.moveTo(0, 0);
  grafit.lineTo(-2.6, -1.2);
  grafit.lineTo(-2.6, 1.2);
  grafit.closeSubpath();
  p.drawPath(grafit);
  p.setBrush(QColor(250, 200, 30));
  // The painted shaft runs from 5 - dlugosc to -7, where the wood begins, so dlugosc must be above
  // 12. A length of 17 leaves 5 pixels of shaft, 30 leaves 18.
  p.drawRect(QRectF(-dlugosc + 5, -g, dlugosc - 12, 2 * g));
  p.setBrush(QColor(170, 170, 180));
  p.drawRect(QRectF(-dlugosc + 2, -g, 3, 2 * g));
  p.setBrush(QColor(240, 120, 140));
  p.drawRoundedRect(QRectF(-dlugosc - 1, -g, 4, 2 * g), 1.5, 1.5);
  p.restore();
}

QImage Zadania() {
  TPedzel r;
  QPainter& p = r.p;
  // An open book: two pages bent at the spine, lines of text on both.
  QPainterPath lewa, prawa;
  // The right page mirrors the left one about the spine at x = 16: 12 becomes 20 and 2 becomes 30.
  // A change to one page needs its mirror image in the other.
  lewa.moveTo(16, 7);
  lewa.cubicTo(12, 4, 6, 4, 2, 5);
  lewa.lineTo(2, 24);
  lewa.cubicTo(6, 23, 12, 23, 16, 26);
  lewa.closeSubpath();
  prawa.moveTo(16, 7);
  prawa.cubicTo(20, 4, 26, 4, 30, 5);
  prawa.lineTo(30, 24);
  prawa.cubicTo(26, 23, 20, 23, 16, 26);
  prawa.closeSubpath();
  p.setPen(Pioro(QColor(20, 60, 140), 1.4));
  p.setBrush(QColor(255, 253, 240));
  p.drawPath(lewa);
  p.drawPath(prawa);
  p.setPen(Pioro(QColor(90, 110, 160), 1.2));
  for (int i = 0; i < 4; ++i) {
    const qreal y = 10 + i * 3.6;
    p.drawLine(QPointF(5, y), QPointF(13, y + 0.6));
    p.drawLine(QPointF(19, y + 0.6), QPointF(27, y));
  }
  // The spine comes last to cover the seam where the two page outlines meet.
  p.setPen(Pioro(QColor(200, 30, 30), 2));
  p.drawLine(QPointF(16, 7), QPointF(16, 26));
  return r.Gotowy();
}

QImage Test() {
  TPedzel r;
  QPainter& p = r.p;
  // A sheet with two ticked boxes and a question mark.
  p.setPen(Pioro(kObrys, 1.2));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(3.5, 1.5, 19, 25), 2, 2);
  for (int i = 0; i < 3; ++i) {
    const qreal y = 5 + i * 7;
    p.setPen(Pioro(kObrys, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, y, 5, 5));
    p.setPen(Pioro(QColor(120, 120, 120), 1.2));
    p.drawLine(QPointF(14, y + 2.5), QPointF(20, y + 2.5));
    if (i < 2) {
      p.setPen(Pioro(QColor(0, 150, 0), 1.8));
      p.drawLine(QPointF(7, y + 2.5), QPointF(9, y + 5));
      p.drawLine(QPointF(9, y + 5), QPointF(13, y - 1));
    }
  }
  p.setPen(QColor(210, 20, 20));
  TekstWSrodkuAtramentu(p, QRectF(20, 6, 12, 20), "?", Czcionka("Liberation Sans", 22, true));
  return r.Gotowy();
}

QImage Zamknij() {
  TPedzel r;
  QPainter& p = r.p;
  // A door frame, the door swung open, and an arrow leaving through it.
  p.setPen(Pioro(QColor(90, 50, 20), 1.5));
  p.setBrush(QColor(250, 240, 220));
  p.drawRect(QRectF(3.5, 2.5, 14, 23));
  QPainterPath drzwi;
  drzwi.moveTo(3.5, 2.5);
  drzwi.lineTo(11, 5.5);
  drzwi.lineTo(11, 28);
  drzwi.lineTo(3.5, 25.5);
  drzwi.closeSubpath();
  p.setBrush(QColor(170, 100, 45));
  p.drawPath(drzwi);
  p.setBrush(QColor(250, 220, 80));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(9.2, 16), 1.2, 1.2);
  QPainterPath strzalka;
  strzalka.moveTo(14, 12);
  strzalka.lineTo(22, 12);
  strzalka.lineTo(22, 7.5);
  strzalka.lineTo(30.5, 15);
  strzalka.lineTo(22, 22.5);
  strzalka.lineTo(22, 18);
  strzalka.lineTo(14, 18);
  strzalka.closeSubpath();
  p.setPen(Pioro(QColor(0, 90, 0), 1.2));
  p.setBrush(QColor(40, 190, 40));
  p.drawPath(strzalka);
  return r.Gotowy();
}

QImage Rysuj() {
  TPedzel r;
  QPainter& p = r.p;
  // Small axes with a sine curve, and a pencil finishing it.
  p.setPen(Pioro(QColor(110, 110, 110), 1));
  p.drawLine(QPointF(1, 15), QPointF(24, 15));
  p.drawLine(QPointF(3, 5), QPointF(3, 27));
  QPainterPath fala;
  // Samples every half pixel from x = 3 to x = 23. The sine repeats after 26 steps, or 13 pixels,
  // so the curve makes about one and a half periods and stops near y = 17.2.
  for (int i = 0; i <= 40; ++i) {
    const qreal x = 3 + i * 0.5;
    const qreal y = 15 - 9 * qSin(i * M_PI / 13.0);
    if (i == 0)
      fala.moveTo(x, y);
    else
      fala.lineTo(x, y);
  }
  p.setPen(Pioro(QColor(210, 20, 20), 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(fala);
  // The tip is taken from the path's last point, so the pencil stays on the end of the curve if
  // the loop above changes.
  Olowek(p, fala.currentPosition(), 125, 17);
  return r.Gotowy();
}

QImage Zapisz() {
  TPedzel r;
  QPainter& p = r.p;
  // A diskette.
  QPainterPath obudowa;
  obudowa.moveTo(5, 1.5);
  obudowa.lineTo(24, 1.5);
  obudowa.lineTo(28.5, 6);
  obudowa.lineTo(28.5, 26.5);
  obudowa.lineTo(3.5, 26.5);
  obudowa.lineTo(3.5, 3);
  obudowa.closeSubpath();
  p.setPen(Pioro(QColor(10, 30, 80), 1.2));
  p.setBrush(QColor(40, 80, 180));
  p.drawPath(obudowa);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 205, 215));
  p.drawRect(QRectF(9, 1.5, 12, 8));
  // Painting the body's blue over the metal shutter makes this rectangle look like a hole in it.
  p.setBrush(QColor(40, 80, 180));
  p.drawRect(QRectF(16.5, 3, 3, 5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(7, 14, 18, 11), 1, 1);
  p.setPen(Pioro(QColor(150, 150, 200), 1));
  p.drawLine(QPointF(9, 18), QPointF(23, 18));
  p.drawLine(QPointF(9, 21.5), QPointF(23, 21.5));
  return r.Gotowy();
}

QImage Czysc() {
  TPedzel r;
  QPainter& p = r.p;
  // An eraser wiping a trace away.
  p.setPen(Pioro(QColor(150, 150, 150), 1.3));
  p.drawLine(QPointF(2, 25), QPointF(8, 25));
  p.drawLine(QPointF(4, 21.5), QPointF(9, 21.5));
  p.save();
  p.translate(19, 14);
  p.rotate(-35);
  p.setPen(Pioro(kObrys, 1.2));
  p.setBrush(QColor(245, 130, 150));
  p.drawRoundedRect(QRectF(-10, -6, 11, 12), 2, 2);
  p.setBrush(QColor(70, 130, 220));
  p.drawRoundedRect(QRectF(1, -6, 10, 12), 2, 2);
  p.restore();
  return r.Gotowy();
}

QImage Edytuj() {
  TPedzel r;
  Olowek(r.p, QPointF(4, 25), 140, 30);
  return r.Gotowy();
}

QImage EditStop() {
  TPedzel r;
  QPainter& p = r.p;
  Olowek(p, QPointF(7, 23), 140, 24);
  // The sign is unfilled so the pencil shows through. Its diagonal passes through the centre (16,
  // 14) and ends about 11.3 pixels from it, just enough to meet the ring of radius 11.5.
  p.setPen(Pioro(QColor(220, 0, 0), 2.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(16, 14), 11.5, 11.5);
  p.drawLine(QPointF(8, 6), QPointF(24, 22));
  return r.Gotowy();
}

QImage Strzalka(qreal kat) {
  TPedzel r;
  QPainter& p = r.p;
  // The origin moves to the middle of the picture first, so the arrow turns about its own centre
  // and stays inside for all four directions.
  p.translate(kW / 2.0, kH / 2.0);
  p.rotate(kat);
  QPainterPath s;
  s.moveTo(-11, -4);
  s.lineTo(1, -4);
  s.lineTo(1, -10);
  s.lineTo(12, 0);
  s.lineTo(1, 10);
  s.lineTo(1, 4);
  s.lineTo(-11, 4);
  s.closeSubpath();
  p.setPen(Pioro(QColor(10, 50, 120), 1.3));
  // The gradient lives in the arrow's own coordinates and turns with it: the light side is at the
  // top for 0 degrees but at the bottom for 180.
  QLinearGradient g(0, -10, 0, 10);
  g.setColorAt(0, QColor(120, 180, 255));
  g.setColorAt(1, QColor(20, 90, 210));
  p.setBrush(g);
  p.drawPath(s);
  return r.Gotowy();
}

}  // namespace

std::vector<TObraz> ObrazyGlifow() {
  return {
      {"glif_zadania", Zadania()},  {"glif_test", Test()},         {"glif_zamknij", Zamknij()},
      {"glif_rysuj", Rysuj()},      {"glif_zapisz", Zapisz()},     {"glif_czysc", Czysc()},
      {"glif_edytuj", Edytuj()},    {"glif_editstop", EditStop()}, {"glif_wlewo", Strzalka(180)},
      {"glif_wprawo", Strzalka(0)}, {"glif_wgore", Strzalka(-90)}, {"glif_wdol", Strzalka(90)},
  };
}

}  // namespace grafinka::generator
