// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing's shapes replayed into an image of the bitmap's size give the
// bitmap pixel for pixel, for every kind of drawing the engine makes, at the
// screen ratios the program draws for.
#include "ui/Ksztalty.h"

#include <QPainter>
#include <functional>
#include <ostream>
#include <string>

#include "WykresPomoc.h"
#include "plot/Animacja.h"
#include "plot/PrezentacjaTryg.h"
#include "plot/Przesuniecie.h"
#include "ui/Obrazki.h"
#include "ui/Zdarzenia.h"

using namespace grafinka;
using namespace grafinka::test;

namespace {

// Draws each entry of a table of drawings through the graph fixture, then replays the list of
// shapes recorded on the way and compares the result with the bitmap. A case pairs one drawing
// with one screen ratio. The test makes a bitmap of that ratio first, lets the drawing's function
// work on the fixture, and only then reads the record kept in the state. A separate test works the
// record directly, without the fixture, to check when a list starts, overflows and starts again.
class KsztaltyRysunku;

struct TRysunekPrzypadku {
  const char* nazwa;
  // Returns void because the ASSERT macros inside need it. A failed ASSERT leaves only this
  // function, so the test has to check for fatal failures after the call.
  std::function<void(KsztaltyRysunku&)> rysuj;
};

struct TPrzypadekKsztaltow {
  TRysunekPrzypadku rysunek;
  double stosunek;
};

void PrintTo(const TPrzypadekKsztaltow& p, std::ostream* o) { *o << p.rysunek.nazwa << " at " << p.stosunek; }

class KsztaltyRysunku : public WykresTest, public ::testing::WithParamInterface<TPrzypadekKsztaltow> {
 public:
  // The fixture's members for the drawings of the table.
  TStan& Stan() { return stan; }
  TStanRoboczy& Roboczy() { return roboczy; }
  TSkala& Skal() { return skala; }
  TObszarRysunku& Obszar() { return obszar; }
  void UstawSkale(int k, const char* a, const char* b, const char* c, const char* d,
                  TPodzialka p = TPodzialka::Rozna) {
    Skala(k, a, b, c, d, p);
  }
  void Wspolczynniki(int n, TLiczba a, TLiczba b = {}, TLiczba c = {}) { Slot(n, a, b, c); }
  void Wykres(int tryb, int nr) { Rysuj(tryb, nr); }
  // The base must be named here: the two-argument Wykres above hides the base's method of the same
  // name.
  TWykres Kontekst() { return WykresTest::Wykres(); }
};

// Counts the device pixels where two images differ (and their sizes must agree).
int Roznice(const QImage& a, const QImage& b) {
  // -1 can't be mistaken for a match, and the loop below never reads outside the smaller image.
  if (a.size() != b.size()) return -1;
  int n = 0;
  // Alpha is forced to opaque on both sides, so only a difference in colour counts.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) | 0xFF000000u) != (b.pixel(x, y) | 0xFF000000u);
  return n;
}

class ZapisKsztaltow : public KsztaltyRysunku {};

TEST_P(ZapisKsztaltow, OdtworzenieToBitmapa) {
  const TPrzypadekKsztaltow& p = GetParam();
  UstawTrybBezPauz(true);
  stan.BitmapWykresu = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, p.stosunek);
  // This fill goes straight to the image and is not recorded, so the drawing itself must bring the
  // whole fill that Pelny asks for.
  stan.BitmapWykresu.fill(Srebrny);
  ASSERT_NO_FATAL_FAILURE(p.rysunek.rysuj(*this));
  ASSERT_TRUE(stan.ZapisWykresu);
  const TZapisRysunku& z = *stan.ZapisWykresu;
  ASSERT_TRUE(z.Pelny(stan.BitmapWykresu)) << z.Liczba();
  // Keeps the comparison from passing on two nearly blank images; a lone background fill would
  // count as 1.
  EXPECT_GT(z.Liczba(), 20u);
  const QImage odtworzony = z.Obraz();
  EXPECT_EQ(odtworzony.devicePixelRatio(), stan.BitmapWykresu.devicePixelRatio());
  EXPECT_EQ(Roznice(odtworzony, stan.BitmapWykresu), 0);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
const TRysunekPrzypadku Rysunki[] = {
    {"sinus_ostatnia_klatka",
     [](KsztaltyRysunku& t) {
       t.Stan().NrFunkcji = 5;
       TOknoPrezentacji okno;
       okno.Obszar = t.Obszar();
       ASSERT_EQ(PrezentacjaTryg(t.Stan(), t.Roboczy(), okno), WynikPrezentacji::zakonczona);
     }},
    {"tangens_ostatnia_klatka",
     [](KsztaltyRysunku& t) {
       t.Stan().NrFunkcji = 7;
       t.Stan().KatyWStopniach = true;
       TOknoPrezentacji okno;
       okno.Obszar = t.Obszar();
       ASSERT_EQ(PrezentacjaTryg(t.Stan(), t.Roboczy(), okno), WynikPrezentacji::zakonczona);
     }},
    {"kwadratowa_z_wartosciami",
     [](KsztaltyRysunku& t) {
       ASSERT_NO_FATAL_FAILURE(t.UstawSkale(2, "-5", "5", "-20", "20"));
       t.Wspolczynniki(1, L("1"), L("0"), L("-4"));
       t.Wykres(1, 1);
     }},
    {"kwadratowa_przesunieta_z_opisem_wierzcholka",
     [](KsztaltyRysunku& t) {
       ASSERT_NO_FATAL_FAILURE(t.UstawSkale(2, "-5", "5", "-20", "20"));
       t.Stan().WybraneA = L("1");
       t.Stan().WybraneB = L("0");
       t.Stan().WybraneC = L("0");
       // Set by hand to stand for one graph already drawn.
       t.Roboczy().LicznikWykresow = 1;
       TWykres w = t.Kontekst();
       Przesun(t.Stan(), t.Roboczy(), TKierunek::lewo, L("1"), t.Skal().SkokY,
               [&](int tr, int n) { RysujFunkcje(w, tr, n); });
     }},
    {"okrag",
     [](KsztaltyRysunku& t) {
       ASSERT_NO_FATAL_FAILURE(t.UstawSkale(4, "-10", "10", "-10", "10", TPodzialka::Jednakowa));
       t.Wspolczynniki(1, L("2"), L("3"), L("4"));
       t.Wykres(1, 1);
     }},
    {"koniec_animacji",
     [](KsztaltyRysunku& t) {
       ASSERT_NO_FATAL_FAILURE(t.UstawSkale(2, "-5", "5", "-20", "20"));
       t.Wspolczynniki(1, L("1"), L("0"), L("0"));
       t.Roboczy().LicznikWykresow = 1;
       // The chosen values differ from slot 1 in all three numbers, so the animation has somewhere
       // to go.
       t.Stan().WybraneA = L("-2");
       t.Stan().WybraneB = L("1");
       t.Stan().WybraneC = L("3");
       TWykres w = t.Kontekst();
       Animuj(t.Stan(), t.Roboczy(), [&](int tr, int n) { RysujFunkcje(w, tr, n); });
     }},
    {"trzy_wykresy_jeden_na_drugim",
     [](KsztaltyRysunku& t) {
       ASSERT_NO_FATAL_FAILURE(t.UstawSkale(1, "-5", "5", "-5", "5"));
       t.Roboczy().IleWykresow = IleWykresowT::kilka;
       CzyscObszar(t.Stan(), t.Roboczy(), t.Obszar());
       t.Wspolczynniki(1, L("1"), L("1"));
       t.Wspolczynniki(2, L("-2"), L("0"));
       // Numbers are written with a decimal comma.
       t.Wspolczynniki(3, L("0,5"), L("-1"));
       // n is both the mode and the slot. The counter goes up after the drawing, so each graph
       // sees only the earlier ones counted.
       for (int n = 1; n <= 3; ++n) {
         t.Wykres(n, n);
         ++t.Roboczy().LicznikWykresow;
       }
     }},
};

std::vector<TPrzypadekKsztaltow> Przypadki() {
  std::vector<TPrzypadekKsztaltow> w;
  // Seven drawings at three ratios give 21 cases; at 1.25 a logical pixel is not a whole number of
  // device pixels.
  for (double d : {1.0, 2.0, 1.25})
    for (const TRysunekPrzypadku& r : Rysunki) w.push_back({r, d});
  return w;
}

INSTANTIATE_TEST_SUITE_P(Rysunki, ZapisKsztaltow, ::testing::ValuesIn(Przypadki()),
                         [](const ::testing::TestParamInfo<TPrzypadekKsztaltow>& i) {
                           // A test name can't hold a decimal point, so the ratio goes in as
                           // hundredths: the circle at 1.25 ends in "okrag_125".
                           return std::string(i.param.rysunek.nazwa) + "_" +
                                  std::to_string(static_cast<int>(i.param.stosunek * 100));
                         });

// The list starts anew with every whole fill and stops, bounded, when a
// session draws more than it keeps; the next whole fill starts it again.
TEST(ZapisRysunku, ZaczynaOdCalegoWypelnieniaIMaGranice) {
  QImage b(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_RGB32);
  TZapisRysunku z;
  {
    Plotno p(b, &z);
    p.Linia(0, 0, 10, 10);
    EXPECT_FALSE(z.Pelny(b)) << "nothing known of what lay beneath";
    p.WypelnijProstokat(0, 0, SzerokoscBitmapy, WysokoscBitmapy, QColor(Srebrny));
    p.Linia(0, 0, 10, 10);
    p.Prostokat(5, 5, 50, 50);  // its outline is one shape, not four lines
    // The fill, the line and the rectangle; the line drawn before the fill is gone.
    EXPECT_EQ(z.Liczba(), 3u);
    // With three shapes already listed, this many more passes the limit whatever its value.
    for (std::size_t i = 0; i < TZapisRysunku::MaksKsztaltow; ++i) p.UstawPiksel(1, 1, QColor(Czarny));
    EXPECT_FALSE(z.Pelny(b));
    EXPECT_EQ(z.Liczba(), 0u) << "an overflowed list keeps nothing";
    // A fill reaching past the edges counts as whole too, and the new list holds just that fill.
    p.WypelnijProstokat(-1, -1, SzerokoscBitmapy + 1, WysokoscBitmapy + 1, QColor(Srebrny));
    EXPECT_TRUE(z.Pelny(b));
    EXPECT_EQ(z.Liczba(), 1u);
  }
  // Another size or ratio is another bitmap.
  EXPECT_FALSE(z.Pelny(NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, 2)));
}

}  // namespace
