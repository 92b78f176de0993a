// SPDX-License-Identifier: GPL-3.0-or-later
// The test window, opened from the working window's button: loading the
// stored test, marking, the counters of checks and the score, the warning
// panels, the teacher's editing behind the password and saving.
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "formularz/Panel.h"
#include "lessons/PoleHasla.h"
#include "lessons/UTest.h"
#include "wspolne/Pomoc.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

constexpr std::size_t PoczatekPytan = 25464;  // Pytania inside a record
constexpr std::size_t DlugoscPytan = 10 * 1260;

const QString Poczatek = QString::fromUtf8("Hasło?");
const QString Blad = QString::fromUtf8("Błąd !!!");
const QString JuzSprawdzales = QString::fromUtf8(
    "Już sprawdzałeś swoje wyniki ! Przeprowadzenie testu będzie możliwe po zamknięciu i ponownym otwarciu "
    "tego okna !");
const QString PoOtwarciu =
    QString::fromUtf8("Przeprowadzenie testu będzie możliwe po zamknięciu i ponownym otwarciu tego okna !");
const QString TylkoPodczasEdycji =
    QString::fromUtf8("Zapisywanie jest możliwe tylko podczas \"włączonej\" edycji !");
const QString TekstUwaga1 = QString::fromUtf8(
    "Zaznaczyłeś(aś) więcej niż jedną odpowiedź ! Popraw, ponieważ odpowiedź na to pytanie uznana będzie za "
    "błędną !");
const QString TekstUwaga2 =
    QString::fromUtf8("Zaznaczyłeś(aś) więcej niż jedną prawidłową odpowiedź ! Musisz poprawić test !");
const QString TekstUwaga3 = QString::fromUtf8(
    "Test nie będzie zapisany, ponieważ zauważono błędy w Twoich wpisach ! Popraw i zapisz ponownie !");
const QString TekstInformacji = QString::fromUtf8(
    "Możesz teraz układać swój test. Pamiętaj, aby go zapisać. Będzie można z nim pracować po ponownym "
    "otwarciu tego okna");
const QString TekstOstrzezenia = QString::fromUtf8(
    "Nie zaznaczyłeś(aś) wszystkich odpowiedzi ! Możesz jeszcze tylko jeden raz sprawdzić wypełniony test !");

struct Pyt {
  const char* tresc;
  std::array<const char*, 4> odp;
  int dobra;
};

// Three questions of kind 5 with right answers 2, 4, 1.
const Pyt Trzy[] = {
    {"Ile wynosi sin(pi/6)?", {"0", "1/2", "1", "-1"}, 2},
    {"Okres funkcji sinus to", {"pi", "pi/2", "4pi", "2pi"}, 4},
    {"Zbiór wartości sinusa to", {"<-1; 1>", "R", "<0; 1>", "(-1; 1)"}, 1},
};

class OknoTestu : public Robocza {
 protected:
  TFTest& T() { return App().FTest(); }

  static void ZapiszPytania(int k, std::initializer_list<Pyt> pytania) {
    ZmienRekord(k, [&](TUstawienia& r) {
      int q = 0;
      for (const Pyt& p : pytania) {
        TPytanie& t = r.Pytania[q++];
        t.Tresc.UstawUtf8(p.tresc);
        for (int i = 0; i < 4; ++i) t.Odpowiedzi[i].UstawUtf8(p.odp[i]);
        t.NrDobrej = p.dobra;
      }
    });
  }
  static void ZapiszTrzy(int k = 5) { ZapiszPytania(k, {Trzy[0], Trzy[1], Trzy[2]}); }

  // Opens the working window of kind k, then the test window with the
  // working window's button, and runs `krok` inside it; closes it with
  // ZAMKNIJ afterwards.
  void WOknie(int k, const std::function<void(TFTest&)>& krok) {
    if (!W().isVisible() || S().NrFunkcji != k) Otworz(k);
    WModalnym m([&](QWidget* okno) {
      ASSERT_EQ(okno, &T());
      QApplication::setActiveWindow(okno);
      QApplication::processEvents();
      krok(T());
      if (T().isVisible()) QTest::mouseClick(T().Button1, Qt::LeftButton);
    });
    QTest::mousePress(W().Test, Qt::LeftButton);
    EXPECT_FALSE(T().isVisible());
  }

  // A mouse press (and release) on a cell, as the user makes it.
  static void Kliknij(TFTest& t, int wiersz, int kol, Qt::MouseButton b = Qt::LeftButton) {
    const QPoint p = t.PytaniaS->SrodekKomorki(wiersz, kol);
    QTest::mousePress(t.PytaniaS->viewport(), b, {}, p);
    QTest::mouseRelease(t.PytaniaS->viewport(), b, {}, p);
  }
  // Marks answer k (1..4) of question q (1..10).
  static void Zaznacz(TFTest& t, int q, int k) { Kliknij(t, 5 * (q - 1) + k, 1); }
  // Types a cell's text the way the teacher does: select the cell, type, Enter.
  static void Wpisz(TFTest& t, int wiersz, const QString& tekst) {
    Kliknij(t, wiersz, 0);
    Pisz(tekst);
    Klawisz(Qt::Key_Return);
    // The cell takes the editor's text once the loop runs again.
    QApplication::processEvents();
  }
  static void Odblokuj(TFTest& t, const QString& haslo) {
    QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
    ASSERT_TRUE(t.EHaslo->hasFocus());
    while (!t.EHaslo->text().isEmpty()) Klawisz(Qt::Key_Backspace);
    Pisz(haslo);
    QTest::mouseClick(t.Button3, Qt::LeftButton);
  }
  static void Sprawdz(TFTest& t) { QTest::mouseClick(t.Button2, Qt::LeftButton); }
  static QString Napis(TPanel* p) { return p->findChild<QLabel*>()->text(); }
  static std::vector<TPanel*> Panele(TFTest& t) {
    return {t.Uwaga1, t.Uwaga2, t.Uwaga3, t.Informacja, t.Ostrzezenie};
  }
  static int Widoczne(TFTest& t) {
    int n = 0;
    for (TPanel* p : Panele(t)) n += p->isVisible();
    return n;
  }
  static TUstawienia RekordPliku(int k) {
    TMagazynUstawien m("Ustawienia.rob");
    m.Otworz();
    m.CzytajRekord(k);
    m.Zamknij();
    return m.Rekord(0);
  }
};

TEST_F(OknoTestu, TrzyZapisanePytaniaWypelniajaPietnascieWierszy) {
  ZapiszTrzy();
  WOknie(5, [&](TFTest& t) {
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Sprawdź swoje wiadomości"));
    EXPECT_EQ(t.size(), QSize(743, 493));
    for (int q = 0; q < 3; ++q) {
      EXPECT_EQ(t.PytaniaS->Tekst(5 * q, 0), QString::fromUtf8(Trzy[q].tresc));
      for (int k = 0; k < 4; ++k)
        EXPECT_EQ(t.PytaniaS->Tekst(5 * q + 1 + k, 0), QString::fromUtf8(Trzy[q].odp[k]));
    }
    for (int w = 15; w < 50; ++w) EXPECT_EQ(t.PytaniaS->Tekst(w, 0), QString()) << w;
    for (int w = 0; w < 50; ++w) EXPECT_EQ(t.PytaniaS->Tekst(w, 1), QString()) << w;
    EXPECT_EQ(t.Edit2->text(), QStringLiteral("   3"));
    EXPECT_EQ(t.Wynik->text(), QStringLiteral("    0"));
    EXPECT_EQ(t.Edit1->text(), QString::fromUtf8("Punktów można uzyskać"));
    EXPECT_EQ(t.Edit3->text(), QString::fromUtf8("Twój wynik"));
    EXPECT_TRUE(t.Nagl1->isVisible());
    EXPECT_FALSE(t.Nagl2->isVisible());
    EXPECT_FALSE(t.PEdytuj->isVisible());
    EXPECT_EQ(Widoczne(t), 0);
    EXPECT_EQ(t.PytaniaS->columnWidth(0), 614);
    EXPECT_EQ(t.PytaniaS->columnWidth(1), 25);
    EXPECT_EQ(t.PytaniaS->rowCount(), 50);
    // Every control inside the client area.
    for (QWidget* c : t.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      EXPECT_TRUE(t.rect().contains(c->geometry())) << c->metaObject()->className();
    // Read-only for the pupil: typing into a question cell changes nothing.
    Kliknij(t, 0, 0);
    Pisz(QStringLiteral("abc"));
    EXPECT_EQ(t.PytaniaS->Tekst(0, 0), QString::fromUtf8(Trzy[0].tresc));
    EXPECT_EQ(t.Edycja, TakNie::nie);
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// The font a cell is painted with: the item's own font over the grid's.
QFont CzcionkaKomorki(const TSiatkaPytan& s, int wiersz, int kol) {
  return qvariant_cast<QFont>(s.model()->index(wiersz, kol).data(Qt::FontRole)).resolve(s.font());
}

// Dark pixels inside a cell as the grid shows it (the frame of the chosen cell left out).
int Tusz(TSiatkaPytan& s, int wiersz, int kol) {
  const QRect r = s.visualItemRect(s.item(wiersz, kol)).adjusted(2, 2, -2, -2);
  const QImage obraz = s.viewport()->grab().toImage();
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += qGray(obraz.pixel(x, y)) < 128;
  return n;
}

TEST_F(OknoTestu, UszkodzonyRekordNicNiePokazuje) {
  ZapiszTrzy();
  std::vector<unsigned char> b = CzytajBajty("Ustawienia.rob");
  b[4 * RozmiarRekordu + PoczatekPytan + 1260 + 251 * 2] = 255;  // kind 5, question 2, answer 2
  ZapiszBajty("Ustawienia.rob", b);
  WOknie(5, [&](TFTest& t) {
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8(
                  "Rekord rodzaju 5 (Sinusoida) w pliku ustawień jest uszkodzony (pytanie 2, odpowiedź "
                  "2: długość 255, a pole mieści 250 znaków). Nie pokazano niczego z niego.")});
    for (int w = 0; w < 50; ++w) EXPECT_EQ(t.PytaniaS->Tekst(w, 0), QString()) << w;
    EXPECT_EQ(t.Edit2->text(), QStringLiteral("   0"));
  });
}

TEST_F(OknoTestu, PytaniaPogrubioneOdpowiedziIZnakiNie) {
  ZapiszTrzy();
  WOknie(5, [&](TFTest& t) {
    TSiatkaPytan& s = *t.PytaniaS;
    for (int w = 0; w < 50; ++w) {
      EXPECT_EQ(CzcionkaKomorki(s, w, 0).bold(), w % 5 == 0) << w;
      EXPECT_FALSE(CzcionkaKomorki(s, w, 1).bold()) << w;
      // Only the weight differs from the grid's own font.
      EXPECT_EQ(CzcionkaKomorki(s, w, 0).family(), s.font().family()) << w;
      EXPECT_EQ(CzcionkaKomorki(s, w, 0).pointSizeF(), s.font().pointSizeF()) << w;
    }
    // As painted: the same words take more ink in a question row than in an answer row.
    const QString slowa = QString::fromUtf8("Okres funkcji sinus");
    s.UstawTekst(10, 0, slowa);
    s.UstawTekst(11, 0, slowa);
    s.scrollToItem(s.item(10, 0));
    QApplication::processEvents();
    const int pytanie = Tusz(s, 10, 0), odpowiedz = Tusz(s, 11, 0);
    EXPECT_GT(odpowiedz, 0);
    EXPECT_GT(pytanie, odpowiedz + odpowiedz / 10);
    // Marks stay as they were: a mark beside an answer is " X" in the normal weight.
    Zaznacz(t, 1, 2);
    EXPECT_EQ(s.Tekst(2, 1), QStringLiteral(" X"));
    EXPECT_FALSE(CzcionkaKomorki(s, 2, 1).bold());
    // The teacher's editing keeps the weights: a rewritten question stays bold.
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    ASSERT_EQ(t.Edycja, TakNie::tak);
    Wpisz(t, 15, QStringLiteral("Nowe pytanie"));
    EXPECT_EQ(s.Tekst(15, 0), QStringLiteral("Nowe pytanie"));
    EXPECT_TRUE(CzcionkaKomorki(s, 15, 0).bold());
    Wpisz(t, 16, QStringLiteral("a"));
    EXPECT_FALSE(CzcionkaKomorki(s, 16, 0).bold());
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

struct Odpowiedzi {
  const char* opis;
  std::vector<std::pair<int, int>> znaki;  // (question, answer) in the order clicked
  QString wynik;
  bool uwaga1;
};

// Two scorings per opening when at least as many marks as points; the third press is refused.
TEST_F(OknoTestu, DwaSprawdzeniaNaOtwarcieATrzecieZKomunikatem) {
  const Odpowiedzi przypadki[] = {
      {"all right", {{1, 2}, {2, 4}, {3, 1}}, QStringLiteral("   3"), false},
      {"one wrong", {{1, 2}, {2, 3}, {3, 1}}, QStringLiteral("   2"), false},
      {"two marks in one question, one of them right",
       {{1, 2}, {1, 3}, {2, 4}, {3, 1}},
       QStringLiteral("   2"),
       true},
      {"the right one and a mark taken back",
       {{1, 2}, {1, 3}, {1, 3}, {2, 4}, {3, 1}},
       QStringLiteral("   3"),
       true},
  };
  ZapiszTrzy();
  for (const Odpowiedzi& p : przypadki) {
    SCOPED_TRACE(p.opis);
    CzyscKomunikaty();
    WOknie(5, [&](TFTest& t) {
      bool uwaga = false;
      for (auto [q, k] : p.znaki) {
        Zaznacz(t, q, k);
        if (t.Uwaga1->isVisible()) {
          uwaga = true;
          EXPECT_EQ(Napis(t.Uwaga1), TekstUwaga1);
          QTest::mouseClick(t.Button5, Qt::LeftButton);
          EXPECT_FALSE(t.Uwaga1->isVisible());
        }
      }
      EXPECT_EQ(uwaga, p.uwaga1);
      Sprawdz(t);
      EXPECT_EQ(t.Wynik->text(), p.wynik);
      EXPECT_EQ(t.LicznikSprawdzen, 2);
      Sprawdz(t);
      EXPECT_EQ(t.Wynik->text(), p.wynik);
      EXPECT_TRUE(Komunikaty().isEmpty());
      t.Wynik->setText(QString());
      Sprawdz(t);
      EXPECT_EQ(Komunikaty(), QStringList{JuzSprawdzales});
      EXPECT_EQ(t.Wynik->text(), QString()) << "no scoring after the message";
    });
  }
  // Reopening starts afresh.
  CzyscKomunikaty();
  WOknie(5, [&](TFTest& t) {
    EXPECT_EQ(t.LicznikSprawdzen, 0);
    EXPECT_EQ(t.Wynik->text(), QStringLiteral("    0"));
    for (int w = 0; w < 50; ++w) EXPECT_EQ(t.PytaniaS->Tekst(w, 1), QString()) << w;
    Sprawdz(t);
    EXPECT_TRUE(t.Ostrzezenie->isVisible());
  });
}

struct Ostrzezenie {
  const char* opis;
  bool decyduje;      // DECYDUJĘ SIĘ NA SPRAWDZENIE, else DOKOŃCZĘ I WTEDY SPRAWDZĘ
  bool dokonczone;    // the last question is marked before the next SPRAWDŹ
  QString poPanelu;   // Wynik right after the panel's button
  QString poSprawdz;  // Wynik after the next SPRAWDŹ
  bool komunikat;     // that SPRAWDŹ shows "Już sprawdzałeś" instead
};

TEST_F(OknoTestu, ZaMaloZaznaczenOstrzegaRazPotemJednoSprawdzenie) {
  const Ostrzezenie przypadki[] = {
      {"decide now", true, false, QStringLiteral("   2"), QStringLiteral("   2"), true},
      {"finish first, then check", false, true, QStringLiteral("    0"), QStringLiteral("   3"), false},
      {"finish first, but check unfinished", false, false, QStringLiteral("    0"), QStringLiteral("   2"),
       false},
  };
  ZapiszTrzy();
  for (const Ostrzezenie& p : przypadki) {
    SCOPED_TRACE(p.opis);
    CzyscKomunikaty();
    WOknie(5, [&](TFTest& t) {
      Zaznacz(t, 1, 2);
      Zaznacz(t, 2, 4);
      Sprawdz(t);
      ASSERT_TRUE(t.Ostrzezenie->isVisible());
      EXPECT_EQ(Napis(t.Ostrzezenie), TekstOstrzezenia);
      EXPECT_EQ(t.Wynik->text(), QStringLiteral("    0"));
      QTest::mouseClick(p.decyduje ? t.Button10 : t.Button9, Qt::LeftButton);
      EXPECT_FALSE(t.Ostrzezenie->isVisible());
      EXPECT_EQ(t.Wynik->text(), p.poPanelu);
      if (p.dokonczone) Zaznacz(t, 3, 1);
      Sprawdz(t);
      EXPECT_EQ(t.Wynik->text(), p.poSprawdz);
      EXPECT_EQ(Komunikaty().size(), p.komunikat ? 1 : 0);
      if (!p.komunikat) {
        Sprawdz(t);
        EXPECT_EQ(Komunikaty().size(), 1);
      }
      EXPECT_EQ(Komunikaty(), QStringList{JuzSprawdzales});
      EXPECT_FALSE(t.Ostrzezenie->isVisible());
    });
  }
}

// The warning does not block the window: a pupil may press SPRAWDŹ again
// while it is still up. That press scores, and the warning must go with it,
// or "DECYDUJĘ SIĘ NA SPRAWDZENIE" would score changed answers once more.
TEST_F(OknoTestu, SprawdzeniePrzyWidocznymOstrzezeniuZamykaJe) {
  ZapiszTrzy();
  WOknie(5, [&](TFTest& t) {
    Zaznacz(t, 1, 2);
    Zaznacz(t, 2, 4);
    Sprawdz(t);
    ASSERT_TRUE(t.Ostrzezenie->isVisible());
    Zaznacz(t, 3, 1);
    Sprawdz(t);
    EXPECT_EQ(t.Wynik->text(), QStringLiteral("   3"));
    EXPECT_FALSE(t.Ostrzezenie->isVisible());
    // A changed answer gets no further score in this opening.
    Zaznacz(t, 1, 2);
    Zaznacz(t, 1, 1);
    if (t.Ostrzezenie->isVisible()) QTest::mouseClick(t.Button10, Qt::LeftButton);
    Sprawdz(t);
    EXPECT_EQ(t.Wynik->text(), QStringLiteral("   3"));
    EXPECT_EQ(Komunikaty(), QStringList{JuzSprawdzales});
  });
}

TEST_F(OknoTestu, KlikniecieZaznaczaTylkoPrawaKolumneOdpowiedzi) {
  ZapiszTrzy();
  WOknie(5, [&](TFTest& t) {
    // Column 0, and column 1 of question rows, whatever the button.
    for (int w : {0, 1, 2, 5, 14, 20}) {
      Kliknij(t, w, 0);
      Kliknij(t, w, 0, Qt::RightButton);
    }
    for (int w : {0, 5, 10, 45}) {
      Kliknij(t, w, 1);
      Kliknij(t, w, 1, Qt::RightButton);
    }
    for (int w = 0; w < 50; ++w) EXPECT_EQ(t.PytaniaS->Tekst(w, 1), QString()) << w;
    // Any button marks an answer; a press on a mark takes it back.
    Kliknij(t, 1, 1, Qt::RightButton);
    EXPECT_EQ(t.PytaniaS->Tekst(1, 1), QStringLiteral(" X"));
    Kliknij(t, 7, 1, Qt::MiddleButton);
    EXPECT_EQ(t.PytaniaS->Tekst(7, 1), QStringLiteral(" X"));
    Kliknij(t, 1, 1);
    EXPECT_EQ(t.PytaniaS->Tekst(1, 1), QString());
    // The second press of a double click is a press too: mark, then take back.
    const QPoint p = t.PytaniaS->SrodekKomorki(12, 1);
    QTest::mouseDClick(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(t.PytaniaS->Tekst(12, 1), QString());
    // Rows of the empty blocks below the test can be marked as well (they hold no question).
    Kliknij(t, 48, 1);
    EXPECT_EQ(t.PytaniaS->Tekst(48, 1), QStringLiteral(" X"));
    EXPECT_EQ(Widoczne(t), 0);
    // No context menu opened anywhere.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(OknoTestu, PustePytanieUkrywaDalszeAleOneLiczaSieDoMozliwych) {
  ZapiszPytania(6, {Trzy[0], Pyt{"", {"a", "b", "c", "d"}, 0}, Trzy[1], Trzy[2]});
  WOknie(6, [&](TFTest& t) {
    for (int k = 0; k <= 4; ++k) EXPECT_FALSE(t.PytaniaS->Tekst(k, 0).isEmpty()) << k;
    for (int w = 5; w < 50; ++w) EXPECT_EQ(t.PytaniaS->Tekst(w, 0), QString()) << w;
    EXPECT_EQ(t.Edit2->text(), QStringLiteral("   3"));
    // One mark is fewer than three points: the warning first.
    Zaznacz(t, 1, 2);
    Sprawdz(t);
    EXPECT_TRUE(t.Ostrzezenie->isVisible());
    QTest::mouseClick(t.Button10, Qt::LeftButton);
    EXPECT_EQ(t.Wynik->text(), QStringLiteral("   1"));
  });
}

// A right-answer number outside 1..4 (a damaged record's number fields are
// used as they are) means no right answer.
TEST_F(OknoTestu, UszkodzonyRekordLiczySieJakoBrakDobrejOdpowiedzi) {
  ZapiszPytania(
      5, {Trzy[0], Pyt{"Pytanie z numerem 7", {"a", "b", "c", "d"}, 7},
          Pyt{"Pytanie z numerem -1", {"a", "b", "c", "d"}, -1}, Pyt{"Pytanie 4", {"a", "b", "c", "d"}, 3}});
  WOknie(5, [&](TFTest& t) {
    EXPECT_EQ(t.Edit2->text(), QStringLiteral("   2"));
    EXPECT_EQ(t.PytaniaS->Tekst(15, 0), QStringLiteral("Pytanie 4"));
    Zaznacz(t, 1, 2);
    Zaznacz(t, 2, 4);
    Zaznacz(t, 3, 4);
    Zaznacz(t, 4, 3);
    EXPECT_EQ(Widoczne(t), 0);
    Sprawdz(t);
    EXPECT_EQ(t.Wynik->text(), QStringLiteral("   2"));
    // Showing the right answers marks nothing for the damaged numbers.
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    EXPECT_EQ(t.PytaniaS->Tekst(5 + 4, 1), QStringLiteral(" X"));  // marked before
    EXPECT_EQ(t.PytaniaS->Tekst(5 + 1, 1), QString());
  });
}

struct HasloTestu {
  const char* opis;
  const char* zapisane;
  const char* wpisane;
  bool odblokowuje;
};

TEST_F(OknoTestu, HasloWlaczaEdycjeIPokazujeInformacje) {
  const HasloTestu przypadki[] = {
      {"the same", "Ab1ł", "Ab1ł", true},
      {"other case", "Ab1ł", "AB1Ł", false},
      {"one more character", "Ab1ł", "Ab1łx", false},
      {"no password set, empty entry", "", "", true},
  };
  for (const HasloTestu& p : przypadki) {
    SCOPED_TRACE(p.opis);
    app_.reset();
    TMagazynUstawien("Ustawienia.rob").ZapiszHaslo(p.zapisane);
    ZapiszTrzy();
    CzyscKomunikaty();
    WOknie(5, [&](TFTest& t) {
      QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
      EXPECT_TRUE(t.PEdytuj->isVisible());
      EXPECT_EQ(t.EHaslo->text(), Poczatek);
      EXPECT_FALSE(t.EHaslo->Zamaskowane());
      Odblokuj(t, QString::fromUtf8(p.wpisane));
      EXPECT_EQ(t.WpisaneHaslo, QString::fromUtf8(p.wpisane));
      if (!p.odblokowuje) {
        EXPECT_EQ(t.EHaslo->text(), Blad);
        EXPECT_FALSE(t.EHaslo->Zamaskowane());
        EXPECT_TRUE(t.EHaslo->hasFocus());
        EXPECT_EQ(t.Edycja, TakNie::nie);
        EXPECT_TRUE(t.Nagl1->isVisible());
        EXPECT_EQ(Widoczne(t), 0);
        return;
      }
      EXPECT_FALSE(t.PEdytuj->isVisible());
      EXPECT_TRUE(t.Nagl2->isVisible());
      EXPECT_FALSE(t.Nagl1->isVisible());
      EXPECT_EQ(t.Nagl2->text(),
                QString::fromUtf8("Swój test układaj wg zasady: jedno pytanie/4 odpowiedzi do "
                                  "wyboru. Kliknij prawą kolumnę by zaznaczyć jedną prawidłową "
                                  "odpowiedź"));
      EXPECT_EQ(t.Edycja, TakNie::tak);
      ASSERT_TRUE(t.Informacja->isVisible());
      EXPECT_EQ(Napis(t.Informacja), TekstInformacji);
      Zaznacz(t, 3, 3);  // a mark of the teacher's before OK stays
      QTest::mouseClick(t.Button8, Qt::LeftButton);
      EXPECT_FALSE(t.Informacja->isVisible());
      for (int q = 0; q < 3; ++q)
        for (int k = 1; k <= 4; ++k)
          EXPECT_EQ(t.PytaniaS->Tekst(5 * q + k, 1),
                    k == Trzy[q].dobra || (q == 2 && k == 3) ? QStringLiteral(" X") : QString())
              << q << " " << k;
      // Showing the answers checks nothing; a second right answer marked by a click shows Uwaga2.
      EXPECT_FALSE(t.Uwaga2->isVisible());
      Zaznacz(t, 1, 1);
      EXPECT_TRUE(t.Uwaga2->isVisible());
      EXPECT_FALSE(t.Uwaga1->isVisible());
      EXPECT_EQ(Napis(t.Uwaga2), TekstUwaga2);
      QTest::mouseClick(t.Button6, Qt::LeftButton);
      EXPECT_FALSE(t.Uwaga2->isVisible());
      Sprawdz(t);
      EXPECT_EQ(Komunikaty(), QStringList{PoOtwarciu});
      EXPECT_EQ(t.Wynik->text(), QStringLiteral("    0"));
    });
  }
}

TEST_F(OknoTestu, WpisaneHasloJestZamaskowaneIMaNajwyzejPiecZnakow) {
  TMagazynUstawien("Ustawienia.rob").ZapiszHaslo("abcde");
  WOknie(5, [&](TFTest& t) {
    QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
    // "Hasło?" is selected on entry: the typed letters replace it, up to five.
    ASSERT_TRUE(t.EHaslo->hasFocus());
    Pisz(QStringLiteral("abcdef"));
    EXPECT_EQ(t.EHaslo->text(), QStringLiteral("abcde"));
    EXPECT_TRUE(t.EHaslo->Zamaskowane());
    EXPECT_NE(t.EHaslo->displayText(), QStringLiteral("abcde"));
    // Enter confirms the entry as OK does, and the window stays.
    Klawisz(Qt::Key_Return);
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(t.Edycja, TakNie::tak);
  });
  // The next opening shows "Hasło?" again, readable, and is locked.
  WOknie(5, [&](TFTest& t) {
    EXPECT_EQ(t.EHaslo->text(), Poczatek);
    EXPECT_FALSE(t.EHaslo->Zamaskowane());
    EXPECT_EQ(t.Edycja, TakNie::nie);
    EXPECT_TRUE(t.Nagl1->isVisible());
    EXPECT_FALSE(t.PytaniaS->Edycja());
  });
}

TEST_F(OknoTestu, ZapisPozaEdycjaJestOdmawiany) {
  ZapiszTrzy();
  const auto przed = CzytajBajty("Ustawienia.rob");
  WOknie(5, [&](TFTest& t) {
    Zaznacz(t, 1, 1);
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(), QStringList{TylkoPodczasEdycji});
  });
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), przed);
}

struct BlednyTest {
  const char* opis;
  std::function<void(TFTest&)> zepsuj;
};

TEST_F(OknoTestu, BlednyTestNieJestZapisywany) {
  const BlednyTest przypadki[] = {
      {"three answers", [](TFTest& t) { t.PytaniaS->UstawTekst(5 + 3, 0, QString()); }},
      {"no mark", [](TFTest& t) { Kliknij(t, 5 + 4, 1); }},
      {"two marks",
       [](TFTest& t) {
         Kliknij(t, 5 + 1, 1);
         QTest::mouseClick(t.Button6, Qt::LeftButton);
       }},
      {"other text beside an answer",
       [](TFTest& t) { t.PytaniaS->UstawTekst(5 + 2, 1, QStringLiteral("X")); }},
      {"a mark without its space",
       [](TFTest& t) {
         Kliknij(t, 5 + 4, 1);
         t.PytaniaS->UstawTekst(5 + 4, 1, QStringLiteral("X"));
       }},
      {"an answer without a question", [](TFTest& t) { Wpisz(t, 16, QStringLiteral("sama odpowiedź")); }},
      {"a question without answers", [](TFTest& t) { Wpisz(t, 15, QStringLiteral("samo pytanie")); }},
      {"a later block wrong after an empty one", [](TFTest& t) { Wpisz(t, 26, QStringLiteral("zgubiona")); }},
  };
  ZapiszTrzy();
  for (const BlednyTest& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const auto przed = CzytajBajty("Ustawienia.rob");
    WOknie(5, [&](TFTest& t) {
      Odblokuj(t, QString());
      QTest::mouseClick(t.Button8, Qt::LeftButton);
      p.zepsuj(t);
      QTest::mouseClick(t.Button4, Qt::LeftButton);
      EXPECT_EQ(t.Poprawny, TakNie::nie);
      ASSERT_TRUE(t.Uwaga3->isVisible());
      EXPECT_EQ(Napis(t.Uwaga3), TekstUwaga3);
      QTest::mouseClick(t.Button7, Qt::LeftButton);
      EXPECT_FALSE(t.Uwaga3->isVisible());
    });
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), przed);
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  }
}

TEST_F(OknoTestu, KolumnaZnakowNiePrzyjmujePisania) {
  ZapiszTrzy();
  WOknie(5, [&](TFTest& t) {
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    Kliknij(t, 5 + 1, 1);  // a mark
    Pisz(QStringLiteral("x"));
    Klawisz(Qt::Key_F2);
    Pisz(QStringLiteral("y"));
    EXPECT_EQ(t.PytaniaS->Tekst(5 + 1, 1), QStringLiteral(" X"));
    EXPECT_EQ(t.PytaniaS->Tekst(5 + 1, 0), QString::fromUtf8(Trzy[1].odp[0]));
    // Column 0 takes typed text, Polish letters included.
    Wpisz(t, 5 + 1, QString::fromUtf8("żółw"));
    EXPECT_EQ(t.PytaniaS->Tekst(5 + 1, 0), QString::fromUtf8("żółw"));
  });
}

// A question left empty between filled ones is saved as it is, and the
// teacher is told which one ends the test and which are hidden behind it.
class PustePytanie : public OknoTestu {
 protected:
  void ZapiszWypelnione(const std::vector<int>& wypelnione, const QString& komunikat) {
    ZmienRekord(6, [](TUstawienia& r) { r.Pytania = {}; });
    WOknie(6, [&](TFTest& t) {
      Odblokuj(t, QString());
      QTest::mouseClick(t.Button8, Qt::LeftButton);
      for (int q : wypelnione) {
        Wpisz(t, 5 * (q - 1), QStringLiteral("Pytanie %1").arg(q));
        for (int k = 1; k <= 4; ++k) Wpisz(t, 5 * (q - 1) + k, QStringLiteral("odp %1").arg(k));
        Zaznacz(t, q, 2);
      }
      CzyscKomunikaty();
      QTest::mouseClick(t.Button4, Qt::LeftButton);
      EXPECT_EQ(Komunikaty(), komunikat.isEmpty() ? QStringList{} : QStringList{komunikat});
    });
    const TUstawienia r = RekordPliku(6);
    for (int q = 1; q <= 10; ++q) {
      const bool jest = std::find(wypelnione.begin(), wypelnione.end(), q) != wypelnione.end();
      EXPECT_EQ(r.Pytania[q - 1].Tresc.Utf8(), jest ? "Pytanie " + std::to_string(q) : "") << q;
      EXPECT_EQ(r.Pytania[q - 1].NrDobrej, jest ? 2 : 0) << q;
    }
  }
};

TEST_F(PustePytanie, JednoUkryteZaPustym) {
  ZapiszWypelnione({1, 3},
                   QString::fromUtf8("Test jest zapisany, ale pytanie 2 jest puste, a po nim jest pytanie "
                                     "wypełnione (3). Test kończy się na pierwszym pustym pytaniu, więc "
                                     "uczniowie nie zobaczą dalszych pytań. Wpisz pytanie 2 albo przenieś "
                                     "następne pytania wyżej i zapisz test ponownie."));
}

TEST_F(PustePytanie, KilkaUkrytychNazwanePierwszePuste) {
  ZapiszWypelnione(
      {1, 2, 5, 6, 10},
      QString::fromUtf8("Test jest zapisany, ale pytanie 3 jest puste, a po nim są pytania wypełnione "
                        "(5, 6, 10). Test kończy się na pierwszym pustym pytaniu, więc uczniowie nie "
                        "zobaczą dalszych pytań. Wpisz pytanie 3 albo przenieś następne pytania "
                        "wyżej i zapisz test ponownie."));
}

TEST_F(PustePytanie, PusteTylkoNaKoncuBezOstrzezenia) { ZapiszWypelnione({1, 2}, QString()); }

TEST_F(OknoTestu, ZapisCzterechPytanZapisujeSzescPustychIZmieniaTylkoTenTest) {
  // Stored before: an empty question 5 with answers left from earlier, and a later question 6.
  ZmienRekord(7, [](TUstawienia& r) {
    r.Tempo = 9;
    r.Pytania[4].Odpowiedzi[0].UstawUtf8("stara odpowiedź");
    r.Pytania[4].NrDobrej = 2;
    r.Pytania[5].Tresc.UstawUtf8("ukryte pytanie");
    r.Pytania[5].NrDobrej = 1;
  });
  const auto przed = CzytajBajty("Ustawienia.rob");
  const QString dlugie = QString::fromUtf8("ż") + QString(259, QLatin1Char('d'));
  WOknie(7, [&](TFTest& t) {
    EXPECT_EQ(t.Edit2->text(), QStringLiteral("   2"));
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    for (int q = 1; q <= 4; ++q) {
      const int w = 5 * (q - 1);
      Wpisz(t, w, q == 1 ? dlugie : QStringLiteral("Pytanie %1").arg(q));
      for (int k = 1; k <= 4; ++k) Wpisz(t, w + k, QStringLiteral("odp %1.%2").arg(q).arg(k));
    }
    Zaznacz(t, 1, 3);
    Zaznacz(t, 2, 1);
    Zaznacz(t, 3, 4);
    // The teacher is still typing over answer 2 of question 4 when saving.
    Kliknij(t, 5 * 3, 0);
    Zaznacz(t, 4, 2);
    Kliknij(t, 5 * 3 + 2, 0);
    Pisz(QStringLiteral("b"));
    ASSERT_TRUE(t.PytaniaS->EdytorOtwarty());
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_EQ(t.Poprawny, TakNie::tak);
    EXPECT_EQ(Widoczne(t), 0);
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  const TUstawienia r = RekordPliku(7);
  const int dobre[] = {3, 1, 4, 2};
  for (int q = 0; q < 4; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(r.Pytania[q].NrDobrej, dobre[q]);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(r.Pytania[q].Odpowiedzi[k].Utf8(),
                q == 3 && k == 1 ? "b" : QStringLiteral("odp %1.%2").arg(q + 1).arg(k + 1).toStdString());
  }
  EXPECT_EQ(r.Pytania[0].Tresc.Utf8(), dlugie.left(250).toStdString());
  EXPECT_EQ(r.Pytania[1].Tresc.Utf8(), "Pytanie 2");
  for (int q = 4; q < 10; ++q) {
    EXPECT_EQ(r.Pytania[q].NrDobrej, 0) << q;
    EXPECT_EQ(r.Pytania[q].Tresc.Utf8(), "") << q;
  }
  EXPECT_EQ(r.Pytania[4].Odpowiedzi[0].Utf8(), "stara odpowiedź");
  EXPECT_EQ(Rekord(7).Pytania, r.Pytania);
  // Every byte outside this kind's questions stays.
  const auto po = CzytajBajty("Ustawienia.rob");
  ASSERT_EQ(po.size(), przed.size());
  const std::size_t od = 6 * RozmiarRekordu + PoczatekPytan;
  for (std::size_t i = 0; i < po.size(); ++i) {
    if (i < od || i >= od + DlugoscPytan) {
      ASSERT_EQ(po[i], przed[i]) << "byte " << i;
    }
  }
  // The saved test is what the next opening shows and scores.
  WOknie(7, [&](TFTest& t) {
    EXPECT_EQ(t.Edit2->text(), QStringLiteral("   4"));
    EXPECT_EQ(t.PytaniaS->Tekst(20, 0), QString());
    for (int q = 1; q <= 4; ++q) Zaznacz(t, q, dobre[q - 1]);
    Sprawdz(t);
    EXPECT_EQ(t.Wynik->text(), QStringLiteral("   4"));
  });
}

// The working window's first load fails while another copy holds the folder;
// the test saved afterwards changes only the test: the kind's tasks, tempo
// and every other byte stay as the file has them.
TEST_F(OknoTestu, ZapisPoNieudanymWczytaniuZmieniaTylkoTest) {
  ZapiszTrzy(6);
  ZmienRekord(6, [](TUstawienia& r) {
    r.Tempo = 7;
    r.Zadania[0].UstawUtf8("zadania nauczyciela");
  });
  const auto przed = CzytajBajty("Ustawienia.rob");
  ASSERT_NO_FATAL_FAILURE(OtworzPrzyZajetymPliku(6));
  CzyscKomunikaty();
  WOknie(6, [&](TFTest& t) {
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    // The never-loaded table has no right answers to show: the teacher marks them.
    for (int q = 1; q <= 3; ++q)
      if (t.PytaniaS->Tekst(5 * (q - 1) + Trzy[q - 1].dobra, 1).isEmpty()) Zaznacz(t, q, Trzy[q - 1].dobra);
    Wpisz(t, 0, QStringLiteral("Nowe pytanie"));
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_EQ(Widoczne(t), 0);
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  const auto po = CzytajBajty("Ustawienia.rob");
  ASSERT_EQ(po.size(), przed.size());
  const std::size_t od = 5 * RozmiarRekordu + 25464, do_ = 5 * RozmiarRekordu + 38064;
  for (std::size_t i = 0; i < po.size(); ++i) {
    if (i < od || i >= do_) {
      ASSERT_EQ(po[i], przed[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(RekordPliku(6).Pytania[0].Tresc.Utf8(), "Nowe pytanie");
  EXPECT_EQ(RekordPliku(6).Pytania[1].Tresc.Utf8(), Trzy[1].tresc);
}

// The tool imports the shipped lesson of kind 5 while a teacher edits its
// test: ZAPISZ asks, naming the test of kind 5. "Wczytaj z pliku" puts the
// imported test with its right answers into the grid and writes nothing (a
// second ZAPISZ asks no more and writes the import back byte for byte);
// "Zapisz z okna" writes the teacher's test, and the file then differs from
// the import in kind 5's questions alone.
const QString PytanieOTest = PytanieOZmiane("5 (Sinusoida)", {"pytania testu"});

class ImportPodczasEdycji : public OknoTestu, public ::testing::WithParamInterface<int> {};

TEST_P(ImportPodczasEdycji, ZapisPytaPrzedNadpisaniem) {
  const int odpowiedz = GetParam();
  ZapiszTrzy();
  std::vector<unsigned char> poImporcie;
  WOknie(5, [&](TFTest& t) {
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    Wpisz(t, 0, QStringLiteral("Pytanie nauczyciela"));
    const TWynikNarzedzia w = UruchomGrafinkaPlik(
        {"importuj", "Ustawienia.rob",
         (std::filesystem::path(GRAFINKA_ZRODLA) / "lekcje" / "05-sinusoida.txt").string()});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    poImporcie = CzytajBajty("Ustawienia.rob");
    CzyscKomunikaty();
    komunikaty_.Odpowiadaj({odpowiedz});
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(), QStringList{PytanieOTest});
    if (odpowiedz == 1) return;
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), poImporcie);
    const TUstawienia zaimportowany = RekordPliku(5);
    int zDobra = 0;
    for (int q = 1; q <= 10; ++q) {
      SCOPED_TRACE(q);
      const TPytanie& p = zaimportowany.Pytania[q - 1];
      ASSERT_FALSE(p.Tresc.Utf8().empty());
      EXPECT_EQ(t.PytaniaS->Tekst(5 * (q - 1), 0).toStdString(), p.Tresc.Utf8());
      for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(t.PytaniaS->Tekst(5 * (q - 1) + k, 0).toStdString(), p.Odpowiedzi[k - 1].Utf8());
        EXPECT_EQ(t.PytaniaS->Tekst(5 * (q - 1) + k, 1), k == p.NrDobrej ? Znacznik : QString());
      }
      zDobra += p.NrDobrej != 0;
    }
    EXPECT_EQ(t.Edit2->text(), QStringLiteral("   %1").arg(zDobra));
    EXPECT_EQ(t.Edycja, TakNie::tak);
    CzyscKomunikaty();
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), poImporcie);
  });
  if (odpowiedz == 0) return;
  const auto po = CzytajBajty("Ustawienia.rob");
  ASSERT_EQ(po.size(), poImporcie.size());
  const std::size_t od = 4 * RozmiarRekordu + PoczatekPytan;
  for (std::size_t i = 0; i < po.size(); ++i)
    if (i < od || i >= od + DlugoscPytan) {
      ASSERT_EQ(po[i], poImporcie[i]) << "byte " << i;
    }
  const TUstawienia r = RekordPliku(5);
  EXPECT_EQ(r.Pytania[0].Tresc.Utf8(), "Pytanie nauczyciela");
  EXPECT_EQ(r.Pytania[1].Tresc.Utf8(), Trzy[1].tresc);
  EXPECT_EQ(r.Pytania[2].NrDobrej, Trzy[2].dobra);
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, ImportPodczasEdycji, ::testing::Values(0, 1),
                         [](const auto& i) { return i.param == 0 ? "WczytajZPliku" : "ZapiszZOkna"; });

// A test saved with an empty middle question, reopened: the grid shows the
// questions before the empty one and nothing after it, no row of the edit
// before (a cell still being typed into when the window closed included),
// and once the teacher unlocks it the right answers are marked beside the
// questions shown only, never in the empty rows of those behind the gap.
TEST_F(OknoTestu, PonowneOtwarciePoPustymPytaniuNieZostawiaWierszy) {
  ZapiszTrzy(6);
  WOknie(6, [&](TFTest& t) {
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    for (int k = 0; k <= 4; ++k) t.PytaniaS->UstawTekst(5 + k, 0, QString());
    t.PytaniaS->UstawTekst(5 + Trzy[1].dobra, 1, QString());
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_EQ(Widoczne(t), 0);
    // Typing on in question 3 when the window closes.
    Kliknij(t, 10, 0);
    Pisz(QStringLiteral("niezapisane"));
    ASSERT_TRUE(t.PytaniaS->EdytorOtwarty());
  });
  ASSERT_EQ(RekordPliku(6).Pytania[1].Tresc.Utf8(), "");
  ASSERT_EQ(RekordPliku(6).Pytania[2].Tresc.Utf8(), Trzy[2].tresc);
  WOknie(6, [&](TFTest& t) {
    for (int w = 0; w < WierszeTestu; ++w) {
      SCOPED_TRACE(w);
      EXPECT_EQ(t.PytaniaS->Tekst(w, 0).toStdString(), w == 0   ? Trzy[0].tresc
                                                       : w <= 4 ? Trzy[0].odp[static_cast<std::size_t>(w - 1)]
                                                                : "");
      EXPECT_EQ(t.PytaniaS->Tekst(w, 1), QString());
    }
    EXPECT_FALSE(t.PytaniaS->EdytorOtwarty());
    EXPECT_EQ(t.Edit2->text(), QStringLiteral("   2"));
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    for (int w = 0; w < WierszeTestu; ++w)
      EXPECT_EQ(t.PytaniaS->Tekst(w, 1), w == Trzy[0].dobra ? Znacznik : QString()) << w;
    // Saved again as shown, the test stays valid.
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_EQ(Widoczne(t), 0);
  });
}

TEST_F(OknoTestu, ZapisPoprawionegoTestuPoBledzie) {
  ZapiszTrzy(8);
  WOknie(8, [&](TFTest& t) {
    Odblokuj(t, QString());
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    Kliknij(t, 1 + 2, 1);  // question 1: answers 2 and 3 marked
    QTest::mouseClick(t.Button6, Qt::LeftButton);
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_TRUE(t.Uwaga3->isVisible());
    QTest::mouseClick(t.Button7, Qt::LeftButton);
    Kliknij(t, 1 + 1, 1);  // take answer 2 back: 3 is right now
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_FALSE(t.Uwaga3->isVisible());
  });
  EXPECT_EQ(RekordPliku(8).Pytania[0].NrDobrej, 3);
  EXPECT_EQ(Rekord(8).Pytania[0].NrDobrej, 3);
}

}  // namespace
}  // namespace grafinka::test
