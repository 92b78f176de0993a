// SPDX-License-Identifier: GPL-3.0-or-later
// Formula pictures of the toolbar (yellow on green in a yellow frame) and the
// three symbols beside the extra value fields of the quadratic.
#include <QFontMetricsF>

#include "Rysunki.h"

namespace grafinka::generator {

namespace {

// Draws the formula pictures as 140 x 100 boards and the symbols as 13 x 18 tiles. TloWzoru
// supplies the framed board; Wzor puts one formula in its middle, while WzorKwadratowej sets four
// rows at fixed baselines. Both measure the text before drawing it, and all positions are in
// unscaled pixels, because NowyPelny applies the scale. ObrazyWzorow pairs each picture with its
// name.
constexpr int kW = 140;
constexpr int kH = 100;
const QString kRodzina = "Liberation Sans";
const QString kMinus = QString(QChar(0x2212));
const QString kDelta = QString(QChar(0x0394));

QImage TloWzoru() {
  QImage o = NowyPelny(kW, kH, kZielony);
  QPainter p(&o);
  p.setPen(Qt::NoPen);
  p.setBrush(kZolty);
  // A 3-pixel frame with a thin inner line reads as a frame, not a border.
  p.drawRect(0, 0, kW, 3);
  p.drawRect(0, kH - 3, kW, 3);
  p.drawRect(0, 0, 3, kH);
  p.drawRect(kW - 3, 0, 3, kH);
  p.drawRect(5, 5, kW - 10, 1);
  p.drawRect(5, kH - 6, kW - 10, 1);
  p.drawRect(5, 5, 1, kH - 10);
  p.drawRect(kW - 6, 5, 1, kH - 10);
  return o;
}

// The largest bold size up to `najwiecej` pixels at which the formula fits.
QFont Dopasowana(const QString& wzor, qreal szerokosc, int najwiecej) {
  // Each size is measured, since the width does not shrink in proportion: from 17 pixels down,
  // exponents and indices stay at their 11-pixel minimum.
  for (int px = najwiecej; px > 8; --px) {
    QFont f = Czcionka(kRodzina, px, true);
    if (SzerokoscWzoru(wzor, f) <= szerokosc) return f;
  }
  // Size 8 is the last resort and is returned unmeasured, so a very long formula can still be
  // wider than asked.
  return Czcionka(kRodzina, 8, true);
}

void WzorWSrodku(QPainter& p, const QString& wzor, const QFont& f, qreal linia_bazowa) {
  const qreal w = SzerokoscWzoru(wzor, f);
  RysujWzor(p, QPointF(qRound((kW - w) / 2), linia_bazowa), wzor, f);
}

QImage Wzor(const QString& wzor) {
  QImage o = TloWzoru();
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(kZolty);
  // A width of at most 118 leaves about 11 pixels at each side, clear of the inner line that ends
  // at 6.
  const QFont f = Dopasowana(wzor, kW - 22, 22);
  const QFontMetricsF m(f);
  // The baseline lies half a capital's height below the middle: capitals 16 pixels high put it at
  // 58.
  WzorWSrodku(p, wzor, f, qRound(kH / 2.0 + m.capHeight() / 2));
  return o;
}

QImage WzorKwadratowej() {
  QImage o = TloWzoru();
  QPainter p(&o);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(kZolty);

  WzorWSrodku(p, "y = ax^{2} + bx + c", Czcionka(kRodzina, 15, true), 24);
  WzorWSrodku(p, QString::fromUtf8("postać kanoniczna:"), Czcionka(kRodzina, 11), 39);

  // The third and fourth lines are long: take the largest size that fits.
  const QString w3 = "y = a(x " + kMinus + " p)^{2} + q";
  QFont f3, gdzie;
  qreal s3 = 0;
  // Both fonts shrink together, but the second stops at 11 pixels: 14 goes with 12, and 13 or less
  // with 11. If nothing fits in 124 pixels, the values for 9 remain.
  for (int px = 14; px >= 9; --px) {
    f3 = Czcionka(kRodzina, px, true);
    gdzie = Czcionka(kRodzina, qMax(11, px - 2));
    s3 = SzerokoscWzoru(w3, f3) + 5 + SzerokoscWzoru("gdzie:", gdzie);
    if (s3 <= kW - 16) break;
  }
  const qreal x3 = qRound((kW - s3) / 2);
  RysujWzor(p, QPointF(x3, 58), w3, f3);
  RysujWzor(p, QPointF(x3 + SzerokoscWzoru(w3, f3) + 5, 58), "gdzie:", gdzie);

  const QStringList czesci = {"p=[" + kMinus + "b|2a]", "q=[" + kMinus + kDelta + "|4a]",
                              kDelta + "=b^{2}" + kMinus + "4ac"};
  QFont f4;
  qreal razem = 0;
  for (int px = 14; px >= 8; --px) {
    f4 = Czcionka(kRodzina, px, true);
    razem = 0;
    for (const auto& c : czesci) razem += SzerokoscWzoru(c, f4);
    if (razem + 2 * 6 <= kW - 16) break;
  }
  // The two gaps share what the parts leave of 124 pixels: parts of 100 in total get gaps of 12,
  // and the row ends at 132, 8 from the edge.
  const qreal odstep = (kW - 16 - razem) / 2;
  qreal x = 8;
  for (const auto& c : czesci) {
    // Only the drawn position is rounded; x keeps its fraction, so rounding errors do not add up
    // along the row.
    RysujWzor(p, QPointF(qRound(x), 83), c, f4);
    x += SzerokoscWzoru(c, f4) + odstep;
  }
  return o;
}

// The letters p and q reach below the baseline and the delta does not, so centring by ink keeps
// all three in the middle of their tiles.
QImage Symbol(const QString& znak) {
  QImage o = NowyPelny(13, 18, QColor(217, 204, 196));
  QPainter p(&o);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  TekstWSrodkuAtramentu(p, QRectF(0, 0, 13, 18), znak, Czcionka(kRodzina, 16, true));
  return o;
}

}  // namespace

// main compares these names with the build's list at scale 1, so a new or renamed entry has to be
// changed there too.
std::vector<TObraz> ObrazyWzorow() {
  return {
      {"wzor_1", Wzor("y = ax + b")},
      {"wzor_2", WzorKwadratowej()},
      {"wzor_3", Wzor("xy = a")},
      {"wzor_4", Wzor("(x " + kMinus + " a)^{2} + (y " + kMinus + " b)^{2} = c^{2}")},
      {"wzor_5", Wzor("y = sin x")},
      {"wzor_6", Wzor("y = cos x")},
      {"wzor_7", Wzor("y = tg x")},
      {"wzor_8", Wzor("y = ctg x")},
      {"wzor_9", Wzor("y = x^{a}")},
      {"wzor_10", Wzor("y = a^{x}")},
      {"wzor_11", Wzor("y = log_{a} x")},
      {"symbol_delta", Symbol(kDelta)},
      {"symbol_p", Symbol("p")},
      {"symbol_q", Symbol("q")},
  };
}

}  // namespace grafinka::generator
