// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Suwak.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace grafinka {
namespace {

// Checks a slider from 0 to 10 that reports the moves a user makes and not the positions set by
// code. Each test gets a new slider in a shown window, sets a start position where it matters, and
// follows the signals through spies or a handler.
class SuwakTest : public ::testing::Test {
 protected:
  QWidget okno;
  Suwak* s = new Suwak(&okno);
  void SetUp() override {
    s->setGeometry(5, 5, 93, 35);
    okno.resize(120, 50);
    okno.show();
  }
};

TEST_F(SuwakTest, ZakresIPodzialka) {
  EXPECT_EQ(s->minimum(), 0);
  EXPECT_EQ(s->maximum(), 10);
  EXPECT_EQ(s->tickPosition(), QSlider::TicksBelow);
  EXPECT_EQ(s->tickInterval(), 1);
}

TEST_F(SuwakTest, PozycjaZKoduNicNieZglasza) {
  QSignalSpy spy(s, &Suwak::zmieniony);
  // Covers a repeated value and both ends: -4 is held at 0 and the last value, 99, at 10.
  for (int p : {5, 0, 10, 10, 3, -4, 99}) s->UstawPozycje(p);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(s->Pozycja(), 10);  // clamped
}

TEST_F(SuwakTest, KazdyRuchUzytkownikaZglaszaNowaPozycje) {
  s->UstawPozycje(5);
  std::vector<int> widziane, wHandlerze;
  QObject::connect(s, &Suwak::zmieniony, [&](int p) {
    widziane.push_back(p);
    // Reading the position inside the handler proves that it is already the new one when the
    // signal is raised.
    wHandlerze.push_back(s->Pozycja());
  });
  s->setFocus();
  QTest::keyClick(s, Qt::Key_Right);
  QTest::keyClick(s, Qt::Key_Left);
  QTest::keyClick(s, Qt::Key_Left);
  QTest::keyClick(s, Qt::Key_Home);
  QTest::keyClick(s, Qt::Key_Left);  // already at 0: no change, nothing raised
  // From 5: Right gives 6, two Lefts 5 and 4, Home 0.
  EXPECT_EQ(widziane, (std::vector<int>{6, 5, 4, 0}));
  EXPECT_EQ(wHandlerze, widziane);
  // A click on the groove far right pages towards it.
  QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(88, 10));
  // Only one more report above 0 is required; the size of the page step is left open.
  ASSERT_EQ(widziane.size(), 5u);
  EXPECT_GT(widziane.back(), 0);
  EXPECT_EQ(widziane.back(), s->Pozycja());
}

TEST_F(SuwakTest, PrawyPrzyciskNicNiePrzesuwa) {
  s->UstawPozycje(5);
  QSignalSpy spy(s, &Suwak::zmieniony);
  QSignalSpy prawy(s, &Suwak::prawyPrzycisk);
  // The same point where a left click pages the slider, so staying at 5 is due to the button used.
  QTest::mouseClick(s, Qt::RightButton, {}, QPoint(88, 10));
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(prawy.count(), 1);
  EXPECT_EQ(s->Pozycja(), 5);
}

}  // namespace
}  // namespace grafinka
