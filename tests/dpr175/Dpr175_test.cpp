// SPDX-License-Identifier: GPL-3.0-or-later
// The full edition on a screen of device pixel ratio 1.75, the scale the
// program picks for 1920 x 1080: this program runs with QT_SCALE_FACTOR=1.75.
// A logical pixel is one or two device pixels, widgets start between device
// pixels, and pictures come in @2x: what must still land one device pixel for
// one shows here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>
#include <cmath>

#include "plot/Uklad.h"
#include "ui/Kolory.h"
#include "ui/Obrazki.h"
#include "ui/ObszarRysunku.h"
#include "ui/PrzyciskMyszy.h"
#include "wspolne/Fokus.h"
#include "wspolne/NazwyPrzypadkow.h"
#include "wspolne/Okna.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

constexpr qreal D = 1.75;

int U(int x) { return static_cast<int>(std::llround(x * D)); }

class Dpr175 : public Robocza {
 protected:
  void SetUp() override {
    Robocza::SetUp();
    ASSERT_EQ(qApp->devicePixelRatio(), D) << "run with QT_SCALE_FACTOR=1.75";
  }
};

// The bitmap lands on the window one device pixel for one, from the device
// pixel nearest the area's origin (19 x 1.75 = 33.25), none doubled, lost or
// blended.
TEST_F(Dpr175, ObszarRysunkuKopiujePikselWPiksel) {
  for (const QPoint miejsce : {QPoint(19, 120), QPoint(38, 121), QPoint(37, 122)}) {
    SCOPED_TRACE(testing::Message() << miejsce.x() << "," << miejsce.y());
    QWidget okno;
    auto* a = new ObszarRysunku(&okno);
    a->setGeometry(QRect(miejsce, QSize(76, 43)));
    okno.resize(140, 180);
    QImage bitmapa = NowaBitmapa(76, 43, D);
    for (int y = 0; y < bitmapa.height(); ++y)
      for (int x = 0; x < bitmapa.width(); ++x) bitmapa.setPixel(x, y, qRgb(x * 2, y * 2, (x + y) % 3 * 100));
    a->Kopiuj(bitmapa);
    const QImage ekran = okno.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ekran.devicePixelRatio(), D);
    const int x0 = static_cast<int>(std::round(miejsce.x() * D)),
              y0 = static_cast<int>(std::round(miejsce.y() * D));
    int zle = 0;
    for (int y = 0; y < bitmapa.height(); ++y)
      for (int x = 0; x < bitmapa.width(); ++x)
        if (ekran.pixel(x0 + x, y0 + y) != bitmapa.pixel(x, y) && ++zle <= 3)
          ADD_FAILURE() << "device pixel " << x << "," << y;
    EXPECT_EQ(zle, 0);
  }
}

// A 2x picture (dpr 2) whose every device column has its own shade: drawn at
// the screen's ratio no two neighbouring device columns of it are alike;
// drawn from a copy at logical size, or resampled at a fractional position,
// they pair up.
QPixmap Cieniowany(int w, int h) {
  QImage i(2 * w, 2 * h, QImage::Format_RGB32);
  for (int x = 0; x < i.width(); ++x)
    for (int y = 0; y < i.height(); ++y) i.setPixel(x, y, qRgb(255 - 5 * x, 0, 5 * x));
  QPixmap p = QPixmap::fromImage(i);
  p.setDevicePixelRatio(2);
  return p;
}

// The toolbar's 37 x 34 button with a glyph over the caption "Zamknij" (the
// glyph gives way to the caption) and one with a glyph alone.
TEST_F(Dpr175, PrzyciskRysujeObrazekWPikselachEkranu) {
  for (const bool napis : {true, false}) {
    SCOPED_TRACE(napis ? "with caption" : "glyph alone");
    QWidget okno;
    auto* b = new TPrzyciskMyszy(&okno);
    b->setGeometry(19, 7, 37, 34);  // 33.25: between device pixels
    okno.resize(80, 50);
    b->UstawObrazek(Cieniowany(24, 22));
    if (napis) {
      b->UstawNapis(QStringLiteral("Zamknij"));
      QFont f = b->font();
      f.setPixelSize(9);
      b->setFont(f);
    }
    const QImage obraz = okno.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> k;
    for (int x = 0; x < obraz.width(); ++x) {
      const QRgb c = obraz.pixel(x, U(7 + 8));
      if (qGreen(c) == 0 && qRed(c) + qBlue(c) > 200) k.push_back(c);
    }
    ASSERT_GE(k.size(), 25u) << "the picture is drawn";
    int pary = 0;
    for (std::size_t i = 1; i < k.size(); ++i) pary += k[i] == k[i - 1];
    EXPECT_EQ(pary, 0) << "neighbouring device columns alike: drawn at another ratio";
  }
}

// The working window's "Zamknij": its glyph at @2x scaled once for 1.75 (so
// more distinct device columns than logical ones), its caption a logical
// pixel clear of the bevel on both sides.
TEST_F(Dpr175, ZamknijOstryINapisNieDotykaBokow) {
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  const QImage o = w.Zamknij->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(o.devicePixelRatio(), D);
  int lewy = o.width(), prawy = -1;
  // Left of the right bevel (its dark columns 35 and 36 bleed into device
  // pixel 62); the left bevel is light.
  for (int y = U(22); y < U(32); ++y)
    for (int x = 0; x < U(35); ++x)
      if (qGray(o.pixel(x, y)) < 80) {
        lewy = std::min(lewy, x);
        prawy = std::max(prawy, x);
      }
  ASSERT_GE(prawy, 0) << "no caption";
  EXPECT_GE(lewy, U(3)) << "the caption touches the left bevel";
  EXPECT_LT(prawy, U(34)) << "the caption touches the right bevel";
  // Columns of the glyph's rows: at logical size blown up, neighbours pair up.
  int rozne = 0, kolumny = 0;
  for (int x = U(3); x < U(34); ++x) {
    bool inna = false;
    for (int y = U(3); y < U(20) && !inna; ++y) inna = o.pixel(x, y) != o.pixel(x - 1, y);
    rozne += inna;
    ++kolumny;
  }
  // (Blown up: 22 of 55; at the screen's ratio: 37, the rest the glyph's flat parts.)
  EXPECT_GT(rozne, kolumny * 3 / 5) << "the glyph looks blown up from its logical size";
}

// The grid of the coordinate system: every vertical grid line two device
// pixels wide at round(x 1.75), whatever its column.
TEST_F(Dpr175, LinieSiatkiMajaJednakowaSzerokosc) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
    r.Tempo = 0;
  });
  app_ = std::make_unique<TAplikacjaGrafinki>(TEdycja::pelna);
  Otworz(1);
  PokazUkryte();
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  const QImage& b = S().BitmapWykresu;
  ASSERT_EQ(b.devicePixelRatio(), D);
  // A row a little under the top of the grid, clear of the axes' labels.
  const int wiersz = U(SiatkaUkladu(app_->Skala()).SiatkaGorna - 120 + 3);
  std::vector<std::pair<int, int>> odcinki;
  for (int x = 0; x < b.width(); ++x) {
    if ((b.pixel(x, wiersz) | 0xFF000000u) != (kolor::szary | 0xFF000000u)) continue;
    if (!odcinki.empty() && odcinki.back().first + odcinki.back().second == x)
      ++odcinki.back().second;
    else
      odcinki.push_back({x, 1});
  }
  ASSERT_GE(odcinki.size(), 10u);
  for (const auto& [x, n] : odcinki) EXPECT_EQ(n, 2) << "grid line at device column " << x;
}

// The focus ring at 1.75: the black band ceil(2 x 1.75) = 4 device pixels
// on every side, wherever the control starts between device pixels.
class Pierscien175 : public PierscienieOkien, public ::testing::WithParamInterface<TEdycja> {};

TEST_P(Pierscien175, PierscienWKazdymOknie) {
  ASSERT_EQ(SzerokoscZnacznika(D), 4);
  SprawdzPierscienieWOknach(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Wydania, Pierscien175, ::testing::Values(TEdycja::trygonometryczna, TEdycja::pelna),
                         PoWydaniu());

}  // namespace
}  // namespace grafinka::test
