// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrzyciskMyszy.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace grafinka {
namespace {

// Drives one mouse button widget through synthetic Qt events and checks what it signals and how it
// paints. The fixture builds a fresh window and button for every test, gives the button a solid
// red picture and shows the window before the body runs. Signal spies then count presses and
// clicks, while grabs of the widget are compared by pixel to tell its looks apart.
QPixmap Obrazek() {
  QPixmap p(16, 16);
  p.fill(QColor(255, 0, 0));
  return p;
}

class PrzyciskTest : public ::testing::Test {
 protected:
  QWidget okno;
  // The window must stay declared before this pointer: members are built in declaration order and
  // this initialiser takes its address.
  TPrzyciskMyszy* b = new TPrzyciskMyszy(&okno);
  void SetUp() override {
    b->setGeometry(10, 10, 37, 34);
    b->UstawObrazek(Obrazek());
    okno.resize(100, 60);
    okno.show();
  }
};

TEST_F(PrzyciskTest, DzialaPrzyNacisnieciuIPrzekazujeKtoryPrzycisk) {
  const Qt::MouseButton przyciski[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
  for (auto p : przyciski) {
    // New spies in each pass start from zero, so the counts belong to one mouse button only.
    QSignalSpy wcisniety(b, &TPrzyciskMyszy::wcisniety);
    QSignalSpy klikniety(b, &TPrzyciskMyszy::klikniety);
    // The middle of the 37 by 34 button: 37 / 2 = 18 and 34 / 2 = 17.
    QTest::mousePress(b, p, {}, QPoint(18, 17));
    ASSERT_EQ(wcisniety.count(), 1);  // already on the press
    EXPECT_EQ(wcisniety[0][0].value<Qt::MouseButton>(), p);
    EXPECT_EQ(klikniety.count(), 0);
    QTest::mouseRelease(b, p, {}, QPoint(18, 17));
    EXPECT_EQ(wcisniety.count(), 1);
    EXPECT_EQ(klikniety.count(), p == Qt::LeftButton ? 1 : 0);
  }
}

TEST_F(PrzyciskTest, PuszczeniePozaNieJestKlikiemIWygladWraca) {
  QSignalSpy klikniety(b, &TPrzyciskMyszy::klikniety);
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(b->Wcisniety());
  // x = 60 lies past the width of 37, so the release lands outside.
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_FALSE(b->Wcisniety());
  EXPECT_EQ(klikniety.count(), 0);
}

TEST_F(PrzyciskTest, WylaczonyPrzyciskNicNieZglaszaIJestSzary) {
  const QImage wlaczony = b->grab().toImage();
  b->setEnabled(false);
  QSignalSpy wcisniety(b, &TPrzyciskMyszy::wcisniety);
  QSignalSpy klikniety(b, &TPrzyciskMyszy::klikniety);
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(18, 17));
  QTest::mouseClick(b, Qt::RightButton, {}, QPoint(18, 17));
  EXPECT_EQ(wcisniety.count(), 0);
  EXPECT_EQ(klikniety.count(), 0);
  const QImage wylaczony = b->grab().toImage();
  // The red picture is gone from the greyed look.
  const QRgb srodek = wylaczony.pixel(wylaczony.width() / 2, wylaczony.height() / 2);
  // Without this check the next one would also pass if the picture were never painted at all.
  EXPECT_EQ(wlaczony.pixel(wlaczony.width() / 2, wlaczony.height() / 2), qRgb(255, 0, 0));
  EXPECT_NE(srodek, qRgb(255, 0, 0));
}

TEST_F(PrzyciskTest, NacisniecieOtwierajaceOknoModalneNieZostawiaWcisnietegoPrzycisku) {
  // The press handler runs a nested loop (as a modal window would) that eats the release.
  QObject::connect(b, &TPrzyciskMyszy::wcisniety, [&] {
    QEventLoop petla;
    // The zero timer ends the loop on its first pass; otherwise exec() would never return and the
    // press would hang.
    QTimer::singleShot(0, &petla, &QEventLoop::quit);
    petla.exec();
  });
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(18, 17));
  EXPECT_TRUE(b->Wcisniety());
  // The pointer moves on with no button held.
  QMouseEvent ruch(QEvent::MouseMove, QPointF(20, 17), b->mapToGlobal(QPointF(20, 17)), Qt::NoButton,
                   Qt::NoButton, {});
  // sendEvent delivers before it returns, so the state can be checked at once and the event can
  // live on the stack.
  QCoreApplication::sendEvent(b, &ruch);
  EXPECT_FALSE(b->Wcisniety());
}

TEST_F(PrzyciskTest, NapisIZasady) {
  b->UstawNapis("Zamknij");
  EXPECT_EQ(b->Napis(), "Zamknij");
  EXPECT_EQ(b->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
  // The caption is painted: the picture alone looks different.
  const QImage zNapisem = b->grab().toImage();
  b->UstawNapis({});
  EXPECT_NE(b->grab().toImage(), zNapisem);
}

}  // namespace
}  // namespace grafinka
