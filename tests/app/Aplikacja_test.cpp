// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, program state, activation rules and the ways the program ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <set>

#include "app/Aplikacja.h"
#include "app/UTytul.h"
#include "app/help/UKoniecProgramu.h"
#include "app/help/UOProgramie.h"
#include "app/help/UPomoc.h"
#include "assets/Zasoby.h"
#include "formularz/Panel.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "plot/PrezentacjaTryg.h"
#include "ui/PrzyciskMyszy.h"
#include "ui/Srodowisko.h"
#include "ui/Zdarzenia.h"
#include "working/URobocza.h"
#include "wspolne/Powloka.h"

namespace grafinka::test {
namespace {

using Aplikacja = Powloka;

// Drives the application through clicks, key presses and window activations and reads the outcome
// back from the program state. App() gives the application before its first activation, Uruchom()
// starts it, and a test that needs several starts drops app_ before each. A modal window holds up
// the test body until it closes, so a WModalnym handler is set up beforehand to act on it.
// LicznikTytulu and LicznikRoboczej count the activations of the two non-modal windows, which
// shows whether an activation ran.
TEST_F(Aplikacja, TworzyTrzydziesciSiedemOkienUkrytychWUstalonejKolejnosci) {
  const char* const oczekiwane[] = {"TFTytul",
                                    "TFOProgramie",
                                    "TFRobocza",
                                    "TFLiniowaZadania",
                                    "TFTest",
                                    "FInfZapisz",
                                    "FInfZamknij",
                                    "FInfZadania",
                                    "FInfCzysc",
                                    "FInfWLewo",
                                    "FInfWGore",
                                    "FInfWPrawo",
                                    "FInfWDol",
                                    "FInfTest",
                                    "FInfEdit",
                                    "FInfEditStop",
                                    "FInfRysujWykres",
                                    "FInfWartA",
                                    "FInfWartB",
                                    "FInfWartC",
                                    "FInfWybierzFunkcje",
                                    "FInfWykres",
                                    "FInfWartosciABC",
                                    "FInfSkalaOsi",
                                    "FInfPodzialkaOsi",
                                    "FInfTempo",
                                    "FInfYmax",
                                    "FInfYmin",
                                    "FInfXmin",
                                    "FInfXmax",
                                    "FInfZerowe1",
                                    "FInfZerowe2",
                                    "FInfDlaZera",
                                    "FInfWartosciDodatkowe",
                                    "FInfArgX",
                                    "FInfWartY",
                                    "TFKoniecProgramu"};
  TAplikacjaGrafinki& app = App();
  const std::vector<QWidget*> okna = app.OknaWKolejnosci();
  // Has to stop the test on failure: the loop below indexes oczekiwane by the length of okna, and
  // a longer list would read past the array. A window added or moved in the application needs the
  // same change in the table.
  ASSERT_EQ(okna.size(), std::size(oczekiwane));
  std::set<QWidget*> rozne(okna.begin(), okna.end());
  EXPECT_EQ(rozne.size(), okna.size()) << "each window exists once";
  for (std::size_t i = 0; i < okna.size(); ++i) {
    SCOPED_TRACE(oczekiwane[i]);
    QWidget* w = okna[i];
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isVisible());
    // The help windows share the class TFPomoc, so they are told apart by Nazwa(), and the lookup
    // by that name must return the very same object. The other windows have a class each; Qt
    // reports its name with the namespace, hence the prefix below.
    if (auto* p = qobject_cast<TFPomoc*>(w)) {
      EXPECT_EQ(p->Nazwa(), QString::fromLatin1(oczekiwane[i]));
      EXPECT_EQ(app.Pomoc(p->Nazwa()), p);
    } else {
      EXPECT_EQ(QString::fromLatin1(w->metaObject()->className()),
                QStringLiteral("grafinka::") + QString::fromLatin1(oczekiwane[i]));
    }
  }
  EXPECT_EQ(okna[0], &app.FTytul());
  EXPECT_EQ(okna[2], static_cast<QWidget*>(&app.FRobocza()));
  // An unknown name gives null, not some default help window.
  EXPECT_EQ(app.Pomoc(QStringLiteral("FInfNieMa")), nullptr);

  Uruchom();
  for (std::size_t i = 0; i < okna.size(); ++i) EXPECT_EQ(okna[i]->isVisible(), i == 0) << oczekiwane[i];
}

TEST_F(Aplikacja, TytulyIRozmiaryOkien) {
  struct Przypadek {
    QWidget* okno;
    const char* tytul;
    QSize rozmiar;  // empty: not fixed
  };
  TAplikacjaGrafinki& app = App();
  const Przypadek przypadki[] = {
      {&app.FTytul(), "Grafinka", {}},
      {&app.FOProgramie(), "O programie", {649, 468}},
      {&app.FRobocza(), "Poznaj wybraną funkcję", {}},
      {&app.FLiniowaZadania(), "Twoje zadania", {590, 487}},
      {&app.FTest(), "Sprawdź swoje wiadomości", {743, 493}},
      {&app.FKoniecProgramu(), "Wykresy", {313, 80}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.tytul);
    EXPECT_EQ(p.okno->windowTitle(), QString::fromUtf8(p.tytul));
    // A row with {} holds a default QSize, -1 by -1, which counts as empty, so the size checks are
    // skipped for the windows whose size is not fixed.
    if (!p.rozmiar.isEmpty()) {
      EXPECT_EQ(p.okno->size(), p.rozmiar);
      // Equal minimum and maximum are what make a window fixed in Qt; the size check alone would
      // also pass for a resizable window that happens to open at that size.
      EXPECT_EQ(p.okno->minimumSize(), p.okno->maximumSize());
    }
  }
  // The lesson windows open modally through the application object.
  for (QDialog* d : {static_cast<QDialog*>(&app.FLiniowaZadania()), static_cast<QDialog*>(&app.FTest())}) {
    // Set up before the window is shown, because the call below returns after d has been closed,
    // and this handler is what closes it. Comparing okno with d proves that the call opened the
    // window meant.
    WModalnym m([d](QWidget* okno) {
      EXPECT_EQ(okno, d);
      d->close();
    });
    if (d == &app.FTest())
      app.PokazTest();
    else
      app.PokazZadania();
  }
}

// Under a test the application works in the test's environment (its pause
// mode and its message collector), not in one of its own.
TEST_F(Aplikacja, UzywaSrodowiskaKtoreZastaje) {
  // Taken before App() creates the application, so that an environment put in its place would show
  // up as a different pointer.
  TSrodowisko* testu = TSrodowisko::Biezace();
  ASSERT_NE(testu, nullptr);
  App();
  EXPECT_EQ(TSrodowisko::Biezace(), testu);
  EXPECT_TRUE(TrybBezPauz());
}

TEST_F(Aplikacja, WartosciStartoweStanu) {
  // App() without Uruchom(): no activation has run yet. That is why Zajety and UkladNarysowany are
  // still puste here, while the next test finds them at nie after the first activation.
  TAplikacjaGrafinki& app = App();
  const TStan& s = app.Stan();
  EXPECT_EQ(s.NrFunkcji, 0);
  EXPECT_EQ(s.LicznikTytulu, 0);
  EXPECT_EQ(s.LicznikRoboczej, 0);
  EXPECT_EQ(s.RoboczaZamknieta, TakNie::nie);
  EXPECT_EQ(s.Zajety, TakNie::puste);
  EXPECT_EQ(s.UkladNarysowany, TakNie::puste);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(s.Wybrany[i], TakNie::puste) << i;
  EXPECT_EQ(s.LewaKrawedz, 0);
  EXPECT_EQ(s.PrawaKrawedz, 0);
  EXPECT_EQ(s.DolnaKrawedz, 0);
  EXPECT_EQ(s.GornaKrawedz, 0);
  EXPECT_FALSE(s.Zamykanie);
  EXPECT_FALSE(app.ZakonczenieZlecone());

  // Created with the title window: silver all over, never undefined pixels.
  const QImage& b = s.BitmapWykresu;
  // Stops the test on a wrong size, since the pixel count below relies on it: a null image has no
  // pixels, so the loop would find no differing one and pass.
  ASSERT_EQ(b.size(), QSize(761, 436));
  EXPECT_EQ(b.format(), QImage::Format_RGB32);
  // Differing pixels are counted and checked once, so a wrong background gives one failure instead
  // of up to 761 * 436 = 331796 of them.
  int inne = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) != qRgb(192, 192, 192)) ++inne;
  EXPECT_EQ(inne, 0);
}

TEST_F(Aplikacja, PierwszaAktywacjaUstalaRamkeWykresuNaCalyCzasPracy) {
  TAplikacjaGrafinki& app = Uruchom();
  const TStan& s = app.Stan();
  // Captures the state by reference, so each call reads the edges as they are at that moment. The
  // order is left, right, bottom, top: 40 to 730 across and 180 to 555 down, with the bottom the
  // larger number because y grows downwards.
  auto ramka = [&s] { return std::array{s.LewaKrawedz, s.PrawaKrawedz, s.DolnaKrawedz, s.GornaKrawedz}; };
  EXPECT_EQ(ramka(), (std::array{40, 730, 555, 180}));
  EXPECT_EQ(s.LicznikTytulu, 1);
  EXPECT_EQ(s.Zajety, TakNie::nie);
  EXPECT_EQ(s.UkladNarysowany, TakNie::nie);
  EXPECT_TRUE(komunikaty_.Wszystkie().empty());

  // Two visits to the working window: the frame stays as it is.
  for (int i = 0; i < 2; ++i) {
    QTest::mouseClick(app.FTytul().Sinusoida, Qt::LeftButton);
    ASSERT_TRUE(app.FRobocza().isVisible());
    EXPECT_EQ(ramka(), (std::array{40, 730, 555, 180}));
    app.FRobocza().close();
    // Lets the title window receive its activation before the next round or the final count.
    QApplication::processEvents();
  }
  // One activation at the start and one after each of the two visits: 1 + 2 = 3.
  EXPECT_EQ(s.LicznikTytulu, 3);
  EXPECT_EQ(ramka(), (std::array{40, 730, 555, 180}));
}

// A missing or short settings file: the error box with the file error, the
// program stays usable and the plot frame is in force all the same.
TEST_F(Aplikacja, BladPlikuPrzyPierwszejAktywacji) {
  struct Przypadek {
    const char* opis;
    int bajtow;  // -1: no file at all
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {"no file", -1, "File not found"},
      {"empty file", 0, "Read beyond end of file"},
      {"shorter than one record", 38071, "Read beyond end of file"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Each case needs a new application, because the settings are read at the first activation and
    // the count expected below is 1. The old one goes before its file is replaced.
    app_.reset();
    CzyscKomunikaty();
    std::filesystem::remove("Ustawienia.rob");
    // With -1 nothing is written and the file stays absent, 0 creates an empty file, and 38071
    // writes that many zero bytes. The last two must give the same message, the first its own.
    if (p.bajtow >= 0) ZapiszBajty("Ustawienia.rob", std::vector<unsigned char>(p.bajtow, 0));

    TAplikacjaGrafinki& app = Uruchom();
    ASSERT_EQ(komunikaty_.Wszystkie().size(), 1u);
    EXPECT_EQ(komunikaty_.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
    EXPECT_EQ(komunikaty_.Wszystkie()[0].Tekst, QString::fromLatin1(p.tekst));
    const TStan& s = app.Stan();
    EXPECT_EQ(s.LicznikTytulu, 1);
    EXPECT_EQ(s.Zajety, TakNie::nie);
    EXPECT_EQ((std::array{s.LewaKrawedz, s.PrawaKrawedz, s.DolnaKrawedz, s.GornaKrawedz}),
              (std::array{40, 730, 555, 180}));
    EXPECT_FALSE(app.FTytul().PHaslo->isVisible());

    // Still usable: About opens and closes.
    {
      WModalnym m([](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Return); });
      QTest::mouseClick(app.FTytul().OProgramie, Qt::LeftButton);
      EXPECT_EQ(m.Tytul(), QStringLiteral("O programie"));
    }
    EXPECT_TRUE(app.FTytul().OProgramie->isEnabled());
  }
}

// Only a change between our two non-modal windows, or the program showing a
// window, runs an activation; the return from a dialog never does.
TEST_F(Aplikacja, AktywacjaTylkoPrzyZmianieOknaNiemodalnego) {
  TAplikacjaGrafinki& app = Uruchom();
  const TStan& s = app.Stan();
  // Stands in for the window system. activateWindow() is only a request, so the events are
  // processed before the caller reads a counter.
  auto platformaAktywuje = [](QWidget* w) {
    w->activateWindow();
    QApplication::processEvents();
  };

  // About closed, then the platform activates the title window again.
  {
    WModalnym m([](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Escape); });
    QTest::mouseClick(app.FTytul().OProgramie, Qt::LeftButton);
  }
  platformaAktywuje(&app.FTytul());
  EXPECT_EQ(s.LicznikTytulu, 1);

  // The same after a real message box over the title window.
  {
    QMessageBox pudelko(QMessageBox::Information, QStringLiteral("Grafinka"), QStringLiteral("x"),
                        QMessageBox::Ok, &app.FTytul());
    WModalnym m([](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Return); });
    pudelko.exec();
  }
  platformaAktywuje(&app.FTytul());
  EXPECT_EQ(s.LicznikTytulu, 1);

  // The program shows the working window: one activation of it.
  QTest::mouseClick(app.FTytul().Sinusoida, Qt::LeftButton);
  QApplication::processEvents();
  // Showing the working window counts for that window alone; the title window keeps its 1 from the
  // start.
  EXPECT_EQ(s.LicznikRoboczej, 1);
  EXPECT_EQ(s.LicznikTytulu, 1);

  // The user goes over to the title window and back.
  platformaAktywuje(&app.FTytul());
  EXPECT_EQ(s.LicznikTytulu, 2);
  platformaAktywuje(&app.FRobocza());
  EXPECT_EQ(s.LicznikRoboczej, 2);
  platformaAktywuje(&app.FRobocza());
  // The window was already the active one, so the repeated request changes nothing and the count
  // stays at 2.
  EXPECT_EQ(s.LicznikRoboczej, 2);

  // A help window opened over the working window closes; whichever window
  // the platform then activates, nothing runs.
  {
    WModalnym m([](QWidget* okno) { QTest::keyClick(okno, Qt::Key_Return); });
    app.PokazPomoc(QStringLiteral("FInfCzysc"));
  }
  platformaAktywuje(&app.FTytul());
  EXPECT_EQ(s.LicznikTytulu, 2);
  EXPECT_EQ(s.LicznikRoboczej, 2);
}

// About, a help window and the exit confirmation open in the middle of the
// screen, over the title window as over the working window.
TEST_F(Aplikacja, MaleOknaNaSrodkuEkranu) {
  TAplikacjaGrafinki& app = Uruchom();
  const std::function<void()> okna[] = {
      [&] { app.PokazOProgramie(); },
      [&] { app.PokazPomoc(QStringLiteral("FInfCzysc")); },
      [&] { app.PokazKoniecProgramu(); },
  };
  // The order matters: the second round opens the working window and nothing here closes it, so
  // starting with true would leave it open for the round meant to have the title window alone.
  for (bool robocze : {false, true}) {
    if (robocze) {
      QTest::mouseClick(app.FTytul().Tangens, Qt::LeftButton);
      ASSERT_TRUE(app.FRobocza().isVisible());
    }
    for (const auto& pokaz : okna) {
      QRect miejsce;
      QString tytul;
      {
        WModalnym m([&](QWidget* okno) {
          // Geometry and title are copied while the window is still open, and outside variables
          // keep them for the checks after the modal call.
          miejsce = okno->frameGeometry();
          tytul = okno->windowTitle();
          okno->close();
        });
        pokaz();
      }
      // Placed after the block because the title is not known until the window has opened.
      SCOPED_TRACE(tytul.toStdString());
      const QPoint srodek = QApplication::primaryScreen()->availableGeometry().center();
      // QRect::center() works in whole pixels and rounds, so a centred window may be off by one.
      // The Manhattan length adds both axes: one pixel in x or in y passes, one in each makes 2
      // and fails.
      EXPECT_LE((miejsce.center() - srodek).manhattanLength(), 1) << miejsce.x() << "," << miejsce.y();
    }
  }
}

TEST_F(Aplikacja, ZamkniecieRoboczejAktywujeOknoTytulowe) {
  TAplikacjaGrafinki& app = Uruchom();
  QTest::mouseClick(app.FTytul().Tangens, Qt::LeftButton);
  ASSERT_TRUE(app.FRobocza().isVisible());
  app.FRobocza().close();
  QApplication::processEvents();
  const TStan& s = app.Stan();
  EXPECT_FALSE(app.FRobocza().isVisible());
  EXPECT_TRUE(app.FTytul().isVisible());
  // One activation at the start and one on the return from the working window.
  EXPECT_EQ(s.LicznikTytulu, 2);
  // FormClose of the working window sets this to tak, so finding nie shows that the return to the
  // title window has already dealt with the closing and reset the flag.
  EXPECT_EQ(s.RoboczaZamknieta, TakNie::nie);
  EXPECT_FALSE(app.ZakonczenieZlecone());
  EXPECT_EQ(QApplication::activeWindow(), &app.FTytul());
}

TEST_F(Aplikacja, ZamkniecieOknaTytulowegoKonczyProgramTakzeGdyRoboczeOtwarte) {
  TAplikacjaGrafinki& app = Uruchom();
  QTest::mouseClick(app.FTytul().Sinusoida, Qt::LeftButton);
  ASSERT_TRUE(app.FRobocza().isVisible());
  app.FTytul().close();
  // No events are processed after close(), so the order to end must be given during the close
  // itself, not by some later event.
  EXPECT_TRUE(app.ZakonczenieZlecone());
  EXPECT_TRUE(app.Stan().Zamykanie);
  EXPECT_TRUE(komunikaty_.Wszystkie().empty()) << "no further steps on this path";
}

// The real event loop ends by each exit path; a guard timer fails the test
// instead of hanging it.
TEST_F(Aplikacja, PetlaZdarzenKonczySieNaKazdejDrodzeWyjscia) {
  struct Droga {
    const char* opis;
    std::function<void(TAplikacjaGrafinki&)> krok;
  };
  const Droga drogi[] = {
      {"close box of the title window, working window open",
       [](TAplikacjaGrafinki& app) {
         QTest::mouseClick(app.FTytul().Cotangens, Qt::LeftButton);
         app.FTytul().close();
       }},
      {"Zamknij of the title window",
       [](TAplikacjaGrafinki& app) { QTest::mouseClick(app.FTytul().Zamknij, Qt::LeftButton); }},
      {"TAK in the exit confirmation",
       [](TAplikacjaGrafinki& app) {
         QTest::mouseClick(app.FTytul().Sinusoida, Qt::LeftButton);
         // The confirmation is modal, so the click on its button has to be arranged before
         // PokazKoniecProgramu is called.
         WModalnym m([](QWidget* okno) {
           QTest::mouseClick(static_cast<TFKoniecProgramu*>(okno)->OKBtn, Qt::LeftButton);
         });
         app.PokazKoniecProgramu();
       }},
  };
  for (const Droga& d : drogi) {
    SCOPED_TRACE(d.opis);
    // The application of the previous route has already been told to end, so each route starts
    // with a new one.
    app_.reset();
    TAplikacjaGrafinki& app = Uruchom();
    bool straz = false;
    // Queued so that the step runs inside the loop started by Wykonaj(). Called directly it would
    // ask for the exit before there is a loop to leave, and Qt does not remember such a request.
    QTimer::singleShot(0, &app, [&] { d.krok(app); });
    // Bound to app, so the timer dies with the application of its route and cannot stop the loop
    // of a later one. If it fires, exit code 1 fails the check of Wykonaj() and straz tells why.
    QTimer::singleShot(5000, &app, [&] {
      straz = true;
      QCoreApplication::exit(1);
    });
    EXPECT_EQ(app.Wykonaj(), 0);
    EXPECT_FALSE(straz) << "the loop did not end";
    EXPECT_TRUE(app.Stan().Zamykanie);
  }
}

// Closing the title window in the middle of a presentation ends the run
// within one frame and then the event loop.
TEST_F(Aplikacja, ZamkniecieWTrakcieRysowaniaKonczyProgramPoJednejKlatce) {
  // The label bitmaps go into the current directory under their own names. QFile::copy never
  // overwrites, so a file of that name already there also fails the test.
  for (const QString& n : NazwyEtykiet())
    ASSERT_TRUE(QFile::copy(KatalogEtykiet() + QLatin1Char('/') + n, n)) << n.toStdString();
  TAplikacjaGrafinki& app = Uruchom();
  // -1 means that the title window has not been closed yet; counting starts when the listener sets
  // it to 0.
  int pauzy = 0, pauzyPoZamknieciu = -1;
  UstawSluchaczaPauzy([&](int) {
    ++pauzy;
    if (pauzyPoZamknieciu >= 0) ++pauzyPoZamknieciu;
    // Closes the window from inside a pause, while the presentation is still on the call stack. At
    // pause 5 the second counter is set to 0; pause 6 would make it 1, which is still allowed, and
    // pause 7 would make it 2 and fail.
    if (pauzy == 5) {
      app.FTytul().close();
      pauzyPoZamknieciu = 0;
    }
  });
  // Starts with the value the test does not expect, so a presentation that never ran cannot pass
  // for an interrupted one.
  WynikPrezentacji wynik = WynikPrezentacji::zakonczona;
  QTimer::singleShot(0, &app, [&] {
    QTest::mouseClick(app.FTytul().Sinusoida, Qt::LeftButton);
    // Called directly with a target that drops the images. The callback that reports whether the
    // window is visible is left empty, so it is not what ends the run.
    wynik = PrezentacjaTryg(app.Stan(), app.StanRoboczy(),
                            {TObszarRysunku{19, 120, [](const QImage&) {}}, {}, {}, {}});
  });
  bool straz = false;
  QTimer::singleShot(5000, &app, [&] {
    straz = true;
    QCoreApplication::exit(1);
  });
  const int kod = app.Wykonaj();
  EXPECT_EQ(kod, 0);
  EXPECT_FALSE(straz);
  EXPECT_EQ(wynik, WynikPrezentacji::przerwana);
  EXPECT_LE(pauzyPoZamknieciu, 1);
  // With the close at pause 5 and at most one pause after it, the run makes no more than 6; the
  // limit catches a presentation that simply goes on.
  EXPECT_LT(pauzy, 10);
}

}  // namespace
}  // namespace grafinka::test
