// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks window, opened from the working window's button as a user opens
// it: loading the 100 lines, the password, unlocking, saving the lines as the
// box shows them, closing; and the shared line breaking against the box's own.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextDocumentLayout>
#include <QPushButton>
#include <QTextBlock>
#include <filesystem>
#include <utility>

#include "formularz/Panel.h"
#include "lessons/LamanieTekstu.h"
#include "lessons/PoleHasla.h"
#include "lessons/ULiniowaZadania.h"
#include "ui/Srodowisko.h"
#include "wspolne/Robocza.h"
#include "wspolne/Usterki.h"

namespace grafinka::test {
namespace {

constexpr std::size_t PoczatekZadan = 364;  // Zadania inside a record
constexpr std::size_t DlugoscZadan = 100 * 251;

const QString Poczatek = QString::fromUtf8("Hasło?");
const QString Blad = QString::fromUtf8("Błąd !!!");

class Zadania : public Robocza {
 protected:
  TFLiniowaZadania& Z() { return App().FLiniowaZadania(); }

  // Opens the working window of kind k, then the tasks window with the
  // working window's button, and runs `krok` inside it. The window is closed
  // with ZAMKNIJ afterwards unless the step closed it.
  void WOknie(int k, const std::function<void(TFLiniowaZadania&)>& krok) {
    if (!W().isVisible() || S().NrFunkcji != k) Otworz(k);
    WModalnym m([&](QWidget* okno) {
      ASSERT_EQ(okno, &Z());
      // A desktop makes the new window the active one; offscreen it takes a hand.
      QApplication::setActiveWindow(okno);
      QApplication::processEvents();
      krok(Z());
      if (Z().isVisible()) QTest::mouseClick(Z().OKBtn, Qt::LeftButton);
    });
    QTest::mousePress(W().Zadania, Qt::LeftButton);
    EXPECT_FALSE(Z().isVisible());
  }

  // Clicks EDYTUJ, removes what the entry holds with Backspace, types `haslo` and presses OK.
  static void Odblokuj(TFLiniowaZadania& z, const QString& haslo) {
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    ASSERT_TRUE(z.EPodajHaslo->hasFocus());
    while (!z.EPodajHaslo->text().isEmpty()) Klawisz(Qt::Key_Backspace);
    Pisz(haslo);
    QTest::mouseClick(z.Button3, Qt::LeftButton);
  }

  static std::vector<std::string> ZapisaneLinie(int k) {
    TMagazynUstawien m("Ustawienia.rob");
    m.Otworz();
    m.CzytajRekord(k);
    m.Zamknij();
    std::vector<std::string> linie;
    for (const auto& z : m.Rekord(0).Zadania) linie.push_back(z.Utf8());
    return linie;
  }
  static void ZapiszLinie(int k, const std::vector<std::string>& linie) {
    ZmienRekord(k, [&](TUstawienia& r) {
      for (std::size_t j = 0; j < linie.size(); ++j) r.Zadania[j].UstawUtf8(linie[j]);
    });
  }

  // The box's own layout of block b (laid out on demand).
  static QStringList LinieBloku(const QPlainTextEdit& pole, const QTextBlock& b) {
    auto* uklad = qobject_cast<QPlainTextDocumentLayout*>(pole.document()->documentLayout());
    uklad->ensureBlockLayout(b);
    QStringList linie;
    for (int i = 0; i < b.layout()->lineCount(); ++i) {
      const QTextLine l = b.layout()->lineAt(i);
      linie << b.text().mid(l.textStart(), l.textLength());
    }
    return linie;
  }
};

TEST_F(Zadania, RodzajBezZadanOtwieraSieZeStuPustymiLiniamiZamkniety) {
  WOknie(6, [&](TFLiniowaZadania& z) {
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Twoje zadania"));
    EXPECT_EQ(z.size(), QSize(590, 487));
    EXPECT_TRUE(z.Memox->isVisible());
    EXPECT_TRUE(z.Memox->isReadOnly());
    EXPECT_EQ(z.Memox->geometry(), QRect(18, 47, 555, 423));
    EXPECT_EQ(z.Memox->document()->blockCount(), 100);
    EXPECT_EQ(z.Memox->toPlainText(), QString(99, QLatin1Char('\n')));
    EXPECT_FALSE(z.PPodajHaslo->isVisible());
    EXPECT_EQ(z.EPodajHaslo->text(), Poczatek);
    EXPECT_EQ(z.OKBtn->toolTip(), QStringLiteral("Zamknij to okno"));
    EXPECT_EQ(z.Button2->toolTip(), QString::fromUtf8("Będzie możliwe pisanie"));
    EXPECT_EQ(z.Button1->toolTip(), QStringLiteral("Zapiszesz tekst na dysku"));
    // Read-only: typing changes nothing, and Enter in the box does not close the window.
    z.Memox->setFocus();
    Pisz(QStringLiteral("abc"));
    Klawisz(Qt::Key_Return);
    EXPECT_TRUE(z.isVisible());
    EXPECT_EQ(z.Memox->toPlainText(), QString(99, QLatin1Char('\n')));
  });
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

TEST_F(Zadania, PokazujeZapisaneLinieWKolejnosci) {
  std::vector<std::string> linie(100);
  linie[0] = "Zadanie 1. Oblicz sin(pi/6).";
  linie[2] = "Zażółć gęślą jaźń";
  linie[99] = "ostatnia";
  ZapiszLinie(5, linie);
  WOknie(5, [&](TFLiniowaZadania& z) {
    const QStringList pokazane = z.Memox->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(pokazane.size(), 100);
    for (int j = 0; j < 100; ++j) EXPECT_EQ(pokazane[j].toStdString(), linie[j]) << j;
  });
}

// A damaged record shows none of its lines, says which field is damaged and
// has nothing to print or save.
TEST_F(Zadania, UszkodzonyRekordNicNiePokazuje) {
  ZmienRekord(5, [](TUstawienia& r) {
    r.Zadania[0].UstawUtf8("TAJNE");
    r.Zadania[2].UstawBajty("a\x02");
  });
  WOknie(5, [&](TFLiniowaZadania& z) {
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8(
                  "Rekord rodzaju 5 (Sinusoida) w pliku ustawień jest uszkodzony (linia zadań 3: "
                  "znak sterujący 0x02 na pozycji 2). Nie pokazano niczego z niego.")});
    CzyscKomunikaty();
    EXPECT_TRUE(z.Memox->isVisible());
    EXPECT_EQ(z.Memox->toPlainText(), QString());
    QTest::mouseClick(z.BDrukuj, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8("Nie ma jeszcze tekstu zadań. Nie ma czego drukować.")});
  });
}

struct Haslo {
  const char* opis;
  const char* zapisane;
  const char* wpisane;
  bool odblokowuje;
};

TEST_F(Zadania, HasloOdblokowujeTylkoTeSameZnakiTejSamejDlugosci) {
  const Haslo przypadki[] = {
      {"the same", "Ab1ł", "Ab1ł", true},
      {"other case", "Ab1ł", "aB1Ł", false},
      {"one more character", "Ab1ł", "Ab1łx", false},
      {"one less", "Ab1ł", "Ab1", false},
      {"empty entry", "Ab1ł", "", false},
      {"no password set, empty entry", "", "", true},
      {"no password set, any entry", "", "a", false},
  };
  for (const Haslo& p : przypadki) {
    SCOPED_TRACE(p.opis);
    app_.reset();
    TMagazynUstawien("Ustawienia.rob").ZapiszHaslo(p.zapisane);
    WOknie(5, [&](TFLiniowaZadania& z) {
      EXPECT_EQ(z.HasloZadan(), QString::fromUtf8(p.zapisane));
      QTest::mouseClick(z.Button2, Qt::LeftButton);
      EXPECT_TRUE(z.PPodajHaslo->isVisible());
      EXPECT_FALSE(z.EPodajHaslo->Zamaskowane());
      Odblokuj(z, QString::fromUtf8(p.wpisane));
      if (p.odblokowuje) {
        EXPECT_FALSE(z.PPodajHaslo->isVisible());
        EXPECT_FALSE(z.Memox->isReadOnly());
        // Now typing reaches the text.
        z.Memox->setFocus();
        Pisz(QString::fromUtf8("ść"));
        EXPECT_TRUE(z.Memox->toPlainText().startsWith(QString::fromUtf8("ść")));
      } else {
        EXPECT_TRUE(z.PPodajHaslo->isVisible());
        EXPECT_EQ(z.EPodajHaslo->text(), Blad);
        EXPECT_FALSE(z.EPodajHaslo->Zamaskowane());
        EXPECT_TRUE(z.EPodajHaslo->hasFocus());
        EXPECT_TRUE(z.Memox->isReadOnly());
      }
    });
  }
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// Entering the box selects its text, so that what the teacher types replaces
// "Hasło?" or "Błąd !!!"; the typed text is masked; Enter confirms like OK
// and never closes the window.
TEST_F(Zadania, WpisaneHasloZastepujeTekstProgramuAEnterGoSprawdza) {
  TMagazynUstawien("Ustawienia.rob").ZapiszHaslo("kot");
  WOknie(5, [&](TFLiniowaZadania& z) {
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    ASSERT_TRUE(z.EPodajHaslo->hasFocus());
    EXPECT_EQ(z.EPodajHaslo->selectedText(), Poczatek);
    Pisz(QStringLiteral("kox"));
    EXPECT_EQ(z.EPodajHaslo->text(), QStringLiteral("kox"));
    EXPECT_TRUE(z.EPodajHaslo->Zamaskowane());
    EXPECT_NE(z.EPodajHaslo->displayText(), z.EPodajHaslo->text());
    Klawisz(Qt::Key_Return);
    EXPECT_TRUE(z.isVisible());
    EXPECT_EQ(z.EPodajHaslo->text(), Blad);
    EXPECT_EQ(z.EPodajHaslo->displayText(), Blad);
    EXPECT_TRUE(z.EPodajHaslo->hasFocus());
    EXPECT_TRUE(z.Memox->isReadOnly());
    // "Błąd !!!" is selected as well: the next try is typed straight in.
    Pisz(QStringLiteral("kot"));
    EXPECT_EQ(z.EPodajHaslo->text(), QStringLiteral("kot"));
    Klawisz(Qt::Key_Return);
    EXPECT_TRUE(z.isVisible());
    EXPECT_FALSE(z.PPodajHaslo->isVisible());
    EXPECT_FALSE(z.Memox->isReadOnly());
  });
  // A click into the box selects its text too.
  WOknie(5, [&](TFLiniowaZadania& z) {
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    z.OKBtn->setFocus();
    QTest::mouseClick(z.EPodajHaslo, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(z.EPodajHaslo->hasFocus());
    Pisz(QStringLiteral("kot"));
    QTest::mouseClick(z.Button3, Qt::LeftButton);
    EXPECT_FALSE(z.Memox->isReadOnly());
  });
  // Closing left nothing behind for the next user.
  EXPECT_EQ(Z().EPodajHaslo->text(), Poczatek);
  EXPECT_FALSE(Z().EPodajHaslo->Zamaskowane());
  EXPECT_FALSE(Z().Memox->isVisibleTo(&Z()));
  EXPECT_FALSE(Z().PPodajHaslo->isVisibleTo(&Z()));
  EXPECT_EQ(S().Zajety, TakNie::nie);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

struct Zamkniecie {
  const char* opis;
  std::function<void(TFLiniowaZadania&)> zamknij;
};

TEST_F(Zadania, ZamknieciePrzywracaBlokadeIGubiNiezapisaneZmiany) {
  const Zamkniecie przypadki[] = {
      {"ZAMKNIJ", [](TFLiniowaZadania& z) { QTest::mouseClick(z.OKBtn, Qt::LeftButton); }},
      {"close box", [](TFLiniowaZadania& z) { z.close(); }},
      {"Escape, as ZAMKNIJ", [](TFLiniowaZadania& z) { QTest::keyClick(z.Memox, Qt::Key_Escape); }},
  };
  ZapiszLinie(8, {"stary tekst"});
  for (const Zamkniecie& p : przypadki) {
    SCOPED_TRACE(p.opis);
    WOknie(8, [&](TFLiniowaZadania& z) {
      Odblokuj(z, QString());
      ASSERT_FALSE(z.Memox->isReadOnly());
      Pisz(QStringLiteral("nowy "));
      QTest::mouseClick(z.Button2, Qt::LeftButton);
      Pisz(QStringLiteral("abc"));
      p.zamknij(z);
      EXPECT_FALSE(z.isVisible());
    });
    WOknie(8, [&](TFLiniowaZadania& z) {
      EXPECT_TRUE(z.Memox->isReadOnly());
      EXPECT_FALSE(z.PPodajHaslo->isVisible());
      EXPECT_EQ(z.EPodajHaslo->text(), Poczatek);
      EXPECT_EQ(z.Memox->document()->firstBlock().text(), QStringLiteral("stary tekst"));
    });
  }
}

TEST_F(Zadania, ZapisBezOdblokowaniaZapisujeTekstPrzelamanyJakGoPokazujePole) {
  const std::string dluga =
      "Zadanie 1. Narysuj wykres funkcji y = sin x w przedziale od 0 do 2pi, zaznacz jej miejsca zerowe, "
      "odczytaj wartość największą i najmniejszą oraz podaj, w których przedziałach funkcja rośnie, a w "
      "których maleje.";
  ZapiszLinie(5, {dluga, "koniec"});
  QStringList pokazane;
  WOknie(5, [&](TFLiniowaZadania& z) {
    pokazane = LinieBloku(*z.Memox, z.Memox->document()->firstBlock());
    QTest::mouseClick(z.Button1, Qt::LeftButton);
  });
  ASSERT_GE(pokazane.size(), 3) << "the first line must wrap";
  EXPECT_EQ(pokazane.join(QString()).toStdString(), dluga);
  const auto linie = ZapisaneLinie(5);
  for (int j = 0; j < pokazane.size(); ++j) EXPECT_EQ(linie[j], pokazane[j].toStdString()) << j;
  EXPECT_EQ(linie[pokazane.size()], "koniec");
  for (std::size_t j = pokazane.size() + 1; j < 100; ++j) EXPECT_EQ(linie[j], "") << j;
  EXPECT_EQ(Rekord(5).Zadania[0].Utf8(), pokazane[0].toStdString());
  // Saving again after reopening changes nothing: each shown line is now one line.
  const auto bajty = CzytajBajty("Ustawienia.rob");
  WOknie(5, [&](TFLiniowaZadania& z) { QTest::mouseClick(z.Button1, Qt::LeftButton); });
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), bajty);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(Zadania, PonadStoLiniiOstrzegaIZapisujePierwszeStoPoZgodzie) {
  std::vector<std::string> linie(100);
  for (int j = 0; j < 99; ++j) linie[j] = "linia " + std::to_string(j + 1);
  // The hundredth line wraps: its second part would be line 101.
  linie[99] = "setna " + std::string(120, 'w') + " dalej";
  ZapiszLinie(7, linie);
  QStringList setna;
  WOknie(7, [&](TFLiniowaZadania& z) {
    setna = LinieBloku(*z.Memox, z.Memox->document()->lastBlock());
    // One typed line more at the end as well.
    Odblokuj(z, QString());
    z.Memox->moveCursor(QTextCursor::End);
    Klawisz(Qt::Key_Return);
    Pisz(QStringLiteral("sto druga"));
    EXPECT_EQ(z.LiniePokazane().size(), 99 + setna.size() + 1);
    // The lines past the hundredth would be lost: a warning first, and going
    // back saves nothing.
    const auto plik = CzytajBajty("Ustawienia.rob");
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    ASSERT_TRUE(z.UwagaLinie->isVisible());
    EXPECT_EQ(z.UwagaLinie->findChild<QLabel*>()->text(),
              QString::fromUtf8("Tekst ma więcej niż 100 linii ! Zapisanych zostanie tylko pierwszych 100 "
                                "linii, a dalsze zostaną utracone."));
    QTest::mouseClick(z.BWroc, Qt::LeftButton);
    EXPECT_FALSE(z.UwagaLinie->isVisible());
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), plik);
    EXPECT_TRUE(z.Memox->hasFocus());
    // Saving anyway keeps the first 100.
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    ASSERT_TRUE(z.UwagaLinie->isVisible());
    QTest::mouseClick(z.BZapiszSto, Qt::LeftButton);
    EXPECT_FALSE(z.UwagaLinie->isVisible());
  });
  ASSERT_GE(setna.size(), 2);
  const auto zapisane = ZapisaneLinie(7);
  for (int j = 0; j < 99; ++j) EXPECT_EQ(zapisane[j], linie[j]) << j;
  EXPECT_EQ(zapisane[99], setna[0].toStdString());
  // Reopened, the text is the first 100 lines: the rest is gone.
  WOknie(7, [&](TFLiniowaZadania& z) {
    EXPECT_EQ(z.Memox->document()->lastBlock().text(), setna[0]);
    EXPECT_EQ(z.Memox->document()->blockCount(), 100);
  });
}

TEST_F(Zadania, PokazanaLiniaDluzszaNiz250ZnakowJestUcinana) {
  // Spaces at a soft break stay on the line, so one shown line can hold more than 250 characters.
  const QString wpisane = QStringLiteral("a") + QString(299, QLatin1Char(' ')) + QString::fromUtf8("łb");
  WOknie(9, [&](TFLiniowaZadania& z) {
    Odblokuj(z, QString());
    ASSERT_FALSE(z.Memox->isReadOnly());
    Pisz(wpisane);
    const QStringList pokazane = z.LiniePokazane();
    ASSERT_EQ(pokazane[0].size(), 300);
    EXPECT_EQ(pokazane[1], QString::fromUtf8("łb"));
    QTest::mouseClick(z.Button1, Qt::LeftButton);
  });
  const auto bajty = CzytajBajty("Ustawienia.rob");
  const std::size_t linia1 = 8 * RozmiarRekordu + PoczatekZadan;
  EXPECT_EQ(bajty[linia1], 250);
  EXPECT_EQ(bajty[linia1 + 1], 'a');
  EXPECT_EQ(bajty[linia1 + 250], ' ');
  EXPECT_EQ(bajty[linia1 + 251], 2) << "line 2 holds the rest";
  EXPECT_EQ(bajty[linia1 + 252], 0xB3);
  EXPECT_EQ(bajty[linia1 + 253], 'b');
}

TEST_F(Zadania, ZapisZadanRodzaju1ZostawiaHasloIResztePliku) {
  TMagazynUstawien("Ustawienia.rob").ZapiszHaslo("Żaba");
  ZmienRekord(1, [](TUstawienia& r) {
    r.Tempo = 3;
    r.Pytania[0].Tresc.UstawUtf8("pytanie");
  });
  const auto przed = CzytajBajty("Ustawienia.rob");
  WOknie(1, [&](TFLiniowaZadania& z) {
    Odblokuj(z, QString::fromUtf8("Żaba"));
    ASSERT_FALSE(z.Memox->isReadOnly());
    Pisz(QStringLiteral("Nowe zadanie"));
    QTest::mouseClick(z.Button1, Qt::LeftButton);
  });
  const auto po = CzytajBajty("Ustawienia.rob");
  ASSERT_EQ(po.size(), przed.size());
  for (std::size_t i = 0; i < po.size(); ++i) {
    if (i >= PoczatekZadan && i < PoczatekZadan + DlugoscZadan) continue;
    ASSERT_EQ(po[i], przed[i]) << "byte " << i;
  }
  EXPECT_EQ(ZapisaneLinie(1)[0], "Nowe zadanie");
  EXPECT_EQ(TMagazynUstawien("Ustawienia.rob").WczytajHaslo(), "Żaba");
  EXPECT_EQ(Rekord(1).Tempo, 3);
}

TEST_F(Zadania, NieudanyZapisZostawiaZadaniaWPamieciITekstWPolu) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: symbolic links and devices (/dev/full) among the cases";
#else
  ZapiszLinie(5, {"stare"});
  WOknie(5, [&](TFLiniowaZadania& z) {
    Odblokuj(z, QString());
    Pisz(QStringLiteral("nowe "));
    // The disk is full from the first write on.
    TDyskZUsterka dysk(Usterka::krotkiZapis, 1);
    App().Magazyn().UstawOperacje(&dysk);
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    App().Magazyn().UstawOperacje(nullptr);
    EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Disk full")});
    EXPECT_EQ(z.Memox->document()->firstBlock().text(), QStringLiteral("nowe stare"));
    EXPECT_FALSE(z.Memox->isReadOnly());
  });
  EXPECT_EQ(Rekord(5).Zadania[0].Utf8(), "stare");
#endif
}

TEST_F(Zadania, NieudanyOdczytZostawiaPoleUkryteAZapisNicNieNiszczy) {
  ZapiszLinie(5, {"lekcja"});
  Otworz(5);
  // A file cut short after the working window read it: record 5 is gone.
  auto bajty = CzytajBajty("Ustawienia.rob");
  bajty.resize(2 * RozmiarRekordu);
  ZapiszBajty("Ustawienia.rob", bajty);
  WOknie(5, [&](TFLiniowaZadania& z) {
    EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Read beyond end of file")});
    EXPECT_FALSE(z.Memox->isVisible());
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    EXPECT_EQ(Komunikaty().size(), 1);
  });
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), bajty);
  EXPECT_EQ(Rekord(5).Zadania[0].Utf8(), "lekcja");
}

// The working window's first load fails (another copy holds the folder for a
// moment); the file is free again when the teacher saves the tasks: the
// kind's test and tempo, and every other byte, stay as the file has them.
TEST_F(Zadania, ZapisPoNieudanymWczytaniuNieNiszczyTestuITempa) {
  ZmienRekord(5, [](TUstawienia& r) {
    r.Tempo = 8;
    r.Zadania[0].UstawUtf8("lekcja");
    for (auto& p : r.Pytania) {
      p.Tresc.UstawUtf8("Ile to sin 0?");
      for (auto& o : p.Odpowiedzi) o.UstawUtf8("0");
      p.NrDobrej = 1;
    }
  });
  const auto przed = CzytajBajty("Ustawienia.rob");
  ASSERT_NO_FATAL_FAILURE(OtworzPrzyZajetymPliku(5));
  CzyscKomunikaty();
  WOknie(5, [&](TFLiniowaZadania& z) {
    Odblokuj(z, QString());
    Pisz(QStringLiteral("nowa "));
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join(", ").toStdString();
  });
  const auto po = CzytajBajty("Ustawienia.rob");
  ASSERT_EQ(po.size(), przed.size());
  const std::size_t od = 4 * RozmiarRekordu + PoczatekZadan;
  for (std::size_t i = 0; i < po.size(); ++i)
    if (i < od || i >= od + DlugoscZadan) {
      ASSERT_EQ(po[i], przed[i]) << "byte " << i;
    }
  EXPECT_EQ(ZapisaneLinie(5)[0], "nowa lekcja");
}

// A write cut short on a full disk loses no line: the file stays as it was,
// the message says why, and the next ZAPISZ writes the whole text.
TEST_F(Zadania, KrotkiZapisNieGubiLinii) {
  ZapiszLinie(5, {"pierwsza", "druga", "trzecia"});
  const auto przed = CzytajBajty("Ustawienia.rob");
  WOknie(5, [&](TFLiniowaZadania& z) {
    Odblokuj(z, QString());
    Pisz(QStringLiteral("nowa "));
    TDyskZUsterka dysk(Usterka::krotkiZapis, 1);
    App().Magazyn().UstawOperacje(&dysk);
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    App().Magazyn().UstawOperacje(nullptr);
    EXPECT_TRUE(dysk.Wstrzyknieta());
    EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Disk full")});
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), przed);
    EXPECT_EQ(Rekord(5).Zadania[0].Utf8(), "pierwsza");
    QTest::mouseClick(z.Button1, Qt::LeftButton);
  });
  const auto linie = ZapisaneLinie(5);
  EXPECT_EQ(std::vector<std::string>(linie.begin(), linie.begin() + 4),
            (std::vector<std::string>{"nowa pierwsza", "druga", "trzecia", ""}));
}

// The question a save asks when the tasks of kind 6 changed in the file.
const QString PytanieOZadania = PytanieOZmiane("6 (Cosinusoida)", {"zadania"});

// Two copies of the program on one folder edit kind 6's tasks; the other copy
// saves first. ZAPISZ then overwrites nothing without asking: "Wczytaj z
// pliku" shows the other copy's text at once and writes nothing, "Zapisz z
// okna" writes this window's; either way the next ZAPISZ asks no more.
class ZadaniaDrugiejKopii : public Zadania, public ::testing::WithParamInterface<int> {};

TEST_P(ZadaniaDrugiejKopii, ZapisPytaPrzedNadpisaniem) {
  const int odpowiedz = GetParam();
  ZapiszLinie(6, {"wspólny początek"});
  TMagazynUstawien druga("Ustawienia.rob");
  druga.WczytajWszystkie();
  std::vector<unsigned char> poDrugiej;
  WOknie(6, [&](TFLiniowaZadania& z) {
    Odblokuj(z, QString());
    Pisz(QStringLiteral("pierwsza "));
    // The other copy's tasks window saves its own text of kind 6.
    TWczytanePola wczytane;
    wczytane.Zapamietaj(druga.Rekord(6));
    std::array<TTekst<250>, 100> tekst;
    tekst[0].UstawUtf8("tekst drugiej kopii");
    ASSERT_TRUE(druga.ZapiszZadania(6, tekst, &wczytane).Zapisany());
    poDrugiej = CzytajBajty("Ustawienia.rob");
    CzyscKomunikaty();
    komunikaty_.Odpowiadaj({odpowiedz});
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(), QStringList{PytanieOZadania});
    EXPECT_FALSE(z.Memox->isReadOnly());
    EXPECT_EQ(z.Memox->document()->firstBlock().text(), odpowiedz == 0
                                                            ? QStringLiteral("tekst drugiej kopii")
                                                            : QString::fromUtf8("pierwsza wspólny początek"));
    if (odpowiedz == 0) {
      EXPECT_EQ(CzytajBajty("Ustawienia.rob"), poDrugiej);
      z.Memox->setFocus();
      QTest::keyClick(z.Memox, Qt::Key_Home, Qt::ControlModifier);
      Pisz(QStringLiteral("po "));
    }
    CzyscKomunikaty();
    QTest::mouseClick(z.Button1, Qt::LeftButton);
    EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  });
  const auto po = CzytajBajty("Ustawienia.rob");
  EXPECT_TRUE(RozniSieTylkoRekordem(poDrugiej, po, 6));
  const std::size_t od = 5 * RozmiarRekordu + PoczatekZadan;
  for (std::size_t i = 5 * RozmiarRekordu; i < 6 * RozmiarRekordu; ++i)
    if (i < od || i >= od + DlugoscZadan) {
      ASSERT_EQ(po[i], poDrugiej[i]) << "byte " << i;
    }
  EXPECT_EQ(ZapisaneLinie(6)[0], odpowiedz == 0 ? "po tekst drugiej kopii" : "pierwsza wspólny początek");
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, ZadaniaDrugiejKopii, ::testing::Values(0, 1),
                         [](const auto& i) { return i.param == 0 ? "WczytajZPliku" : "ZapiszZOkna"; });

// The real box over the tasks window: titled "Grafinka", the question's text,
// the two answers as buttons; a click on "Zapisz z okna" writes the window's text.
TEST_F(Zadania, PrawdziweOknoPytaniaNadOknemZadan) {
  ZapiszLinie(6, {"stary"});
  WOknie(6, [&](TFLiniowaZadania& z) {
    Odblokuj(z, QString());
    Pisz(QStringLiteral("mój "));
    ZmienRekord(6, [](TUstawienia& r) { r.Zadania[0].UstawUtf8("cudzy"); });
    QString tytul, tekst;
    QStringList przyciski;
    {
      // Shown for real: the test's collector steps aside.
      TSrodowisko& srodowisko = *TSrodowisko::Biezace();
      ZbieraczKomunikatow* zbieracz = std::exchange(srodowisko.Zbieracz, nullptr);
      WModalnym m([&](QWidget* okno) {
        auto* box = qobject_cast<QMessageBox*>(okno);
        ASSERT_NE(box, nullptr);
        tytul = box->windowTitle();
        tekst = box->text();
        for (QAbstractButton* b : box->buttons()) przyciski << b->text();
        for (QAbstractButton* b : box->buttons())
          if (b->text() == QStringLiteral("Zapisz z okna")) QTest::mouseClick(b, Qt::LeftButton);
      });
      QTest::mouseClick(z.Button1, Qt::LeftButton);
      srodowisko.Zbieracz = zbieracz;
    }
    EXPECT_EQ(tytul, QStringLiteral("Grafinka"));
    EXPECT_EQ(tekst, PytanieOZadania);
    EXPECT_EQ(przyciski, (QStringList{QStringLiteral("Wczytaj z pliku"), QStringLiteral("Zapisz z okna")}));
    EXPECT_TRUE(z.isVisible());
  });
  EXPECT_EQ(ZapisaneLinie(6)[0], "mój stary");
}

// The shared line breaking gives the box's own lines, whatever the text.
TEST_F(Zadania, LamanieTekstuDajeLiniePolaZadan) {
  const QString akapity[] = {
      QString(),
      QStringLiteral("krótka"),
      QString::fromUtf8("Zażółć gęślą jaźń, a potem jeszcze raz zażółć gęślą jaźń i narysuj wykres funkcji "
                        "cotangens w przedziale od 0 do pi, zaznaczając asymptoty pionowe."),
      QString(400, QLatin1Char('m')),
      QStringLiteral("slowo ") + QString(150, QLatin1Char('W')) + QStringLiteral(" koniec"),
      QStringLiteral("\tx\t= 1\t\t\ty = sin(x)") + QString(60, QLatin1Char('\t')) + QStringLiteral("z"),
      QStringLiteral("spacje na końcu     ") + QString(200, QLatin1Char(' ')),
      QStringLiteral(
          "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-q-r-s-t-u-v-w-x-y-z-a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-q-r-"
          "s-t-u-v-w-x-y-z-1-2-3-4-5-6-7-8-9"),
      QStringLiteral("(1/2) [pi/3] {x|y} ... !!! ??? ;;; ,,, ''' \"\"\" <<< >>> === +++ --- ___ ~~~ ``` @@@ "
                     "### $$$ %%% ^^^ &&& *** (((  ))) 1234567890 1234567890 1234567890"),
  };
  WOknie(5, [&](TFLiniowaZadania& z) {
    const TParametryLamania p = ParametryPola(*z.Memox);
    EXPECT_EQ(p.SzerokoscWidoku, z.Memox->viewport()->width());
    for (const QString& a : akapity) {
      SCOPED_TRACE(a.left(30).toStdString());
      z.Memox->setPlainText(a);
      const QStringList wlasne = LinieBloku(*z.Memox, z.Memox->document()->firstBlock());
      EXPECT_EQ(LamAkapit(a, p), wlasne);
      EXPECT_EQ(LiniePola(*z.Memox), wlasne);
    }
    // Paragraphs follow one another.
    z.Memox->setPlainText(akapity[2] + QStringLiteral("\n\n") + akapity[3]);
    QStringList wszystkie;
    for (QTextBlock b = z.Memox->document()->begin(); b.isValid(); b = b.next())
      wszystkie << LinieBloku(*z.Memox, b);
    EXPECT_EQ(LiniePola(*z.Memox), wszystkie);
    EXPECT_EQ(LamTekst(z.Memox->toPlainText(), p), wszystkie);
  });
}

}  // namespace
}  // namespace grafinka::test
