// SPDX-License-Identifier: GPL-3.0-or-later
// The DRUKUJ buttons of the test and tasks windows: what they print, and the
// answer key only after the teacher's password; the PDFs read back with poppler.
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "druk/Zapis.h"
#include "formularz/Panel.h"
#include "lessons/PoleHasla.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "wspolne/Druk.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

namespace fs = std::filesystem;

// Drives the DRUKUJ buttons of the real test and tasks windows, prints to PDF files in the test's
// temporary folder and checks the text read back. A test writes its lesson into record 5 before
// Otworz(5), opens a window through WOknie and does the rest inside that step. There Drukuj names
// the output file, clicks and returns the text of the whole PDF. Odblokuj changes the state of the
// open window, so the pupil's printout has to be taken before it and the teacher's after it.
class DrukLekcji : public Druk {
 protected:
  // kind 5: three questions (right answers 2, 4, 1), two task lines; password "Ab1".
  void PrzygotujLekcje() {
    ZmienRekord(5, [](TUstawienia& r) {
      const char* p[3][5] = {{"Ile wynosi sin(pi/6)?", "0", "1/2", "1", "-1"},
                             {"Okres funkcji sinus to", "pi", "pi/2", "4pi", "2pi"},
                             {"Zbiór wartości sinusa to", "<-1; 1>", "R", "<0; 1>", "(-1; 1) – źle"}};
      const int dobre[3] = {2, 4, 1};
      for (int q = 0; q < 3; ++q) {
        r.Pytania[q].Tresc.UstawUtf8(p[q][0]);
        // Column 0 of a row is the question, so answer k sits in column k + 1: for q = 0, k = 1
        // that is "1/2".
        for (int k = 0; k < 4; ++k) r.Pytania[q].Odpowiedzi[k].UstawUtf8(p[q][k + 1]);
        // NrDobrej counts from 1, so 2, 4, 1 are the letters B, D, A that the printed key must
        // show.
        r.Pytania[q].NrDobrej = dobre[q];
      }
      r.Zadania[0].UstawUtf8("Zadanie 1. Narysuj sinusoidę i odczytaj miejsca zerowe.");
      r.Zadania[1].UstawUtf8("Zadanie 2. Ile wynosi sin x dla x = pi/2? Zapisz w zeszycie.");
    });
    TMagazynUstawien("Ustawienia.rob").ZapiszHaslo("Ab1");
  }

  // The modal window that `przycisk` of the working window opens, with `krok` run inside it.
  void WOknie(TPrzyciskMyszy* przycisk, const std::function<void(QWidget*)>& krok) {
    // The step is handed over before the press, because a modal window keeps control until it
    // closes.
    WModalnym m([&](QWidget* okno) {
      QApplication::setActiveWindow(okno);
      QApplication::processEvents();
      krok(okno);
      // A failed ASSERT inside krok returns only from that lambda, so this close still runs and
      // the modal window cannot stay open and hang the test.
      if (okno->isVisible()) okno->close();
    });
    QTest::mousePress(przycisk, Qt::LeftButton);
  }
  static void Odblokuj(TFTest& t, const QString& haslo) {
    // The field may still hold text, such as the error message after a refused password, so it is
    // emptied before typing. The loop ends only if this click leaves the keyboard focus in EHaslo.
    QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
    while (!t.EHaslo->text().isEmpty()) Klawisz(Qt::Key_Backspace);
    Pisz(haslo);
    QTest::mouseClick(t.Button3, Qt::LeftButton);
  }
  // A click on the button; a button with a menu (the test's DRUKUJ) then
  // takes the menu's entry `pozycja` (0: one version, 1-3: groups).
  static void Kliknij(QPushButton* b, int pozycja = 0) {
    // The timer is queued before the click, so that it fires once the menu is open.
    if (QMenu* m = b->menu())
      QTimer::singleShot(0, m, [m, pozycja] {
        // Without the menu on screen the keys would go nowhere useful; the checks that follow then
        // fail instead.
        if (QApplication::activePopupWidget() != m) return;
        // The index counts the separator too: 0 to 3 are the versions, 4 is the separator and 5
        // the answer sheet entry.
        m->setActiveAction(m->actions()[pozycja]);
        QTest::keyClick(m, Qt::Key_Return);
      });
    QTest::mouseClick(b, Qt::LeftButton);
    // The offscreen platform leaves no window active after a popup; a desktop does.
    if (b->menu()) QApplication::setActiveWindow(b->window());
  }
  std::string Drukuj(QPushButton* drukuj, const char* plik, int pozycja = 0) {
    // The answer to the printer question must be set before the click that asks it.
    odpowiedzi_.Drukarka = DoPdf(Sciezka(plik));
    Kliknij(drukuj, pozycja);
    return TekstPdf(katalog_.sciezka() / plik);
  }
};

TEST_F(DrukLekcji, TestBezKluczaAKluczDopieroPoHasle) {
  GRAFINKA_PDF_NA_HOSCIE();
  PrzygotujLekcje();
  Otworz(5);
  WOknie(W().Test, [&](QWidget*) {
    TFTest& t = App().FTest();
    // Placed clear of every designed control.
    for (QWidget* c :
         {static_cast<QWidget*>(t.Button1), static_cast<QWidget*>(t.BEdytuj),
          static_cast<QWidget*>(t.Button4), static_cast<QWidget*>(t.Button2),
          static_cast<QWidget*>(t.PEdytuj), static_cast<QWidget*>(t.Edit1), static_cast<QWidget*>(t.Edit2),
          static_cast<QWidget*>(t.Edit3), static_cast<QWidget*>(t.Wynik), static_cast<QWidget*>(t.Nagl1),
          static_cast<QWidget*>(t.PytaniaS)})
      EXPECT_FALSE(t.BDrukuj->geometry().intersects(c->geometry())) << c->metaObject()->className();
    EXPECT_EQ(t.BDrukuj->text(), QStringLiteral("DRUKUJ"));

    std::string bez = Drukuj(t.BDrukuj, "uczen.pdf");
    // The record stores "pi" and "-1"; paper must show π and a true minus sign (U+2212), not a
    // hyphen.
    EXPECT_TRUE(Zawiera(bez, "1. Ile wynosi sin(π/6)?\nA. 0\nB. 1/2\nC. 1\nD. −1\n")) << bez;
    EXPECT_TRUE(Zawiera(bez, "3. Zbiór wartości sinusa to\nA. ⟨−1; 1⟩\nB. R\nC. ⟨0; 1⟩\nD. (−1; 1) – źle\n"))
        << bez;
    EXPECT_TRUE(Zawiera(bez, "Punktów można uzyskać: 3")) << bez;
    EXPECT_FALSE(Zawiera(bez, "Klucz"));

    // Differs from the real password only in the case of one letter, so case must count.
    Odblokuj(t, QStringLiteral("ab1"));
    EXPECT_EQ(t.EHaslo->text(), QString::fromUtf8("Błąd !!!"));
    EXPECT_FALSE(Zawiera(Drukuj(t.BDrukuj, "zle.pdf"), "Klucz"));

    Odblokuj(t, QStringLiteral("Ab1"));
    ASSERT_EQ(t.Edycja, TakNie::tak);
    QTest::mouseClick(t.Button8, Qt::LeftButton);  // the right answers on show
    Drukuj(t.BDrukuj, "nauczyciel.pdf");
    const fs::path n = katalog_.sciezka() / "nauczyciel.pdf";
    const int strony = StronyPdf(n);
    // The key adds exactly one page, which makes the last page number the key's page.
    ASSERT_EQ(strony, StronyPdf(katalog_.sciezka() / "uczen.pdf") + 1);
    const std::string klucz = TekstPdf(n, strony);
    EXPECT_TRUE(Zawiera(klucz, "Klucz odpowiedzi\n")) << klucz;
    EXPECT_TRUE(Zawiera(klucz, "1. B\n2. D\n3. A\n")) << klucz;
    const std::string strona1 = TekstPdf(n, 1);
    // Compared only up to the footer, since the page total after "Strona 1 z" differs by one.
    // Equality also shows that the right answers visible on screen do not reach the pupil's page.
    EXPECT_EQ(strona1.substr(0, strona1.find("Strona 1 z")), bez.substr(0, bez.find("Strona 1 z")));

    // An edit not yet saved is not printed as if it were the test.
    const QPoint p = t.PytaniaS->SrodekKomorki(0, 0);
    QTest::mouseClick(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
    Pisz(QStringLiteral("x"));
    Klawisz(Qt::Key_Return);
    QApplication::processEvents();
    // If the typing had changed nothing, the refusal checked below would prove nothing.
    ASSERT_NE(t.PytaniaS->Tekst(0, 0), QStringLiteral("Ile wynosi sin(pi/6)?"));
    // An unchanged count shows that the refusal comes before any question about the printer.
    const int pytania = odpowiedzi_.PytaniaODrukarke;
    Kliknij(t.BDrukuj);
    EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, pytania);
    EXPECT_EQ(Komunikaty(), QStringList{QString::fromUtf8(
                                "Test został zmieniony i nie jest zapisany. Zapisz go, a potem drukuj !")});
  });
}

TEST_F(DrukLekcji, PustyTestIPusteZadaniaNieDrukujaNic) {
  // Kind 6 gets no lesson here, so both its test and its tasks are empty.
  Otworz(6);
  WOknie(W().Test, [&](QWidget*) {
    Kliknij(App().FTest().BDrukuj);
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8("Ten test nie ma jeszcze pytań. Nie ma czego drukować.")});
  });
  // Leaves only the tasks window's own message for the next comparison.
  CzyscKomunikaty();
  WOknie(W().Zadania, [&](QWidget*) {
    QTest::mouseClick(App().FLiniowaZadania().BDrukuj, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8("Nie ma jeszcze tekstu zadań. Nie ma czego drukować.")});
  });
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 0);
}

TEST_F(DrukLekcji, ZadaniaTakJakJePokazujePole) {
#ifdef _WIN32
  GTEST_SKIP() << "pdftotext, pdfinfo and pdffonts run on the host, not under Wine";
#else
  PrzygotujLekcje();
  Otworz(5);
  WOknie(W().Zadania, [&](QWidget*) {
    TFLiniowaZadania& z = App().FLiniowaZadania();
    for (QWidget* c : {static_cast<QWidget*>(z.OKBtn), static_cast<QWidget*>(z.Button2),
                       static_cast<QWidget*>(z.Button1), static_cast<QWidget*>(z.Memox)})
      EXPECT_FALSE(z.BDrukuj->geometry().intersects(c->geometry()));
    // The password panel covers the button while it asks.
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    // childAt gives the topmost child at that point, which may be a control inside the panel,
    // hence the ancestor check.
    QWidget* nad = z.childAt(z.BDrukuj->geometry().center());
    EXPECT_TRUE(nad == z.PPodajHaslo || z.PPodajHaslo->isAncestorOf(nad));
    // QTest sends the click straight to the button, so the panel covering it does not matter.
    const std::string t = Drukuj(z.BDrukuj, "zadania.pdf");
    std::size_t od = 0;
    for (const QString& l : z.LiniePokazane()) {
      // An empty string would be found anywhere and only move the search position.
      if (l.isEmpty()) continue;
      // Paper shows the notation converted (π for pi), with the same words.
      const std::size_t p = t.find(druk::ZapisMatematyczny(l).Tekst.toStdString(), od);
      ASSERT_NE(p, std::string::npos) << l.toStdString() << "\n" << t;
      // Searching on from past this match makes the lines appear on paper in the order shown, and
      // a repeated line needs a second occurrence.
      od = p + 1;
    }
    EXPECT_TRUE(Zawiera(t, "Zadania: Sinusoida")) << t;
    EXPECT_TRUE(Zawiera(t, "Strona 1 z 1")) << t;
  });
#endif
}

TEST_F(DrukLekcji, OdpowiedziDoZadanDopieroPoHasle) {
#ifdef _WIN32
  GTEST_SKIP() << "pdftotext, pdfinfo and pdffonts run on the host, not under Wine";
#else
  PrzygotujLekcje();
  ZmienRekord(5, [](TUstawienia& r) {
    // Goes on top of the two task lines already stored; Zadania[2] stays blank between them and
    // this heading.
    r.Zadania[3].UstawUtf8("ODPOWIEDZI");
    r.Zadania[4].UstawUtf8("2. Jeden.");
  });
  Otworz(5);
  WOknie(W().Zadania, [&](QWidget*) {
    TFLiniowaZadania& z = App().FLiniowaZadania();
    const std::string uczen = Drukuj(z.BDrukuj, "uczen.pdf");
    EXPECT_TRUE(Zawiera(uczen, "Zadanie 2.")) << uczen;
    EXPECT_FALSE(Zawiera(uczen, "ODPOWIEDZI")) << uczen;
    EXPECT_FALSE(Zawiera(uczen, "2. Jeden.")) << uczen;
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    Pisz(QStringLiteral("Ab1"));
    QTest::mouseClick(z.Button3, Qt::LeftButton);
    // An editable Memox is the sign that the password was accepted.
    ASSERT_FALSE(z.Memox->isReadOnly());
    const std::string klucz = Drukuj(z.BDrukuj, "klucz.pdf");
    EXPECT_TRUE(Zawiera(klucz, "Odpowiedzi do zadań")) << klucz;
    EXPECT_TRUE(Zawiera(klucz, "2. Jeden.")) << klucz;
    // The answers take a page of their own after the tasks, so one page becomes two.
    EXPECT_TRUE(Zawiera(klucz, "Strona 2 z 2")) << klucz;
  });
#endif
}

TEST_F(DrukLekcji, GrupyZMenuDrukujZKartaIKluczem) {
  GRAFINKA_PDF_NA_HOSCIE();
  PrzygotujLekcje();
  Otworz(5);
  WOknie(W().Test, [&](QWidget*) {
    TFTest& t = App().FTest();
    QStringList pozycje;
    for (QAction* a : t.MDrukuj->actions()) pozycje << a->text();
    EXPECT_EQ(pozycje, (QStringList{"Jedna wersja", "Grupy A i B", "Grupy A, B i C", "Grupy A, B, C i D", "",
                                    QString::fromUtf8("Z kartą odpowiedzi")}));
    const std::string dwie = Drukuj(t.BDrukuj, "ab.pdf", 1);
    EXPECT_EQ(StronyPdf(katalog_.sciezka() / "ab.pdf"), 2);
    EXPECT_TRUE(Zawiera(TekstPdf(katalog_.sciezka() / "ab.pdf", 2), "Grupa B (zestaw ")) << dwie;
    EXPECT_FALSE(Zawiera(dwie, "Klucz"));
    // This entry sets an option rather than printing, so Kliknij is used and no PDF is read.
    Kliknij(t.BDrukuj, 5);  // with the answer sheet
    EXPECT_TRUE(t.KartaDruku);
    Odblokuj(t, QStringLiteral("Ab1"));
    ASSERT_EQ(t.Edycja, TakNie::tak);
    Drukuj(t.BDrukuj, "abc.pdf", 2);
    const fs::path p = katalog_.sciezka() / "abc.pdf";
    // Three sheets, the answer sheet, the key, three overlays.
    ASSERT_EQ(StronyPdf(p), 8);
    EXPECT_TRUE(Zawiera(TekstPdf(p, 4), "Karta odpowiedzi")) << TekstPdf(p, 4);
    EXPECT_TRUE(Zawiera(TekstPdf(p, 5), "Grupa C")) << TekstPdf(p, 5);
    EXPECT_TRUE(Zawiera(TekstPdf(p, 8), "Grupa: C")) << TekstPdf(p, 8);
  });
}

}  // namespace
}  // namespace grafinka::test
