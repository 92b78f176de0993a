// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Wykres.h"

#include <gtest/gtest.h>

#include <QFile>

#include "WykresPomoc.h"
#include "liczba/Bledy.h"
#include "plot/Kalkulator.h"
#include "plot/WykresKolejny.h"
#include "plot/WykresWartosci.h"
#include "ui/Obrazki.h"

using namespace grafinka;
using namespace grafinka::test;

namespace {

// --- Value rules ----------------------------------------------------------------

struct Wartosc {
  int rodzaj;
  const char *x, *a, *b, *c;
  const char* wykres;      // "" no value
  const char* kalkulator;  // "" no value
};

TEST(WartoscFunkcji, WykresIKalkulatorZgodnePozaMiejscamiGdzieMajaSieRoznic) {
  const Wartosc przypadki[] = {
      {1, "1,5", "2", "-3", "0", "0", "0"},
      {1, "-2", "2", "-3", "0", "-7", "-7"},
      {2, "0,5", "1", "0", "-4", "-3,75", "-3,75"},
      {3, "3", "2", "0", "0", "0,6667", "0,6667"},
      {3, "0", "2", "0", "0", "", ""},
      {4, "3", "0", "0", "5", "4", "4"},
      {4, "6", "0", "0", "5", "", ""},
      {11, "8", "2", "0", "0", "3", "3"},
      {11, "0", "2", "0", "0", "", ""},
      {11, "2", "1", "0", "0", "", ""},
      {11, "2", "-2", "0", "0", "", ""},
      // The power kind at x = 0 is left to the marker on OY.
      {9, "0", "2", "0", "0", "", "0"},
      {9, "0", "3", "0", "0", "", "0"},
      {9, "0", "0,5", "0", "0", "", "0"},
      {9, "0", "0", "0", "0", "1", "1"},
      {9, "0", "-2", "0", "0", "", ""},
      {9, "-2", "3", "0", "0", "-8", "-8"},
      {9, "-2", "2", "0", "0", "4", "4"},
      {9, "2", "-3", "0", "0", "0,125", "0,125"},
      {9, "-4", "0,5", "0", "0", "", ""},
      // Parity by the nearest integer: 2,5 is even, 2,7 odd.
      {9, "-2", "2,5", "0", "0", "5,6569", "5,6569"},
      {9, "-2", "2,7", "0", "0", "-6,498", "-6,498"},
      // -1 < a < 0: x > 0 only.
      {9, "4", "-0,5", "0", "0", "0,5", "0,5"},
      {9, "-4", "-0,5", "0", "0", "", ""},
      // The graph draws |a|^x; the calculator has no value for a <= 0.
      {10, "-1", "2", "0", "0", "0,5", "0,5"},
      {10, "-1", "-2", "0", "0", "0,5", ""},
      {10, "3", "-2", "0", "0", "8", ""},
      {10, "1", "0", "0", "0", "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE("kind " + std::to_string(p.rodzaj) + " x " + p.x + " a " + p.a);
    auto w = WartoscFunkcji(p.rodzaj, L(p.x), L(p.a), L(p.b), L(p.c), TRegulaWartosci::gornaPolowa);
    EXPECT_EQ(w ? TekstOgolny(*w) : "", p.wykres);
    auto k = WartoscY(p.rodzaj, L(p.x), L(p.a), L(p.b), L(p.c));
    EXPECT_EQ(k ? TekstOgolny(*k) : "", p.kalkulator);
  }
}

TEST(WartoscFunkcji, PolowkiOkreguIWynikiPozaZakresem) {
  // Centre (1, 1), radius 2: both halves meet at x = -1 and x = 3.
  const struct {
    const char* x;
    const char *gorna, *dolna;
  } okrag[] = {{"1", "3", "-1"}, {"-1", "1", "1"}, {"3", "1", "1"}, {"4", "", ""}, {"-1,5", "", ""}};
  for (const auto& p : okrag) {
    auto g = WartoscFunkcji(4, L(p.x), L("1"), L("1"), L("2"), TRegulaWartosci::gornaPolowa);
    auto d = WartoscFunkcji(4, L(p.x), L("1"), L("1"), L("2"), TRegulaWartosci::dolnaPolowa);
    EXPECT_EQ(g ? TekstOgolny(*g) : "", p.gorna) << p.x;
    EXPECT_EQ(d ? TekstOgolny(*d) : "", p.dolna) << p.x;
  }
  // Results beyond the range of TLiczba have no value instead of failing.
  const TLiczba duza = TLiczba::surowa(9000000000000000000LL);
  EXPECT_FALSE(WartoscFunkcji(1, duza, duza, {}, {}, TRegulaWartosci::gornaPolowa));
  EXPECT_FALSE(WartoscFunkcji(10, L("100"), L("1000"), {}, {}, TRegulaWartosci::gornaPolowa));
  EXPECT_FALSE(WartoscFunkcji(3, L("0,0001"), duza, {}, {}, TRegulaWartosci::gornaPolowa));
}

// --- Sample points ---------------------------------------------------------------

// On a screen of any ratio a graph is drawn over the coordinate system, in
// the same bitmap: its frame and axes stay (at 1.25 the bitmap was taken for
// a foreign one and made anew, so only the dots were left on grey).
TEST_F(WykresTest, WykresPrzyKazdymStosunkuZostawiaUklad) {
  for (qreal d : {1.25, 1.5, 1.75, 2.0, 2.25}) {
    SCOPED_TRACE(::testing::Message() << "ratio " << d);
    stan.BitmapWykresu = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, d);
    stan.BitmapWykresu.fill(Srebrny);
    ASSERT_NO_FATAL_FAILURE(Skala(1, "-2", "2", "-4", "4"));
    const QImage uklad = stan.BitmapWykresu.copy();
    Slot(1, L("-4"), L("-3"));
    Rysuj(1, 1);
    const QImage& b = stan.BitmapWykresu;
    ASSERT_EQ(b.devicePixelRatio(), d);
    ASSERT_EQ(b.size(), uklad.size());
    int ramka = 0, osie = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
        const QRgb k = uklad.pixel(x, y) | 0xFF000000u;
        if (k == qRgb(255, 255, 0)) {
          ++ramka;
          ASSERT_EQ(b.pixel(x, y) | 0xFF000000u, k) << x << "," << y;
        } else if (k == Niebieski || k == Bordowy) {
          ++osie;
        }
      }
    EXPECT_GT(ramka, 2 * (b.width() + b.height()));
    EXPECT_GT(osie, b.width());
  }
}

TEST_F(WykresTest, PunktyNaLiniachSiatkiIWPolowieMiedzyNimi) {
  Skala(1, "-5", "5", "-5", "5");
  const TPunktyWykresu punkty = UstalPunkty(skala);
  int n = 0;
  while (n < RozmiarTablicyPunktow && punkty.PunktPxX[n] != 0) ++n;
  EXPECT_EQ(n, 41);  // 21 grid lines at every 0,5
  EXPECT_EQ(punkty.PunktX[0], L("-5"));
  EXPECT_EQ(punkty.PunktPxX[0], 40);
  EXPECT_EQ(punkty.PunktX[1], L("-4,75"));
  EXPECT_EQ(punkty.PunktX[20], L("0"));
  EXPECT_EQ(punkty.PunktPxX[20], skala.PrzecieciePxX);
  EXPECT_EQ(punkty.PunktX[40], L("5"));
  EXPECT_EQ(punkty.PunktPxX[40], 730);
  for (int i = 1; i < n; i += 2) {
    // Midpoint pixel: half the distance rounded to even, from the left line.
    const int l = punkty.PunktPxX[i - 1], p = punkty.PunktPxX[i + 1];
    const int pol = (p - l) % 2 == 0 ? (p - l) / 2 : ((p - l) / 2 % 2 == 0 ? (p - l) / 2 : (p - l) / 2 + 1);
    EXPECT_EQ(punkty.PunktPxX[i], l + pol) << i;
  }
}

TEST_F(WykresTest, SrodkiZaokraglajaPolowkiDoParzystej) {
  Skala(1, "-2", "2", "-4", "4");  // lines 40, 75, 109, ... (steps 35 and 34)
  const TPunktyWykresu punkty = UstalPunkty(skala);
  EXPECT_EQ(punkty.PunktPxX[1], 58);  // 40 + round(17,5) = 40 + 18
  EXPECT_EQ(punkty.PunktPxX[3], 92);  // 75 + 17
  EXPECT_EQ(punkty.PunktX[1], L("-1,9"));
}

TEST(UstalPunkty, NajwiekszaSiatkaWypelniaTabeleDokladnie) {
  TSkala s;
  for (int i = 0; i < RozmiarListySiatki; ++i) {
    s.LinieXPx[i] = 40 + 14 * i;
    s.LinieX[i] = TLiczba::surowa(1000LL * i);
  }
  TPunktyWykresu r = UstalPunkty(s);
  EXPECT_EQ(r.PunktPxX[RozmiarTablicyPunktow - 1], 40 + 14 * 49);
  EXPECT_EQ(r.PunktX[RozmiarTablicyPunktow - 1], TLiczba::surowa(49000));
  EXPECT_EQ(r.PunktPxX[RozmiarTablicyPunktow - 2], 40 + 14 * 48 + 7);
  // Without a grid there are no points.
  r = UstalPunkty(TSkala{});
  EXPECT_EQ(r.PunktPxX[0], 0);
}

// Before the first graph: no sample point (a pixel x of 0 at point 1 already
// ends the list), no marker flag set, every pixel 0, no grid box.
TEST(WynikiWykresu, PusteNaStarcie) {
  const TPunktyWykresu r;
  EXPECT_EQ(r.PunktX.size(), static_cast<std::size_t>(RozmiarTablicyPunktow));
  for (int i = 0; i < RozmiarTablicyPunktow; ++i) {
    EXPECT_EQ(r.PunktX[i].n, 0) << i;
    EXPECT_EQ(r.PunktPxX[i], 0) << i;
    EXPECT_EQ(r.PunktPxY[i], 0) << i;
    EXPECT_EQ(r.PunktJest[i], TakNie::puste) << i;
  }
  const TZnaczniki z;
  for (TakNie f : {z.JestDlaZera, z.JestZerowe1, z.JestZerowe2}) EXPECT_EQ(f, TakNie::puste);
  for (int px :
       {z.DlaZeraPx, z.Zerowe1Px, z.Zerowe2Px, z.WierzcholekPxX, z.WierzcholekPxY, z.SrodekPxX, z.SrodekPxY})
    EXPECT_EQ(px, 0);
  EXPECT_EQ(TSiatkaUkladu{}, (TSiatkaUkladu{0, 0, 0, 0}));
}

// --- Values of a graph -----------------------------------------------------------

TEST_F(WykresTest, WartosciIPikseleProstej) {
  Skala(1, "-5", "5", "-5", "5");
  Slot(1, L("2"), L("-3"));
  const TWartosciWykresu v = Oblicz(1);
  const TTekstyPol& t = v.Teksty;
  for (int i = 0; i < 41; ++i) {
    SCOPED_TRACE(i);
    const TLiczba x = v.Punkty.PunktX[i];
    const TLiczba y = TLiczba::surowa(2 * x.n - 30000);
    EXPECT_EQ(v.Punkty.PunktJest[i], TakNie::tak);
    EXPECT_EQ(v.Punkty.PunktPxY[i], PikselY(skala, y));
  }
  EXPECT_EQ(v.Znaczniki.JestDlaZera, TakNie::tak);
  EXPECT_EQ(v.Znaczniki.DlaZeraPx, PxY("-3"));
  EXPECT_EQ(t[TPoleWyniku::DlaZeraE], "-3");
}

TEST_F(WykresTest, PunktyBezWartosciSaOznaczone) {
  Skala(3, "-2", "2", "-20", "20");
  Slot(1, L("2"));
  TWartosciWykresu v = Oblicz(1);
  for (int i = 0; i < 41; ++i)
    EXPECT_EQ(v.Punkty.PunktJest[i], v.Punkty.PunktX[i].n == 0 ? TakNie::nie : TakNie::tak) << i;
  EXPECT_EQ(v.Znaczniki.JestDlaZera, TakNie::nie);

  Skala(11, "-2", "2", "-2", "2");
  Slot(1, L("2"));
  v = Oblicz(1);
  for (int i = 0; i < 41; ++i)
    EXPECT_EQ(v.Punkty.PunktJest[i], v.Punkty.PunktX[i].n <= 0 ? TakNie::nie : TakNie::tak) << i;
}

// --- Drawing ------------------------------------------------------------------------

TEST_F(WykresTest, ProstaKropkiIZnaczniki) {
  Skala(1, "-5", "5", "-5", "5");
  Slot(1, L("2"), L("-3"));
  Rysuj(1, 1);
  EXPECT_EQ(kopie, 1);  // once at the end: the coordinate system and the graph together
  // Dots inside the grid box (y within -5..5).
  for (const char* x : {"-0,5", "0,5", "1", "2,25", "3,5"}) {
    const TLiczba xl = L(x);
    SprawdzKropke(PikselX(skala, xl), PikselY(skala, TLiczba::surowa(2 * xl.n - 30000)), Czerwony);
  }
  // Points outside the box (x = -1,5 gives -6, x = 4,5 gives 6) are computed but not drawn.
  for (const char* x : {"-1,5", "4,5"}) {
    const int px = PxX(x);
    for (int y = 120; y < 120 + WysokoscBitmapy; ++y) EXPECT_NE(W(px, y), Czerwony) << x << " " << y;
  }
  // The point at x = 0 carries the maroon marker instead of a dot.
  SprawdzKropke(skala.PrzecieciePxX, PxY("-3"), Bordowy);
  // The zero 1,5 on OX in blue.
  SprawdzKropke(PxX("1,5"), skala.PrzecieciePxY, Niebieski);
  EXPECT_EQ(pola[TPoleWyniku::Zerowe1E], "1,5");
  EXPECT_EQ(pola[TPoleWyniku::Zerowe2E], "nie ma");
  EXPECT_EQ(pola[TPoleWyniku::DlaZeraE], "-3");
}

TEST_F(WykresTest, OkragWDwochPrzebiegach) {
  Skala(4, "-10", "10", "-10", "10", TPodzialka::Jednakowa);
  ASSERT_EQ(skala.SkokX, L("1"));
  Slot(1, L("1"), L("1"), L("2"));
  Rysuj(1, 1);
  EXPECT_EQ(kopie, 2);  // the inner (lower) pass, the outer call
  EXPECT_EQ(roboczy.GornaPolowa, TakNie::nie);
  EXPECT_EQ(roboczy.DolnaPolowa, TakNie::nie);
  // Upper half y = 3 and lower half y = -1 above and below the centre; both
  // halves meet at x = -1 and x = 3 (y = 1).
  SprawdzKropke(PxX("2"), PxY("2,7321"), Czerwony);
  SprawdzKropke(PxX("2"), PxY("-0,7321"), Czerwony);
  SprawdzKropke(PxX("-1"), PxY("1"), Czerwony);
  SprawdzKropke(PxX("3"), PxY("1"), Czerwony);
  SprawdzBrakKoloru(PxX("3,5"), PxY("1"), Czerwony);
  SprawdzBrakKoloru(PxX("-1,5"), PxY("1"), Czerwony);
  // The upper crossing with OY (x = 0: 1 + √3) from the upper pass and the lower
  // one from the lower pass, both in the graph's colour.
  SprawdzKropke(skala.PrzecieciePxX, PxY("2,7321"), Czerwony);
  SprawdzKropke(skala.PrzecieciePxX, PxY("-0,7321"), Czerwony);
  // The centre: black outline, green inside.
  const int sx = PxX("1"), sy = PxY("1");
  EXPECT_EQ(W(sx, sy), Zielony);
  EXPECT_EQ(W(sx - 4, sy), Czarny);
  EXPECT_EQ(W(sx + 3, sy), Czarny);
  EXPECT_EQ(W(sx - 5, sy - 5), Srebrny);
  EXPECT_EQ(roboczy.SrodekX, L("1"));
  EXPECT_EQ(roboczy.SrodekY, L("1"));
  // The circle writes no value into the y-intercept field.
  EXPECT_EQ(pola.count(TPoleWyniku::DlaZeraE), 0u);
}

TEST_F(WykresTest, HiperbolaBezKropkiIZnacznikaWZerze) {
  Skala(3, "-2", "2", "-20", "20");
  Slot(1, L("2"));
  Rysuj(1, 1);
  SprawdzKropke(PxX("1"), PxY("2"), Czerwony);
  SprawdzKropke(PxX("-0,2"), PxY("-10"), Czerwony);
  // Around the y axis the picture is the coordinate system alone: no marker on OY.
  QImage osie = stan.BitmapWykresu.copy();
  {
    TStan s2 = stan;
    TStanRoboczy r2 = roboczy;
    RysujUklad(s2, r2, skala, obszar);
    osie = s2.BitmapWykresu;
  }
  for (int y = SiatkaUkladu(skala).SiatkaGorna; y <= SiatkaUkladu(skala).SiatkaDolna; ++y)
    for (int dx = -4; dx <= 4; ++dx) {
      const int x = skala.PrzecieciePxX + dx - 19;
      EXPECT_EQ(stan.BitmapWykresu.pixel(x, y - 120), osie.pixel(x, y - 120)) << dx << "," << y;
    }
  EXPECT_TRUE(pola.empty());
}

TEST_F(WykresTest, KropkiPotegowejWedlugParzystosci) {
  Skala(9, "-2", "2", "-10", "10");
  const struct {
    const char* a;
    const char* y;  // at x = -2
  } przypadki[] = {{"2,5", "5,6569"}, {"3", "-8"}, {"2", "4"}, {"2,7", "-6,498"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.a);
    Slot(1, L(p.a));
    Rysuj(1, 1);
    SprawdzKropke(PxX("-2"), PxY(p.y), Czerwony);
    SprawdzBrakKoloru(PxX("-2"), 2 * skala.PrzecieciePxY - PxY(p.y), Czerwony);
  }
}

TEST_F(WykresTest, TrybWymazywaniaUsuwaWykresWKazdymKolorze) {
  Skala(1, "-5", "5", "-5", "5");
  roboczy.IleWykresow = IleWykresowT::kilka;
  roboczy.LicznikWykresow = 0;
  Slot(1, L("1"), L("1"));
  Rysuj(1, 1);
  roboczy.LicznikWykresow = 1;  // kept: the next coordinate system does not clear
  Slot(2, L("-1"), L("2"));
  Rysuj(2, 2);
  ASSERT_GT(Policz(Czerwony), 0);
  ASSERT_GT(Policz(Niebieski), 0);
  Rysuj(0, 1);
  EXPECT_EQ(Policz(Czerwony), 0);
  // The blue graph stays, apart from where the silver dots crossed it.
  SprawdzKropke(PxX("-1,75"), PxY("3,75"), Niebieski);
}

TEST_F(WykresTest, BrakBitmapyOpisuZatrzymujeWykresPrzedRysowaniem) {
  Skala(1, "-5", "5", "-5", "5");
  Slot(1, L("2"), L("-3"));
  ASSERT_TRUE(QFile::remove("Y.bmp"));
  EXPECT_THROW(Rysuj(1, 1), EBladPliku);
  EXPECT_EQ(kopie, 0);
  EXPECT_EQ(Policz(Czerwony), 0);
  EXPECT_TRUE(pola.empty());
  // A circle does not stay half drawn.
  stan.NrFunkcji = 4;
  Slot(1, L("0"), L("0"), L("2"));
  EXPECT_THROW(Rysuj(1, 1), EBladPliku);
  EXPECT_EQ(roboczy.GornaPolowa, TakNie::nie);
  EXPECT_EQ(roboczy.DolnaPolowa, TakNie::nie);
}

// --- The draw command's check of the picked coefficients ---------------------------

TEST(KomunikatWspolczynnikow, JedenKomunikatOTymCzegoBrakuje) {
  const TLiczba J = L("1"), B = BrakWartosci;
  const struct {
    int rodzaj;
    TLiczba a, b, c;
    const char* komunikat;  // "" none
  } przypadki[] = {
      {1, B, J, J, "Kliknij najpierw wartość \"a\" !"},
      {1, J, B, J, "Kliknij najpierw wartość \"b\" !"},
      {1, B, B, J, "Kliknij najpierw wartości \"a\" i \"b\" !"},
      {1, J, J, B, ""},
      {2, B, J, J, "Kliknij najpierw wartość \"a\" !"},
      {2, J, B, J, "Kliknij najpierw wartość \"b\" !"},
      {4, J, J, B, "Kliknij najpierw wartość \"c\" !"},
      {2, B, B, J, "Kliknij najpierw wartości \"a\" i \"b\"!"},
      {4, B, J, B, "Kliknij najpierw wartość \"a\" i \"c\" !"},
      {2, J, B, B, "Kliknij najpierw wartość \"b\" i \"c\" !"},
      {4, B, B, B, "Kliknij najpierw wartości \"a\" , \"b\" i \"c\" !"},
      {2, J, J, J, ""},
      {3, B, J, J, "Kliknij najpierw wartość \"a\" !"},
      {3, J, B, B, ""},
      {9, B, B, B, "Kliknij najpierw wartość \"a\" !"},
      {10, J, B, B, ""},
      {11, B, B, B, "Kliknij najpierw wartość \"a\" !"},
  };
  for (const auto& p : przypadki) {
    auto k = KomunikatWspolczynnikow(p.rodzaj, p.a, p.b, p.c);
    EXPECT_EQ(k.value_or(""), p.komunikat) << p.rodzaj;
  }
}

// --- The next graph by the mode ------------------------------------------------------

struct Wywolanie {
  int tryb, nr;
  TWspWykresu w;
  bool operator==(const Wywolanie&) const = default;
};

TEST(RysujKolejny, KilkaWykresowCzerwonyNiebieskiZielonyPotemSamCzerwony) {
  TStan s;
  TStanRoboczy r;
  s.NrFunkcji = 1;
  s.Przesuniety = TakNie::nie;
  r.IleWykresow = IleWykresowT::kilka;
  std::vector<Wywolanie> w;
  auto rysuj = [&](int t, int n) { w.push_back({t, n, r.WspWykresu[n]}); };
  const TWspWykresu g[] = {{L("1"), L("0")}, {L("2"), L("1")}, {L("3"), L("2")}, {L("4"), L("3")}};
  const int licznikPo[] = {1, 2, 3, 1};
  for (int i = 0; i < 4; ++i) {
    s.WybraneA = g[i].A;
    s.WybraneB = g[i].B;
    s.WybraneC = g[i].C;
    RysujKolejny(s, r, 5, rysuj);  // no animation in this mode
    EXPECT_EQ(r.LicznikWykresow, licznikPo[i]) << i;
  }
  const std::vector<Wywolanie> oczekiwane = {
      {1, 1, g[0]}, {2, 2, g[1]}, {3, 3, g[2]}, {0, 1, g[0]}, {0, 2, g[1]}, {0, 3, g[2]}, {1, 1, g[3]},
  };
  EXPECT_EQ(w, oczekiwane);

  // After a shift the count starts at 1: the next graph is graph 2.
  w.clear();
  s.Przesuniety = TakNie::tak;
  r.LicznikWykresow = 3;
  RysujKolejny(s, r, 0, rysuj);
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].tryb, 2);
  EXPECT_EQ(r.LicznikWykresow, 2);
}

TEST(RysujKolejny, JedenWykresPrzyTempieZeroZastepujeBezKlatek) {
  TStan s;
  TStanRoboczy r;
  s.NrFunkcji = 2;
  s.Przesuniety = TakNie::nie;
  r.IleWykresow = IleWykresowT::jeden;
  int rysunki = 0;
  for (int i = 1; i <= 3; ++i) {
    s.WybraneA = TLiczba::surowa(10000 * i);
    s.WybraneB = s.WybraneC = TLiczba{};
    RysujKolejny(s, r, 0, [&](int t, int n) {
      ++rysunki;
      EXPECT_EQ(t, 1);
      EXPECT_EQ(n, 1);
      EXPECT_EQ(r.WspWykresu[1].A, s.WybraneA);
    });
    EXPECT_EQ(r.LicznikWykresow, 1);
  }
  EXPECT_EQ(rysunki, 3);
}

}  // namespace
