// SPDX-License-Identifier: GPL-3.0-or-later
// The draw command, graphs, animation and shifts of the algebraic kinds in the
// real working window, driven by mouse and key events on its controls.
#include <QFile>

#include "plot/Skala.h"
#include "ui/ObszarRysunku.h"
#include "ui/Zdarzenia.h"
#include "wspolne/Okna.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

const QRgb Czerwony = qRgb(255, 0, 0), Niebieski = qRgb(0, 0, 255), Zielony = qRgb(0, 128, 0),
           Bordowy = qRgb(128, 0, 0), Zolty = qRgb(255, 255, 0);

class RysowanieAlgebraiczne : public Robocza {
 protected:
  // Kind k with the proposed coefficients and limits, tempo position `tempo`.
  TFRobocza& OtworzZPropozycjami(int k, int tempo = 0) {
    ZmienRekord(k, [tempo](TUstawienia& r) {
      r.OpcjaWartosci = 1;
      r.OpcjaSkali = 1;
      r.Tempo = tempo;
    });
    TFRobocza& w = Otworz(k);
    PokazUkryte();
    return w;
  }
  void Rysuj(Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(W().RysWykres, b); }
  // The shown picture of the drawing area at a window position.
  QRgb P(int x, int y) { return W().Image1->Obraz().pixel(x - 19, y - 120); }
  int Ile(QRgb kolor) { return IlePikseli(W().Image1->Obraz(), kolor); }
  int PxX(const char* x) { return PikselX(App().Skala(), ZamienNaLiczbe(x)); }
  int PxY(const char* y) { return PikselY(App().Skala(), ZamienNaLiczbe(y)); }
  // The inside of a dot (the 4 x 4 core of its 6 x 6 disc) in one colour.
  void Kropka(int x, int y, QRgb kolor) {
    for (int dy = -2; dy <= 1; ++dy)
      for (int dx = -2; dx <= 1; ++dx) EXPECT_EQ(P(x + dx, y + dy), kolor) << x << "," << y;
  }
  QString T(const char* utf8) { return QString::fromUtf8(utf8); }
};

TEST_F(RysowanieAlgebraiczne, WpisanaLiniowaRysujeOsiePotemPytaPotemRysuje) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
  });
  TFRobocza& w = Otworz(5);
  QLineEdit* e = w.Wybor().WyborWykresu->lineEdit();
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e, QStringLiteral("Funkcja liniowa"));
  ASSERT_EQ(S().NrFunkcji, 1);
  PokazUkryte();

  // Press 1: the axes only.
  w.WartXE->setText("3");
  Rysuj();
  EXPECT_EQ(w.WartXE->text(), QString());
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  EXPECT_EQ(P(19, 300), Zolty);
  EXPECT_EQ(Ile(Czerwony), 0);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();

  // Without picks, then with a only.
  Rysuj();
  EXPECT_EQ(Komunikaty(), QStringList{T("Kliknij najpierw wartości \"a\" i \"b\" !")});
  CzyscKomunikaty();
  NacisnijKomorke(w.Tabele().WspA, 7);  // 2
  Rysuj();
  EXPECT_EQ(Komunikaty(), QStringList{T("Kliknij najpierw wartość \"b\" !")});
  CzyscKomunikaty();
  EXPECT_EQ(Ile(Czerwony), 0);

  // y = 2x - 3 on -2..2 x -4..4.
  NacisnijKomorke(w.Tabele().WspB, 2);  // -3
  Rysuj();
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(w.Wyniki().DlaZeraE->text(), QStringLiteral("-3"));
  EXPECT_EQ(w.Wyniki().Zerowe1E->text(), QStringLiteral("1,5"));
  EXPECT_EQ(w.Wyniki().Zerowe2E->text(), QStringLiteral("nie ma"));
  Kropka(PxX("1"), PxY("-1"), Czerwony);
  Kropka(PxX("-0,4"), PxY("-3,8"), Czerwony);
  Kropka(PxX("0"), PxY("-3"), Bordowy);
  Kropka(PxX("1,5"), PxY("0"), Niebieski);
  EXPECT_EQ(R().LicznikWykresow, 1);
  EXPECT_EQ(S().Zajety, TakNie::nie);
  EXPECT_EQ(S().Przesuniety, TakNie::nie);
}

TEST_F(RysowanieAlgebraiczne, RodzajePotrzebujaTylkoSwoichWspolczynnikow) {
  const struct {
    int rodzaj;
    int kolumnaC;  // 0: c not picked
    const char* komunikat;
  } przypadki[] = {
      {2, 1, "Kliknij najpierw wartości \"a\" i \"b\"!"},
      {4, 0, "Kliknij najpierw wartości \"a\" , \"b\" i \"c\" !"},
      {3, 0, "Kliknij najpierw wartość \"a\" !"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    TFRobocza& w = OtworzZPropozycjami(p.rodzaj);
    Rysuj();
    if (p.kolumnaC) NacisnijKomorke(w.Tabele().WspC, p.kolumnaC);
    Rysuj();
    EXPECT_EQ(Komunikaty(), QStringList{T(p.komunikat)});
    w.close();
    app_.reset();
    CzyscKomunikaty();
  }
  // The hyperbola needs a alone.
  TFRobocza& w = OtworzZPropozycjami(3);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspA, 1);
  Rysuj();
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_GT(Ile(Czerwony), 0);
}

TEST_F(RysowanieAlgebraiczne, KilkaWykresowCzerwonyNiebieskiZielonyPotemSamCzerwony) {
  TFRobocza& w = OtworzZPropozycjami(1);
  KliknijOpcje(w.LiczbaWykresow, 1);
  ASSERT_EQ(R().IleWykresow, IleWykresowT::kilka);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspB, 5);  // b = 0
  // Slopes -1, 1, 2, -2 through the origin; their dots at x = -0,7, off the grid lines
  // that the kept graphs get drawn over.
  const struct {
    int kolumnaA;
    const char* y;
    QRgb kolor;
    int licznik;
  } naciski[] = {
      {4, "0,7", Czerwony, 1}, {6, "-0,7", Niebieski, 2}, {7, "-1,4", Zielony, 3}, {3, "1,4", Czerwony, 1}};
  for (const auto& n : naciski) {
    NacisnijKomorke(w.Tabele().WspA, n.kolumnaA);
    Rysuj();
    EXPECT_EQ(R().LicznikWykresow, n.licznik);
    Kropka(PxX("-0,7"), PxY(n.y), n.kolor);
  }
  // The fourth press erased the three before it.
  for (const char* y : {"0,7", "-0,7", "-1,4"}) {
    EXPECT_NE(P(PxX("-0,7"), PxY(y)), Czerwony) << y;
    EXPECT_NE(P(PxX("-0,7"), PxY(y)), Niebieski) << y;
  }
  EXPECT_EQ(Ile(Zielony), 0);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// Three graphs, then a shift: the area shows the shifted graph alone, and the
// next graph counts from 1, so it is graph 2, blue, alone on a cleared area.
TEST_F(RysowanieAlgebraiczne, PrzesuniecieWTrybieKilkuCzysciILiczyOdJednego) {
  TFRobocza& w = OtworzZPropozycjami(1);
  KliknijOpcje(w.LiczbaWykresow, 1);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspB, 5);  // b = 0
  for (int kolumnaA : {4, 6, 7}) {      // slopes -1, 1, 2
    NacisnijKomorke(w.Tabele().WspA, kolumnaA);
    Rysuj();
  }
  ASSERT_EQ(R().LicznikWykresow, 3);
  ASSERT_GT(Ile(Niebieski), 0);
  ASSERT_GT(Ile(Zielony), 0);

  QTest::mousePress(w.WLewo1, Qt::LeftButton);  // y = 2x + 0,4
  EXPECT_EQ(S().WybraneB, ZamienNaLiczbe("0,4"));
  EXPECT_EQ(S().Przesuniety, TakNie::tak);
  Kropka(PxX("-0,7"), PxY("-1"), Czerwony);
  EXPECT_EQ(Ile(Zielony), 0);
  // Blue is left only in the zero marker of the shifted line.
  Kropka(PxX("-0,2"), PxY("0"), Niebieski);
  EXPECT_NE(P(PxX("-0,7"), PxY("0,7")), Czerwony);    // graph 1 gone
  EXPECT_NE(P(PxX("-0,7"), PxY("-0,7")), Niebieski);  // graph 2 gone

  NacisnijKomorke(w.Tabele().WspA, 3);  // -2
  Rysuj();
  EXPECT_EQ(R().LicznikWykresow, 2);
  EXPECT_EQ(S().Przesuniety, TakNie::nie);
  Kropka(PxX("-0,7"), PxY("1,8"), Niebieski);  // y = -2x + 0,4
  EXPECT_EQ(Ile(Czerwony), 0);
  EXPECT_EQ(Ile(Zielony), 0);

  // The next press adds graph 3 beside it.
  NacisnijKomorke(w.Tabele().WspA, 6);  // 1
  Rysuj();
  EXPECT_EQ(R().LicznikWykresow, 3);
  Kropka(PxX("-0,7"), PxY("-0,3"), Zielony);
  Kropka(PxX("-0,7"), PxY("1,8"), Niebieski);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(RysowanieAlgebraiczne, TrybJednegoAnimujeIPomijaNacisnieciaWTrakcie) {
  TFRobocza& w = OtworzZPropozycjami(2, 10);  // tempo 10: no pause, but animated
  Rysuj();
  NacisnijKomorke(w.Tabele().WspA, 4);  // 10
  NacisnijKomorke(w.Tabele().WspB, 1);  // 0
  NacisnijKomorke(w.Tabele().WspC, 1);  // 0
  ZerujLicznikPauz();
  Rysuj();  // the first graph: at once
  EXPECT_EQ(LicznikPauz(), 0);
  EXPECT_EQ(R().LicznikWykresow, 1);

  NacisnijKomorke(w.Tabele().WspA, 5);  // 5
  int nacisniecia = 0;
  UstawSluchaczaPauzy([&](int) {
    if (LicznikPauz() == 10) {
      // A press of the draw command and of a shift arrow in the middle: both ignored.
      QTest::mousePress(w.RysWykres, Qt::LeftButton);
      QTest::mousePress(w.WLewo1, Qt::LeftButton);
      ++nacisniecia;
      EXPECT_EQ(S().WybraneA, TLiczba::surowa(100000 - 9 * 1000));  // after frame 9
    }
  });
  Rysuj();
  EXPECT_EQ(nacisniecia, 1);
  EXPECT_EQ(LicznikPauz(), 50);
  EXPECT_EQ(S().WybraneA, ZamienNaLiczbe("5"));
  EXPECT_EQ(R().WspWykresu[1].A, ZamienNaLiczbe("5"));
  EXPECT_EQ(S().WybraneB, TLiczba{});  // the arrow did not shift
  EXPECT_EQ(S().Zajety, TakNie::nie);
  Kropka(PxX("1"), PxY("5"), Czerwony);
  EXPECT_EQ(w.Wyniki().Edit1->text(), QStringLiteral("0"));

  // The same coefficients again: nothing redrawn.
  ZerujLicznikPauz();
  const int kopie = Ile(Czerwony);
  Rysuj();
  EXPECT_EQ(LicznikPauz(), 0);
  EXPECT_EQ(Ile(Czerwony), kopie);
}

// Closing the working window mid-animation stops it at that frame: nothing
// more is drawn into the cleared area, and the window works when opened again.
TEST_F(RysowanieAlgebraiczne, ZamkniecieOknaZatrzymujeAnimacje) {
  TFRobocza& w = OtworzZPropozycjami(2, 10);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspA, 4);  // 10
  NacisnijKomorke(w.Tabele().WspB, 1);  // 0
  NacisnijKomorke(w.Tabele().WspC, 1);  // 0
  Rysuj();
  NacisnijKomorke(w.Tabele().WspA, 5);  // 5
  ZerujLicznikPauz();
  int kopie = -1;
  UstawSluchaczaPauzy([&](int) {
    if (LicznikPauz() == 10) {
      w.close();
      kopie = w.Image1->LiczbaKopii();
    }
  });
  Rysuj();
  EXPECT_EQ(LicznikPauz(), 10);
  EXPECT_EQ(w.Image1->LiczbaKopii(), kopie);
  EXPECT_EQ(Ile(Czerwony), 0);
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

TEST_F(RysowanieAlgebraiczne, StrzalkiPrzesuwajaParaboleIOpisujaWierzcholek) {
  TFRobocza& w = OtworzZPropozycjami(2);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspA, 4);  // 10
  NacisnijKomorke(w.Tabele().WspB, 1);  // 0
  NacisnijKomorke(w.Tabele().WspC, 1);  // 0
  Rysuj();
  ASSERT_EQ(App().Skala().SkokX, ZamienNaLiczbe("0,2"));
  ASSERT_EQ(App().Skala().SkokY, ZamienNaLiczbe("2"));
  EXPECT_NE(P(PxX("0"), PxY("0")), Zielony);  // no vertex disc from the draw command

  w.WartXE->setText("1");
  QTest::mousePress(w.WLewo1, Qt::LeftButton);  // 10(x + 0,2)²
  EXPECT_EQ(w.WartXE->text(), QString());
  EXPECT_EQ(S().WybraneB, ZamienNaLiczbe("4"));
  EXPECT_EQ(S().WybraneC, ZamienNaLiczbe("0,4"));
  EXPECT_EQ(R().WspWykresu[1].C, ZamienNaLiczbe("0,4"));
  EXPECT_EQ(S().Przesuniety, TakNie::tak);
  EXPECT_EQ(S().Przesuwanie, TakNie::nie);
  EXPECT_EQ(S().Zajety, TakNie::nie);
  EXPECT_EQ(w.Wyniki().DlaZeraE->text(), QStringLiteral("0,4"));
  EXPECT_EQ(w.Wyniki().Edit2->text(), QStringLiteral("-0,2"));
  EXPECT_EQ(P(PxX("-0,2"), PxY("0")), Zielony);
  int zielone = 0;  // the label below the vertex
  for (int y = PxY("0") + 10; y < PxY("0") + 24; ++y)
    for (int x = PxX("-0,2") - 20; x < PxX("-0,2") + 60; ++x) zielone += P(x, y) == Zielony;
  EXPECT_GT(zielone, 20);

  QTest::mousePress(w.WGore1, Qt::LeftButton);
  EXPECT_EQ(S().WybraneC, ZamienNaLiczbe("2,4"));
  QTest::mousePress(w.WDol1, Qt::MiddleButton);  // nothing
  EXPECT_EQ(S().WybraneC, ZamienNaLiczbe("2,4"));
  QTest::mousePress(w.WPrawo1, Qt::LeftButton);
  EXPECT_EQ(S().WybraneB, ZamienNaLiczbe("0"));
  EXPECT_EQ(S().WybraneC, ZamienNaLiczbe("2"));

  // The next draw command counts from 1 again and clears the shift.
  Rysuj();
  EXPECT_EQ(S().Przesuniety, TakNie::nie);
  EXPECT_EQ(R().LicznikWykresow, 1);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(RysowanieAlgebraiczne, OpisSrodkaOkreguPoPrzesunieciuAInneRodzajeBezZmian) {
  TFRobocza& w = OtworzZPropozycjami(4);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspA, 1);  // 0
  NacisnijKomorke(w.Tabele().WspB, 1);  // 0
  NacisnijKomorke(w.Tabele().WspC, 8);  // 3
  Rysuj();
  ASSERT_EQ(App().Skala().SkokX, ZamienNaLiczbe("1"));
  QTest::mousePress(w.WPrawo1, Qt::LeftButton);
  EXPECT_EQ(R().SrodekX, ZamienNaLiczbe("1"));
  EXPECT_EQ(P(PxX("1"), PxY("0")), Zielony);
  Kropka(PxX("4"), PxY("0"), Czerwony);
  int zielone = 0;
  for (int y = PxY("0") + 10; y < PxY("0") + 24; ++y)
    for (int x = PxX("1") - 10; x < PxX("1") + 30; ++x) zielone += P(x, y) == Zielony;
  EXPECT_GT(zielone, 10);
  w.close();
  app_.reset();

  // The hyperbola: a left click only empties the x and y fields.
  TFRobocza& h = OtworzZPropozycjami(3);
  Rysuj();
  NacisnijKomorke(h.Tabele().WspA, 2);
  Rysuj();
  const QImage przed = h.Image1->Obraz();
  h.WartXE->setText("2");
  h.WartYE->setText("2,5");
  QTest::mousePress(h.WLewo1, Qt::LeftButton);
  EXPECT_EQ(h.WartXE->text(), QString());
  EXPECT_EQ(h.WartYE->text(), QString());
  EXPECT_EQ(h.Image1->Obraz(), przed);
  EXPECT_EQ(S().Przesuniety, TakNie::nie);
}

TEST_F(RysowanieAlgebraiczne, BrakBitmapyKonczySieOknemBleduIZwalniaOkno) {
  TFRobocza& w = OtworzZPropozycjami(1);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspA, 7);
  NacisnijKomorke(w.Tabele().WspB, 7);
  Rysuj();
  ASSERT_TRUE(QFile::remove("X.bmp"));
  KliknijOpcje(w.LiczbaWykresow, 1);
  NacisnijKomorke(w.Tabele().WspA, 8);
  Rysuj();
  EXPECT_EQ(Komunikaty(), QStringList{"File not found"});
  EXPECT_EQ(S().Zajety, TakNie::nie);
  EXPECT_EQ(R().IleWykresow, IleWykresowT::kilka);
  CzyscKomunikaty();
  QTest::mousePress(w.WLewo1, Qt::LeftButton);
  EXPECT_EQ(Komunikaty(), QStringList{"File not found"});
  EXPECT_EQ(S().Zajety, TakNie::nie);
  EXPECT_EQ(S().Przesuwanie, TakNie::nie);
}

TEST_F(RysowanieAlgebraiczne, PrawyPrzyciskITrybEdycjiNicNieRysuja) {
  TFRobocza& w = OtworzZPropozycjami(1);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspA, 7);
  NacisnijKomorke(w.Tabele().WspB, 7);
  const QImage osie = w.Image1->Obraz();
  KliknijOpcje(w.LiczbaWykresow, 1);
  R().IleWykresow = IleWykresowT::jeden;
  Rysuj(Qt::RightButton);
  EXPECT_EQ(w.Image1->Obraz(), osie);
  EXPECT_EQ(R().IleWykresow, IleWykresowT::kilka);  // refreshed from the group
  R().TrybEdycji = TakNie::tak;
  Rysuj();
  EXPECT_EQ(w.Image1->Obraz(), osie);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(RysowanieAlgebraiczne, OdrzuconeGranicePrzyPierwszymNacisnieciu) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 0;  // own limits: all 0 in a reset file
  });
  Otworz(1);
  Rysuj();
  EXPECT_EQ(Komunikaty(),
            QStringList{T("Wartości wyznaczające skalę osi są zapisane nieprawidłowo ! Sprawdź i popraw !")});
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

// With a range that holds no y = 0 the OX axis line stands for Ymin or Ymax:
// the zero is not there, and no marker is drawn there; its field keeps the value.
TEST_F(RysowanieAlgebraiczne, ZnacznikTylkoGdzieJegoPunktLezyWZakresie) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 0;
    r.OpcjaSkali = 0;
    r.WartA[0] = TLiczba::z(1);
    r.WartB[0] = TLiczba::z(3);
    r.Xmin = TLiczba::z(-6);
    r.Xmax = TLiczba::z(-2);
    r.Ymin = TLiczba::z(-5);
    r.Ymax = TLiczba::z(-1);
  });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  Rysuj();
  const QImage uklad = W().Image1->Obraz();
  NacisnijKomorke(w.Tabele().WspA, 1);
  NacisnijKomorke(w.Tabele().WspB, 1);
  Rysuj();
  ASSERT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(w.Wyniki().Zerowe1E->text(), QStringLiteral("-3"));
  EXPECT_EQ(w.Wyniki().Zerowe2E->text(), QStringLiteral("nie ma"));
  Kropka(PxX("-4"), PxY("-1"), Czerwony);  // the graph is drawn
  // Around the place where a zero marker would sit the picture is the axes' own.
  const int x0 = PxX("-3") - 19, y0 = App().Skala().PrzecieciePxY - 120;
  for (int dy = -4; dy <= 4; ++dy)
    for (int dx = -4; dx <= 4; ++dx)
      EXPECT_EQ(W().Image1->Obraz().pixel(x0 + dx, y0 + dy), uklad.pixel(x0 + dx, y0 + dy))
          << dx << "," << dy;
}

// A teacher's own quadratic with a = 0 is drawn as the line y = bx + c and its
// fields show the line's values, not those of the parabola drawn before.
TEST_F(RysowanieAlgebraiczne, KwadratowaZAZeroPokazujeWartosciProstej) {
  ZmienRekord(2, [](TUstawienia& r) {
    r.OpcjaWartosci = 0;
    r.OpcjaSkali = 1;
    r.WartA[0] = TLiczba::z(1);
    r.WartA[1] = TLiczba::z(0);
    r.WartB[0] = TLiczba::z(0);
    r.WartB[1] = TLiczba::z(2);
    r.WartC[0] = TLiczba::z(-4);
    r.WartC[1] = TLiczba::z(1);
  });
  TFRobocza& w = Otworz(2);
  PokazUkryte();
  Rysuj();
  for (TabelaWartosci* t : {w.Tabele().WspA, w.Tabele().WspB, w.Tabele().WspC}) NacisnijKomorke(t, 1);
  Rysuj();
  const auto pola = [&] {
    QStringList l;
    for (PoleEdycji* f : {w.Wyniki().DlaZeraE, w.Wyniki().Zerowe1E, w.Wyniki().Zerowe2E, w.Wyniki().Edit1,
                          w.Wyniki().Edit2, w.Wyniki().Edit3})
      l << f->text();
    return l;
  };
  ASSERT_EQ(pola(), (QStringList{"-4", "-2", "2", "16", "0", "-4"}));
  // y = 2x + 1.
  NacisnijKomorke(w.Tabele().WspA, 2);
  NacisnijKomorke(w.Tabele().WspB, 2);
  NacisnijKomorke(w.Tabele().WspC, 2);
  Rysuj();
  EXPECT_EQ(pola(), (QStringList{"1", "-0,5", "nie ma", "nie ma", "nie ma", "nie ma"}));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

}  // namespace
}  // namespace grafinka::test
