// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing on a screen of device pixel ratio 2: this program runs with
// QT_SCALE_FACTOR=2. Every logical pixel of the plot is a 2 x 2 block of
// device pixels, label pictures come in their @2x variants, and text is
// rasterised at the device resolution.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <algorithm>
#include <string>

#include "app/UTytul.h"
#include "assets/Zasoby.h"
#include "liczba/Bledy.h"
#include "plot/Prezentacja.h"
#include "plot/PrezentacjaTryg.h"
#include "plot/Skala.h"
#include "plot/Uklad.h"
#include "ui/Obrazki.h"
#include "ui/Plotno.h"
#include "ui/PrzyciskMyszy.h"
#include "working/URobocza.h"
#include "wspolne/Etykiety.h"
#include "wspolne/Pomoc.h"
#include "wspolne/Powloka.h"

namespace grafinka::test {
namespace {

const QRgb Srebrny = qRgb(192, 192, 192), Zolty = qRgb(255, 255, 0), Szary = qRgb(128, 128, 128),
           Niebieski = qRgb(0, 0, 255), Bordowy = qRgb(128, 0, 0);

// The ten labels and their variants, as start.sh puts them in a working folder.
void SkopiujEtykietyZWariantami() {
  SkopiujEtykiety();
  for (const QString& n : NazwyEtykiet())
    for (int k : {2, 3}) {
      const QString w = NazwaWariantu(n, k);
      ASSERT_TRUE(QFile::copy(KatalogEtykiet() + "/" + w, w)) << w.toStdString();
    }
}

QImage Wariant(const QString& nazwa) {
  QImage o(KatalogEtykiet() + "/" + NazwaWariantu(nazwa, 2));
  return o.convertToFormat(QImage::Format_RGB32);
}

// The device pixels of logical pixel (x, y): all four the same colour.
::testing::AssertionResult Blok(const QImage& b, int x, int y, QRgb kolor) {
  for (int dy = 0; dy < 2; ++dy)
    for (int dx = 0; dx < 2; ++dx) {
      const QRgb k = b.pixel(2 * x + dx, 2 * y + dy) | 0xFF000000u;
      if (k != (kolor | 0xFF000000u))
        return ::testing::AssertionFailure() << "device pixel " << 2 * x + dx << "," << 2 * y + dy << " is "
                                             << std::hex << k << ", not " << kolor;
    }
  return ::testing::AssertionSuccess();
}

// The device region at (x, y) holds exactly the picture.
::testing::AssertionResult Obszar(const QImage& b, int x, int y, const QImage& obraz, int odWiersza = 0) {
  for (int yy = odWiersza; yy < obraz.height(); ++yy)
    for (int xx = 0; xx < obraz.width(); ++xx)
      if ((b.pixel(x + xx, y + yy) | 0xFF000000u) != (obraz.pixel(xx, yy) | 0xFF000000u))
        return ::testing::AssertionFailure() << "differs at " << x + xx << "," << y + yy;
  return ::testing::AssertionSuccess();
}

// Bounding box of the pixels of one colour within a region.
QRect Atrament(const QImage& b, QRect obszar, QRgb kolor) {
  QRect r;
  for (int y = obszar.top(); y <= obszar.bottom(); ++y)
    for (int x = obszar.left(); x <= obszar.right(); ++x)
      if ((b.pixel(x, y) | 0xFF000000u) == (kolor | 0xFF000000u)) r |= QRect(x, y, 1, 1);
  return r;
}

class Dpr2 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(qApp->devicePixelRatio(), 2) << "run with QT_SCALE_FACTOR=2";
    ASSERT_NO_FATAL_FAILURE(SkopiujEtykietyZWariantami());
  }
  KatalogTymczasowy katalog_;
};

// The coordinate system of kind 1 with limits -2, 2, -4, 4 ("różna") drawn
// into a fresh bitmap of the given ratio.
QImage Uklad(qreal stosunek) {
  TStan stan;
  TStanRoboczy roboczy;
  TSkala skala;
  stan.LewaKrawedz = 40;
  stan.PrawaKrawedz = 730;
  stan.GornaKrawedz = 180;
  stan.DolnaKrawedz = 555;
  stan.BitmapWykresu = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, stosunek);
  roboczy.IleWykresow = IleWykresowT::jeden;
  UstawSkale(skala, stan, 1, "-2", "2", "-4", "4", TPodzialka::Rozna);
  TObszarRysunku obszar;
  RysujUklad(stan, roboczy, skala, obszar);
  return stan.BitmapWykresu;
}

TEST_F(Dpr2, BitmapaWykresuWPikselachEkranu) {
  UstawTrybBezPauz(true);
  TMagazynUstawien("Ustawienia.rob").ZerujPlik();
  TAplikacjaGrafinki app(TEdycja::trygonometryczna);
  const QImage& b = app.Stan().BitmapWykresu;
  EXPECT_EQ(b.size(), QSize(1522, 872));
  EXPECT_EQ(b.devicePixelRatio(), 2);
  EXPECT_EQ(b.format(), QImage::Format_RGB32);
  EXPECT_EQ(RozmiarLogiczny(b), QSize(SzerokoscBitmapy, WysokoscBitmapy));

  // The window pictures are their @2x variants: twice the pixels, same place.
  const QPixmap tytul = app.FTytul().Image1->pixmap();
  EXPECT_EQ(tytul.devicePixelRatio(), 2);
  EXPECT_EQ(tytul.size(), QSize(1480, 1094));
  const QPixmap wzor = app.FRobocza().Wzory[5]->pixmap();
  EXPECT_EQ(wzor.devicePixelRatio(), 2);
  EXPECT_EQ(wzor.size(), QSize(280, 200));
  EXPECT_EQ(app.FRobocza().Wzory[5]->size(), QSize(140, 100));
  const QPixmap glif = app.FRobocza().RysWykres->Obrazek();
  EXPECT_EQ(glif.devicePixelRatio(), 2);
  EXPECT_EQ(glif.toImage(), QImage(":/grafinka/glif_rysuj@2x.png").convertToFormat(glif.toImage().format()));
  UstawTrybBezPauz(false);
}

// Axes, grid, ticks and frame at twice the logical pixels (bitmap coordinates
// are window coordinates minus 19, 120).
TEST_F(Dpr2, UkladWspolrzednychWDwaRazyWiekszychPikselach) {
  const QImage b = Uklad(2);
  ASSERT_EQ(b.size(), QSize(1522, 872));
  const struct {
    int x, y;
    QRgb kolor;
    const char* co;
  } proby[] = {
      {1, 200, Zolty, "frame, left"},
      {759, 200, Zolty, "frame, right"},
      {2, 200, Srebrny, "inside the frame"},
      {300, 300, Srebrny, "background"},
      {16, 248, Niebieski, "x axis start"},
      {500, 248, Niebieski, "x axis"},
      {366, 100, Bordowy, "y axis"},
      {366, 435, Bordowy, "y axis, bottom"},
      {56, 300, Szary, "grid line x=75"},
      {56, 253, Szary, "grid line up to OY+4"},
      {56, 252, Niebieski, "tick x=75, bottom"},
      {56, 243, Niebieski, "tick top"},
      {56, 242, Szary, "grid line from OY-5"},
      {100, 61, Szary, "grid line y=181"},
      {360, 61, Szary, "grid line y=181 to OX-5"},
      {361, 61, Bordowy, "tick y=181"},
      {371, 61, Szary, "grid line y=181 from OX+5"},
      {365, 100, Srebrny, "left of the y axis"},
      {21, 300, Szary, "grid box left side"},
  };
  for (const auto& p : proby) EXPECT_TRUE(Blok(b, p.x, p.y, p.kolor)) << p.co;

  // The four axis pictures are their @2x variants, pixel for pixel.
  EXPECT_TRUE(Obszar(b, 2 * 736, 2 * 240, Wariant("SX.bmp"))) << "SX";
  EXPECT_TRUE(Obszar(b, 2 * 733, 2 * 229, Wariant("X.bmp"))) << "X";
  EXPECT_TRUE(Obszar(b, 2 * 358, 2 * 28, Wariant("SY.bmp"))) << "SY";
  EXPECT_TRUE(Obszar(b, 2 * 376, 2 * 28, Wariant("Y.bmp"))) << "Y";

  // Number labels: the ink of "0" (blue, right of the y axis above OX), of
  // "-2" and of "4" (maroon) lies where the unscaled drawing has it, times two.
  const QImage jeden = Uklad(1);
  const struct {
    QRect pole;  // logical, bitmap coordinates
    QRgb kolor;
  } opisy[] = {{QRect(373, 228, 12, 16), Niebieski},
               {QRect(17, 228, 14, 16), Niebieski},
               {QRect(373, 53, 12, 16), Bordowy}};
  for (const auto& o : opisy) {
    const QRect a1 = Atrament(jeden, o.pole, o.kolor);
    const QRect a2 = Atrament(b, QRect(o.pole.topLeft() * 2, o.pole.size() * 2), o.kolor);
    ASSERT_FALSE(a1.isNull());
    ASSERT_FALSE(a2.isNull());
    EXPECT_LE(std::abs(a2.left() - 2 * a1.left()), 2) << o.pole.x();
    EXPECT_LE(std::abs(a2.top() - 2 * a1.top()), 2) << o.pole.x();
    EXPECT_LE(std::abs(a2.right() - (2 * a1.right() + 1)), 2) << o.pole.x();
    EXPECT_LE(std::abs(a2.bottom() - (2 * a1.bottom() + 1)), 2) << o.pole.x();
  }
}

// Outside the labels the scaled drawing is the unscaled one with every pixel doubled.
TEST_F(Dpr2, UkladPozaOpisamiToPodwojonePiksele) {
  const QImage b = Uklad(2), jeden = Uklad(1);
  int porownane = 0;
  for (int y = 0; y < WysokoscBitmapy; ++y)
    for (int x = 0; x < SzerokoscBitmapy; ++x) {
      // Rows of the x labels and columns of the y labels, and the pictures, are left out.
      if ((y >= 226 && y < 246) || (x >= 370 && x < 400) || x >= 730 || y < 46) continue;
      ++porownane;
      if (!Blok(b, x, y, jeden.pixel(x, y))) {
        ADD_FAILURE() << "logical " << x << "," << y << ": " << Blok(b, x, y, jeden.pixel(x, y)).message();
        return;
      }
    }
  EXPECT_GT(porownane, 200000);
}

struct PrzypadekKlatki {
  int rodzaj;
  int x0, y0, r, cx, q;
};

void PrintTo(const PrzypadekKlatki& p, std::ostream* os) { *os << "rodzaj " << p.rodzaj; }

class KlatkaDpr2 : public Dpr2, public ::testing::WithParamInterface<PrzypadekKlatki> {};

// One frame of each presentation: axes, guide lines, ticks, pictures, the unit
// circle and the dots at twice the logical pixels.
TEST_P(KlatkaDpr2, OsieLinieObrazkiIKropkiWPodwojonychPikselach) {
  const auto p = GetParam();
  TPrzebiegPrezentacji przebieg(ObliczUkladPrezentacji(p.rodzaj, 40, 730, 180, 555, 19, 120));
  TKlatka f;
  for (int i = 1; i <= 10; ++i) f = przebieg.Klatka(i);
  QImage b = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, 2);
  RysujKlatke(b, f);
  ASSERT_EQ(b.size(), QSize(1522, 872));
  QImage jeden(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_RGB32);
  RysujKlatke(jeden, f);

  const int gx = p.x0 + static_cast<int>(std::lround(10 * (p.rodzaj <= 6 ? 5.18 : 3.3)));
  const int xr = p.x0 + 4 * p.q + (p.rodzaj <= 6 ? 2 : 1);
  const struct {
    int x, y;
    QRgb kolor;
    const char* co;
  } proby[] = {
      {1, 300, Zolty, "frame"},
      {2, 300, Srebrny, "inside the frame"},
      {p.x0 + 3, p.y0, Niebieski, "traced x axis"},
      {gx - 4, p.y0, Niebieski, "traced x axis up to the point"},
      {gx + 20, p.y0, Szary, "x axis still to trace"},
      {xr + 10, p.y0, Niebieski, "x axis beyond 2 pi"},
      {gx + 20, p.y0 - 1, Srebrny, "above the x axis"},
      {gx + 20, p.y0 + 1, Srebrny, "below the x axis"},
      {p.x0, 380, Bordowy, "y axis"},
      {p.x0 - 1, 380, Srebrny, "left of the y axis"},
      {p.x0 + 1, 380, Srebrny, "right of the y axis"},
      {p.x0 + p.q, 100, Szary, "guide line at pi/2"},
      {p.x0 + 2 * p.q, 100, Szary, "guide line at pi"},
      {p.x0 + 2 * p.q + 1, 100, Srebrny, "right of the guide line"},
      {p.x0 + p.q, p.y0 + 4, Niebieski, "tick at pi/2, bottom"},
      {p.x0 + p.q, p.y0 + 5, Szary, "under the tick, the guide line"},
      {p.cx, p.y0 + p.r - 20, Szary, "vertical diameter"},
      {p.cx - p.r + 20, p.y0, Szary, "horizontal diameter"},
  };
  for (const auto& pr : proby) {
    EXPECT_EQ(jeden.pixel(pr.x, pr.y), pr.kolor | 0xFF000000u) << "unscaled: " << pr.co;
    EXPECT_TRUE(Blok(b, pr.x, pr.y, pr.kolor)) << pr.co;
  }
  if (p.rodzaj <= 6) {
    EXPECT_TRUE(Blok(b, 500, p.y0 - p.r, Szary)) << "guide line y = 1";
    EXPECT_TRUE(Blok(b, 500, p.y0 - p.r - 1, Srebrny)) << "above y = 1";
    EXPECT_TRUE(Blok(b, 500, p.y0 - p.r + 1, Srebrny)) << "below y = 1";
  }

  // The pi pictures are their @2x variants; the top rows of pi/2 lie under the axis.
  EXPECT_TRUE(Obszar(b, 2 * (p.x0 + p.q + 5), 2 * p.y0, Wariant("PiPrzez2.bmp"), 2)) << "pi/2";
  EXPECT_TRUE(Obszar(b, 2 * (p.x0 + 2 * p.q + 5), 2 * (p.y0 + 5), Wariant("Pi.bmp"))) << "pi";

  // The unit circle and the blue hollow dot at (gx, y0) keep their logical
  // size: their ink spans twice the unscaled one, give or take a device pixel.
  auto podwojone = [&](QRect pole, QRgb kolor, const char* co) {
    const QRect a1 = Atrament(jeden, pole, kolor);
    const QRect a2 = Atrament(b, QRect(pole.topLeft() * 2, pole.size() * 2), kolor);
    ASSERT_FALSE(a1.isNull()) << co;
    EXPECT_LE(std::abs(a2.left() - 2 * a1.left()), 1) << co;
    EXPECT_LE(std::abs(a2.top() - 2 * a1.top()), 1) << co;
    EXPECT_LE(std::abs(a2.right() - (2 * a1.right() + 1)), 1) << co;
    EXPECT_LE(std::abs(a2.bottom() - (2 * a1.bottom() + 1)), 1) << co;
  };
  // The left half of the circle: ring and diameters only.
  podwojone(QRect(p.cx - p.r - 3, p.y0 - p.r - 3, p.r + 3, 2 * p.r + 7), Szary, "circle");
  podwojone(QRect(gx - 4, p.y0 - 4, 9, 9), Niebieski, "dot");
  EXPECT_EQ(b.pixel(2 * gx, 2 * p.y0 - 3) | 0xFF000000u, Srebrny | 0xFF000000u) << "inside the dot";
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, KlatkaDpr2,
                         ::testing::Values(PrzypadekKlatki{5, 193, 248, 82, 111, 129},
                                           PrzypadekKlatki{6, 193, 248, 82, 111, 129},
                                           PrzypadekKlatki{7, 231, 238, 53, 178, 82},
                                           PrzypadekKlatki{8, 231, 238, 53, 178, 82}));

// The bare file decides: missing, it raises "File not found" although its
// variant lies beside it; present without a variant, it is drawn smoothly
// scaled to its logical size.
TEST_F(Dpr2, GolyPlikDecydujeAWariantJestTylkoOstrzejszy) {
  ASSERT_TRUE(QFile::remove("SX.bmp"));
  ASSERT_TRUE(QFile::exists("SX@2x.bmp"));
  try {
    WczytajEtykiete("SX.bmp", 2);
    ADD_FAILURE() << "no error";
  } catch (const EBladPliku& e) {
    EXPECT_STREQ(e.what(), "File not found");
  }
  // The coordinate system stops at that picture with the same error.
  EXPECT_THROW(Uklad(2), EBladPliku);

  // X.bmp without its variants: the bare picture, scaled when drawn.
  ASSERT_TRUE(QFile::remove("X@2x.bmp"));
  ASSERT_TRUE(QFile::remove("X@3x.bmp"));
  const QImage goly = WczytajEtykiete("X.bmp", 2);
  EXPECT_EQ(goly.devicePixelRatio(), 1);
  EXPECT_EQ(goly.size(), QSize(12, 12));
  QImage b = NowaBitmapa(40, 40, 2);
  b.fill(Qt::white);
  {
    Plotno p(b);
    p.RysujBitmape(3, 4, goly);
  }
  EXPECT_TRUE(Blok(b, 2, 4, qRgb(255, 255, 255)));
  EXPECT_TRUE(Blok(b, 15, 4, qRgb(255, 255, 255)));
  EXPECT_EQ(b.pixel(6, 8) | 0xFF000000u, goly.pixel(0, 0) | 0xFF000000u);  // silver corner
  EXPECT_NE(b.pixel(29, 31) | 0xFF000000u, 0xFFFFFFFFu);                   // the picture reaches 2 * 15 - 1

  // With its variant, a label comes at ratio 2 and its own pixels.
  const QImage y = WczytajEtykiete("Y.bmp", 2);
  EXPECT_EQ(y.devicePixelRatio(), 2);
  EXPECT_EQ(y.convertToFormat(QImage::Format_RGB32), Wariant("Y.bmp"));
  // A variant that is not the bare picture doubled (the teacher's own bare file) is not used.
  QImage wlasny(20, 10, QImage::Format_RGB32);
  wlasny.fill(Qt::red);
  ASSERT_TRUE(QFile::remove("Y.bmp"));
  ASSERT_TRUE(wlasny.save("Y.bmp", "BMP"));
  EXPECT_EQ(WczytajEtykiete("Y.bmp", 2).devicePixelRatio(), 1);
}

}  // namespace
}  // namespace grafinka::test
