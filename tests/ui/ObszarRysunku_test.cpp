// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ObszarRysunku.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/Plotno.h"

namespace grafinka {
namespace {

TEST(ObszarRysunku, ShowsTheLastCopyOnlyNotTheDrawingInProgress) {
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

}  // namespace
}  // namespace grafinka
