// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing copied, saved and printed from the working window's menu and
// keys, and the DRUKUJ buttons of the test and tasks windows; the dialogs are
// answered through TOdpowiedziDialogow, the PDFs read back with poppler.
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <filesystem>
#include <set>

#include "Robocza_test.h"
#include "druk/Dialogi.h"
#include "formularz/Panel.h"
#include "lessons/PoleHasla.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "ui/ObszarRysunku.h"
#include "ui/Zdarzenia.h"

namespace grafinka::test {
namespace {

namespace fs = std::filesystem;

// Menu() returns the item texts in the order shown, and the tests compare that whole list with
// this one, so the order here must be the menu's. The tests also pick items by index, 0 to copy
// and 1 to save. The match is exact: the dots are the single character "…".
const QStringList PozycjeMenu = {QStringLiteral("Kopiuj rysunek"), QString::fromUtf8("Zapisz rysunek jako…"),
                                 QString::fromUtf8("Drukuj rysunek…")};

bool Zawiera(const std::string& t, const char* f) { return t.find(f) != std::string::npos; }

// The shared steps all run through the real menu and keys, with the answer for a dialog put into
// odpowiedzi_ before the action that asks for it. Each test gets its own fixture, so its counts of
// dialogs asked start afresh.
class Druk : public Robocza {
 protected:
  // A listener may hold references to the locals of a test, so it is dropped before the base class
  // takes the window down, even when a test ends without removing it.
  void TearDown() override {
    UstawSluchaczaPauzy({});
    Robocza::TearDown();
  }

  QString Sciezka(const char* nazwa) const {
    return QString::fromStdString((katalog_.sciezka() / nazwa).string());
  }

  // The printer's answer of a user who picks "print to file" with this name.
  static std::function<bool(QPrinter&)> DoPdf(const QString& plik) {
    // The name is captured by value because the function is stored and called later, when the
    // temporary string passed in is gone.
    return [plik](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(plik);
      return true;
    };
  }

  // A right-button press on the drawing area; in the menu it opens (its items
  // returned) the item `wybor` is chosen, or the menu is closed unused.
  QStringList Menu(const QString& wybor = {}) {
    QStringList napisy;
    // Queued before the press, so that it fires in whichever event loop runs next: the menu's own
    // while the menu is open, or processEvents below.
    QTimer::singleShot(0, [&] {
      auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // With no menu open the list stays empty, which is how a caller learns that the press opened
      // nothing.
      if (!m) return;
      QAction* cel = nullptr;
      for (QAction* a : m->actions()) {
        napisy << a->text();
        if (a->text() == wybor) cel = a;
      }
      // The default empty `wybor` equals none of the menu's texts, so the menu is just closed. One
      // of the two branches has to end the popup, or it would stay open over the rest of the test.
      if (cel) {
        m->setActiveAction(cel);
        QTest::keyClick(m, Qt::Key_Return);
      } else {
        m->close();
      }
    });
    QTest::mousePress(W().Image1, Qt::RightButton, {}, QPoint(300, 200));
    // Gives the timer its turn when no menu appeared. It must run before the return, since it
    // refers to `napisy` and `wybor`.
    QApplication::processEvents();
    return napisy;
  }
  // Ctrl+key typed in the working window, the active window (as it is again
  // once a menu closes; the offscreen platform does not say so by itself).
  void Skrot(Qt::Key k) {
    QApplication::setActiveWindow(&W());
    // The key goes to the field with the focus, as real typing would, and to the window itself
    // when nothing has it. The test of a focused field rests on this.
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &W();
    QTest::keyClick(cel, k, Qt::ControlModifier);
    QApplication::processEvents();
  }
  // QImage compares unequal when the formats differ, so the image is brought to RGB32 first. While
  // the clipboard holds only text this gives a null image, which never equals a drawing.
  static QImage Schowek() { return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

  // Holds the answers to the file and printer dialogs, counts how often each was asked, and keeps
  // the last file name proposed.
  druk::TOdpowiedziDialogow odpowiedzi_;
};

TEST_F(Druk, ZapisanyIKopiowanyRysunekToDokladnieBitmapa) {
  Otworz(5);
  // The presentation runs inside this press, so the bitmap is finished when the call returns.
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  const QImage& b = S().BitmapWykresu;
  std::set<QRgb> kolory;
  // A sample of every third pixel both ways, about a ninth of the bitmap. Without this check a
  // blank drawing would pass all the comparisons below.
  for (int y = 0; y < b.height(); y += 3)
    for (int x = 0; x < b.width(); x += 3) kolory.insert(b.pixel(x, y));
  ASSERT_GT(kolory.size(), 4u) << "the presentation drew axes, circle and graph";

  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("wykres.png"); };
  EXPECT_EQ(Menu(PozycjeMenu[1]), PozycjeMenu);
  EXPECT_EQ(odpowiedzi_.PytaniaOPlik, 1);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // The name is proposed in the pictures folder, or in the home folder where the former does not
  // exist. The same choice is made here, so the test holds on either kind of machine.
  const QString oczekiwany =
      (QDir(folder).exists() ? folder : QDir::homePath()) + QStringLiteral("/sinusoida.png");
  EXPECT_EQ(odpowiedzi_.OstatniProponowany, oczekiwany);
  QImage zapisany(Sciezka("wykres.png"), "PNG");
  ASSERT_FALSE(zapisany.isNull());
  EXPECT_EQ(zapisany.convertToFormat(QImage::Format_RGB32), b);

  // Text replaces whatever the clipboard held, so that only a fresh copy can satisfy the
  // comparison. It is done again before the keys, as the menu has by then left an equal image
  // there.
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  Menu(PozycjeMenu[0]);
  EXPECT_EQ(Schowek(), b);

  // The same by the keys, while no field has the focus.
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  // A new file name, since wykres.png from the menu would pass the comparison even if the key
  // saved nothing.
  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("klawisz.png"); };
  Skrot(Qt::Key_C);
  Skrot(Qt::Key_S);
  EXPECT_EQ(Schowek(), b);
  EXPECT_EQ(QImage(Sciezka("klawisz.png"), "PNG").convertToFormat(QImage::Format_RGB32), b);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

TEST_F(Druk, KlawiszeNalezaDoPolaZFokusem) {
  Otworz(5);
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  Kliknij(W().WartXE);
  ASSERT_TRUE(W().WartXE->hasFocus());
  Skrot(Qt::Key_S);
  Skrot(Qt::Key_P);
  Skrot(Qt::Key_C);
  EXPECT_EQ(odpowiedzi_.PytaniaOPlik, 0);
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 0);
  // Only the absence of an image is checked, because the field may use Ctrl+C for its own text.
  EXPECT_TRUE(QApplication::clipboard()->image().isNull());
}

TEST_F(Druk, PodczasPrezentacjiMenuIKlawiszeNicNieRobia) {
  Otworz(5);
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  // Both dialogs would succeed if asked, so a command that slipped through would show in the
  // counts or as a file.
  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("w.png"); };
  odpowiedzi_.Drukarka = DoPdf(Sciezka("w.pdf"));
  QStringList menuWTrakcie;
  int klatki = 0;
  ZerujLicznikPauz();
  UstawSluchaczaPauzy([&](int) {
    // Acts once, in the middle of the drawing. The count moves past 50 even if the events
    // processed below bring further pauses, so the step cannot start again inside itself.
    if (++klatki != 50) return;
    menuWTrakcie = Menu(PozycjeMenu[1]);
    for (Qt::Key k : {Qt::Key_C, Qt::Key_S, Qt::Key_P}) Skrot(k);
  });
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  UstawSluchaczaPauzy({});
  // With fewer than 50 pauses the menu and keys would never have been tried, and the empty results
  // below would prove nothing.
  ASSERT_GE(klatki, 50);
  EXPECT_TRUE(menuWTrakcie.isEmpty()) << menuWTrakcie.join("|").toStdString();
  EXPECT_EQ(odpowiedzi_.PytaniaOPlik, 0);
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 0);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("nic"));
  EXPECT_FALSE(fs::exists(katalog_.sciezka() / "w.png"));
  // Once it has ended, the same press opens the menu.
  EXPECT_EQ(Menu(), PozycjeMenu);
}

TEST_F(Druk, DrukRysunkuZNazwaIWzoremRodzaju) {
  Otworz(7);
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  odpowiedzi_.Drukarka = DoPdf(Sciezka("rysunek.pdf"));
  Skrot(Qt::Key_P);
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 1);
  const std::string t = TekstPdf(katalog_.sciezka() / "rysunek.pdf");
  // The line end after the name makes sure the title ends there. Kind 7 must bring both its own
  // name and its own formula to the page.
  EXPECT_TRUE(Zawiera(t, "Funkcja tangens\n")) << t;
  EXPECT_TRUE(Zawiera(t, "y = tg x")) << t;
  EXPECT_EQ(StronyPdf(katalog_.sciezka() / "rysunek.pdf"), 1);
}

TEST_F(Druk, ZapisWFolderzeBezPrawaKomunikatIProgramDziala) {
  Otworz(6);
  fs::create_directory(katalog_.sciezka() / "zamkniety");
  const QString zamkniety = Sciezka("zamkniety");
  {
    FolderBezZapisu blokada(katalog_.sciezka() / "zamkniety");
    // The refusal means something only if the folder is really closed; otherwise the save would
    // just succeed.
    ASSERT_TRUE(blokada.Czynny());
    odpowiedzi_.Plik = [&](const QString&) { return zamkniety + QStringLiteral("/c.png"); };
    Menu(PozycjeMenu[1]);
    // arg() fills both places of %1, so the file's path and the folder named as the reason come
    // from one string.
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8("Nie można zapisać pliku „%1/c.png”: brak prawa zapisu w "
                                            "folderze „%1”.")
                              .arg(zamkniety)});
  }
  // A refused save must leave no empty or partial file behind.
  EXPECT_TRUE(fs::is_empty(katalog_.sciezka() / "zamkniety"));
  EXPECT_EQ(S().Zajety, TakNie::nie);
  // The expected refusal is cleared, so that the next check sees only what the second save
  // reports.
  CzyscKomunikaty();
  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("c.png"); };
  Skrot(Qt::Key_S);
  EXPECT_TRUE(Komunikaty().isEmpty());
  EXPECT_TRUE(fs::exists(katalog_.sciezka() / "c.png"));
}

// --- The lesson windows ------------------------------------------------------

class DrukLekcji : public Druk {
 protected:
  // kind 5: three questions (right answers 2, 4, 1), two task lines; password "Ab1".
  void PrzygotujLekcje() {
    ZmienRekord(5, [](TUstawienia& r) {
      const char* p[3][5] = {{"Ile wynosi sin(pi/6)?", "0", "1/2", "1", "-1"},
                             {"Okres funkcji sinus to", "pi", "pi/2", "4pi", "2pi"},
                             {"Zbiór wartości sinusa to", "<-1; 1>", "R", "<0; 1>", "(-1; 1) – źle"}};
      // Counted from 1, while column 0 of `p` is the question. For q = 0 the value 2 points at
      // p[0][2], "1/2", which the printed key gives as "1. B"; 4 and 1 become "2. D" and "3. A".
      const int dobre[3] = {2, 4, 1};
      for (int q = 0; q < 3; ++q) {
        r.Pytania[q].Tresc.UstawUtf8(p[q][0]);
        for (int k = 0; k < 4; ++k) r.Pytania[q].Odpowiedzi[k].UstawUtf8(p[q][k + 1]);
        r.Pytania[q].NrDobrej = dobre[q];
      }
      r.Zadania[0].UstawUtf8("Zadanie 1. Narysuj sinusoidę i odczytaj miejsca zerowe.");
      r.Zadania[1].UstawUtf8("Zadanie 2. Ile wynosi sin x dla x = pi/2? Zapisz w zeszycie.");
    });
    TMagazynUstawien("Ustawienia.rob").ZapiszHaslo("Ab1");
  }

  // The modal window that `przycisk` of the working window opens, with `krok` run inside it.
  void WOknie(TPrzyciskMyszy* przycisk, const std::function<void(QWidget*)>& krok) {
    // Set up before the press, because the press does not return while the modal window is open.
    // The window is closed here unless the step did so, or the test would hang.
    WModalnym m([&](QWidget* okno) {
      QApplication::setActiveWindow(okno);
      QApplication::processEvents();
      krok(okno);
      if (okno->isVisible()) okno->close();
    });
    QTest::mousePress(przycisk, Qt::LeftButton);
  }
  // The field is emptied first because a refused password leaves "Błąd !!!" in it, and the new one
  // would be typed onto that.
  static void Odblokuj(TFTest& t, const QString& haslo) {
    QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
    while (!t.EHaslo->text().isEmpty()) Klawisz(Qt::Key_Backspace);
    Pisz(haslo);
    QTest::mouseClick(t.Button3, Qt::LeftButton);
  }
  // Each call sets a new answer, so every print goes to its own file and the versions can be
  // compared afterwards.
  std::string Drukuj(QPushButton* drukuj, const char* plik) {
    odpowiedzi_.Drukarka = DoPdf(Sciezka(plik));
    QTest::mouseClick(drukuj, Qt::LeftButton);
    return TekstPdf(katalog_.sciezka() / plik);
  }
};

TEST_F(DrukLekcji, TestBezKluczaAKluczDopieroPoHasle) {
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
    EXPECT_TRUE(Zawiera(bez, "1. Ile wynosi sin(pi/6)?\nA. 0\nB. 1/2\nC. 1\nD. -1\n")) << bez;
    EXPECT_TRUE(Zawiera(bez, "3. Zbiór wartości sinusa to\nA. <-1; 1>\nB. R\nC. <0; 1>\nD. (-1; 1) – źle\n"))
        << bez;
    EXPECT_TRUE(Zawiera(bez, "Punktów można uzyskać: 3")) << bez;
    EXPECT_FALSE(Zawiera(bez, "Klucz"));

    // Differs from the stored password in case alone. The refusal appears in the password field,
    // and the next print must still carry no key.
    Odblokuj(t, QStringLiteral("ab1"));
    EXPECT_EQ(t.EHaslo->text(), QString::fromUtf8("Błąd !!!"));
    EXPECT_FALSE(Zawiera(Drukuj(t.BDrukuj, "zle.pdf"), "Klucz"));

    Odblokuj(t, QStringLiteral("Ab1"));
    ASSERT_EQ(t.Edycja, TakNie::tak);
    QTest::mouseClick(t.Button8, Qt::LeftButton);  // the right answers on show
    Drukuj(t.BDrukuj, "nauczyciel.pdf");
    const fs::path n = katalog_.sciezka() / "nauczyciel.pdf";
    const int strony = StronyPdf(n);
    // The key takes one page of its own at the end, so the teacher's page count is also the number
    // of the page to read it from.
    ASSERT_EQ(strony, StronyPdf(katalog_.sciezka() / "uczen.pdf") + 1);
    const std::string klucz = TekstPdf(n, strony);
    EXPECT_TRUE(Zawiera(klucz, "Klucz odpowiedzi\n")) << klucz;
    EXPECT_TRUE(Zawiera(klucz, "1. B\n2. D\n3. A\n")) << klucz;
    const std::string strona1 = TekstPdf(n, 1);
    // Compared only up to the footer, as the total after "Strona 1 z" is one higher in the
    // teacher's print.
    EXPECT_EQ(strona1.substr(0, strona1.find("Strona 1 z")), bez.substr(0, bez.find("Strona 1 z")));

    // An edit not yet saved is not printed as if it were the test.
    const QPoint p = t.PytaniaS->SrodekKomorki(0, 0);
    QTest::mouseClick(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(t.PytaniaS->viewport(), Qt::LeftButton, {}, p);
    Pisz(QStringLiteral("x"));
    Klawisz(Qt::Key_Return);
    QApplication::processEvents();
    // Makes sure the typing really changed the cell; an unchanged test would be printed and the
    // refusal never reached.
    ASSERT_NE(t.PytaniaS->Tekst(0, 0), QStringLiteral("Ile wynosi sin(pi/6)?"));
    // Earlier prints have already raised the count, so it is compared with its value just before
    // the click, not with zero.
    const int pytania = odpowiedzi_.PytaniaODrukarke;
    QTest::mouseClick(t.BDrukuj, Qt::LeftButton);
    EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, pytania);
    EXPECT_EQ(Komunikaty(), QStringList{QString::fromUtf8(
                                "Test został zmieniony i nie jest zapisany. Zapisz go, a potem drukuj !")});
  });
}

TEST_F(DrukLekcji, PustyTestIPusteZadaniaNieDrukujaNic) {
  // PrzygotujLekcje is not called here, so the kind has neither questions nor tasks.
  Otworz(6);
  WOknie(W().Test, [&](QWidget*) {
    QTest::mouseClick(App().FTest().BDrukuj, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8("Ten test nie ma jeszcze pytań. Nie ma czego drukować.")});
  });
  CzyscKomunikaty();
  WOknie(W().Zadania, [&](QWidget*) {
    QTest::mouseClick(App().FLiniowaZadania().BDrukuj, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8("Nie ma jeszcze tekstu zadań. Nie ma czego drukować.")});
  });
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 0);
}

TEST_F(DrukLekcji, ZadaniaTakJakJePokazujePole) {
  PrzygotujLekcje();
  Otworz(5);
  WOknie(W().Zadania, [&](QWidget*) {
    TFLiniowaZadania& z = App().FLiniowaZadania();
    for (QWidget* c : {static_cast<QWidget*>(z.OKBtn), static_cast<QWidget*>(z.Button2),
                       static_cast<QWidget*>(z.Button1), static_cast<QWidget*>(z.Memox)})
      EXPECT_FALSE(z.BDrukuj->geometry().intersects(c->geometry()));
    // The password panel covers the button while it asks.
    QTest::mouseClick(z.Button2, Qt::LeftButton);
    // childAt gives the topmost child at the button's centre, which may be the panel or a control
    // inside it.
    QWidget* nad = z.childAt(z.BDrukuj->geometry().center());
    EXPECT_TRUE(nad == z.PPodajHaslo || z.PPodajHaslo->isAncestorOf(nad));
    // QTest sends the click straight to the button, so the print works even with the panel lying
    // over it.
    const std::string t = Drukuj(z.BDrukuj, "zadania.pdf");
    std::size_t od = 0;
    // Each search starts just past the start of the previous match, so the lines must come in the
    // box's order and a repeated line must be found again further on. Empty lines are skipped, as
    // a search for one succeeds anywhere.
    for (const QString& l : z.LiniePokazane()) {
      if (l.isEmpty()) continue;
      const std::size_t p = t.find(l.toStdString(), od);
      ASSERT_NE(p, std::string::npos) << l.toStdString() << "\n" << t;
      od = p + 1;
    }
    EXPECT_TRUE(Zawiera(t, "Zadania: Sinusoida")) << t;
    EXPECT_TRUE(Zawiera(t, "Strona 1 z 1")) << t;
  });
}

}  // namespace
}  // namespace grafinka::test
