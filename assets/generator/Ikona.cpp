// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: the window icon in the resource, and the sizes a desktop's
// icon theme wants (PNG at 48, 64, 128, 256 pixels and, with Qt SVG, a
// scalable one), all from one drawing.
#include <QDir>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

#include "Rysunki.h"

#ifdef GRAFINKA_SVG
#include <QSvgGenerator>
#endif

namespace grafinka::generator {

namespace {

// Paints the icon from one set of coordinates in a 64-unit square and sends it to several targets.
// RysujIkone draws on whatever painter it is given; IkonaWRozmiarze scales a painter on a blank
// image so that the square fills the requested size. ZapiszIkony saves a series of these images
// and, when GRAFINKA_SVG is defined, passes the same drawing to an SVG painter.
QPen Pioro(const QColor& c, qreal w, Qt::PenStyle styl = Qt::SolidLine) {
  return QPen(c, w, styl, Qt::RoundCap, Qt::RoundJoin);
}

// The unit circle and the sine wave it draws, on the program's green, in a
// 64 x 64 square.
void RysujIkone(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 64);
  g.setColorAt(0, QColor(20, 150, 40));
  g.setColorAt(1, QColor(0, 100, 0));
  p.setPen(QPen(kZolty, 3));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 11, 11);
  const QPointF S(20, 32);
  const double r = 11;
  p.setPen(Pioro(QColor(220, 235, 220), 1.2));
  p.drawLine(QPointF(7, 32), QPointF(58, 32));
  p.setPen(Pioro(Qt::white, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(S, r, r);
  QPainterPath fala;
  for (int i = 0; i <= 60; ++i) {
    const double t = i * 2 * M_PI / 60;
    // One full turn of t is spread over 27 units, from the circle's right edge at x = 31 to the
    // axis end at x = 58. The amplitude equals the radius, so heights on the circle and the wave
    // agree.
    const QPointF q(S.x() + r + t * 27 / (2 * M_PI), S.y() - r * std::sin(t));
    if (i == 0)
      fala.moveTo(q);
    else
      fala.lineTo(q);
  }
  p.setPen(Pioro(kZolty, 3));
  p.drawPath(fala);
  const double kat = 1.0;
  const QPointF P(S.x() + r * std::cos(kat), S.y() - r * std::sin(kat));
  p.setPen(Pioro(Qt::white, 1.5));
  p.drawLine(S, P);
  p.setPen(Pioro(QColor(255, 120, 120), 1.5, Qt::DotLine));
  // The wave point for angle 1 lies at x = 31 + 27 / 2π, about 35.3, at the same height as P, so
  // the dotted line is level.
  p.drawLine(P, QPointF(S.x() + r + kat * 27 / (2 * M_PI), P.y()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 80, 80));
  p.drawEllipse(P, 2.6, 2.6);
}

}  // namespace

QImage IkonaWRozmiarze(int bok) {
  QImage o = NowyPrzezroczysty(bok, bok);
  QPainter p(&o);
  if (bok != 64) p.scale(bok / 64.0, bok / 64.0);
  RysujIkone(p);
  p.end();
  return o;
}

bool ZapiszIkony(const QString& katalog) {
  bool dobrze = true;
  for (int bok : {48, 64, 128, 256}) {
    const QString podkatalog = QDir(katalog).filePath(QStringLiteral("%1x%1").arg(bok));
    QDir().mkpath(podkatalog);
    const QString plik = QDir(podkatalog).filePath(QStringLiteral("grafinka.png"));
    // A failed save is reported and remembered, but the remaining sizes are still written.
    if (!IkonaWRozmiarze(bok).save(plik, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(plik));
      dobrze = false;
    }
  }
#ifdef GRAFINKA_SVG
  const QString podkatalog = QDir(katalog).filePath(QStringLiteral("scalable"));
  QDir().mkpath(podkatalog);
  QSvgGenerator svg;
  svg.setFileName(QDir(podkatalog).filePath(QStringLiteral("grafinka.svg")));
  svg.setSize(QSize(64, 64));
  // The view box equals the size, so one drawing unit is one SVG unit. Both are set before the
  // painter begins.
  svg.setViewBox(QRectF(0, 0, 64, 64));
  svg.setTitle(QStringLiteral("Grafinka"));
  svg.setDescription(QStringLiteral("Okrąg jednostkowy i sinusoida"));
  QPainter p;
  if (!p.begin(&svg)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
    return false;
  }
  RysujIkone(p);
  p.end();
#endif
  return dobrze;
}

}  // namespace grafinka::generator
