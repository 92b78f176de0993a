// SPDX-License-Identifier: GPL-3.0-or-later
// The draw button in the real working window: the trigonometric presentation
// with its result fields, tempo, busy guard, file errors and closing mid-run;
// the first press of an algebraic kind; the working window's first activation
// failing on the settings file.
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <filesystem>

#include "plot/Prezentacja.h"
#include "plot/Skala.h"
#include "ui/ObszarRysunku.h"
#include "ui/Zdarzenia.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

const QString ZlaSkala =
    QString::fromUtf8("Wartości wyznaczające skalę osi są zapisane nieprawidłowo ! Sprawdź i popraw !");
const QString Pi = QStringLiteral("3,14159265358979"), PiPrzez2 = QStringLiteral("1,5707963267949"),
              TrzyPiPrzez2 = QStringLiteral("4,71238898038469"), DwaPi = QStringLiteral("6,28318530717959"),
              NieMa = QStringLiteral("nie ma");

const QRgb Srebrny = qRgb(192, 192, 192), Szary = qRgb(128, 128, 128), Niebieski = qRgb(0, 0, 255),
           Bordowy = qRgb(128, 0, 0), Czerwony = qRgb(255, 0, 0), Czarny = qRgb(0, 0, 0),
           Zolty = qRgb(255, 255, 0);

class Rysowanie : public Robocza {
 protected:
  void SetUp() override {
    Robocza::SetUp();
    ZerujLicznikPauz();
  }

  // Kind k opened from the title window with the tempo position `tempo` stored for it.
  TFRobocza& OtworzZTempem(int k, int tempo) {
    ZmienRekord(k, [tempo](TUstawienia& r) { r.Tempo = tempo; });
    return Otworz(k);
  }
  void Rysuj(Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(W().RysWykres, b); }

  // Runs `co` inside the pause of frame `klatka` (1-based) of the next run.
  // (The pause calls a copy of its listener, so the frame count is the pause counter.)
  void WKlatce(int klatka, std::function<void()> co) {
    ZerujLicznikPauz();
    UstawSluchaczaPauzy([klatka, co = std::move(co)](int) {
      if (LicznikPauz() == klatka) co();
    });
  }

  QStringList Pola() {
    return {W().Wyniki().DlaZeraE->text(), W().Wyniki().Zerowe1E->text(), W().Wyniki().Zerowe2E->text()};
  }
  QRgb P(int x, int y) { return W().Image1->Obraz().pixel(x, y); }  // area pixels
};

// --- The whole presentation --------------------------------------------------

struct TPrzebiegRodzaju {
  int rodzaj;
  QStringList koniec;     // DlaZeraE, Zerowe1E, Zerowe2E after the run
  int klatkaZerowe1;      // the frame whose pause first sees Zerowe1E filled
  int klatkaZerowe2;      // likewise Zerowe2E; 0: only after the last frame
  QString dlaZeraOdRazu;  // DlaZeraE during frame 1
};

TEST_F(Rysowanie, KazdyRodzajPrzebiegaStoKlatekIWypelniaPola) {
  const TPrzebiegRodzaju przypadki[] = {
      {5, {"0", Pi, DwaPi}, 50, 0, "0"},
      {6, {"1", PiPrzez2, TrzyPiPrzez2}, 25, 75, "1"},
      {7, {"0", Pi, DwaPi}, 50, 0, "0"},
      {8, {NieMa, PiPrzez2, TrzyPiPrzez2}, 25, 75, NieMa},
  };
  for (const TPrzebiegRodzaju& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    TFRobocza& w = OtworzZTempem(p.rodzaj, 8);  // 100 ms
    // Stale texts from before are replaced.
    for (PoleEdycji* f : {w.Wyniki().DlaZeraE, w.Wyniki().Zerowe1E, w.Wyniki().Zerowe2E}) f->setText("stare");
    ZerujLicznikPauz();
    std::vector<QStringList> wTrakcie;
    std::vector<TakNie> zajety;
    UstawSluchaczaPauzy([&](int) {
      wTrakcie.push_back(Pola());
      zajety.push_back(S().Zajety);
    });
    const int kopie = w.Image1->LiczbaKopii();

    Rysuj();

    EXPECT_EQ(OstatniePauzy(), std::vector<int>(LiczbaKlatek, 100));
    EXPECT_EQ(w.Image1->LiczbaKopii() - kopie, LiczbaKlatek);
    EXPECT_EQ(zajety, std::vector<TakNie>(LiczbaKlatek, TakNie::tak));
    EXPECT_EQ(S().Zajety, TakNie::nie);
    EXPECT_EQ(Pola(), p.koniec);
    for (PoleEdycji* f : {w.Wyniki().DlaZeraE, w.Wyniki().Zerowe1E, w.Wyniki().Zerowe2E})
      EXPECT_EQ(f->cursorPosition(), 0);
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();

    ASSERT_EQ(wTrakcie.size(), std::size_t(LiczbaKlatek));
    EXPECT_EQ(wTrakcie[0][0], p.dlaZeraOdRazu);
    EXPECT_EQ(wTrakcie[p.klatkaZerowe1 - 2][1], QString());
    EXPECT_EQ(wTrakcie[p.klatkaZerowe1 - 1][1], p.koniec[1]);
    if (p.klatkaZerowe2) {
      EXPECT_EQ(wTrakcie[p.klatkaZerowe2 - 2][2], QString());
      EXPECT_EQ(wTrakcie[p.klatkaZerowe2 - 1][2], p.koniec[2]);
    } else {
      EXPECT_EQ(wTrakcie.back()[2], QString());
    }

    // The area shows the last frame as painted.
    EXPECT_EQ(w.Image1->Obraz(), S().BitmapWykresu);
    UstawSluchaczaPauzy({});
    w.close();
    app_.reset();
  }
}

// Key places of the last frame, in area pixels.
struct TPikselKlatki {
  int x, y;
  QRgb kolor;
  const char* co;
};

TEST_F(Rysowanie, OstatniaKlatkaNaObszarze) {
  const struct {
    int rodzaj;
    std::vector<TPikselKlatki> piksele;
    int bezSladuOd, bezSladuDo;  // columns without any red trace pixel (gaps of the trace); 0: none
  } przypadki[] = {
      {5,
       {
           {0, 0, Zolty, "frame"},
           {10, 10, Srebrny, "background"},
           {300, 248, Niebieski, "traced x axis"},
           {452, 250, Niebieski, "filled zero dot at pi"},
           {194, 249, Bordowy, "y-intercept dot"},
           {111, 249, Srebrny, "hollow centre dot"},
           {111, 245, Czarny, "centre dot outline"},
           {400, 166, Szary, "guide line y = 1"},
           {322, 100, Szary, "guide line at pi/2"},
           {193, 100, Bordowy, "y axis"},
           {323, 166, Czerwony, "trace dot of frame 25"},
           {328, 166, Szary, "frame 26 thinned away"},
       },
       0,
       0},
      {6,
       {
           {300, 248, Niebieski, "traced x axis"},
           {194, 167, Bordowy, "y-intercept dot at height 1"},
           {193, 249, Srebrny, "hollow dot at the origin"},
           {400, 330, Szary, "guide line y = -1"},
           {323, 250, Niebieski, "filled zero dot at pi/2"},
       },
       0,
       0},
      {7,
       {
           {300, 238, Niebieski, "traced x axis"},
           {232, 239, Bordowy, "y-intercept dot"},
           {150, 238, Szary, "horizontal diameter"},
           {400, 166, Srebrny, "no guide line y = 1"},
           {396, 240, Niebieski, "filled zero dot at pi"},
       },
       302,
       324},
      {8,
       {
           {300, 238, Niebieski, "traced x axis"},
           {232, 239, Srebrny, "hollow dot, no y-intercept"},
       },
       232,
       243},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    TFRobocza& w = OtworzZTempem(p.rodzaj, 10);
    Rysuj();
    for (const TPikselKlatki& k : p.piksele)
      EXPECT_EQ(QColor(P(k.x, k.y)).name().toStdString(), QColor(k.kolor).name().toStdString())
          << k.co << " at " << k.x << "," << k.y;
    // Near the asymptotes the tangent point leaves the layout: no mark there.
    for (int x = p.bezSladuOd; p.bezSladuDo && x <= p.bezSladuDo; ++x)
      for (int y = 0; y < WysokoscBitmapy; ++y) ASSERT_NE(P(x, y), Czerwony) << x << "," << y;
    w.close();
    app_.reset();
  }
}

// --- While it runs --------------------------------------------------------------

TEST_F(Rysowanie, KlikniecaWTrakcieNicNieRobia) {
  TFRobocza& w = OtworzZTempem(5, 9);
  PokazUkryte();
  const QString nazwa = w.Wybor().WyborWykresu->Tekst();
  int proby = 0;
  WKlatce(30, [&] {
    // Every guarded control, as the user reaches it; each would open a window,
    // show a message, clear the area or change the kind if it ran.
    for (TPrzyciskMyszy* b : {w.Zadania, w.Test, w.Zamknij, w.RysWykres, w.Czysc, w.Edytuj, w.EditStop,
                              w.Zapisz, w.WLewo1, w.WPrawo1, w.WGore1, w.WDol1}) {
      QTest::mousePress(b, Qt::LeftButton);
      QTest::mouseRelease(b, Qt::LeftButton);
      QTest::mousePress(b, Qt::RightButton);
      ++proby;
    }
    KliknijOpcje(w.LiczbaWykresow, 1);
    KliknijOpcje(w.WartAB, 0);
    KliknijOpcje(w.SkalaOsiOXOY, 0);
    KliknijOpcje(w.Podzialka, 0);
    w.Wybor().WyborWykresu->lineEdit()->setFocus();
    QTest::keyClick(w.Wybor().WyborWykresu->lineEdit(), Qt::Key_End);
    QTest::keyClick(w.Wybor().WyborWykresu->lineEdit(), Qt::Key_Backspace);
    QApplication::processEvents();
  });
  const int kopie = w.Image1->LiczbaKopii();
  const QStringList okna = Modalne([&] { Rysuj(); });

  EXPECT_EQ(proby, 12);
  EXPECT_TRUE(okna.isEmpty()) << okna.join("|").toStdString();
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // One run of 100 frames: the second press started no run of its own, and
  // nothing else copied onto the area.
  EXPECT_EQ(LicznikPauz(), LiczbaKlatek);
  EXPECT_EQ(w.Image1->LiczbaKopii() - kopie, LiczbaKlatek);
  EXPECT_EQ(S().NrFunkcji, 5);
  // The refused edit of the selector's text is undone once the typing has
  // ended: it names the kind on screen.
  QTest::qWait(QApplication::keyboardInputInterval() + 100);
  EXPECT_EQ(S().NrFunkcji, 5);
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst().toStdString(), nazwa.toStdString());
  EXPECT_EQ(R().TrybEdycji, TakNie::nie);
  EXPECT_EQ(Pola(), (QStringList{"0", Pi, DwaPi}));
  EXPECT_EQ(S().Zajety, TakNie::nie);
  // A press on Rysuj takes the graph mode from the option group, even when the
  // group was changed while the presentation ran.
  EXPECT_EQ(R().IleWykresow, IleWykresowT::kilka);
}

TEST_F(Rysowanie, SuwakTempaWTrakcieZmieniaPozostalePauzy) {
  const struct {
    Qt::Key klawisz;
    int pozycja, pauza;
  } przypadki[] = {
      {Qt::Key_Right, 6, 200},
      {Qt::Key_End, 10, 0},
      {Qt::Key_Home, 0, 250},  // position 0 keeps the pause it had
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pozycja);
    TFRobocza& w = OtworzZTempem(6, 5);
    ZerujLicznikPauz();
    WKlatce(40, [&] {
      w.TempoE->setFocus();
      QTest::keyClick(w.TempoE, p.klawisz);
    });
    Rysuj();
    std::vector<int> oczekiwane(40, 250);
    oczekiwane.resize(LiczbaKlatek, p.pauza);
    EXPECT_EQ(OstatniePauzy(), oczekiwane);
    EXPECT_EQ(w.TempoE->Pozycja(), p.pozycja);
    EXPECT_EQ(Rekord(6).Tempo, p.pozycja);
    EXPECT_EQ(Pola(), (QStringList{"1", PiPrzez2, TrzyPiPrzez2}));
    UstawSluchaczaPauzy({});
    w.close();
    app_.reset();
  }
}

// --- Errors and closing ------------------------------------------------------------

TEST_F(Rysowanie, BrakObrazkaKonczyPrzebiegBledemPliku) {
  const struct {
    int rodzaj;
    const char* plik;
    int klatka;  // the file goes in the pause of this frame; 0: before the press
    bool blad;
  } przypadki[] = {
      {5, "Pi.bmp", 0, true},
      {8, "SY.bmp", 40, true},
      {6, "Pi1.bmp", 70, true},
      {7, "Pi1.bmp", 0, false},  // the tangent draws no "1" on its y axis
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.plik);
    TFRobocza& w = OtworzZTempem(p.rodzaj, 10);
    const QImage przed = w.Image1->Obraz();
    QImage pokazana = przed;
    ZerujLicznikPauz();
    if (p.klatka == 0)
      ASSERT_TRUE(QFile::remove(p.plik));
    else
      WKlatce(p.klatka, [&] {
        pokazana = S().BitmapWykresu.copy();  // this frame is shown after its pause
        ASSERT_TRUE(QFile::remove(p.plik));
      });
    const int kopie = w.Image1->LiczbaKopii();
    Rysuj();
    if (p.blad) {
      ASSERT_EQ(komunikaty_.Wszystkie().size(), 1u);
      EXPECT_EQ(komunikaty_.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
      EXPECT_EQ(komunikaty_.Wszystkie()[0].Tekst, QStringLiteral("File not found"));
      // The frame that failed is not shown; the one before it stays.
      EXPECT_EQ(LicznikPauz(), p.klatka);
      EXPECT_EQ(w.Image1->LiczbaKopii() - kopie, p.klatka);
      EXPECT_EQ(w.Image1->Obraz(), pokazana);
    } else {
      EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
      EXPECT_EQ(LicznikPauz(), LiczbaKlatek);
    }
    EXPECT_EQ(S().Zajety, TakNie::nie);

    // Usable again: the file back, the next press runs in full.
    UstawSluchaczaPauzy({});
    CzyscKomunikaty();
    ASSERT_TRUE(QFile::copy(KatalogEtykiet() + "/" + p.plik, p.plik));
    ZerujLicznikPauz();
    Rysuj();
    EXPECT_EQ(LicznikPauz(), LiczbaKlatek);
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
    EXPECT_FALSE(w.Wyniki().Zerowe2E->text().isEmpty());
    EXPECT_EQ(S().Zajety, TakNie::nie);
    w.close();
    app_.reset();
  }
}

TEST_F(Rysowanie, ZamkniecieWTrakcieKonczyPrzebiegWJednejKlatce) {
  const struct {
    const char* opis;
    bool tytulowe;
  } przypadki[] = {{"working window", false}, {"title window", true}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TFRobocza& w = OtworzZTempem(7, 9);
    ZerujLicznikPauz();
    int kopiePrzyZamknieciu = -1;
    WKlatce(30, [&] {
      if (p.tytulowe)
        App().FTytul().close();
      else
        w.close();
      kopiePrzyZamknieciu = w.Image1->LiczbaKopii();
    });
    Rysuj();
    // The pause of frame 30 was the last; frame 30 itself was not copied.
    EXPECT_EQ(LicznikPauz(), 30);
    EXPECT_EQ(w.Image1->LiczbaKopii(), kopiePrzyZamknieciu);
    EXPECT_EQ(S().Zajety, TakNie::nie);
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
    // Zerowe2E gets the end texts only after a finished run.
    EXPECT_EQ(w.Wyniki().Zerowe2E->text(), QString());
    EXPECT_EQ(w.isVisible(), p.tytulowe);
    if (!p.tytulowe) {
      // Closing cleared the area; it shows no frame.
      EXPECT_EQ(P(300, 238), Srebrny);
      // Opened again, the window draws in full.
      UstawSluchaczaPauzy({});
      QTest::mouseClick(App().FTytul().PrzyciskFlagi(8), Qt::LeftButton);
      ASSERT_TRUE(w.isVisible());
      ZerujLicznikPauz();
      Rysuj();
      EXPECT_EQ(LicznikPauz(), LiczbaKlatek);
      EXPECT_EQ(Pola(), (QStringList{NieMa, PiPrzez2, TrzyPiPrzez2}));
    }
    UstawSluchaczaPauzy({});
    app_.reset();
  }
}

// Closed and opened again within one pause: the old run must not go on into
// the window opened again.
TEST_F(Rysowanie, ZamknieciePonowneOtwarcieWTejSamejPauzieKonczyStaryPrzebieg) {
  TFRobocza& w = OtworzZTempem(5, 9);
  int kopiePrzyZamknieciu = -1;
  WKlatce(40, [&] {
    w.close();
    QTest::mouseClick(App().FTytul().PrzyciskFlagi(5), Qt::LeftButton);
    kopiePrzyZamknieciu = w.Image1->LiczbaKopii();
  });
  Rysuj();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(LicznikPauz(), 40);
  EXPECT_EQ(w.Image1->LiczbaKopii(), kopiePrzyZamknieciu);
  EXPECT_EQ(P(300, 238), Srebrny);
  EXPECT_EQ(S().Zajety, TakNie::nie);
  // The next press runs in full.
  UstawSluchaczaPauzy({});
  ZerujLicznikPauz();
  Rysuj();
  EXPECT_EQ(LicznikPauz(), LiczbaKlatek);
}

TEST_F(Rysowanie, InnyPrzyciskIZajetoscTylkoOdswiezajaIleWykresow) {
  TFRobocza& w = OtworzZTempem(5, 10);
  const int kopie = w.Image1->LiczbaKopii();
  const struct {
    Qt::MouseButton przycisk;
    TakNie zajety;
  } przypadki[] = {
      {Qt::RightButton, TakNie::nie},
      {Qt::MiddleButton, TakNie::nie},
      {Qt::LeftButton, TakNie::tak},
      {Qt::LeftButton, TakNie::puste},  // never set equals neither: no run either
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.przycisk));
    S().Zajety = p.zajety;
    R().IleWykresow = IleWykresowT::puste;
    w.Znaczniki().JestDlaZera = TakNie::tak;
    Rysuj(p.przycisk);
    EXPECT_EQ(LicznikPauz(), 0);
    EXPECT_EQ(w.Image1->LiczbaKopii(), kopie);
    EXPECT_EQ(S().Zajety, p.zajety);
    EXPECT_EQ(R().IleWykresow, IleWykresowT::jeden);  // the group's item 0
    // The markers are reset only by a press that got past the busy test.
    EXPECT_EQ(w.Znaczniki().JestDlaZera, p.zajety == TakNie::nie ? TakNie::nie : TakNie::tak);
  }
  S().Zajety = TakNie::nie;
}

// --- An algebraic kind ------------------------------------------------------------

TEST_F(Rysowanie, AlgebraicznyPierwszyNaciskRysujeOsie) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;  // proposed limits -2..2, -4..4
  });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  const int ox = PikselX(App().Skala(), ZamienNaLiczbe("0")) - 19;
  const int oy = PikselY(App().Skala(), ZamienNaLiczbe("0")) - 120;
  ASSERT_EQ(S().UkladNarysowany, TakNie::nie);
  ASSERT_NE(P(100, oy), Niebieski);
  // Left over from before: picks, a shift, a graph count, calculator texts.
  NacisnijKomorke(w.Tabele().WspA, 7);
  ASSERT_NE(S().WybraneA, BrakWartosci);
  S().Przesuniety = TakNie::tak;
  R().LicznikWykresow = 2;
  w.WartXE->setText("1");
  w.WartYE->setText("2");

  Rysuj();

  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  // The x axis blue across the frame, the y axis maroon, no graph.
  for (int x : {30, 100, ox - 30, ox + 30, 700}) EXPECT_EQ(P(x, oy), Niebieski) << x;
  for (int y : {70, oy - 40, oy + 40, 420}) EXPECT_EQ(P(ox, y), Bordowy) << y;
  for (int y = 0; y < WysokoscBitmapy; ++y)
    for (int x = 0; x < SzerokoscBitmapy; ++x) ASSERT_NE(P(x, y), Czerwony) << x << "," << y;
  EXPECT_EQ(w.WartXE->text(), QString());
  EXPECT_EQ(w.WartYE->text(), QString());
  EXPECT_EQ(S().WybraneA, BrakWartosci);
  EXPECT_EQ(S().Przesuniety, TakNie::nie);
  EXPECT_EQ(R().LicznikWykresow, 0);
  EXPECT_EQ(LicznikPauz(), 0);  // no presentation
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

TEST_F(Rysowanie, OdrzuconeGraniceCzekajaNaPoprawe) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 0;  // own limits, all 0 in a reset file
  });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  const QImage przed = w.Image1->Obraz();
  for (int proba = 0; proba < 2; ++proba) {
    Rysuj();
    EXPECT_EQ(Komunikaty(), QStringList{ZlaSkala});
    CzyscKomunikaty();
    EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
    EXPECT_EQ(w.Image1->Obraz(), przed);
    EXPECT_EQ(S().Zajety, TakNie::nie);
  }
  // The teacher types limits in edit mode; the next press draws them.
  QTest::mousePress(w.Edytuj, Qt::LeftButton);
  const struct {
    PoleEdycji* pole;
    const char* tekst;
  } granice[] = {{w.Granice().XminE, "-3"},
                 {w.Granice().XmaxE, "3"},
                 {w.Granice().YminE, "-2"},
                 {w.Granice().YmaxE, "2"}};
  for (const auto& g : granice) {
    Kliknij(g.pole);
    g.pole->selectAll();
    Pisz(QString::fromLatin1(g.tekst));
  }
  ASSERT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  Rysuj();
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  const int oy = PikselY(App().Skala(), ZamienNaLiczbe("0")) - 120;
  const int ox = PikselX(App().Skala(), ZamienNaLiczbe("0")) - 19;
  EXPECT_EQ(P(100, oy), Niebieski);
  EXPECT_EQ(P(ox, 100), Bordowy);
  // The typed limits are in force: 3 at the right edge of the plot frame.
  EXPECT_EQ(PikselX(App().Skala(), ZamienNaLiczbe("3")), 730);
}

// --- The first activation failing on the settings file -----------------------------

TEST_F(Rysowanie, NieudanaPierwszaAktywacjaNiePsujeKolejnych) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
    r.Tempo = 8;
  });
  const auto plik = CzytajBajty("Ustawienia.rob");
  Uruchom();
  ASSERT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  std::filesystem::rename("Ustawienia.rob", "Ustawienia.bak");
  QTest::mouseClick(App().FTytul().PrzyciskFlagi(1), Qt::LeftButton);
  TFRobocza& w = W();
  ASSERT_EQ(komunikaty_.Wszystkie().size(), 1u);
  EXPECT_EQ(komunikaty_.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
  EXPECT_EQ(komunikaty_.Wszystkie()[0].Tekst, QStringLiteral("File not found"));
  EXPECT_EQ(W().FazaAktywacji(), FazaT::koniec);
  EXPECT_EQ(S().LicznikRoboczej, 1);
  CzyscKomunikaty();
  // An option change redraws at once (it checks the limits it finds first).
  PokazUkryte();
  KliknijOpcje(w.SkalaOsiOXOY, 1);
  EXPECT_EQ(Komunikaty(), QStringList{ZlaSkala});
  CzyscKomunikaty();

  // The file back; closing and opening again loads the records this time.
  std::filesystem::rename("Ustawienia.bak", "Ustawienia.rob");
  w.close();
  QTest::mouseClick(App().FTytul().PrzyciskFlagi(1), Qt::LeftButton);
  ASSERT_TRUE(w.isVisible());
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(S().LicznikRoboczej, 2);
  EXPECT_EQ(w.TempoE->Pozycja(), 8);
  EXPECT_EQ(w.SkalaOsiOXOY->Indeks(), 1);
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("-2"));

  // With the records in place the option's redraw draws the axes.
  PokazUkryte();
  KliknijOpcje(w.SkalaOsiOXOY, 0);
  EXPECT_EQ(Komunikaty(), QStringList{ZlaSkala});  // own limits of a reset file
  KliknijOpcje(w.SkalaOsiOXOY, 1);
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  const int oy = PikselY(App().Skala(), ZamienNaLiczbe("0")) - 120;
  EXPECT_EQ(P(100, oy), Niebieski);

  // A later activation does not read the file again (values changed in memory stay).
  CzyscKomunikaty();
  Rekord(1).Tempo = 3;
  w.close();
  QTest::mouseClick(App().FTytul().PrzyciskFlagi(1), Qt::LeftButton);
  EXPECT_EQ(w.TempoE->Pozycja(), 3);
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), plik);
}

// A kind picked in the selector while the presentation runs is refused, and
// the selector names the kind on the screen again, also afterwards.
TEST_F(Rysowanie, OdrzuconyWyborRodzajuPrzywracaNazwe) {
  TFRobocza& w = OtworzZTempem(5, 9);
  bool wybrano = false;
  WKlatce(30, [&] {
    w.Wybor().WyborWykresu->showPopup();
    QAbstractItemView* lista = w.Wybor().WyborWykresu->view();
    if (!lista->isVisible()) return;
    const QModelIndex i = lista->model()->index(1, 0);  // Cosinusoida
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(i).center());
    wybrano = true;
    EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Sinusoida"));
  });
  Rysuj();
  ASSERT_TRUE(wybrano);
  EXPECT_EQ(S().NrFunkcji, 5);
  EXPECT_TRUE(w.Wzory[5]->isVisible());
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Sinusoida"));
  EXPECT_EQ(Pola(), (QStringList{"0", Pi, DwaPi}));
  // Not refused afterwards: the same pick changes the kind.
  w.Wybor().WyborWykresu->showPopup();
  QAbstractItemView* lista = w.Wybor().WyborWykresu->view();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                    lista->visualRect(lista->model()->index(1, 0)).center());
  EXPECT_EQ(S().NrFunkcji, 6);
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QStringLiteral("Cosinusoida"));
}

// A number wider than its field ends with "…" where it is cut; the whole
// number is the tooltip and can be selected and copied. A number that fits
// shows as it is, with the field's hint.
TEST_F(Rysowanie, UcietaLiczbaKonczySieWielokropkiemIJestCalaWPodpowiedzi) {
  TFRobocza& w = OtworzZTempem(6, 10);
  Rysuj();
  ASSERT_EQ(Pola(), (QStringList{"1", PiPrzez2, TrzyPiPrzez2}));
  for (PoleEdycji* f : {w.Wyniki().Zerowe1E, w.Wyniki().Zerowe2E}) {
    const QString widoczny = f->TekstPokazany();
    SCOPED_TRACE(widoczny.toStdString());
    ASSERT_TRUE(widoczny.endsWith(QChar(0x2026)));
    EXPECT_TRUE(f->text().startsWith(widoczny.chopped(1)));
    EXPECT_LT(widoczny.size(), f->text().size());
    EXPECT_EQ(f->toolTip(), f->text());
    EXPECT_EQ(f->geometry().size(), QSize(80, 23));
    // What the field paints is that text, as a field holding it would paint it.
    PoleEdycji wzor(f->parentWidget());
    wzor.setGeometry(f->geometry().translated(0, 200));
    wzor.setPalette(f->palette());
    wzor.setReadOnly(true);
    wzor.setText(widoczny);
    wzor.show();
    EXPECT_EQ(f->grab().toImage(), wzor.grab().toImage());
    wzor.setText(f->text());
    wzor.setCursorPosition(0);
    EXPECT_NE(f->grab().toImage(), wzor.grab().toImage());
  }
  EXPECT_EQ(w.Wyniki().DlaZeraE->TekstPokazany(), QStringLiteral("1"));
  EXPECT_EQ(w.Wyniki().DlaZeraE->toolTip(),
            QString::fromUtf8("Współrzędna y punktu przecięcia się wykresu z osią OY"));
  // With the focus the whole number is there to be selected and copied.
  Kliknij(w.Wyniki().Zerowe2E);
  QTest::keyClick(w.Wyniki().Zerowe2E, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w.Wyniki().Zerowe2E, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), TrzyPiPrzez2);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// At the fastest tempo the pause is 0, yet every frame stays on the screen
// for one refresh of the display before the next one replaces it.
TEST_F(Rysowanie, NajszybszeTempoPokazujeKazdaKlatkePrzezOdswiezenie) {
  TFRobocza& w = OtworzZTempem(5, 10);
  ASSERT_EQ(R().Opoznienie, 0);
  UstawTrybBezPauz(false);
  // The first paint of the area after each new copy: when that frame reached the screen.
  struct Malowania : QObject {
    ObszarRysunku* obszar;
    QElapsedTimer zegar;
    int ostatniaKopia = -1;
    std::vector<qint64> czasy;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint && obszar->LiczbaKopii() != ostatniaKopia) {
        ostatniaKopia = obszar->LiczbaKopii();
        czasy.push_back(zegar.nsecsElapsed());
      }
      return false;
    }
  } m;
  m.obszar = w.Image1;
  m.zegar.start();
  w.Image1->installEventFilter(&m);
  const int kopie = w.Image1->LiczbaKopii();
  Rysuj();
  QApplication::processEvents();
  w.Image1->removeEventFilter(&m);

  EXPECT_EQ(w.Image1->LiczbaKopii() - kopie, LiczbaKlatek);
  EXPECT_EQ(OstatniePauzy(), std::vector<int>(LiczbaKlatek, 0));  // the tempo's own pause stays 0
  ASSERT_GE(m.czasy.size(), std::size_t(LiczbaKlatek));
  const double odswiezanie = w.Image1->screen()->refreshRate();
  ASSERT_GT(odswiezanie, 0.0);
  // A paint follows its copy by a moment, longer on a busy machine, so single
  // gaps may shrink; the whole run and the typical gap cannot.
  const auto okres = static_cast<qint64>(1.0e9 / odswiezanie);
  std::vector<qint64> odstepy;
  for (std::size_t i = m.czasy.size() - LiczbaKlatek + 1; i < m.czasy.size(); ++i)
    odstepy.push_back(m.czasy[i] - m.czasy[i - 1]);
  const qint64 calosc = m.czasy.back() - m.czasy[m.czasy.size() - LiczbaKlatek];
  EXPECT_GE(calosc, static_cast<qint64>(odstepy.size()) * (okres - 1'000'000));
  std::nth_element(odstepy.begin(), odstepy.begin() + odstepy.size() / 2, odstepy.end());
  EXPECT_GE(odstepy[odstepy.size() / 2], okres - 3'000'000);
  EXPECT_EQ(Pola(), (QStringList{"0", Pi, DwaPi}));
}

}  // namespace
}  // namespace grafinka::test
