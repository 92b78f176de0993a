// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Obrazki.h"

#include <gtest/gtest.h>

#include "ui/Plotno.h"

namespace grafinka {
namespace {

// Every scale the program picks (1 to 4 in quarters) and some a user may
// set; 1.25 is the automatic scale of 1024 x 768 and 1280 x 800 screens,
// where rounding 952 / 1.25 = 761.6 to the nearest made the bitmap look
// foreign and be made anew before every drawing.
const qreal Stosunki[] = {1, 1.1, 1.125, 1.2, 1.25, 1.3, 1.5, 1.6, 1.75, 2, 2.25, 2.5, 2.75, 3, 3.25, 3.5, 3.75, 4};
const QSize Rozmiary[] = {{761, 436}, {1024, 617}, {37, 34}, {1, 1}};

TEST(Obrazki, BitmapaZnaSwojRozmiarLogicznyPrzyKazdymStosunku) {
  for (qreal d : Stosunki)
    for (QSize r : Rozmiary) {
      SCOPED_TRACE(::testing::Message() << "ratio " << d << ", " << r.width() << " x " << r.height());
      const QImage b = NowaBitmapa(r.width(), r.height(), d);
      EXPECT_EQ(b.size(), RozmiarUrzadzenia(r.width(), r.height(), d));
      EXPECT_GE(b.width(), r.width() * d - 1e-9);
      EXPECT_LT(b.width(), r.width() * d + 1);
      EXPECT_EQ(RozmiarLogiczny(b), r);
      EXPECT_TRUE(JestBitmapa(b, r.width(), r.height()));
      EXPECT_FALSE(JestBitmapa(b, r.width() + 1, r.height()));
      EXPECT_FALSE(JestBitmapa(b, r.width(), r.height() + 1));
      EXPECT_FALSE(JestBitmapa(b.convertToFormat(QImage::Format_ARGB32), r.width(), r.height()));
    }
  EXPECT_FALSE(JestBitmapa(QImage(), 761, 436));
}

// The canvas ends at the logical size: at 1.25 the last of the 952 device
// columns belongs to no logical pixel, and x = 761 is outside.
TEST(Obrazki, PlotnoKonczySieNaOstatnimLogicznymPikselu) {
  QImage b = NowaBitmapa(761, 436, 1.25);
  b.fill(0xFF000000u);
  {
    Plotno p(b);
    p.UstawPiksel(761, 10, QColor(255, 255, 255));
    p.UstawPiksel(760, 20, QColor(255, 0, 0));
  }
  for (int y = 0; y < b.height(); ++y) ASSERT_EQ(b.pixel(951, y), 0xFF000000u) << y;
  EXPECT_EQ(b.pixel(950, 25), 0xFFFF0000u);  // logical row 20 is device rows 25
  EXPECT_EQ(b.pixel(949, 25), 0xFF000000u);
}

}  // namespace
}  // namespace grafinka
