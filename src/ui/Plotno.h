// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: draws on a QImage with the classic raster rules the drawings are
// written for, where they differ from QPainter's:
//  - a line from A to B does not paint B;
//  - a rectangle or ellipse given by its bounding box (x1, y1)-(x2, y2) covers
//    x1..x2-1 and y1..y2-1 (outline and fill together);
//  - the dotted pen is 3 pixels on, 3 off;
//  - text is drawn on an opaque box in the brush colour (none with an empty brush);
//  - bitmaps are drawn opaquely at their own size.
// Pen, brush and font are public and read at each call, as on the classic
// canvas: p.Pioro.Kolor = kolor::szary; p.Linia(...).
//
// Lines, rectangles, fills, pixels, bitmaps and small ellipses (precomputed
// stamps) are written straight into the image memory; text, arcs and large
// ellipses go through one QPainter kept open between such calls and closed
// before the next direct write and in Zakoncz() / the destructor. So copy the
// image onto the screen only after Zakoncz() or with a deep copy (QImage::copy).
//
// An image with a device pixel ratio d (QImage::setDevicePixelRatio) is drawn
// in logical pixels: logical pixel (x, y) covers the device pixels from
// round(x * d) to round((x + 1) * d) - 1, and every rule above holds in
// logical pixels. A one-pixel line (and a single pixel) is round(d) device
// pixels wide, from round(x * d), wherever it lies: at 1.25 every grid line is
// one device pixel, at 1.75 and 2.25 two, at 3.5 four; lines, curves and text are
// rasterised at the device resolution, so they stay sharp. At d = 1 nothing
// differs from drawing without a ratio.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "ui/Kolory.h"

class QPainter;

namespace grafinka {

class TZapisRysunku;
struct TKsztalt;

// Fills the rectangle r, given in the image's own (device) pixels and clipped
// to the image, with the opaque colour (RGB32 images). A rectangle that covers
// the whole image goes to QImage::fill; when the image shares its pixels (the
// drawing area still shows them) it gets a fresh buffer instead of a copy of
// pixels about to be overwritten. Other rectangles are filled row by row with
// 16-byte stores, whatever the optimisation level.
void WypelnijPiksele(QImage& obraz, const QRect& r, QRgb kolor);

// The system's tooltip background ("info background"), from the application palette.
QColor KolorTlaPodpowiedzi();

// "MS Sans Serif" and the other classic family names resolve to installed
// fonts (Liberation Sans/Serif). Idempotent; the canvas and TAplikacjaQt call it.
void UstawZamiennikiCzcionek();

// The arc of the ellipse in the box l..r, t..b from the ray towards (x3, y3)
// counter-clockwise to the ray towards (x4, y4), in QPainter's 1/16 degrees.
struct TKatyLuku {
  int Poczatek, Dlugosc;
};
TKatyLuku KatyLuku(int l, int t, int r, int b, int x3, int y3, int x4, int y4);

enum class StylPiora { ciagly, kropkowany, brak };

struct TPioro {
  QColor Kolor = QColor(kolor::czarny);
  int Grubosc = 1;  // pixels; 0 counts as 1
  StylPiora Styl = StylPiora::ciagly;
};

struct TPedzel {
  QColor Kolor = QColor(kolor::bialy);
  bool Pusty = false;  // no fill; text then has a transparent background
};

struct TCzcionka {
  QString Rodzina = QStringLiteral("MS Sans Serif");
  int Rozmiar = 8;   // points at 96 DPI (10 points = 13 pixels)
  int Wysokosc = 0;  // character height in pixels; when > 0 it wins over Rozmiar
  bool Pogrubiona = false;
  QColor Kolor = QColor(kolor::czarny);

  // The QFont drawn with: pixel size, no antialiasing.
  QFont DoQFont() const;
  int WysokoscPikseli() const;
};

class Plotno {
 public:
  // The image is converted to Format_RGB32 first when it has another format.
  // With a recorder every drawing call is also noted there as a shape.
  explicit Plotno(QImage& obraz, TZapisRysunku* zapis = nullptr);
  ~Plotno();
  Plotno(const Plotno&) = delete;
  Plotno& operator=(const Plotno&) = delete;

  TPioro Pioro;
  TPedzel Pedzel;
  TCzcionka Czcionka;

  QImage& Obraz() { return obraz_; }
  // Logical size of the image.
  int Szerokosc() const { return szer_; }
  int Wysokosc() const { return wys_; }
  qreal Stosunek() const { return d_; }

  // Closes the painter (if open) so that the image may be copied.
  void Zakoncz();

  // Lines with the pen; the end point is not painted. A wide pen paints a
  // Grubosc x Grubosc square centred (c - Grubosc/2 ...) on every pixel of the
  // path including the end (square caps). The dotted style applies to 1-pixel
  // pens only (wider ones are solid) and restarts "on" at each line.
  void PrzesunDo(int x, int y);
  void LiniaDo(int x, int y);  // from the current position; it moves to (x, y)
  void Linia(int x1, int y1, int x2, int y2);
  int PozycjaX() const { return px_; }
  int PozycjaY() const { return py_; }

  // Outline with the pen along x1..x2-1, y1..y2-1 (a pen of width w is centred:
  // c - w/2 .. c - w/2 + w - 1), inside filled with the brush. Corners are
  // normalised.
  void Prostokat(int x1, int y1, int x2, int y2);
  // Fills x1..x2-1, y1..y2-1 with the colour; nothing when x2 <= x1 or y2 <= y1.
  void WypelnijProstokat(int x1, int y1, int x2, int y2, const QColor& kolor);
  // Fills the column x (one pixel wide) over y1..y2-1 for every x in xs, row
  // by row: the same pixels as one fill per column, with the memory walked in
  // order rather than one row apart at every pixel.
  void WypelnijKolumny(const std::vector<int>& xs, int y1, int y2, const QColor& kolor);
  // Ellipse in the bounding box: outline with the pen, fill with the brush.
  void Elipsa(int x1, int y1, int x2, int y2);
  // Arc of the ellipse in the bounding box, counter-clockwise from the ray
  // towards (x3, y3) to the ray towards (x4, y4); the same rays draw the whole
  // ellipse outline.
  void Luk(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  void UstawPiksel(int x, int y, const QColor& kolor);
  // Invalid QColor outside the image; the top-left device pixel of the logical one.
  QColor Piksel(int x, int y) const;

  // Text with its top-left corner at (x, y) in the font colour, on a box of
  // RozmiarTekstu in the brush colour unless the brush is empty.
  void Tekst(int x, int y, const QString& tekst);
  QSize RozmiarTekstu(const QString& tekst) const;

  // Draws the bitmap opaquely with its top-left corner at (x, y), at its own
  // logical size; a bitmap of another device pixel ratio is scaled smoothly.
  // `nazwa`: the label picture's file name, for a recorder's vector replay.
  void RysujBitmape(int x, int y, const QImage& bitmapa, const QString& nazwa = QString());
  // Puts the picture's device pixels, all but those of the colour `pomin`, with
  // its top-left `przesuniecie` device pixels from the device pixel of (x, y):
  // a rendering made at the image's ratio replayed elsewhere.
  void NalozPiksele(int x, int y, QPoint przesuniecie, const QImage& obraz, QRgb pomin);

  // A text put as pixels of a cached rendering: the recorder notes it as text
  // (in the font, colours and brush set now) for its vector replay, and the
  // calls until KoniecTekstuZObrazu for its image replay only.
  void TekstZObrazu(int x, int y, const QString& tekst);
  void KoniecTekstuZObrazu();
  TZapisRysunku* Zapis() const { return zapis_; }

 private:
  QPainter& Malarz();
  QRgb* Bity();                                          // closes the painter first
  void Piksele(int x, int y, int w, int h, QRgb kolor);  // direct fill, clipped
  void Kreska(int x, int y, int w, int h, QRgb kolor);   // a one-pixel run (w or h is 1), even width
  void PikseleUrzadzenia(long long x1, long long y1, long long x2, long long y2, QRgb kolor);
  long long Urz(long long logiczny) const;               // logical coordinate -> device coordinate
  void LiniaUrzadzenia(int x1, int y1, int x2, int y2);  // slanted lines when d != 1
  void RysujBitmapeUrzadzenia(int x, int y, const QImage& bitmapa);
  void LiniaWewn(int x1, int y1, int x2, int y2);
  void LiniaKrokami(int x1, int y1, int x2, int y2, int w, bool kropki, QRgb kolor);  // slanted or wide
  void ElipsaMalarzem(int x1, int y1, int x2, int y2);

  struct PamiecCzcionki;                   // the last font and its metrics
  const PamiecCzcionki& Czcionki() const;  // rebuilt when Czcionka changes

  void Zapisz(TKsztalt& k);  // the pen and brush added; nothing without a recorder
  bool Zapisuje() const { return zapis_ && !wewnatrz_; }

  QImage& obraz_;
  TZapisRysunku* zapis_ = nullptr;
  bool wewnatrz_ = false;  // a call made by another call is not recorded again
  std::unique_ptr<QPainter> malarz_;
  mutable std::unique_ptr<PamiecCzcionki> czcionki_;
  int px_ = 0, py_ = 0;
  qreal d_ = 1;
  int czwartkiStosunku_ = 4;  // 4 x the ratio, part of the key of the dot stamps
  int szer_ = 0, wys_ = 0;
};

}  // namespace grafinka
