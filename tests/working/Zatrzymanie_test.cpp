// SPDX-License-Identifier: GPL-3.0-or-later
// Degrees or radians from the drawing area's menu, and a presentation stopped,
// stepped and resumed with the keys of the drawing area and the menu.
#include <sys/stat.h>

#include <QLabel>
#include <fstream>

#include "app/Aplikacja.h"
#include "lessons/UTest.h"
#include "plot/Prezentacja.h"
#include "plot/PrezentacjaTryg.h"
#include "ui/ObszarRysunku.h"
#include "wspolne/Druk.h"

namespace grafinka::test {
namespace {

namespace fs = std::filesystem;

// The menu entry is chosen by this exact text, and the same text is looked up in the list of
// available entries.
const QString KatyWStopniach = QStringLiteral("Kąty w stopniach");

#ifndef _WIN32  // its one test is Linux only
// Binary mode keeps line ends as stored, so the comparisons with "katy=stopnie\n" cover the exact
// bytes. A file that cannot be opened gives an empty string, not an error.
std::string Tresc(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
#endif

// Supplies the tests with a reference picture computed apart from the window's own run, and with
// short access to the result fields, the readout and the calculator.
class Zatrzymanie : public Druk {
 protected:
  // Frame i of the presentation of kind k, drawn on its own from frame 1 on.
  QImage Klatka(int k, int i) {
    // The layout takes the same edges, picture position and angle unit as the window has now, so a
    // change of unit before the call changes the reference picture too.
    const TUkladPrezentacji u =
        ObliczUkladPrezentacji(k, S().LewaKrawedz, S().PrawaKrawedz, S().GornaKrawedz, S().DolnaKrawedz,
                               R().PozycjaObrazuX, R().PozycjaObrazuY, S().KatyWStopniach);
    TPrzebiegPrezentacji p(u);
    // The run object is stepped through frames 1 to i - 1 first, their results dropped, because
    // frame i builds on what the earlier ones left in it.
    for (int j = 1; j < i; ++j) p.Klatka(j);
    // A QImage made this way starts with undefined pixels, so comparing it with the screen relies
    // on RysujKlatke covering the whole picture. Size, format and pixel ratio follow the window's
    // bitmap to make the two comparable.
    QImage obraz(S().BitmapWykresu.size(), S().BitmapWykresu.format());
    obraz.setDevicePixelRatio(S().BitmapWykresu.devicePixelRatio());
    RysujKlatke(obraz, p.Klatka(i));
    return obraz;
  }
  QStringList Pola() {
    return {App().FRobocza().Wyniki().DlaZeraE->text(), App().FRobocza().Wyniki().Zerowe1E->text(),
            App().FRobocza().Wyniki().Zerowe2E->text()};
  }
  QLabel* Odczyt() { return W().OdczytPrezentacji; }
  // Empties x's field before typing, so that the calculator works on the new number alone and not
  // on digits appended to the last one.
  void Typ(const char* x) {
    W().WartXE->clear();
    Kliknij(W().WartXE);
    QTest::keyClicks(W().WartXE, x);
  }
};

TEST_F(Zatrzymanie, StopnieZMenuWKalkulatorzeIPrezentacjiZapamietaneWPliku) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: the preferences file's mode 0600 (Windows keeps rights in ACLs)";
#else
  Otworz(5);
  EXPECT_FALSE(S().KatyWStopniach) << "radians by default";
  Typ("30");
  // The sine of 30 radians is about -0.988; read as degrees, the same 30 gives 0.5 below without
  // being typed again.
  EXPECT_EQ(W().WartYE->text(), "-0,988");

  Menu(KatyWStopniach);
  EXPECT_TRUE(S().KatyWStopniach);
  EXPECT_EQ(W().WartYE->text(), "0,5") << "the y shown follows the choice";
  EXPECT_EQ(Tresc("Preferencje.ini"), "katy=stopnie\n");
  struct stat st {};
  ASSERT_EQ(::stat("Preferencje.ini", &st), 0);
  // The mask keeps the permission bits and drops the file type: reading and writing for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  for (auto [x, y] : {std::pair{"45", "0,7071"}, {"90", "1"}, {"180", "0"}}) {
    Typ(x);
    EXPECT_EQ(W().WartYE->text(), y) << x;
  }

  QStringList dostepne;
  QStringList pozycje = Menu({}, &dostepne);
  EXPECT_TRUE(dostepne.contains(KatyWStopniach));
  EXPECT_FALSE(dostepne.contains(QStringLiteral("Zatrzymaj"))) << "nothing to stop";

  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  // In degrees the fields hold the value at 0 and the zeros at 180 and 360, where a run in radians
  // would write multiples of pi.
  EXPECT_EQ(Pola(), (QStringList{"0", "180", "360"}));
  EXPECT_EQ(W().Image1->Obraz(), Klatka(5, 100));
  // The label 180 degrees stands under the axis right of its grid line.
  const TUkladPrezentacji u = ObliczUkladPrezentacji(5, 40, 730, 180, 555, 19, 120, true);
  QImage st180("St180.bmp");
  ASSERT_FALSE(st180.isNull());
  const QImage b = W().Image1->Obraz();
  // Counts the label's pixels that differ from the silver background, and how many of them appear
  // unchanged at the expected place. With 40 such pixels, at least 31 must match. Requiring more
  // than 20 keeps the share from resting on a nearly blank label.
  int zgodne = 0, atrament = 0;
  for (int y = 0; y < st180.height(); ++y)
    for (int x = 0; x < st180.width(); ++x)
      if (st180.pixel(x, y) != kolor::srebrny) {
        ++atrament;
        zgodne += b.pixel(u.x0 + 2 * u.q + 5 + x, u.y0 + 9 + y) == st180.pixel(x, y);
      }
  EXPECT_GT(atrament, 20);
  EXPECT_GT(zgodne, atrament * 3 / 4) << "the trace and the grid line cross it, little else";

  // Kept for the next run of the program; tangent at 90 has no value.
  app_.reset();
  // The old application object is gone, so degrees can be on here only because they were read back
  // from the preferences file.
  Otworz(7);
  EXPECT_TRUE(S().KatyWStopniach);
  Typ("90");
  EXPECT_EQ(W().WartYE->text(), "brak");
  Menu(KatyWStopniach);
  EXPECT_FALSE(S().KatyWStopniach);
  EXPECT_EQ(Tresc("Preferencje.ini"), "katy=radiany\n");
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
#endif
}

TEST_F(Zatrzymanie, PierwszyStartIRadianyNiczegoNieZapisuja) {
  Otworz(6);
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  EXPECT_EQ(Pola(), (QStringList{"1", TekstPiPrzez2(), TekstTrzyPiPrzez2()}));
  EXPECT_FALSE(fs::exists("Preferencje.ini"));
  EXPECT_FALSE(Odczyt()->isVisible());
}

TEST_F(Zatrzymanie, FolderTylkoDoOdczytuTrzymaWyborWPamieci) {
  Otworz(5);
  // The lock comes after the window has opened and before the menu choice, so it is the saving of
  // the choice that meets the read-only folder.
  FolderBezZapisu blokada(katalog_.sciezka());
  if (!blokada.Czynny()) GTEST_SKIP() << "cannot make a folder read-only here";
  Menu(KatyWStopniach);
  EXPECT_TRUE(S().KatyWStopniach);
  EXPECT_FALSE(fs::exists("Preferencje.ini"));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  Typ("30");
  EXPECT_EQ(W().WartYE->text(), "0,5");
}

// A read-only settings file in a folder that could be written: nothing is written either.
TEST_F(Zatrzymanie, PlikUstawienTylkoDoOdczytuNicNieZapisuje) {
  Otworz(5);
  FolderBezZapisu plik(katalog_.sciezka() / "Ustawienia.rob");  // a file works the same way
  // Both conditions matter: the lock must hold, and the settings store must itself report that it
  // is read-only.
  if (!plik.Czynny() || !App().Magazyn().TylkoDoOdczytu()) GTEST_SKIP() << "cannot make the file read-only";
  Menu(KatyWStopniach);
  EXPECT_TRUE(S().KatyWStopniach);
  EXPECT_FALSE(fs::exists("Preferencje.ini"));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// One step of a script run at the stopped presentation's pauses: first what
// to check about the frame shown, then what to do next.
struct TKrok {
  int klatka;      // the frame that must be shown
  QString odczyt;  // the readout's text
  std::function<void()> dalej;
};

TEST_F(Zatrzymanie, KlawiszeZatrzymujaKrokujaIWznawiaja) {
  Otworz(5);
  Kliknij(W().Image1);
  ASSERT_TRUE(W().Image1->hasFocus()) << "a click gives the drawing area the focus";
  // The inner lambda copies k, since it runs from the script long after this call has returned.
  auto klawisz = [&](Qt::Key k) { return [this, k] { QTest::keyClick(W().Image1, k); }; };
  int zatrzymanaWKlatce = 0, pauzyKlatek = 0;
  std::size_t krok = 0;
  bool testOtwarty = false;
  // Frames advance by 0.0628 radians: frame 29 reads 29 * 0.0628 = 1.8212, which is 104.3471
  // degrees. Frames 30 and 100 show exact fractions of pi instead. Left at frame 1 and Right at
  // frame 100 stay where they are.
  const std::vector<TKrok> skrypt = {
      {30, "α = 3π/5 = 108°, sin α = 0,9511", klawisz(Qt::Key_Left)},
      {29, "α = 1,8212 = 104,3471°, sin α = 0,9688", klawisz(Qt::Key_Right)},
      {30, "α = 3π/5 = 108°, sin α = 0,9511", klawisz(Qt::Key_Home)},
      {1, "α = 0,0628 = 3,5982°, sin α = 0,0628", klawisz(Qt::Key_Left)},
      {1, "α = 0,0628 = 3,5982°, sin α = 0,0628", klawisz(Qt::Key_End)},
      {100, "α = 2π = 360°, sin α = 0", klawisz(Qt::Key_Right)},
      {100, "α = 2π = 360°, sin α = 0",
       [&] {
         // Nothing else starts while it is stopped.
         QTest::mousePress(W().Test, Qt::LeftButton);
         QTest::mousePress(W().RysWykres, Qt::LeftButton);
         testOtwarty = App().FTest().isVisible();
         QTest::keyClick(W().Image1, Qt::Key_Left);
       }},
      {99, "α = 6,2172 = 356,2193°, sin α = -0,0659", klawisz(Qt::Key_Left)},
      {98, "α = 6,1544 = 352,6211°, sin α = -0,1284", klawisz(Qt::Key_Space)},
  };
  std::vector<std::string> bledy;
  // A stopped presentation goes on calling the listener, and each such call performs one script
  // step. Calls while it runs are counted apart, and the 30th presses Space.
  UstawSluchaczaPauzy([&](int) {
    const TSterowaniePrezentacji& p = R().Prezentacja;
    if (!p.Zatrzymana) {
      if (++pauzyKlatek == 30) QTest::keyClick(W().Image1, Qt::Key_Space);
      return;
    }
    // Zero can mean "not stopped yet" because frames are numbered from 1.
    if (!zatrzymanaWKlatce) zatrzymanaWKlatce = p.Klatka;
    if (krok >= skrypt.size()) return;
    // The step is counted before its action runs, so the messages number steps from 1. Mismatches
    // are collected and reported together after the run.
    const TKrok& k = skrypt[krok++];
    const std::string s = "step " + std::to_string(krok);
    if (p.Klatka != k.klatka) bledy.push_back(s + ": frame " + std::to_string(p.Klatka));
    if (W().Image1->Obraz() != Klatka(5, k.klatka)) bledy.push_back(s + ": picture");
    if (!Odczyt()->isVisible()) bledy.push_back(s + ": readout hidden");
    if (Odczyt()->text() != k.odczyt) bledy.push_back(s + ": readout " + Odczyt()->text().toStdString());
    if (W().Image1->accessibleDescription() !=
        QStringLiteral("Wykres funkcji y = sin x, prezentacja zatrzymana: ") + k.odczyt)
      bledy.push_back(s + ": description " + W().Image1->accessibleDescription().toStdString());
    k.dalej();
  });
  // The press returns only when the run is over, so all that happens meanwhile has to come from
  // the listener.
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  // The listener refers to local variables and must be removed before they go out of scope.
  UstawSluchaczaPauzy({});
  EXPECT_EQ(zatrzymanaWKlatce, 30) << "stopped after the frame then shown";
  EXPECT_EQ(krok, skrypt.size());
  EXPECT_TRUE(bledy.empty()) << ::testing::PrintToString(bledy);
  EXPECT_FALSE(testOtwarty);
  // Resumed at 98 it ran on to the end: the last frame and the texts of a whole run.
  EXPECT_EQ(pauzyKlatek, 30 + 2);
  EXPECT_EQ(W().Image1->Obraz(), Klatka(5, 100));
  EXPECT_EQ(Pola(), (QStringList{"0", TekstPi(), TekstDwaPi()}));
  EXPECT_FALSE(Odczyt()->isVisible());
  EXPECT_FALSE(R().Prezentacja.Trwa);
  EXPECT_EQ(S().Zajety, TakNie::nie);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(Zatrzymanie, MenuZatrzymujeIWznawia) {
  Otworz(6);
  int pauzyKlatek = 0, zatrzymane = 0;
  QStringList dostepne;
  UstawSluchaczaPauzy([&](int) {
    if (!R().Prezentacja.Zatrzymana) {
      if (++pauzyKlatek == 20) Menu(QStringLiteral("Zatrzymaj"));
      return;
    }
    // The first two stopped pauses pass without action, which shows that the presentation waits
    // until it is told to resume.
    if (++zatrzymane == 3) Menu(QStringLiteral("Wznów"), &dostepne);
  });
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  UstawSluchaczaPauzy({});
  EXPECT_EQ(zatrzymane, 3);
  // While stopped, resuming is the one entry available, so the angle unit cannot be switched in
  // the middle of a run.
  EXPECT_EQ(dostepne, QStringList{QStringLiteral("Wznów")});
  // Stopped pauses are not counted here: 20 before the stop and 80 after it make the full hundred,
  // with no frame repeated or skipped.
  EXPECT_EQ(pauzyKlatek, 100);
  EXPECT_EQ(Pola(), (QStringList{"1", TekstPiPrzez2(), TekstTrzyPiPrzez2()}));
}

TEST_F(Zatrzymanie, ZamkniecieOknaKonczyZatrzymana) {
  Otworz(7);
  Kliknij(W().Image1);
  int pauzyKlatek = 0, zatrzymane = 0;
  UstawSluchaczaPauzy([&](int) {
    if (!R().Prezentacja.Zatrzymana) {
      if (++pauzyKlatek == 10) QTest::keyClick(W().Image1, Qt::Key_Space);
      return;
    }
    if (++zatrzymane == 2) W().close();
  });
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  UstawSluchaczaPauzy({});
  // Closing in the second stopped pause ends the wait at once: no third stopped pause follows, and
  // the frame count stays at 10.
  EXPECT_EQ(zatrzymane, 2);
  EXPECT_EQ(pauzyKlatek, 10);
  EXPECT_FALSE(W().isVisible());
  EXPECT_FALSE(R().Prezentacja.Trwa);
  EXPECT_EQ(S().Zajety, TakNie::nie);
  EXPECT_FALSE(Odczyt()->isVisible());
}

}  // namespace
}  // namespace grafinka::test
