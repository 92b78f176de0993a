// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometric presentation as pure computation: the fixed layout taken
// from the plot frame, the description of each of the 100 frames (every
// picture, line, arc and dot in painting order), the trace table and its
// thinning, and the result texts. Nothing here draws; PrezentacjaTryg.h paints
// a frame description and runs the frame loop.
#pragma once

#include <QRgb>
#include <QString>
#include <array>
#include <variant>
#include <vector>

#include "rodzaje/Rodzaje.h"
#include "stan/Stan.h"
#include "ui/Kolory.h"

namespace grafinka {

inline constexpr int LiczbaKlatek = 100;
// 2*pi / 100 rounded to four decimals.
inline constexpr long double KrokKata = 0.0628L;
inline constexpr long double Pi = 3.14159265358979323846264338327950288L;

// Colours of the scene.
inline constexpr QRgb KolorSrebrny = kolor::srebrny;
inline constexpr QRgb KolorZolty = kolor::zolty;
inline constexpr QRgb KolorSzary = kolor::szary;
inline constexpr QRgb KolorNiebieski = kolor::niebieski;
inline constexpr QRgb KolorBordowy = kolor::bordowy;
inline constexpr QRgb KolorCzerwony = kolor::czerwony;
inline constexpr QRgb KolorCzarny = kolor::czarny;

struct TPunktPx {
  int x = 0, y = 0;
  bool operator==(const TPunktPx&) const = default;
};

// One label picture: file name and top-left corner in area pixels.
struct TMiejsceObrazka {
  const char* Plik = "";
  TPunktPx Miejsce;
};

// The fixed layout in area pixels (window pixels minus the area's position).
struct TUkladPrezentacji {
  int NrFunkcji = 0;
  int xl = 0, xr = 0, yt = 0, yb = 0;
  int x0 = 0, y0 = 0;
  long double Rs = 0;    // pixels per unit, four decimals
  int r = 0;             // radius of the unit circle
  int cx = 0, cy = 0;    // centre of the circle
  long double dx = 0;    // graph advance per frame, four decimals
  int q = 0;             // a quarter turn on the x axis
  bool Stopnie = false;  // angles in degrees: the x axis labels and the zeros
  // The label pictures in drawing order: the five pi labels, "Pi1.bmp"
  // (sine and cosine only), "SX.bmp", "X.bmp", then "SY.bmp", "Y.bmp".
  std::vector<TMiejsceObrazka> Obrazki;
};

// The layout from the plot frame edges (window pixels) and the drawing area's
// position. Throws EPrzepelnienie only for absurd edges. In degrees the five
// pi labels give way to "St0.bmp" ... "St360.bmp", each under the x axis
// right of its grid line (below the x arrowhead at 360), and the zeros are
// written in degrees.
TUkladPrezentacji ObliczUkladPrezentacji(int nrFunkcji, int lewa, int prawa, int gorna, int dolna,
                                         int pozycjaObrazuX, int pozycjaObrazuY, bool stopnie = false);

// --- Frame description -------------------------------------------------------

enum class StylLinii { ciagla, kropkowana };

struct TPioroKlatki {
  QRgb Kolor = KolorSrebrny;
  int Szerokosc = 1;
  StylLinii Styl = StylLinii::ciagla;
  bool operator==(const TPioroKlatki&) const = default;
};

// Fill the whole bitmap silver and draw the 4-pixel yellow outline.
struct TTloKlatki {
  bool operator==(const TTloKlatki&) const = default;
};
// A label picture loaded at its use and drawn opaquely.
struct TObrazekKlatki {
  TMiejsceObrazka Obrazek;
};
// A line from A to B (B itself not painted).
struct TLiniaKlatki {
  TPunktPx A, B;
  TPioroKlatki Pioro;
};
// An unfilled circle in its bounding square (x1, y1)-(x2, y2).
struct TOkragKlatki {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QRgb Kolor = KolorSzary;
};
// An arc in the bounding square, counter-clockwise from the ray towards
// Poczatek to the ray towards Koniec.
struct TLukKlatki {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  TPunktPx Poczatek, Koniec;
  QRgb Kolor = KolorNiebieski;
};
// A dot: the ellipse in (x-3, y-3)-(x+3, y+3), outline in Pioro, filled with
// Wypelnienie (silver for a hollow dot, the pen colour for a filled one).
struct TKropkaKlatki {
  TPunktPx Srodek;
  QRgb Pioro = KolorCzarny;
  QRgb Wypelnienie = KolorSrebrny;
  bool operator==(const TKropkaKlatki&) const = default;
};

using TElementKlatki =
    std::variant<TTloKlatki, TObrazekKlatki, TLiniaKlatki, TOkragKlatki, TLukKlatki, TKropkaKlatki>;

// The result fields of the working window.
struct TWynikiPrezentacji {
  QString DlaZeraE, Zerowe1E, Zerowe2E;
  bool operator==(const TWynikiPrezentacji&) const = default;
};

// The texts written into the result fields.
QString TekstPi();            // "3,14159265358979"
QString TekstPiPrzez2();      // "1,5707963267949"
QString TekstTrzyPiPrzez2();  // "4,71238898038469"
QString TekstDwaPi();         // "6,28318530717959"
// A zero at `cwiartki` quarter turns (1..4): one of the four texts above, or
// in degrees "90", "180", "270", "360".
QString TekstKataZerowego(int cwiartki, bool stopnie);
inline const QString TekstNieMa = QStringLiteral("nie ma");

// The readout of a stopped presentation at frame i (1..100) of kind k: the
// angle, exact as a multiple of pi and in whole degrees where the frame
// stands for one (every fifth frame: i * 3.6 degrees), else the frame's own
// angle i * 0.0628 to four decimals with its degrees; then the function's value
// there, or that it has none: "α = π/10 = 18°, sin α = 0,309",
// "α = 0,0628 = 3,5982°, cos α = 0,998", "α = π/2 = 90°, tg α nie istnieje".
QString TekstOdczytu(int k, int i);

// One mark of the trace table.
struct TSlad {
  TPunktPx Punkt;
  TakNie Flaga = TakNie::nie;
};
// Marks 1..100 at indices 1..100; index 0 unused.
using TTabelaSladu = std::array<TSlad, LiczbaKlatek + 1>;

// The marks the thinning draws, in drawing order (each one at most once; mark
// 100 last when set). A mark whose y equals y0 lies on the x axis.
std::vector<int> PrzerzedzSlad(const TTabelaSladu& slad, int y0);

// Everything one frame computes and paints.
struct TKlatka {
  int Nr = 0;
  long double Kat = 0;         // theta
  long double px = 0, py = 0;  // point on the circle, four decimals
  int pxI = 0, pyI = 0;
  TakNie StycznaWazna = TakNie::puste;  // tangent and cotangent only
  long double ty = 0;
  int tyI = 0;
  int gx = 0;
  TakNie PunktWazny = TakNie::nie;
  TPunktPx G;
  std::vector<int> NarysowaneSlady;  // marks drawn by the thinning
  std::vector<TElementKlatki> Elementy;
  TWynikiPrezentacji Wyniki;  // the result fields once this frame is painted
};

// The state carried from frame to frame: the trace and the result texts.
class TPrzebiegPrezentacji {
 public:
  explicit TPrzebiegPrezentacji(const TUkladPrezentacji& uklad);

  const TUkladPrezentacji& Uklad() const { return uklad_; }
  // The texts after the start (emptied; "nie ma" in DlaZeraE for the cotangent).
  const TWynikiPrezentacji& Wyniki() const { return wyniki_; }
  const TTabelaSladu& Slad() const { return slad_; }

  // Frame i (1..100): records its mark and zeros and returns its description.
  // Frames are meant to be taken in order 1..100.
  TKlatka Klatka(int i);
  // The texts after the last frame.
  const TWynikiPrezentacji& Zakoncz();

 private:
  TUkladPrezentacji uklad_;
  TTabelaSladu slad_{};
  TWynikiPrezentacji wyniki_;
};

}  // namespace grafinka
