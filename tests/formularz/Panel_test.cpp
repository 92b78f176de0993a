// SPDX-License-Identifier: GPL-3.0-or-later
#include "formularz/Panel.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace grafinka {
namespace {

const QRgb Bialy = qRgb(255, 255, 255), Szary = qRgb(128, 128, 128);
const QColor Tlo(0, 0, 200);  // what lies under a widget that leaves pixels alone

QImage Wyrenderuj(QWidget& w) {
  QImage obraz(w.size(), QImage::Format_RGB32);
  obraz.fill(Tlo);
  w.render(&obraz, QPoint(), QRegion(), QWidget::DrawChildren);
  return obraz;
}

// The bevel is fazka pixels wide: white along the top and the left, grey along
// the bottom and the right (the grey wins the two corners where they meet),
// the panel's colour inside.
TEST(Panel, FazkaJasnaGoraILewaCiemnaDolIPrawaKolorWSrodku) {
  const QColor kolor(255, 255, 128);
  for (int fazka : {0, 1, 2, 3}) {
    TPanel panel(nullptr, kolor, fazka);
    panel.resize(20, 12);
    const QImage o = Wyrenderuj(panel);
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) {
        const int doBrzegu = std::min({x, y, o.width() - 1 - x, o.height() - 1 - y});
        QRgb oczekiwany = kolor.rgb();
        if (doBrzegu < fazka) {
          // The ring doBrzegu: grey on its bottom row and right column, white on the rest.
          const bool ciemny = y == o.height() - 1 - doBrzegu || x == o.width() - 1 - doBrzegu;
          oczekiwany = ciemny ? Szary : Bialy;
        }
        ASSERT_EQ(o.pixel(x, y), oczekiwany) << "fazka " << fazka << " at " << x << "," << y;
      }
    EXPECT_EQ(panel.Kolor(), kolor);
  }
}

// A frame paints only its outline, grubosc pixels wide, and leaves the inside
// as it was.
TEST(Ramka, MalujeTylkoObwodGruboscPikseli) {
  const QColor kolor(255, 0, 0);
  for (int grubosc : {1, 2, 4}) {
    TRamka ramka(nullptr, kolor, grubosc);
    ramka.resize(30, 20);
    const QImage o = Wyrenderuj(ramka);
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) {
        const bool obwod = std::min({x, y, o.width() - 1 - x, o.height() - 1 - y}) < grubosc;
        ASSERT_EQ(o.pixel(x, y), obwod ? kolor.rgb() : Tlo.rgb())
            << "grubosc " << grubosc << " at " << x << "," << y;
      }
    EXPECT_EQ(ramka.Grubosc(), grubosc);
  }
}

// A frame over a button lets a click through to it, on its outline and
// inside alike; a panel in the same place takes the click itself.
TEST(Ramka, KlikPrzezRamkeDochodziDoTegoCoPodNiaPanelGoZatrzymuje) {
  for (bool ramka : {true, false}) {
    QWidget okno;
    okno.resize(200, 120);
    auto* przycisk = new QPushButton(QStringLiteral("Pod spodem"), &okno);
    przycisk->setGeometry(0, 0, 200, 120);
    QWidget* nad = ramka ? static_cast<QWidget*>(new TRamka(&okno, Qt::red, 4))
                         : static_cast<QWidget*>(new TPanel(&okno, Qt::gray));
    nad->setGeometry(10, 10, 180, 100);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QSignalSpy klik(przycisk, &QPushButton::clicked);
    // Through the window, as the platform delivers a real click: on the
    // frame's outline (x 10..13), then inside it.
    QTest::mouseClick(okno.windowHandle(), Qt::LeftButton, {}, QPoint(11, 60));
    QTest::mouseClick(okno.windowHandle(), Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(klik.count(), ramka ? 2 : 0) << (ramka ? "frame" : "panel");
  }
}

}  // namespace
}  // namespace grafinka
