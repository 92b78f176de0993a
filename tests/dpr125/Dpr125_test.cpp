// SPDX-License-Identifier: GPL-3.0-or-later
// The full edition on a screen of device pixel ratio 1.25, the scale the
// program picks for a 1280 x 800 projector: this program runs with
// QT_SCALE_FACTOR=1.25. A logical pixel is one or two device pixels here, so
// what rounds differently from ratio 1 and 2 shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ui/Obrazki.h"
#include "ui/ObszarRysunku.h"
#include "wspolne/Okna.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

const QRgb Zolty = qRgb(255, 255, 0), Czerwony = qRgb(255, 0, 0), Niebieski = qRgb(0, 0, 255),
           Bordowy = qRgb(128, 0, 0);

class Dpr125 : public Robocza {
 protected:
  void SetUp() override {
    Robocza::SetUp();
    ASSERT_EQ(qApp->devicePixelRatio(), 1.25) << "run with QT_SCALE_FACTOR=1.25";
  }
  // Kind k of the full edition with the proposed limits and coefficients.
  TFRobocza& OtworzZPropozycjami(int k) {
    ZmienRekord(k, [](TUstawienia& r) {
      r.OpcjaWartosci = 1;
      r.OpcjaSkali = 1;
      r.Tempo = 0;
    });
    app_ = std::make_unique<TAplikacjaGrafinki>(TEdycja::pelna);
    TFRobocza& w = Otworz(k);
    PokazUkryte();
    return w;
  }
  void Rysuj() { QTest::mousePress(W().RysWykres, Qt::LeftButton); }
};

// The graph goes onto the coordinate system in the same bitmap: the frame,
// the axes and the grid stay (the bitmap used to be taken for a foreign one
// at this ratio and made anew, leaving only the dots on grey).
TEST_F(Dpr125, WykresRysujeSieNaUkladzieWspolrzednych) {
  TFRobocza& w = OtworzZPropozycjami(1);
  Rysuj();  // the axes
  NacisnijKomorke(w.Tabele().WspA, 7);
  NacisnijKomorke(w.Tabele().WspB, 2);
  Rysuj();  // y = 2x - 3
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  const QImage& b = S().BitmapWykresu;
  ASSERT_EQ(b.devicePixelRatio(), 1.25);
  EXPECT_EQ(b.size(), QSize(951, 545));
  EXPECT_EQ(RozmiarLogiczny(b), QSize(SzerokoscBitmapy, WysokoscBitmapy));
  for (QPoint p :
       {QPoint(0, 0), QPoint(950, 0), QPoint(0, 544), QPoint(950, 544), QPoint(475, 2), QPoint(2, 272)})
    EXPECT_EQ(b.pixel(p) | 0xFF000000u, Zolty) << p.x() << "," << p.y();
  EXPECT_GT(IlePikseli(b, Niebieski), 800);  // the x axis and its labels
  EXPECT_GT(IlePikseli(b, Bordowy), 500);    // the y axis and its labels
  EXPECT_GT(IlePikseli(b, Czerwony), 100);   // the dots
  // The drawing area shows that bitmap.
  EXPECT_EQ(w.Image1->Obraz().cacheKey(), b.cacheKey());
}

// The coefficient tables keep their one-pixel frame on all four sides, in
// the colour the style gives it at scale 1.
TEST_F(Dpr125, TabeleWspolczynnikowMajaRamkeZeWszystkichStron) {
  TFRobocza& w = OtworzZPropozycjami(2);
  for (TabelaWartosci* t : {w.Tabele().WspA, w.Tabele().WspB, w.Tabele().WspC}) {
    const QImage o = t->grab().toImage();
    ASSERT_EQ(o.devicePixelRatio(), 1.25);
    const QRgb ramka = o.pixel(0, 0) | 0xFF000000u;
    EXPECT_NE(ramka, w.palette().color(QPalette::Window).rgb() | 0xFF000000u);
    const int W = o.width() - 1, H = o.height() - 1;
    for (QPoint p : {QPoint(W / 2, 0), QPoint(W / 3, 0), QPoint(W / 2, H), QPoint(W / 3, H), QPoint(0, H / 2),
                     QPoint(0, H / 3), QPoint(W, H / 2), QPoint(W, H / 3), QPoint(W, H)})
      EXPECT_EQ(o.pixel(p) | 0xFF000000u, ramka)
          << t->toolTip().toStdString() << " at " << p.x() << "," << p.y();
  }
}

}  // namespace
}  // namespace grafinka::test
