// SPDX-License-Identifier: GPL-3.0-or-later
// Transformations y = a·f(b·x + c) + d: values, features, the passage and the
// drawn vertices against a computation of their own.
#include <gtest/gtest.h>

#include <cmath>

#include "plot/Przeksztalcenia.h"

namespace grafinka {
namespace {

// Checks the transformed sine, cosine, tangent and cotangent (k from 5 to 8) against Wzor, a plain
// formula that shares no code with the functions under test. The rows of Tablica drive the value,
// vertex and zero checks, so a new row goes through them all. Smaller tables pin the texts of the
// features and the reading of coefficients. The remaining tests follow the passage from f to its
// target, the calculator's texts and the segments of a drawn frame.
constexpr double PI = 3.14159265358979323846;

// The function written out again, in double precision.
double Wzor(int k, double a, double b, double c, double d, double x) {
  const double u = b * x + c;
  // Anything but 5, 6 or 7 falls through to the cotangent, so k must stay within 5 to 8.
  const double f = k == 5 ? std::sin(u) : k == 6 ? std::cos(u) : k == 7 ? std::tan(u) : 1 / std::tan(u);
  return a * f + d;
}

struct TPrzypadek {
  int k;
  double a, b, c, d;
};
const TPrzypadek Tablica[] = {
    {5, 2, 1, 0, 0},         {5, -1, 2, PI / 4, 1},  {5, 0.5, 3, -PI / 2, -2}, {6, 3, 0.5, PI / 2, 2},
    {6, -2, 2, -PI / 4, -1}, {6, 2, 2, PI / 4, 1},   {7, 2, 0.5, PI / 4, 0},   {7, -1, 2, 0, 1},
    {8, 3, 1, -PI / 4, -2},  {8, 0.5, 3, PI / 2, 1},
};

TUkladPrezentacji Uklad(int k) { return ObliczUkladPrezentacji(k, 40, 730, 180, 555, 19, 120); }

TEST(Przeksztalcenia, WartosciIWierzcholkiJakWzor) {
  for (const TPrzypadek& t : Tablica) {
    SCOPED_TRACE(::testing::Message() << t.k << " a=" << t.a << " b=" << t.b << " c=" << t.c << " d=" << t.d);
    const TPrzeksztalcenie p{t.a, t.b, t.c, t.d};
    // 33 samples, and each must have a value: a new table row may not put an asymptote on one of
    // them.
    for (double x = -3; x <= 9; x += 0.37) {
      const auto y = WartoscPrzeksztalcona(t.k, p, x);
      ASSERT_TRUE(y.has_value()) << x;
      // The tolerance grows with |y|, since near an asymptote a tiny error in the angle becomes a
      // large one in the value.
      EXPECT_NEAR(static_cast<double>(*y), Wzor(t.k, t.a, t.b, t.c, t.d, x), 1e-9 * (1 + std::fabs(*y))) << x;
    }
    const TUkladPrezentacji u = Uklad(t.k);
    const long double skala = SkalaPionowa(u, p);
    if (t.k <= 6) {
      // |a| + |d| is the farthest the graph gets from the x axis, e.g. 0.5 + 2 = 2.5 for the third
      // row. Tangent and cotangent have no such bound and are skipped.
      EXPECT_LE((std::fabs(t.a) + std::fabs(t.d)) * skala, u.y0 - u.yt + 1e-9) << "the range fits";
    }
    const auto w = WierzcholkiWykresu(u, t.k, p, skala);
    ASSERT_GT(w.size(), 30u);
    for (const TWierzcholek& v : w) {
      // Back from pixels to the argument: Rs is the number of pixels per radian.
      const double x = (v.Punkt.x - u.x0) / static_cast<double>(u.Rs);
      EXPECT_EQ((v.Punkt.x - u.x0) % KrokProbek, 0);
      // Pixel y grows downwards, hence the subtraction; half a pixel allows for rounding to a
      // whole one.
      EXPECT_NEAR(v.Punkt.y, u.y0 - Wzor(t.k, t.a, t.b, t.c, t.d, x) * skala, 0.5 + 1e-6) << v.Punkt.x;
      EXPECT_GE(v.Punkt.y, u.yt);
      EXPECT_LE(v.Punkt.y, u.yb);
    }
    if (t.k <= 6) {
      // One vertex more than there are intervals. Only the bounded functions must keep them all; a
      // tangent's vertices may fall outside yt to yb.
      EXPECT_EQ(w.size(), static_cast<std::size_t>((u.xr - u.x0) / KrokProbek + 1)) << "nothing left out";
    }
  }
}

TEST(Przeksztalcenia, AsymptotyNieMajaWartosci) {
  EXPECT_FALSE(WartoscPrzeksztalcona(7, {}, PI / 2).has_value());
  // 2·π/4 lands on the tangent's pole at π/2. PI is a rounded double, so the pole has to be
  // recognised from an argument that only comes close to it.
  EXPECT_FALSE(WartoscPrzeksztalcona(7, {1, 2, 0, 0}, PI / 4).has_value());
  EXPECT_FALSE(WartoscPrzeksztalcona(8, {1, 1, PI / 4, 0}, -PI / 4).has_value());
  EXPECT_FALSE(WartoscPrzeksztalcona(8, {}, 0).has_value());
}

// Every zero reported is one, and the sign changes of a fine sampling find no other.
TEST(Przeksztalcenia, MiejscaZeroweWJednymObrocie) {
  for (const TPrzypadek& t : Tablica) {
    SCOPED_TRACE(::testing::Message() << t.k << " a=" << t.a << " b=" << t.b << " c=" << t.c << " d=" << t.d);
    const TPrzeksztalcenie p{t.a, t.b, t.c, t.d};
    const auto zera = ZeraPrzeksztalcenia(t.k, p);
    for (long double z : zera) {
      EXPECT_GE(z, 0);
      // The turn is half open, so a zero at 0 is not reported again at 2π.
      EXPECT_LT(z, 2 * PI);
      EXPECT_NEAR(Wzor(t.k, t.a, t.b, t.c, t.d, static_cast<double>(z)), 0, 1e-7) << z;
    }
    // Zeros found by sampling: the local minima of |y| that come within
    // 1e-3 of 0 (a crossing and a touching zero alike).
    int zmiany = 0;
    const int n = 200000;
    // Starting just before 0 gives a zero at 0 a neighbour on both sides; the range then ends just
    // before 2π, which leaves out its repetition there.
    const double od = -1e-3;
    auto y = [&](int i) { return std::fabs(Wzor(t.k, t.a, t.b, t.c, t.d, od + 2 * PI * i / n)); };
    // With <= on one side and < on the other, two equal lowest samples count once. The step of
    // about 3.1e-5 is fine enough for every row to have a sample below 1e-3 at each zero. Minima
    // are needed because -sin(2x + π/4) + 1 touches 0 without changing sign.
    for (int i = 1; i < n; ++i)
      if (y(i) < 1e-3 && y(i) <= y(i - 1) && y(i) < y(i + 1)) ++zmiany;
    EXPECT_EQ(static_cast<int>(zera.size()), zmiany);
  }
}

TEST(Przeksztalcenia, CechyTabela) {
  // The range is d ± |a| and the period 2π/b, or π/b for tangent and cotangent. For 3cos(x/2) + 2
  // this gives <-1; 5> and 4π; its zero is 2·arccos(-2/3) = 4,601, and the next one, near 7.965,
  // lies beyond the turn. sin 3x has six zeros in a turn, of which four are written before the
  // ellipsis.
  const struct {
    int k;
    TPrzeksztalcenie p;
    bool stopnie;
    const char *okres, *amplituda, *zbior, *zera;
  } tablica[] = {
      {5, {2, 1, 0, 0}, false, "2π", "2", "<-2; 2>", "0; π"},
      {5, {2, 1, 0, 0}, true, "360°", "2", "<-2; 2>", "0°; 180°"},
      {6, {3, 0.5L, 0, 2}, false, "4π", "3", "<-1; 5>", "4,601"},
      {6, {1, 1, 0, 2}, false, "2π", "1", "<1; 3>", "nie ma"},
      {6, {1, 2, 0, 0}, true, "180°", "1", "<-1; 1>", "45°; 135°; 225°; 315°"},
      {5, {1, 3, 0, 0}, false, "2π/3", "1", "<-1; 1>", "0; π/3; 2π/3; π; …"},
      {5, {1, 1, 0, 1}, false, "2π", "1", "<0; 2>", "3π/2"},
      {7, {2, 0.5L, 0, 0}, false, "2π", "brak", "ℝ", "0"},
      {8, {1, 1, 0, 0}, true, "180°", "brak", "ℝ", "90°; 270°"},
      {6, {-0.5L, 1, 0, 0}, false, "2π", "0,5", "<-0,5; 0,5>", "π/2; 3π/2"},
  };
  for (const auto& c : tablica) {
    SCOPED_TRACE(c.k);
    const TCechyPrzeksztalcenia w = CechyPrzeksztalcenia(c.k, c.p, c.stopnie);
    EXPECT_EQ(w.Okres, QString::fromUtf8(c.okres));
    EXPECT_EQ(w.Amplituda, QString::fromUtf8(c.amplituda));
    EXPECT_EQ(w.ZbiorWartosci, QString::fromUtf8(c.zbior));
    EXPECT_EQ(w.MiejscaZerowe, QString::fromUtf8(c.zera));
  }
}

TEST(Przeksztalcenia, PrzejsciePoJednymWspolczynniku) {
  const TPrzeksztalcenie cel{2, 3, static_cast<long double>(PI / 4), -1};
  const auto kroki = PrzejsciePrzeksztalcenia(cel);
  ASSERT_EQ(kroki.size(), 4u * KrokiWspolczynnika);
  // The 40 has to agree with 4 · KrokiWspolczynnika. With ten steps to a coefficient, i = 14 is
  // phase 1 with t = 0.5: a already rests at 2, b is 1 + 2·0.5 = 2, while c and d have not
  // started.
  for (int i = 0; i < 40; ++i) {
    const TPrzeksztalcenie& s = kroki[static_cast<std::size_t>(i)];
    const int faza = i / KrokiWspolczynnika;
    // The + 1 makes the first step move already and the last one of a phase reach t = 1.
    const long double t = (i % KrokiWspolczynnika + 1) / static_cast<long double>(KrokiWspolczynnika);
    EXPECT_NEAR(s.a, faza > 0 ? 2 : 1 + t, 1e-12) << i;
    EXPECT_NEAR(s.b, faza > 1 ? 3 : faza == 1 ? 1 + 2 * t : 1, 1e-12) << i;
    EXPECT_NEAR(s.c, faza > 2 ? PI / 4 : faza == 2 ? t * PI / 4 : 0, 1e-12) << i;
    EXPECT_NEAR(s.d, faza == 3 ? -t : 0, 1e-12) << i;
  }
  // Compared exactly, without a tolerance: the passage must end on the target itself, not on a
  // rounded sum of steps.
  EXPECT_EQ(kroki.back(), cel);
  // Only what differs from f itself moves; f itself has no passage.
  EXPECT_EQ(PrzejsciePrzeksztalcenia({1, 1, 0, 2}).size(), static_cast<std::size_t>(KrokiWspolczynnika));
  EXPECT_TRUE(PrzejsciePrzeksztalcenia({}).empty());
}

TEST(Przeksztalcenia, CzytanieWspolczynnikow) {
  const struct {
    const char* t;
    double v;
  } dobre[] = {{"2", 2},       {"-0,5", -0.5},      {"π/4", PI / 4}, {"-π/2", -PI / 2},
               {"2π", 2 * PI}, {"3π/4", 0.75 * PI}, {" π ", PI}};
  for (const auto& c : dobre) {
    const auto v = CzytajWspolczynnikPrzeksztalcenia(QString::fromUtf8(c.t));
    ASSERT_TRUE(v.has_value()) << c.t;
    EXPECT_NEAR(static_cast<double>(*v), c.v, 1e-12) << c.t;
  }
  // Refused are, among others, a zero or negative divisor, a digit after π without a slash, and
  // two decimal separators.
  for (const char* t : {"", "pi", "π/0", "π4", "2,5.1", "π/-2", "x"})
    EXPECT_FALSE(CzytajWspolczynnikPrzeksztalcenia(QString::fromUtf8(t)).has_value()) << t;
}

TEST(Przeksztalcenia, TekstPrzesunieciaWObuJednostkach) {
  EXPECT_EQ(TekstPrzesuniecia(PI / 4, false), QStringLiteral("π/4"));
  EXPECT_EQ(TekstPrzesuniecia(-PI / 2, false), QStringLiteral("-π/2"));
  EXPECT_EQ(TekstPrzesuniecia(0.5L, false), QStringLiteral("0,5"));
  // The shift is passed in radians either way; the flag changes only the text, which carries no
  // degree sign.
  EXPECT_EQ(TekstPrzesuniecia(PI / 4, true), QStringLiteral("45"));
  EXPECT_EQ(TekstPrzesuniecia(0, true), QStringLiteral("0"));
}

TEST(Przeksztalcenia, KalkulatorIPolaWynikow) {
  const TPrzeksztalcenie p{2, 2, static_cast<long double>(PI / 4), 1};
  EXPECT_EQ(TekstYPrzeksztalcenia(6, p, "0", false), "2,4142");
  // Only x is read in degrees, c stays in radians: 2·45° + π/4 is 135°, so y = 2·(-0.7071) + 1 =
  // -0.4142.
  EXPECT_EQ(TekstYPrzeksztalcenia(6, p, "45", true), QString::fromStdString("-0,4142"));
  EXPECT_EQ(TekstYPrzeksztalcenia(7, {1, 1, 0, 0}, "90", true), "brak");
  // A lone minus is a number still being typed: it yields an empty text, not "brak".
  EXPECT_EQ(TekstYPrzeksztalcenia(6, p, "-", false), "");
  const TWynikiPrezentacji w = WynikiPrzeksztalcenia(5, {2, 1, 0, 0}, false);
  EXPECT_EQ(w.DlaZeraE, "0");
  EXPECT_EQ(w.Zerowe1E, "0");
  EXPECT_EQ(w.Zerowe2E, TekstPi());
  // 3cos(x/2) + 2 is 5 at x = 0 and has one zero in the turn, 2·131.8103° = 263.6206°, so the
  // second field says there is none.
  const TWynikiPrezentacji s = WynikiPrzeksztalcenia(6, {3, 0.5L, 0, 2}, true);
  EXPECT_EQ(s.DlaZeraE, "5");
  EXPECT_EQ(s.Zerowe1E, "263,6206");
  EXPECT_EQ(s.Zerowe2E, TekstNieMa);
}

// Each step's frame holds the base graph in the lighter colour and the step's graph in red.
TEST(Przeksztalcenia, KlatkaMaWykresPodstawowyIPrzeksztalcony) {
  const TUkladPrezentacji u = Uklad(6);
  const TPrzeksztalcenie cel{2, 2, static_cast<long double>(PI / 4), 1};
  const TKlatka f = KlatkaPrzeksztalcenia(u, cel, cel);
  int jasne = 0, czerwone = 0;
  for (const auto& e : f.Elementy)
    if (const auto* l = std::get_if<TLiniaKlatki>(&e)) {
      jasne += l->Pioro.Kolor == kolor::bladoczerwony;
      czerwone += l->Pioro.Kolor == KolorCzerwony;
    }
  // A cosine leaves out no vertex, so each graph has one segment per sampling interval. Equality
  // also means that no other line of the frame uses either colour.
  const int odcinki = (u.xr - u.x0) / KrokProbek;
  EXPECT_EQ(jasne, odcinki);
  EXPECT_EQ(czerwone, odcinki);
}

}  // namespace
}  // namespace grafinka
