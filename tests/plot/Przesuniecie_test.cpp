// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Przesuniecie.h"

#include <gtest/gtest.h>

#include "WykresPomoc.h"
#include "liczba/Bledy.h"

using namespace grafinka;
using namespace grafinka::test;

namespace {

// Checks how one grid step in a direction changes the coefficients of a graph, and how the full
// shift operation updates state around a redraw. PrzesunietyWykres is run as pure arithmetic over
// a table of rows built on this struct. Przesun is then driven through a fixture whose drawing
// callback records calls and can throw, so the flags can be seen before, during and after drawing.
// The last test passes the real drawing function instead and reads the resulting pixels.
struct Przesuniecie {
  int rodzaj;
  TKierunek k;
  // Numbers are texts with a decimal comma, parsed by L on the way in. The expected na, nb and nc
  // are compared as formatted text, so a result that prints differently fails.
  const char *a, *b, *c, *dx, *dy;
  const char *na, *nb, *nc;
};

TEST(PrzesunietyWykres, JedenKrokSiatkiWKazdaStrone) {
  using K = TKierunek;
  // Kind 1 is y = ax + b, so a sideways step changes b by a·dx: 1 + 2·0,5 = 2 to the left, 0 to
  // the right. A vertical step adds or subtracts dy. In the fifth row the unused c must come
  // through as 7. Kind 4 takes a and b as the circle's centre, so the radius c stays 3.
  const Przesuniecie przypadki[] = {
      {1, K::lewo, "2", "1", "0", "0,5", "1", "2", "2", "0"},
      {1, K::prawo, "2", "1", "0", "0,5", "1", "2", "0", "0"},
      {1, K::gora, "2", "1", "0", "0,5", "1", "2", "2", "0"},
      {1, K::dol, "2", "1", "0", "0,5", "1", "2", "0", "0"},
      {1, K::lewo, "-0,5", "1", "7", "0,2", "1", "-0,5", "0,9", "7"},
      // y = x² one step left is (x + 1)², once more (x + 2)².
      {2, K::lewo, "1", "0", "0", "1", "1", "1", "2", "1"},
      {2, K::lewo, "1", "2", "1", "1", "1", "1", "4", "4"},
      {2, K::prawo, "1", "0", "0", "1", "1", "1", "-2", "1"},
      // 2x² + 4x + 1 = 2(x + 1)² - 1 moved left by 0,5 is 2(x + 1,5)² - 1.
      {2, K::lewo, "2", "4", "1", "0,5", "1", "2", "6", "3,5"},
      {2, K::gora, "1", "0", "1", "1", "1", "1", "0", "2"},
      {2, K::dol, "1", "0", "1", "1", "0,5", "1", "0", "0,5"},
      // a = 0 is the line y = bx + c and moves as one.
      {2, K::lewo, "0", "2", "1", "0,5", "1", "0", "2", "2"},
      {2, K::prawo, "0", "2", "1", "0,5", "1", "0", "2", "0"},
      {2, K::lewo, "0", "0", "3", "0,5", "1", "0", "0", "3"},
      {4, K::prawo, "0", "0", "3", "1", "2", "1", "0", "3"},
      {4, K::lewo, "0", "0", "3", "1", "2", "-1", "0", "3"},
      {4, K::gora, "0", "0", "3", "1", "2", "0", "2", "3"},
      {4, K::dol, "0", "0", "3", "1", "2", "0", "-2", "3"},
      // Other kinds do not move.
      {3, K::lewo, "2", "0", "0", "1", "1", "2", "0", "0"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE("kind " + std::to_string(p.rodzaj) + " dir " + std::to_string(static_cast<int>(p.k)) +
                 " a " + p.a + " b " + p.b + " c " + p.c);
    const TWspWykresu n = PrzesunietyWykres(p.rodzaj, p.k, {L(p.a), L(p.b), L(p.c)}, L(p.dx), L(p.dy));
    EXPECT_EQ(TekstOgolny(n.A), p.na);
    EXPECT_EQ(TekstOgolny(n.B), p.nb);
    EXPECT_EQ(TekstOgolny(n.C), p.nc);
  }
}

TEST(PrzesunietyWykres, WynikiPozaZakresemZglaszajaPrzepelnienie) {
  // The raw value 9·10^18 fits in 64 bits, but b + dy doubles it to 1,8·10^19, past the limit of
  // about 9,22·10^18. The shift must throw instead of wrapping round.
  const TLiczba duza = TLiczba::surowa(9000000000000000000LL);
  EXPECT_THROW(PrzesunietyWykres(1, TKierunek::gora, {L("1"), duza, {}}, L("1"), duza), EPrzepelnienie);
}

// The shift operation with a recorder in place of the drawing.
class PrzesunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stan.NrFunkcji = 1;
    stan.Przesuwanie = TakNie::nie;
    stan.Przesuniety = TakNie::nie;
    stan.WybraneA = L("2");
    stan.WybraneB = L("1");
    // A line has no c, and the marker for a missing value has to survive the shift unchanged.
    stan.WybraneC = BrakWartosci;
    r.LicznikWykresow = 1;
    rysuj = [this](int t, int n) {
      // Checked inside the callback because the flag is up just while drawing runs; after Przesun
      // returns it is down again.
      EXPECT_EQ(stan.Przesuwanie, TakNie::tak);
      rysunki.push_back({t, n});
      // The call is recorded before the throw, and blad is read when the callback runs, so a test
      // can set it after SetUp.
      if (blad) throw EBladPliku("File not found", 2);
    };
  }
  TStan stan;
  TStanRoboczy r;
  std::vector<std::pair<int, int>> rysunki;
  bool blad = false;
  TRysowanieWykresu rysuj;
};

TEST_F(PrzesunTest, PrzesuwaWybraneWspolczynnikiIRysujeWykresPierwszyNaCzerwono) {
  r.WspWykresu[1] = TWspWykresu{L("5"), L("5"), L("5")};  // older than the choice
  Przesun(stan, r, TKierunek::lewo, L("0,5"), L("1"), rysuj);
  ASSERT_EQ(rysunki.size(), 1u);
  EXPECT_EQ(rysunki[0], std::make_pair(1, 1));
  EXPECT_EQ(stan.WybraneB, L("2"));
  // Starting from the stored 5, 5 would have given b = 7,5. The 2 comes from the chosen a = 2, b =
  // 1, and the result also replaces the stored entry.
  EXPECT_EQ(r.WspWykresu[1], (TWspWykresu{L("2"), L("2"), BrakWartosci}));
  EXPECT_EQ(stan.Przesuniety, TakNie::tak);
  EXPECT_EQ(stan.Przesuwanie, TakNie::nie);
  // Shifts add up.
  Przesun(stan, r, TKierunek::gora, L("0,5"), L("1"), rysuj);
  EXPECT_EQ(stan.WybraneB, L("3"));
}

TEST_F(PrzesunTest, NicBezWykresuAniDlaInnychRodzajow) {
  // The first pair is a movable kind with no graph drawn yet, the others are kinds that do not
  // shift even with one. State carries over between rounds, which works because no round may
  // change it.
  for (auto [rodzaj, licznik] :
       {std::pair{1, 0}, std::pair{3, 1}, std::pair{9, 1}, std::pair{10, 1}, std::pair{11, 1}}) {
    stan.NrFunkcji = rodzaj;
    r.LicznikWykresow = licznik;
    Przesun(stan, r, TKierunek::lewo, L("0,5"), L("1"), rysuj);
    EXPECT_TRUE(rysunki.empty()) << rodzaj;
    EXPECT_EQ(stan.WybraneB, L("1"));
    EXPECT_EQ(stan.Przesuniety, TakNie::nie);
    EXPECT_EQ(stan.Przesuwanie, TakNie::nie);
  }
}

TEST_F(PrzesunTest, NieudaneRysowanieZostawiaFlagePrzesunieciaOpuszczona) {
  blad = true;
  EXPECT_THROW(Przesun(stan, r, TKierunek::dol, L("0,5"), L("1"), rysuj), EBladPliku);
  EXPECT_EQ(stan.Przesuwanie, TakNie::nie);
  // The coefficients are moved before drawing and not rolled back: 1 - 2·0,5 = 0 stays although
  // the drawing threw.
  EXPECT_EQ(stan.WybraneB, L("0"));
}

// The shifted graph drawn for real: the circle's centre label.
TEST_F(WykresTest, OpisSrodkaPrzesunietegoOkregu) {
  Skala(4, "-10", "10", "-10", "10", TPodzialka::Jednakowa);
  stan.WybraneA = L("0");
  stan.WybraneB = L("0");
  stan.WybraneC = L("3");
  roboczy.LicznikWykresow = 1;
  TWykres w = Wykres();
  // The scale's own grid steps are the shift distances, so the centre goes from (0, 0) to the next
  // grid line at x = 1.
  Przesun(stan, roboczy, TKierunek::prawo, skala.SkokX, skala.SkokY,
          [&](int t, int n) { RysujFunkcje(w, t, n); });
  EXPECT_EQ(roboczy.SrodekX, L("1"));
  const int sx = PxX("1"), sy = PxY("0");
  EXPECT_EQ(W(sx, sy), Zielony);
  int zielone = 0;
  // The window starts 10 rows below the centre, leaving the centre's own green pixel out of the
  // count.
  for (int y = sy + 10; y < sy + 24; ++y)
    for (int x = sx - 10; x < sx + 30; ++x) zielone += W(x, y) == Zielony;
  EXPECT_GT(zielone, 10);  // "(1 , 0)"
  // Dots of the moved circle: (4, 0) and (-2, 0) on the axis, (1, 3) on top.
  SprawdzKropke(PxX("4"), sy, Czerwony);
  SprawdzKropke(PxX("-2"), sy, Czerwony);
  SprawdzKropke(sx, PxY("3"), Czerwony);
}

}  // namespace
