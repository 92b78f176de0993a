// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Obrazki.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/Plotno.h"

namespace grafinka {
namespace {

// Every scale the program picks (1 to 4 in quarters) and some a user may
// set; 1.25 is the automatic scale of 1024 x 768 and 1280 x 800 screens,
// where a bitmap rounded up to 952 device columns read back as 762 logical
// ones, looked foreign and was made anew before every drawing.
const qreal Stosunki[] = {1, 1.1,  1.125, 1.2,  1.25, 1.3,  1.5, 1.6,  1.75,
                          2, 2.25, 2.5,   2.75, 3,    3.25, 3.5, 3.75, 4};
const QSize Rozmiary[] = {{761, 436}, {1024, 617}, {37, 34}, {1, 1}};

TEST(Obrazki, BitmapaZnaSwojRozmiarLogicznyPrzyKazdymStosunku) {
  for (qreal d : Stosunki)
    for (QSize r : Rozmiary) {
      SCOPED_TRACE(::testing::Message() << "ratio " << d << ", " << r.width() << " x " << r.height());
      const QImage b = NowaBitmapa(r.width(), r.height(), d);
      EXPECT_EQ(b.size(), RozmiarUrzadzenia(r.width(), r.height(), d));
      EXPECT_LE(std::abs(b.width() - r.width() * d), 0.5);
      EXPECT_LE(std::abs(b.height() - r.height() * d), 0.5);
      EXPECT_EQ(RozmiarLogiczny(b), r);
      EXPECT_TRUE(JestBitmapa(b, r.width(), r.height()));
      EXPECT_FALSE(JestBitmapa(b, r.width() + 1, r.height()));
      EXPECT_FALSE(JestBitmapa(b, r.width(), r.height() + 1));
      EXPECT_FALSE(JestBitmapa(b.convertToFormat(QImage::Format_ARGB32), r.width(), r.height()));
    }
  EXPECT_FALSE(JestBitmapa(QImage(), 761, 436));
}

// The bitmap is exactly the device pixels of its logical ones: at 1.25 the
// last logical column, 760, is the last device column, 950, and x = 761 is
// outside.
TEST(Obrazki, PlotnoKonczySieNaOstatnimLogicznymPikselu) {
  QImage b = NowaBitmapa(761, 436, 1.25);
  ASSERT_EQ(b.width(), 951);
  b.fill(0xFF000000u);
  {
    Plotno p(b);
    p.UstawPiksel(761, 10, QColor(255, 255, 255));
    p.UstawPiksel(760, 20, QColor(255, 0, 0));
  }
  int zmienione = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) zmienione += b.pixel(x, y) != 0xFF000000u;
  EXPECT_EQ(zmienione, 1);
  EXPECT_EQ(b.pixel(950, 25), 0xFFFF0000u);  // logical row 20 is device row 25
}

}  // namespace
}  // namespace grafinka
