// SPDX-License-Identifier: GPL-3.0-or-later
// The title window in both editions: the full edition offers all eleven kinds
// in a layout where nothing covers anything else; the trigonometric edition
// keeps offering only four.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "app/Aplikacja.h"
#include "app/UTytul.h"
#include "app/help/UOProgramie.h"
#include "formularz/Panel.h"
#include "ui/PrzyciskMyszy.h"
#include "working/URobocza.h"
#include "wspolne/NazwyPrzypadkow.h"
#include "wspolne/Okna.h"
#include "wspolne/Powloka.h"

namespace grafinka::test {
namespace {

class Wydania : public Powloka {
 protected:
  TAplikacjaGrafinki& AppWydania(TEdycja edycja) {
    app_ = std::make_unique<TAplikacjaGrafinki>(edycja);
    return *app_;
  }
  TAplikacjaGrafinki& UruchomWydanie(TEdycja edycja) {
    AppWydania(edycja).Start();
    QApplication::processEvents();
    return *app_;
  }
};

struct TRodzaj {
  TPrzyciskMyszy* TFTytul::*przycisk;
  const char* nazwa;
  int k;
};
const TRodzaj Rodzaje[] = {
    {&TFTytul::Liniowa, "Liniowa", 1},
    {&TFTytul::Parabola, "Parabola", 2},
    {&TFTytul::Hiperbola, "Hiperbola", 3},
    {&TFTytul::Elipsa, "Elipsa", 4},
    {&TFTytul::Sinusoida, "Sinusoida", 5},
    {&TFTytul::Cosinusoida, "Cosinusoida", 6},
    {&TFTytul::Tangens, "Tangens", 7},
    {&TFTytul::Cotangens, "Cotangens", 8},
    {&TFTytul::Potegowa, "Potegowa", 9},
    {&TFTytul::Wykladnicza, "Wykladnicza", 10},
    {&TFTytul::Logarytmiczna, "Logarytmiczna", 11},
};

bool Trygonometryczny(int k) { return k >= 5 && k <= 8; }

std::vector<bool> TylkoZamknij() {
  std::vector<bool> w(13, false);
  w[11] = true;
  return w;
}

// Bounding boxes, in window pixels, of what the activation drew into the
// title picture: the upper text and the lower one.
std::vector<QRect> ObszaryNapisow(const TFTytul& t, const QImage& przed) {
  const QImage& po = t.ObrazTytulu();
  QRect gora, dol;
  for (int y = 0; y < po.height(); ++y)
    for (int x = 0; x < po.width(); ++x)
      if (po.pixel(x, y) != przed.pixel(x, y)) (y < po.height() / 2 ? gora : dol) |= QRect(x, y, 1, 1);
  const QPoint p = t.Image1->pos();
  return {gora.translated(p), dol.translated(p)};
}

TEST_F(Wydania, PelneWydaniePokazujeJedenascieRodzajowBezNakladania) {
  TAplikacjaGrafinki& app = AppWydania(TEdycja::pelna);
  const QImage przed = app.FTytul().ObrazTytulu().copy();
  app.Start();
  QApplication::processEvents();
  TFTytul& t = app.FTytul();
  const std::vector<QRect> napisy = ObszaryNapisow(t, przed);
  ASSERT_EQ(napisy.size(), 2u);
  ASSERT_GT(napisy[0].width(), 150);
  ASSERT_GT(napisy[1].width(), 300);

  // Everything a kind button must leave free: the other buttons, the caption
  // panel, both texts and the two panels of the password (the warning is
  // hidden now but opens in place).
  struct TObszar {
    std::string nazwa;
    QRect r;
  };
  std::vector<TObszar> zajete = {
      {"Zamknij", t.Zamknij->geometry()},         {"OProgramie", t.OProgramie->geometry()},
      {"Panel1", t.Panel1->geometry()},           {"Spokojnie...", napisy[0]},
      {"to nie musi być trudne", napisy[1]},      {"PHaslo", t.PHaslo->geometry()},
      {"PCzyZapisac", t.PCzyZapisac->geometry()},
  };
  EXPECT_TRUE(t.PHaslo->isVisible());

  const QImage okno = t.grab().toImage().convertToFormat(QImage::Format_RGB32);
  std::vector<QImage> obrazki;
  for (const TRodzaj& r : Rodzaje) {
    SCOPED_TRACE(r.nazwa);
    TPrzyciskMyszy* b = t.*r.przycisk;
    EXPECT_EQ(b, t.PrzyciskFlagi(r.k));
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->size(), QSize(106, 66));
    EXPECT_TRUE(QRect(0, 0, TFTytul::Szerokosc, TFTytul::Wysokosc).contains(b->geometry()))
        << Opis(b->geometry());

    // Its own picture of the graph, different from every other kind's.
    const QImage obrazek = b->Obrazek().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage zasob =
        QImage(QStringLiteral(":/grafinka/przycisk_%1.png").arg(r.k)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(zasob.isNull());
    EXPECT_EQ(obrazek, zasob);
    for (const QImage& inny : obrazki) EXPECT_NE(obrazek, inny);
    obrazki.push_back(obrazek);

    // On screen it looks exactly as drawn alone: nothing lies over it.
    const QImage sam = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(okno.copy(b->geometry()), sam);

    for (const TObszar& o : zajete)
      EXPECT_FALSE(b->geometry().intersects(o.r))
          << Opis(b->geometry()) << " covers " << o.nazwa << " " << Opis(o.r);
    zajete.push_back({r.nazwa, b->geometry()});
  }
}

// Each of the eleven buttons opens the working window with its kind; while it
// is open only Zamknij is usable, and closing it makes all thirteen usable
// again with the eleven still shown where they were.
TEST_F(Wydania, PelneWydanieKazdyRodzajOtwieraRoboczeICyklPrzyciskow) {
  TAplikacjaGrafinki& app = UruchomWydanie(TEdycja::pelna);
  TFTytul& t = app.FTytul();
  std::vector<QRect> miejsca;
  for (const TRodzaj& r : Rodzaje) miejsca.push_back((t.*r.przycisk)->geometry());

  for (const TRodzaj& r : Rodzaje) {
    SCOPED_TRACE(r.nazwa);
    ASSERT_EQ(Wlaczone(t), std::vector<bool>(13, true));
    QTest::mouseClick(t.*r.przycisk, Qt::LeftButton);
    EXPECT_EQ(app.Stan().NrFunkcji, r.k);
    for (int i = 1; i <= 13; ++i)
      EXPECT_EQ(app.Stan().Wybrany[i], i == r.k ? TakNie::tak : TakNie::nie) << "flag " << i;
    EXPECT_TRUE(app.FRobocza().isVisible());
    EXPECT_EQ(Wlaczone(t), TylkoZamknij());
    EXPECT_FALSE(t.BitBtn1->isEnabled());

    // A disabled button of the other group does nothing.
    TPrzyciskMyszy* inny = Trygonometryczny(r.k) ? t.Liniowa : t.Sinusoida;
    QTest::mouseClick(inny, Qt::LeftButton);
    EXPECT_EQ(app.Stan().NrFunkcji, r.k);

    app.FRobocza().close();
    QApplication::processEvents();
    EXPECT_FALSE(app.FRobocza().isVisible());
    EXPECT_EQ(Wlaczone(t), std::vector<bool>(13, true));
    EXPECT_TRUE(t.BitBtn1->isEnabled());
    for (std::size_t i = 0; i < std::size(Rodzaje); ++i) {
      EXPECT_TRUE((t.*Rodzaje[i].przycisk)->isVisible()) << Rodzaje[i].nazwa;
      EXPECT_EQ((t.*Rodzaje[i].przycisk)->geometry(), miejsca[i]) << Rodzaje[i].nazwa;
    }
  }
  EXPECT_EQ(app.Stan().LicznikTytulu, 1 + static_cast<int>(std::size(Rodzaje)));
}

// While About is open every button but Zamknij is disabled (in the full
// edition the seven algebraic ones too), all come back when it closes, and
// closing it is no activation; the algebraic buttons stay as the edition has them.
class OProgramie : public Wydania, public ::testing::WithParamInterface<TEdycja> {};

TEST_P(OProgramie, BlokujePrzyciskiNaCzasOkna) {
  const TEdycja edycja = GetParam();
  TAplikacjaGrafinki& app = UruchomWydanie(edycja);
  TFTytul& t = app.FTytul();
  std::vector<bool> wTrakcie;
  {
    WModalnym m([&](QWidget* okno) {
      wTrakcie = Wlaczone(t);
      QTest::mouseClick(static_cast<TFOProgramie*>(okno)->OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(t.OProgramie, Qt::LeftButton);
    EXPECT_EQ(m.Tytul(), QStringLiteral("O programie"));
  }
  EXPECT_EQ(wTrakcie, TylkoZamknij());
  EXPECT_EQ(Wlaczone(t), std::vector<bool>(13, true));
  EXPECT_EQ(app.Stan().LicznikTytulu, 1) << "closing About is no activation";
  for (TPrzyciskMyszy* b : t.PrzyciskiAlgebraiczne())
    EXPECT_EQ(b->isVisible(), edycja == TEdycja::pelna) << b->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Wydania, OProgramie, ::testing::Values(TEdycja::trygonometryczna, TEdycja::pelna),
                         PoWydaniu());

// The two editions differ on the title window in exactly the seven algebraic
// buttons; the trigonometric edition keeps them hidden at their designed
// places through every activation.
TEST_F(Wydania, TrygonometryczneUkrywaDokladnieSiedemPrzyciskow) {
  auto widoczne = [](const TFTytul& t) {
    QStringList w;
    for (const QWidget* c : t.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->isVisible()) w << c->objectName();
    w.sort();
    return w;
  };
  TAplikacjaGrafinki& pelna = UruchomWydanie(TEdycja::pelna);
  const QStringList wPelnej = widoczne(pelna.FTytul());
  app_.reset();

  TAplikacjaGrafinki& app = UruchomWydanie(TEdycja::trygonometryczna);
  TFTytul& t = app.FTytul();
  struct TMiejsce {
    TPrzyciskMyszy* TFTytul::*przycisk;
    QPoint p;
  };
  const TMiejsce zaprojektowane[] = {
      {&TFTytul::Liniowa, {50, 365}},        {&TFTytul::Parabola, {140, 369}},
      {&TFTytul::Hiperbola, {314, 365}},     {&TFTytul::Elipsa, {230, 371}},
      {&TFTytul::Potegowa, {394, 372}},      {&TFTytul::Wykladnicza, {472, 380}},
      {&TFTytul::Logarytmiczna, {560, 384}},
  };
  QStringList siedem;
  for (const TMiejsce& m : zaprojektowane) siedem << (t.*m.przycisk)->objectName();
  siedem.sort();

  for (int wizyta = 0; wizyta < 2; ++wizyta) {
    SCOPED_TRACE(wizyta);
    QStringList roznica = wPelnej;
    for (const QString& n : widoczne(t)) roznica.removeOne(n);
    EXPECT_EQ(roznica, siedem);
    for (const QString& n : widoczne(t)) EXPECT_TRUE(wPelnej.contains(n)) << n.toStdString();
    for (const TMiejsce& m : zaprojektowane) {
      EXPECT_FALSE((t.*m.przycisk)->isVisible()) << (t.*m.przycisk)->objectName().toStdString();
      EXPECT_EQ((t.*m.przycisk)->pos(), m.p) << (t.*m.przycisk)->objectName().toStdString();
    }
    // A visit to the working window and back: the next activation hides them again.
    QTest::mouseClick(t.Tangens, Qt::LeftButton);
    ASSERT_TRUE(app.FRobocza().isVisible());
    app.FRobocza().close();
    QApplication::processEvents();
  }
  EXPECT_EQ(app.Stan().LicznikTytulu, 3);
}

}  // namespace
}  // namespace grafinka::test
