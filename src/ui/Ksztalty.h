// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing as shapes: a canvas handed a recorder notes every call it draws
// (lines, fills, dots, circles and arcs, pixels, texts, pictures) with the pen,
// brush and font it drew with. Filling the whole bitmap starts the list anew,
// so an erase-and-redraw is kept as it happened. The list replays two ways:
//  - into an image through the canvas itself: the same calls, so the same
//    pixels as the bitmap it was recorded with;
//  - onto any QPainter (SVG, PDF, a printer) as vector shapes with real text,
//    the label pictures drawn as the arrowheads and letters they show.
// A label drawn from a cached rendering is recorded as its text (for the
// painter) and as the calls that put its pixels (for the image).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/Plotno.h"

class QPainter;

namespace grafinka {

enum class TRodzajKsztaltu : std::uint8_t {
  linia,        // X1,Y1 - X2,Y2, end pixel left out
  prostokat,    // outline and fill, box X1,Y1 - X2,Y2
  wypelnienie,  // box X1,Y1 - X2,Y2 in Kolor
  kolumny,      // the columns Indeks over Y1..Y2-1 in Kolor
  elipsa,       // box X1,Y1 - X2,Y2
  luk,          // box, then the rays towards X3,Y3 and X4,Y4
  piksel,       // X1,Y1 in Kolor
  tekst,        // Indeks into the texts, corner X1,Y1
  bitmapa,      // Indeks into the pictures, corner X1,Y1
  piksele,      // NalozPiksele: Indeks into the pictures, corner X1,Y1, offset X2,Y2, Kolor left out
};

struct TKsztalt {
  TRodzajKsztaltu Rodzaj = TRodzajKsztaltu::linia;
  // Only one of the two replays: the pixels of a cached label (image) or the
  // label's text standing for them (painter).
  bool TylkoObraz = false, TylkoWektor = false;
  StylPiora Styl = StylPiora::ciagly;
  bool PedzelPusty = false;
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
  QRgb Pioro = 0, Pedzel = 0, Kolor = 0;
  int Grubosc = 1;
  int Indeks = -1;
};

// How a painter replay looks.
enum class TWygladKsztaltow {
  ekran,   // the screen's colours, silver background and frame
  papier,  // on white: no background, no frame, colours dark enough to print
};

class TZapisRysunku {
 public:
  // A long session of graphs drawn over one another stops being recorded
  // beyond this many shapes; the next whole fill starts it again.
  static constexpr std::size_t MaksKsztaltow = 100000;

  // The whole bitmap filled with the colour: the list starts anew with that fill.
  void Wyczysc(const QImage& bitmapa, QRgb kolor);
  // Forgets everything: nothing to replay until the next whole fill.
  void Porzuc();

  // Whether the list holds the whole drawing of this bitmap (it began with
  // its whole fill, at its size and ratio, and has not overflowed).
  bool Pelny(const QImage& bitmapa) const;
  bool Pelny() const { return poczatek_ && !przepelniony_; }
  std::size_t Liczba() const { return ksztalty_.size(); }
  const std::vector<TKsztalt>& Ksztalty() const { return ksztalty_; }
  // The logical size drawn in.
  int Szerokosc() const { return szer_; }
  int Wysokosc() const { return wys_; }

  // The canvas's side.
  void Dodaj(const TKsztalt& k, const Plotno& p);
  int DodajTekst(const QString& tekst, const TCzcionka& czcionka);
  int DodajObraz(const QImage& obraz, const QString& nazwa);
  int DodajKolumny(const std::vector<int>& xs);
  // While set, what is added counts for the image replay only.
  void UstawTylkoObraz(bool tak) { tylkoObraz_ = tak; }
  bool TylkoObraz() const { return tylkoObraz_; }

  // The replay into a new image of the bitmap's size and ratio (null when not Pelny()).
  QImage Obraz() const;
  // The replay onto the painter in logical pixels of the bitmap (0, 0) -
  // (Szerokosc, Wysokosc); the caller scales and clips.
  void Odtworz(QPainter& p, TWygladKsztaltow wyglad) const;
  // The replay as an SVG document of the bitmap's logical size (empty when not Pelny()).
  QByteArray Svg(const QString& tytul, TWygladKsztaltow wyglad) const;

 private:
  struct TTekst {
    QString tekst;
    TCzcionka czcionka;
  };
  struct TObraz {
    QImage obraz;
    QString nazwa;  // the label picture's file name, empty for another picture
  };
  void OdtworzNaPlotnie(Plotno& p) const;

  std::vector<TKsztalt> ksztalty_;
  std::vector<TTekst> teksty_;
  std::vector<TObraz> obrazy_;
  std::vector<std::vector<int>> kolumny_;
  bool poczatek_ = false, przepelniony_ = false, tylkoObraz_ = false;
  int szer_ = 0, wys_ = 0;
  QSize rozmiar_;
  qreal stosunek_ = 1;
};

// An SVG document that only holds the picture (a drawing without its shapes).
QByteArray SvgZObrazu(const QImage& obraz, const QString& tytul);

// What a printed page draws the shapes with: on white; empty without shapes.
std::function<void(QPainter&)> WektorRysunku(std::shared_ptr<const TZapisRysunku> zapis);

// A printable version of a drawing's colour: silver (the background, and what
// erases on it) becomes white, a light colour is darkened in its own hue.
QRgb KolorNaPapier(QRgb kolor);

}  // namespace grafinka
