// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's rows of the kinds: a number that names no kind reaches no
// rule, whichever computation asks.
#include <gtest/gtest.h>

#include "plot/Kalkulator.h"
#include "plot/Propozycje.h"
#include "plot/Przesuniecie.h"
#include "plot/RegulyRodzajow.h"
#include "plot/WykresKolejny.h"
#include "plot/WykresWartosci.h"
#include "plot/Wzor.h"

namespace grafinka {
namespace {

TEST(RegulyRodzajow, LiczbaSpozaTabeliNieMaRegul) {
  const TLiczba jeden = TLiczba::z(1);
  const TWspWykresu w{jeden, TLiczba::z(2), TLiczba::z(3)};
  for (int k : {-1, 0, LiczbaRodzajowFunkcji + 1, 100}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(RegulyRodzaju(k), nullptr);
    EXPECT_FALSE(WartoscFunkcji(k, jeden, jeden, jeden, jeden, TRegulaWartosci::gornaPolowa));
    EXPECT_FALSE(WartoscTrygWStopniach(k, TLiczba::z(90)));
    EXPECT_EQ(PrzesunietyWykres(k, TKierunek::lewo, w, jeden, jeden), w);
    EXPECT_TRUE(WzorZWspolczynnikami(k, w).isEmpty());
    EXPECT_FALSE(KomunikatWspolczynnikow(k, BrakWartosci, BrakWartosci, BrakWartosci));
    const TPropozycje& p = PropozycjeRodzaju(k);
    EXPECT_EQ(p.A, (std::array<TLiczba, 10>{}));
    EXPECT_EQ(p.Skala, (std::array<TLiczba, 4>{}));
    EXPECT_EQ(PodzialkaStartowa(k), TPodzialka::Rozna);
  }
}

TEST(RegulyRodzajow, KazdyRodzajMaSwojWiersz) {
  for (const TRodzajFunkcji& r : TabelaRodzajow) {
    SCOPED_TRACE(r.Nr);
    const TRegulyRodzaju* g = RegulyRodzaju(r.Nr);
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->Wartosc, nullptr);
    // Only an algebraic kind has proposals; a trigonometric one only its program's settings.
    const bool zera =
        g->Propozycje.A == std::array<TLiczba, 10>{} && g->Propozycje.Skala == std::array<TLiczba, 4>{};
    EXPECT_EQ(zera, r.Trygonometryczny());
  }
}

}  // namespace
}  // namespace grafinka
