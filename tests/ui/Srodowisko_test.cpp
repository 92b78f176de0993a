// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Srodowisko.h"

#include <gtest/gtest.h>

#include "ui/Komunikat.h"
#include "ui/Pamiec.h"
#include "ui/Zdarzenia.h"

namespace grafinka {
namespace {

// An environment made over another starts with nothing of it, and the outer
// one's pause mode, listener, records and collector are back when it ends.
TEST(Srodowisko, ZagniezdzoneZaczynaOdZeraIOddajeStanZewnetrznemu) {
  int wolania = 0;
  UstawTrybBezPauz(true);
  UstawSluchaczaPauzy([&](int) { ++wolania; });
  ZbieraczKomunikatow z;
  Pauza(7);
  {
    TSrodowisko wewnetrzne;
    EXPECT_EQ(TSrodowisko::Biezace(), &wewnetrzne);
    EXPECT_FALSE(TrybBezPauz());
    EXPECT_EQ(LicznikPauz(), 0);
    EXPECT_TRUE(OstatniePauzy().empty());
    EXPECT_EQ(ZbieraczKomunikatow::Biezacy(), nullptr);
    Pauza(0);
    EXPECT_EQ(wolania, 1);  // the outer listener is not called
    ZbieraczKomunikatow w;
    PokazBlad(QStringLiteral("wewnątrz"));
    EXPECT_EQ(w.Teksty(), QStringList{QStringLiteral("wewnątrz")});
  }
  EXPECT_TRUE(TrybBezPauz());
  EXPECT_EQ(OstatniePauzy(), std::vector<int>{7});
  EXPECT_EQ(ZbieraczKomunikatow::Biezacy(), &z);
  Pauza(3);
  EXPECT_EQ(wolania, 2);
  PokazKomunikat(QStringLiteral("na zewnątrz"));
  EXPECT_EQ(z.Teksty(), QStringList{QStringLiteral("na zewnątrz")});
}

// A full cache lets the picture used least recently go, whenever it was made.
TEST(Pamiec, PelnaUsuwaNajdawniejUzyty) {
  TPamiec<int, int> p(2);
  p.Wstaw(1, 10);
  p.Wstaw(2, 20);
  ASSERT_NE(p.Znajdz(1), nullptr);  // 1 used after 2 was made
  p.Wstaw(2, 21);                   // replacing a kept key evicts nothing
  EXPECT_EQ(p.Rozmiar(), 2u);
  ASSERT_NE(p.Znajdz(1), nullptr);
  p.Wstaw(3, 30);
  EXPECT_EQ(p.Rozmiar(), 2u);
  EXPECT_EQ(p.Znajdz(2), nullptr);
  ASSERT_NE(p.Znajdz(1), nullptr);
  EXPECT_EQ(*p.Znajdz(1), 10);
  EXPECT_EQ(*p.Znajdz(3), 30);
}

}  // namespace
}  // namespace grafinka
