// SPDX-License-Identifier: GPL-3.0-or-later
// The working window: its controls at their designed places and the wiring of
// their events to the handlers (URoboczaZdarzenia.cpp, URoboczaEdycja.cpp).
#include "working/URobocza.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "assets/Zasoby.h"
#include "formularz/AplikacjaOkien.h"
#include "formularz/Panel.h"
#include "plot/Uklad.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/Fokus.h"
#include "ui/GrupaOpcji.h"
#include "ui/Kolory.h"
#include "ui/Obrazki.h"
#include "ui/ObszarRysunku.h"
#include "ui/PoleEdycji.h"
#include "ui/PoleWyboru.h"
#include "ui/PrzyciskMyszy.h"
#include "ui/Suwak.h"
#include "ui/TabelaWartosci.h"
#include "ui/Zdarzenia.h"
#include "working/Katalog.h"
#include "working/Kontrolki.h"

namespace grafinka {

namespace {

// The picture the drawing area shows before anything is drawn.
QImage ObrazPoczatkowy() {
  QImage obraz = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, StosunekPikseli());
  obraz.fill(QColor(kolor::srebrny));
  QPainter p(&obraz);
  // Frame thickness. The right and bottom strips start this far before the edge, so the frame lies
  // wholly inside the picture; the strips overlap in the corners, which does not show as they
  // share one colour.
  const int g = 4;
  p.fillRect(0, 0, SzerokoscBitmapy, g, QColor(kolor::zolty));
  p.fillRect(0, WysokoscBitmapy - g, SzerokoscBitmapy, g, QColor(kolor::zolty));
  p.fillRect(0, 0, g, WysokoscBitmapy, QColor(kolor::zolty));
  p.fillRect(SzerokoscBitmapy - g, 0, g, WysokoscBitmapy, QColor(kolor::zolty));
  return obraz;
}

}  // namespace

// Positions 1..10 shorten the pause in steps of 50: 1 gives 450, 5 gives 250 and 10 gives 0. Any
// other position, 0 included, returns `poprzednie`, so the result for 1..10 is never negative.
int OpoznienieTempa(int pozycja, int poprzednie) {
  if (pozycja <= 0 || pozycja > 10) return poprzednie;
  return 500 - 50 * pozycja;
}

TFRobocza::TFRobocza(TAplikacjaOkien& app)
    : QWidget(nullptr),
      app_(app),
      wyniki_(std::make_unique<TPolaWynikow>(app)),
      granice_(std::make_unique<TGraniceOsi>(*this, app)),
      tabele_(std::make_unique<TTabeleWspolczynnikow>(*this, app)),
      wybor_(std::make_unique<TWyborRodzaju>(*this, app)),
      przeksztalcenia_(std::make_unique<TPanelPrzeksztalcen>(*this, app)) {
  InicjujZasoby();
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("Poznaj wybraną funkcję"));
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPixelSize(13);
  setFont(f);
  setAutoFillBackground(true);
  Koloruj(this, kolor::zielony, kolor::czarny);
  resize(SzerokoscTrygonometryczna, WysokoscTrygonometryczna);
  Zbuduj();
  ZbudujUkryte();
  PolaczZdarzenia();
  menu_ = std::make_unique<TMenuRysunku>(*this, app_);
  przeksztalcenia_->Zbuduj();
  if (app_.Edycja() == TEdycja::pelna) UlozPelne();
  Nazwij();
}

std::vector<QWidget*> TFRobocza::KolejnoscFokusu() const {
  std::vector<QWidget*> k = {wybor_->WyborWykresu, WartXE, TempoE, Zadania, Test, Zamknij, RysWykres};
  // The transformations panel, while it is open: right of the toolbar, or in
  // the full edition at the top of the column right of the drawing area.
  const TPanelPrzeksztalcen& p = *przeksztalcenia_;
  const std::vector<QWidget*> przeksztalcenia = {p.WspPrzeksztalcenia[0], p.WspPrzeksztalcenia[1],
                                                 p.WspPrzeksztalcenia[2], p.WspPrzeksztalcenia[3],
                                                 p.RysujPrzeksztalcenie,  p.ZamknijPrzeksztalcenia};
  const bool pelna = app_.Edycja() == TEdycja::pelna;
  if (!pelna) k.insert(k.end(), przeksztalcenia.begin(), przeksztalcenia.end());
  auto opcje = [&k](const GrupaOpcji* g) {
    for (int i = 0; i < g->LiczbaElementow(); ++i) k.push_back(g->Przycisk(i));
  };
  // The full edition's strip beside the toolbar, the drawing area, then the column right of it.
  opcje(SkalaOsiOXOY);
  opcje(Podzialka);
  const TGraniceOsi& g = *granice_;
  k.insert(k.end(), {g.XminE, g.XmaxE, g.YminE, g.YmaxE, WGore1, WLewo1, WPrawo1, WDol1, Image1});
  if (pelna) k.insert(k.end(), przeksztalcenia.begin(), przeksztalcenia.end());
  opcje(WartAB);
  k.insert(k.end(), {Edytuj, EditStop, Zapisz, tabele_->WspA, tabele_->WspB, tabele_->WspC});
  opcje(LiczbaWykresow);
  k.push_back(Czysc);
  return k;
}

// Only what can be used now: a table or limit field that its entry check
// would refuse is skipped (Tab must not be caught by the focus handed back),
// and an option group is one stop, at its chosen item.
bool TFRobocza::DostepnaDlaTab(const QWidget* w) const {
  const int k = S_().NrFunkcji;
  const bool algebraiczny = RodzajAlgebraiczny(k);
  for (const TabelaWartosci* t : tabele_->Tabele())
    if (w == t)
      return algebraiczny && TTabeleWspolczynnikow::RodzajUzywaTabeli(k, tabele_->NrTabeli(t)) &&
             (R_().TrybEdycji != TakNie::tak || WartAB->Indeks() == 0);
  for (const PoleEdycji* f : granice_->Pola())
    if (w == f) return algebraiczny && SkalaOsiOXOY->Indeks() == 0;
  for (const GrupaOpcji* g : {SkalaOsiOXOY, Podzialka, WartAB, LiczbaWykresow})
    for (int i = 0; i < g->LiczbaElementow(); ++i)
      if (w == g->Przycisk(i)) return g->Indeks() < 0 ? i == 0 : i == g->Indeks();
  return true;
}

bool TFRobocza::focusNextPrevChild(bool dalej) {
  PrzejdzFokusem(KolejnoscFokusu(), dalej, [this](const QWidget* w) { return DostepnaDlaTab(w); });
  return true;
}

void TFRobocza::Nazwij() {
  for (QWidget* c : findChildren<QWidget*>())
    if (c->accessibleName().isEmpty() && !c->toolTip().isEmpty()) c->setAccessibleName(c->toolTip());
  Zamknij->setAccessibleName(QStringLiteral("Zamknij"));
  Zamknij->setAccessibleDescription(Zamknij->toolTip());
  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k)
    Wzory[static_cast<std::size_t>(k)]->setAccessibleName(QString::fromUtf8("Wzór: ") +
                                                          QString::fromUtf8(RodzajFunkcji(k).Wzor));
  Image1->setAccessibleName(QStringLiteral("Obszar rysunku"));
  OpiszRysunek();
}

QString TFRobocza::WzorRodzaju(const QString& wzorzec) const {
  const int k = S_().NrFunkcji;
  return JestRodzajem(k) ? wzorzec.arg(QString::fromUtf8(OpisRodzaju(k)->Wzor)) : QString();
}

void TFRobocza::OpiszRysunek(const QString& tekst) {
  const QString opis = tekst.isEmpty() ? QStringLiteral("Nic nie narysowano") : tekst;
  if (Image1->accessibleDescription() == opis) return;
  Image1->setAccessibleDescription(opis);
  QAccessibleEvent e(Image1, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&e);
}

// The controls are destroyed after this part of the window; signals they send
// on the way (focus, text) must not reach its handlers any more.
TFRobocza::~TFRobocza() {
  // The search is recursive, so controls inside the panels are reached too. It works for the
  // lambdas because each connect passes `this` as the context object; a connection made without it
  // would survive this loop.
  for (QObject* o : findChildren<QObject*>()) QObject::disconnect(o, nullptr, this, nullptr);
}

TStan& TFRobocza::S() { return app_.Stan(); }
const TStan& TFRobocza::S_() const { return app_.Stan(); }
const TStanRoboczy& TFRobocza::R_() const { return app_.StanRoboczy(); }
TStanRoboczy& TFRobocza::R() { return app_.StanRoboczy(); }
TMagazynUstawien& TFRobocza::M() { return app_.Magazyn(); }
const TUstawienia& TFRobocza::RekordBiezacy() { return M().Rekord(S().NrFunkcji); }

// The position of Image1 is read once, here. A description made before the drawing area is moved
// keeps the old place, so take a new one for each drawing. `Pokaz` holds `this` and must not
// outlive the window.
TObszarRysunku TFRobocza::Obszar() {
  TObszarRysunku o;
  o.Lewa = Image1->x();
  o.Gorna = Image1->y();
  o.Pokaz = [this](const QImage& b) {
    // Every frame of a drawing stays on the screen for at least one refresh.
    const QScreen* ekran = Image1->screen();
    // The wait stands before the copy, so it is the previous frame that gets its time on the
    // screen. Without a screen the rate is passed as 0.0.
    CzekajNaKlatke(ekran ? ekran->refreshRate() : 0.0);
    Image1->Kopiuj(b);
    KlatkaPokazana();
  };
  return o;
}

std::array<QWidget*, 22> TFRobocza::Ukryte() const {
  const TPolaWynikow& w = *wyniki_;
  const TGraniceOsi& g = *granice_;
  const TTabeleWspolczynnikow& t = *tabele_;
  return {Zapisz,  LiczbaWykresow, WartAB,  SkalaOsiOXOY, Podzialka, t.WspA,  t.WspB,  t.WspC,
          w.Edit1, w.Edit2,        w.Edit3, g.XminE,      g.XmaxE,   g.YminE, g.YmaxE, Czysc,
          Edytuj,  EditStop,       WLewo1,  WPrawo1,      WGore1,    WDol1};
}

void TFRobocza::Zbuduj() {
  // The toolbar panel; the positions of its controls are inside it.
  PLiniowa = new TPanel(this, kolor::szary, 3);
  PLiniowa->setGeometry(18, 4, 475, 112);
  QWidget* p = PLiniowa;

  for (int k = 1; k <= LiczbaRodzajowFunkcji; ++k) {
    auto* im = new QLabel(p);
    im->setGeometry(TenRodzaj(k, TRodzaj::liniowa) ? 5 : 4, 4, 140, 100);
    im->setPixmap(ObrazekZasobu(ZasobWzoru(k)));
    im->setObjectName(QString::fromUtf8(RodzajFunkcji(k).ObrazWzoru));
    im->hide();
    Wzory[k] = im;
  }

  wybor_->Zbuduj(p);

  WartXE = NowePole(p, 164, 39, 73, 23, kolor::zielony, kolor::podpowiedz, false, "Wpisz wartość x");
  WartYE = NowePole(p, 237, 39, 74, 23, kolor::zielony, kolor::podpowiedz, true, "Wartość y dla podanego x");

  Zadania = NowyPrzycisk(p, 164, 68, "glif_zadania", "Instrukcje i zadania");
  Test = NowyPrzycisk(p, 201, 68, "glif_test", "Sprawdź swoje wiadomości");
  Zamknij = NowyPrzycisk(p, 238, 68, "glif_zamknij", "Zakończ program");
  Zamknij->UstawNapis(QStringLiteral("Zamknij"));
  {
    // The caption shares the 37 x 34 button with the glyph.
    QFont m = Zamknij->font();
    m.setPixelSize(9);
    Zamknij->setFont(m);
  }
  RysWykres = NowyPrzycisk(p, 275, 68, "glif_rysuj", "Rysuj wykres");

  Label5 = new QLabel(QStringLiteral("min"), p);
  Label5->move(321, 8);
  Label5->adjustSize();
  Koloruj(Label5, kolor::szary, kolor::podpowiedz);
  Label7 = new QLabel(QStringLiteral("max"), p);
  Label7->move(437, 9);
  Label7->adjustSize();
  Koloruj(Label7, kolor::szary, kolor::podpowiedz);

  TempoE = new Suwak(p);
  TempoE->setGeometry(341, 6, 93, 35);
  TempoE->UstawPozycje(5);
  TempoE->setToolTip(QStringLiteral("Tempo animacji"));
  TempoE->setFocusPolicy(Qt::StrongFocus);
  TempoE->setContextMenuPolicy(Qt::NoContextMenu);

  wyniki_->ZbudujNaPasku(p);
  // Numbers longer than the fields are cut visibly, never to look like other numbers.
  for (PoleEdycji* f : {WartYE, wyniki_->DlaZeraE, wyniki_->Zerowe1E, wyniki_->Zerowe2E})
    f->UstawSkracanie(true);

  Image1 = new ObszarRysunku(this);
  Image1->setGeometry(19, 122, SzerokoscBitmapy, WysokoscBitmapy);
  Image1->Kopiuj(ObrazPoczatkowy());
  Image1->lower();
  // The readout of a stopped presentation, in the area's top right corner.
  OdczytPrezentacji = new QLabel(Image1);
  OdczytPrezentacji->setObjectName(QStringLiteral("OdczytPrezentacji"));
  OdczytPrezentacji->setAutoFillBackground(true);
  OdczytPrezentacji->setFrameShape(QFrame::Box);
  OdczytPrezentacji->setContentsMargins(4, 2, 4, 2);
  {
    QPalette pal = OdczytPrezentacji->palette();
    pal.setColor(QPalette::Window, QColor(kolor::podpowiedz));
    pal.setColor(QPalette::WindowText, QColor(kolor::czarny));
    OdczytPrezentacji->setPalette(pal);
    QFont f = OdczytPrezentacji->font();
    f.setPointSize(10);
    f.setBold(true);
    OdczytPrezentacji->setFont(f);
  }
  OdczytPrezentacji->hide();
}

// The hidden controls: their designed places overlap, so they get a layout of
// their own right of the toolbar panel (over the drawing area, which they never
// share the screen with in the trigonometric edition; the full edition moves
// them beside it, URoboczaPelna.cpp).
void TFRobocza::ZbudujUkryte() {
  int x = 500;
  Zapisz = NowyPrzycisk(this, x, 4, "glif_zapisz", "Zapisz ustawienia");
  Czysc = NowyPrzycisk(this, x += 37, 4, "glif_czysc", "Czyść obszar wykresu");
  Edytuj = NowyPrzycisk(this, x += 37, 4, "glif_edytuj", "Edycja - możliwa");
  EditStop = NowyPrzycisk(this, x += 37, 4, "glif_editstop", "Edycja - stop");
  WLewo1 = NowyPrzycisk(this, x += 37, 4, "glif_wlewo", "Przesuń wykres w lewo");
  WPrawo1 = NowyPrzycisk(this, x += 37, 4, "glif_wprawo", "Przesuń wykres w prawo");
  WGore1 = NowyPrzycisk(this, x += 37, 4, "glif_wgore", "Przesuń wykres w górę");
  WDol1 = NowyPrzycisk(this, x += 37, 4, "glif_wdol", "Przesuń wykres w dół");

  tabele_->Zbuduj(this);

  granice_->Zbuduj(this);

  LiczbaWykresow = NowaGrupa(this, 500, 134, "Wykresy", "jeden", "kilka",
                             "...pokazywanych(animacja działa po wyborze \"jeden\")");
  WartAB = NowaGrupa(this, 655, 134, "Wartości  a, b, c", "moje", "proponowane", "Spójrz na wzór funkcji");
  SkalaOsiOXOY =
      NowaGrupa(this, 500, 196, "Skala osi OX i OY", "moja", "proponowana",
                "Wartości min. i max. wpiszesz niżej po wyborze opcji \"moja\" i uaktywnieniu edycji");
  Podzialka = NowaGrupa(this, 655, 196, "Podziałka osi", "różna", "jednakowa",
                        "...\"różna\" dostosuje wartości min i max do długości obu osi niezależnie");

  // Edit1..Edit3 with the delta, p, q symbol panels beside them.
  wyniki_->ZbudujDodatkowe(this);
}

void TFRobocza::PolaczZdarzenia() {
  connect(LiczbaWykresow, &GrupaOpcji::klikniety, this, [this] { LiczbaWykresowClick(); });
  connect(WartAB, &GrupaOpcji::klikniety, this, [this] { WartABClick(); });
  connect(SkalaOsiOXOY, &GrupaOpcji::klikniety, this, [this] { SkalaOsiOXOYClick(); });
  connect(Podzialka, &GrupaOpcji::klikniety, this, [this] { PodzialkaClick(); });
  connect(WartAB, &GrupaOpcji::prawyPrzycisk, this, [this] { PWartosciABCPopup(); });
  connect(SkalaOsiOXOY, &GrupaOpcji::prawyPrzycisk, this, [this] { PSkalaOsiPopup(); });
  connect(Podzialka, &GrupaOpcji::prawyPrzycisk, this, [this] { PPodzialkaOsiPopup(); });
  connect(TempoE, &Suwak::zmieniony, this, [this](int) { TempoEChange(); });

  connect(Czysc, &TPrzyciskMyszy::wcisniety, this, [this](Qt::MouseButton b) { CzyscMouseDown(b); });
  connect(Zadania, &TPrzyciskMyszy::wcisniety, this, [this](Qt::MouseButton b) { ZadaniaMouseDown(b); });
  connect(Test, &TPrzyciskMyszy::wcisniety, this, [this](Qt::MouseButton b) { TestMouseDown(b); });
  connect(Zamknij, &TPrzyciskMyszy::wcisniety, this, [this](Qt::MouseButton b) { ZamknijMouseDown(b); });
  connect(RysWykres, &TPrzyciskMyszy::wcisniety, this, [this](Qt::MouseButton b) { RysWykresMouseDown(b); });
  connect(Edytuj, &TPrzyciskMyszy::wcisniety, this, [this](Qt::MouseButton b) { EdytujMouseDown(b); });
  connect(EditStop, &TPrzyciskMyszy::wcisniety, this, [this](Qt::MouseButton b) { EditStopMouseDown(b); });
  connect(Zapisz, &TPrzyciskMyszy::wcisniety, this, [this](Qt::MouseButton b) { ZapiszMouseDown(b); });
  for (TPrzyciskMyszy* s : {WLewo1, WPrawo1, WGore1, WDol1})
    connect(s, &TPrzyciskMyszy::wcisniety, this, [this, s](Qt::MouseButton b) { StrzalkaMouseDown(s, b); });

  WartXE->UstawFiltr([this](QChar c) { return WartXEKeyPress(c); });
  connect(WartXE, &PoleEdycji::klawiszPuszczony, this, [this](int klawisz) {
    // Escape does nothing in the field, its release included.
    if (klawisz != Qt::Key_Escape) WartXEKeyUp();
  });
  WartYE->UstawFiltr([this](QChar c) { return WartYEKeyPress(c); });
}

// The close is never refused. Qt would hide an accepted window after this handler returns; hiding
// it here first means the window is already off the screen when the application object is told.
void TFRobocza::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();
  hide();
  app_.RoboczaZamknieta();
}

}  // namespace grafinka
