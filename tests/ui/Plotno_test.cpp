// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Plotno.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "ui/Obrazki.h"

namespace grafinka {
namespace {

// Checks pixel by pixel what Plotno and WypelnijPiksele draw into a QImage. A typical test fills
// an image with this background colour, draws through a Plotno, ends the drawing with Zakoncz or
// by destroying the Plotno, and then reads the image back as a set of changed pixels or their
// bounding box. Some results are held against worked-out coordinates, others against a reference
// image made with QPainter or setPixel. The expectations share one rule: shapes given by two
// corners leave out the right column and bottom row, and one-pixel lines leave out their end
// point. The last test looks at line widths at several device pixel ratios.
constexpr QRgb TLO = 0xFF102030;

QImage Obraz(int w = 60, int h = 40) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(TLO);
  return i;
}

// Returns the coordinates whose colour differs from tlo. A pixel painted twice counts once, and
// one painted in tlo itself is not seen, so the drawing colours have to differ from the
// background.
std::set<std::pair<int, int>> Pomalowane(const QImage& i, QRgb tlo = TLO) {
  std::set<std::pair<int, int>> s;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (i.pixel(x, y) != tlo) s.insert({x, y});
  return s;
}

// A null QRect united with another gives the other, so the first pixel sets the box; an image with
// nothing painted gives a null QRect.
QRect Obwiednia(const QImage& i, QRgb tlo = TLO) {
  QRect r;
  for (auto [x, y] : Pomalowane(i, tlo)) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(Plotno, LiniaNieMalujeKoncowegoPiksela) {
  struct Przypadek {
    int x1, y1, x2, y2;
  };
  const Przypadek przypadki[] = {
      {5, 5, 20, 5},    {20, 5, 5, 5},    {7, 3, 7, 30}, {7, 30, 7, 3},  // axis-aligned, both ways
      {2, 2, 30, 12},   {30, 12, 2, 2},   {3, 1, 9, 35}, {9, 35, 3, 1},  // shallow and steep
      {10, 10, 20, 20}, {20, 10, 10, 20}, {5, 6, 6, 6},                  // diagonals, one pixel
  };
  for (const auto& p : przypadki) {
    QImage i = Obraz();
    {
      Plotno c(i);
      c.Pioro.Kolor = QColor(kolor::czerwony);
      c.Linia(p.x1, p.y1, p.x2, p.y2);
      EXPECT_EQ(c.PozycjaX(), p.x2);
      EXPECT_EQ(c.PozycjaY(), p.y2);
    }
    const auto s = Pomalowane(i);
    // A line takes one pixel per step along its longer axis and omits its end: (2, 2) to (30, 12)
    // has max(28, 10) = 28 pixels, and (5, 6) to (6, 6) has one.
    const int n = std::max(std::abs(p.x2 - p.x1), std::abs(p.y2 - p.y1));
    EXPECT_EQ(static_cast<int>(s.size()), n) << p.x1 << "," << p.y1 << "->" << p.x2 << "," << p.y2;
    EXPECT_TRUE(s.count({p.x1, p.y1}));
    EXPECT_FALSE(s.count({p.x2, p.y2}));
    for (auto [x, y] : s) EXPECT_EQ(i.pixel(x, y), kolor::czerwony);
  }
}

TEST(Plotno, KolejneLinieLaczaSieBezPrzerwINakladania) {
  QImage i = Obraz();
  Plotno c(i);
  // Each LiniaDo starts where the previous one stopped. As an end is left unpainted, the next line
  // has to paint the shared corner; the last one returns to (5, 5), which the first painted. That
  // gives 20 + 15 + 20 + 15 = 70 pixels.
  c.PrzesunDo(5, 5);
  c.LiniaDo(25, 5);
  c.LiniaDo(25, 20);
  c.LiniaDo(5, 20);
  c.LiniaDo(5, 5);
  c.Zakoncz();
  EXPECT_EQ(Pomalowane(i).size(), 70u);  // the closed outline 20 x 15, every corner once
  EXPECT_EQ(Obwiednia(i), QRect(QPoint(5, 5), QPoint(25, 20)));
}

TEST(Plotno, UkosnaLiniaJakKlasycznyRastrBezKonca) {
  // One step of y every two of x, rounded at the half.
  QImage i = Obraz();
  Plotno c(i);
  c.Linia(0, 0, 8, 4);
  c.Zakoncz();
  // Halves round up: x = 1 gives 0.5, so y = 1, and x = 7 gives 3.5, so y = 4. The end (8, 4) is
  // missing.
  const std::set<std::pair<int, int>> oczek{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}};
  EXPECT_EQ(Pomalowane(i), oczek);
}

TEST(Plotno, PioroKropkowaneToTrzyZapaloneTrzyZgaszone) {
  for (bool pionowo : {false, true}) {
    QImage i = Obraz(60, 60);
    Plotno c(i);
    c.Pioro.Styl = StylPiora::kropkowany;
    c.Pioro.Kolor = QColor(kolor::szary);
    if (pionowo) {
      // Drawn upwards, so the pattern has to start at the line's first point, row 50, and not at
      // its top.
      c.Linia(4, 50, 4, 10);
    } else {
      c.Linia(10, 4, 50, 4);
    }
    c.Zakoncz();
    for (int k = 0; k < 40; ++k) {
      const QRgb p = pionowo ? i.pixel(4, 50 - k) : i.pixel(10 + k, 4);
      EXPECT_EQ(p == kolor::szary, k % 6 < 3) << "k=" << k << " pionowo=" << pionowo;
    }
    EXPECT_EQ(Pomalowane(i).size(), 21u);  // 40 pixels: 6 full periods and 4 more
  }
}

TEST(Plotno, UkosnaKropkowanaIdzieWzoremWzdluzDluzszejOsi) {
  QImage i = Obraz();
  Plotno c(i);
  c.Pioro.Styl = StylPiora::kropkowany;
  c.Linia(0, 0, 24, 12);
  c.Zakoncz();
  // The line has 24 pixels along x, its longer axis, so the dots follow x alone: 4 periods of 6
  // with 3 lit give 12.
  for (auto [x, y] : Pomalowane(i)) EXPECT_LT(x % 6, 3) << x;
  EXPECT_EQ(Pomalowane(i).size(), 12u);
}

TEST(Plotno, SzerokiePioroKryjePoDwaPoObuStronachDrogi) {
  // A 4-pixel pen covers c-2..c+1 across its path and squares off both ends.
  QImage i = Obraz();
  Plotno c(i);
  c.Pioro.Grubosc = 4;
  c.Linia(10, 20, 30, 20);
  c.Zakoncz();
  // Along the path the pen reaches from 10 - 2 = 8 to 30 + 1 = 31, which is 24 columns; across it,
  // from row 20 - 2 = 18 to 21.
  EXPECT_EQ(Obwiednia(i), QRect(QPoint(8, 18), QPoint(31, 21)));
  EXPECT_EQ(Pomalowane(i).size(), 24u * 4u);
}

TEST(Plotno, CzteropikselowaRamkaCalejBitmapyJestKlasyczna) {
  QImage i = Obraz(761, 436);
  Plotno c(i);
  c.Pioro.Grubosc = 4;
  c.Pioro.Kolor = QColor(kolor::zolty);
  c.Pedzel.Pusty = true;
  c.Prostokat(0, 0, 761, 436);
  c.Zakoncz();
  // Path along 0..760 x 0..435, pen c-2..c+1: rows 0-1 and 433-435, columns 0-1 and 758-760.
  for (int x : {0, 1, 380, 758, 759, 760})
    EXPECT_EQ(i.pixel(x, 200), x < 2 || x >= 758 ? kolor::zolty : TLO) << x;
  for (int y : {0, 1, 2, 432, 433, 434, 435})
    EXPECT_EQ(i.pixel(300, y), y < 2 || y >= 433 ? kolor::zolty : TLO) << y;
  EXPECT_EQ(i.pixel(2, 2), TLO);
  EXPECT_EQ(i.pixel(757, 432), TLO);
  // The same pixels as QPainter's outline of QRect(0, 0, 760, 435) with that pen.
  QImage wzor = Obraz(761, 436);
  {
    QPainter p(&wzor);
    QPen pen(QColor(kolor::zolty), 4);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRect(0, 0, 760, 435));
  }
  EXPECT_EQ(i, wzor);
}

TEST(Plotno, ProstokatKryjeSwojObszarBezPrawejIDolnejKrawedzi) {
  struct Przypadek {
    int x1, y1, x2, y2;
  };
  // The first three are one rectangle with its corners given in different orders; the last covers
  // just (3, 3) and (4, 3), so it is all outline and has no inside to check.
  const Przypadek przypadki[] = {{5, 6, 25, 18}, {25, 18, 5, 6}, {25, 6, 5, 18}, {3, 3, 5, 4}};
  for (const auto& p : przypadki) {
    QImage i = Obraz();
    Plotno c(i);
    c.Pioro.Kolor = QColor(kolor::niebieski);
    c.Pedzel.Kolor = QColor(kolor::srebrny);
    c.Prostokat(p.x1, p.y1, p.x2, p.y2);
    c.Zakoncz();
    const QRect box(QPoint(std::min(p.x1, p.x2), std::min(p.y1, p.y2)),
                    QPoint(std::max(p.x1, p.x2) - 1, std::max(p.y1, p.y2) - 1));
    EXPECT_EQ(Obwiednia(i), box);
    EXPECT_EQ(static_cast<int>(Pomalowane(i).size()), box.width() * box.height());
    EXPECT_EQ(i.pixel(box.topLeft()), kolor::niebieski);
    EXPECT_EQ(i.pixel(box.bottomRight()), kolor::niebieski);
    if (box.width() > 2 && box.height() > 2) {
      EXPECT_EQ(i.pixel(box.center()), kolor::srebrny);
    }
  }
}

TEST(Plotno, WypelnienieKryjeProstokatBezKrawedziAPustyWcale) {
  QImage i = Obraz();
  Plotno c(i);
  c.WypelnijProstokat(2, 3, 12, 8, QColor(kolor::srebrny));
  // Unlike Prostokat, a fill does not swap its corners: equal or reversed x coordinates mean an
  // empty area, and nothing is painted.
  c.WypelnijProstokat(30, 10, 30, 20, QColor(kolor::czerwony));
  c.WypelnijProstokat(40, 10, 35, 20, QColor(kolor::czerwony));
  c.WypelnijProstokat(-100, 38, 1000, 1000, QColor(kolor::zielony));  // clipped to the image
  c.Zakoncz();
  QRect gora;
  // Leaves out the green band in rows 38 and 39, which would stretch the box; a stray red pixel
  // from the two empty fills would still show.
  for (auto [x, y] : Pomalowane(i))
    if (y < 30) gora |= QRect(x, y, 1, 1);
  EXPECT_EQ(gora, QRect(QPoint(2, 3), QPoint(11, 7)));
  for (int x = 0; x < 60; ++x) EXPECT_EQ(i.pixel(x, 39), kolor::zielony);
  EXPECT_EQ(i.pixel(30, 15), TLO);
  EXPECT_EQ(Pomalowane(i).size(), 50u + 120u);
}

// Every width and start across the 16-byte stores and their tail, against a
// pixel-by-pixel fill; a whole fill of a shared image leaves the other holder's
// pixels alone and keeps the image's size, format and pixel ratio.
TEST(Plotno, WypelnieniePikselowKryjeDokladnieSwojProstokat) {
  // Starts left of the image exercise clipping too: x = -3 with w = 5 leaves columns 0 and 1. x +
  // w reaches at most 28, so the right edge at 30 is not crossed in this loop.
  for (int x = -3; x < 8; ++x)
    for (int w = 0; w <= 21; ++w) {
      QImage i = Obraz(30, 4), wzor = Obraz(30, 4);
      WypelnijPiksele(i, QRect(x, 1, w, 2), kolor::czerwony);
      for (int y = 1; y <= 2; ++y)
        for (int xx = std::max(x, 0); xx < std::min(x + w, 30); ++xx) wzor.setPixel(xx, y, kolor::czerwony);
      EXPECT_EQ(i, wzor) << x << " " << w;
    }
  QImage i = Obraz(50, 20);
  i.setDevicePixelRatio(2);
  // This copy shares its pixels with i, so the fill must give i a buffer of its own instead of
  // writing through the shared one.
  const QImage pokazany = i;
  WypelnijPiksele(i, QRect(-5, -5, 100, 100), kolor::zolty);
  EXPECT_EQ(pokazany.pixel(7, 7), TLO);
  EXPECT_EQ(Pomalowane(i).size(), 50u * 20u);
  EXPECT_EQ(i.pixel(49, 19), kolor::zolty);
  EXPECT_EQ(i.format(), QImage::Format_RGB32);
  EXPECT_EQ(i.devicePixelRatio(), 2);
  WypelnijPiksele(i, QRect(0, 0, 50, 20), 0x00FF0000u);  // always opaque
  EXPECT_EQ(i.pixel(0, 0), kolor::czerwony);
}

TEST(Plotno, ElipsaWypelniaProstokatOgraniczajacyBezKrawedzi) {
  // The 7 x 7 dot of the drawings: box (x-3, y-3)-(x+3, y+3) covers x-3..x+2.
  for (bool pedzel : {true, false}) {
    QImage i = Obraz();
    Plotno c(i);
    c.Pioro.Kolor = QColor(kolor::czerwony);
    c.Pedzel.Kolor = QColor(kolor::srebrny);
    c.Pedzel.Pusty = !pedzel;
    c.Elipsa(17, 17, 23, 23);
    c.Zakoncz();
    EXPECT_EQ(Obwiednia(i), QRect(QPoint(17, 17), QPoint(22, 22)));
    EXPECT_EQ(i.pixel(19, 19), pedzel ? kolor::srebrny : TLO);
  }
}

TEST(Plotno, MaleElipsySaPikselWPikselJakQPaintera) {
  struct Przypadek {
    int x1, y1, x2, y2;
    StylPiora styl;
    bool pusty;
  };
  const Przypadek przypadki[] = {
      {10, 10, 16, 16, StylPiora::ciagly, false},   {10, 10, 16, 16, StylPiora::ciagly, true},
      {3, 4, 12, 9, StylPiora::ciagly, false},      {-3, -2, 4, 5, StylPiora::ciagly, false},  // clipped
      {54, 33, 62, 41, StylPiora::ciagly, false},   {20, 20, 28, 28, StylPiora::brak, false},
      {20, 5, 23, 7, StylPiora::ciagly, false},     {5, 5, 45, 35, StylPiora::ciagly, false},
      {-2, -62, 162, 102, StylPiora::ciagly, true},  // a large outline, clipped
  };
  for (const auto& p : przypadki) {
    QImage i = Obraz();
    {
      Plotno c(i);
      c.Pioro.Kolor = QColor(kolor::czarny);
      c.Pioro.Styl = p.styl;
      c.Pedzel.Kolor = QColor(kolor::zielony);
      c.Pedzel.Pusty = p.pusty;
      c.Elipsa(p.x1, p.y1, p.x2, p.y2);
      c.Elipsa(p.x1, p.y1, p.x2, p.y2);  // the second time from the stamp cache
    }
    QImage wzor = Obraz();
    {
      QPainter m(&wzor);
      if (p.styl == StylPiora::brak)
        m.setPen(Qt::NoPen);
      else
        m.setPen(QPen(QColor(kolor::czarny), 0));
      m.setBrush(p.pusty ? QBrush(Qt::NoBrush) : QBrush(QColor(kolor::zielony)));
      // QPainter's pen adds one pixel to the right of and below the rectangle, so the size is cut
      // by one: 10 to 16 becomes width 5 and paints 10..15. Without a pen the fill covers the
      // width as given.
      const bool zPiorem = p.styl != StylPiora::brak;
      m.drawEllipse(QRect(p.x1, p.y1, p.x2 - p.x1 - (zPiorem ? 1 : 0), p.y2 - p.y1 - (zPiorem ? 1 : 0)));
    }
    EXPECT_EQ(i, wzor) << p.x1 << "," << p.y1 << "-" << p.x2 << "," << p.y2;
    // Two blank images would also be equal, so this makes sure something was drawn.
    EXPECT_FALSE(Pomalowane(i).empty());
  }
}

TEST(Plotno, ElipsaWProstokacieJednegoPikselaMalujeTenPiksel) {
  QImage i = Obraz();
  Plotno c(i);
  c.Pioro.Kolor = QColor(kolor::czerwony);
  c.Elipsa(20, 5, 21, 6);
  c.Elipsa(30, 5, 31, 9);
  c.Zakoncz();
  EXPECT_EQ(Pomalowane(i), (std::set<std::pair<int, int>>{{20, 5}, {30, 5}, {30, 6}, {30, 7}, {30, 8}}));
}

// The arc starts on the ray from the centre through (x3, y3) and ends on the one through (x4, y4),
// turning anticlockwise as seen on the screen, where y grows downwards.
TEST(Plotno, LukBiegnieOdwrotnieDoZegaraOdPierwszegoPromieniaDoDrugiego) {
  // Box centred on (30, 20), radius 12.
  struct Przypadek {
    int x3, y3, x4, y4;
    bool gora, dol, lewo, prawo;  // which half-planes the arc reaches (beyond 2 pixels)
  };
  const Przypadek przypadki[] = {
      {42, 20, 30, 8, true, false, false, true},  // right to top: upper-right quarter
      {30, 8, 42, 20, true, true, true, true},    // top to right: three quarters the long way
      {30, 8, 18, 20, true, false, true, false},  // top to left: upper-left quarter
      {42, 20, 42, 20, true, true, true, true},   // the same ray: the whole ellipse
  };
  for (const auto& p : przypadki) {
    QImage i = Obraz();
    Plotno c(i);
    c.Pioro.Kolor = QColor(kolor::niebieski);
    c.Luk(18, 8, 42, 32, p.x3, p.y3, p.x4, p.y4);
    c.Zakoncz();
    bool gora = false, dol = false, lewo = false, prawo = false;
    for (auto [x, y] : Pomalowane(i)) {
      EXPECT_EQ(i.pixel(x, y), kolor::niebieski);
      EXPECT_TRUE(QRect(18, 8, 24, 24).contains(x, y)) << x << "," << y;
      // The two-pixel margin around the centre lines keeps the end pixels of a quarter arc, which
      // lie by those lines, from counting as the next half.
      gora |= y < 18;
      dol |= y > 22;
      lewo |= x < 28;
      prawo |= x > 32;
    }
    EXPECT_EQ(gora, p.gora) << p.x3 << "," << p.y3 << "->" << p.x4 << "," << p.y4;
    EXPECT_EQ(dol, p.dol) << p.x3 << "," << p.y3 << "->" << p.x4 << "," << p.y4;
    EXPECT_EQ(lewo, p.lewo) << p.x3 << "," << p.y3 << "->" << p.x4 << "," << p.y4;
    EXPECT_EQ(prawo, p.prawo) << p.x3 << "," << p.y3 << "->" << p.x4 << "," << p.y4;
  }
}

TEST(Plotno, TekstStoiNaNieprzezroczystymTleWKolorzePedzla) {
  QImage i = Obraz(120, 40);
  Plotno c(i);
  c.Czcionka.Rozmiar = 10;
  c.Czcionka.Kolor = QColor(kolor::niebieski);
  c.Pedzel.Kolor = QColor(kolor::srebrny);
  const QSize r = c.RozmiarTekstu("-1,6");
  EXPECT_EQ(r.height(), QFontMetrics(c.Czcionka.DoQFont()).height());
  EXPECT_GT(r.width(), 10);
  c.Tekst(10, 5, "-1,6");
  c.Zakoncz();
  // The brush colour differs from the background, so the painted area is the whole text box, and
  // RozmiarTekstu must predict it exactly.
  EXPECT_EQ(Obwiednia(i), QRect(QPoint(10, 5), r));
  // Hard-edged: only the text colour and the box colour inside the box.
  std::set<QRgb> kolory;
  for (auto [x, y] : Pomalowane(i)) kolory.insert(i.pixel(x, y));
  EXPECT_EQ(kolory, (std::set<QRgb>{kolor::niebieski, kolor::srebrny}));
}

TEST(Plotno, TekstZPustymPedzlemZostawiaTlo) {
  QImage i = Obraz(120, 40);
  Plotno c(i);
  c.Czcionka.Wysokosc = 13;
  c.Czcionka.Kolor = QColor(kolor::zielony);
  c.Pedzel.Pusty = true;
  c.Tekst(10, 5, "(2 , 3)");
  c.Zakoncz();
  const auto s = Pomalowane(i);
  ASSERT_FALSE(s.empty());
  for (auto [x, y] : s) EXPECT_EQ(i.pixel(x, y), kolor::zielony);
  // A filled box would paint its width times 13 pixels, so staying under half of that shows that
  // only the glyphs were drawn.
  EXPECT_LT(s.size(), static_cast<size_t>(c.RozmiarTekstu("(2 , 3)").width() * 13 / 2));
}

TEST(Plotno, RozmiarCzcionkiWPunktachPrzy96Dpi) {
  struct Przypadek {
    int punkty, wysokosc, piksele;
  };
  // At 96 dpi a point is 96/72 of a pixel: 10 gives 13.33, so 13, and 8 gives 10.67, so 11. A
  // non-zero Wysokosc wins over Rozmiar, as in the last case.
  const Przypadek przypadki[] = {{10, 0, 13}, {8, 0, 11}, {30, 0, 40}, {10, 16, 16}};
  for (const auto& p : przypadki) {
    TCzcionka f;
    f.Rozmiar = p.punkty;
    f.Wysokosc = p.wysokosc;
    EXPECT_EQ(f.WysokoscPikseli(), p.piksele);
    EXPECT_EQ(f.DoQFont().pixelSize(), p.piksele);
    EXPECT_TRUE(f.DoQFont().styleStrategy() & QFont::NoAntialias);
  }
}

TEST(Plotno, BitmapaRysowanaNieprzezroczyscieIPrzycinana) {
  QImage b(5, 4, QImage::Format_ARGB32);
  b.fill(qRgba(255, 0, 0, 0));  // fully transparent red: still drawn as red
  b.setPixel(0, 0, qRgba(0, 0, 255, 255));
  QImage i = Obraz(20, 20);
  Plotno c(i);
  c.RysujBitmape(3, 2, b);
  // Columns 2..4 and rows 0..1 of the bitmap land on columns 0..2 and rows 18..19, 6 pixels in
  // all; the blue corner falls outside.
  c.RysujBitmape(-2, 18, b);  // only its top-right part lands
  c.Zakoncz();
  EXPECT_EQ(i.pixel(3, 2), kolor::niebieski);
  EXPECT_EQ(i.pixel(7, 5), kolor::czerwony);
  EXPECT_EQ(i.pixel(8, 5), TLO);
  EXPECT_EQ(i.pixel(0, 18), kolor::czerwony);
  EXPECT_EQ(i.pixel(2, 19), kolor::czerwony);
  EXPECT_EQ(i.pixel(3, 19), TLO);
  EXPECT_EQ(Pomalowane(i).size(), 20u + 6u);
}

TEST(Plotno, DalekieWspolrzednePrzycinanePozaPetla) {
  QImage i = Obraz();
  Plotno c(i);
  // The distance between these ends, 4000000000, does not fit in a 32-bit int, and stepping
  // through it pixel by pixel would take billions of turns, so the line must be cut to the image
  // before the drawing loop.
  c.Linia(-2000000000, 5, 2000000000, 5);
  c.Linia(INT_MIN + 1, -1000000000, INT_MAX, 1000000000 + 20);
  c.Pioro.Grubosc = 3;
  c.Linia(30, -2000000000, 30, 2000000000);
  c.Elipsa(-2000000000, -2000000000, 2000000000, 2000000000);  // beyond reach: not drawn
  c.Luk(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 1, 1);
  c.Zakoncz();
  for (int x = 0; x < 60; ++x) EXPECT_NE(i.pixel(x, 5), TLO);
  for (int y = 0; y < 40; ++y) EXPECT_NE(i.pixel(30, y), TLO);
  // A huge rectangle shows its inside only; its outline lies off the image.
  QImage j = Obraz();
  Plotno d(j);
  d.Pedzel.Kolor = QColor(kolor::srebrny);
  d.Pioro.Grubosc = 4;
  d.Prostokat(INT_MIN, -2000000000, INT_MAX, 2000000000);
  d.Zakoncz();
  // Silver is passed as the background here, so zero differing pixels means that the whole image
  // was filled.
  EXPECT_EQ(Pomalowane(j, kolor::srebrny).size(), 0u);
}

TEST(Plotno, PikselePozaCzytaneJakoNiewazneAZapisTamPomijany) {
  QImage i = Obraz(10, 10);
  Plotno c(i);
  c.UstawPiksel(3, 4, QColor(kolor::bordowy));
  c.UstawPiksel(-1, 4, QColor(kolor::bordowy));
  // x = 10 is the first column outside a 10-pixel image; neither this write nor the one at -1 may
  // spill into a neighbouring row.
  c.UstawPiksel(10, 4, QColor(kolor::bordowy));
  EXPECT_EQ(c.Piksel(3, 4), QColor(kolor::bordowy));
  EXPECT_FALSE(c.Piksel(-1, 0).isValid());
  EXPECT_FALSE(c.Piksel(0, 10).isValid());
  c.Zakoncz();
  EXPECT_EQ(Pomalowane(i).size(), 1u);
}

TEST(Plotno, InneFormatyStajaSieRgb32APracePainteraWidacPoZakoncz) {
  QImage i(30, 20, QImage::Format_ARGB32);
  i.fill(Qt::white);
  Plotno c(i);
  // The constructor converts the caller's own image before anything is drawn, so code that holds
  // the image must not count on its old format.
  EXPECT_EQ(i.format(), QImage::Format_RGB32);
  c.Pedzel.Kolor = QColor(kolor::srebrny);
  c.Tekst(0, 0, "0");
  c.Zakoncz();
  // Taken after Zakoncz, so the text is already in it; copy() has pixels of its own, which later
  // drawing cannot reach.
  const QImage kopia = i.copy();
  EXPECT_EQ(kopia.pixel(0, 0), kolor::srebrny);
  c.Linia(0, 19, 10, 19);  // drawing after Zakoncz goes on
  c.Zakoncz();
  EXPECT_EQ(i.pixel(5, 19), kolor::czarny);
  EXPECT_EQ(kopia.pixel(5, 19), qRgb(255, 255, 255));  // the copy taken before is unaffected
}

// The runs of a colour along one row (or column) of device pixels, from `od`
// to `do_` (exclusive): where each starts and how long it is.
std::vector<std::pair<int, int>> Odcinki(const QImage& i, int stale, bool wiersz, QRgb kolor, int od,
                                         int do_) {
  std::vector<std::pair<int, int>> w;
  for (int k = od; k < do_; ++k) {
    if ((wiersz ? i.pixel(k, stale) : i.pixel(stale, k)) != kolor) continue;
    // A pixel right after the last run extends it, otherwise a new run starts: matches at 4, 5 and
    // 9 give {4, 2} and {9, 1}.
    if (!w.empty() && w.back().first + w.back().second == k)
      ++w.back().second;
    else
      w.push_back({k, 1});
  }
  return w;
}

// One-pixel lines are round(d) device pixels wide at round(x d), wherever they
// lie, drawn alone, as outlines, in rows of columns, dotted or slanted; at
// ratio 1 one pixel each, as ever.
TEST(Plotno, JednopikseloweLinieMajaJednakowaSzerokoscPrzyKazdymStosunku) {
  for (const qreal d : {1.0, 1.25, 1.75, 2.0, 2.25, 3.5}) {
    SCOPED_TRACE(d);
    // Expected thickness in device pixels: 1.25 gives 1, 1.75 and 2.25 give 2, and 3.5 gives 4, as
    // llround rounds halves away from zero.
    const int T = static_cast<int>(std::llround(d));
    auto U = [d](int x) { return static_cast<int>(std::llround(x * d)); };
    QImage obraz = NowaBitmapa(100, 60, d);
    obraz.fill(TLO);
    const QRgb kolor = kolor::czerwony;
    std::vector<int> pojedyncze, razem;
    for (int x = 3; x < 40; x += 3) pojedyncze.push_back(x);
    for (int x = 43; x < 80; x += 3) razem.push_back(x);
    {
      Plotno p(obraz);
      p.Pioro.Kolor = QColor(kolor);
      for (int x : pojedyncze) p.Linia(x, 2, x, 20);
      p.WypelnijKolumny(razem, 2, 20, QColor(kolor));
      for (int y = 25; y < 58; y += 3) p.Linia(2, y, 30, y);
      p.Pedzel.Pusty = true;
      p.Prostokat(40, 30, 71, 51);  // outline: columns 40 and 70, rows 30 and 50
      p.Pioro.Styl = StylPiora::kropkowany;
      p.Linia(80, 30, 80, 58);  // dots at rows 30..32, 36..38 ...
      p.Pioro.Styl = StylPiora::ciagly;
      p.Linia(86, 30, 90, 58);  // steep: every row crosses it once
    }
    std::vector<std::pair<int, int>> oczekiwane;
    for (int x : pojedyncze) oczekiwane.push_back({U(x), T});
    for (int x : razem) oczekiwane.push_back({U(x), T});
    EXPECT_EQ(Odcinki(obraz, U(10), true, kolor, 0, U(81)), oczekiwane) << "vertical lines";
    oczekiwane.clear();
    for (int y = 25; y < 58; y += 3) oczekiwane.push_back({U(y), T});
    // The scan starts below the vertical lines, which stop before row 20, and column 16 lies
    // within the 2..29 reach of the horizontal ones.
    EXPECT_EQ(Odcinki(obraz, U(16), false, kolor, U(22), obraz.height()), oczekiwane) << "horizontal lines";
    EXPECT_EQ(Odcinki(obraz, U(40), true, kolor, U(35), U(76)),
              (std::vector<std::pair<int, int>>{{U(40), T}, {U(70), T}}))
        << "outline's sides";
    EXPECT_EQ(Odcinki(obraz, U(55), false, kolor, U(25), obraz.height()),
              (std::vector<std::pair<int, int>>{{U(30), T}, {U(50), T}}))
        << "outline's top and bottom";
    // Row 31 is in the first lit group of dots, 30..32; the range leaves out the outline's side at
    // 70 and the slanted line from 86 on.
    EXPECT_EQ(Odcinki(obraz, U(31), true, kolor, U(76), U(84)),
              (std::vector<std::pair<int, int>>{{U(80), T}}))
        << "dotted line";
    // Stays away from the line's ends at rows 30 and 58 and begins right of the dotted line. The
    // slanted line must show a single run of T pixels in each device row, with no gap and no wider
    // spot where it steps sideways.
    for (int y = U(31); y < U(56); ++y) {
      const auto ukos = Odcinki(obraz, y, true, kolor, U(84), obraz.width());
      ASSERT_EQ(ukos.size(), 1u) << "row " << y;
      EXPECT_EQ(ukos[0].second, T) << "slanted line, row " << y;
    }
  }
}

}  // namespace
}  // namespace grafinka
