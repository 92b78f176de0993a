// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing copied, saved and printed from the working window's menu and
// keys; the dialogs are answered through TOdpowiedziDialogow, the PDFs read
// back with poppler.
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "druk/Dialogi.h"
#include "formularz/Panel.h"
#include "ui/ObszarRysunku.h"
#include "ui/Zdarzenia.h"
#include "wspolne/Druk.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

namespace fs = std::filesystem;

const QStringList PozycjeMenu = {
    QStringLiteral("Kopiuj rysunek"),     QString::fromUtf8("Zapisz rysunek jako…"),
    QString::fromUtf8("Drukuj rysunek…"), QStringLiteral("Kąty w stopniach"),
    QStringLiteral("Przekształcenia…"),   QStringLiteral("Zatrzymaj")};

TEST_F(Druk, ZapisanyIKopiowanyRysunekToDokladnieBitmapa) {
  Otworz(5);
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  const QImage& b = S().BitmapWykresu;
  std::set<QRgb> kolory;
  // Every third pixel in both directions is enough to tell a finished drawing from a blank or
  // nearly blank one, which would make the comparisons below prove little.
  for (int y = 0; y < b.height(); y += 3)
    for (int x = 0; x < b.width(); x += 3) kolory.insert(b.pixel(x, y));
  ASSERT_GT(kolory.size(), 4u) << "the presentation drew axes, circle and graph";

  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("wykres.png"); };
  EXPECT_EQ(Menu(PozycjeMenu[1]), PozycjeMenu);
  EXPECT_EQ(odpowiedzi_.PytaniaOPlik, 1);
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // The suggested name comes from kind 5; the home folder stands in when the pictures folder does
  // not exist.
  const QString oczekiwany =
      (QDir(folder).exists() ? folder : QDir::homePath()) + QStringLiteral("/sinusoida.png");
  EXPECT_EQ(odpowiedzi_.OstatniProponowany, oczekiwany);
  QImage zapisany(Sciezka("wykres.png"), "PNG");
  ASSERT_FALSE(zapisany.isNull());
  // QImage equality also depends on the pixel format, and a PNG may load in another one, so the
  // saved picture is converted before the comparison.
  EXPECT_EQ(zapisany.convertToFormat(QImage::Format_RGB32), b);

  // Text replaces whatever the clipboard held, so an image left from earlier cannot pass for a
  // fresh copy.
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  Menu(PozycjeMenu[0]);
  EXPECT_EQ(Schowek(), b);

  // The same by the keys, while no field has the focus.
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("klawisz.png"); };
  Skrot(Qt::Key_C);
  Skrot(Qt::Key_S);
  EXPECT_EQ(Schowek(), b);
  EXPECT_EQ(QImage(Sciezka("klawisz.png"), "PNG").convertToFormat(QImage::Format_RGB32), b);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

// The save dialog opens in the folder of the last drawing saved this session,
// the window closed and opened again in between, another kind included; a
// cancelled dialog or a failed save changes nothing.
TEST_F(Druk, DialogZapisuPamietaFolderWSesji) {
  Otworz(5);
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  fs::create_directories(Sciezka("lekcja/rysunki").toStdString());
  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("lekcja/rysunki/pierwszy.png"); };
  Menu(PozycjeMenu[1]);
  ASSERT_TRUE(fs::exists(Sciezka("lekcja/rysunki/pierwszy.png").toStdString()));
  const QString folder = QFileInfo(Sciezka("lekcja/rysunki/pierwszy.png")).absolutePath();

  odpowiedzi_.Plik = [&](const QString&) { return QString(); };
  Menu(PozycjeMenu[1]);
  EXPECT_EQ(odpowiedzi_.OstatniProponowany, folder + QStringLiteral("/sinusoida.png"));
  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("nie-ma/x.png"); };
  Menu(PozycjeMenu[1]);
  CzyscKomunikaty();

  W().close();
  QApplication::processEvents();
  QTest::mouseClick(App().FTytul().Cosinusoida, Qt::LeftButton);
  QApplication::setActiveWindow(&W());
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  odpowiedzi_.Plik = [&](const QString&) { return QString(); };
  Menu(PozycjeMenu[1]);
  EXPECT_EQ(odpowiedzi_.PytaniaOPlik, 4);
  EXPECT_EQ(odpowiedzi_.OstatniProponowany, folder + QStringLiteral("/cosinusoida.png"));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(Druk, KlawiszeNalezaDoPolaZFokusem) {
  Otworz(5);
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  // The click gives the field the focus; from here the three shortcuts must not reach the drawing
  // commands.
  Kliknij(W().WartXE);
  ASSERT_TRUE(W().WartXE->hasFocus());
  Skrot(Qt::Key_S);
  Skrot(Qt::Key_P);
  Skrot(Qt::Key_C);
  EXPECT_EQ(odpowiedzi_.PytaniaOPlik, 0);
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 0);
  // Only the absence of an image is checked, because a text field may handle the copy key itself.
  EXPECT_TRUE(QApplication::clipboard()->image().isNull());
}

TEST_F(Druk, PodczasPrezentacjiMenuIKlawiszeNicNieRobia) {
  Otworz(5);
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("w.png"); };
  odpowiedzi_.Drukarka = DoPdf(Sciezka("w.pdf"));
  QStringList menuWTrakcie, dostepneWTrakcie;
  int klatki = 0;
  ZerujLicznikPauz();
  UstawSluchaczaPauzy([&](int) {
    if (++klatki != 50) return;
    menuWTrakcie = Menu(PozycjeMenu[1], &dostepneWTrakcie);
    for (Qt::Key k : {Qt::Key_C, Qt::Key_S, Qt::Key_P}) Skrot(k);
  });
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  ASSERT_GE(klatki, 50);
  // Only the presentation's hold can be used while it runs.
  EXPECT_EQ(menuWTrakcie, PozycjeMenu);
  EXPECT_EQ(dostepneWTrakcie, QStringList{QStringLiteral("Zatrzymaj")});
  EXPECT_EQ(odpowiedzi_.PytaniaOPlik, 0);
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 0);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("nic"));
  EXPECT_FALSE(fs::exists(katalog_.sciezka() / "w.png"));
  // Once it has ended, the same press opens the menu.
  EXPECT_EQ(Menu(), PozycjeMenu);
}

TEST_F(Druk, DrukRysunkuZNazwaIWzoremRodzaju) {
  GRAFINKA_PDF_NA_HOSCIE();
  Otworz(7);
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  odpowiedzi_.Drukarka = DoPdf(Sciezka("rysunek.pdf"));
  Skrot(Qt::Key_P);
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 1);
  const std::string t = TekstPdf(katalog_.sciezka() / "rysunek.pdf");
  EXPECT_TRUE(Zawiera(t, "Funkcja tangens\n")) << t;
  EXPECT_TRUE(Zawiera(t, "y = tg x")) << t;
  EXPECT_EQ(StronyPdf(katalog_.sciezka() / "rysunek.pdf"), 1);
}

// The caption is the formula of what is drawn, in the notation of paper.
TEST_F(Druk, PodpisToWzorNarysowanegoWykresu) {
  GRAFINKA_PDF_NA_HOSCIE();
  ZmienRekord(2, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
  });
  TFRobocza& w = Otworz(2);
  PokazUkryte();
  QTest::mousePress(w.RysWykres, Qt::LeftButton);
  for (TabelaWartosci* t : {w.Tabele().WspA, w.Tabele().WspB, w.Tabele().WspC})
    NacisnijKomorke(t, 1);  // 40, 0, 0
  QTest::mousePress(w.RysWykres, Qt::LeftButton);
  ASSERT_EQ(R().LicznikWykresow, 1);
  odpowiedzi_.Drukarka = DoPdf(Sciezka("rysunek.pdf"));
  Skrot(Qt::Key_P);
  const std::string t = TekstPdf(katalog_.sciezka() / "rysunek.pdf");
  EXPECT_TRUE(Zawiera(t, "y = 40x2\n")) << t;
  EXPECT_FALSE(Zawiera(t, "bx")) << t;
}

// The grey one-pixel lines of the drawing on page 1 rendered at 300 dpi,
// crossed row by row: how many crossings have each width, and how many are
// blurred (a pixel between the line's grey and the white paper). A run with a
// coloured pixel is the edge of a label, not a line.
struct TPrzeciecia {
  std::map<int, int> Szerokosci;
  int Rozmyte = 0;
};
#ifndef _WIN32  // poppler runs on the host only
TPrzeciecia PrzecieciaSzarychLinii(const fs::path& pdf) {
  const fs::path wzor = pdf.parent_path() / "strona";
  const std::string polecenie =
      "pdftoppm -r 300 -f 1 -l 1 '" + pdf.string() + "' '" + wzor.string() + "' 2>/dev/null";
  TPrzeciecia w;
  if (std::system(polecenie.c_str()) != 0) return w;
  const QImage s =
      QImage(QString::fromStdString(wzor.string() + "-1.ppm")).convertToFormat(QImage::Format_RGB32);
  auto szary = [](QRgb k) {
    return std::abs(qRed(k) - qGreen(k)) <= 4 && std::abs(qGreen(k) - qBlue(k)) <= 4;
  };
  for (int y = 0; y < s.height(); y += 5) {
    const auto* linia = reinterpret_cast<const QRgb*>(s.constScanLine(y));
    for (int x = 0; x < s.width();) {
      if (qGray(linia[x]) >= 245) {
        ++x;
        continue;
      }
      const int poczatek = x;
      int najciemniejszy = 255, posrednie = 0;
      bool kolorowy = false;
      for (; x < s.width() && qGray(linia[x]) < 245; ++x) {
        najciemniejszy = std::min(najciemniejszy, qGray(linia[x]));
        posrednie += std::abs(qGray(linia[x]) - 128) > 8;
        kolorowy = kolorowy || !szary(linia[x]);
      }
      // Grey (128) marks only the grid; a run along a line is no crossing.
      if (kolorowy || std::abs(najciemniejszy - 128) > 8 || x - poczatek > 12) continue;
      ++w.Szerokosci[x - poczatek];
      w.Rozmyte += posrednie > 0;
    }
  }
  return w;
}
#endif

struct TRysunekWektorowy {
  int rodzaj;
  std::vector<const char*> etykiety;  // texts of the drawing itself
};
void PrintTo(const TRysunekWektorowy& p, std::ostream* o) { *o << "kind " << p.rodzaj; }

class DrukWektorowy : public Druk, public ::testing::WithParamInterface<TRysunekWektorowy> {};

// The sine presentation, a quadratic and the circle printed and saved as SVG:
// vector shapes on white with the labels as text, no picture of the screen.
TEST_P(DrukWektorowy, RysunekWektorowoZEtykietamiJakoTekst) {
#ifdef _WIN32
  GTEST_SKIP() << "pdftotext, pdfinfo and pdffonts run on the host, not under Wine";
#else
  const TRysunekWektorowy& p = GetParam();
  ZmienRekord(p.rodzaj, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
  });
  TFRobocza& w = Otworz(p.rodzaj);
  PokazUkryte();
  QTest::mousePress(w.RysWykres, Qt::LeftButton);
  if (p.rodzaj != 5) {
    for (TabelaWartosci* t : {w.Tabele().WspA, w.Tabele().WspB, w.Tabele().WspC})
      if (t->isVisible()) NacisnijKomorke(t, 1);
    QTest::mousePress(w.RysWykres, Qt::LeftButton);
    ASSERT_EQ(R().LicznikWykresow, 1);
  }
  odpowiedzi_.Drukarka = DoPdf(Sciezka("r.pdf"));
  Skrot(Qt::Key_P);
  const fs::path pdf = katalog_.sciezka() / "r.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(ObrazyPdf(pdf), "");
  EXPECT_TRUE(CzcionkiOsadzone(pdf));
  const std::string t = TekstPdf(pdf);
  for (const char* e : p.etykiety) EXPECT_TRUE(Zawiera(t, e)) << e << " in " << t;
  // A logical pixel is 180 mm / 761 = 2.8 dots at 300 dpi: every grid line
  // crossed is 2 or 3 dots of its own grey, none smeared into the paper.
  const TPrzeciecia c = PrzecieciaSzarychLinii(pdf);
  int przeciecia = 0;
  for (const auto& [szerokosc, ile] : c.Szerokosci) {
    EXPECT_TRUE(szerokosc == 2 || szerokosc == 3) << szerokosc << " dots, " << ile << " times";
    przeciecia += ile;
  }
  EXPECT_GT(przeciecia, 100);
  // A black dot's or label's edge may cross a row as grey now and then.
  EXPECT_LE(c.Rozmyte * 100, przeciecia);

  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("r.svg"); };
  Menu(PozycjeMenu[1]);
  QFile f(Sciezka("r.svg"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const std::string svg = f.readAll().toStdString();
  EXPECT_TRUE(Zawiera(svg, "<svg")) << svg.substr(0, 200);
  EXPECT_FALSE(Zawiera(svg, "<image"));
  for (const char* e : p.etykiety) EXPECT_TRUE(Zawiera(svg, (std::string(">") + e + "<").c_str())) << e;
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
#endif
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, DrukWektorowy,
                         ::testing::Values(TRysunekWektorowy{5, {"π/2", "3π/2", "2π", "x", "y"}},
                                           TRysunekWektorowy{2, {"x", "y", "-1,6", "0,8", "-20"}},
                                           TRysunekWektorowy{4, {"x", "y", "-10", "-6", "8"}}));

TEST_F(Druk, ZapisWFolderzeBezPrawaKomunikatIProgramDziala) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: file modes, owners, chattr or symbolic links (Windows keeps rights in ACLs)";
#else
  Otworz(6);
  fs::create_directory(katalog_.sciezka() / "zamkniety");
  const QString zamkniety = Sciezka("zamkniety");
  {
    FolderBezZapisu blokada(katalog_.sciezka() / "zamkniety");
    ASSERT_TRUE(blokada.Czynny());
    odpowiedzi_.Plik = [&](const QString&) { return zamkniety + QStringLiteral("/c.png"); };
    Menu(PozycjeMenu[1]);
    EXPECT_EQ(Komunikaty(),
              QStringList{QString::fromUtf8("Nie można zapisać pliku „%1/c.png”: brak prawa zapisu w "
                                            "folderze „%1”.")
                              .arg(zamkniety)});
  }
  EXPECT_TRUE(fs::is_empty(katalog_.sciezka() / "zamkniety"));
  EXPECT_EQ(S().Zajety, TakNie::nie);
  CzyscKomunikaty();
  odpowiedzi_.Plik = [&](const QString&) { return Sciezka("c.png"); };
  Skrot(Qt::Key_S);
  EXPECT_TRUE(Komunikaty().isEmpty());
  EXPECT_TRUE(fs::exists(katalog_.sciezka() / "c.png"));
#endif
}

TEST_F(Druk, MenuRysunkuWKolejnosciZSeparatoremPrzedPozycjamiPrezentacji) {
  Otworz(5);
  const QList<QAction*> a = W().Menu().PRysunek->actions();
  ASSERT_EQ(a.size(), 7);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a[i]->text(), PozycjeMenu[i]);
  EXPECT_TRUE(a[3]->isSeparator());
  for (int i = 4; i < 7; ++i) EXPECT_EQ(a[i]->text(), PozycjeMenu[i - 1]);
  EXPECT_TRUE(a[4]->isCheckable());
  EXPECT_EQ(a[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

// The drawing area is a Tab stop and a click focuses it, so a table, an option
// group or a field clicked before no longer keeps the drawing's keys.
TEST_F(Druk, KlikniecieObszaruDajeMuFokusIKlawiszeRysunku) {
  app_ = std::make_unique<TAplikacjaGrafinki>(TEdycja::pelna);
  Otworz(1);
  EXPECT_TRUE(W().Image1->focusPolicy() & Qt::TabFocus);
  QTest::mousePress(W().RysWykres, Qt::LeftButton);  // the coordinate system
  const QImage b = S().BitmapWykresu;
  struct TPrzypadek {
    const char* co;
    std::function<void()> klik;
  } przypadki[] = {
      {"table a", [&] { NacisnijKomorke(W().Tabele().WspA, 1); }},
      {"option group", [&] { KliknijOpcje(W().WartAB, 0); }},
      {"x field", [&] { Kliknij(W().WartXE); }},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.co);
    p.klik();
    CzyscKomunikaty();
    // A table or an option group with the focus does not keep Ctrl+C.
    QApplication::clipboard()->setText(QStringLiteral("nic"));
    if (!qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
      Skrot(Qt::Key_C);
      EXPECT_EQ(Schowek(), b);
    }
    QTest::mousePress(W().Image1, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(QApplication::focusWidget(), W().Image1);
    QApplication::clipboard()->setText(QStringLiteral("nic"));
    Skrot(Qt::Key_C);
    EXPECT_EQ(Schowek(), b);
  }
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

TEST_F(Druk, MenuRysunkuZKlawiatury) {
  Otworz(5);
  W().Image1->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(W().Image1->hasFocus());
  EXPECT_EQ(MenuPo([&] { QTest::keyClick(W().Image1, Qt::Key_F10, Qt::ShiftModifier); }), PozycjeMenu);
  EXPECT_EQ(MenuPo([&] { QTest::keyClick(W().Image1, Qt::Key_Menu); }), PozycjeMenu);
  // F1 is help, and the drawing area has none: no menu.
  EXPECT_TRUE(MenuPo([&] { QTest::keyClick(W().Image1, Qt::Key_F1); }).isEmpty());
  QApplication::clipboard()->setText(QStringLiteral("nic"));
  MenuPo([&] { QTest::keyClick(W().Image1, Qt::Key_Menu); }, PozycjeMenu[0]);
  EXPECT_EQ(Schowek(), S().BitmapWykresu);
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

TEST_F(Druk, DrukBezRysunkuMowiCoZrobic) {
  Otworz(6);
  odpowiedzi_.Drukarka = DoPdf(Sciezka("pusty.pdf"));
  const QString tekst = QString::fromUtf8(
      "Na obszarze rysunku nic jeszcze nie narysowano. Naciśnij „Rysuj wykres”, a potem wydrukuj rysunek.");
  Skrot(Qt::Key_P);
  EXPECT_EQ(Komunikaty(), QStringList{tekst});
  CzyscKomunikaty();
  Menu(PozycjeMenu[2]);
  EXPECT_EQ(Komunikaty(), QStringList{tekst});
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 0);
  EXPECT_FALSE(fs::exists(katalog_.sciezka() / "pusty.pdf"));
  // Once drawn, it prints.
  CzyscKomunikaty();
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  Skrot(Qt::Key_P);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(odpowiedzi_.PytaniaODrukarke, 1);
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

}  // namespace
}  // namespace grafinka::test
