// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFontMetricsF>
#include <QPainterPath>

#include "Rysunki.h"

namespace grafinka::generator {

// Shared drawing helpers: fonts sized in pixels, blank images at the current scale, and a small
// formula setter. UstawSkale stores one scale that NowyObraz and UstawPiksel read, so it has to be
// set before the pictures of that scale are drawn. Przejdz both measures and draws a formula,
// which keeps SzerokoscWzoru in step with RysujWzor. In a formula ^{...} raises, _{...} lowers and
// [a|b] is a fraction.
QFont Czcionka(const QString& rodzina, qreal piksele, bool gruba, bool kursywa) {
  QFont f(rodzina);
  f.setPixelSize(qRound(piksele));
  f.setBold(gruba);
  f.setItalic(kursywa);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

namespace {
int skala_ = 1;
}  // namespace

void UstawSkale(int skala) { skala_ = skala; }
int Skala() { return skala_; }

QImage NowyObraz(int w, int h, QImage::Format format) {
  QImage o(w * skala_, h * skala_, format);
  // With the ratio set, painters keep using unscaled coordinates: a 140 x 100 picture at scale 2
  // holds 280 x 200 pixels, but its right edge stays at 140.
  o.setDevicePixelRatio(skala_);
  return o;
}

QImage NowyPrzezroczysty(int w, int h) {
  QImage o = NowyObraz(w, h, QImage::Format_ARGB32_Premultiplied);
  o.fill(Qt::transparent);
  return o;
}

QImage NowyPelny(int w, int h, const QColor& tlo) {
  QImage o = NowyObraz(w, h, QImage::Format_RGB32);
  o.fill(tlo);
  return o;
}

// setPixel addresses device pixels and ignores the ratio, so one design pixel becomes a block: at
// scale 3, (2, 1) covers columns 6 to 8 and rows 3 to 5.
void UstawPiksel(QImage& o, int x, int y, QRgb kolor) {
  for (int dy = 0; dy < skala_; ++dy)
    for (int dx = 0; dx < skala_; ++dx) o.setPixel(x * skala_ + dx, y * skala_ + dy, kolor);
}

void TekstWSrodkuAtramentu(QPainter& p, const QRectF& r, const QString& tekst, const QFont& f) {
  QPainterPath sciezka;
  sciezka.addText(0, 0, f, tekst);
  // The outline is taken with its baseline at 0, so the difference of the centres is directly the
  // baseline position: centre 9 and ink from -11 to 0 give 14.5, rounded to 15.
  const QRectF atrament = sciezka.boundingRect();
  const QPointF przesuniecie = r.center() - atrament.center();
  p.save();
  p.setFont(f);
  p.drawText(QPointF(qRound(przesuniecie.x()), qRound(przesuniecie.y())), tekst);
  p.restore();
}

namespace {

// Exponents, indices and fractions are set smaller, but never below 8 points
// (11 pixels at 96 dpi): smaller text cannot be read from the back of a class.
constexpr int NajmniejszaCzcionka = 11;

QFont Pomniejszona(const QFont& f, qreal skala) {
  QFont m = f;
  m.setPixelSize(qMax(NajmniejszaCzcionka, qRound(f.pixelSize() * skala)));
  return m;
}

// Finds the closing mark for a group opened at `od` (after the opening mark).
int Koniec(const QString& s, int od, QChar zamkniecie) {
  int k = s.indexOf(zamkniecie, od);
  return k < 0 ? s.size() : k;
}

// Walks the formula once; draws when `p` is given, returns the advance.
qreal Przejdz(QPainter* p, QPointF b, const QString& s, const QFont& f) {
  const QFontMetricsF m(f);
  qreal x = b.x();
  QString zwykly;
  auto wypisz = [&]() {
    if (zwykly.isEmpty()) return;
    if (p) {
      // A nested group leaves its smaller font on the painter, so each run sets its own again.
      p->setFont(f);
      p->drawText(QPointF(x, b.y()), zwykly);
    }
    x += m.horizontalAdvance(zwykly);
    zwykly.clear();
  };
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if ((c == '^' || c == '_') && i + 1 < s.size() && s[i + 1] == '{') {
      wypisz();
      const int k = Koniec(s, i + 2, '}');
      const QString wnetrze = s.mid(i + 2, k - i - 2);
      const QFont mala = Pomniejszona(f, 0.64);
      const qreal dy = c == '^' ? -m.ascent() * 0.42 : m.ascent() * 0.22;
      x += Przejdz(p, QPointF(x + 0.5, b.y() + dy), wnetrze, mala) + 1.0;
      // The loop's ++i then steps over the closing mark; without one, k is s.size() and the walk
      // ends.
      i = k;
    } else if (c == '[') {
      wypisz();
      const int k = Koniec(s, i + 1, ']');
      const QString wnetrze = s.mid(i + 1, k - i - 1);
      const int kreska = wnetrze.indexOf('|');
      const QString licznik = wnetrze.left(kreska);
      const QString mianownik = wnetrze.mid(kreska + 1);
      const QFont mala = Pomniejszona(f, 0.86);
      const QFontMetricsF mm(mala);
      const qreal wl = Przejdz(nullptr, {}, licznik, mala);
      const qreal wm = Przejdz(nullptr, {}, mianownik, mala);
      // Both parts are measured first so that each can be centred: widths 10 and 16 give a bar of
      // 18, with the parts starting 4 and 1 pixels in.
      const qreal w = qMax(wl, wm) + 2.0;
      const qreal os = b.y() - m.xHeight() * 0.5;
      if (p) {
        Przejdz(p, QPointF(x + (w - wl) / 2, os - 1.5 - mm.descent()), licznik, mala);
        Przejdz(p, QPointF(x + (w - wm) / 2, os + 1.0 + mm.capHeight()), mianownik, mala);
        p->save();
        p->setPen(QPen(p->pen().color(), 1.0));
        p->drawLine(QPointF(x, os), QPointF(x + w, os));
        p->restore();
      }
      x += w + 1.0;
      i = k;
    } else {
      zwykly += c;
    }
  }
  wypisz();
  return x - b.x();
}

}  // namespace

qreal SzerokoscWzoru(const QString& wzor, const QFont& f) { return Przejdz(nullptr, {}, wzor, f); }

void RysujWzor(QPainter& p, QPointF linia_bazowa, const QString& wzor, const QFont& f) {
  Przejdz(&p, linia_bazowa, wzor, f);
}

}  // namespace grafinka::generator
