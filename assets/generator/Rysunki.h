// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the picture generator.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace grafinka::generator {

struct TObraz {
  QString nazwa;  // without extension
  QImage obraz;
};

// Window pictures (saved as PNG) and the label bitmaps (saved as BMP).
std::vector<TObraz> ObrazyTytulu();  // title picture, icon, title-window buttons, password pictures
std::vector<TObraz> ObrazyWzorow();  // formula pictures and the three symbols
std::vector<TObraz> ObrazyGlifow();  // toolbar glyphs
std::vector<TObraz> EtykietyOsi();   // the label bitmaps

// The program icon at bok x bok pixels; and the icon theme's files under
// katalog (48x48/grafinka.png ... 256x256/, scalable/grafinka.svg with Qt SVG).
QImage IkonaWRozmiarze(int bok);
bool ZapiszIkony(const QString& katalog);

// Colours of the program's palette.
inline const QColor kSrebrny{192, 192, 192};
inline const QColor kZielony{0, 128, 0};
inline const QColor kZolty{255, 255, 0};
inline const QColor kNiebieski{0, 0, 255};
inline const QColor kBordowy{128, 0, 0};
inline const QColor kSzary{128, 128, 128};

// A font by pixel size, so the pictures do not depend on the screen's DPI.
QFont Czcionka(const QString& rodzina, qreal piksele, bool gruba = false, bool kursywa = false);

// Every picture is drawn in its designed (logical) pixels; the scale makes it
// 1, 2 or 3 times as many device pixels, for screens of that pixel ratio.
void UstawSkale(int skala);
int Skala();

// A picture of w x h logical pixels at the current scale (device pixel ratio
// set, so a painter on it draws in logical pixels): transparent ARGB, opaque
// filled with a colour, or of a format with undefined contents.
QImage NowyPrzezroczysty(int w, int h);
QImage NowyPelny(int w, int h, const QColor& tlo);
QImage NowyObraz(int w, int h, QImage::Format format);
// Sets one logical pixel (a Skala() x Skala() square of device pixels).
void UstawPiksel(QImage& o, int x, int y, QRgb kolor);

// Text centred in a rectangle by its ink box (not by the font's line box), so
// small pictures look balanced whatever the glyphs.
void TekstWSrodkuAtramentu(QPainter& p, const QRectF& r, const QString& tekst, const QFont& f);

// Small plain-text maths: "x^{2}" raises, "log_{a}" lowers, "[-b|2a]" stacks a
// fraction. Superscripts and subscripts are drawn smaller and offset.
qreal SzerokoscWzoru(const QString& wzor, const QFont& f);
void RysujWzor(QPainter& p, QPointF linia_bazowa, const QString& wzor, const QFont& f);

}  // namespace grafinka::generator
