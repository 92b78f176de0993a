// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's session on lessons the pupil may only read (a teacher's shared
// folder): everything that reads works without a box, every save says once
// that the lessons are read-only, and nothing of the file or folder changes.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "system/System.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "formularz/Panel.h"
#include "lessons/SiatkaTestu.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "wspolne/Robocza.h"

namespace grafinka {
namespace {

using test::WModalnym;

const QString TekstTylkoDoOdczytu = QString::fromUtf8(
    "Te lekcje są tylko do odczytu: można z nich korzystać, ale nie można ich zmienić. Nic nie "
    "zostało zapisane.");

// A read-only mount as the store sees it: every write access is refused.
class TDyskTylkoDoOdczytu : public TOperacjePliku {
 public:
  int Dostep(const char* s, int tryb) override {
    if (tryb & W_OK) {
      errno = EROFS;
      return -1;
    }
    return TOperacjePliku::Dostep(s, tryb);
  }
};

// The bytes and times of every file of the working folder.
struct TStanFolderu {
  std::vector<std::string> opisy;
  bool operator==(const TStanFolderu&) const = default;
};
TStanFolderu StanFolderu() {
  TStanFolderu w;
  for (const auto& e : std::filesystem::directory_iterator(".")) {
    sys::Stat st{};
    sys::lstat(e.path().c_str(), &st);
    const auto b = test::CzytajBajty(e.path().string());
    w.opisy.push_back(e.path().filename().string() + " " + std::to_string(b.size()) + " " +
                      std::to_string(std::hash<std::string>{}(std::string(b.begin(), b.end()))) + " " +
                      std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " " +
                      std::to_string(st.st_ctim.tv_sec) + "." + std::to_string(st.st_ctim.tv_nsec));
  }
  std::sort(w.opisy.begin(), w.opisy.end());
  return w;
}

class TylkoDoOdczytu : public test::Robocza {
 protected:
  void SetUp() override {
    Robocza::SetUp();
    ZmienRekord(5, [](TUstawienia& r) {
      r.Zadania[0].UstawUtf8("Narysuj sinusoidę.");
      for (int q = 0; q < 10; ++q) {
        r.Pytania[q].Tresc.UstawUtf8("Pytanie " + std::to_string(q + 1));
        for (int o = 0; o < 4; ++o)
          r.Pytania[q].Odpowiedzi[o].UstawUtf8("odpowiedź " + std::to_string(o + 1));
        r.Pytania[q].NrDobrej = 1 + q % 4;
      }
    });
  }
  void Haslo(PoleEdycji* pole, const QString& haslo) {
    ASSERT_TRUE(pole->hasFocus());
    while (!pole->text().isEmpty()) Klawisz(Qt::Key_Backspace);
    Pisz(haslo);
  }
  // Exactly one read-only message since the last check.
  void JedenKomunikat(const char* gdzie) {
    EXPECT_EQ(Komunikaty().join("|").toStdString(), TekstTylkoDoOdczytu.toStdString()) << gdzie;
    CzyscKomunikaty();
  }
  TDyskTylkoDoOdczytu dysk_;
};

TEST_F(TylkoDoOdczytu, UczenPrzechodziLekcjeITestBezOknaBleduINicNieZapisuje) {
  ZmienRekord(1, [](TUstawienia& r) { r.Haslo.UstawUtf8("abc"); });
  const TStanFolderu przed = StanFolderu();
  App().Magazyn().UstawOperacje(&dysk_);
  ASSERT_TRUE(App().Magazyn().TylkoDoOdczytu());

  TAplikacjaGrafinki& app = Uruchom();
  EXPECT_FALSE(app.FTytul().PHaslo->isVisible());
  QTest::mouseClick(app.FTytul().PrzyciskFlagi(5), Qt::LeftButton);
  TFRobocza& w = W();
  ASSERT_TRUE(w.isVisible());
  QApplication::setActiveWindow(&w);
  QTest::mousePress(w.RysWykres, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();

  // The tempo changes for the session, silently.
  Kliknij(w.TempoE);
  QTest::keyClick(w.TempoE, Qt::Key_Right);
  EXPECT_EQ(Rekord(5).Tempo, 6);
  EXPECT_TRUE(Komunikaty().isEmpty());
  const TUstawienia zapamietany = Rekord(5);
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  JedenKomunikat("Zapisz");
  EXPECT_TRUE(Rekord(5) == zapamietany);

  TFLiniowaZadania& z = App().FLiniowaZadania();
  WOknie(z, w.Zadania, z.OKBtn, [&] {
    EXPECT_TRUE(z.Memox->toPlainText().startsWith(QString::fromUtf8("Narysuj sinusoidę.\n")));
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    Haslo(z.EPodajHaslo, QStringLiteral("abc"));
    QTest::mouseClick(z.Button3, Qt::LeftButton);
    EXPECT_FALSE(z.Memox->isReadOnly());
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    JedenKomunikat("ZAPISZ of the tasks");
  });

  TFTest& t = App().FTest();
  WOknie(t, w.Test, t.Button1, [&] {
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
    for (int q = 0; q < 10; ++q) {
      const QPoint p = t.PytaniaS->SrodekKomorki(WierszPytania(q + 1) + 1 + q % 4, 1);
      QTest::mousePress(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
      QTest::mouseRelease(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
    }
    QTest::mouseClick(t.Button2, Qt::LeftButton);
    EXPECT_EQ(t.Wynik->text().toStdString(), "   10");
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
    // The teacher's way in still works; only the save is refused.
    QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
    Haslo(t.EHaslo, QStringLiteral("abc"));
    QTest::mouseClick(t.Button3, Qt::LeftButton);
    ASSERT_EQ(t.Edycja, TakNie::tak);
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    JedenKomunikat("ZAPISZ of the test");
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_TRUE(StanFolderu() == przed) << "a file or its times changed, or one was made";
}

// Without a password the title window offers one; setting it is refused and
// nothing is kept, not even in memory.
TEST_F(TylkoDoOdczytu, HasloTytuluNieJestUstawiane) {
  const TStanFolderu przed = StanFolderu();
  App().Magazyn().UstawOperacje(&dysk_);
  TAplikacjaGrafinki& app = Uruchom();
  TFTytul& t = app.FTytul();
  ASSERT_TRUE(t.PHaslo->isVisible());
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  Kliknij(t.Edit1);
  Haslo(t.Edit1, QStringLiteral("xy"));
  QTest::mouseClick(t.BitBtn1, Qt::LeftButton);
  QTest::mouseClick(t.Button4, Qt::LeftButton);
  JedenKomunikat("the password");
  EXPECT_EQ(app.Stan().HasloTytulu, "");
  for (QPushButton* b : {t.Button1, t.Button2}) {
    b->click();
    JedenKomunikat("the reset buttons");
  }
  EXPECT_TRUE(StanFolderu() == przed);
}

// A pupil outside the school's editing group: no password entry, EDYTUJ
// refused in both lesson windows, and no answer of the tasks on screen, even
// with a file that has no password.
TEST_F(TylkoDoOdczytu, PozaGrupaEdycjiBezHaslaIKlucza) {
  ZmienRekord(5, [](TUstawienia& r) {
    r.Zadania[1].UstawUtf8("ODPOWIEDZI");
    r.Zadania[2].UstawUtf8("Odpowiedź: 2pi.");
  });
  const QString odmowa =
      QString::fromUtf8("Lekcje i hasło może tu zmieniać tylko nauczyciel (członek grupy „nauczyciele”).");
  App().OdbierzPrawoEdycji(odmowa.toStdString());
  TAplikacjaGrafinki& app = Uruchom();
  EXPECT_FALSE(app.FTytul().PHaslo->isVisible());
  QTest::mouseClick(app.FTytul().PrzyciskFlagi(5), Qt::LeftButton);
  TFRobocza& w = W();
  QApplication::setActiveWindow(&w);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  TFLiniowaZadania& z = App().FLiniowaZadania();
  WOknie(z, w.Zadania, z.OKBtn, [&] {
    EXPECT_EQ(z.Memox->toPlainText().toStdString(), "Narysuj sinusoidę.");
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    EXPECT_FALSE(z.PPodajHaslo->isVisible());
    EXPECT_EQ(Komunikaty(), QStringList{odmowa});
    CzyscKomunikaty();
    // ZAPISZ would write the text as shown, without its answers: refused alike.
    const auto przed = test::CzytajBajty("Ustawienia.rob");
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(), QStringList{odmowa});
    EXPECT_EQ(test::CzytajBajty("Ustawienia.rob"), przed);
    CzyscKomunikaty();
  });
  TFTest& t = App().FTest();
  WOknie(t, w.Test, t.Button1, [&] {
    QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
    EXPECT_FALSE(t.PEdytuj->isVisible());
    EXPECT_NE(t.Edycja, TakNie::tak);
    EXPECT_EQ(Komunikaty(), QStringList{odmowa});
    CzyscKomunikaty();
  });
  // A teacher in the group sees the whole text.
  app_.reset();
  TAplikacjaGrafinki& nauczyciel = Uruchom();
  QTest::mouseClick(nauczyciel.FTytul().PrzyciskFlagi(5), Qt::LeftButton);
  QApplication::setActiveWindow(&W());
  TFLiniowaZadania& z2 = App().FLiniowaZadania();
  WOknie(z2, W().Zadania, z2.OKBtn, [&] {
    EXPECT_TRUE(z2.Memox->toPlainText().startsWith(
        QString::fromUtf8("Narysuj sinusoidę.\nODPOWIEDZI\nOdpowiedź: 2pi.")));
  });
}

}  // namespace
}  // namespace grafinka
