// SPDX-License-Identifier: GPL-3.0-or-later
// The working window of the full edition: the 22 controls that the
// trigonometric edition hides are shown beside the toolbar and right of the
// drawing area, none covering another; the selector offers all eleven kinds;
// own values typed in edit mode reach the file through Zapisz; right-clicks
// open the help windows. The trigonometric edition stays as it was.
#include <QAbstractItemView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <filesystem>
#include <set>

#include "app/KatalogRoboczy.h"
#include "app/Opcje.h"
#include "app/help/UPomoc.h"
#include "formularz/Panel.h"
#include "plot/Skala.h"
#include "ui/ObszarRysunku.h"
#include "ui/Zdarzenia.h"
#include "wspolne/Okna.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {
namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

std::string Nazwa(const QWidget* w) {
  const QString n = w->objectName();
  return (n.isEmpty() ? w->toolTip() : n).toStdString() + " " + w->metaObject()->className();
}

const char* const Jedenascie[] = {
    "Funkcja liniowa", "Fun. kwadratowa",  "Hiperbola",          "Okrąg",
    "Sinusoida",       "Cosinusoida",      "Funkcja tangens",    "Fun. cotangens",
    "Fun. potęgowa",   "Fun. wykładnicza", "Fun. logarytmiczna",
};

class PelnaRobocza : public Robocza {
 protected:
  TFRobocza& OtworzPelna(int k) {
    app_ = std::make_unique<TAplikacjaGrafinki>(TEdycja::pelna);
    return Otworz(k);
  }
  // Back to the title window and on with another kind's button.
  TFRobocza& Przejdz(int k) {
    W().close();
    QApplication::processEvents();
    QTest::mouseClick(App().FTytul().PrzyciskFlagi(k), Qt::LeftButton);
    QApplication::setActiveWindow(&W());
    QApplication::processEvents();
    CzyscKomunikaty();
    return W();
  }
  // The limits -6, 6, -10, 10: into Xmin by a click, then on with Enter.
  static void WpiszGranice(TFRobocza& w) {
    Kliknij(w.Granice().XminE);
    const std::array<PoleEdycji*, 4> pola = {w.Granice().XminE, w.Granice().XmaxE, w.Granice().YminE,
                                             w.Granice().YmaxE};
    const char* granice[] = {"-6", "6", "-10", "10"};
    for (std::size_t i = 0; i < 4; ++i) {
      ASSERT_EQ(QApplication::focusWidget(), pola[i]) << granice[i];
      QTest::keyClick(pola[i], Qt::Key_End);
      while (!pola[i]->text().isEmpty()) Klawisz(Qt::Key_Backspace);
      Pisz(QString::fromLatin1(granice[i]));
      Klawisz(Qt::Key_Return);
    }
  }
  // The full edition's working window of kind 2 opened while another copy
  // holds the file (the first load fails), "moje" and "moja" chosen, a = 3
  // and the limits -6, 6, -10, 10 typed in edit mode, edit mode ended.
  TFRobocza& WpiszPoNieudanymWczytaniu() {
    app_ = std::make_unique<TAplikacjaGrafinki>(TEdycja::pelna);
    OtworzPrzyZajetymPliku(2);
    TFRobocza& w = W();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    KliknijOpcje(w.WartAB, 0);
    KliknijOpcje(w.SkalaOsiOXOY, 0);
    CzyscKomunikaty();
    QTest::mousePress(w.Edytuj, Qt::LeftButton);
    EXPECT_EQ(R().TrybEdycji, TakNie::tak);
    NacisnijKomorke(w.Tabele().WspA, 1);
    Pisz(QStringLiteral("3"));
    WpiszGranice(w);
    QTest::mousePress(w.EditStop, Qt::LeftButton);
    CzyscKomunikaty();
    return w;
  }
  // The visible direct children of the working window.
  std::set<QWidget*> Widoczne() {
    std::set<QWidget*> s;
    for (QWidget* c : W().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->isVisible()) s.insert(c);
    return s;
  }
};

// Where everything goes: on one of the two grey panels, none over another
// control, the toolbar or the drawing area; the window keeps its size
// whatever the platform does with a maximised window. Kind 2 adds the three
// symbol panels beside Edit1..Edit3.
TEST_F(PelnaRobocza, DwadziesciaDwieKontrolkiWidoczneIRozlozoneBezNakladania) {
  // Hint and glyph of each of the 22, in the order the activation hides them.
  const struct {
    const char* podpowiedz;
    const char* glif;  // picture buttons only
  } kontrolki[] = {
      {"Zapisz ustawienia", "glif_zapisz"},
      {"...pokazywanych(animacja działa po wyborze \"jeden\")", nullptr},
      {"Spójrz na wzór funkcji", nullptr},
      {"Wartości min. i max. wpiszesz niżej po wyborze opcji \"moja\" i uaktywnieniu edycji", nullptr},
      {"...\"różna\" dostosuje wartości min i max do długości obu osi niezależnie", nullptr},
      {"Wartości \"a\"", nullptr},
      {"Wartości \"b\"", nullptr},
      {"Wartości \"c\"", nullptr},
      {"Wartość zależna od rodzaju funkcji", nullptr},
      {"Wartość zależna od rodzaju funkcji", nullptr},
      {"Wartość zależna od rodzaju funkcji", nullptr},
      {"Wpisz wartość minimalną osi OX", nullptr},
      {"Wpisz wartość maksymalną osi OX", nullptr},
      {"Wpisz wartość minimalną osi OY", nullptr},
      {"Wpisz wartość maksymalną osi OY", nullptr},
      {"Czyść obszar wykresu", "glif_czysc"},
      {"Edycja - możliwa", "glif_edytuj"},
      {"Edycja - stop", "glif_editstop"},
      {"Przesuń wykres w lewo", "glif_wlewo"},
      {"Przesuń wykres w prawo", "glif_wprawo"},
      {"Przesuń wykres w górę", "glif_wgore"},
      {"Przesuń wykres w dół", "glif_wdol"},
  };
  ASSERT_EQ(std::size(kontrolki), 22u);

  OtworzPelna(2);
  for (int k : {2, 1, 4, 5, 11}) {
    SCOPED_TRACE(k);
    TFRobocza& w = k == 2 ? W() : Przejdz(k);
    ASSERT_EQ(S().NrFunkcji, k);
    // Opened maximised as the other edition's; the parts that must not move:
    // toolbar and drawing area.
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.PLiniowa->geometry(), QRect(18, 4, 475, 112));
    EXPECT_EQ(w.Image1->geometry(), QRect(19, 120, 761, 436));
    EXPECT_TRUE(w.Image1->isVisible());

    const auto ukryte = w.Ukryte();
    for (std::size_t i = 0; i < std::size(kontrolki); ++i) {
      QWidget* c = ukryte[i];
      SCOPED_TRACE(Nazwa(c));
      EXPECT_TRUE(c->isVisible());
      EXPECT_EQ(c->toolTip(), U(kontrolki[i].podpowiedz));
      if (kontrolki[i].glif) {
        const QImage glif = QImage(QStringLiteral(":/grafinka/%1.png").arg(QLatin1String(kontrolki[i].glif)))
                                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(glif.isNull());
        EXPECT_EQ(static_cast<TPrzyciskMyszy*>(c)->Obrazek().toImage().convertToFormat(QImage::Format_RGB32),
                  glif);
        EXPECT_EQ(c->size(), QSize(37, 34));
      }
    }
    for (TPanel* p : {w.Wyniki().Panel1, w.Wyniki().Panel2, w.Wyniki().Panel3})
      EXPECT_EQ(p->isVisible(), k == 2);

    // Nothing on the window lies over anything else, apart from the two
    // panels that the extra controls stand on; all of it within the designed
    // size, which a 1024 x 768 screen holds at scale 1.
    static_assert(TFRobocza::SzerokoscPelna <= 1024 && TFRobocza::WysokoscPelna <= 617);
    const QRect okno(0, 0, TFRobocza::SzerokoscPelna, TFRobocza::WysokoscPelna);
    const std::set<QWidget*> tlo = {w.PPasekDodatkowy, w.PKolumnaDodatkowa};
    std::vector<QWidget*> widoczne;
    for (QWidget* c : Widoczne())
      if (!tlo.count(c)) widoczne.push_back(c);
    for (std::size_t i = 0; i < widoczne.size(); ++i) {
      EXPECT_TRUE(okno.contains(widoczne[i]->geometry())) << Nazwa(widoczne[i]);
      for (std::size_t j = i + 1; j < widoczne.size(); ++j)
        EXPECT_FALSE(widoczne[i]->geometry().intersects(widoczne[j]->geometry()))
            << Nazwa(widoczne[i]) << " " << Opis(widoczne[i]->geometry()) << " / " << Nazwa(widoczne[j])
            << " " << Opis(widoczne[j]->geometry());
    }
    // Every visible control at any depth (toolbar contents, group items,
    // table scroll bars) lies on that 1024 x 617 area.
    for (QWidget* c : w.findChildren<QWidget*>()) {
      if (!c->isVisibleTo(&w) || c->isWindow()) continue;
      const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
      EXPECT_TRUE(okno.contains(r)) << Nazwa(c) << " " << Opis(r);
    }
    for (QWidget* p : tlo) {
      ASSERT_NE(p, nullptr);
      EXPECT_TRUE(p->isVisible());
      EXPECT_TRUE(okno.contains(p->geometry()));
      EXPECT_FALSE(p->geometry().intersects(w.PLiniowa->geometry()));
      EXPECT_FALSE(p->geometry().intersects(w.Image1->geometry()));
    }
    // Every extra control stands inside a panel, clear of its bevel; the
    // panels sit beside the toolbar and right of the drawing area.
    EXPECT_GT(w.PPasekDodatkowy->x(), w.PLiniowa->geometry().right());
    EXPECT_LE(w.PPasekDodatkowy->geometry().bottom(), w.PLiniowa->geometry().bottom());
    EXPECT_GT(w.PKolumnaDodatkowa->x(), w.Image1->geometry().right());
    std::vector<QWidget*> dodatkowe(ukryte.begin(), ukryte.end());
    dodatkowe.insert(dodatkowe.end(), w.Granice().EtykietyGranic.begin(), w.Granice().EtykietyGranic.end());
    dodatkowe.insert(dodatkowe.end(), {w.Wyniki().Panel1, w.Wyniki().Panel2, w.Wyniki().Panel3});
    for (QWidget* c : dodatkowe) {
      const bool naPanelu = std::any_of(tlo.begin(), tlo.end(), [&](QWidget* p) {
        return p->geometry().adjusted(3, 3, -3, -3).contains(c->geometry());
      });
      EXPECT_TRUE(naPanelu) << Nazwa(c) << " " << Opis(c->geometry());
    }
  }
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// What a teacher reads on the extra controls: captions and items of the
// groups, labelled limit fields, headed tables that scroll, the symbols
// beside the extra values.
TEST_F(PelnaRobocza, PodpisyGrupTabelIPol) {
  ZmienRekord(2, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
  });
  TFRobocza& w = OtworzPelna(2);

  const struct {
    GrupaOpcji* g;
    const char* napis;
    const char* e0;
    const char* e1;
  } grupy[] = {
      {w.LiczbaWykresow, "Wykresy", "jeden", "kilka"},
      {w.WartAB, "Wartości  a, b, c", "moje", "proponowane"},
      {w.SkalaOsiOXOY, "Skala osi OX i OY", "moja", "proponowana"},
      {w.Podzialka, "Podziałka osi", "różna", "jednakowa"},
  };
  for (const auto& g : grupy) {
    EXPECT_EQ(g.g->title(), U(g.napis));
    EXPECT_EQ(g.g->Elementy(), (QStringList{U(g.e0), U(g.e1)})) << g.napis;
    for (int i = 0; i < 2; ++i) {
      QRadioButton* b = g.g->Przycisk(i);
      EXPECT_TRUE(b->isVisible()) << g.e0;
      EXPECT_TRUE(g.g->rect().contains(b->geometry())) << g.napis << " " << i;
    }
  }

  // Each label stands just left of its field, on the same line.
  const std::array<PoleEdycji*, 4> pola = {w.Granice().XminE, w.Granice().XmaxE, w.Granice().YminE,
                                           w.Granice().YmaxE};
  const char* etykiety[] = {"Xmin", "Xmax", "Ymin", "Ymax"};
  for (std::size_t i = 0; i < 4; ++i) {
    QLabel* e = w.Granice().EtykietyGranic[i];
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QString::fromLatin1(etykiety[i]));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(e->geometry().center().y(), pola[i]->geometry().center().y()) << etykiety[i];
    const int odstep = pola[i]->x() - e->geometry().right() - 1;
    EXPECT_GE(odstep, 0) << etykiety[i];
    EXPECT_LE(odstep, 4) << etykiety[i];
    EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text())) << etykiety[i];
    EXPECT_EQ(pola[i]->height(), 23);
    EXPECT_GE(pola[i]->width(), pola[i]->fontMetrics().horizontalAdvance(QStringLiteral("-0,3333")) + 6);
  }
  // The proposed limits of kind 2.
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("-2"));
  EXPECT_EQ(w.Granice().YmaxE->text(), QStringLiteral("20"));

  // Tables: header cell, values, a scroll bar that reaches the tenth value.
  const struct {
    TabelaWartosci* t;
    const char* naglowek;
    const char* pierwsza;
    const char* dziesiata;
  } tabele[] = {
      {w.Tabele().WspA, "   a", "40", "-5"},
      {w.Tabele().WspB, "   b", "0", "-50"},
      {w.Tabele().WspC, "   c", "0", "-20"},
  };
  for (const auto& t : tabele) {
    SCOPED_TRACE(t.naglowek);
    EXPECT_EQ(t.t->Tekst(0), QString::fromLatin1(t.naglowek));
    EXPECT_EQ(t.t->Tekst(1), QString::fromLatin1(t.pierwsza));
    EXPECT_EQ(t.t->Tekst(10), QString::fromLatin1(t.dziesiata));
    QScrollBar* pasek = t.t->horizontalScrollBar();
    EXPECT_TRUE(pasek->isVisible());
    EXPECT_GT(pasek->maximum(), 0);
    EXPECT_EQ(t.t->height(), 42);
  }

  // Delta, p and q just left of Edit1, Edit2, Edit3.
  const std::array<std::pair<TPanel*, PoleEdycji*>, 3> symbole = {{{w.Wyniki().Panel1, w.Wyniki().Edit1},
                                                                   {w.Wyniki().Panel2, w.Wyniki().Edit2},
                                                                   {w.Wyniki().Panel3, w.Wyniki().Edit3}}};
  for (const auto& [p, e] : symbole) {
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->y(), e->y());
    EXPECT_EQ(p->size(), QSize(15, 20));
    EXPECT_GE(e->x() - p->geometry().right() - 1, 0);
    EXPECT_LE(e->x() - p->geometry().right() - 1, 3);
  }
}

// The two editions differ on the working window in exactly the 22 controls
// (with the panels and labels that carry them); the trigonometric edition keeps
// its size and hides the 22 through every activation and kind change.
TEST_F(PelnaRobocza, TrygonometryczneUkrywaDokladnieDwadziesciaDwie) {
  auto nazwy = [](const std::set<QWidget*>& s) {
    std::multiset<std::string> n;
    for (QWidget* w : s) n.insert(Nazwa(w));
    return n;
  };
  TFRobocza& pelna = OtworzPelna(1);
  EXPECT_TRUE(pelna.isMaximized());
  const auto ukrytePelnej = pelna.Ukryte();
  std::multiset<std::string> oczekiwane;
  for (QWidget* c : ukrytePelnej) oczekiwane.insert(Nazwa(c));
  for (QWidget* c : std::initializer_list<QWidget*>{pelna.PPasekDodatkowy, pelna.PKolumnaDodatkowa})
    oczekiwane.insert(Nazwa(c));
  for (QLabel* e : pelna.Granice().EtykietyGranic) oczekiwane.insert(Nazwa(e));
  const auto wPelnej = nazwy(Widoczne());
  app_.reset();

  TFRobocza& w = Otworz(1);
  EXPECT_EQ(w.PPasekDodatkowy, nullptr);
  EXPECT_EQ(w.PKolumnaDodatkowa, nullptr);
  for (QLabel* e : w.Granice().EtykietyGranic) EXPECT_EQ(e, nullptr);
  for (int wizyta = 0; wizyta < 2; ++wizyta) {
    SCOPED_TRACE(wizyta);
    auto roznica = wPelnej;
    for (const std::string& n : nazwy(Widoczne())) {
      auto it = roznica.find(n);
      ASSERT_NE(it, roznica.end()) << n << " shows only in the trigonometric edition";
      roznica.erase(it);
    }
    EXPECT_EQ(roznica, oczekiwane);
    for (QWidget* c : W().Ukryte()) EXPECT_TRUE(c->isHidden()) << Nazwa(c);
    // Still shown maximised, unlike the full edition's fixed-size window.
    EXPECT_TRUE(W().isMaximized());
    EXPECT_EQ(W().Wybor().WyborWykresu->count(), 4);
    Przejdz(1);
  }
  // A kind change from the selector hides nothing more and shows nothing.
  QLineEdit* e = W().Wybor().WyborWykresu->lineEdit();
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e, QStringLiteral("Hiperbola"));
  ASSERT_EQ(S().NrFunkcji, 3);
  for (QWidget* c : W().Ukryte()) EXPECT_TRUE(c->isHidden()) << Nazwa(c);
}

// The full edition's selector lists every kind in catalogue order; a choice
// from the list changes the kind and leaves the 22 controls showing. The
// trigonometric edition keeps its four names.
TEST_F(PelnaRobocza, ListaWyboruOferujeJedenascieRodzajow) {
  TFRobocza& w = OtworzPelna(1);
  QStringList oczekiwane;
  for (const char* n : Jedenascie) oczekiwane << U(n);
  QStringList lista;
  for (int i = 0; i < w.Wybor().WyborWykresu->count(); ++i) lista << w.Wybor().WyborWykresu->itemText(i);
  EXPECT_EQ(lista, oczekiwane);
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), U("Funkcja liniowa"));

  const struct {
    int wiersz;
    int k;
    int podzialka;
  } wybory[] = {{3, 4, 1}, {9, 10, 0}, {5, 6, -1}, {1, 2, 0}};
  for (const auto& p : wybory) {
    SCOPED_TRACE(p.k);
    w.Wybor().WyborWykresu->showPopup();
    QAbstractItemView* v = w.Wybor().WyborWykresu->view();
    ASSERT_TRUE(v->isVisible());
    const QModelIndex i = v->model()->index(p.wiersz, 0);
    // Every name fits in the list without scrolling.
    EXPECT_TRUE(v->viewport()->rect().contains(v->visualRect(i)));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    EXPECT_EQ(S().NrFunkcji, p.k);
    EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), U(Jedenascie[p.k - 1]));
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(w.Wzory[k]->isVisible(), k == p.k) << k;
    EXPECT_EQ(w.Podzialka->Indeks(), p.podzialka);
    for (QWidget* c : w.Ukryte()) EXPECT_TRUE(c->isVisible()) << Nazwa(c);
    EXPECT_EQ(w.Wyniki().Panel1->isVisible(), p.k == 2);
  }
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();

  app_.reset();
  TFRobocza& t = Otworz(5);
  lista.clear();
  for (int i = 0; i < t.Wybor().WyborWykresu->count(); ++i) lista << t.Wybor().WyborWykresu->itemText(i);
  EXPECT_EQ(lista, (QStringList{"Sinusoida", "Cosinusoida", "Funkcja tangens", "Fun. cotangens"}));
}

// A teacher's whole round: own values and own limits chosen with the mouse,
// edit mode, values typed into the three tables and the four fields (Enter
// moves on), edit mode off, Zapisz. Only record 2 changes in the file, and the
// next start of the program shows what was typed.
TEST_F(PelnaRobocza, WlasneWartosciIGraniceZapisaneTylkoWSwoimRekordzie) {
  ZmienRekord(2, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
  });
  TFRobocza& w = OtworzPelna(2);
  const auto plik = CzytajBajty("Ustawienia.rob");

  KliknijOpcje(w.WartAB, 0);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // The fresh record's own limits are all 0: the redraw refuses them.
  KliknijOpcje(w.SkalaOsiOXOY, 0);
  EXPECT_EQ(Komunikaty(),
            QStringList{U("Wartości wyznaczające skalę osi są zapisane nieprawidłowo ! Sprawdź i popraw !")});
  CzyscKomunikaty();
  ASSERT_EQ(w.WartAB->Indeks(), 0);
  ASSERT_EQ(w.SkalaOsiOXOY->Indeks(), 0);
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("0"));
  QTest::mousePress(w.Edytuj, Qt::LeftButton);
  ASSERT_EQ(R().TrybEdycji, TakNie::tak);

  const struct {
    TabelaWartosci* t;
    int kol;
    const char* tekst;
  } komorki[] = {{w.Tabele().WspA, 1, "2"},
                 {w.Tabele().WspB, 3, "-3,5"},
                 {w.Tabele().WspC, 10, "12"},
                 {w.Tabele().WspA, 10, "0,25"}};
  for (const auto& c : komorki) {
    NacisnijKomorke(c.t, c.kol);
    Pisz(QString::fromLatin1(c.tekst));
    EXPECT_EQ(c.t->Tekst(c.kol), QString::fromLatin1(c.tekst));
  }

  ASSERT_NO_FATAL_FAILURE(WpiszGranice(w));
  EXPECT_EQ(QApplication::focusWidget(), w.Granice().XminE);
  QTest::mousePress(w.EditStop, Qt::LeftButton);
  EXPECT_EQ(R().TrybEdycji, TakNie::nie);
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), plik);  // nothing written before Zapisz

  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  const auto po = CzytajBajty("Ustawienia.rob");
  EXPECT_NE(po, plik);
  EXPECT_TRUE(RozniSieTylkoRekordem(plik, po, 2));
  {
    TMagazynUstawien m("Ustawienia.rob");
    m.WczytajWszystkie();
    const TUstawienia& r = m.Rekord(2);
    EXPECT_EQ(r.WartA[0], TLiczba::z(2));
    EXPECT_EQ(r.WartA[9], TLiczba::z(0.25L));
    EXPECT_EQ(r.WartB[2], TLiczba::z(-3.5L));
    EXPECT_EQ(r.WartC[9], TLiczba::z(12));
    EXPECT_EQ(r.WartB[0], TLiczba::z(0));
    EXPECT_EQ(r.Xmin, TLiczba::z(-6));
    EXPECT_EQ(r.Xmax, TLiczba::z(6));
    EXPECT_EQ(r.Ymin, TLiczba::z(-10));
    EXPECT_EQ(r.Ymax, TLiczba::z(10));
    EXPECT_EQ(r.OpcjaWartosci, 0);
    EXPECT_EQ(r.OpcjaSkali, 0);
  }

  // The next start shows the saved values under "moje" and "moja".
  app_.reset();
  TFRobocza& n = OtworzPelna(2);
  EXPECT_EQ(n.WartAB->Indeks(), 0);
  EXPECT_EQ(n.SkalaOsiOXOY->Indeks(), 0);
  EXPECT_EQ(n.Tabele().WspA->Tekst(1), QStringLiteral("2"));
  EXPECT_EQ(n.Tabele().WspA->Tekst(10), QStringLiteral("0,25"));
  EXPECT_EQ(n.Tabele().WspB->Tekst(3), QStringLiteral("-3,5"));
  EXPECT_EQ(n.Tabele().WspC->Tekst(10), QStringLiteral("12"));
  EXPECT_EQ(n.Granice().XminE->text(), QStringLiteral("-6"));
  EXPECT_EQ(n.Granice().XmaxE->text(), QStringLiteral("6"));
  EXPECT_EQ(n.Granice().YminE->text(), QStringLiteral("-10"));
  EXPECT_EQ(n.Granice().YmaxE->text(), QStringLiteral("10"));
}

// The first load failed (another copy held the file for a moment); own
// values and limits typed and Zapisz pressed: nothing is written, the message
// says so and why, the window and the table keep what was typed, and the next
// Zapisz writes it.
TEST_F(PelnaRobocza, ZapisPoNieudanymWczytaniuMowiDlaczegoIZachowujeWpisane) {
  ZmienRekord(2, [](TUstawienia& r) { r.WartB[0] = TLiczba::z(7); });
  const auto plik = CzytajBajty("Ustawienia.rob");
  TFRobocza& w = WpiszPoNieudanymWczytaniu();
  ASSERT_FALSE(HasFatalFailure());

  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_EQ(Komunikaty(), QStringList{QString::fromUtf8(TekstNiewczytany)});
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), plik);
  EXPECT_EQ(w.Tabele().WspA->Tekst(1), QStringLiteral("3"));
  EXPECT_EQ(w.Granice().XmaxE->text(), QStringLiteral("6"));
  EXPECT_EQ(App().Magazyn().Rekord(2).WartA[0], TLiczba::z(3));
  EXPECT_EQ(App().Magazyn().Rekord(2).Xmax, TLiczba::z(6));
  CzyscKomunikaty();

  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  const auto po = CzytajBajty("Ustawienia.rob");
  EXPECT_TRUE(RozniSieTylkoRekordem(plik, po, 2));
  TMagazynUstawien m("Ustawienia.rob");
  m.WczytajWszystkie();
  EXPECT_EQ(m.Rekord(2).WartA[0], TLiczba::z(3));
  EXPECT_EQ(m.Rekord(2).Xmin, TLiczba::z(-6));
  EXPECT_EQ(m.Rekord(2).Ymax, TLiczba::z(10));
}

// As above, and another copy saves kind 2's own values, limits and options
// after the refused Zapisz: the next Zapisz asks, naming them. "Wczytaj z pliku" shows
// the other copy's values and writes nothing; "Zapisz z okna" writes what the
// window shows. Either way a further Zapisz asks no more.
const QString PytanieOWartosciIGranice = PytanieOZmiane(
    "2 (Fun. kwadratowa)",
    {"własne wartości a, b, c", "granice osi", "wybór wartości i skali (moje lub proponowane)"});

class PelnaDrugaKopia : public PelnaRobocza, public ::testing::WithParamInterface<int> {};

TEST_P(PelnaDrugaKopia, ZapisPoNieudanymWczytaniuIZmianieInnejKopiiPyta) {
  const int odpowiedz = GetParam();
  TFRobocza& w = WpiszPoNieudanymWczytaniu();
  ASSERT_FALSE(HasFatalFailure());
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  ASSERT_EQ(Komunikaty(), QStringList{QString::fromUtf8(TekstNiewczytany)});

  {
    TMagazynUstawien druga("Ustawienia.rob");
    druga.WczytajWszystkie();
    druga.UstawWartosc(2, 1, 0, TLiczba::z(5));
    using G = TMagazynUstawien::TGranica;
    for (auto [g, v] : {std::pair{G::Xmin, -1}, {G::Xmax, 8}, {G::Ymin, -2}, {G::Ymax, 2}})
      druga.UstawGranice(2, g, TLiczba::z(v));
    druga.UstawOpcjeWartosci(2, 0);
    druga.UstawOpcjeSkali(2, 0);
    ASSERT_TRUE(druga.ZapiszFunkcje(2).Zapisany());
  }
  const auto poDrugiej = CzytajBajty("Ustawienia.rob");
  CzyscKomunikaty();
  komunikaty_.Odpowiadaj({odpowiedz});
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_EQ(Komunikaty(), QStringList{PytanieOWartosciIGranice});
  EXPECT_EQ(S().Zajety, TakNie::nie);
  TMagazynUstawien m("Ustawienia.rob");
  m.WczytajWszystkie();
  if (odpowiedz == 0) {
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), poDrugiej);
    EXPECT_EQ(w.WartAB->Indeks(), 0);
    EXPECT_EQ(w.Tabele().WspA->Tekst(1), QStringLiteral("0"));
    EXPECT_EQ(w.Tabele().WspB->Tekst(1), QStringLiteral("5"));
    EXPECT_EQ(w.Granice().XmaxE->text(), QStringLiteral("8"));
    EXPECT_EQ(App().Magazyn().Rekord(2).WartA[0], TLiczba::z(0));
    EXPECT_EQ(App().Magazyn().Rekord(2).Xmax, TLiczba::z(8));
  } else {
    EXPECT_TRUE(RozniSieTylkoRekordem(poDrugiej, CzytajBajty("Ustawienia.rob"), 2));
    EXPECT_EQ(m.Rekord(2).WartA[0], TLiczba::z(3));
    EXPECT_EQ(m.Rekord(2).WartB[0], TLiczba::z(0));
    EXPECT_EQ(m.Rekord(2).Xmax, TLiczba::z(6));
    EXPECT_EQ(m.Rekord(2).Ymin, TLiczba::z(-10));
  }
  const auto poZapisie = CzytajBajty("Ustawienia.rob");
  CzyscKomunikaty();
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), poZapisie);
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, PelnaDrugaKopia, ::testing::Values(0, 1),
                         [](const auto& i) { return i.param == 0 ? "WczytajZPliku" : "ZapiszZOkna"; });

// A right press on a table, where the teacher sees it, opens its help window
// with the help text; "Zamknij" closes it and the window goes on as it was:
// no value chosen, edit mode still on, no new activation.
TEST_F(PelnaRobocza, PrawyPrzyciskNaTabeliOtwieraPomoc) {
  ZmienRekord(1, [](TUstawienia& r) { r.OpcjaWartosci = 0; });
  TFRobocza& w = OtworzPelna(1);
  S().WybraneB = TLiczba::z(3);
  QTest::mousePress(w.Edytuj, Qt::LeftButton);
  ASSERT_EQ(R().TrybEdycji, TakNie::tak);
  CzyscKomunikaty();

  QString tytul, tekst;
  bool menu = false;
  {
    WModalnym m([&](QWidget* okno) {
      auto* p = static_cast<TFPomoc*>(okno);
      tytul = p->windowTitle();
      tekst = p->Memo1->toPlainText();
      for (QWidget* t : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(t) && t->isVisible()) menu = true;
      QTest::mouseClick(p->OKBtn, Qt::LeftButton);
    });
    NacisnijKomorke(w.Tabele().WspB, 4, Qt::RightButton);
  }
  EXPECT_EQ(tytul, U("Wartości \"b\""));
  EXPECT_TRUE(tekst.startsWith(U("W tej tabeli pokazane są wartości współczynnika b")))
      << tekst.toStdString();
  EXPECT_FALSE(menu);
  EXPECT_EQ(S().WybraneB, TLiczba::z(3));
  EXPECT_EQ(R().TrybEdycji, TakNie::tak);
  EXPECT_EQ(S().LicznikRoboczej, 1);
  EXPECT_TRUE(w.Tabele().WspB->isVisible());
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// Every help opener among the 22, pressed where it stands in the full layout,
// opens its own window; the rest of the 22 open none.
TEST_F(PelnaRobocza, PomocKazdejKontrolkiZUkladuPelnego) {
  struct TPomoc {
    const char* opis;
    std::function<void(TFRobocza&)> nacisnij;
    const char* okno;  // nullptr: no help window
    const char* poczatek;
  };
  auto p = [](auto* TFRobocza::*k) {
    return [k](TFRobocza& w) { QTest::mousePress(w.*k, Qt::RightButton); };
  };
  auto wynik = [](PoleEdycji* TPolaWynikow::*k) {
    return [k](TFRobocza& w) { QTest::mousePress(w.Wyniki().*k, Qt::RightButton); };
  };
  auto granica = [](PoleEdycji* TGraniceOsi::*k) {
    return [k](TFRobocza& w) { QTest::mousePress(w.Granice().*k, Qt::RightButton); };
  };
  auto tabela = [](TabelaWartosci* TTabeleWspolczynnikow::*t) {
    return [t](TFRobocza& w) { NacisnijKomorke(w.Tabele().*t, 1, Qt::RightButton); };
  };
  // A group's caption, away from its items.
  auto grupa = [](GrupaOpcji* TFRobocza::*g) {
    return
        [g](TFRobocza& w) { QTest::mousePress(w.*g, Qt::RightButton, {}, QPoint((w.*g)->width() - 6, 6)); };
  };
  const TPomoc przypadki[] = {
      {"WspA", tabela(&TTabeleWspolczynnikow::WspA), "Wartości \"a\"", "W tej tabeli pokazane są wartości"},
      {"WspC", tabela(&TTabeleWspolczynnikow::WspC), "Wartości \"c\"", "W tej tabeli pokazane są wartości"},
      {"XmaxE", granica(&TGraniceOsi::XmaxE), "Wpisz wartość maksymalną osi OX", "Po wybraniu opcji"},
      {"YminE", granica(&TGraniceOsi::YminE), "Wpisz wartość minimalną osi OY", "Po wybraniu opcji"},
      {"Edit3", wynik(&TPolaWynikow::Edit3), "Wartości charakterystyczne",
       "Pokazywane są tutaj dodatkowe wartości występujące we wzorze funkcji"},
      {"WartAB", grupa(&TFRobocza::WartAB), "Wartości a, b, c",
       "A, b, c są wielkościami znajdującymi się we wzorze funkcji"},
      {"SkalaOsiOXOY", grupa(&TFRobocza::SkalaOsiOXOY), "Skala osi OX i OY",
       "Skalę osi wyznaczają współrzędne skrajnych punktów"},
      {"Podzialka", grupa(&TFRobocza::Podzialka), "Podziałka osi", "Po wyborze"},
      {"Czysc", p(&TFRobocza::Czysc), "Czyść obszar wykresu", "Przycisku tego używasz"},
      {"Edytuj", p(&TFRobocza::Edytuj), "Edycja - możliwa", "Po kliknięciu tego przycisku będzie możliwe"},
      {"EditStop", p(&TFRobocza::EditStop), "Edycja - stop", "Klikając ten przycisk blokujesz możliwość"},
      {"WLewo1", p(&TFRobocza::WLewo1), "Przesuń wykres w lewo",
       "Klikając ten przycisk przesuwasz wykres w lewo"},
      {"WGore1", p(&TFRobocza::WGore1), "Przesuń wykres w górę",
       "Klikając ten przycisk przesuwasz wykres w górę"},
      {"WPrawo1", p(&TFRobocza::WPrawo1), "Przesuń wykres w prawo",
       "Klikając ten przycisk przesuwasz wykres w prawo"},
      {"WDol1", p(&TFRobocza::WDol1), "Przesuń wykres w dół",
       "Klikając ten przycisk przesuwasz wykres w dół"},
      {"LiczbaWykresow", grupa(&TFRobocza::LiczbaWykresow), nullptr, nullptr},
      {"Zapisz", p(&TFRobocza::Zapisz), nullptr, nullptr},
  };
  TFRobocza& w = OtworzPelna(2);
  const auto plik = CzytajBajty("Ustawienia.rob");
  for (const TPomoc& c : przypadki) {
    SCOPED_TRACE(c.opis);
    if (!c.okno) {
      EXPECT_EQ(Modalne([&] { c.nacisnij(w); }), QStringList{});
      continue;
    }
    QString tekst;
    bool menu = false;
    {
      WModalnym m([&](QWidget* okno) {
        auto* pomoc = qobject_cast<TFPomoc*>(okno);
        ASSERT_NE(pomoc, nullptr);
        tekst = pomoc->Memo1->toPlainText();
        for (QWidget* t : QApplication::topLevelWidgets())
          if (qobject_cast<QMenu*>(t) && t->isVisible()) menu = true;
        QTest::mouseClick(pomoc->OKBtn, Qt::LeftButton);
      });
      c.nacisnij(w);
      EXPECT_EQ(m.Tytul(), U(c.okno));
    }
    EXPECT_TRUE(tekst.startsWith(U(c.poczatek))) << tekst.toStdString();
    EXPECT_FALSE(menu);
  }
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), plik);
  EXPECT_EQ(S().LicznikRoboczej, 1);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// The automatic scale fits what the windows show: the bounding box of every
// control of the working window (the full layout's included) is exactly the
// edition's content size, the title window's lies inside it, and at the scale
// chosen for each of six screens every control is on the screen.
TEST_F(PelnaRobocza, AutomatycznaSkalaPokazujeKazdaKontrolke) {
  const QSize ekrany[] = {{1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
  auto obrys = [](QWidget& okno) {
    QRect u;
    for (QWidget* c : okno.findChildren<QWidget*>())
      if (c->isVisibleTo(&okno)) u |= QRect(c->mapTo(&okno, QPoint(0, 0)), c->size());
    return u;
  };
  for (TEdycja e : {TEdycja::trygonometryczna, TEdycja::pelna}) {
    SCOPED_TRACE(e == TEdycja::pelna ? "pelna" : "trygonometryczna");
    if (e == TEdycja::pelna) {
      W().close();
      QApplication::processEvents();
      OtworzPelna(1);
      PokazUkryte();
    } else {
      Otworz(5);
    }
    int w = 0, h = 0;
    RozmiarTresci(e, w, h);
    const QRect r = obrys(W());
    EXPECT_EQ(r.right() + 1, w);
    EXPECT_EQ(r.bottom() + 1, h);
    EXPECT_GE(r.left(), 0);
    EXPECT_GE(r.top(), 0);
    const QRect t = obrys(App().FTytul());
    EXPECT_LE(t.right() + 1, w);
    EXPECT_LE(t.bottom() + 1, h);
    for (const QSize& ekran : ekrany) {
      const double s = SkalaDlaEkranu(ekran.width(), ekran.height(), w, h);
      for (QWidget* c : W().findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&W())) continue;
        const QRect g(c->mapTo(&W(), QPoint(0, 0)), c->size());
        EXPECT_LE((g.right() + 1) * s, ekran.width())
            << Nazwa(c) << " " << ekran.width() << "x" << ekran.height();
        EXPECT_LE((g.bottom() + 1) * s, ekran.height())
            << Nazwa(c) << " " << ekran.width() << "x" << ekran.height();
      }
    }
  }
}

const QRgb Czerwony = qRgb(255, 0, 0), Niebieski = qRgb(0, 0, 255), Zielony = qRgb(0, 128, 0);

class PelnaWykresy : public PelnaRobocza {
 protected:
  void Rysuj() { QTest::mousePress(W().RysWykres, Qt::LeftButton); }
  QRgb P(int x, int y) { return W().Image1->Obraz().pixel(x - 19, y - 120); }
  QRgb P(const char* x, const char* y) { return P(PxX(x), PxY(y)); }
  int PxX(const char* x) { return PikselX(App().Skala(), ZamienNaLiczbe(x)); }
  int PxY(const char* y) { return PikselY(App().Skala(), ZamienNaLiczbe(y)); }
  int Ile(QRgb kolor) { return IlePikseli(W().Image1->Obraz(), kolor); }
  TLiczba L(const char* t) { return ZamienNaLiczbe(t); }
};

// The file of a first start: "Rysuj wykres" right after choosing the
// quadratic function draws with the proposed scale; the trigonometric kinds
// keep having no scale choice.
TEST_F(PelnaWykresy, PierwszyRysunekKwadratowejNaPlikuPierwszegoStartu) {
  ASSERT_TRUE(PrzygotujKatalogRoboczy("pierwszy", GRAFINKA_BUDOWA).utworzonoPlik);
#ifdef _WIN32
  // MinGW's copy_file cannot overwrite (it takes every file for the same one).
  std::filesystem::remove("Ustawienia.rob");
#endif
  std::filesystem::copy_file("pierwszy/Ustawienia.rob", "Ustawienia.rob",
                             std::filesystem::copy_options::overwrite_existing);
  TFRobocza& w = OtworzPelna(1);
  Przejdz(2);
  EXPECT_EQ(w.Wybor().WyborWykresu->Tekst(), QString::fromUtf8("Fun. kwadratowa"));
  EXPECT_EQ(w.SkalaOsiOXOY->Indeks(), 1);
  Rysuj();
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  for (int k = 1; k <= LiczbaRodzajow; ++k) EXPECT_EQ(Rekord(k).OpcjaSkali, k >= 5 && k <= 8 ? -1 : 1) << k;
}

// The linear function the way a lesson goes, all by mouse on the full
// layout: the axes, a graph from two clicks with its zero and y-intercept, an
// animated turn to another slope, a shift left and up, then three graphs side
// by side in three colours.
TEST_F(PelnaWykresy, LiniowaOdKlikniecDoKilkuWykresow) {
  ZmienRekord(1, [](TUstawienia& r) { r.Tempo = 10; });  // animated, no pause
  TFRobocza& w = OtworzPelna(1);
  KliknijOpcje(w.WartAB, 1);
  KliknijOpcje(w.SkalaOsiOXOY, 1);
  ASSERT_EQ(w.Granice().XminE->text(), QStringLiteral("-2"));
  ASSERT_EQ(w.Granice().YmaxE->text(), QStringLiteral("4"));
  // Choosing the scale option has drawn the axes already.
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  EXPECT_EQ(P(19, 300), qRgb(255, 255, 0));
  EXPECT_EQ(Ile(Czerwony), 0);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();

  NacisnijKomorke(w.Tabele().WspA, 7);  // 2
  NacisnijKomorke(w.Tabele().WspB, 2);  // -3
  Rysuj();
  EXPECT_EQ(w.Wyniki().DlaZeraE->text(), QStringLiteral("-3"));
  EXPECT_EQ(w.Wyniki().Zerowe1E->text(), QStringLiteral("1,5"));
  EXPECT_EQ(P("1", "-1"), Czerwony);
  EXPECT_EQ(P("-0,4", "-3,8"), Czerwony);

  // y = -x - 3, reached by animation: the old line goes.
  NacisnijKomorke(w.Tabele().WspA, 4);  // -1
  ZerujLicznikPauz();
  Rysuj();
  EXPECT_GT(LicznikPauz(), 0);
  EXPECT_EQ(S().WybraneA, L("-1"));
  EXPECT_EQ(w.Wyniki().DlaZeraE->text(), QStringLiteral("-3"));
  EXPECT_EQ(w.Wyniki().Zerowe1E->text(), QStringLiteral("-3"));
  EXPECT_EQ(P("-0,6", "-2,4"), Czerwony);
  EXPECT_NE(P("1", "-1"), Czerwony);

  // One grid step left (0,2) and one up (0,4): y = -(x + 0,2) - 3 + 0,4.
  ASSERT_EQ(App().Skala().SkokX, L("0,2"));
  ASSERT_EQ(App().Skala().SkokY, L("0,4"));
  QTest::mousePress(w.WLewo1, Qt::LeftButton);
  EXPECT_EQ(S().WybraneB, L("-3,2"));
  EXPECT_EQ(w.Wyniki().DlaZeraE->text(), QStringLiteral("-3,2"));
  QTest::mousePress(w.WGore1, Qt::LeftButton);
  EXPECT_EQ(S().WybraneB, L("-2,8"));
  EXPECT_EQ(S().WybraneA, L("-1"));
  EXPECT_EQ(w.Wyniki().DlaZeraE->text(), QStringLiteral("-2,8"));
  EXPECT_EQ(w.Wyniki().Zerowe1E->text(), QStringLiteral("-2,8"));
  EXPECT_EQ(S().Przesuniety, TakNie::tak);
  EXPECT_EQ(P("-1", "-1,8"), Czerwony);

  // "kilka": clear, the axes again, then three lines through the origin.
  KliknijOpcje(w.LiczbaWykresow, 1);
  QTest::mousePress(w.Czysc, Qt::LeftButton);
  EXPECT_EQ(Ile(Czerwony), 0);
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
  Rysuj();
  NacisnijKomorke(w.Tabele().WspB, 5);  // 0
  const struct {
    int kolumnaA;
    const char* y;  // at x = -0,7
    QRgb kolor;
  } wykresy[] = {{4, "0,7", Czerwony}, {6, "-0,7", Niebieski}, {7, "-1,4", Zielony}};
  for (const auto& g : wykresy) {
    NacisnijKomorke(w.Tabele().WspA, g.kolumnaA);
    Rysuj();
  }
  EXPECT_EQ(R().LicznikWykresow, 3);
  for (const auto& g : wykresy) EXPECT_EQ(P("-0,7", g.y), g.kolor) << g.y;
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// The circle keeps one unit on both axes: "różna" is refused with the
// message, and the drawn circle is as wide as it is high.
TEST_F(PelnaWykresy, OkragWJednakowejPodzialce) {
  ZmienRekord(4, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 1;
  });
  TFRobocza& w = OtworzPelna(4);
  ASSERT_EQ(w.Podzialka->Indeks(), 1);
  KliknijOpcje(w.Podzialka, 0);
  EXPECT_EQ(Komunikaty(), QStringList{U("Wykres okręgu wykonywany jest tylko w jednakowej podziałce osi !")});
  EXPECT_EQ(w.Podzialka->Indeks(), 1);
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);  // redrawn in "jednakowa"
  CzyscKomunikaty();

  NacisnijKomorke(w.Tabele().WspA, 2);  // 1
  NacisnijKomorke(w.Tabele().WspB, 1);  // 0
  NacisnijKomorke(w.Tabele().WspC, 8);  // 3
  Rysuj();
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // (x - 1)² + y² = 9: as many pixels to the right as upwards.
  EXPECT_EQ(PxX("4") - PxX("1"), PxY("0") - PxY("3"));
  EXPECT_GT(PxX("4") - PxX("1"), 30);
  for (const auto& [x, y] : {std::pair{"4", "0"}, {"-2", "0"}, {"1", "3"}, {"1", "-3"}})
    EXPECT_EQ(P(x, y), Czerwony) << x << "," << y;
  EXPECT_NE(P("1", "0"), Czerwony);
}

}  // namespace
}  // namespace grafinka::test
