// SPDX-License-Identifier: GPL-3.0-or-later
// The title window: activation, the button cycle, the close paths, the
// drawn texts and the teacher's password panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "app/Aplikacja.h"
#include "app/UTytul.h"
#include "formularz/Panel.h"
#include "ui/PoleEdycji.h"
#include "ui/PrzyciskMyszy.h"
#include "working/URobocza.h"
#include "wspolne/Klawiatura.h"
#include "wspolne/Okna.h"
#include "wspolne/Powloka.h"

namespace grafinka::test {
namespace {

const QString TekstFiltru = QStringLiteral("Możesz wpisać tylko literę lub cyfrę oraz użyć Backspace !");
const QString TekstZamykania =
    QStringLiteral("Wciśnij przycisk \"OK\" i chwilę poczekaj - nastąpi zamknięcie programu.");
constexpr std::size_t PoczatekHasla = 38064;  // Haslo of record 1: length byte, 5 characters

using Tytul = Powloka;

void OtworzIZamknijRobocze(TAplikacjaGrafinki& app) {
  QTest::mouseClick(app.FTytul().Sinusoida, Qt::LeftButton);
  ASSERT_TRUE(app.FRobocza().isVisible());
  app.FRobocza().close();
  QApplication::processEvents();
  ASSERT_FALSE(app.FRobocza().isVisible());
}

TEST_F(Tytul, WygladPoAktywacji) {
  TAplikacjaGrafinki& app = Uruchom();
  TFTytul& t = app.FTytul();
  EXPECT_EQ(t.windowTitle(), QStringLiteral("Grafinka"));
  EXPECT_EQ(t.pos(), QPoint(0, 0));
  EXPECT_GE(t.width(), 771);
  EXPECT_GE(t.height(), 553);
  for (TPrzyciskMyszy* b : {t.Zamknij, t.OProgramie, t.Sinusoida, t.Cosinusoida, t.Tangens, t.Cotangens}) {
    EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(b->size(), QSize(106, 66));
  }
  for (TPrzyciskMyszy* b :
       {t.Liniowa, t.Parabola, t.Hiperbola, t.Elipsa, t.Potegowa, t.Wykladnicza, t.Logarytmiczna})
    EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
  EXPECT_FALSE(t.Button1->isVisible());
  EXPECT_FALSE(t.Button2->isVisible());
  EXPECT_FALSE(t.PCzyZapisac->isVisible());
  EXPECT_EQ(t.Label4->text() + t.Label5->text() + t.Label6->text(), QStringLiteral("KLIKNIJWYBRANYWYKRES"));
  EXPECT_EQ(t.Image1->geometry(), QRect(27, 6, 740, 547));
  EXPECT_EQ(t.Sinusoida->geometry().topLeft(), QPoint(344, 7));
  EXPECT_EQ(t.Cotangens->geometry().topLeft(), QPoint(662, 7));
}

// Each activation shows the password panel, with the caret in its edit box,
// exactly when no password is stored.
TEST_F(Tytul, PanelHaslaTylkoBezZapisanegoHasla) {
  struct Przypadek {
    const char* haslo;
    bool panel;
  };
  for (const Przypadek& p : {Przypadek{"", true}, Przypadek{"Ala1", false}, Przypadek{"ż", false}}) {
    SCOPED_TRACE(p.haslo);
    app_.reset();
    TMagazynUstawien m("Ustawienia.rob");
    m.ZerujPlik();
    if (*p.haslo) m.ZapiszHaslo(p.haslo);

    TAplikacjaGrafinki& app = Uruchom();
    TFTytul& t = app.FTytul();
    EXPECT_EQ(app.Stan().HasloTytulu, std::string(p.haslo));
    EXPECT_EQ(t.PHaslo->isVisible(), p.panel);
    if (p.panel) {
      EXPECT_EQ(QApplication::focusWidget(), t.Edit1);
      EXPECT_EQ(t.Edit1->text(), QStringLiteral("Hasło"));
      // The caret is in the box with the initial text selected, so typing replaces it.
      EXPECT_EQ(t.Edit1->selectedText(), QStringLiteral("Hasło"));
    }
    // Every activation reads the password again.
    OtworzIZamknijRobocze(app);
    EXPECT_EQ(t.PHaslo->isVisible(), p.panel);
  }
}

// A kind button: only Zamknij stays usable while the working window is open;
// closing it makes everything usable again.
TEST_F(Tytul, CyklPrzyciskowPrzezPrzyciskRodzaju) {
  struct Przypadek {
    TPrzyciskMyszy* TFTytul::*przycisk;
    int rodzaj;
  };
  const Przypadek przypadki[] = {
      {&TFTytul::Sinusoida, 5}, {&TFTytul::Cosinusoida, 6}, {&TFTytul::Tangens, 7}, {&TFTytul::Cotangens, 8}};
  TAplikacjaGrafinki& app = Uruchom();
  TFTytul& t = app.FTytul();
  const std::vector<bool> wszystkie(13, true);
  std::vector<bool> tylkoZamknij(13, false);
  tylkoZamknij[11] = true;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.rodzaj);
    ASSERT_EQ(Wlaczone(t), wszystkie);
    QTest::mouseClick(t.*p.przycisk, Qt::LeftButton);
    EXPECT_EQ(app.Stan().NrFunkcji, p.rodzaj);
    for (int i = 1; i <= 13; ++i)
      EXPECT_EQ(app.Stan().Wybrany[i], i == p.rodzaj ? TakNie::tak : TakNie::nie) << "flag " << i;
    EXPECT_TRUE(app.FRobocza().isVisible());
    EXPECT_EQ(Wlaczone(t), tylkoZamknij);
    EXPECT_FALSE(t.BitBtn1->isEnabled());

    // A disabled kind button does nothing.
    TPrzyciskMyszy* inny = p.rodzaj == 5 ? t.Tangens : t.Sinusoida;
    QTest::mouseClick(inny, Qt::LeftButton);
    EXPECT_EQ(app.Stan().NrFunkcji, p.rodzaj);

    app.FRobocza().close();
    QApplication::processEvents();
    EXPECT_EQ(Wlaczone(t), wszystkie);
    EXPECT_TRUE(t.BitBtn1->isEnabled());
    EXPECT_FALSE(t.Liniowa->isVisible());
  }
  EXPECT_TRUE(komunikaty_.Wszystkie().empty());
}

// ZamknijClick: the message only once the working window has been opened.
TEST_F(Tytul, ZamknijZKomunikatemTylkoPoOtwarciuRoboczej) {
  enum class Przed { nic, otwarte, otwarteIZamkniete };
  struct Przypadek {
    const char* opis;
    Przed przed;
    bool komunikat;
  };
  const Przypadek przypadki[] = {
      {"never opened", Przed::nic, false},
      {"open", Przed::otwarte, true},
      {"opened and closed", Przed::otwarteIZamkniete, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    app_.reset();
    TAplikacjaGrafinki& app = Uruchom();
    if (p.przed != Przed::nic) QTest::mouseClick(app.FTytul().Cosinusoida, Qt::LeftButton);
    if (p.przed == Przed::otwarteIZamkniete) {
      app.FRobocza().close();
      QApplication::processEvents();
    }
    CzyscKomunikaty();
    EXPECT_FALSE(app.ZakonczenieZlecone());
    QTest::mouseClick(app.FTytul().Zamknij, Qt::LeftButton);
    EXPECT_TRUE(app.ZakonczenieZlecone());
    EXPECT_TRUE(app.Stan().Zamykanie);
    if (p.komunikat) {
      ASSERT_EQ(komunikaty_.Wszystkie().size(), 1u);
      EXPECT_EQ(komunikaty_.Wszystkie()[0].Rodzaj, RodzajKomunikatu::informacja);
      EXPECT_EQ(komunikaty_.Wszystkie()[0].Tekst, TekstZamykania);
      EXPECT_FALSE(app.Stan().BitmapWykresu.isNull());
    } else {
      EXPECT_TRUE(komunikaty_.Wszystkie().empty());
      EXPECT_TRUE(app.Stan().BitmapWykresu.isNull()) << "released on this path";
      EXPECT_EQ(app.Stan().Wybrany[12], TakNie::tak);
    }
  }
}

// Both texts are drawn white, then green two pixels lower and to the left,
// at the stated places; drawing them again changes nothing.
TEST_F(Tytul, NapisyNaObrazieTytulowym) {
  TAplikacjaGrafinki& app = App();
  const QImage przed = app.FTytul().ObrazTytulu().copy();
  Uruchom();
  const QImage po = app.FTytul().ObrazTytulu().copy();
  ASSERT_EQ(po.size(), QSize(740, 547));

  // Bounding boxes of the changed pixels of one colour, above and below y 300.
  auto ramka = [&](QRgb kolor, bool gora) {
    QRect r;
    for (int y = gora ? 0 : 300; y < (gora ? 300 : po.height()); ++y)
      for (int x = 0; x < po.width(); ++x)
        if (po.pixel(x, y) != przed.pixel(x, y) && po.pixel(x, y) == kolor) r |= QRect(x, y, 1, 1);
    return r;
  };
  const QRgb zielony = qRgb(0, 128, 0), bialy = qRgb(255, 255, 255);
  for (bool gora : {true, false}) {
    SCOPED_TRACE(gora ? "Spokojnie..." : "to nie musi być trudne");
    const QRect z = ramka(zielony, gora), b = ramka(bialy, gora);
    ASSERT_FALSE(z.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    const QPoint poczatek = gora ? QPoint(500, 80) : QPoint(10, 450);
    EXPECT_GE(z.left(), poczatek.x());
    EXPECT_LE(z.left(), poczatek.x() + 8);
    EXPECT_GE(z.top(), poczatek.y());
    EXPECT_LE(z.top(), poczatek.y() + 16);
    EXPECT_GT(z.width(), gora ? 150 : 300);
    // The white copy shows as an edge above and to the right.
    EXPECT_EQ(b.right() - z.right(), 2);
    EXPECT_EQ(b.top() - z.top(), -2);
    // Only the two colours are drawn: hard edges.
  }
  int inne = 0;
  for (int y = 0; y < po.height(); ++y)
    for (int x = 0; x < po.width(); ++x)
      if (po.pixel(x, y) != przed.pixel(x, y) && po.pixel(x, y) != zielony && po.pixel(x, y) != bialy) ++inne;
  EXPECT_EQ(inne, 0);
  EXPECT_EQ(app.FTytul().Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32), po);

  OtworzIZamknijRobocze(app);
  OtworzIZamknijRobocze(app);
  EXPECT_EQ(app.Stan().LicznikTytulu, 3);
  EXPECT_EQ(app.FTytul().ObrazTytulu(), po);
}

// Covered by the working window the title window keeps no picture; shown
// again (the working window minimised, then closed) it paints the same one.
TEST_F(Tytul, ZakrytyNieTrzymaObrazuAPokazanyMaTenSam) {
  TAplikacjaGrafinki& app = Uruchom();
  TFTytul& t = app.FTytul();
  const QImage obraz = t.ObrazTytulu().copy();
  ASSERT_FALSE(obraz.isNull());
  auto pokazany = [&] { return t.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  ASSERT_EQ(pokazany(), obraz);

  QTest::mouseClick(t.Sinusoida, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(t.ObrazTytulu().isNull());
  EXPECT_TRUE(t.Image1->pixmap().isNull());

  app.FRobocza().showMinimized();
  ASSERT_TRUE(app.FRobocza().isMinimized());
  t.repaint();
  EXPECT_EQ(t.ObrazTytulu(), obraz);
  EXPECT_EQ(pokazany(), obraz);

  app.FRobocza().showNormal();
  t.update();
  QApplication::processEvents();
  EXPECT_TRUE(t.ObrazTytulu().isNull()) << "covered again";

  app.FRobocza().close();
  QApplication::processEvents();
  EXPECT_EQ(t.ObrazTytulu(), obraz);
  EXPECT_EQ(pokazany(), obraz);
}

// The key filter of Edit1, one character at a time from the text "ab".
TEST_F(Tytul, FiltrKlawiszyHasla) {
  struct Przypadek {
    const char* opis;
    Qt::Key klawisz;
    QString znak;
    QString tekst;
    bool komunikat;
  };
  const Przypadek przypadki[] = {
      {"percent", Qt::Key_Percent, "%", "ab", true},
      {"space", Qt::Key_Space, " ", "ab", true},
      {"full stop", Qt::Key_Period, ".", "ab", true},
      {"small z with dot", Qt::Key(u'Ż'), "ż", "abż", false},
      {"capital L with stroke", Qt::Key(u'Ł'), "Ł", "abŁ", false},
      {"capital Y", Qt::Key_Y, "Y", "abY", false},
      {"digit", Qt::Key_7, "7", "ab7", false},
      {"e with acute (not Polish)", Qt::Key(u'É'), "é", "ab", true},
      {"Enter", Qt::Key_Return, "\r", "ab", true},
      {"Escape", Qt::Key_Escape, QString(QChar(27)), "ab", true},
      {"Backspace", Qt::Key_Backspace, "\b", "a", false},
  };
  TAplikacjaGrafinki& app = Uruchom();
  PoleEdycji* e = app.FTytul().Edit1;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    e->setText(QStringLiteral("ab"));
    e->setCursorPosition(2);
    CzyscKomunikaty();
    QTest::sendKeyEvent(QTest::Click, e, p.klawisz, p.znak, Qt::NoModifier);
    EXPECT_EQ(e->text(), p.tekst);
    EXPECT_EQ(Komunikaty(), p.komunikat ? QStringList{TekstFiltru} : QStringList{});
  }

  // Ctrl+V would paste past the filter: it is refused like any control character.
  e->setText(QStringLiteral("ab"));
  QApplication::clipboard()->setText(QStringLiteral("x y"));
  CzyscKomunikaty();
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->text(), QStringLiteral("ab"));
  EXPECT_EQ(Komunikaty(), QStringList{TekstFiltru});
}

TEST_F(Tytul, SzostyZnakNieWchodzi) {
  TAplikacjaGrafinki& app = Uruchom();
  PoleEdycji* e = app.FTytul().Edit1;
  Wpisz(e, QStringLiteral("ąbc12"));  // replaces the selected "Hasło"
  EXPECT_EQ(e->text(), QStringLiteral("ąbc12"));
  Wpisz(e, QChar(u'Y'));
  EXPECT_EQ(e->text(), QStringLiteral("ąbc12"));
  EXPECT_TRUE(Komunikaty().isEmpty()) << "an accepted letter over the limit is refused silently";
  Wpisz(e, QChar(u'%'));
  EXPECT_EQ(Komunikaty(), QStringList{TekstFiltru});
  QTest::keyClick(e, Qt::Key_Backspace);
  Wpisz(e, QChar(u'Ź'));
  EXPECT_EQ(e->text(), QStringLiteral("ąbc1Ź"));
}

// What the teacher types is masked; the program's own "Hasło" stays readable.
TEST_F(Tytul, HasloWpisywaneJestZamaskowane) {
  TAplikacjaGrafinki& app = Uruchom();
  TPoleHasla* e = app.FTytul().Edit1;
  ASSERT_TRUE(e->isVisible());
  EXPECT_FALSE(e->Zamaskowane());
  EXPECT_EQ(e->displayText(), QStringLiteral("Hasło"));
  Wpisz(e, QStringLiteral("kot"));
  EXPECT_EQ(e->text(), QStringLiteral("kot"));
  EXPECT_TRUE(e->Zamaskowane());
  EXPECT_EQ(e->displayText().size(), 3);
  EXPECT_FALSE(e->displayText().contains(QStringLiteral("kot")));
}

// "ZAPISZ HASŁO" only opens the warning; "ZAPISZ HASŁO TERAZ" writes the
// text as it stands into record 1 and nothing else of the file changes.
TEST_F(Tytul, ZapisHaslaZapisujeDokladnieTeBajty) {
  struct Przypadek {
    const char* opis;
    std::function<void(PoleEdycji*)> wpisz;
    std::string haslo;  // UTF-8
    std::vector<unsigned char> bajty;
    bool panelPotem;
  };
  const Przypadek przypadki[] = {
      {"three letters with ł",
       [](PoleEdycji* e) { Wpisz(e, QStringLiteral("ała")); },
       "ała",
       {3, 'a', 0xB3, 'a'},
       false},
      {"capitals and digits",
       [](PoleEdycji* e) { Wpisz(e, QStringLiteral("ŻÓ9")); },
       "ŻÓ9",
       {3, 0xAF, 0xD3, '9'},
       false},
      {"empty", [](PoleEdycji* e) { QTest::keyClick(e, Qt::Key_Backspace); }, "", {0}, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    app_.reset();
    TMagazynUstawien("Ustawienia.rob").ZerujPlik();
    const std::vector<unsigned char> przed = CzytajBajty("Ustawienia.rob");
    ASSERT_EQ(przed.size(), 11u * 38072u);

    TAplikacjaGrafinki& app = Uruchom();
    TFTytul& t = app.FTytul();
    p.wpisz(t.Edit1);
    QTest::mouseClick(t.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(t.PCzyZapisac->isVisible());
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), przed) << "the warning saves nothing";
    QTest::mouseClick(t.Button4, Qt::LeftButton);
    EXPECT_FALSE(t.PCzyZapisac->isVisible());
    EXPECT_EQ(app.Stan().HasloTytulu, p.haslo);
    EXPECT_TRUE(Komunikaty().isEmpty());

    std::vector<unsigned char> oczekiwane = przed;
    for (std::size_t i = 0; i < p.bajty.size(); ++i) oczekiwane[PoczatekHasla + i] = p.bajty[i];
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), oczekiwane);

    // The panel stays until the next activation, which hides it for a password.
    EXPECT_TRUE(t.PHaslo->isVisible());
    OtworzIZamknijRobocze(app);
    EXPECT_EQ(t.PHaslo->isVisible(), p.panelPotem);
  }
}

// The box's initial "Hasło" is no password the teacher chose: it is not
// saved, the panels stay and a message says what to do; typed text then saves.
TEST_F(Tytul, NietknietyTekstPoczatkowyNieJestZapisywanyJakoHaslo) {
  const std::vector<unsigned char> przed = CzytajBajty("Ustawienia.rob");
  TAplikacjaGrafinki& app = Uruchom();
  TFTytul& t = app.FTytul();
  ASSERT_EQ(t.Edit1->text(), QString::fromUtf8("Hasło"));
  QTest::mouseClick(t.BitBtn1, Qt::LeftButton);
  QTest::mouseClick(t.Button4, Qt::LeftButton);
  EXPECT_EQ(Komunikaty(), QStringList{QString::fromUtf8("Wpisz hasło (od 1 do 5 liter lub cyfr).")});
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), przed);
  EXPECT_EQ(app.Stan().HasloTytulu, "");
  EXPECT_TRUE(t.PHaslo->isVisible());
  EXPECT_TRUE(t.PCzyZapisac->isVisible());
  // The box has the focus with its text selected: typing replaces it.
  EXPECT_TRUE(t.Edit1->hasFocus());
  CzyscKomunikaty();
  Wpisz(t.Edit1, QStringLiteral("kot"));
  QTest::mouseClick(t.Button4, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(app.Stan().HasloTytulu, "kot");
  EXPECT_EQ(TMagazynUstawien("Ustawienia.rob").WczytajHaslo(), "kot");
  EXPECT_FALSE(t.PCzyZapisac->isVisible());
}

TEST_F(Tytul, RezygnacjaZZapisuHasla) {
  const std::vector<unsigned char> przed = CzytajBajty("Ustawienia.rob");
  TAplikacjaGrafinki& app = Uruchom();
  TFTytul& t = app.FTytul();
  Wpisz(t.Edit1, QStringLiteral("abc"));
  QTest::mouseClick(t.BitBtn1, Qt::LeftButton);
  ASSERT_TRUE(t.PCzyZapisac->isVisible());
  QTest::mouseClick(t.Button3, Qt::LeftButton);
  EXPECT_FALSE(t.PCzyZapisac->isVisible());
  EXPECT_TRUE(t.PHaslo->isVisible());
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), przed);
  EXPECT_EQ(app.Stan().HasloTytulu, "");
}

// A failed save shows the file error and leaves the warning on screen.
TEST_F(Tytul, NieudanyZapisHaslaZostawiaOstrzezenie) {
  TAplikacjaGrafinki& app = Uruchom();
  TFTytul& t = app.FTytul();
  std::filesystem::remove("Ustawienia.rob");
  Wpisz(t.Edit1, QStringLiteral("abc"));
  QTest::mouseClick(t.BitBtn1, Qt::LeftButton);
  QTest::mouseClick(t.Button4, Qt::LeftButton);
  ASSERT_EQ(komunikaty_.Wszystkie().size(), 1u);
  EXPECT_EQ(komunikaty_.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
  EXPECT_EQ(komunikaty_.Wszystkie()[0].Tekst, QStringLiteral("File not found"));
  EXPECT_TRUE(t.PCzyZapisac->isVisible());
  EXPECT_FALSE(std::filesystem::exists("Ustawienia.rob")) << "saving never creates the file";
}

// The two maintenance buttons are never shown, but their handlers work.
TEST_F(Tytul, PrzyciskiSerwisowe) {
  TMagazynUstawien m("Ustawienia.rob");
  m.ZerujPlik();
  const std::vector<unsigned char> czysty = CzytajBajty("Ustawienia.rob");
  m.ZapiszHaslo("abc");
  TAplikacjaGrafinki& app = Uruchom();
  TFTytul& t = app.FTytul();
  EXPECT_EQ(t.Button2->text(), QStringLiteral("CzyśćHasło"));
  EXPECT_EQ(t.Button1->text(), QStringLiteral("ZerujPlik"));

  t.Button2->click();
  std::vector<unsigned char> bajty = CzytajBajty("Ustawienia.rob");
  ASSERT_EQ(bajty.size(), czysty.size());
  EXPECT_EQ(bajty[PoczatekHasla], 0);

  m.ZapiszHaslo("xyz");
  t.Button1->click();
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), czysty);
  EXPECT_FALSE(t.Button1->isVisible());
  EXPECT_FALSE(t.Button2->isVisible());
  EXPECT_TRUE(Komunikaty().isEmpty());
}

}  // namespace
}  // namespace grafinka::test
