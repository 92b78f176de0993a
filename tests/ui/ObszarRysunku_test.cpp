// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ObszarRysunku.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <QTest>

#include "ui/Obrazki.h"
#include "ui/Plotno.h"

namespace grafinka {
namespace {

TEST(ObszarRysunku, PokazujeTylkoOstatniaKopieNieRysunekWToku) {
  QWidget okno;
  auto* a = new ObszarRysunku(&okno);
  a->setGeometry(19, 120, 761, 436);
  okno.resize(800, 600);
  okno.show();
  QImage bitmapa(761, 436, QImage::Format_RGB32);
  bitmapa.fill(kolor::srebrny);
  a->Kopiuj(bitmapa);
  {
    Plotno p(bitmapa);
    p.WypelnijProstokat(0, 0, 100, 100, QColor(kolor::czerwony));
  }
  EXPECT_EQ(a->Obraz().pixel(50, 50), kolor::srebrny);
  EXPECT_EQ(a->grab().toImage().pixel(50, 50), kolor::srebrny);
  a->Kopiuj(bitmapa);
  EXPECT_EQ(a->grab().toImage().pixel(50, 50), kolor::czerwony);
  EXPECT_EQ(a->LiczbaKopii(), 2);
  QSignalSpy spy(a, &ObszarRysunku::wcisniety);
  QTest::mouseClick(a, Qt::RightButton, {}, QPoint(30, 40));
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy[0][1].toPoint(), QPoint(30, 40));
}

// The picture is drawn over what is exposed; only what lies beside a smaller
// picture gets the window colour.
TEST(ObszarRysunku, MalujeObrazIKolorOknaTylkoObokNiego) {
  QWidget okno;
  auto* a = new ObszarRysunku(&okno);
  a->setGeometry(0, 0, 100, 60);
  okno.resize(120, 80);
  okno.show();
  QImage obraz(70, 40, QImage::Format_RGB32);
  obraz.fill(kolor::niebieski);
  obraz.setPixel(69, 39, kolor::czerwony);
  a->Kopiuj(obraz);
  a->repaint(QRect(60, 30, 30, 20));
  const QImage ekran = a->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb okna = a->palette().color(QPalette::Window).rgb();
  ASSERT_NE(okna, kolor::niebieski);
  EXPECT_EQ(ekran.pixel(10, 10), kolor::niebieski);
  EXPECT_EQ(ekran.pixel(69, 39), kolor::czerwony);
  EXPECT_EQ(ekran.pixel(70, 39), okna);
  EXPECT_EQ(ekran.pixel(69, 40), okna);
  EXPECT_EQ(ekran.pixel(99, 59), okna);
}

// On a screen of a fractional ratio the area may start between device pixels
// (19 x 1.25 = 23.75): its bitmap, made for the ratio, still lands one device
// pixel for one, from the nearest device pixel of its origin, none lost,
// doubled or blended (but for a half-covered last row or column, which the
// window's rounding gives to what lies below).
TEST(ObszarRysunku, BitmapaNaEkranieUlamkowymPikselWPiksel) {
  struct Przypadek {
    qreal d;
    QPoint miejsce;
  };
  const Przypadek przypadki[] = {{1.25, {19, 120}}, {1.25, {37, 121}}, {1.75, {19, 120}},
                                 {2, {19, 120}},    {2.25, {19, 121}}, {3.5, {19, 121}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(testing::Message() << p.d << " at " << p.miejsce.x() << "," << p.miejsce.y());
    QWidget okno;
    auto* a = new ObszarRysunku(&okno);
    a->setGeometry(QRect(p.miejsce, QSize(76, 43)));
    okno.resize(140, 180);
    QImage bitmapa = NowaBitmapa(76, 43, p.d);
    for (int y = 0; y < bitmapa.height(); ++y)
      for (int x = 0; x < bitmapa.width(); ++x) bitmapa.setPixel(x, y, qRgb(x * 2, y * 2, (x + y) % 3 * 100));
    a->Kopiuj(bitmapa);
    QImage ekran(RozmiarUrzadzenia(140, 180, p.d), QImage::Format_RGB32);
    ekran.setDevicePixelRatio(p.d);
    ekran.fill(Qt::black);
    okno.render(&ekran);
    const int x0 = static_cast<int>(std::round(p.miejsce.x() * p.d)),
              y0 = static_cast<int>(std::round(p.miejsce.y() * p.d));
    // At 3.5 an odd position starts the area half-way into a device pixel: the
    // half-covered last row beyond its device end is the window's.
    const int w = static_cast<int>(std::round((p.miejsce.x() + 76) * p.d)) - x0,
              h = static_cast<int>(std::round((p.miejsce.y() + 43) * p.d)) - y0;
    ASSERT_GE(w, bitmapa.width() - 1);
    ASSERT_GE(h, bitmapa.height() - 1);
    int zle = 0;
    for (int y = 0; y < std::min(h, bitmapa.height()); ++y)
      for (int x = 0; x < std::min(w, bitmapa.width()); ++x)
        if (ekran.pixel(x0 + x, y0 + y) != bitmapa.pixel(x, y) && ++zle <= 3)
          ADD_FAILURE() << "device pixel " << x << "," << y;
    EXPECT_EQ(zle, 0);
  }
}

}  // namespace
}  // namespace grafinka
