// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/UTest.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <memory>

#include "druk/Dialogi.h"
#include "druk/Dokument.h"
#include "formularz/AplikacjaOkien.h"
#include "formularz/OknoDialogowe.h"
#include "formularz/Panel.h"
#include "lessons/PoleHasla.h"
#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/Fokus.h"
#include "ui/GranicaBledow.h"
#include "ui/Komunikat.h"
#include "ui/Plotno.h"
#include "ui/PoleEdycji.h"

namespace grafinka {

namespace {

constexpr int Margines = 16;
constexpr int WysokoscWiersza = 24;
constexpr int WidoczneWiersze = 15;

// A line of text in an entry's frame: read-only and without focus, so neither Tab nor a click
// brings the caret into it.
PoleEdycji* NowePole(QWidget* rodzic, int x, int y, int w, int h, const QString& tekst = {}) {
  auto* p = new PoleEdycji(rodzic);
  p->setGeometry(x, y, w, h);
  p->setReadOnly(true);
  p->setFocusPolicy(Qt::NoFocus);
  p->UstawTekstOdPoczatku(tekst);
  return p;
}

}  // namespace

TSiatkaPytan::TSiatkaPytan(QWidget* rodzic) : QTableWidget(WierszeTestu, 2, rodzic) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // The style's own minimum section size may be larger than the 25 pixel column and the 24 pixel
  // rows set below, so it is lowered first.
  horizontalHeader()->setMinimumSectionSize(1);
  setColumnWidth(0, 614);
  setColumnWidth(1, 25);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::NoContextMenu);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);
  setWordWrap(false);
  // The chosen cell shows only the focus frame, so a mark is never hidden under the highlight.
  QPalette pal = palette();
  pal.setColor(QPalette::Highlight, pal.color(QPalette::Base));
  pal.setColor(QPalette::HighlightedText, pal.color(QPalette::Text));
  setPalette(pal);
  // Every cell gets its item here. UstawEdycje and SrodekKomorki use item() without a null check,
  // so no item may be taken out later.
  for (int w = 0; w < WierszeTestu; ++w)
    for (int k = 0; k < 2; ++k) setItem(w, k, new QTableWidgetItem());
  // Bold questions keep a block's question apart from its four answers. Only
  // the weight is set, so the rest of the font still follows the grid's own.
  QFont gruba;
  gruba.setBold(true);
  for (int w = 0; w < WierszeTestu; ++w)
    if (JestWierszemPytania(w)) item(w, 0)->setFont(gruba);
  // Needs the items made above, as it sets their flags.
  UstawEdycje(false);
}

QString TSiatkaPytan::Tekst(int wiersz, int kol) const {
  const QTableWidgetItem* i = item(wiersz, kol);
  return i ? i->text() : QString();
}

void TSiatkaPytan::UstawTekst(int wiersz, int kol, const QString& tekst) {
  if (QTableWidgetItem* i = item(wiersz, kol)) i->setText(tekst);
}

// A copy of the cell texts only. What is being typed in an open cell editor is not in it yet, so
// callers that need it run ZatwierdzEdytor first.
TSiatkaTestu TSiatkaPytan::Siatka() const {
  TSiatkaTestu s;
  for (int w = 0; w < WierszeTestu; ++w)
    for (int k = 0; k < 2; ++k) s(w, k) = Tekst(w, k);
  return s;
}

// Writes only the cells that differ, so unchanged ones cause no change signal or repaint.
void TSiatkaPytan::UstawSiatke(const TSiatkaTestu& s) {
  for (int w = 0; w < WierszeTestu; ++w)
    for (int k = 0; k < 2; ++k)
      if (Tekst(w, k) != s(w, k)) UstawTekst(w, k, s(w, k));
}

void TSiatkaPytan::UstawEdycje(bool mozna) {
  // New flags and triggers only keep further editors from opening; one that is already open has to
  // be committed and closed here.
  if (!mozna) ZatwierdzEdytor();
  edycja_ = mozna;
  const Qt::ItemFlags stale = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  for (int w = 0; w < WierszeTestu; ++w) {
    item(w, 0)->setFlags(mozna ? stale | Qt::ItemIsEditable : stale);
    // Column 1 is never editable by typing, not even for the teacher: marks come from clicks and
    // from UstawSiatke, so a click leaves either Znacznik or nothing.
    item(w, 1)->setFlags(stale);
  }
  setEditTriggers(mozna ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                        : QAbstractItemView::NoEditTriggers);
}

void TSiatkaPytan::ZatwierdzEdytor() {
  if (state() != QAbstractItemView::EditingState) return;
  // The open editor belongs to the current cell. commitData puts its text into the item before
  // closeEditor takes the editor away; NoHint keeps the view from opening another cell.
  if (QWidget* edytor = indexWidget(currentIndex())) {
    commitData(edytor);
    closeEditor(edytor, QAbstractItemDelegate::NoHint);
  }
}

QPoint TSiatkaPytan::SrodekKomorki(int wiersz, int kol) {
  // Scrolling comes first, because visualItemRect depends on the scroll position; the point
  // returned is in viewport coordinates.
  scrollToItem(item(wiersz, kol));
  return visualItemRect(item(wiersz, kol)).center();
}

// Space (and Enter, outside editing) on a row marks or unmarks its answer, as
// a press in the mark column does; a teacher edits column 0 as before.
void TSiatkaPytan::keyPressEvent(QKeyEvent* e) {
  // The first key on a grid without a current cell starts at the first answer.
  const int k = e->key();
  if (!currentIndex().isValid() && (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Space)) {
    setCurrentCell(1, 1);
    if (k != Qt::Key_Space) {
      e->accept();
      return;
    }
  }
  const bool klawisz = (e->key() == Qt::Key_Space ||
                        (!edycja_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))) &&
                       (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !e->isAutoRepeat();
  if (klawisz && state() != QAbstractItemView::EditingState && (!edycja_ || currentColumn() == 1) &&
      currentRow() >= 0) {
    e->accept();
    emit wcisniety(Qt::LeftButton, SrodekKomorki(currentRow(), 1));
    return;
  }
  QTableWidget::keyPressEvent(e);
}

void TSiatkaPytan::paintEvent(QPaintEvent* e) {
  QTableWidget::paintEvent(e);
  if (!hasFocus() || !FokusZKlawiatury(this) || currentRow() < 0) return;
  const QRect r =
      visualRect(model()->index(currentRow(), 0)).united(visualRect(model()->index(currentRow(), 1)));
  QPainter p(viewport());
  RysujPierscien(p, QRectF(r), devicePixelRatioF());
}

void TSiatkaPytan::currentChanged(const QModelIndex& teraz, const QModelIndex& poprzedni) {
  QTableWidget::currentChanged(teraz, poprzedni);
  viewport()->update();
}

void TSiatkaPytan::mousePressEvent(QMouseEvent* e) {
  // Sent before the base class handles the press, so the mark changes before the current cell
  // does. The position is in viewport coordinates, as rowAt and columnAt expect.
  emit wcisniety(e->button(), e->position().toPoint());
  QTableWidget::mousePressEvent(e);
}

// The second press of a double click is a press as well.
void TSiatkaPytan::mouseDoubleClickEvent(QMouseEvent* e) {
  // Without this, the second of two quick clicks would be lost; with it, a double click on an
  // empty mark cell sets the mark and removes it again.
  emit wcisniety(e->button(), e->position().toPoint());
  QTableWidget::mouseDoubleClickEvent(e);
}

TPanel* TFTest::NowyPanelOstrzezenia(const QString& tekst, QColor kolor, int wysokosc) {
  auto* p = new TPanel(this, kolor, 2);
  const int szer = 560;
  // The panel is centred on the grid, so PytaniaS must have its final geometry before this is
  // called.
  const QRect s = PytaniaS->geometry();
  p->setGeometry(s.x() + (s.width() - szer) / 2, s.y() + (s.height() - wysokosc) / 2, szer, wysokosc);
  // The text ends 44 pixels above the bottom edge, clear of the buttons that stand 36 pixels above
  // it. At height 100 it gets 46 pixels.
  NapisOstrzezenia(p, tekst, QRect(14, 10, szer - 28, wysokosc - 10 - 44), kolor == QColor(kolor::czerwony));
  p->hide();
  return p;
}

namespace {

// The row of buttons at the top, left to right; x from the margin.
struct TOpisPrzycisku {
  // A pointer to the window's member, so that the constructor can make each button in one loop and
  // store it under its own name.
  QPushButton* TFTest::*pole;
  int x, w;
  const char* napis;  // UTF-8
  const char* podpowiedz;
  void (TFTest::*klik)();
};
constexpr TOpisPrzycisku PrzyciskiGorne[] = {
    {&TFTest::Button1, 0, 90, "ZAMKNIJ", "Zamknij to okno", &TFTest::Button1Click},
    {&TFTest::BEdytuj, 98, 90, "EDYTUJ", "Będzie możliwe pisanie własnego testu", &TFTest::BEdytujClick},
    {&TFTest::Button4, 196, 90, "ZAPISZ", "Zapiszesz swój test na dysku", &TFTest::Button4Click},
    {&TFTest::Button2, 294, 90, "SPRAWDŹ", "Otrzymasz wynik testu", &TFTest::Button2Click},
    // After the designed buttons, clear of the password panel on the right.
    {&TFTest::BDrukuj, 392, 82, "DRUKUJ",
     "Wydrukujesz test w jednej wersji albo w grupach A–D, także z kartą odpowiedzi, albo zapiszesz go "
     "jako PDF (z kluczem odpowiedzi po podaniu hasła)",
     &TFTest::BDrukujClick},
};

// The score fields under the buttons; the two numbers in a larger font.
struct TOpisPola {
  PoleEdycji* TFTest::*pole;
  int x, w;
  const char* tekst;  // UTF-8, or none
  bool liczba;
};
constexpr TOpisPola PolaWyniku[] = {
    {&TFTest::Edit1, 0, 150, "Punktów można uzyskać", false},
    {&TFTest::Edit2, 152, 44, nullptr, true},
    {&TFTest::Edit3, 220, 80, "Twój wynik", false},
    {&TFTest::Wynik, 302, 44, nullptr, true},
};

// The warning panels over the grid, each with its OK button; an OK without a
// handler only hides its panel. Ostrzezenie has two buttons of its own.
struct TOpisOstrzezenia {
  TPanel* TFTest::*pole;
  const char* tekst;  // UTF-8
  bool czerwony;      // or the tooltip colour
  // Null for Ostrzezenie, which UtworzOstrzezenia then skips when it makes the OK buttons.
  QPushButton* TFTest::*ok;
  void (TFTest::*klik)();
};
constexpr TOpisOstrzezenia Ostrzezenia[] = {
    {&TFTest::Uwaga1,
     "Zaznaczyłeś(aś) więcej niż jedną odpowiedź ! Popraw, ponieważ odpowiedź na to pytanie uznana będzie za "
     "błędną !",
     true, &TFTest::Button5, nullptr},
    {&TFTest::Uwaga2, "Zaznaczyłeś(aś) więcej niż jedną prawidłową odpowiedź ! Musisz poprawić test !", true,
     &TFTest::Button6, nullptr},
    {&TFTest::Uwaga3,
     "Test nie będzie zapisany, ponieważ zauważono błędy w Twoich wpisach ! Popraw i zapisz ponownie !", true,
     &TFTest::Button7, nullptr},
    {&TFTest::Informacja,
     "Możesz teraz układać swój test. Pamiętaj, aby go zapisać. Będzie można z nim pracować po ponownym "
     "otwarciu tego okna",
     false, &TFTest::Button8, &TFTest::Button8Click},
    {&TFTest::Ostrzezenie,
     "Nie zaznaczyłeś(aś) wszystkich odpowiedzi ! Możesz jeszcze tylko jeden raz sprawdzić wypełniony test !",
     true, nullptr, nullptr},
};

}  // namespace

TFTest::TFTest(TAplikacjaOkien& app) : TOknoLekcji(nullptr, FlagiOknaDialogowego), app_(app) {
  UstawZamiennikiCzcionek();
  UstawOknoDialogowe(this, QString::fromUtf8("Sprawdź swoje wiadomości"), 743, 493, QColor(kolor::srebrny));
  setFont(CzcionkaFormularza(11));

  for (const TOpisPrzycisku& o : PrzyciskiGorne) {
    this->*o.pole = NowyPrzycisk(this, Margines + o.x, 10, o.w, 25, QString::fromUtf8(o.napis),
                                 QString::fromUtf8(o.podpowiedz));
    Podlacz(this->*o.pole, o.klik);
  }

  // The button opens its menu: each version entry prints at once.
  MDrukuj = new QMenu(this);
  const char* const wersje[] = {"Jedna wersja", "Grupy A i B", "Grupy A, B i C", "Grupy A, B, C i D"};
  for (int g = 1; g <= 4; ++g)
    connect(MDrukuj->addAction(QString::fromUtf8(wersje[g - 1])), &QAction::triggered, this, [this, g] {
      Chron([this, g] {
        GrupyDruku = g;
        BDrukujClick();
      });
    });
  MDrukuj->addSeparator();
  QAction* karta = MDrukuj->addAction(QString::fromUtf8("Z kartą odpowiedzi"));
  karta->setCheckable(true);
  connect(karta, &QAction::toggled, this, [this](bool z) { KartaDruku = z; });
  BDrukuj->setMenu(MDrukuj);

  PytaniaS = new TSiatkaPytan(this);
  const int szerSiatki =
      614 + 25 + 2 * PytaniaS->frameWidth() + PytaniaS->verticalScrollBar()->sizeHint().width();
  const int wysSiatki = WidoczneWiersze * WysokoscWiersza + 2 * PytaniaS->frameWidth();
  PytaniaS->setGeometry(Margines, 112, szerSiatki, wysSiatki);
  connect(PytaniaS, &TSiatkaPytan::wcisniety, this,
          [this](Qt::MouseButton b, QPoint p) { Chron([&] { PytaniaSMouseDown(b, p); }); });

  UtworzNaglowki();

  const TPanelHasla ph = UtworzPanelHasla(this, Margines + 743 - 2 * Margines - 233, 7);
  PEdytuj = ph.Panel;
  LHaslo = ph.Etykieta;
  EHaslo = ph.Pole;
  EHaslo->UstawLimitZnakow(5);
  Button3 = ph.Ok;
  Podlacz(Button3, &TFTest::Button3Click);

  UtworzOstrzezenia();

  PytaniaS->setAccessibleName(QStringLiteral("Odpowiedzi"));
  PytaniaS->setAccessibleDescription(
      QString::fromUtf8("Strzałki wybierają wiersz, spacja zaznacza odpowiedź albo usuwa zaznaczenie"));
  EHaslo->setAccessibleName(QString::fromUtf8("Hasło"));
  Button3->setAccessibleName(QString::fromUtf8("OK – potwierdź hasło"));
  Edit2->setAccessibleName(QString::fromUtf8("Punktów można uzyskać"));
  Wynik->setAccessibleName(QString::fromUtf8("Twój wynik"));
  for (const TOpisOstrzezenia& o : Ostrzezenia)
    (this->*o.pole)->setAccessibleName(QString::fromUtf8(o.tekst));
  // The warnings lie over the grid: their buttons come before it.
  UstawKolejnosc({Button1, BEdytuj, Button4, Button2, BDrukuj, EHaslo, Button3, Button5, Button6, Button7,
                  Button8, Button9, Button10, PytaniaS});
  for (const TOpisOstrzezenia& o : Ostrzezenia) ObserwujPanel(this->*o.pole, PytaniaS);
}

void TFTest::Podlacz(QPushButton* b, void (TFTest::*h)()) {
  // The handler pointer is captured by value because the connection outlives this call. Chron runs
  // the handler inside the error boundary, so handlers may let a failed file read throw.
  connect(b, &QPushButton::clicked, this, [this, h] { Chron([this, h] { (this->*h)(); }); });
}

// The score fields, then the two headers over the grid, which take the
// window's whole width: the teacher's one is long.
void TFTest::UtworzNaglowki() {
  const int y2 = 46;
  for (const TOpisPola& o : PolaWyniku) {
    PoleEdycji* p =
        NowePole(this, Margines + o.x, y2, o.w, 22, o.tekst ? QString::fromUtf8(o.tekst) : QString());
    if (o.liczba) p->setFont(CzcionkaFormularza(13));
    this->*o.pole = p;
  }
  // The headers take y from 78 to 102 and the grid starts at 112; a change of either height has to
  // keep this order.
  const int y3 = y2 + 32;
  const int szerNagl = 743 - 2 * Margines;
  Nagl1 =
      NowePole(this, Margines, y3, szerNagl, 24,
               QString::fromUtf8("Klikaj obok wybranych odpowiedzi(w prawej kolumnie). Omyłkowe zaznaczenie "
                                 "usuniesz klikając je. "));
  // Lies in the same place as Nagl1, so only one of them may be visible. FormActivate shows the
  // pupil's header, Button3Click swaps in the teacher's.
  Nagl2 =
      NowePole(this, Margines, y3, szerNagl, 24,
               QString::fromUtf8("Swój test układaj wg zasady: jedno pytanie/4 odpowiedzi do wyboru. Kliknij "
                                 "prawą kolumnę by zaznaczyć jedną prawidłową odpowiedź"));
  Nagl2->hide();
}

// All panels first, then their buttons, so the focus order is the designed one.
void TFTest::UtworzOstrzezenia() {
  for (const TOpisOstrzezenia& o : Ostrzezenia)
    this->*o.pole = NowyPanelOstrzezenia(QString::fromUtf8(o.tekst),
                                         o.czerwony ? QColor(kolor::czerwony) : KolorTlaPodpowiedzi(), 100);
  for (const TOpisOstrzezenia& o : Ostrzezenia) {
    if (!o.ok) continue;
    TPanel* p = this->*o.pole;
    QPushButton* b = NowyPrzycisk(p, (p->width() - 75) / 2, p->height() - 36, 75, 25, QStringLiteral("OK"));
    this->*o.ok = b;
    if (o.klik)
      Podlacz(b, o.klik);
    else
      connect(b, &QPushButton::clicked, p, &QWidget::hide);
  }
  const int szerOstrz = 230;
  const int odstep = 20;
  // Centres the pair with its gap: (560 - 460 - 20) / 2 = 40, so the buttons start at 40 and 290.
  const int x0 = (Ostrzezenie->width() - 2 * szerOstrz - odstep) / 2;
  Button9 = NowyPrzycisk(Ostrzezenie, x0, Ostrzezenie->height() - 36, szerOstrz, 25,
                         QString::fromUtf8("DOKOŃCZĘ I WTEDY SPRAWDZĘ"));
  Button10 = NowyPrzycisk(Ostrzezenie, x0 + szerOstrz + odstep, Ostrzezenie->height() - 36, szerOstrz, 25,
                          QString::fromUtf8("DECYDUJĘ SIĘ NA SPRAWDZENIE"));
  // Hiding is enough here: Button2Click has already counted the check that raised the warning, so
  // the next SPRAWDŹ scores without asking again.
  connect(Button9, &QPushButton::clicked, Ostrzezenie, &QWidget::hide);
  Podlacz(Button10, &TFTest::Button10Click);
}

void TFTest::FormActivate() {
  for (TPanel* p : {Uwaga1, Uwaga2, Uwaga3, Ostrzezenie, Informacja}) p->hide();
  LicznikSprawdzen = 0;
  PytaniaS->ZatwierdzEdytor();
  TSiatkaTestu pusta;
  PytaniaS->UstawSiatke(pusta);
  PEdytuj->hide();
  EHaslo->UstawKomunikat(PoczatekHasla);
  Nagl1->show();
  Nagl2->hide();
  PytaniaS->UstawEdycje(false);
  // Locked before the file is read, so a failed read never leaves the
  // previous opening's editing on.
  Edycja = TakNie::nie;
  PytaniaS->scrollToTop();
  wczytane_.Zapomnij();
  try {
    WczytajTest();
  } catch (const EUszkodzonyRekord&) {
    // Nothing of a damaged record is shown; the password still guards editing.
    HasloTestu = QString::fromStdString(app_.Magazyn().WczytajHaslo());
    Mozliwe = 0;
    Edit2->UstawTekstOdPoczatku(QStringLiteral("   0"));
    Wynik->UstawTekstOdPoczatku(QStringLiteral("    0"));
    throw;
  }
  Edycja = TakNie::nie;
  HasloTestu = QString::fromStdString(app_.Magazyn().WczytajHaslo());
  PoliczMozliwe();
  Wynik->UstawTekstOdPoczatku(QStringLiteral("    0"));
  // The answers first, never the button that closes the window. Opened by a
  // key, the first answer is the current cell; opened by the mouse, none is,
  // so no cell shows a focus frame the window did not show before.
  if (OstatnioKlawiatura())
    PytaniaS->setCurrentCell(1, 1);
  else
    PytaniaS->setCurrentIndex(QModelIndex());
  PytaniaS->setFocus(Qt::OtherFocusReason);
}

void TFTest::WczytajTest() {
  TMagazynUstawien& m = app_.Magazyn();
  m.Otworz();
  m.CzytajRekord(app_.Stan().NrFunkcji);
  m.Zamknij();
  wczytane_.Zapamietaj(m.Rekord(0));
  m.SprawdzOdczytany(app_.Stan().NrFunkcji);
  // Every cell anew, column 1 empty.
  TSiatkaTestu s;
  grafinka::WczytajTest(m.Rekord(0), s);
  PytaniaS->UstawSiatke(s);
}

void TFTest::PoliczMozliwe() {
  TMagazynUstawien& m = app_.Magazyn();
  m.Otworz();
  m.CzytajRekord(app_.Stan().NrFunkcji);
  m.Zamknij();
  m.SprawdzOdczytany(app_.Stan().NrFunkcji);
  Mozliwe = grafinka::PoliczMozliwe(m.Rekord(0));
  Edit2->UstawTekstOdPoczatku(QStringLiteral("   ") + QString::number(Mozliwe));
}

void TFTest::Button1Click() { close(); }

void TFTest::Button2Click() {
  Sprawdz();
  // Counted whatever Sprawdz did. A finished test goes 0, 2, 4 and is scored twice. After the
  // warning the counter is 1; one more scoring, by SPRAWDŹ or by Button10, makes it 3, and Sprawdz
  // refuses anything above 2.
  LicznikSprawdzen += 1;
}

void TFTest::BEdytujClick() {
  if (!app_.EdycjaDozwolona()) return;
  PEdytuj->show();
  EHaslo->setFocus(Qt::OtherFocusReason);
}

void TFTest::Button3Click() {
  WpisaneHaslo = EHaslo->text();
  if (WpisaneHaslo != HasloTestu) {
    // The panel stays open and the message is selected, so the next attempt replaces it.
    EHaslo->UstawKomunikat(BladHasla);
    EHaslo->setFocus(Qt::OtherFocusReason);
    return;
  }
  PEdytuj->hide();
  Nagl2->show();
  Nagl1->hide();
  // Edycja drives the rest of the window: it allows saving, stops scoring, picks the warning for
  // double marks and adds the answer key to the print. The grid keeps its own switch, so both are
  // set together.
  Edycja = TakNie::tak;
  PytaniaS->UstawEdycje(true);
  Informacja->show();
  Informacja->raise();
}

void TFTest::Button4Click() {
  if (Edycja != TakNie::tak) {
    PokazKomunikat(QString::fromUtf8("Zapisywanie jest możliwe tylko podczas \"włączonej\" edycji !"));
    return;
  }
  if (!app_.ZapisDozwolony()) return;
  ZapiszTest();
}

void TFTest::Button8Click() {
  // The right answers appear only when the teacher confirms the information panel; until then the
  // grid shows the marks it had.
  PokazOdpowiedzi();
  Informacja->hide();
}

void TFTest::Button10Click() {
  OcenTest();
  // The warning's check has already counted 1, so this makes 3 and the next SPRAWDŹ is refused. A
  // scoring that throws leaves before this line: the counter and the panel stay as they were.
  LicznikSprawdzen += 2;
  Ostrzezenie->hide();
}

void TFTest::PytaniaSMouseDown(Qt::MouseButton, QPoint pozycja) {
  const int wiersz = PytaniaS->rowAt(pozycja.y());
  const int kol = PytaniaS->columnAt(pozycja.x());
  // rowAt gives -1 below the last row and columnAt gives -1 beside the columns. Question rows take
  // no mark, so a click there does nothing.
  if (wiersz < 0 || kol != 1 || JestWierszemPytania(wiersz)) return;
  // Taking a mark away cannot create a double one, so no check follows.
  if (!PytaniaS->Tekst(wiersz, 1).isEmpty()) {
    PytaniaS->UstawTekst(wiersz, 1, QString());
    return;
  }
  PytaniaS->UstawTekst(wiersz, 1, Znacznik);
  SprawdzZaznaczenia();
  // Against its name, Wielokrotne is "nie" when some question has more than one mark. The new mark
  // stays in the grid either way; the panel only warns, with Uwaga1 for the pupil and Uwaga2 for
  // the teacher.
  if (Wielokrotne == TakNie::nie) {
    TPanel* p = Edycja == TakNie::nie ? Uwaga1 : Edycja == TakNie::tak ? Uwaga2 : nullptr;
    if (p) {
      p->show();
      p->raise();
    }
  }
}

void TFTest::SprawdzZaznaczenia() {
  Wielokrotne = grafinka::SprawdzZaznaczenia(PytaniaS->Siatka()) ? TakNie::tak : TakNie::nie;
}

void TFTest::Sprawdz() {
  if (Edycja == TakNie::tak) {
    PokazKomunikat(QString::fromUtf8(
        "Przeprowadzenie testu będzie możliwe po zamknięciu i ponownym otwarciu tego okna !"));
  } else if (LicznikSprawdzen > 2) {
    PokazKomunikat(
        QString::fromUtf8("Już sprawdzałeś swoje wyniki ! Przeprowadzenie testu będzie możliwe po "
                          "zamknięciu i ponownym otwarciu tego okna !"));
  } else if (LiczbaZaznaczen(PytaniaS->Siatka()) < Mozliwe && LicznikSprawdzen == 0) {
    // Reached only at the first check, for instance with 7 marks where Mozliwe is 10. Nothing is
    // scored yet: the pupil goes back with Button9 or has the test scored as it is with Button10.
    Ostrzezenie->show();
    Ostrzezenie->raise();
  } else {
    OcenTest();
    // Together with the step in Button2Click a scoring counts 2, while the warning alone counts 1.
    LicznikSprawdzen += 1;
    // A warning still on screen would offer one more scoring of changed answers.
    Ostrzezenie->hide();
  }
}

void TFTest::OcenTest() {
  TMagazynUstawien& m = app_.Magazyn();
  // The right answers always come from the file.
  m.Otworz();
  m.CzytajRekord(app_.Stan().NrFunkcji);
  m.Zamknij();
  m.SprawdzOdczytany(app_.Stan().NrFunkcji);
  Punkty = grafinka::OcenTest(PytaniaS->Siatka(), m.Rekord(0));
  Wynik->UstawTekstOdPoczatku(QStringLiteral("   ") + QString::number(Punkty));
}

// The right answers of the test the grid shows, as this opening read it from
// the file: the table's copy may be another version (an import, another copy).
void TFTest::PokazOdpowiedzi() {
  auto r = std::make_unique<TUstawienia>();
  wczytane_.Odczytaj(*r);
  TSiatkaTestu s = PytaniaS->Siatka();
  grafinka::PokazOdpowiedzi(*r, s);
  PytaniaS->UstawSiatke(s);
}

void TFTest::SprawdzWpisy() {
  Poprawny = grafinka::SprawdzWpisy(PytaniaS->Siatka()) ? TakNie::tak : TakNie::nie;
}

void TFTest::ZapiszTest() {
  PytaniaS->ZatwierdzEdytor();
  SprawdzWpisy();
  if (Poprawny != TakNie::tak) {
    Uwaga3->show();
    Uwaga3->raise();
    return;
  }
  // The questions go into the record as the file holds it now, nothing else
  // of it changes, and a change of them made since this opening read them is
  // not overwritten without asking.
  const TSiatkaTestu siatka = PytaniaS->Siatka();
  const int k = app_.Stan().NrFunkcji;
  TMagazynUstawien& m = app_.Magazyn();
  const bool zapisany = m.ZapiszPytajac(
      k, wczytane_,
      [&] {
        return m.ZapiszTest(
            k, [&](TUstawienia& r) { ZapiszPytania(siatka, r); }, &wczytane_);
      },
      [](const std::string& t) { return ZapytajKomunikat(QString::fromStdString(t), OdpowiedziNaZmiane); },
      [&] { WczytajPonownie(); });
  if (zapisany) OstrzezPustymPytaniem(m.Rekord(k));
}

// The file's test replaces the teacher's in the grid, its right answers
// marked, and editing goes on.
void TFTest::WczytajPonownie() {
  for (TPanel* p : {Uwaga1, Uwaga2, Uwaga3, Ostrzezenie, Informacja}) p->hide();
  PytaniaS->ZatwierdzEdytor();
  WczytajTest();
  PoliczMozliwe();
  PokazOdpowiedzi();
}

// The test ends at its first empty question: filled ones after it are saved
// but no pupil sees them, nor does this window show them again.
void TFTest::OstrzezPustymPytaniem(const TUstawienia& r) {
  const auto pusty = [&](int q) { return r.Pytania[static_cast<std::size_t>(q)].Tresc.Dlugosc == 0; };
  int pierwszy = 0;
  while (pierwszy < PytaniaTestu && !pusty(pierwszy)) ++pierwszy;
  QStringList dalsze;
  for (int q = pierwszy + 1; q < PytaniaTestu; ++q)
    if (!pusty(q)) dalsze << QString::number(q + 1);
  if (dalsze.isEmpty()) return;
  PokazKomunikat(QString::fromUtf8("Test jest zapisany, ale pytanie %1 jest puste, a po nim %2 wypełnione "
                                   "(%3). Test kończy się na pierwszym pustym pytaniu, więc uczniowie nie "
                                   "zobaczą dalszych pytań. Wpisz pytanie %1 albo przenieś następne pytania "
                                   "wyżej i zapisz test ponownie.")
                     .arg(pierwszy + 1)
                     .arg(QString::fromUtf8(dalsze.size() == 1 ? "jest pytanie" : "są pytania"))
                     .arg(dalsze.join(QStringLiteral(", "))));
}

void TFTest::BDrukujClick() {
  TMagazynUstawien& m = app_.Magazyn();
  const int k = app_.Stan().NrFunkcji;
  // What is printed is the test as stored, like the right answers of a scoring.
  m.Otworz();
  m.CzytajRekord(k);
  m.Zamknij();
  m.SprawdzOdczytany(k);
  const TUstawienia zapisany = m.Rekord(0);
  const bool klucz = Edycja == TakNie::tak;
  if (klucz && TestZmieniony(zapisany)) {
    PokazKomunikat(
        QString::fromUtf8("Test został zmieniony i nie jest zapisany. Zapisz go, a potem drukuj !"));
    return;
  }
  druk::TDokument d;
  try {
    druk::TOpcjeTestu o;
    o.Klucz = klucz;
    o.Grupy = GrupyDruku;
    o.Karta = KartaDruku;
    d = druk::ArkuszTestu(k, zapisany, o);
  } catch (const druk::EPustyDokument& e) {
    PokazKomunikat(QString::fromUtf8(e.what()));
    return;
  }
  const QString nazwa = QStringLiteral("test-") + druk::NazwaPliku(QString::fromUtf8(NazwaRodzaju(k)));
  const QString wersja = GrupyDruku > 1 ? nazwa + QStringLiteral("-grupy") : nazwa;
  druk::DrukujZDialogiem(this, d, klucz ? wersja + QStringLiteral("-klucz") : wersja);
}

bool TFTest::TestZmieniony(const TUstawienia& zapisany) {
  // Text still in an open editor counts as a change too.
  PytaniaS->ZatwierdzEdytor();
  const TSiatkaTestu biezaca = PytaniaS->Siatka();
  TSiatkaTestu wzor;
  // The stored test is laid out as an opening would show it, so both grids can be compared row by
  // row.
  grafinka::WczytajTest(zapisany, wzor);
  for (int w = 0; w < WierszeTestu; ++w)
    if (biezaca(w, 0) != wzor(w, 0)) return true;
  // Marks are compared once the right answers are on show (or were marked anew).
  if (LiczbaZaznaczen(biezaca) == 0) return false;
  // The pattern gets the stored right answers. If the file says 2 and the grid has its mark on 3,
  // both rows differ and the first one found is enough; a missing or an extra mark counts as well.
  grafinka::PokazOdpowiedzi(zapisany, wzor);
  for (int w = 0; w < WierszeTestu; ++w)
    if ((biezaca(w, 1) == Znacznik) != (wzor(w, 1) == Znacznik)) return true;
  return false;
}

}  // namespace grafinka
