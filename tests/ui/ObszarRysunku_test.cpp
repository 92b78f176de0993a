// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ObszarRysunku.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/Plotno.h"

namespace grafinka {
namespace {

// Checks that the drawing area shows the image last given to Kopiuj, whatever is painted on the
// caller's bitmap afterwards, and that it reports a mouse press with its position. The tests copy
// an image in, grab the widget and compare single pixels.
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
  // Marks the picture's last corner: (69, 39) must come out red, while (70, 39) and (69, 40), one
  // step outside, get the window colour.
  obraz.setPixel(69, 39, kolor::czerwony);
  a->Kopiuj(obraz);
  // Covers x 60..89 and y 30..49, so one repaint takes in both the picture's corner and the bare
  // area beside it.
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

}  // namespace
}  // namespace grafinka
