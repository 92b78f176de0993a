// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Zdarzenia.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace grafinka {
namespace {

// The pause mode, the two counters and the listener are reached through free functions and outlive
// a test object, so they are reset both before and after each test.
class ZdarzeniaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UstawTrybBezPauz(false);
    ZerujLicznikPauz();
    ZerujLicznikPrzetworzen();
    UstawSluchaczaPauzy({});
  }
  // The same resets also drop a listener whose lambda captured locals of the test that has just
  // ended.
  void TearDown() override { SetUp(); }
};

TEST_F(ZdarzeniaTest, PauzaCzekaSwojCzasIObslugujeZdarzenia) {
  int tykniecia = 0;
  QTimer zegar;
  QObject::connect(&zegar, &QTimer::timeout, [&] { ++tykniecia; });
  zegar.start(5);
  QElapsedTimer t;
  t.start();
  Pauza(60);
  // One millisecond of slack is allowed below the requested 60.
  EXPECT_GE(t.elapsed(), 59);
  EXPECT_GE(tykniecia, 2);  // timers kept firing: the window stays responsive
  EXPECT_EQ(OstatniePauzy(), std::vector<int>{60});
}

TEST_F(ZdarzeniaTest, PrzerwanaPauzaKonczySieWczesniej) {
  // This timer can fire only if Pauza itself delivers events while it waits.
  QTimer::singleShot(10, [] { PrzerwijPauze(); });
  QElapsedTimer t;
  t.start();
  Pauza(20000);
  EXPECT_LT(t.elapsed(), 10000);
}

TEST_F(ZdarzeniaTest, TrybBezPauzWracaOdRazuPoObsludzeOczekujacychZdarzen) {
  UstawTrybBezPauz(true);
  bool dostarczone = false;
  QTimer::singleShot(0, [&] { dostarczone = true; });
  QElapsedTimer t;
  t.start();
  // The three pauses add up to 700 ms, and the first alone would exceed the 400 ms limit checked
  // below.
  for (int ms : {450, 0, 250}) Pauza(ms);
  EXPECT_LT(t.elapsed(), 400);
  EXPECT_TRUE(dostarczone);
  EXPECT_EQ(LicznikPauz(), 3);
  EXPECT_EQ(OstatniePauzy(), (std::vector<int>{450, 0, 250}));
  EXPECT_EQ(LicznikPrzetworzen(), 0);  // the pause's own processing is not counted
  ZerujLicznikPauz();
  EXPECT_EQ(LicznikPauz(), 0);
}

TEST_F(ZdarzeniaTest, ObslugaOczekujacychZdarzenDostarczaWyslaneILiczy) {
  bool dostarczone = false;
  QTimer::singleShot(0, [&] { dostarczone = true; });
  PrzetworzZdarzenia();
  EXPECT_TRUE(dostarczone);
  // Nothing of the test's own is pending now, yet the call still counts, which makes two.
  PrzetworzZdarzenia();
  EXPECT_EQ(LicznikPrzetworzen(), 2);
}

TEST_F(ZdarzeniaTest, SluchaczWidziKazdaPauzePrzedCzekaniem) {
  UstawTrybBezPauz(true);
  std::vector<int> widziane;
  UstawSluchaczaPauzy([&](int ms) { widziane.push_back(ms); });
  Pauza(100);
  Pauza(50);
  EXPECT_EQ(widziane, (std::vector<int>{100, 50}));
  // With the listener gone the pause of 10 is not recorded, so the size stays 2.
  UstawSluchaczaPauzy({});
  Pauza(10);
  EXPECT_EQ(widziane.size(), 2u);
}

}  // namespace
}  // namespace grafinka
