// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UTytul.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <span>

#include "app/Aplikacja.h"
#include "formularz/OknoDialogowe.h"
#include "formularz/Panel.h"
#include "ui/Fokus.h"
#include "ui/GranicaBledow.h"
#include "ui/Kolory.h"
#include "ui/Komunikat.h"
#include "ui/Obrazki.h"
#include "ui/PoleEdycji.h"
#include "ui/PrzyciskMyszy.h"
#include "working/Katalog.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {

const QString TekstFiltru = QStringLiteral("Możesz wpisać tylko literę lub cyfrę oraz użyć Backspace !");
// The limit of 5 named here is the one UtworzPanelHasla sets on Edit1; change them together.
const QString TekstBrakHasla = QString::fromUtf8("Wpisz hasło (od 1 do 5 liter lub cyfr).");
const QString TekstZamykania =
    QStringLiteral("Wciśnij przycisk \"OK\" i chwilę poczekaj - nastąpi zamknięcie programu.");

QPixmap Obrazek(const QString& nazwa) { return ObrazekZasobu(QStringLiteral(":/grafinka/") + nazwa); }

QLabel* Etykieta(QWidget* rodzic, const QString& tekst, int x, int y, const QFont& czcionka, QColor kolor) {
  auto* l = new QLabel(tekst, rodzic);
  l->setFont(czcionka);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, kolor);
  l->setPalette(pal);
  // No layout manages these labels, so each is sized to its text here, after the font is set.
  l->move(x, y);
  l->adjustSize();
  return l;
}

// Classic text output: (x, y) is the top-left corner of the text cell.
void TekstOd(QPainter& p, int x, int y, const QString& tekst) {
  // With a rectangle and top alignment, y is the top of the text, where drawText with a bare point
  // would take it as the baseline. The rectangle is far larger than the title texts, so it does
  // not clip them.
  p.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tekst);
}

}  // namespace

bool ZnakHasla(QChar znak) {
  static const QString polskie = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  const char16_t c = znak.unicode();
  // 8 is the code of Backspace, which has to pass or the user could not correct a typing error.
  if (c == 8) return true;
  if (c >= u'0' && c <= u'9') return true;
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  // The search is case-sensitive, which is why the string lists both small and capital letters.
  return polskie.contains(znak);
}

// The picture buttons in their creation order (Panel1 comes after the first two).
// A kind's button takes its name from the table of kinds and its picture by
// the kind's number; the others name theirs.
struct TOpisPrzyciskuObrazka {
  TPrzyciskMyszy* TFTytul::*pole;
  const char* nazwa;
  int x, y;
  const char* obrazek;
  void (TFTytul::*klik)();
  int rodzaj = 0;  // NrFunkcji of a kind's button
};

namespace {

constexpr TOpisPrzyciskuObrazka PrzyciskiObrazkowe[] = {
    {&TFTytul::Zamknij, "Zamknij", 26, 7, "przycisk_zamknij.png", &TFTytul::ZamknijClick},
    {&TFTytul::OProgramie, "OProgramie", 132, 7, "przycisk_oprogramie.png", &TFTytul::OProgramieClick},
    {&TFTytul::Sinusoida, nullptr, 344, 7, nullptr, &TFTytul::SinusoidaClick, NrRodzaju(TRodzaj::sinusoida)},
    {&TFTytul::Cosinusoida, nullptr, 450, 7, nullptr, &TFTytul::CosinusoidaClick,
     NrRodzaju(TRodzaj::cosinusoida)},
    {&TFTytul::Tangens, nullptr, 556, 7, nullptr, &TFTytul::TangensClick, NrRodzaju(TRodzaj::tangens)},
    {&TFTytul::Cotangens, nullptr, 662, 7, nullptr, &TFTytul::CotangensClick, NrRodzaju(TRodzaj::cotangens)},
    {&TFTytul::Liniowa, nullptr, 50, 365, nullptr, &TFTytul::LiniowaClick, NrRodzaju(TRodzaj::liniowa)},
    {&TFTytul::Parabola, nullptr, 140, 369, nullptr, &TFTytul::ParabolaClick, NrRodzaju(TRodzaj::kwadratowa)},
    {&TFTytul::Hiperbola, nullptr, 314, 365, nullptr, &TFTytul::HiperbolaClick,
     NrRodzaju(TRodzaj::hiperbola)},
    {&TFTytul::Elipsa, nullptr, 230, 371, nullptr, &TFTytul::ElipsaClick, NrRodzaju(TRodzaj::okrag)},
    {&TFTytul::Potegowa, nullptr, 394, 372, nullptr, &TFTytul::PotegowaClick, NrRodzaju(TRodzaj::potegowa)},
    {&TFTytul::Wykladnicza, nullptr, 472, 380, nullptr, &TFTytul::WykladniczaClick,
     NrRodzaju(TRodzaj::wykladnicza)},
    {&TFTytul::Logarytmiczna, nullptr, 560, 384, nullptr, &TFTytul::LogarytmicznaClick,
     NrRodzaju(TRodzaj::logarytmiczna)},
};

// The values index the kroje array in UtworzEtykiety, so both must keep the same order.
enum class TKrojEtykiety { zwykly, gruby, duzy };

// The labels of the three panels, in each panel's creation order.
struct TOpisEtykiety {
  QLabel* TFTytul::*pole;
  // Names the field that holds the panel, not the panel itself, so the table can be constant while
  // the panels are created later.
  TPanel* TFTytul::*panel;
  const char* tekst;  // UTF-8
  int x, y;
  TKrojEtykiety kroj;
  bool bordowa;
};
// UtworzEtykiety picks out the rows of one panel at a time; coordinates are relative to that
// panel.
constexpr TOpisEtykiety Etykiety[] = {
    {&TFTytul::Label4, &TFTytul::Panel1, "KLIKNIJ", 32, 9, TKrojEtykiety::gruby, true},
    {&TFTytul::Label5, &TFTytul::Panel1, "WYBRANY", 26, 27, TKrojEtykiety::gruby, true},
    {&TFTytul::Label6, &TFTytul::Panel1, "WYKRES", 28, 46, TKrojEtykiety::gruby, true},
    {&TFTytul::Label1, &TFTytul::PHaslo,
     "Podaj i zapisz  hasło składające się z 5 liter lub cyfr, które umożliwi Ci edycję zadań i testów.", 39,
     7, TKrojEtykiety::zwykly, false},
    {&TFTytul::Label2, &TFTytul::PCzyZapisac,
     "Po zapisaniu hasła, nie będziesz miał(a) możliwości jego zmiany. Jeżeli je zapomnisz, to edycja zadań "
     "i testów będzie ",
     12, 8, TKrojEtykiety::duzy, false},
    {&TFTytul::Label3, &TFTytul::PCzyZapisac,
     "niemożliwa. Proponuję wykonać kopię tego programu.  Zastanów się i wciśnij odpowiedni przycisk.", 13,
     27, TKrojEtykiety::duzy, false},
};

// The push buttons; a null panel means the window itself. The maintenance
// buttons on the window keep the platform's default-button behaviour.
struct TOpisPrzyciskuPolecenia {
  QPushButton* TFTytul::*pole;
  TPanel* TFTytul::*panel;
  const char* nazwa;
  const char* tekst;  // UTF-8
  int x, y, w, h;
  void (TFTytul::*klik)();
};
// Rows are chosen by panel, as with the labels; those with nullptr are made by
// UtworzPrzyciskiPolecen(nullptr) and placed in window coordinates.
constexpr TOpisPrzyciskuPolecenia PrzyciskiPolecen[] = {
    {&TFTytul::BitBtn1, &TFTytul::PHaslo, "BitBtn1", "ZAPISZ HASŁO", 605, 3, 125, 23, &TFTytul::BitBtn1Click},
    {&TFTytul::Button3, &TFTytul::PCzyZapisac, "Button3", "W TEJ CHWILI NIE BĘDĘ ZAPISYWAŁ(A) HASŁA", 68, 48,
     259, 25, &TFTytul::Button3Click},
    {&TFTytul::Button4, &TFTytul::PCzyZapisac, "Button4", "ZAPISZ HASŁO TERAZ", 396, 48, 259, 25,
     &TFTytul::Button4Click},
    {&TFTytul::Button2, nullptr, "Button2", "CzyśćHasło", 31, 107, 75, 25, &TFTytul::Button2Click},
    {&TFTytul::Button1, nullptr, "Button1", "ZerujPlik", 31, 131, 75, 25, &TFTytul::Button1Click},
};

// The parent owns the panel, as Qt does with child widgets, so nothing here deletes it.
TPanel* NowyPanel(QWidget* rodzic, const char* nazwa, QColor kolor, int grubosc, QRect miejsce) {
  auto* p = new TPanel(rodzic, kolor, grubosc);
  p->setObjectName(QString::fromLatin1(nazwa));
  p->setGeometry(miejsce);
  return p;
}

}  // namespace

TFTytul::TFTytul(TAplikacjaGrafinki& app)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName(QStringLiteral("FTytul"));
  setWindowTitle(QStringLiteral("Grafinka"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kolor::zielony);
  setPalette(pal);
  setAutoFillBackground(true);
  setFont(CzcionkaFormularza(11));
  resize(Szerokosc, Wysokosc);

  UtworzObraz();
  const std::span<const TOpisPrzyciskuObrazka> przyciski(PrzyciskiObrazkowe);
  UtworzPrzyciski(przyciski.first(2));
  Panel1 = NowyPanel(this, "Panel1", kolor::srebrny, 2, QRect(238, 6, 106, 67));
  UtworzEtykiety(&TFTytul::Panel1);
  UtworzPrzyciski(przyciski.subspan(2));
  if (app_.Edycja() == TEdycja::pelna) {
    // The designed places of the seven overlap one another and the lower
    // text; shown, they get a row of their own under "Spokojnie...", clear
    // of both texts and of the password and warning panels, and between the
    // picture's axis labels 2 and 1 so that both stay readable.
    int x = 26;
    for (TPrzyciskMyszy* b : PrzyciskiAlgebraiczne()) {
      b->move(x, 143);
      x += 106;
    }
  }
  UtworzPanelHasla();

  // Warning before the password is saved for good.
  PCzyZapisac = NowyPanel(this, "PCzyZapisac", kolor::czerwony, 2, QRect(30, 265, 732, 80));
  UtworzEtykiety(&TFTytul::PCzyZapisac);
  UtworzPrzyciskiPolecen(&TFTytul::PCzyZapisac);
  PCzyZapisac->hide();

  // Maintenance buttons that nothing ever shows.
  UtworzPrzyciskiPolecen(nullptr);
  Button2->hide();
  Button1->hide();

  Zamknij->setAccessibleName(QStringLiteral("Koniec"));
  Zamknij->setAccessibleDescription(QStringLiteral("Zakończ program"));
  OProgramie->setAccessibleName(QStringLiteral("O programie"));
  for (const TRodzajFunkcji& r : TabelaRodzajow)
    if (TPrzyciskMyszy* b = PrzyciskFlagi(r.Nr)) b->setAccessibleName(NazwaFunkcji(r.Nr));
  Edit1->setAccessibleName(QString::fromUtf8("Hasło"));
  Edit1->setAccessibleDescription(QString::fromUtf8(Etykiety[3].tekst));
  const std::vector<QWidget*> k = KolejnoscFokusu();
  for (std::size_t i = 1; i < k.size(); ++i) QWidget::setTabOrder(k[i - 1], k[i]);

  // Taken last: the start-up decodes it meanwhile (PrzygotujObrazZasobu).
  WczytajObraz();
  Image1->setPixmap(QPixmap::fromImage(obraz_));

  FormCreate();
}

void TFTytul::WczytajObraz() {
  obraz_ = ObrazZasobu(QStringLiteral(":/grafinka/tytul.png")).convertToFormat(QImage::Format_RGB32);
  // A ratio without a picture of its own is scaled once to the screen's own
  // pixels: drawn one for one, and the larger variant not kept beside it.
  const qreal d = StosunekPikseli();
  if (!obraz_.isNull() && obraz_.devicePixelRatio() != d && d > 1) {
    obraz_ = obraz_.scaled(RozmiarUrzadzenia(740, 547, d), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    obraz_.setDevicePixelRatio(d);
  }
  if (obraz_.isNull()) {
    // No picture: an empty area in the window's colour still takes the texts.
    obraz_ = QImage(740, 547, QImage::Format_RGB32);
    obraz_.fill(kolor::zielony);
  }
}

std::vector<QWidget*> TFTytul::KolejnoscFokusu() const {
  std::vector<QWidget*> k = {Zamknij, OProgramie, Sinusoida, Cosinusoida, Tangens, Cotangens};
  for (TPrzyciskMyszy* b : PrzyciskiAlgebraiczne()) k.push_back(b);
  k.insert(k.end(), {Button3, Button4, Edit1, BitBtn1});
  return k;
}

bool TFTytul::focusNextPrevChild(bool dalej) {
  PrzejdzFokusem(KolejnoscFokusu(), dalej);
  return true;
}

void TFTytul::UtworzObraz() {
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(27, 6, 740, 547);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Shape1 = new TRamka(this, kolor::zolty, 4);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(23, 4, 748, 549);
}

void TFTytul::UtworzPrzyciski(std::span<const TOpisPrzyciskuObrazka> opisy) {
  for (const TOpisPrzyciskuObrazka& o : opisy) {
    const TRodzajFunkcji* r = OpisRodzaju(o.rodzaj);
    TPrzyciskMyszy* b =
        UtworzPrzycisk(r ? r->PrzyciskTytulu : o.nazwa, o.x, o.y,
                       r ? QStringLiteral("przycisk_%1.png").arg(r->Nr) : QString::fromLatin1(o.obrazek));
    this->*o.pole = b;
    connect(b, &TPrzyciskMyszy::klikniety, this, Chronione(o.klik));
  }
}

// The panel's field is read as the parent of the labels, so the panel has to be created before
// this call.
void TFTytul::UtworzEtykiety(TPanel* TFTytul::*panel) {
  const QFont zwykly = CzcionkaFormularza(11);
  QFont gruby = zwykly;
  gruby.setBold(true);
  const QFont kroje[] = {zwykly, gruby, CzcionkaFormularza(13)};
  for (const TOpisEtykiety& o : Etykiety)
    if (o.panel == panel)
      this->*o.pole =
          Etykieta(this->*panel, QString::fromUtf8(o.tekst), o.x, o.y, kroje[static_cast<int>(o.kroj)],
                   o.bordowa ? kolor::bordowy : QColor(Qt::black));
}

void TFTytul::UtworzPrzyciskiPolecen(TPanel* TFTytul::*panel) {
  for (const TOpisPrzyciskuPolecenia& o : PrzyciskiPolecen) {
    if (o.panel != panel) continue;
    // A null member pointer must not be dereferenced, hence the test before this->*panel.
    QWidget* rodzic = panel ? static_cast<QWidget*>(this->*panel) : this;
    auto* b = new QPushButton(QString::fromUtf8(o.tekst), rodzic);
    b->setObjectName(QString::fromLatin1(o.nazwa));
    b->setGeometry(o.x, o.y, o.w, o.h);
    if (panel) b->setAutoDefault(false);
    // The signal's bool argument is dropped, because the connected function takes none.
    connect(b, &QPushButton::clicked, this, Chronione(o.klik));
    this->*o.pole = b;
  }
}

void TFTytul::UtworzPanelHasla() {
  PHaslo = NowyPanel(this, "PHaslo", kolor::srebrny, 1, QRect(26, 521, 741, 28));
  UtworzEtykiety(&TFTytul::PHaslo);
  Image2 = new QLabel(PHaslo);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(6, 7, 18, 17);
  Image2->setPixmap(Obrazek(QStringLiteral("haslo_obrazek.png")));
  Edit1 = new TPoleHasla(PHaslo);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(510, 3, 73, 21);
  Edit1->UstawLimitZnakow(5);
  Edit1->UstawKomunikat(QStringLiteral("Hasło"));
  QPalette p = Edit1->palette();
  p.setColor(QPalette::Base, kolor::podpowiedz);
  p.setColor(QPalette::Text, Qt::black);
  Edit1->setPalette(p);
  // The box asks this filter about a character; Edit1KeyPress both decides and tells the user when
  // it refuses.
  Edit1->UstawFiltr([this](QChar z) { return Edit1KeyPress(z); });
  // textEdited is emitted for the user's edits and not for setText, so text set by the program
  // leaves the flag false. Button4Click relies on this.
  connect(Edit1, &QLineEdit::textEdited, this, [this] { hasloWpisane_ = true; });
  UtworzPrzyciskiPolecen(&TFTytul::PHaslo);
  // BitBtn1 exists only once the buttons of PHaslo have been made in the line above.
  BitBtn1->setIcon(QIcon(Obrazek(QStringLiteral("haslo_przycisk.png"))));
  BitBtn1->setIconSize(QSize(16, 16));
  // Stays hidden until FormActivate finds that no password is stored.
  PHaslo->hide();
}

std::function<void()> TFTytul::Chronione(void (TFTytul::*h)()) {
  // The returned function outlives this call, so h is captured by value. The connections name the
  // window as context and end with it, which keeps the captured this valid.
  return [this, h] { Chron([&] { (this->*h)(); }); };
}

TFTytul::~TFTytul() = default;

TPrzyciskMyszy* TFTytul::UtworzPrzycisk(const char* nazwa, int x, int y, const QString& obrazek) {
  auto* b = new TPrzyciskMyszy(this);
  b->setObjectName(QString::fromLatin1(nazwa));
  b->setGeometry(x, y, 106, 66);
  b->UstawObrazek(Obrazek(obrazek));
  return b;
}

void TFTytul::FormCreate() {
  // A reference, so the assignment below replaces the plot bitmap in the shared state and not a
  // local copy.
  QImage& b = app_.Stan().BitmapWykresu;
  // At the screen's device pixels, so the drawing stays sharp when scaled.
  b = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, StosunekPikseli());
  b.fill(kolor::srebrny);
}

void TFTytul::FormActivate() {
  TStan& s = app_.Stan();
  // The edition decides whether the seven algebraic kinds are offered.
  const bool algebraiczne = app_.Edycja() == TEdycja::pelna;
  for (TPrzyciskMyszy* b : PrzyciskiAlgebraiczne()) b->setVisible(algebraiczne);
  if (s.RoboczaZamknieta == TakNie::tak) {
    OProgramie->setEnabled(true);
    for (const TRodzajFunkcji& r : TabelaRodzajow)
      if (TPrzyciskMyszy* b = PrzyciskFlagi(r.Nr)) b->setEnabled(true);
    BitBtn1->setEnabled(true);
  }
  przykryte_ = false;
  s.RoboczaZamknieta = TakNie::nie;
  ++s.LicznikTytulu;
  s.Zajety = TakNie::nie;
  PCzyZapisac->hide();
  RysujNapisy();

  auto ustawRamke = [&s] {
    if (s.LicznikTytulu != 1) return;
    s.LewaKrawedz = 40;
    s.PrawaKrawedz = 730;
    s.DolnaKrawedz = 555;
    s.GornaKrawedz = 180;
  };
  try {
    s.HasloTytulu = app_.Magazyn().WczytajHaslo();
  } catch (...) {
    // The rest of the activation is skipped, but the plot frame must be in
    // force before the working window first opens.
    ustawRamke();
    throw;
  }
  if (s.HasloTytulu.empty() && app_.MozeEdytowac()) {
    PHaslo->show();
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
  } else {
    PHaslo->hide();
    // On the kind last chosen, else the first one offered.
    TPrzyciskMyszy* b = JestRodzajem(s.NrFunkcji) ? PrzyciskFlagi(s.NrFunkcji) : nullptr;
    if (!b || b->isHidden() || !b->isEnabled()) b = Sinusoida;
    b->setFocus(Qt::OtherFocusReason);
  }
  ustawRamke();
  s.UkladNarysowany = TakNie::nie;
}

void TFTytul::RysujNapisy() {
  if (obraz_.isNull()) WczytajObraz();
  QPainter p(&obraz_);
  QFont f(QStringLiteral("Times New Roman"));
  f.setPixelSize(40);  // 30 points on a 96-dpi screen
  f.setBold(true);
  // Hard edges: drawing the same texts again leaves the picture as it was.
  f.setStyleStrategy(QFont::NoAntialias);
  p.setFont(f);
  p.setBackgroundMode(Qt::TransparentMode);
  const QString spokojnie = QStringLiteral("Spokojnie...");
  const QString trudne = QStringLiteral("to nie musi być trudne");
  p.setPen(Qt::white);
  TekstOd(p, 502, 78, spokojnie);
  TekstOd(p, 12, 448, trudne);
  p.setPen(kolor::zielony);
  TekstOd(p, 500, 80, spokojnie);
  TekstOd(p, 10, 450, trudne);
  p.end();
  Image1->setPixmap(QPixmap::fromImage(obraz_));
}

std::vector<TPrzyciskMyszy*> TFTytul::PrzyciskiAlgebraiczne() const {
  std::vector<TPrzyciskMyszy*> w;
  for (const TOpisPrzyciskuObrazka& o : PrzyciskiObrazkowe)
    if (RodzajAlgebraiczny(o.rodzaj)) w.push_back(this->*o.pole);
  return w;
}

TPrzyciskMyszy* TFTytul::PrzyciskFlagi(int n) const {
  if (n == FlagaZamknij) return Zamknij;
  if (n == FlagaOProgramie) return OProgramie;
  for (const TOpisPrzyciskuObrazka& o : PrzyciskiObrazkowe)
    if (JestRodzajem(o.rodzaj) && o.rodzaj == n) return this->*o.pole;
  return nullptr;
}

void TFTytul::WybierzFlage(int n) {
  auto& w = app_.Stan().Wybrany;
  for (int i = 1; i <= FlagaOProgramie; ++i)
    w[static_cast<std::size_t>(i)] = (i == n) ? TakNie::tak : TakNie::nie;
}

void TFTytul::ZastosujFlagi() {
  const auto& w = app_.Stan().Wybrany;
  for (int i = 1; i <= FlagaOProgramie; ++i)
    if (TPrzyciskMyszy* b = PrzyciskFlagi(i)) b->setEnabled(w[static_cast<std::size_t>(i)] == TakNie::tak);
}

void TFTytul::WlaczWszystkie() {
  for (int i = 1; i <= FlagaOProgramie; ++i)
    if (TPrzyciskMyszy* b = PrzyciskFlagi(i)) b->setEnabled(true);
}

void TFTytul::PrzyciskRodzaju(TRodzaj rodzaj) {
  const int k = NrRodzaju(rodzaj);
  app_.Stan().NrFunkcji = k;
  WybierzFlage(k);
  ZastosujFlagi();
  app_.PokazRobocza();
  WlaczWszystkie();
  OProgramie->setEnabled(false);
  for (const TRodzajFunkcji& r : TabelaRodzajow)
    if (TPrzyciskMyszy* b = PrzyciskFlagi(r.Nr)) b->setEnabled(false);
  BitBtn1->setEnabled(false);
  ZwolnijBufor();
}

bool TFTytul::Przykryte() const {
  // Not while the working window is minimised and this one shows. Asked only
  // once the working window exists: asking makes it.
  if (!przykryte_) return false;
  const QWidget& robocza = app_.FRobocza();
  return robocza.isVisible() && !robocza.isMinimized();
}

bool TFTytul::event(QEvent* e) {
  // Shown again (the working window minimised): the picture comes back
  // before the window's children are painted.
  if (e->type() == QEvent::Paint && obraz_.isNull() && !Przykryte()) RysujNapisy();
  const bool wynik = QWidget::event(e);
  // After a paint while covered (the look of a window left inactive, an
  // expose) the buffer goes again.
  if (e->type() == QEvent::UpdateRequest && Przykryte()) {
    ZmniejszBufor();
    // Back from being shown while the working window was minimised.
    if (!obraz_.isNull()) ZwolnijObraz();
  }
  return wynik;
}

void TFTytul::ZwolnijBufor() {
  // Covered by the working window and changed by nothing until it closes, the
  // title window needs no screen-sized buffer of its pixels (33 MB on 4K at
  // 3.5) nor its picture (20 MB): the disabled look is painted first, then
  // both go; the next paint while shown (an expose, the return to this
  // window) decodes the picture again, sizes the buffer and repaints the
  // whole window.
  przykryte_ = true;
  // Before that paint, so that clearing the picture costs no second one; a
  // covered window's paint is not seen.
  ZwolnijObraz();
  QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
  ZmniejszBufor();
}

void TFTytul::ZmniejszBufor() {
  QBackingStore* b = backingStore();
  if (b && b->size().width() > 1) b->resize(QSize(1, 1));
}

void TFTytul::ZwolnijObraz() {
  obraz_ = QImage();
  Image1->setPixmap(QPixmap());
}

void TFTytul::LiniowaClick() { PrzyciskRodzaju(TRodzaj::liniowa); }
void TFTytul::ParabolaClick() { PrzyciskRodzaju(TRodzaj::kwadratowa); }
void TFTytul::HiperbolaClick() { PrzyciskRodzaju(TRodzaj::hiperbola); }
void TFTytul::ElipsaClick() { PrzyciskRodzaju(TRodzaj::okrag); }
void TFTytul::SinusoidaClick() { PrzyciskRodzaju(TRodzaj::sinusoida); }
void TFTytul::CosinusoidaClick() { PrzyciskRodzaju(TRodzaj::cosinusoida); }
void TFTytul::TangensClick() { PrzyciskRodzaju(TRodzaj::tangens); }
void TFTytul::CotangensClick() { PrzyciskRodzaju(TRodzaj::cotangens); }
void TFTytul::PotegowaClick() { PrzyciskRodzaju(TRodzaj::potegowa); }
void TFTytul::WykladniczaClick() { PrzyciskRodzaju(TRodzaj::wykladnicza); }
void TFTytul::LogarytmicznaClick() { PrzyciskRodzaju(TRodzaj::logarytmiczna); }

void TFTytul::OProgramieClick() {
  WybierzFlage(FlagaZamknij);
  ZastosujFlagi();
  app_.PokazOProgramie();
  WlaczWszystkie();
}

void TFTytul::ZamknijClick() {
  TStan& s = app_.Stan();
  if (s.RoboczaZamknieta == TakNie::nie && s.LicznikRoboczej > 0) {
    PokazKomunikat(TekstZamykania);
    app_.Zakoncz();
  } else {
    WybierzFlage(FlagaZamknij);
    ZastosujFlagi();
    s.BitmapWykresu = QImage();
    app_.Zakoncz();
  }
}

bool TFTytul::Edit1KeyPress(QChar znak) {
  if (ZnakHasla(znak)) return true;
  PokazKomunikat(TekstFiltru);
  return false;
}

// Nothing is saved yet: this shows the warning, and Button4Click does the saving.
void TFTytul::BitBtn1Click() { PCzyZapisac->show(); }

void TFTytul::Button3Click() { PCzyZapisac->hide(); }

void TFTytul::Button4Click() {
  // The box's own initial text is no password the teacher chose.
  if (!hasloWpisane_) {
    PokazKomunikat(TekstBrakHasla);
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
    return;
  }
  if (!app_.EdycjaDozwolona() || !app_.ZapisDozwolony()) return;
  TStan& s = app_.Stan();
  s.HasloTytulu = Edit1->text().toStdString();
  app_.Magazyn().ZapiszHaslo(s.HasloTytulu);
  PCzyZapisac->hide();
}

void TFTytul::Button1Click() {
  if (app_.EdycjaDozwolona() && app_.ZapisDozwolony()) app_.Magazyn().ZerujPlik();
}

void TFTytul::Button2Click() {
  if (app_.EdycjaDozwolona() && app_.ZapisDozwolony()) app_.Magazyn().CzyscHaslo();
}

void TFTytul::closeEvent(QCloseEvent* e) {
  // The main window: closing it ends the program, whatever else is open.
  e->accept();
  // Closing from the title bar ends the program directly, without the message or the flag changes
  // of ZamknijClick.
  app_.Zakoncz();
}

}  // namespace grafinka
