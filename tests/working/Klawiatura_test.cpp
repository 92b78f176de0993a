// SPDX-License-Identifier: GPL-3.0-or-later
// A whole lesson from the keyboard in both editions, the Tab order of every
// window against a table, the focus ring, and the names that assistive
// technology reads (through Qt's accessibility interface).
#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Aplikacja.h"
#include "app/help/UKoniecProgramu.h"
#include "app/help/UOProgramie.h"
#include "formularz/Panel.h"
#include "lessons/PoleHasla.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "ui/Fokus.h"
#include "ui/ObszarRysunku.h"
#include "wspolne/Fokus.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

struct Pyt {
  const char* tresc;
  const char* odp[4];
  int dobra;
};
const Pyt Pytania[] = {
    {"Miejscem zerowym sinusa jest", {"1", "0", "pi/2", "-1"}, 2},
    {"Okres funkcji sinus to", {"pi", "pi/2", "4pi", "2pi"}, 4},
    {"Zbiór wartości sinusa to", {"<-1; 1>", "R", "<0; 1>", "(-1; 1)"}, 1},
};

class Klawiatura : public PierscienieOkien, public ::testing::WithParamInterface<TEdycja> {
 protected:
  void SetUp() override {
    PierscienieOkien::SetUp();
    ZmienRekord(5, [](TUstawienia& r) {
      int q = 0;
      for (const Pyt& p : Pytania) {
        TPytanie& t = r.Pytania[q++];
        t.Tresc.UstawUtf8(p.tresc);
        for (int i = 0; i < 4; ++i) t.Odpowiedzi[i].UstawUtf8(p.odp[i]);
        t.NrDobrej = p.dobra;
      }
    });
  }
  TAplikacjaGrafinki& Start(TEdycja e) {
    app_ = std::make_unique<TAplikacjaGrafinki>(e);
    Uruchom();
    QApplication::setActiveWindow(&App().FTytul());
    QApplication::processEvents();
    return *app_;
  }
  // A key to the control with the focus, as the keyboard sends it.
  static void K(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, k, m);
    QApplication::processEvents();
  }
  static void Tab(int n = 1) {
    for (int i = 0; i < n; ++i) K(Qt::Key_Tab);
  }
  static void WsteczTab(int n = 1) {
    for (int i = 0; i < n; ++i) K(Qt::Key_Backtab);
  }
  // The controls Tab visits from `start` round to it again (at most 60).
  static std::vector<QWidget*> Obieg(QWidget* start, Qt::Key klawisz = Qt::Key_Tab) {
    std::vector<QWidget*> w;
    UstawFokusZKlawiatury(start);
    start->setFocus(Qt::TabFocusReason);
    w.push_back(QApplication::focusWidget());
    for (int i = 0; i < 60; ++i) {
      QTest::keyClick(QApplication::focusWidget(), klawisz);
      if (QApplication::focusWidget() == w.front()) break;
      w.push_back(QApplication::focusWidget());
    }
    return w;
  }
  static std::vector<std::string> Nazwy(const std::vector<QWidget*>& w) {
    std::vector<std::string> n;
    for (QWidget* x : w) {
      // A selector's line edit holds the focus for it.
      if (x && qobject_cast<QComboBox*>(x->parentWidget())) x = x->parentWidget();
      n.push_back(x ? NazwaKontrolki(x) : "(none)");
    }
    return n;
  }
  static std::vector<std::string> Odwrotnie(std::vector<std::string> n) {
    std::reverse(n.begin() + 1, n.end());
    return n;
  }
  static QString Nazwa(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
  }
};

TEST_P(Klawiatura, CalaLekcjaZKlawiatury) {
  Start(GetParam());
  TFTytul& t = App().FTytul();
  // The title window: the focus in the password entry while no password is
  // stored; round to the first kind; the arrows walk the picture buttons.
  EXPECT_EQ(QApplication::focusWidget(), t.Edit1);
  Tab(4);
  EXPECT_EQ(QApplication::focusWidget(), t.Sinusoida);
  K(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), t.Cosinusoida);
  K(Qt::Key_Left);
  ASSERT_EQ(QApplication::focusWidget(), t.Sinusoida);
  EXPECT_NE(App().ZnacznikFokusu().Pierscien(), nullptr);
  K(Qt::Key_Return);
  TFRobocza& w = W();
  ASSERT_TRUE(w.isVisible());
  EXPECT_EQ(S().NrFunkcji, 5);
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();

  // The working window: the presentation from the draw button.
  ASSERT_EQ(QApplication::focusWidget(), w.RysWykres);
  K(Qt::Key_Space);
  EXPECT_EQ(w.Wyniki().DlaZeraE->text(), QStringLiteral("0"));
  EXPECT_EQ(w.Image1->accessibleDescription(),
            QString::fromUtf8("Wykres funkcji y = sin x, prezentacja zakończona"));
  EXPECT_EQ(S().Zajety, TakNie::nie);
  // Back to the x field; y shows at once.
  WsteczTab(5);
  ASSERT_EQ(QApplication::focusWidget(), w.WartXE);
  QTest::keyClick(w.WartXE, '1');
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("0,8415"));

  // The tasks window, closed with Escape.
  Tab(2);
  ASSERT_EQ(QApplication::focusWidget(), w.Zadania);
  bool zadaniaOtwarte = false;
  {
    WModalnym m([&](QWidget* okno) {
      ASSERT_EQ(okno, &App().FLiniowaZadania());
      QApplication::setActiveWindow(okno);
      QApplication::processEvents();
      zadaniaOtwarte = true;
      EXPECT_EQ(QApplication::focusWidget(), App().FLiniowaZadania().Memox);
      K(Qt::Key_Escape);
    });
    K(Qt::Key_Return);
  }
  EXPECT_TRUE(zadaniaOtwarte);
  EXPECT_FALSE(App().FLiniowaZadania().isVisible());
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();

  // The test: three answers marked, one changed, the score, Escape.
  ASSERT_EQ(QApplication::focusWidget(), w.Zadania);
  Tab();
  ASSERT_EQ(QApplication::focusWidget(), w.Test);
  QString wynik;
  QStringList znaczniki;
  {
    WModalnym m([&](QWidget* okno) {
      TFTest& ts = App().FTest();
      ASSERT_EQ(okno, &ts);
      QApplication::setActiveWindow(okno);
      QApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), ts.PytaniaS);
      // Opened by a key: the focus shows at once, and the row being answered
      // carries a ring of its own.
      EXPECT_NE(App().ZnacznikFokusu().Pierscien(), nullptr);
      {
        const QImage v = ts.PytaniaS->viewport()->grab().toImage();
        const QRect r = ts.PytaniaS->visualItemRect(ts.PytaniaS->item(1, 0));
        EXPECT_EQ(v.pixel(r.left(), r.center().y()), qRgb(0, 0, 0));
        EXPECT_EQ(v.pixel(r.left() + 2, r.center().y()), qRgb(255, 255, 255));
      }
      K(Qt::Key_Space);  // question 1, answer 1
      K(Qt::Key_Space);  // taken back
      K(Qt::Key_Down);
      K(Qt::Key_Space);  // answer 2, the right one
      for (int i = 0; i < 7; ++i) K(Qt::Key_Down);
      K(Qt::Key_Space);  // question 2, answer 4
      K(Qt::Key_Down);
      K(Qt::Key_Down);
      K(Qt::Key_Space);  // question 3, answer 1
      K(Qt::Key_Down);
      K(Qt::Key_Space);  // and answer 2 too: the warning, its OK takes the focus
      EXPECT_TRUE(ts.Uwaga1->isVisible());
      ASSERT_EQ(QApplication::focusWidget(), ts.Button5);
      K(Qt::Key_Return);
      EXPECT_FALSE(ts.Uwaga1->isVisible());
      ASSERT_EQ(QApplication::focusWidget(), ts.PytaniaS);
      K(Qt::Key_Space);  // answer 2 of question 3 taken back
      for (int w = 0; w < WierszeTestu; ++w)
        if (!ts.PytaniaS->Tekst(w, 1).isEmpty()) znaczniki << QString::number(w);
      WsteczTab(2);
      ASSERT_EQ(QApplication::focusWidget(), ts.Button2);
      K(Qt::Key_Return);
      wynik = ts.Wynik->text().trimmed();
      K(Qt::Key_Escape);
    });
    K(Qt::Key_Space);
  }
  EXPECT_EQ(znaczniki, (QStringList{"2", "9", "11"}));
  EXPECT_EQ(wynik, QStringLiteral("3"));
  EXPECT_FALSE(App().FTest().isVisible());
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();

  // Quit: the toolbar's close button, then TAK in the confirmation.
  ASSERT_EQ(QApplication::focusWidget(), w.Test);
  Tab();
  ASSERT_EQ(QApplication::focusWidget(), w.Zamknij);
  {
    WModalnym m([&](QWidget* okno) {
      ASSERT_EQ(okno, &App().FKoniecProgramu());
      QApplication::setActiveWindow(okno);
      QApplication::processEvents();
      K(Qt::Key_Return);
    });
    K(Qt::Key_Return);
  }
  EXPECT_TRUE(App().ZakonczenieZlecone());
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Wydania, Klawiatura, ::testing::Values(TEdycja::trygonometryczna, TEdycja::pelna),
                         [](const auto& i) {
                           return std::string(i.param == TEdycja::pelna ? "pelna" : "trygonometryczna");
                         });

TEST_P(Klawiatura, KolejnoscTabWKazdymOknie) {
  const bool pelna = GetParam() == TEdycja::pelna;
  Start(GetParam());
  TFTytul& t = App().FTytul();
  std::vector<std::string> tytul = {"Koniec",      "O programie",     "Sinusoida",
                                    "Cosinusoida", "Funkcja tangens", "Fun. cotangens"};
  if (pelna)
    for (const char* n : {"Funkcja liniowa", "Fun. kwadratowa", "Hiperbola", "Okrąg", "Fun. potęgowa",
                          "Fun. wykładnicza", "Fun. logarytmiczna"})
      tytul.push_back(n);
  // The password panel shows while no password is stored.
  tytul.insert(tytul.end(), {"Hasło", "ZAPISZ HASŁO"});
  const std::vector<QWidget*> obieg = Obieg(t.Zamknij);
  EXPECT_EQ(Nazwy(obieg), tytul);
  EXPECT_EQ(Nazwy(Obieg(t.Zamknij, Qt::Key_Backtab)), Odwrotnie(tytul));

  // The working window of the sine, and in the full edition of the linear
  // function (tables a and b, the limits only with the scale "moja").
  QTest::mouseClick(t.PrzyciskFlagi(pelna ? 1 : 5), Qt::LeftButton);
  QApplication::setActiveWindow(&W());
  QApplication::processEvents();
  std::vector<std::string> robocza = {"Wybierz funkcję",      "Wpisz wartość x",          "Tempo animacji",
                                      "Instrukcje i zadania", "Sprawdź swoje wiadomości", "Zamknij",
                                      "Rysuj wykres"};
  if (pelna) {
    const bool moja = W().SkalaOsiOXOY->Indeks() == 0;
    auto opcja = [](GrupaOpcji* g) { return g->Przycisk(std::max(0, g->Indeks()))->text().toStdString(); };
    robocza.push_back(opcja(W().SkalaOsiOXOY));
    robocza.push_back(opcja(W().Podzialka));
    if (moja)
      for (const char* n : {"Wpisz wartość minimalną osi OX", "Wpisz wartość maksymalną osi OX",
                            "Wpisz wartość minimalną osi OY", "Wpisz wartość maksymalną osi OY"})
        robocza.push_back(n);
    for (const char* n : {"Przesuń wykres w górę", "Przesuń wykres w lewo", "Przesuń wykres w prawo",
                          "Przesuń wykres w dół", "Obszar rysunku"})
      robocza.push_back(n);
    robocza.push_back(opcja(W().WartAB));
    for (const char* n :
         {"Edycja - możliwa", "Edycja - stop", "Zapisz ustawienia", "Wartości \"a\"", "Wartości \"b\""})
      robocza.push_back(n);
    robocza.push_back(opcja(W().LiczbaWykresow));
    robocza.push_back("Czyść obszar wykresu");
  } else {
    robocza.push_back("Obszar rysunku");
  }
  EXPECT_EQ(Nazwy(Obieg(W().Wybor().WyborWykresu)), robocza);
  EXPECT_EQ(Nazwy(Obieg(W().Wybor().WyborWykresu, Qt::Key_Backtab)), Odwrotnie(robocza));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();

  // The lesson windows, opened from the toolbar by the keyboard.
  std::vector<std::string> zadania, test, pomoc, koniec;
  auto robocza_ = [&](QWidget* w) {
    QApplication::setActiveWindow(&W());
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  };
  robocza_(W().Zadania);
  {
    WModalnym m([&](QWidget* okno) {
      QApplication::setActiveWindow(okno);
      zadania = Nazwy(Obieg(App().FLiniowaZadania().OKBtn));
      App().FLiniowaZadania().close();
    });
    K(Qt::Key_Return);
  }
  EXPECT_EQ(zadania, (std::vector<std::string>{"ZAMKNIJ", "EDYTUJ", "ZAPISZ", "DRUKUJ", "Treść zadań"}));
  robocza_(W().Test);
  {
    WModalnym m([&](QWidget* okno) {
      QApplication::setActiveWindow(okno);
      test = Nazwy(Obieg(App().FTest().Button1));
      App().FTest().close();
    });
    K(Qt::Key_Return);
  }
  EXPECT_EQ(test,
            (std::vector<std::string>{"ZAMKNIJ", "EDYTUJ", "ZAPISZ", "SPRAWDŹ", "DRUKUJ", "Odpowiedzi"}));
  // F1 opens the help window where the right button would (the full
  // edition's controls have them); that window has one control.
  if (pelna) {
    robocza_(W().Czysc);
    {
      WModalnym m([&](QWidget* okno) {
        QApplication::setActiveWindow(okno);
        pomoc = Nazwy(Obieg(okno->findChild<QPushButton*>()));
        okno->close();
      });
      K(Qt::Key_F1);
    }
    EXPECT_EQ(pomoc, (std::vector<std::string>{"Zamknij"}));
  }
  robocza_(W().Zamknij);
  {
    WModalnym m([&](QWidget* okno) {
      QApplication::setActiveWindow(okno);
      koniec = Nazwy(Obieg(App().FKoniecProgramu().OKBtn));
      App().FKoniecProgramu().CancelBtn->click();
    });
    K(Qt::Key_Space);
  }
  EXPECT_EQ(koniec, (std::vector<std::string>{"TAK", "NIE"}));
  EXPECT_TRUE(W().isVisible());
}

TEST_P(Klawiatura, PierscienTylkoPoKlawiszuIWszedzieWidoczny) { SprawdzPierscienieWOknach(GetParam()); }

TEST_P(Klawiatura, KazdaKontrolkaMaNazwe) {
  Start(GetParam());
  int sprawdzone = 0;
  for (QWidget* okno : App().OknaWKolejnosci())
    for (QWidget* w : okno->findChildren<QWidget*>()) {
      // A selector's list is a popup window of its own, read through the selector.
      if (w->focusPolicy() == Qt::NoFocus || w->focusProxy() || w->window() != okno ||
          w->objectName() == "PierscienFokusu")
        continue;
      // Parts of a control: a selector's line edit, a table's cell editor.
      if (qobject_cast<QComboBox*>(w->parentWidget()) ||
          qobject_cast<QAbstractItemView*>(w->parentWidget()) ||
          (w->parentWidget() && qobject_cast<QAbstractItemView*>(w->parentWidget()->parentWidget())))
        continue;
      ++sprawdzone;
      EXPECT_FALSE(Nazwa(w).trimmed().isEmpty())
          << okno->objectName().toStdString() << " " << okno->windowTitle().toStdString() << ": "
          << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
  EXPECT_GT(sprawdzone, 60);

  TFTytul& t = App().FTytul();
  struct TNazwa {
    QWidget* w;
    const char* nazwa;
  };
  const TNazwa nazwy[] = {
      {t.Sinusoida, "Sinusoida"},
      {t.Liniowa, "Funkcja liniowa"},
      {t.OProgramie, "O programie"},
      {W().RysWykres, "Rysuj wykres"},
      {W().Zadania, "Instrukcje i zadania"},
      {W().Test, "Sprawdź swoje wiadomości"},
      {W().Zamknij, "Zamknij"},
      {W().Image1, "Obszar rysunku"},
      {W().Wyniki().DlaZeraE, "Współrzędna y punktu przecięcia się wykresu z osią OY"},
      {W().Wyniki().Zerowe1E, "Miejsce zerowe"},
      {App().FTest().PytaniaS, "Odpowiedzi"},
  };
  for (const TNazwa& n : nazwy) EXPECT_EQ(Nazwa(n.w), QString::fromUtf8(n.nazwa));
  // Picture buttons are push buttons with a press action, which presses them.
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(t.OProgramie);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->role(), QAccessible::Button);
  // Said once: a hint equal to the name is no description.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(W().RysWykres)->text(QAccessible::Description), QString());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(W().Zamknij)->text(QAccessible::Description),
            QStringLiteral("Zakończ program"));
  ASSERT_NE(i->actionInterface(), nullptr);
  EXPECT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  QString tytul;
  {
    WModalnym m([&](QWidget* okno) {
      tytul = okno->windowTitle();
      okno->close();
    });
    i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  EXPECT_EQ(tytul, App().FOProgramie().windowTitle());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(W().Image1)->role(), QAccessible::Graphic);
  // The result fields give their value as well.
  QTest::mouseClick(t.Sinusoida, Qt::LeftButton);
  QApplication::setActiveWindow(&W());
  EXPECT_EQ(W().Image1->accessibleDescription(), QStringLiteral("Nic nie narysowano"));
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(W().Wyniki().DlaZeraE)->text(QAccessible::Value),
            QStringLiteral("0"));
  EXPECT_EQ(W().Image1->accessibleDescription(),
            QString::fromUtf8("Wykres funkcji y = sin x, prezentacja zakończona"));
}

}  // namespace
}  // namespace grafinka::test
