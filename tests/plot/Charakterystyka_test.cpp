// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Charakterystyka.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "WykresPomoc.h"
#include "plot/Przesuniecie.h"
#include "ui/Plotno.h"

using namespace grafinka;
using namespace grafinka::test;

namespace {

// Field texts after one draw; "-" stands for a field left unwritten.
struct Pola {
  // The order follows the TEXTS checked in the test body: value at x = 0, two zeros, then Edit1 to
  // Edit3. Only the parabola rows expect text in the last three: for x² - 4 they are Δ = 0 + 16 =
  // 16 and the vertex (0; -4).
  const char *dlaZera, *zerowe1, *zerowe2, *e1, *e2, *e3;
};

// One row of the table below. Rows are filled by position, so a field added or moved here shifts
// the meaning of every row. Numbers are kept as text with a decimal comma, because the test hands
// them to Skala and L in that form.
struct Przypadek {
  const char* nazwa;
  int rodzaj;
  const char *xmin, *xmax, *ymin, *ymax;
  const char *a, *b, *c;
  Pola pola;
  TakNie dlaZera, zerowe1, zerowe2;
};

// An absent entry becomes "-", which differs from "nie ma": the first means the draw did not touch
// the field, the second that it wrote that no such value exists.
std::string Pole(const TTekstyPol& t, TPoleWyniku p) { return t[p].value_or("-"); }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Przypadek; without it a failure would print the parameter as raw bytes.
void PrintTo(const Przypadek& p, std::ostream* os) {
  *os << "rodzaj " << p.rodzaj << ", a=" << p.a << " b=" << p.b << " c=" << p.c;
}

class WartosciCharakterystyczne : public WykresTest, public ::testing::WithParamInterface<Przypadek> {};

// Texts and flags are checked apart because one does not follow from the other: the circle row
// expects no text at all and still JestDlaZera = tak.
TEST_P(WartosciCharakterystyczne, TekstyIFlagiZnacznikow) {
  const Przypadek& p = GetParam();
  Skala(p.rodzaj, p.xmin, p.xmax, p.ymin, p.ymax);
  Slot(1, L(p.a), L(p.b), L(p.c));
  const TWartosciWykresu v = Oblicz(1);  // the flags start as the draw command leaves them
  const TTekstyPol& t = v.Teksty;
  EXPECT_EQ(Pole(t, TPoleWyniku::DlaZeraE), p.pola.dlaZera);
  EXPECT_EQ(Pole(t, TPoleWyniku::Zerowe1E), p.pola.zerowe1);
  EXPECT_EQ(Pole(t, TPoleWyniku::Zerowe2E), p.pola.zerowe2);
  EXPECT_EQ(Pole(t, TPoleWyniku::Edit1), p.pola.e1);
  EXPECT_EQ(Pole(t, TPoleWyniku::Edit2), p.pola.e2);
  EXPECT_EQ(Pole(t, TPoleWyniku::Edit3), p.pola.e3);
  EXPECT_EQ(v.Znaczniki.JestDlaZera, p.dlaZera);
  EXPECT_EQ(v.Znaczniki.JestZerowe1, p.zerowe1);
  EXPECT_EQ(v.Znaczniki.JestZerowe2, p.zerowe2);
}

// Short names keep the rows readable. The last three entries of a row are JestDlaZera, JestZerowe1
// and JestZerowe2, in that order.
const TakNie T = TakNie::tak, N = TakNie::nie;

// The first field of a row becomes the test's name through the lambda at the end, so it must be
// unique and hold only ASCII letters, digits or underscores. Zeros are listed in the order (-b -
// √Δ) / 2a, then (-b + √Δ) / 2a. For -x² + 4 that is (0 - 4) / -2 = 2 first and -2 second, the
// reverse of x² - 4. A double zero, as in x² + 2x + 1, fills the first field and leaves "nie ma"
// in the second.
INSTANTIATE_TEST_SUITE_P(
    Rodzaje, WartosciCharakterystyczne,
    ::testing::Values(
        Przypadek{"Prosta2xMinus3",
                  1,
                  "-5",
                  "5",
                  "-5",
                  "5",
                  "2",
                  "-3",
                  "0",
                  {"-3", "1,5", "nie ma", "-", "-", "-"},
                  T,
                  T,
                  N},
        Przypadek{"ProstaPolowka",
                  1,
                  "-5",
                  "5",
                  "-5",
                  "5",
                  "0,5",
                  "1",
                  "0",
                  {"1", "-2", "nie ma", "-", "-", "-"},
                  T,
                  T,
                  N},
        Przypadek{"ProstaCzteryMiejscaPoPrzecinku",
                  1,
                  "-5",
                  "5",
                  "-5",
                  "5",
                  "1",
                  "0,3333",
                  "0",
                  {"0,3333", "-0,3333", "nie ma", "-", "-", "-"},
                  T,
                  T,
                  N},
        Przypadek{"ProstaDokladnyIloraz",
                  1,
                  "-5",
                  "5",
                  "-5",
                  "5",
                  "3",
                  "1",
                  "0",
                  {"1", "-0,333333333333333", "nie ma", "-", "-", "-"},
                  T,
                  T,
                  N},
        Przypadek{"ProstaToOs",
                  1,
                  "-5",
                  "5",
                  "-5",
                  "5",
                  "0",
                  "0",
                  "0",
                  {"0", "oś OX", "-", "-", "-", "-"},
                  T,
                  N,
                  N},
        Przypadek{"ProstaRownolegla",
                  1,
                  "-5",
                  "5",
                  "-5",
                  "5",
                  "0",
                  "2",
                  "0",
                  {"2", "nie ma", "-", "-", "-", "-"},
                  T,
                  N,
                  N},
        // OX without 0: the y-intercept field is not rewritten.
        Przypadek{"ProstaNaPrawoOdZera",
                  1,
                  "1",
                  "5",
                  "-5",
                  "5",
                  "2",
                  "-3",
                  "0",
                  {"-", "1,5", "nie ma", "-", "-", "-"},
                  N,
                  T,
                  N},
        Przypadek{"ParabolaDwaZera",
                  2,
                  "-5",
                  "5",
                  "-20",
                  "20",
                  "1",
                  "0",
                  "-4",
                  {"-4", "-2", "2", "16", "0", "-4"},
                  T,
                  T,
                  T},
        Przypadek{"ParabolaOdbita",
                  2,
                  "-5",
                  "5",
                  "-20",
                  "20",
                  "-1",
                  "0",
                  "4",
                  {"4", "2", "-2", "16", "0", "4"},
                  T,
                  T,
                  T},
        Przypadek{"ParabolaBezZer",
                  2,
                  "-5",
                  "5",
                  "-20",
                  "20",
                  "1",
                  "0",
                  "1",
                  {"1", "nie ma", "nie ma", "-4", "0", "1"},
                  T,
                  N,
                  N},
        Przypadek{"ParabolaJednoZero",
                  2,
                  "-5",
                  "5",
                  "-20",
                  "20",
                  "1",
                  "2",
                  "1",
                  {"1", "-1", "nie ma", "0", "-1", "0"},
                  T,
                  T,
                  N},
        // a = 0: the line y = 2x + 1 with its zero; no Δ, p or q.
        Przypadek{"ParabolaPlaska",
                  2,
                  "-5",
                  "5",
                  "-20",
                  "20",
                  "0",
                  "2",
                  "1",
                  {"1", "-0,5", "nie ma", "nie ma", "nie ma", "nie ma"},
                  T,
                  T,
                  N},
        Przypadek{
            "Hiperbola", 3, "-2", "2", "-20", "20", "2", "0", "0", {"-", "-", "-", "-", "-", "-"}, N, N, N},
        Przypadek{
            "Okrag", 4, "-10", "10", "-10", "10", "2", "3", "4", {"-", "-", "-", "-", "-", "-"}, T, N, N},
        Przypadek{"PotegaZero",
                  9,
                  "-2",
                  "2",
                  "-2",
                  "2",
                  "0",
                  "0",
                  "0",
                  {"1", "nie ma", "nie ma", "-", "-", "-"},
                  T,
                  N,
                  N},
        Przypadek{"PotegaDwa",
                  9,
                  "-2",
                  "2",
                  "-2",
                  "2",
                  "2",
                  "0",
                  "0",
                  {"0", "0", "nie ma", "-", "-", "-"},
                  T,
                  T,
                  N},
        Przypadek{"PotegaPierwiastek",
                  9,
                  "-2",
                  "2",
                  "-2",
                  "2",
                  "0,5",
                  "0",
                  "0",
                  {"0", "0", "nie ma", "-", "-", "-"},
                  T,
                  T,
                  N},
        Przypadek{"PotegaMinusDwa",
                  9,
                  "-2",
                  "2",
                  "-2",
                  "2",
                  "-2",
                  "0",
                  "0",
                  {"nie ma", "nie ma", "nie ma", "-", "-", "-"},
                  N,
                  N,
                  N},
        Przypadek{"PotegaMinusPol",
                  9,
                  "-2",
                  "2",
                  "-2",
                  "2",
                  "-0,5",
                  "0",
                  "0",
                  {"nie ma", "nie ma", "nie ma", "-", "-", "-"},
                  N,
                  N,
                  N},
        Przypadek{"Wykladnicza",
                  10,
                  "-2",
                  "2",
                  "0",
                  "8",
                  "2",
                  "0",
                  "0",
                  {"1", "nie ma", "nie ma", "-", "-", "-"},
                  T,
                  N,
                  N},
        Przypadek{"WykladniczaUjemnaPodstawa",
                  10,
                  "-2",
                  "2",
                  "0",
                  "8",
                  "-2",
                  "0",
                  "0",
                  {"1", "nie ma", "nie ma", "-", "-", "-"},
                  T,
                  N,
                  N},
        Przypadek{"WykladniczaZerowaPodstawa",
                  10,
                  "-2",
                  "2",
                  "0",
                  "8",
                  "0",
                  "0",
                  "0",
                  {"-", "nie ma", "nie ma", "-", "-", "-"},
                  N,
                  N,
                  N},
        Przypadek{"LogarytmPodstawa2",
                  11,
                  "0",
                  "8",
                  "-2",
                  "2",
                  "2",
                  "0",
                  "0",
                  {"nie ma", "1", "nie ma", "-", "-", "-"},
                  N,
                  T,
                  N},
        Przypadek{"LogarytmPodstawaJednaDziesiata",
                  11,
                  "0",
                  "8",
                  "-2",
                  "2",
                  "0,1",
                  "0",
                  "0",
                  {"nie ma", "1", "nie ma", "-", "-", "-"},
                  N,
                  T,
                  N},
        Przypadek{"LogarytmPodstawa1",
                  11,
                  "0",
                  "8",
                  "-2",
                  "2",
                  "1",
                  "0",
                  "0",
                  {"nie ma", "1", "nie ma", "-", "-", "-"},
                  N,
                  T,
                  N},
        Przypadek{"LogarytmUjemnaPodstawa",
                  11,
                  "0",
                  "8",
                  "-2",
                  "2",
                  "-2",
                  "0",
                  "0",
                  {"nie ma", "1", "nie ma", "-", "-", "-"},
                  N,
                  T,
                  N},
        Przypadek{"LogarytmZerowaPodstawa",
                  11,
                  "0",
                  "8",
                  "-2",
                  "2",
                  "0",
                  "0",
                  "0",
                  {"nie ma", "1", "nie ma", "-", "-", "-"},
                  N,
                  T,
                  N}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

// Checks the markers as pixels on the bitmap and as the coordinates reported in Znaczniki, so that
// a marker drawn in one place and reported in another fails.
TEST_F(WykresTest, MiejscaZnacznikowPotegowejILogarytmicznej) {
  Skala(9, "-2", "2", "-2", "2");
  Slot(1, L("0"));
  Rysuj(1, 1);
  // a = 0: the maroon marker at height 1 on OY, no zero marker.
  SprawdzKropke(skala.PrzecieciePxX, PxY("1"), Bordowy);
  // DlaZeraPx is a row of pixels; its column needs no field, as the point for x = 0 lies on OY
  // here.
  EXPECT_EQ(wynik.Znaczniki.DlaZeraPx, PxY("1"));

  // The same slot is filled again and redrawn, so the checks below see the new exponent and not
  // the curve for a = 0.
  Slot(1, L("2"));
  Rysuj(1, 1);
  // a = 2: blue first, then maroon over it at the crossing point.
  SprawdzKropke(skala.PrzecieciePxX, skala.PrzecieciePxY, Bordowy);
  // With 0² = 0 the zero and the value at x = 0 are one point. Zerowe1Px is its column and
  // DlaZeraPx its row, so both must equal the crossing of the axes.
  EXPECT_EQ(wynik.Znaczniki.Zerowe1Px, skala.PrzecieciePxX);
  EXPECT_EQ(wynik.Znaczniki.DlaZeraPx, skala.PrzecieciePxY);

  Skala(11, "0", "8", "-2", "2");
  Slot(1, L("1"));  // no point has a value, the zero is still marked
  Rysuj(1, 1);
  // Red is the colour of the curve's dots, so a count of zero shows that base 1 drew no point at
  // all.
  EXPECT_EQ(Policz(Czerwony), 0);
  // A logarithm is zero at x = 1 whatever its base, hence the marker without a curve.
  SprawdzKropke(PxX("1"), skala.PrzecieciePxY, Niebieski);
}

TEST_F(WykresTest, ZnacznikiZerParabolyIIchKolejnosc) {
  Skala(2, "-5", "5", "-20", "20");
  // Δ = 1 + 24 = 25, so the zeros come out as (-1 - 5) / -2 = 3 and (-1 + 5) / -2 = -2.
  Slot(1, L("-1"), L("1"), L("6"));  // zeros 3 and -2: the first one is the larger for a < 0
  Rysuj(1, 1);
  EXPECT_EQ(pola[TPoleWyniku::Zerowe1E], "3");
  EXPECT_EQ(pola[TPoleWyniku::Zerowe2E], "-2");
  SprawdzKropke(PxX("3"), skala.PrzecieciePxY, Niebieski);
  SprawdzKropke(PxX("-2"), skala.PrzecieciePxY, Niebieski);
  SprawdzKropke(skala.PrzecieciePxX, PxY("6"), Bordowy);
  // Drawn by the draw command: no vertex disc.
  const int wx = PxX("0,5"), wy = PxY("6,25");
  // The vertex is at x = -1 / -2 = 0,5 with the value -0,25 + 0,5 + 6 = 6,25. Its pixel is
  // reported even though no disc is drawn there.
  EXPECT_EQ(wynik.Znaczniki.WierzcholekPxX, wx);
  EXPECT_EQ(wynik.Znaczniki.WierzcholekPxY, wy);
  EXPECT_NE(W(wx, wy), Zielony);
}

TEST_F(WykresTest, PrzesunietaParabolaPokazujeWierzcholekZOpisem) {
  Skala(2, "-5", "5", "-20", "20");
  ASSERT_EQ(skala.SkokX, L("0,5"));
  // The starting state of a shift is set by hand here: the coefficients of y = x² and a count of
  // one graph. Przesun reads the coefficients and overwrites them with the shifted ones.
  stan.WybraneA = L("1");
  stan.WybraneB = L("0");
  stan.WybraneC = L("0");
  roboczy.LicznikWykresow = 1;
  TWykres w = Wykres();
  // Przesun calls this back to redraw with the new coefficients. It holds w by reference, so w
  // must outlive the shift. The returned result is dropped, since this test looks at the bitmap.
  auto rysuj = [&](int t, int n) { RysujFunkcje(w, t, n); };
  Przesun(stan, roboczy, TKierunek::lewo, L("1"), skala.SkokY, rysuj);
  // One unit to the left turns x² into (x + 1)² = x² + 2x + 1, so b becomes 2 and c becomes 1,
  // with the vertex at (-1; 0).
  EXPECT_EQ(stan.WybraneB, L("2"));
  EXPECT_EQ(stan.WybraneC, L("1"));
  const int wx = PxX("-1"), wy = PxY("0");
  EXPECT_EQ(W(wx, wy), Zielony);
  // Four pixels left of the centre lies the disc's black outline.
  EXPECT_EQ(W(wx - 4, wy), Czarny);
  // The label "(-1,00 , 0,00)" in green on silver below the vertex.
  QImage wzor(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_RGB32);
  // The expected label is painted with the same canvas class instead of being stored as pixels, so
  // the comparison does not depend on the font of the machine.
  wzor.fill(Srebrny);
  {
    // The inner block ends the life of the canvas before the pixels of wzor are read below.
    Plotno p(wzor);
    p.Czcionka.Rozmiar = 10;
    p.Czcionka.Kolor = QColor(Zielony);
    p.Pedzel = TPedzel{QColor(Srebrny), false};
    // The label starts 20 px left of the vertex and 10 px below it. W counts from an origin 19 px
    // left of and 120 px above the bitmap's corner, so both offsets are taken off here and again
    // when wzor is read.
    p.Tekst(wx - 20 - 19, wy + 10 - 120, "(-1,00 , 0,00)");
  }
  int zielone = 0, zgodne = 0;
  for (int y = wy + 10; y < wy + 24; ++y)
    for (int x = wx - 20; x < wx + 60; ++x) {
      const QRgb z = wzor.pixel(x - 19, y - 120);
      // Just the pure green pixels of the reference are compared; background and any blended edge
      // pixels are passed over.
      if (z != Zielony) continue;
      ++zielone;
      zgodne += W(x, y) == Zielony;
    }
  // Without this lower bound an empty reference would pass the next check as 0 equal to 0.
  EXPECT_GT(zielone, 20);
  EXPECT_EQ(zgodne, zielone);
  // The flag is on only for the redraw of a shift; left on, the next plain draw would show labels
  // too.
  EXPECT_EQ(stan.Przesuwanie, TakNie::nie);
}

TEST_F(WykresTest, OpisWierzcholkaNadParabolaWDol) {
  Skala(2, "-5", "5", "-20", "20");
  stan.WybraneA = L("-1");
  stan.WybraneB = L("0");
  stan.WybraneC = L("4");
  roboczy.LicznikWykresow = 1;
  TWykres w = Wykres();
  Przesun(stan, roboczy, TKierunek::prawo, L("1"), skala.SkokY, [&](int t, int n) { RysujFunkcje(w, t, n); });
  // The curve -x² + 4 moved one unit right is -(x - 1)² + 4, so the vertex goes from (0; 4) to (1;
  // 4) and its height stays.
  EXPECT_EQ(roboczy.WierzcholekX, L("1"));
  EXPECT_EQ(roboczy.WierzcholekY, L("4"));
  const int wx = PxX("1"), wy = PxY("4");
  EXPECT_EQ(W(wx, wy), Zielony);
  // Counts green pixels in the label's columns, from row od up to but not including do_.
  auto zielone = [&](int od, int do_) {
    int n = 0;
    for (int y = od; y < do_; ++y)
      for (int x = wx - 20; x < wx + 60; ++x) n += W(x, y) == Zielony;
    return n;
  };
  // The range stops 6 px above the vertex, clear of the disc, whose own green centre would
  // otherwise be counted as label text.
  EXPECT_GT(zielone(wy - 20, wy - 6), 20);
  // These are the rows where an upward parabola has its label; here they must stay empty.
  EXPECT_EQ(zielone(wy + 10, wy + 24), 0);
}

TEST(OpisyZnacznikow, StaleTeksty) {
  EXPECT_EQ(OpisWierzcholka(L("-1"), L("0")), "(-1,00 , 0,00)");
  // 0,125 is an exact half at two decimals and becomes 0,13, not the even 0,12. Pixel positions,
  // in contrast, round halves to even.
  EXPECT_EQ(OpisWierzcholka(L("0,125"), L("-2,5")), "(0,13 , -2,50)");
  EXPECT_EQ(OpisSrodka(L("1"), L("0")), "(1 , 0)");
  EXPECT_EQ(OpisSrodka(L("2"), L("3")), "(2 , 3)");
  // The centre's label has whole numbers, rounded to the nearest: -1,4 gives -1 and 2,6 gives 3.
  EXPECT_EQ(OpisSrodka(L("-1,4"), L("2,6")), "(-1 , 3)");
}

TEST_F(WykresTest, OpisSrodkaTylkoPodczasPrzesuwania) {
  Skala(4, "-10", "10", "-10", "10", TPodzialka::Jednakowa);
  Slot(1, L("2"), L("3"), L("4"));
  Rysuj(1, 1);
  const int sx = PxX("2"), sy = PxY("3");
  EXPECT_EQ(W(sx, sy), Zielony);
  // Counts green in a box that begins 10 px below the centre, so the green middle of the centre's
  // disc stays out. It reads the bitmap at each call, so it can be used again after the redraw.
  auto zieloneWOpisie = [&] {
    int n = 0;
    for (int y = sy + 10; y < sy + 24; ++y)
      for (int x = sx - 10; x < sx + 30; ++x) n += W(x, y) == Zielony;
    return n;
  };
  EXPECT_EQ(zieloneWOpisie(), 0);
  // Set by hand to draw as during a shift, without moving the circle, so that the label is the one
  // thing expected to change.
  stan.Przesuwanie = TakNie::tak;
  Rysuj(1, 1);
  EXPECT_GT(zieloneWOpisie(), 10);
}

// Index of the sample point at world x, or -1.
int Punkt(const TPunktyWykresu& r, const char* x) {
  // The table ends at the first point whose pixel column is 0. The comparison is exact, so x has
  // to be a value that the sampling hits, not one merely close to it.
  for (int i = 0; i < RozmiarTablicyPunktow && r.PunktPxX[i] != 0; ++i)
    if (r.PunktX[i] == L(x)) return i;
  return -1;
}

// A marker of a point that is also a sample point sits exactly on its dot,
// also when neither axis range holds 0 and the crossing shows other values.
TEST_F(WykresTest, ZnacznikiLezaNaKropkachSwoichPunktow) {
  // Circle (5, 5), radius 2, on 1..9 x 1..9: the crossing shows (1, 1).
  Skala(4, "1", "9", "1", "9");
  // These make sure that the crossing really stands for 1 and not for 0; otherwise a marker
  // measured from zero would pass unnoticed.
  ASSERT_EQ(skala.PrzeciecieX, L("1"));
  ASSERT_EQ(skala.PrzeciecieY, L("1"));
  Slot(1, L("5"), L("5"), L("2"));
  Rysuj(1, 1);
  // The centre is not on the circle, so its position is checked in two parts: the column from the
  // sample at x = 5 and the row from the leftmost point, x = 5 - 2 = 3, which is as high as the
  // centre.
  const int srodek = Punkt(wynik.Punkty, "5"), lewy = Punkt(wynik.Punkty, "3");
  // ASSERT and not EXPECT, because -1 used as an index below would read outside the tables.
  ASSERT_GE(srodek, 0);
  ASSERT_GE(lewy, 0);
  // (3, 5) is on both halves; the lower pass left its pixel in the table.
  EXPECT_EQ(wynik.Znaczniki.SrodekPxX, wynik.Punkty.PunktPxX[srodek]);
  EXPECT_EQ(wynik.Znaczniki.SrodekPxY, wynik.Punkty.PunktPxY[lewy]);
  SprawdzKropke(wynik.Punkty.PunktPxX[lewy], wynik.Znaczniki.SrodekPxY, Czerwony);
  EXPECT_EQ(W(wynik.Znaczniki.SrodekPxX, wynik.Znaczniki.SrodekPxY), Zielony);

  // The zero 1,5 of y = 2x - 3 on OX from 0,5: the blue marker covers the dot at 1,5.
  Skala(1, "0,5", "4,5", "-5", "5");
  Slot(1, L("2"), L("-3"));
  Rysuj(1, 1);
  const int zero = Punkt(wynik.Punkty, "1,5");
  ASSERT_GE(zero, 0);
  EXPECT_EQ(wynik.Znaczniki.Zerowe1Px, wynik.Punkty.PunktPxX[zero]);
  // 2 · 1,5 - 3 = 0, so the dot itself lies on the row of OX, where the marker is drawn.
  EXPECT_EQ(wynik.Punkty.PunktPxY[zero], skala.PrzecieciePxY);
  SprawdzKropke(wynik.Znaczniki.Zerowe1Px, skala.PrzecieciePxY, Niebieski);

  // y = 1 of the power kind with a = 0 on OY from 0,5: the maroon marker at height 1.
  Skala(9, "-2", "2", "0,5", "8");
  ASSERT_EQ(skala.PrzeciecieY, L("0,5"));
  Slot(1, L("0"));
  Rysuj(1, 1);
  // The curve has the value 1 everywhere it is drawn, so its dot at x = 1 gives the row expected
  // for the marker at x = 0.
  EXPECT_EQ(wynik.Znaczniki.DlaZeraPx, wynik.Punkty.PunktPxY[Punkt(wynik.Punkty, "1")]);
  SprawdzKropke(skala.PrzecieciePxX, wynik.Znaczniki.DlaZeraPx, Bordowy);
}

// The vertex (-0,5; 8,4) on a scale of 3,75 px per unit lies 31,5 px above
// OX: the disc is rounded like the dot under it (half to even, 32), not 31.
TEST_F(WykresTest, KolkoWierzcholkaNaSrodkuKropkiPrzyDokladnejPolowiePiksela) {
  Skala(2, "-5", "5", "0", "100");
  // The case rests on an exact half, 8,4 · 3,75 = 31,5. With another scale or step it would still
  // run but no longer test the rounding.
  ASSERT_EQ(skala.SkalaY, L("3,75"));
  ASSERT_EQ(skala.SkokX, L("0,5"));
  stan.WybraneA = L("1");
  stan.WybraneB = L("0");
  stan.WybraneC = L("8,4");
  roboczy.LicznikWykresow = 1;
  TWykres w = Wykres();
  // Unlike in the label tests, the callback keeps the result, because the sample tables of the
  // shifted curve are compared with the marker below.
  Przesun(stan, roboczy, TKierunek::lewo, skala.SkokX, skala.SkokY,
          [&](int t, int n) { wynik = RysujFunkcje(w, t, n); });
  // A shift to the side must leave the vertex height exactly as it was, or the half pixel would be
  // lost.
  ASSERT_EQ(roboczy.WierzcholekY, L("8,4"));
  const int i = Punkt(wynik.Punkty, "-0,5");
  ASSERT_GE(i, 0);
  // Pixel rows grow downwards, so 32 px above OX is a subtraction.
  EXPECT_EQ(wynik.Punkty.PunktPxY[i], skala.PrzecieciePxY - 32);
  EXPECT_EQ(wynik.Znaczniki.WierzcholekPxX, wynik.Punkty.PunktPxX[i]);
  EXPECT_EQ(wynik.Znaczniki.WierzcholekPxY, wynik.Punkty.PunktPxY[i]);
  // The black outline runs 4 px above and 3 px below the dot's centre.
  EXPECT_EQ(W(wynik.Punkty.PunktPxX[i], wynik.Punkty.PunktPxY[i] - 4), Czarny);
  EXPECT_EQ(W(wynik.Punkty.PunktPxX[i], wynik.Punkty.PunktPxY[i] + 3), Czarny);
  EXPECT_EQ(W(wynik.Punkty.PunktPxX[i], wynik.Punkty.PunktPxY[i]), Zielony);
}

TEST(ZnacznikPx, ZnacznikiBioraWartoscWPunkciePrzeciecia) {
  // The scale is filled in by hand, with no drawing: x = 2 stands at column 40 and y = -1 at row
  // 555, so a function that measured from 0 would miss the values below.
  TSkala s;
  s.PrzecieciePxX = 40;
  s.PrzecieciePxY = 555;
  s.PrzeciecieX = L("2");
  s.PrzeciecieY = L("-1");
  s.SkalaX = L("34,5");
  s.SkalaY = L("10");
  EXPECT_EQ(ZnacznikPxX(s, L("2")), 40);
  // Together with the next line this fixes the rounding: 34,5 goes down to 34 and 40 + 34 = 74,
  // while 103,5 goes up to 104 and 40 + 104 = 144. Cutting off or always rounding up would fail
  // one of them.
  EXPECT_EQ(ZnacznikPxX(s, L("3")), 74);   // 34,5 rounds to even
  EXPECT_EQ(ZnacznikPxX(s, L("5")), 144);  // 103,5 to 104
  // y = 1 is two units above the crossing: 2 · 10 = 20 px up, 555 - 20 = 535.
  EXPECT_EQ(ZnacznikPxY(s, L("1")), 535);
  // Far away: outside every grid box, never an overflow.
  const TLiczba daleko = TLiczba::surowa(INT64_MAX);
  // At the ends of the 64-bit range a wrapped result could land on the wrong side or inside the
  // grid. Only the side and a distance beyond 100000 px are required, not an exact pixel.
  EXPECT_GT(ZnacznikPxX(s, daleko), 100000);
  // The sign is reversed against the column check, since larger values of y lie on smaller rows.
  EXPECT_LT(ZnacznikPxY(s, daleko), -100000);
  EXPECT_LT(ZnacznikPxX(s, TLiczba::surowa(INT64_MIN)), -100000);
}

}  // namespace
