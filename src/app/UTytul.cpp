// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UTytul.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/Aplikacja.h"
#include "formularz/OknoDialogowe.h"
#include "formularz/Panel.h"
#include "ui/GranicaBledow.h"
#include "ui/Komunikat.h"
#include "ui/Obrazki.h"
#include "ui/PoleEdycji.h"
#include "ui/PrzyciskMyszy.h"

namespace grafinka {

namespace {

const QColor KolorZielony(0, 128, 0);
const QColor KolorSrebrny(192, 192, 192);
const QColor KolorBordowy(128, 0, 0);
const QColor KolorZolty(255, 255, 0);
const QColor KolorCzerwony(255, 0, 0);
const QColor KolorPodpowiedzi(255, 255, 225);  // the classic tooltip background

const QString TekstFiltru = QStringLiteral("Możesz wpisać tylko literę lub cyfrę oraz użyć Backspace !");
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
  l->move(x, y);
  l->adjustSize();
  return l;
}

// Classic text output: (x, y) is the top-left corner of the text cell.
void TekstOd(QPainter& p, int x, int y, const QString& tekst) {
  p.drawText(QRect(x, y, 4000, 400), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tekst);
}

}  // namespace

bool ZnakHasla(QChar znak) {
  static const QString polskie = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  const char16_t c = znak.unicode();
  if (c == 8) return true;
  if (c >= u'0' && c <= u'9') return true;
  if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
  return polskie.contains(znak);
}

TFTytul::TFTytul(TAplikacjaGrafinki& app)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName(QStringLiteral("FTytul"));
  setWindowTitle(QStringLiteral("Grafinka"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, KolorZielony);
  setPalette(pal);
  setAutoFillBackground(true);
  const QFont czcionka = CzcionkaFormularza(11);
  setFont(czcionka);
  resize(Szerokosc, Wysokosc);

  obraz_ = QImage(Obrazek(QStringLiteral("tytul.png")).toImage()).convertToFormat(QImage::Format_RGB32);
  if (obraz_.isNull()) {
    // No picture: an empty area in the window's colour still takes the texts.
    obraz_ = QImage(740, 547, QImage::Format_RGB32);
    obraz_.fill(KolorZielony);
  }
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(27, 6, 740, 547);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setPixmap(QPixmap::fromImage(obraz_));

  Shape1 = new TRamka(this, KolorZolty, 4);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(23, 4, 748, 549);

  Zamknij = UtworzPrzycisk("Zamknij", 26, 7, QStringLiteral("przycisk_zamknij.png"));
  OProgramie = UtworzPrzycisk("OProgramie", 132, 7, QStringLiteral("przycisk_oprogramie.png"));

  Panel1 = new TPanel(this, KolorSrebrny, 2);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(238, 6, 106, 67);
  QFont pogrubiona = czcionka;
  pogrubiona.setBold(true);
  Label4 = Etykieta(Panel1, QStringLiteral("KLIKNIJ"), 32, 9, pogrubiona, KolorBordowy);
  Label5 = Etykieta(Panel1, QStringLiteral("WYBRANY"), 26, 27, pogrubiona, KolorBordowy);
  Label6 = Etykieta(Panel1, QStringLiteral("WYKRES"), 28, 46, pogrubiona, KolorBordowy);

  Sinusoida = UtworzPrzycisk("Sinusoida", 344, 7, QStringLiteral("przycisk_5.png"));
  Cosinusoida = UtworzPrzycisk("Cosinusoida", 450, 7, QStringLiteral("przycisk_6.png"));
  Tangens = UtworzPrzycisk("Tangens", 556, 7, QStringLiteral("przycisk_7.png"));
  Cotangens = UtworzPrzycisk("Cotangens", 662, 7, QStringLiteral("przycisk_8.png"));
  Liniowa = UtworzPrzycisk("Liniowa", 50, 365, QStringLiteral("przycisk_1.png"));
  Parabola = UtworzPrzycisk("Parabola", 140, 369, QStringLiteral("przycisk_2.png"));
  Hiperbola = UtworzPrzycisk("Hiperbola", 314, 365, QStringLiteral("przycisk_3.png"));
  Elipsa = UtworzPrzycisk("Elipsa", 230, 371, QStringLiteral("przycisk_4.png"));
  Potegowa = UtworzPrzycisk("Potegowa", 394, 372, QStringLiteral("przycisk_9.png"));
  Wykladnicza = UtworzPrzycisk("Wykladnicza", 472, 380, QStringLiteral("przycisk_10.png"));
  Logarytmiczna = UtworzPrzycisk("Logarytmiczna", 560, 384, QStringLiteral("przycisk_11.png"));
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

  auto chron = [this](void (TFTytul::*h)()) { return [this, h] { Chron([&] { (this->*h)(); }); }; };
  connect(Zamknij, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::ZamknijClick));
  connect(OProgramie, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::OProgramieClick));
  connect(Liniowa, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::LiniowaClick));
  connect(Parabola, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::ParabolaClick));
  connect(Hiperbola, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::HiperbolaClick));
  connect(Elipsa, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::ElipsaClick));
  connect(Sinusoida, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::SinusoidaClick));
  connect(Cosinusoida, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::CosinusoidaClick));
  connect(Tangens, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::TangensClick));
  connect(Cotangens, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::CotangensClick));
  connect(Potegowa, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::PotegowaClick));
  connect(Wykladnicza, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::WykladniczaClick));
  connect(Logarytmiczna, &TPrzyciskMyszy::klikniety, this, chron(&TFTytul::LogarytmicznaClick));

  // Password panel.
  PHaslo = new TPanel(this, KolorSrebrny, 1);
  PHaslo->setObjectName(QStringLiteral("PHaslo"));
  PHaslo->setGeometry(26, 521, 741, 28);
  Label1 = Etykieta(PHaslo,
                    QStringLiteral("Podaj i zapisz  hasło składające się z 5 liter lub cyfr, które umożliwi "
                                   "Ci edycję zadań i testów."),
                    39, 7, czcionka, Qt::black);
  Image2 = new QLabel(PHaslo);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(6, 7, 18, 17);
  Image2->setPixmap(Obrazek(QStringLiteral("haslo_obrazek.png")));
  Edit1 = new TPoleHasla(PHaslo);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(510, 3, 73, 21);
  Edit1->UstawLimitZnakow(5);
  Edit1->UstawKomunikat(QStringLiteral("Hasło"));
  {
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Base, KolorPodpowiedzi);
    p.setColor(QPalette::Text, Qt::black);
    Edit1->setPalette(p);
  }
  Edit1->UstawFiltr([this](QChar z) { return Edit1KeyPress(z); });
  connect(Edit1, &QLineEdit::textEdited, this, [this] { hasloWpisane_ = true; });
  BitBtn1 = new QPushButton(QIcon(Obrazek(QStringLiteral("haslo_przycisk.png"))),
                            QStringLiteral("ZAPISZ HASŁO"), PHaslo);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(605, 3, 125, 23);
  BitBtn1->setIconSize(QSize(16, 16));
  BitBtn1->setAutoDefault(false);
  connect(BitBtn1, &QPushButton::clicked, this, chron(&TFTytul::BitBtn1Click));
  PHaslo->hide();

  // Warning before the password is saved for good.
  PCzyZapisac = new TPanel(this, KolorCzerwony, 2);
  PCzyZapisac->setObjectName(QStringLiteral("PCzyZapisac"));
  PCzyZapisac->setGeometry(30, 265, 732, 80);
  const QFont czcionka13 = CzcionkaFormularza(13);
  Label2 =
      Etykieta(PCzyZapisac,
               QStringLiteral("Po zapisaniu hasła, nie będziesz miał(a) możliwości jego zmiany. Jeżeli je "
                              "zapomnisz, to edycja zadań i testów będzie "),
               12, 8, czcionka13, Qt::black);
  Label3 =
      Etykieta(PCzyZapisac,
               QStringLiteral("niemożliwa. Proponuję wykonać kopię tego programu.  Zastanów się i wciśnij "
                              "odpowiedni przycisk."),
               13, 27, czcionka13, Qt::black);
  Button3 = new QPushButton(QStringLiteral("W TEJ CHWILI NIE BĘDĘ ZAPISYWAŁ(A) HASŁA"), PCzyZapisac);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setGeometry(68, 48, 259, 25);
  Button3->setAutoDefault(false);
  connect(Button3, &QPushButton::clicked, this, chron(&TFTytul::Button3Click));
  Button4 = new QPushButton(QStringLiteral("ZAPISZ HASŁO TERAZ"), PCzyZapisac);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button4->setGeometry(396, 48, 259, 25);
  Button4->setAutoDefault(false);
  connect(Button4, &QPushButton::clicked, this, chron(&TFTytul::Button4Click));
  PCzyZapisac->hide();

  // Maintenance buttons that nothing ever shows.
  Button2 = new QPushButton(QStringLiteral("CzyśćHasło"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(31, 107, 75, 25);
  connect(Button2, &QPushButton::clicked, this, chron(&TFTytul::Button2Click));
  Button2->hide();
  Button1 = new QPushButton(QStringLiteral("ZerujPlik"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(31, 131, 75, 25);
  connect(Button1, &QPushButton::clicked, this, chron(&TFTytul::Button1Click));
  Button1->hide();

  FormCreate();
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
  QImage& b = app_.Stan().BitmapWykresu;
  // At the screen's device pixels, so the drawing stays sharp when scaled.
  b = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, StosunekPikseli());
  b.fill(KolorSrebrny);
}

void TFTytul::FormActivate() {
  TStan& s = app_.Stan();
  // The edition decides whether the seven algebraic kinds are offered.
  const bool algebraiczne = app_.Edycja() == TEdycja::pelna;
  for (TPrzyciskMyszy* b : PrzyciskiAlgebraiczne()) b->setVisible(algebraiczne);
  if (s.RoboczaZamknieta == TakNie::tak) {
    OProgramie->setEnabled(true);
    for (int k = 1; k <= 11; ++k) PrzyciskFlagi(k)->setEnabled(true);
    BitBtn1->setEnabled(true);
  }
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
  if (s.HasloTytulu.empty()) {
    PHaslo->show();
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
  } else {
    PHaslo->hide();
  }
  ustawRamke();
  s.UkladNarysowany = TakNie::nie;
}

void TFTytul::RysujNapisy() {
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
  p.setPen(KolorZielony);
  TekstOd(p, 500, 80, spokojnie);
  TekstOd(p, 10, 450, trudne);
  p.end();
  Image1->setPixmap(QPixmap::fromImage(obraz_));
}

std::array<TPrzyciskMyszy*, 7> TFTytul::PrzyciskiAlgebraiczne() const {
  return {Liniowa, Parabola, Hiperbola, Elipsa, Potegowa, Wykladnicza, Logarytmiczna};
}

TPrzyciskMyszy* TFTytul::PrzyciskFlagi(int n) const {
  switch (n) {
    case 1:
      return Liniowa;
    case 2:
      return Parabola;
    case 3:
      return Hiperbola;
    case 4:
      return Elipsa;
    case 5:
      return Sinusoida;
    case 6:
      return Cosinusoida;
    case 7:
      return Tangens;
    case 8:
      return Cotangens;
    case 9:
      return Potegowa;
    case 10:
      return Wykladnicza;
    case 11:
      return Logarytmiczna;
    case 12:
      return Zamknij;
    case 13:
      return OProgramie;
    default:
      return nullptr;
  }
}

void TFTytul::WybierzFlage(int n) {
  auto& w = app_.Stan().Wybrany;
  for (int i = 1; i <= 13; ++i) w[i] = (i == n) ? TakNie::tak : TakNie::nie;
}

void TFTytul::ZastosujFlagi() {
  const auto& w = app_.Stan().Wybrany;
  for (int i = 1; i <= 13; ++i) PrzyciskFlagi(i)->setEnabled(w[i] == TakNie::tak);
}

void TFTytul::WlaczWszystkie() {
  for (int i = 1; i <= 13; ++i) PrzyciskFlagi(i)->setEnabled(true);
}

void TFTytul::PrzyciskRodzaju(int k) {
  app_.Stan().NrFunkcji = k;
  WybierzFlage(k);
  ZastosujFlagi();
  app_.PokazRobocza();
  WlaczWszystkie();
  OProgramie->setEnabled(false);
  for (int i = 1; i <= 11; ++i) PrzyciskFlagi(i)->setEnabled(false);
  BitBtn1->setEnabled(false);
}

void TFTytul::LiniowaClick() { PrzyciskRodzaju(1); }
void TFTytul::ParabolaClick() { PrzyciskRodzaju(2); }
void TFTytul::HiperbolaClick() { PrzyciskRodzaju(3); }
void TFTytul::ElipsaClick() { PrzyciskRodzaju(4); }
void TFTytul::SinusoidaClick() { PrzyciskRodzaju(5); }
void TFTytul::CosinusoidaClick() { PrzyciskRodzaju(6); }
void TFTytul::TangensClick() { PrzyciskRodzaju(7); }
void TFTytul::CotangensClick() { PrzyciskRodzaju(8); }
void TFTytul::PotegowaClick() { PrzyciskRodzaju(9); }
void TFTytul::WykladniczaClick() { PrzyciskRodzaju(10); }
void TFTytul::LogarytmicznaClick() { PrzyciskRodzaju(11); }

void TFTytul::OProgramieClick() {
  WybierzFlage(12);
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
    WybierzFlage(12);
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
  TStan& s = app_.Stan();
  s.HasloTytulu = Edit1->text().toStdString();
  app_.Magazyn().ZapiszHaslo(s.HasloTytulu);
  PCzyZapisac->hide();
}

void TFTytul::Button1Click() { app_.Magazyn().ZerujPlik(); }

void TFTytul::Button2Click() { app_.Magazyn().CzyscHaslo(); }

void TFTytul::closeEvent(QCloseEvent* e) {
  // The main window: closing it ends the program, whatever else is open.
  e->accept();
  app_.Zakoncz();
}

}  // namespace grafinka
