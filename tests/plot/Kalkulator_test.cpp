// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Kalkulator.h"
#include "wspolne/NazwyPrzypadkow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grafinka {
namespace {

// Drives the calculator through ObliczY, which takes x as text, and through WartoscY, which works
// on TLiczba values directly. The table-driven suite feeds each Przypadek to ObliczY and compares
// the displayed text. The separate tests then cover its other outcomes: a cleared field for an
// unreadable x, and messages with the field left alone for missing coefficients. L builds a
// present coefficient and B stands for an absent one, so a row shows which inputs its kind needs.
TLiczba L(long double v) { return TLiczba::z(v); }
const TLiczba B = BrakWartosci;

struct Przypadek {
  // Serves as failure text and, through NazwaPrzypadku, as the test name. GoogleTest needs unique
  // names within the suite, so a new row needs its own description.
  const char* opis;
  // Selects the formula, as the rows show: 1 is a*x+b, 2 is a*x^2+b*x+c, 3 is a/x, 4 is the upper
  // half of a circle with centre (a, b) and radius c, 5 to 8 are sine, cosine, tangent and
  // cotangent in radians, 9 is x^a, 10 is a^x, 11 is the logarithm to base a.
  int rodzaj;
  const char* x;
  TLiczba a, b, c;
  // Exact text with a decimal comma and at most four decimals, or "brak" where there is no result.
  // For a negative x, exponent 2,5 at -4 expects 32, exponent 2,7 at -1 expects -1, and exponent
  // 0,5 expects "brak".
  const char* y;
};

// A coefficient the kind does not use is shown as "-".
std::string Wsp(TLiczba w) { return w == BrakWartosci ? "-" : TekstOgolny(w); }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Przypadek.
void PrintTo(const Przypadek& p, std::ostream* os) {
  *os << "rodzaj " << p.rodzaj << ", x=" << p.x << " a=" << Wsp(p.a) << " b=" << Wsp(p.b)
      << " c=" << Wsp(p.c);
}

class KalkulatorWartosci : public ::testing::TestWithParam<Przypadek> {};

TEST_P(KalkulatorWartosci, PokazujeY) {
  const auto& p = GetParam();
  auto w = ObliczY(p.rodzaj, p.x, p.a, p.b, p.c);
  // Holds for "brak" rows too: an undefined result is still written to the field.
  EXPECT_TRUE(w.ZmienY) << p.opis;
  EXPECT_TRUE(w.Komunikaty.empty()) << p.opis;
  EXPECT_EQ(w.TekstY, p.y) << p.opis;
}

// Unused coefficients are deliberately left as BrakWartosci: the kind must not ask for them.
INSTANTIATE_TEST_SUITE_P(
    Rodzaje, KalkulatorWartosci,
    ::testing::Values(
        Przypadek{"liniowa 1,5", 1, "1,5", L(2), L(-3), B, "0"},
        Przypadek{"liniowa -2", 1, "-2", L(2), L(-3), B, "-7"},
        Przypadek{"kwadratowa", 2, "0,5", L(1), L(0), L(-4), "-3,75"},
        Przypadek{"hiperbola 0", 3, "0", L(2), B, B, "brak"},
        Przypadek{"hiperbola 3", 3, "3", L(2), B, B, "0,6667"},
        Przypadek{"hiperbola -3", 3, "-3", L(2), B, B, "-0,6667"},
        Przypadek{"okrag 3", 4, "3", L(0), L(0), L(5), "4"},
        Przypadek{"okrag 6", 4, "6", L(0), L(0), L(5), "brak"},
        Przypadek{"okrag brzeg", 4, "-5", L(0), L(0), L(5), "0"},
        Przypadek{"okrag przesuniety", 4, "1", L(1), L(2), L(3), "5"},
        Przypadek{"sinus", 5, "1,5708", B, B, B, "1"}, Przypadek{"sinus 0", 5, "0", B, B, B, "0"},
        Przypadek{"cosinus", 6, "0", B, B, B, "1"}, Przypadek{"tangens", 7, "0,7854", B, B, B, "1"},
        Przypadek{"cotangens 0", 8, "0", B, B, B, "brak"}, Przypadek{"cotangens", 8, "0,7854", B, B, B, "1"},
        Przypadek{"potega 3, -2", 9, "-2", L(3), B, B, "-8"},
        Przypadek{"potega 2, -2", 9, "-2", L(2), B, B, "4"},
        Przypadek{"potega -3, 0", 9, "0", L(-3), B, B, "brak"},
        Przypadek{"potega -3, 2", 9, "2", L(-3), B, B, "0,125"},
        Przypadek{"potega -2, -2", 9, "-2", L(-2), B, B, "0,25"},
        Przypadek{"potega -3, -2", 9, "-2", L(-3), B, B, "-0,125"},
        Przypadek{"potega 0,5, -4", 9, "-4", L(0.5), B, B, "brak"},
        Przypadek{"potega 0,5, 0", 9, "0", L(0.5), B, B, "0"},
        Przypadek{"potega 0,5, 4", 9, "4", L(0.5), B, B, "2"},
        Przypadek{"potega 0, 0", 9, "0", L(0), B, B, "1"},
        Przypadek{"potega 0, -5", 9, "-5", L(0), B, B, "1"},
        Przypadek{"potega 2, 0", 9, "0", L(2), B, B, "0"}, Przypadek{"potega 3, 0", 9, "0", L(3), B, B, "0"},
        Przypadek{"potega 2,5 parzysta", 9, "-4", L(2.5), B, B, "32"},
        Przypadek{"potega 2,7 nieparzysta", 9, "-1", L(2.7), B, B, "-1"},
        Przypadek{"potega -0,5, 4", 9, "4", L(-0.5), B, B, "0,5"},
        Przypadek{"potega -0,5, 0", 9, "0", L(-0.5), B, B, "brak"},
        Przypadek{"potega -0,5, -4", 9, "-4", L(-0.5), B, B, "brak"},
        Przypadek{"wykladnicza 2", 10, "-1", L(2), B, B, "0,5"},
        Przypadek{"wykladnicza -2", 10, "3", L(-2), B, B, "brak"},
        Przypadek{"wykladnicza 0", 10, "1", L(0), B, B, "brak"},
        Przypadek{"logarytm 8", 11, "8", L(2), B, B, "3"},
        Przypadek{"logarytm 0", 11, "0", L(2), B, B, "brak"},
        Przypadek{"logarytm x<0", 11, "-1", L(2), B, B, "brak"},
        Przypadek{"logarytm a=1", 11, "5", L(1), B, B, "brak"},
        Przypadek{"logarytm a<0", 11, "5", L(-2), B, B, "brak"},
        Przypadek{"liniowa poza zakresem", 1, "900000000000000", L(900000), L(0), B, "brak"},
        Przypadek{"wykladnicza przepelnienie", 10, "100000", L(10), B, B, "brak"},
        Przypadek{"x zaokraglone do 4 miejsc", 1, "0,00005", L(1), L(0), B, "0"},
        Przypadek{"x zaokraglone w gore", 1, "0,00015", L(1), L(0), B, "0,0002"}),
    [](const auto& info) { return test::NazwaPrzypadku(info.param.opis); });

// The last x is well formed but too large: times 10000 it exceeds 2^63-1. The table's
// 900000000000000 still fits, and there only the product overflows, giving "brak" instead of an
// empty field.
TEST(Kalkulator, NieczytelneXCzysciPoleBezKomunikatow) {
  // Coefficients missing on purpose: the x check comes first.
  for (const char* x : {"", "-", "1,2,3", "--1", "922337203685478"}) {
    auto w = ObliczY(1, x, B, B, B);
    // True together with an empty text means the field is cleared; a missing coefficient gives
    // false instead.
    EXPECT_TRUE(w.ZmienY) << x;
    EXPECT_EQ(w.TekstY, "") << x;
    EXPECT_TRUE(w.Komunikaty.empty()) << x;
  }
}

TEST(Kalkulator, JedenKomunikatNaKazdyBrakujacyWspolczynnik) {
  struct {
    int rodzaj;
    TLiczba a, b, c;
    // Compared as a whole vector, so the number of messages and their a, b, c order both matter.
    std::vector<std::string> oczekiwane;
  } przypadki[] = {
      {2, L(1), L(0), B, {"Nie wybrałeś(aś) wartości \"c\" !"}},
      {2,
       B,
       B,
       B,
       {"Nie wybrałeś(aś) wartości \"a\" !", "Nie wybrałeś(aś) wartości \"b\" !",
        "Nie wybrałeś(aś) wartości \"c\" !"}},
      {1, B, L(1), L(1), {"Nie wybrałeś(aś) wartości \"a\" !"}},
      {1, L(1), B, B, {"Nie wybrałeś(aś) wartości \"b\" !"}},
      {4, L(1), B, B, {"Nie wybrałeś(aś) wartości \"b\" !", "Nie wybrałeś(aś) wartości \"c\" !"}},
      {3, B, B, B, {"Nie wybrałeś(aś) wartości \"a\" !"}},
      {9, B, L(1), L(1), {"Nie wybrałeś(aś) wartości \"a\" !"}},
      {10, B, B, B, {"Nie wybrałeś(aś) wartości \"a\" !"}},
      {11, B, B, B, {"Nie wybrałeś(aś) wartości \"a\" !"}},
  };
  for (const auto& p : przypadki) {
    // x must be readable here, or the run would end at the x check with no messages.
    auto w = ObliczY(p.rodzaj, "2", p.a, p.b, p.c);
    EXPECT_FALSE(w.ZmienY) << p.rodzaj;
    EXPECT_EQ(w.Komunikaty, p.oczekiwane) << p.rodzaj;
  }
}

TEST(Kalkulator, TrygonometryczneNiePotrzebujaWspolczynnikow) {
  for (int k = 5; k <= 8; ++k) {
    auto w = ObliczY(k, "1", B, B, B);
    EXPECT_TRUE(w.ZmienY) << k;
    EXPECT_TRUE(w.Komunikaty.empty()) << k;
    // Tells a computed result from the cleared field of an unreadable x, which also has ZmienY set
    // and no messages.
    EXPECT_FALSE(w.TekstY.empty()) << k;
  }
}

TEST(Kalkulator, WartoscYNaSurowychLiczbach) {
  // One third rounds to four decimals, a half of a count goes to even.
  EXPECT_EQ(WartoscY(3, L(3), L(1), B, B), TLiczba::surowa(3333));
  // Raw values count ten-thousandths, so 1000 is 0,1 and 5 * 0,1 gives half a count. Rounding
  // halves up would return 1 here.
  EXPECT_EQ(WartoscY(1, TLiczba::surowa(5), TLiczba::surowa(1000), TLiczba{}, B), TLiczba::surowa(0));
  // 15 * 0,1 is 1,5 counts, whose even neighbour is 2.
  EXPECT_EQ(WartoscY(1, TLiczba::surowa(15), TLiczba::surowa(1000), TLiczba{}, B), TLiczba::surowa(2));
  // A kind beyond 11 yields no value even with every argument present.
  EXPECT_EQ(WartoscY(12, L(1), L(1), L(1), L(1)), std::nullopt);
}

}  // namespace
}  // namespace grafinka
