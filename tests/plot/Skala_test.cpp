// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Skala.h"
#include "wspolne/NazwyPrzypadkow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace grafinka;

namespace {

// Checks the geometry computed from typed axis limits: crossing point, scales, steps, grid line
// lists and labels. Limits go in as text through UstawSkale with a fixed frame, and the filled
// TSkala is compared with tables of worked examples. Further tests cover the choice of the leading
// axis under equal scaling, kinds that ignore the limits, and refused input that must leave the
// earlier geometry in place. The last one checks that converting a value to a pixel agrees with
// the stored grid lines.
TLiczba N(long double v) { return TLiczba::z(v); }

// The frame is 690 pixels wide and 375 high, and pixel y grows downwards. The expected pixels and
// scales in the tables are derived from these four edges, so changing one invalidates them.
TStan Rama() {
  TStan st;
  st.LewaKrawedz = 40;
  st.PrawaKrawedz = 730;
  st.GornaKrawedz = 180;
  st.DolnaKrawedz = 555;
  return st;
}

struct Granice {
  std::string xmin, xmax, ymin, ymax;
};

// The limits typed and the grid option: what the row's name stands for.
void PrintTo(const Granice& g, TPodzialka p, std::ostream* os) {
  *os << g.xmin << ".." << g.xmax << " x " << g.ymin << ".." << g.ymax
      << (p == TPodzialka::Jednakowa ? " jednakowa" : " rozna");
}

// Starts from a fresh TSkala, so nothing carries over from an earlier computation. Tests about
// what survives a second call invoke UstawSkale themselves on the result.
TSkala Policz(const Granice& g, TPodzialka p, int rodzaj = 1) {
  TSkala s;
  UstawSkale(s, Rama(), rodzaj, g.xmin, g.xmax, g.ymin, g.ymax, p);
  return s;
}

// A list up to its first 0, checked to be followed by zeros only.
std::vector<int> Piksele(const std::array<int, RozmiarListySiatki>& a) {
  // Zero can end the list because the frame starts at pixel 40 across and 180 down, so no grid
  // line falls on pixel 0.
  std::vector<int> w;
  std::size_t i = 0;
  for (; i < a.size() && a[i] != 0; ++i) w.push_back(a[i]);
  for (; i < a.size(); ++i) EXPECT_EQ(a[i], 0) << "entry " << i + 1 << " after the end of the list";
  return w;
}

// Zero is a genuine value here, for the line through the origin or for a missing label, so it
// cannot mark the end as it does in Piksele. The caller passes the expected line count instead,
// which must not exceed the array size, and the entries beyond it must be zero.
std::vector<long double> Wartosci(const std::array<TLiczba, RozmiarListySiatki>& a, std::size_t ile) {
  std::vector<long double> w;
  for (std::size_t i = 0; i < ile; ++i) w.push_back(a[i].wartosc());
  for (std::size_t i = ile; i < a.size(); ++i) EXPECT_EQ(a[i].n, 0) << "entry " << i + 1;
  return w;
}

struct PrzypadekSkali {
  const char* nazwa;
  Granice g;
  TPodzialka podzialka;
  // Pixel position of the axis crossing. VX and VY are the values found there: 0 when the range
  // contains 0, otherwise the limit nearest to it, such as -2 for -8..-2 or 2 for 2..10.
  int OX, OY;
  // The scale is pixels per unit, skok is the grid step in units and krokPx the same step in
  // pixels, so 0,2 units at 172,5 pixels per unit make 34,5.
  long double VX, VY, skalaX, skalaY, skokX, skokY, krokPxX, krokPxY;
};

const PrzypadekSkali Skale[] = {
    {"propozycje rodzaju 1, rozna",
     {"-2", "2", "-4", "4"},
     TPodzialka::Rozna,
     385,
     368,
     0,
     0,
     172.5L,
     46.75L,
     0.2L,
     0.4L,
     34.5L,
     18.7L},
    {"propozycje rodzaju 1, jednakowa",
     {"-2", "2", "-4", "4"},
     TPodzialka::Jednakowa,
     385,
     368,
     0,
     0,
     46.75L,
     46.75L,
     0.4L,
     0.4L,
     18.7L,
     18.7L},
    {"y nad zerem",
     {"-2", "2", "0", "8"},
     TPodzialka::Rozna,
     385,
     555,
     0,
     0,
     172.5L,
     46.875L,
     0.2L,
     0.8L,
     34.5L,
     37.5L},
    {"x na prawo od zera",
     {"0", "8", "-2", "2"},
     TPodzialka::Rozna,
     40,
     368,
     0,
     0,
     86.25L,
     93.5L,
     0.8L,
     0.2L,
     69,
     18.7L},
    {"dluzsza czesc lewa",
     {"-15", "5", "-4", "4"},
     TPodzialka::Rozna,
     558,
     368,
     0,
     0,
     34.5333L,
     46.75L,
     1.5L,
     0.4L,
     51.8L,
     18.7L},
    {"krotka czesc lewa",
     {"-0,5", "10", "-4", "4"},
     TPodzialka::Rozna,
     73,
     368,
     0,
     0,
     65.7L,
     46.75L,
     1,
     0.4L,
     65.7L,
     18.7L},
    {"x na lewo od zera, y pod zerem",
     {"-8", "-2", "-6", "-1"},
     TPodzialka::Rozna,
     730,
     180,
     -2,
     -1,
     115,
     75,
     0.6L,
     0.5L,
     69,
     37.5L},
    {"granice z dala od zera na obu osiach",
     {"2", "10", "1", "6"},
     TPodzialka::Rozna,
     40,
     555,
     2,
     1,
     86.25L,
     75,
     0.8L,
     0.5L,
     69,
     37.5L},
    {"jedna os bez dlugosci, jednakowa",
     {"3", "3", "-4", "4"},
     TPodzialka::Jednakowa,
     40,
     368,
     3,
     0,
     46.75L,
     46.75L,
     0.4L,
     0.4L,
     18.7L,
     18.7L},
    {"najmniejszy krok rozny od 0",
     {"0", "0,001", "-4", "4"},
     TPodzialka::Rozna,
     40,
     368,
     0,
     0,
     690000,
     46.75L,
     0.0001L,
     0.4L,
     69,
     18.7L},
};

// GoogleTest finds this overload by argument lookup and uses it to describe the parameter; without
// it the struct would be printed as raw bytes.
void PrintTo(const PrzypadekSkali& c, std::ostream* os) { PrintTo(c.g, c.podzialka, os); }

class Skala : public ::testing::TestWithParam<PrzypadekSkali> {};

TEST_P(Skala, PrzeciecieSkaleIKroki) {
  const auto& c = GetParam();
  TSkala s = Policz(c.g, c.podzialka);
  // Fatal checks come first, since the numbers below mean nothing if the limits were refused.
  ASSERT_EQ(s.SkalaPoprawna, TakNie::tak);
  ASSERT_EQ(s.BladSkali, TakNie::nie);
  EXPECT_EQ(s.ZakresXmin, ZamienNaLiczbe(c.g.xmin));
  EXPECT_EQ(s.ZakresYmax, ZamienNaLiczbe(c.g.ymax));
  EXPECT_EQ(s.PrzecieciePxX, c.OX);
  EXPECT_EQ(s.PrzecieciePxY, c.OY);
  // N rounds the expected value to the same fixed-point type, so these are exact comparisons with
  // no tolerance.
  EXPECT_EQ(s.PrzeciecieX, N(c.VX));
  EXPECT_EQ(s.PrzeciecieY, N(c.VY));
  EXPECT_EQ(s.SkalaX, N(c.skalaX));
  EXPECT_EQ(s.SkalaY, N(c.skalaY));
  EXPECT_EQ(s.SkokX, N(c.skokX));
  EXPECT_EQ(s.SkokY, N(c.skokY));
  EXPECT_EQ(s.KrokPxX, N(c.krokPxX));
  EXPECT_EQ(s.KrokPxY, N(c.krokPxY));
}

// The prefix makes this suite Przyklady/Skala, separate from the plain TEST(Skala, ...) cases
// below. Those use a different fixture class, which GoogleTest does not accept within one suite.
INSTANTIATE_TEST_SUITE_P(Przyklady, Skala, ::testing::ValuesIn(Skale), test::PoNazwie());

struct PrzypadekList {
  const char* nazwa;
  Granice g;
  TPodzialka podzialka;
  std::vector<int> xPx;
  // Both run parallel to xPx. A 0 in opisyX stands for a line without a label as well as for the
  // crossing at 0.
  std::vector<long double> x, opisyX;
  std::vector<int> yPx;
  std::vector<long double> opisyY;
};

// The y lists of -4..4 with a pixel step of 18.7: the crossing twice.
const std::vector<int> YPx44 = {181, 200, 218, 237, 256, 274, 293, 312, 331, 349, 368,
                                368, 387, 405, 424, 443, 462, 480, 499, 518, 536, 555};
// Labels go to lines an even number of steps from the crossing: 0,8 is two steps of 0,4 away,
// while 0,4 itself gets a 0. This vector and YPx44 must stay above Listy, because globals in one
// file are initialised from top to bottom and Listy copies them.
const std::vector<long double> YOpisy44 = {4, 0, 3.2L,  0, 2.4L,  0, 1.6L,  0, 0.8L,  0, 0,
                                           0, 0, -0.8L, 0, -1.6L, 0, -2.4L, 0, -3.2L, 0, -4};

// Lines stand at whole steps from the crossing, not from the limits. With -15..5 and a step of 1,5
// the last one is 4,5 at pixel 713, and the limit 5 gets none. With -0,5..10 the left part is
// shorter than one step, and the list begins at 1 on pixel 139, without an entry for the crossing
// at 73. The y lists hold the crossing twice when the range extends to both sides of it, and once
// for 0..8.
const PrzypadekList Listy[] = {
    {"rozna -2..2 x -4..4",
     {"-2", "2", "-4", "4"},
     TPodzialka::Rozna,
     {40, 75, 109, 143, 178, 213, 247, 281, 316, 351, 385, 419, 454, 489, 523, 557, 592, 627, 661, 695, 730},
     {-2,   -1.8L, -1.6L, -1.4L, -1.2L, -1,   -0.8L, -0.6L, -0.4L, -0.2L, 0,
      0.2L, 0.4L,  0.6L,  0.8L,  1,     1.2L, 1.4L,  1.6L,  1.8L,  2},
     {-2, 0, -1.6L, 0, -1.2L, 0, -0.8L, 0, -0.4L, 0, 0, 0, 0.4L, 0, 0.8L, 0, 1.2L, 0, 1.6L, 0, 2},
     YPx44,
     YOpisy44},
    {"jednakowa -2..2 x -4..4",
     {"-2", "2", "-4", "4"},
     TPodzialka::Jednakowa,
     {291, 310, 329, 348, 366, 385, 404, 422, 441, 460, 479},
     {-2, -1.6L, -1.2L, -0.8L, -0.4L, 0, 0.4L, 0.8L, 1.2L, 1.6L, 2},
     {0, -1.6L, 0, -0.8L, 0, 0, 0, 0.8L, 0, 1.6L, 0},
     YPx44,
     YOpisy44},
    {"rozna -2..2 x 0..8",
     {"-2", "2", "0", "8"},
     TPodzialka::Rozna,
     {40, 75, 109, 143, 178, 213, 247, 281, 316, 351, 385, 419, 454, 489, 523, 557, 592, 627, 661, 695, 730},
     {-2,   -1.8L, -1.6L, -1.4L, -1.2L, -1,   -0.8L, -0.6L, -0.4L, -0.2L, 0,
      0.2L, 0.4L,  0.6L,  0.8L,  1,     1.2L, 1.4L,  1.6L,  1.8L,  2},
     {-2, 0, -1.6L, 0, -1.2L, 0, -0.8L, 0, -0.4L, 0, 0, 0, 0.4L, 0, 0.8L, 0, 1.2L, 0, 1.6L, 0, 2},
     {180, 217, 255, 293, 330, 367, 405, 443, 480, 517, 555},
     {8, 0, 6.4L, 0, 4.8L, 0, 3.2L, 0, 1.6L, 0, 0}},
    {"rozna 0..8 x -2..2",
     {"0", "8", "-2", "2"},
     TPodzialka::Rozna,
     {40, 109, 178, 247, 316, 385, 454, 523, 592, 661, 730},
     {0, 0.8L, 1.6L, 2.4L, 3.2L, 4, 4.8L, 5.6L, 6.4L, 7.2L, 8},
     {0, 0, 1.6L, 0, 3.2L, 0, 4.8L, 0, 6.4L, 0, 8},
     {181, 200, 218, 237, 256, 274, 293, 312, 331, 349, 368,
      368, 387, 405, 424, 443, 462, 480, 499, 518, 536, 555},
     {2, 0, 1.6L, 0, 1.2L, 0, 0.8L, 0, 0.4L, 0, 0, 0, 0, -0.4L, 0, -0.8L, 0, -1.2L, 0, -1.6L, 0, -2}},
    {"rozna -15..5 x -4..4",
     {"-15", "5", "-4", "4"},
     TPodzialka::Rozna,
     {40, 92, 144, 195, 247, 299, 351, 403, 454, 506, 558, 610, 662, 713},
     {-15, -13.5L, -12, -10.5L, -9, -7.5L, -6, -4.5L, -3, -1.5L, 0, 1.5L, 3, 4.5L},
     {-15, 0, -12, 0, -9, 0, -6, 0, -3, 0, 0, 0, 3, 0},
     YPx44,
     YOpisy44},
    {"rozna -0,5..10 x -4..4",
     {"-0,5", "10", "-4", "4"},
     TPodzialka::Rozna,
     {139, 204, 270, 336, 401, 467, 533, 599, 664, 730},
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     {0, 2, 0, 4, 0, 6, 0, 8, 0, 10},
     YPx44,
     YOpisy44},
    {"jednakowa 3..3 x -4..4: bez linii x",
     {"3", "3", "-4", "4"},
     TPodzialka::Jednakowa,
     {},
     {},
     {},
     YPx44,
     YOpisy44},
};

void PrintTo(const PrzypadekList& c, std::ostream* os) { PrintTo(c.g, c.podzialka, os); }

class ListySiatki : public ::testing::TestWithParam<PrzypadekList> {};

TEST_P(ListySiatki, PikseleWartosciIOpisy) {
  const auto& c = GetParam();
  TSkala s = Policz(c.g, c.podzialka);
  ASSERT_EQ(s.BladSkali, TakNie::nie);
  EXPECT_EQ(Piksele(s.LinieXPx), c.xPx);
  // The expected length is used for the count, so a surplus value in the array shows up as a
  // nonzero entry past the end.
  EXPECT_EQ(Wartosci(s.LinieX, c.xPx.size()), c.x);
  EXPECT_EQ(Wartosci(s.OpisyX, c.xPx.size()), c.opisyX);
  EXPECT_EQ(Piksele(s.LinieYPx), c.yPx);
  EXPECT_EQ(Wartosci(s.OpisyY, c.yPx.size()), c.opisyY);
}

INSTANTIATE_TEST_SUITE_P(Przyklady, ListySiatki, ::testing::ValuesIn(Listy), test::PoNazwie());

// Under equal scaling the part of an axis with the fewest pixels per unit sets the scale for both.
// On a tie the scale is the same either way, so the step reveals which axis led: 0,92 is a tenth
// of 9,2 and 0,5 a tenth of 5.
TEST(Skala, JednakowaOsWiodacaIRemisy) {
  struct {
    Granice g;
    long double skala, skok;
  } przypadki[] = {
      // Lower part of OY is the smallest candidate: OY leads, the x step is OY's.
      {{"-4", "4", "-4", "4"}, 46.75L, 0.4L},
      // OX's right part (345 / 10) is the smallest: OX leads, the y step is OX's.
      {{"-10", "10", "-1", "1"}, 34.5L, 1},
      // 690 / 9,2 = 375 / 5 = 75: the right part of OX comes first and leads.
      {{"0", "9,2", "0", "5"}, 75, 0.92L},
      // 375 / 5 = 690 / 9,2 = 75: the upper part of OY comes before the left part of OX.
      {{"-9,2", "0", "0", "5"}, 75, 0.5L},
  };
  for (const auto& p : przypadki) {
    TSkala s = Policz(p.g, TPodzialka::Jednakowa);
    ASSERT_EQ(s.BladSkali, TakNie::nie) << p.g.xmin;
    EXPECT_EQ(s.SkalaX, N(p.skala)) << p.g.xmin << ".." << p.g.xmax;
    EXPECT_EQ(s.SkalaY, N(p.skala));
    EXPECT_EQ(s.SkokX, N(p.skok)) << p.g.xmin << ".." << p.g.xmax;
    EXPECT_EQ(s.SkokY, N(p.skok));
  }
  // OX leads here with a step of 1, which leaves one line on each side of the y crossing, 34
  // pixels away. Being one step out, an odd number, they carry no label.
  TSkala s = Policz({"-10", "10", "-1", "1"}, TPodzialka::Jednakowa);
  EXPECT_EQ(Piksele(s.LinieYPx), (std::vector<int>{334, 368, 368, 402}));  // 34.5 rounds to 34
  EXPECT_EQ(Wartosci(s.OpisyY, 4), (std::vector<long double>{0, 0, 0, 0}));
}

TEST(Skala, TrygonometryczneUstalajaTylkoPrzeciecie) {
  for (int rodzaj : {5, 6, 7, 8}) {
    TSkala s = Policz({"-2", "2", "-4", "4"}, TPodzialka::Rozna);
    // A copy taken before the second call, to compare the fields that this call must leave alone.
    const TSkala przed = s;
    // Empty and malformed limits are passed on purpose: for these kinds they are not examined, and
    // the scale still counts as correct.
    UstawSkale(s, Rama(), rodzaj, "", "abc", "1,2,3", "", TPodzialka::brak);
    EXPECT_EQ(s.SkalaPoprawna, TakNie::tak) << rodzaj;
    EXPECT_EQ(s.BladSkali, TakNie::nie);
    // A third of the frame's width from the left edge, 40 + 690/3, whatever limits were in force
    // before.
    EXPECT_EQ(s.PrzecieciePxX, 270);
    EXPECT_EQ(s.PrzecieciePxY, 368);
    EXPECT_EQ(s.PrzeciecieX.n, 0);
    EXPECT_EQ(s.PrzeciecieY.n, 0);
    EXPECT_TRUE(Piksele(s.LinieXPx).empty());
    EXPECT_TRUE(Piksele(s.LinieYPx).empty());
    // Scales, steps and limits stay as the last algebraic computation left them.
    EXPECT_EQ(s.SkalaX, przed.SkalaX);
    EXPECT_EQ(s.SkokY, przed.SkokY);
    EXPECT_EQ(s.ZakresXmax, przed.ZakresXmax);
  }
}

struct PrzypadekOdmowy {
  const char* nazwa;
  Granice g;
  TPodzialka podzialka;
  // UstawSkale reports an error for every row, but the answer here differs: nie when the typed
  // limits themselves are rejected, tak when they pass and the computation then fails.
  TakNie poprawna;  // what SprawdzGranice answers
};

// Numbers keep four decimal places in 64 bits. So 9999999999999999 cannot be stored at all, while
// ±900000000000000 can, but their distance of 1,8·10^15 cannot. A longer part of 0,0005 would need
// a step of 0,00005, which rounds to 0. Equal limits pass unless both are 0, and then need equal
// scaling and another axis with some length.
const PrzypadekOdmowy Odmowy[] = {
    {"xmin wiekszy od xmax", {"2", "-2", "-4", "4"}, TPodzialka::Rozna, TakNie::nie},
    {"ymin wiekszy od ymax", {"-2", "2", "4", "-4"}, TPodzialka::Rozna, TakNie::nie},
    {"puste pole", {"-2", "2", "", "4"}, TPodzialka::Rozna, TakNie::nie},
    {"dwa przecinki", {"-2", "1,2,3", "-4", "4"}, TPodzialka::Rozna, TakNie::nie},
    {"nie liczba", {"-2", "2", "-4", "x"}, TPodzialka::Rozna, TakNie::nie},
    {"sam minus", {"-", "2", "-4", "4"}, TPodzialka::Rozna, TakNie::nie},
    {"zero i zero na OX", {"0", "0", "-4", "4"}, TPodzialka::Rozna, TakNie::nie},
    {"zero i zero na OY", {"-2", "2", "0", "0"}, TPodzialka::Jednakowa, TakNie::nie},
    {"wartosc poza zakresem liczb", {"-2", "9999999999999999", "-4", "4"}, TPodzialka::Rozna, TakNie::nie},
    // Pass the check but leave nothing to compute:
    {"rowne granice przy rozna", {"3", "3", "-4", "4"}, TPodzialka::Rozna, TakNie::tak},
    {"obie osie bez dlugosci", {"3", "3", "5", "5"}, TPodzialka::Jednakowa, TakNie::tak},
    {"dluzsza czesc 0,0005 daje krok 0", {"0", "0,0005", "-4", "4"}, TPodzialka::Rozna, TakNie::tak},
    {"dlugosc poza zakresem liczb",
     {"-900000000000000", "900000000000000", "-4", "4"},
     TPodzialka::Rozna,
     TakNie::tak},
    {"wiecej linii niz miesci lista",
     {"-1", "900000000000000", "-4", "4"},
     TPodzialka::Jednakowa,
     TakNie::tak},
};

void PrintTo(const PrzypadekOdmowy& c, std::ostream* os) { PrintTo(c.g, c.podzialka, os); }

class OdmowaSkali : public ::testing::TestWithParam<PrzypadekOdmowy> {};

TEST_P(OdmowaSkali, ZostawiaPoprzedniaGeometrie) {
  const auto& c = GetParam();
  // A separate object, so that the check on its own does not touch the geometry compared below.
  TSkala sprawdzona;
  SprawdzGranice(sprawdzona, 1, c.g.xmin, c.g.xmax, c.g.ymin, c.g.ymax);
  EXPECT_EQ(sprawdzona.SkalaPoprawna, c.poprawna);

  // The x limits -15..5 occur in no refused row, so a partly applied x range would show in the
  // comparison.
  TSkala s = Policz({"-15", "5", "-4", "4"}, TPodzialka::Rozna);
  ASSERT_EQ(s.BladSkali, TakNie::nie);
  TSkala oczekiwana = s;
  UstawSkale(s, Rama(), 1, c.g.xmin, c.g.xmax, c.g.ymin, c.g.ymax, c.podzialka);
  EXPECT_EQ(s.BladSkali, TakNie::tak);
  // The two flags are the only differences allowed. Comparing whole objects also covers the lists,
  // scales and stored limits.
  oczekiwana.BladSkali = TakNie::tak;
  oczekiwana.SkalaPoprawna = c.poprawna;
  EXPECT_TRUE(s == oczekiwana) << "the refused limits changed the geometry";

  // The next good limits are accepted again.
  UstawSkale(s, Rama(), 1, "-2", "2", "-4", "4", TPodzialka::Rozna);
  EXPECT_EQ(s.BladSkali, TakNie::nie);
  EXPECT_EQ(s.PrzecieciePxX, 385);
}

INSTANTIATE_TEST_SUITE_P(Granice, OdmowaSkali, ::testing::ValuesIn(Odmowy), test::PoNazwie());

TEST(Skala, SprawdzeniePrzyjmujeCoMogaZawieracPola) {
  // Padding spaces and a trailing comma, as in "1,", are accepted. So are equal limits other than
  // 0 and a single limit of 0.
  const Granice dobre[] = {{"-2", "2", "-4", "4"},   {"3", "3", "-4", "4"},     {"0", "8", "0", "8"},
                           {" -2", "2 ", "-4", "4"}, {"-0,5", "10", "-4", "4"}, {"-8", "0", "0", "1,"}};
  for (const auto& g : dobre) {
    TSkala s;
    SprawdzGranice(s, 1, g.xmin, g.xmax, g.ymin, g.ymax);
    EXPECT_EQ(s.SkalaPoprawna, TakNie::tak) << g.xmin << " " << g.xmax << " " << g.ymin << " " << g.ymax;
  }
}

TEST(Skala, StartujeZZeramiINieustawiona) {
  TSkala s;
  // Before the first computation both flags are puste, a third state distinct from yes and no.
  EXPECT_EQ(s.BladSkali, TakNie::puste);
  EXPECT_EQ(s.SkalaPoprawna, TakNie::puste);
  EXPECT_EQ(s.SkalaX.n, 0);
  EXPECT_TRUE(Piksele(s.LinieXPx).empty());
}

TEST(Skala, PrzeliczenieZgodneZLiniamiSiatki) {
  TSkala s = Policz({"-2", "2", "-4", "4"}, TPodzialka::Rozna);
  // The loop relies on the 0 that ends the list. Pixels must match exactly, or plotted points
  // would sit beside the grid lines.
  for (int i = 0; s.LinieXPx[i] != 0; ++i) EXPECT_EQ(PikselX(s, s.LinieX[i]), s.LinieXPx[i]) << i;
  // 4·46,75 = 187 pixels above 368 gives 181, one short of the top edge at 180, because the
  // crossing was rounded down the screen from 367,5.
  EXPECT_EQ(PikselY(s, N(4)), 181);
  EXPECT_EQ(PikselY(s, N(-4)), 555);
  EXPECT_EQ(PikselY(s, N(0)), 368);
  // Symmetric rounding: 1 and -1 land 172 pixels (172.5 to even) either side.
  EXPECT_EQ(PikselX(s, N(1)), 557);
  EXPECT_EQ(PikselX(s, N(-1)), 213);
  // Off the crossing value: limits 2..10 put x = 2 on the left edge.
  s = Policz({"2", "10", "1", "6"}, TPodzialka::Rozna);
  // The distance is measured from the crossing value, not from 0: (2 - 2)·86,25 = 0 stays on the
  // left edge, and (10 - 2)·86,25 = 690 reaches the right one.
  EXPECT_EQ(PikselX(s, N(2)), 40);
  EXPECT_EQ(PikselX(s, N(10)), 730);
  EXPECT_EQ(PikselY(s, N(1)), 555);
  EXPECT_EQ(PikselY(s, N(6)), 180);
  // The largest storable number, multiplied by 86,25 pixels per unit, no longer fits, so the
  // conversion must throw and not return a wrapped pixel.
  EXPECT_THROW(PikselX(s, TLiczba::surowa(INT64_MAX)), EPrzepelnienie);
}

}  // namespace
