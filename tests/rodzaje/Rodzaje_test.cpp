// SPDX-License-Identifier: GPL-3.0-or-later
// The table of kinds: every row's rules as the working window, the engine and
// the tool rely on them, and the answers for a number that names no kind.
#include <gtest/gtest.h>

#include <string>

#include "rodzaje/Rodzaje.h"

namespace grafinka {
namespace {

// Compares a hand-written row of expected rules for each number with what the library answers. A
// row is fetched by number through OpisRodzaju, and that one pointer is then checked against the
// lookup by enum value and against the helpers that take a number, so the different ways of asking
// about a kind have to agree. A second test puts numbers outside the table to the same helpers.
struct TOczekiwany {
  int nr;
  const char* nazwa;
  const char* a_b_c;  // the coefficients used
  bool tryg, przesuwalny, animowany, polaDelty, zeraBezWartosci, oznacza, jednakowa;
};

// clang-format off
constexpr TOczekiwany Oczekiwane[] = {
    {1, "Funkcja liniowa", "ab", false, true, true, false, false, true, false},
    {2, "Fun. kwadratowa", "abc", false, true, true, true, false, false, false},
    {3, "Hiperbola", "a", false, false, true, false, true, true, false},
    {4, "Okrąg", "abc", false, true, true, false, true, true, true},
    {5, "Sinusoida", "", true, false, false, false, false, true, false},
    {6, "Cosinusoida", "", true, false, false, false, false, true, false},
    {7, "Funkcja tangens", "", true, false, false, false, false, true, false},
    {8, "Fun. cotangens", "", true, false, false, false, false, true, false},
    {9, "Fun. potęgowa", "a", false, false, true, false, false, true, false},
    {10, "Fun. wykładnicza", "a", false, false, true, false, false, false, false},
    {11, "Fun. logarytmiczna", "a", false, false, true, false, false, true, false},
};
// clang-format on

TEST(TabelaRodzajow, KazdyWierszMaRegulySwojegoRodzaju) {
  // Ties the size of the real table to the eleven rows above, so a kind added to the library fails
  // here until it gets an expected row.
  ASSERT_EQ(LiczbaRodzajowFunkcji, 11);
  for (const TOczekiwany& o : Oczekiwane) {
    SCOPED_TRACE(o.nr);
    const TRodzajFunkcji* r = OpisRodzaju(o.nr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Nr, o.nr);
    EXPECT_EQ(NrRodzaju(r->Rodzaj), o.nr);
    EXPECT_EQ(&OpisRodzaju(r->Rodzaj), r);
    EXPECT_STREQ(NazwaRodzaju(o.nr), o.nazwa);
    std::string abc;
    if (r->UzywaA) abc += 'a';
    if (r->UzywaB) abc += 'b';
    if (r->UzywaC) abc += 'c';
    // The letters are appended in the fixed order a, b, c, so one string comparison covers three
    // flags and a failure shows which coefficient differs.
    EXPECT_EQ(abc, o.a_b_c);
    EXPECT_EQ(RodzajTrygonometryczny(o.nr), o.tryg);
    EXPECT_EQ(RodzajAlgebraiczny(o.nr), !o.tryg);
    EXPECT_EQ(r->Grupa == TGrupaRodzaju::trygonometryczna, o.tryg);
    EXPECT_EQ(RodzajPrzesuwalny(o.nr), o.przesuwalny);
    EXPECT_EQ(r->Animowany, o.animowany);
    EXPECT_EQ(r->PolaDelty, o.polaDelty);
    EXPECT_EQ(r->ZeraBezWartosci, o.zeraBezWartosci);
    EXPECT_EQ(r->OznaczaPolaDelty, o.oznacza);
    EXPECT_EQ(r->PodzialkaJednakowa, o.jednakowa);
    EXPECT_TRUE(TenRodzaj(o.nr, r->Rodzaj));
    // The expression picks a neighbouring kind that is never the same one: 1 gives 2, 10 gives 11,
    // and 11 wraps round to 1.
    EXPECT_FALSE(TenRodzaj(o.nr % 11 + 1, r->Rodzaj));
  }
}

TEST(TabelaRodzajow, LiczbaSpozaTabeliNieJestRodzajem) {
  for (int k : {-1, 0, 12, 13, 1000}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(OpisRodzaju(k), nullptr);
    EXPECT_FALSE(JestRodzajem(k));
    EXPECT_FALSE(RodzajTrygonometryczny(k));
    // Algebraic is not simply the opposite of trigonometric: a number outside the table gets false
    // from both.
    EXPECT_FALSE(RodzajAlgebraiczny(k));
    EXPECT_FALSE(RodzajPrzesuwalny(k));
    EXPECT_FALSE(TenRodzaj(k, TRodzaj::liniowa));
    EXPECT_STREQ(NazwaRodzaju(k), "");
  }
}

}  // namespace
}  // namespace grafinka
