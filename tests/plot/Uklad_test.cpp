// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Uklad.h"

#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/Zasoby.h"
#include "ui/Bitmapa.h"
#include "ui/Plotno.h"
#include "wspolne/Etykiety.h"
#include "wspolne/Pomoc.h"

using namespace grafinka;

namespace {

// Pixels are compared with these for exact equality; qRgb gives full alpha and so does pixel() on
// a Format_RGB32 image, so no masking is needed.
const QRgb Srebrny = qRgb(192, 192, 192), Zolty = qRgb(255, 255, 0), Szary = qRgb(128, 128, 128),
           Niebieski = qRgb(0, 0, 255), Bordowy = qRgb(128, 0, 0);

// Limits stay as text because UstawSkale takes them in that form; the order xmin, xmax, ymin, ymax
// matters in every braced initialiser below.
struct Granice {
  const char *xmin, *xmax, *ymin, *ymax;
};

class UkladTest : public ::testing::Test {
 protected:
  // The copy helper is wrapped because a fatal failure inside it would otherwise end just the
  // helper and let SetUp carry on. The odd fill colour (1, 2, 3) matches none of the expected
  // colours, so a pixel the drawing code failed to paint cannot pass for silver.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::SkopiujEtykiety());
    stan.LewaKrawedz = 40;
    stan.PrawaKrawedz = 730;
    stan.GornaKrawedz = 180;
    stan.DolnaKrawedz = 555;
    stan.BitmapWykresu = QImage(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_RGB32);
    stan.BitmapWykresu.fill(qRgb(1, 2, 3));
    roboczy.IleWykresow = IleWykresowT::jeden;
    // Stands in for the screen: it counts how often the bitmap is shown and keeps a deep copy, so
    // a test can tell whether the bitmap was changed after it was shown.
    obszar.Pokaz = [this](const QImage& b) {
      ++kopie;
      pokazany = b.copy();
    };
  }

  // Sets a scale of kind 1 and fails the test when the limits are refused. The ASSERT returns from
  // this helper alone, so the calling test still runs on after a failure.
  void Skala(Granice g, TPodzialka p = TPodzialka::Rozna) {
    UstawSkale(skala, stan, 1, g.xmin, g.xmax, g.ymin, g.ymax, p);
    ASSERT_EQ(skala.BladSkali, TakNie::nie);
  }

  // Window pixel -> bitmap pixel (the area sits at 19, 120).
  QRgb W(int x, int y) const { return stan.BitmapWykresu.pixel(x - 19, y - 120); }

  // The label text as the canvas draws it alone on silver, compared with the
  // bitmap over the label's box (window coordinates).
  void SprawdzOpis(int x, int y, const QString& tekst, QRgb kolorTekstu) {
    SCOPED_TRACE(tekst.toStdString() + " at " + std::to_string(x) + "," + std::to_string(y));
    // The reference has the full bitmap size, so the same bx, by address the same spot in both
    // images and no second offset is needed.
    QImage wzor(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_RGB32);
    wzor.fill(Srebrny);
    QSize r;
    {
      // The inner block ends the painter before the reference is read; the text size is kept in r
      // because it has to be measured with this same font.
      Plotno p(wzor);
      p.Czcionka.Rodzina = "MS Sans Serif";
      p.Czcionka.Rozmiar = 10;
      p.Czcionka.Kolor = QColor(kolorTekstu);
      p.Pedzel = TPedzel{QColor(Srebrny), false};
      p.Tekst(x - 19, y - 120, tekst);
      r = p.RozmiarTekstu(tekst);
    }
    // With an empty box the loops below would compare nothing and report no difference.
    ASSERT_GT(r.width(), 0);
    int tekstu = 0, rozne = 0;
    // Rows are cut off at the bitmap's bottom, since a low label can run past it: one at window y
    // 547 starts at row 427. Columns are not cut off, so a label passed here must fit the width.
    for (int by = y - 120; by < y - 120 + r.height() && by < WysokoscBitmapy; ++by)
      for (int bx = x - 19; bx < x - 19 + r.width(); ++bx) {
        if (stan.BitmapWykresu.pixel(bx, by) != wzor.pixel(bx, by)) ++rozne;
        if (wzor.pixel(bx, by) == kolorTekstu) ++tekstu;
      }
    // Guards against a blank reference, which would match plain silver and let a missing label
    // pass.
    EXPECT_GT(tekstu, 0) << "no text pixels";
    EXPECT_EQ(rozne, 0) << "the label box differs from the label drawn alone";
  }

  // Declared first, so the folder is created before the other members and destroyed after them.
  // GoogleTest builds a new fixture for each test, so nothing here carries over between tests.
  test::KatalogTymczasowy katalog;
  TStan stan;
  TStanRoboczy roboczy;
  TSkala skala;
  TObszarRysunku obszar;
  int kopie = 0;
  QImage pokazany;
};

// A count is in ten-thousandths, and the fractional part alone picks the decimals: none when it is
// zero, one from 0,1 up, two from 0,01 up, otherwise three. So 30100 gives "3,01", while 999
// (0,0999) gets two places and rounds to "0,10". Halves round away from zero (-5 gives "-0,001"),
// and a value rounded to zero loses its minus sign.
TEST(TekstOpisu, MiejscaPoPrzecinkuWedlugUlamka) {
  const struct {
    long long licznik;
    const char* tekst;
  } przypadki[] = {
      {20000, "2"},    {-16000, "-1,6"}, {500, "0,05"},     {10, "0,001"},    {4, "0,000"},
      {30100, "3,01"}, {0, "0"},         {-4000, "-0,4"},   {-150000, "-15"}, {1234, "0,1"},
      {1000, "0,1"},   {999, "0,10"},    {-30100, "-3,01"}, {120000, "12"},   {-5, "-0,001"},
      {15, "0,002"},   {99, "0,010"},    {12500, "1,3"},    {-1, "0,000"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(TekstOpisu(TLiczba::surowa(p.licznik)).toStdString(), p.tekst) << p.licznik;
}

// State is first set to values the clearing must undo, so each reset checked at the end is a real
// change.
TEST_F(UkladTest, CzyscObszarZostawiaSrebrnyZRamkaPodpowiedzi) {
  stan.Przesuniety = TakNie::tak;
  stan.UkladNarysowany = TakNie::tak;
  stan.WybraneA = stan.WybraneB = stan.WybraneC = TLiczba::surowa(10000);
  roboczy.LicznikWykresow = 2;
  CzyscObszar(stan, roboczy, obszar);

  const QRgb ramka = KolorTlaPodpowiedzi().rgb();
  // If both colours were equal, the pixel loop could not tell the frame from the background.
  ASSERT_NE(ramka, Srebrny);
  int zle = 0;
  for (int y = 0; y < WysokoscBitmapy; ++y)
    for (int x = 0; x < SzerokoscBitmapy; ++x) {
      // The frame is uneven: two pixels wide on the left and top, three on the right and bottom.
      bool naRamce = x <= 1 || x >= SzerokoscBitmapy - 3 || y <= 1 || y >= WysokoscBitmapy - 3;
      if (stan.BitmapWykresu.pixel(x, y) != (naRamce ? ramka : Srebrny)) ++zle;
    }
  EXPECT_EQ(zle, 0);
  EXPECT_EQ(kopie, 1);
  EXPECT_EQ(pokazany, stan.BitmapWykresu);
  EXPECT_EQ(roboczy.LicznikWykresow, 0);
  EXPECT_EQ(stan.Przesuniety, TakNie::nie);
  EXPECT_EQ(stan.UkladNarysowany, TakNie::nie);
  EXPECT_EQ(stan.WybraneA, BrakWartosci);
  EXPECT_EQ(stan.WybraneC, BrakWartosci);
  EXPECT_EQ(roboczy.PozycjaObrazuX, 19);
  EXPECT_EQ(roboczy.PozycjaObrazuY, 120);
}

// With 690 pixels for 4 units, one x unit is 172,5 pixels and zero falls at 40 + 345 = 385. With
// 375 pixels for 8 units, one y unit is 46,875 and zero falls at 367,5, drawn at 368.
TEST_F(UkladTest, OsieRamkaISiatkaPierwszegoPrzykladu) {
  Skala({"-2", "2", "-4", "4"});
  RysujUklad(stan, roboczy, skala, obszar);
  EXPECT_EQ(kopie, 1);
  EXPECT_EQ(pokazany, stan.BitmapWykresu);

  // Blue x axis from L - 5 = 35 to R + 26 = 756, the end pixel left to the arrowhead.
  const int OY = 368, OX = 385;
  // At the crossing the maroon wins, because the y axis is painted after the x axis.
  for (int x = 35; x <= 755; ++x) EXPECT_EQ(W(x, OY), x == OX ? Bordowy : Niebieski) << x;
  const QImage grot = WczytajBitmape("SX.bmp");
  // The arrowhead's top left corner is at window (755, OY - 8), so this reads its column 1, row 8.
  EXPECT_EQ(W(756, OY), grot.pixel(756 - 755, OY - (OY - 8)));
  EXPECT_EQ(W(34, OY), Srebrny);

  // Maroon y axis from B + 5 (below the bitmap) up to T - 29; T - 30 belongs to the arrowhead.
  for (int y = 151; y <= 555; ++y) EXPECT_EQ(W(OX, y), Bordowy) << y;
  const QImage grotY = WczytajBitmape("SY.bmp");
  EXPECT_EQ(W(OX, 150), grotY.pixel(8, 150 - 148));

  // The yellow 4-pixel frame (bitmap coordinates), inside it silver.
  QImage& b = stan.BitmapWykresu;
  for (int y : {10, 100, 300}) {
    EXPECT_EQ(b.pixel(0, y), Zolty);
    EXPECT_EQ(b.pixel(1, y), Zolty);
    EXPECT_EQ(b.pixel(2, y), Srebrny);
    EXPECT_EQ(b.pixel(757, y), Srebrny);
    for (int x = 758; x <= 760; ++x) EXPECT_EQ(b.pixel(x, y), Zolty);
  }
  // These columns lie outside the grid box, bitmap x 21 to 711, whose gray bottom side would
  // otherwise cover the last frame row.
  for (int x : {5, 12, 750}) {
    EXPECT_EQ(b.pixel(x, 0), Zolty);
    EXPECT_EQ(b.pixel(x, 1), Zolty);
    EXPECT_EQ(b.pixel(x, 2), Srebrny);
    EXPECT_EQ(b.pixel(x, 432), Srebrny);
    for (int y = 433; y <= 435; ++y) EXPECT_EQ(b.pixel(x, y), Zolty);
  }

  // Grid box 40..730 x 181..555; its gray sides over the frame's bottom rows.
  EXPECT_EQ(SiatkaUkladu(skala).SiatkaLewa, 40);
  EXPECT_EQ(SiatkaUkladu(skala).SiatkaPrawa, 730);
  EXPECT_EQ(SiatkaUkladu(skala).SiatkaGorna, 181);
  EXPECT_EQ(SiatkaUkladu(skala).SiatkaDolna, 555);
  EXPECT_EQ(W(600, 181), Szary);
  EXPECT_EQ(W(730, 300), Szary);
  EXPECT_EQ(W(600, 555), Szary);
  // The top grid line lands at 181, one row below the edge of 180 from SetUp, so row 180 must stay
  // background.
  EXPECT_EQ(W(600, 180), Srebrny);

  // An unlabelled grid line (x 75): gray, with the blue tick across the axis.
  for (int y = 182; y <= 362; ++y) EXPECT_EQ(W(75, y), Szary) << y;
  for (int y = 363; y <= 372; ++y) EXPECT_EQ(W(75, y), Niebieski) << y;
  for (int y = 373; y <= 555; ++y) EXPECT_EQ(W(75, y), Szary) << y;
  // A horizontal grid line (y 200): gray both sides, maroon tick OX-5..OX+4.
  EXPECT_EQ(W(379, 200), Szary);
  for (int x = 380; x <= 389; ++x) EXPECT_EQ(W(x, 200), Bordowy) << x;
  EXPECT_EQ(W(390, 200), Szary);
  EXPECT_EQ(W(729, 200), Szary);
}

TEST_F(UkladTest, OpisyStojaNaSwoichMiejscach) {
  Skala({"-2", "2", "-4", "4"});
  RysujUklad(stan, roboczy, skala, obszar);
  const struct {
    int x, y;
    const char* tekst;
    QRgb kolor;
  } opisy[] = {
      {36, 348, "-2", Niebieski},    {105, 348, "-1,6", Niebieski}, {174, 348, "-1,2", Niebieski},
      {243, 348, "-0,8", Niebieski}, {312, 348, "-0,4", Niebieski}, {392, 348, "0", Niebieski},
      {450, 348, "0,4", Niebieski},  {726, 348, "2", Niebieski},    {392, 173, "4", Bordowy},
      {392, 210, "3,2", Bordowy},    {392, 370, "0", Bordowy},      {392, 547, "-4", Bordowy},
      {392, 510, "-3,2", Bordowy},
  };
  for (const auto& o : opisy) SprawdzOpis(o.x, o.y, QString::fromUtf8(o.tekst), o.kolor);
  // The opaque box hides the grid line under "-1,6" (x 109) but not above it.
  EXPECT_EQ(W(109, 347), Szary);
  EXPECT_NE(W(109, 349), Szary);
}

// Equal units take the smaller y scale, 46,875 pixels, for x too: 2 units are 93,75 pixels, so the
// box spans 385 - 94 = 291 to 385 + 94 = 479, while the axis keeps its full length.
TEST_F(UkladTest, JednakowaZwezaProstokatSiatkiNieOs) {
  Skala({"-2", "2", "-4", "4"}, TPodzialka::Jednakowa);
  RysujUklad(stan, roboczy, skala, obszar);
  EXPECT_EQ(SiatkaUkladu(skala).SiatkaLewa, 291);
  EXPECT_EQ(SiatkaUkladu(skala).SiatkaPrawa, 479);
  EXPECT_EQ(W(291, 300), Szary);
  EXPECT_EQ(W(479, 300), Szary);
  EXPECT_EQ(W(290, 300), Srebrny);
  EXPECT_EQ(W(480, 300), Srebrny);
  EXPECT_EQ(W(35, 368), Niebieski);
  EXPECT_EQ(W(755, 368), Niebieski);
  SprawdzOpis(306, 348, "-1,6", Niebieski);  // line 310; -2 at 291 is an odd step from 0
}

TEST_F(UkladTest, OpisyPrzecieciaWPierwszejCwiartce) {
  Skala({"0", "8", "0", "8"});
  RysujUklad(stan, roboczy, skala, obszar);
  // With both lower limits at zero the axes cross in the bottom left corner of the plot.
  EXPECT_EQ(skala.PrzecieciePxX, 40);
  EXPECT_EQ(skala.PrzecieciePxY, 555);
  SprawdzOpis(47, 535, "0", Niebieski);  // above OX, right of OY
  // The OY crossing label goes below OX at (47, 557), past the bitmap's bottom row.
  SprawdzOpis(178 - 4, 535, "1,6", Niebieski);
  // The value 3,2 is 150 pixels above the axis, at 555 - 150 = 405, and the label starts 8 higher.
  SprawdzOpis(47, 405 - 8, "3,2", Bordowy);
}

// Expected sides are listed bottom before top. All four are plain ints, so a swapped pair would
// still compile.
struct PrzypadekSiatki {
  Granice g;
  TPodzialka p;
  int lewa, prawa, dolna, gorna;
};

TEST_F(UkladTest, ProstokatSiatkiZGranic) {
  // A side can land one pixel off the edges 40, 730, 180 and 555: 181 at the top when y runs from
  // -4 to 4, and 731 on the right for -15 to 5.
  const PrzypadekSiatki przypadki[] = {
      {{"-2", "2", "-4", "4"}, TPodzialka::Rozna, 40, 730, 555, 181},
      {{"-2", "2", "-4", "4"}, TPodzialka::Jednakowa, 291, 479, 555, 181},
      {{"0", "8", "0", "8"}, TPodzialka::Rozna, 40, 730, 555, 180},
      {{"-8", "-2", "-6", "-1"}, TPodzialka::Rozna, 40, 730, 555, 180},
      {{"-15", "5", "-4", "4"}, TPodzialka::Rozna, 40, 731, 555, 181},
  };
  // The cases share one scale and state, so each pass also shows that the previous grid box is
  // replaced.
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.g.xmin) + ".." + c.g.xmax + " x " + c.g.ymin + ".." + c.g.ymax);
    Skala(c.g, c.p);
    RysujUklad(stan, roboczy, skala, obszar);
    EXPECT_EQ(SiatkaUkladu(skala).SiatkaLewa, c.lewa);
    EXPECT_EQ(SiatkaUkladu(skala).SiatkaPrawa, c.prawa);
    EXPECT_EQ(SiatkaUkladu(skala).SiatkaDolna, c.dolna);
    EXPECT_EQ(SiatkaUkladu(skala).SiatkaGorna, c.gorna);
  }
}

TEST_F(UkladTest, LinieSiatkiKonczaSiePrzedOsiami) {
  Skala({"-2", "2", "-4", "4"});
  // RysujSiatke is called on its own here, so the image position and the silver background have to
  // be prepared by hand.
  roboczy.PozycjaObrazuX = 19;
  roboczy.PozycjaObrazuY = 120;
  stan.BitmapWykresu.fill(Srebrny);
  {
    Plotno p(stan.BitmapWykresu);
    RysujSiatke(p, roboczy, skala);
  }
  // Vertical line x 75: from the bottom up to OY + 5, then from OY - 5 up to the top side.
  EXPECT_EQ(W(75, 373), Szary);
  // The gap is nine rows here but ten columns on the horizontal line below; row 363 is gray until
  // the axis tick covers it in a full drawing.
  for (int y = 364; y <= 372; ++y) EXPECT_EQ(W(75, y), Srebrny) << y;
  EXPECT_EQ(W(75, 363), Szary);
  EXPECT_EQ(W(75, 182), Szary);
  // Horizontal line y 200: L..OX-6 and OX+5..R-1; the right side of the box at R.
  EXPECT_EQ(W(379, 200), Szary);
  for (int x = 380; x <= 389; ++x) EXPECT_EQ(W(x, 200), Srebrny) << x;
  EXPECT_EQ(W(390, 200), Szary);
  // No grid line on the axes themselves.
  EXPECT_EQ(W(385, 300), Srebrny);
  EXPECT_EQ(W(300, 368), Srebrny);
  // All four corners of the box are painted.
  EXPECT_EQ(W(40, 181), Szary);
  // A line drawn without its end pixel would leave one of these corners unpainted.
  EXPECT_EQ(W(730, 181), Szary);
  EXPECT_EQ(W(730, 555), Szary);
  EXPECT_EQ(W(40, 555), Szary);
}

// The first flag goes into stan and the other three into roboczy. They share a type, so their
// order in the table must follow the declaration.
struct PrzypadekTla {
  const char* nazwa;
  IleWykresowT ile;
  int licznik;
  TakNie przesuniety, zmianaSkali, zmianaPodzialki, trybEdycji;
  bool czysci;
};

// The old picture survives when the mode is kilka, at least one graph is counted and no flag is
// tak; puste counts as not set. One red pixel serves as the old graph and shows whether the bitmap
// was wiped.
TEST_F(UkladTest, TloZostajeTylkoDlaWykresowTrybuKilka) {
  const auto T = TakNie::tak, N = TakNie::nie, P = TakNie::puste;
  const PrzypadekTla przypadki[] = {
      {"jeden", IleWykresowT::jeden, 1, N, N, N, N, true},
      {"kilka, one graph", IleWykresowT::kilka, 1, N, N, N, N, false},
      {"kilka, three graphs, flags never set", IleWykresowT::kilka, 3, P, P, P, P, false},
      {"kilka, none drawn", IleWykresowT::kilka, 0, N, N, N, N, true},
      {"kilka, shifted", IleWykresowT::kilka, 2, T, N, N, N, true},
      {"kilka, scale changed", IleWykresowT::kilka, 2, N, T, N, N, true},
      {"kilka, division changed", IleWykresowT::kilka, 2, N, N, T, N, true},
      {"kilka, edit mode", IleWykresowT::kilka, 2, N, N, N, T, true},
  };
  Skala({"-2", "2", "-4", "4"});
  const QRgb wykres = qRgb(255, 0, 0);
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    // Needed in each pass, or a dot kept from an earlier case could be mistaken for one that
    // survived.
    stan.BitmapWykresu.fill(Srebrny);
    stan.BitmapWykresu.setPixel(300 - 19, 250 - 120, wykres);  // a dot of a graph, off every line
    roboczy.IleWykresow = c.ile;
    roboczy.LicznikWykresow = c.licznik;
    stan.Przesuniety = c.przesuniety;
    roboczy.ZmianaSkali = c.zmianaSkali;
    roboczy.ZmianaPodzialki = c.zmianaPodzialki;
    roboczy.TrybEdycji = c.trybEdycji;
    RysujUklad(stan, roboczy, skala, obszar);
    EXPECT_EQ(W(300, 250), c.czysci ? Srebrny : wykres);
    EXPECT_EQ(W(75, 300), Szary);  // the grid is drawn either way
    // Wiping the background here leaves the graph count alone, unlike CzyscObszar, which sets it
    // to zero.
    EXPECT_EQ(roboczy.LicznikWykresow, c.licznik);
  }
}

TEST_F(UkladTest, BrakBitmapyOpisuPrzerywaRysowanie) {
  for (const char* brak : {"SX.bmp", "X.bmp", "SY.bmp", "Y.bmp"}) {
    SCOPED_TRACE(brak);
    // Each pass gets its own folder holding every label bitmap except the missing one. It must
    // start empty, because QFile::copy refuses to overwrite an existing file.
    test::KatalogTymczasowy inny;
    for (const QString& n : NazwyEtykiet()) {
      if (n == brak) continue;
      ASSERT_TRUE(QFile::copy(QString::fromStdString((katalog.sciezka() / n.toStdString()).string()), n));
    }
    Skala({"-2", "2", "-4", "4"});
    // The counter and bitmap are shared by the passes, so both are reset before each drawing.
    kopie = 0;
    stan.BitmapWykresu.fill(qRgb(1, 2, 3));
    try {
      RysujUklad(stan, roboczy, skala, obszar);
      // Reached when nothing was thrown. The explicit try block, rather than EXPECT_THROW, lets
      // the message be checked as well.
      ADD_FAILURE() << "no error";
    } catch (const EBladPliku& e) {
      EXPECT_STREQ(e.what(), "File not found");
    }
    EXPECT_EQ(kopie, 0) << "the bitmap was shown";
    // What was painted before the failure stays: the grid is there.
    EXPECT_EQ(W(75, 300), Szary);
    // The x axis line comes after loading SX.bmp and X.bmp but before the y files are needed, so
    // it is present only when a y file is missing. The std::string makes this compare text rather
    // than pointers.
    const bool osXNarysowana = std::string(brak) == "SY.bmp" || std::string(brak) == "Y.bmp";
    EXPECT_EQ(W(100, 368) == Niebieski, osXNarysowana);
    EXPECT_NE(W(385, 300), Bordowy);  // the y axis never comes
  }
}

// Starts from a null image, so setting the scale must cope with it and drawing must create a
// full-size bitmap; the size is asserted before a pixel is read.
TEST_F(UkladTest, PustaBitmapaJestTworzonaBezAwarii) {
  stan.BitmapWykresu = QImage();
  Skala({"-2", "2", "-4", "4"});
  RysujUklad(stan, roboczy, skala, obszar);
  ASSERT_EQ(stan.BitmapWykresu.size(), QSize(SzerokoscBitmapy, WysokoscBitmapy));
  EXPECT_EQ(W(100, 368), Niebieski);
}

}  // namespace
