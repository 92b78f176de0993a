// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/ULiniowaZadania.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "druk/Dialogi.h"
#include "druk/Dokument.h"
#include "formularz/AplikacjaOkien.h"
#include "formularz/OknoDialogowe.h"
#include "formularz/Panel.h"
#include "lessons/LamanieTekstu.h"
#include "lessons/PoleHasla.h"
#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/Komunikat.h"
#include "ui/Plotno.h"

namespace grafinka {

const QString TFLiniowaZadania::TekstUwagiLinie = QString::fromUtf8(
    "Tekst ma więcej niż 100 linii ! Zapisanych zostanie tylko pierwszych 100 linii, a dalsze zostaną "
    "utracone.");

TPoleZadan::TPoleZadan(QWidget* rodzic) : QPlainTextEdit(rodzic) {}

void TPoleZadan::keyPressEvent(QKeyEvent* e) {
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && isReadOnly()) {
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

namespace {

// The row of buttons at the top, left to right. DRUKUJ stands at the right end
// and is made before the password panel, which covers it while the password is asked.
struct TOpisPrzycisku {
  QPushButton* TFLiniowaZadania::*pole;
  int x;
  const char* napis;  // UTF-8
  const char* podpowiedz;
  void (TFLiniowaZadania::*klik)();
};
constexpr TOpisPrzycisku PrzyciskiGorne[] = {
    {&TFLiniowaZadania::OKBtn, 17, "ZAMKNIJ", "Zamknij to okno", &TFLiniowaZadania::OKBtnClick},
    {&TFLiniowaZadania::Button2, 111, "EDYTUJ", "Będzie możliwe pisanie", &TFLiniowaZadania::Button2Click},
    {&TFLiniowaZadania::Button1, 207, "ZAPISZ", "Zapiszesz tekst na dysku", &TFLiniowaZadania::Button1Click},
    {&TFLiniowaZadania::BDrukuj, 498, "DRUKUJ",
     "Wydrukujesz zadania albo zapiszesz je jako PDF (z odpowiedziami po podaniu hasła)",
     &TFLiniowaZadania::BDrukujClick},
};

}  // namespace

TFLiniowaZadania::TFLiniowaZadania(TAplikacjaOkien& app)
    : TOknoLekcji(nullptr, FlagiOknaDialogowego), app_(app) {
  UstawZamiennikiCzcionek();
  UstawOknoDialogowe(this, QStringLiteral("Twoje zadania"), 590, 487, QColor(kolor::srebrny));
  setFont(CzcionkaFormularza(11));

  for (const TOpisPrzycisku& o : PrzyciskiGorne) {
    QPushButton* b =
        NowyPrzycisk(this, o.x, 6, 75, 25, QString::fromUtf8(o.napis), QString::fromUtf8(o.podpowiedz));
    Podlacz(b, o.klik);
    this->*o.pole = b;
  }
  OKBtn->setDefault(true);

  const TPanelHasla ph = UtworzPanelHasla(this, 334, 6);
  PPodajHaslo = ph.Panel;
  LPodajHaslo = ph.Etykieta;
  EPodajHaslo = ph.Pole;
  Button3 = ph.Ok;

  Memox = new TPoleZadan(this);
  Memox->setGeometry(18, 47, 555, 423);
  Memox->setFont(CzcionkaFormularza(13));
  Memox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memox->setContextMenuPolicy(Qt::NoContextMenu);
  QPalette pm = Memox->palette();
  pm.setColor(QPalette::Base, KolorTlaPodpowiedzi());
  pm.setColor(QPalette::Text, Qt::black);
  Memox->setPalette(pm);
  Memox->setReadOnly(true);
  // Shown only once an opening has read the text.
  Memox->hide();

  UwagaLinie = new TPanel(this, QColor(kolor::czerwony), 2);
  UwagaLinie->setGeometry(35, 190, 520, 100);
  NapisOstrzezenia(UwagaLinie, TekstUwagiLinie, QRect(14, 8, 520 - 28, 100 - 8 - 42), true);
  BWroc = NowyPrzycisk(UwagaLinie, 40, 64, 200, 25, QString::fromUtf8("WRÓCĘ DO TEKSTU"));
  BZapiszSto = NowyPrzycisk(UwagaLinie, 280, 64, 200, 25, QString::fromUtf8("ZAPISZ 100 LINII"));
  UwagaLinie->hide();

  Podlacz(Button3, &TFLiniowaZadania::Button3Click);
  Podlacz(BWroc, &TFLiniowaZadania::BWrocClick);
  Podlacz(BZapiszSto, &TFLiniowaZadania::BZapiszStoClick);

  // Tab leaves the text box; Ctrl+Tab still types a tab into it.
  Memox->setTabChangesFocus(true);
  Memox->setAccessibleName(QString::fromUtf8("Treść zadań"));
  EPodajHaslo->setAccessibleName(QString::fromUtf8("Hasło"));
  Button3->setAccessibleName(QString::fromUtf8("OK – potwierdź hasło"));
  UwagaLinie->setAccessibleName(TekstUwagiLinie);
  UstawKolejnosc({OKBtn, Button2, Button1, EPodajHaslo, Button3, BDrukuj, BWroc, BZapiszSto, Memox});
  ObserwujPanel(UwagaLinie, Memox);
}

void TFLiniowaZadania::Podlacz(QPushButton* b, void (TFLiniowaZadania::*h)()) {
  connect(b, &QPushButton::clicked, this, [this, h] { Chron([this, h] { (this->*h)(); }); });
}

void TFLiniowaZadania::FormActivate() {
  const int k = app_.Stan().NrFunkcji;
  // Nothing of the previous opening stays when the read fails.
  wczytane_ = false;
  wczytanePola_.Zapomnij();
  Memox->clear();
  const std::string uszkodzenie = WczytajZadania();
  Memox->show();
  // The text first, never the button that closes the window.
  Memox->setFocus(Qt::OtherFocusReason);
  PPodajHaslo->hide();
  UwagaLinie->hide();
  hasloZadan_ = QString::fromStdString(app_.Magazyn().WczytajHaslo());
  if (!uszkodzenie.empty()) throw EUszkodzonyRekord(k, uszkodzenie);
}

std::string TFLiniowaZadania::WczytajZadania() {
  TMagazynUstawien& m = app_.Magazyn();
  m.Otworz();
  m.CzytajRekord(app_.Stan().NrFunkcji);
  m.Zamknij();
  wczytane_ = false;
  wczytanePola_.Zapamietaj(m.Rekord(0));
  Memox->clear();
  // A damaged record shows nothing; the window is otherwise as usual, the
  // password included, and says so at the end.
  const std::string uszkodzenie = m.Uszkodzenie(0);
  if (uszkodzenie.empty()) {
    QStringList linie;
    for (const auto& z : m.Rekord(0).Zadania) linie << QString::fromStdString(z.Utf8());
    // The answers of the tasks are a key: not shown to a user outside the
    // school's editing group, who cannot unlock and save the text either.
    if (!app_.MozeEdytowac())
      if (const qsizetype od = druk::PoczatekOdpowiedzi(linie); od >= 0) linie = linie.mid(0, od);
    Memox->setPlainText(linie.join(QLatin1Char('\n')));
    wczytane_ = true;
  }
  return uszkodzenie;
}

void TFLiniowaZadania::Button2Click() {
  if (!app_.EdycjaDozwolona()) return;
  PPodajHaslo->show();
  EPodajHaslo->setFocus(Qt::OtherFocusReason);
}

void TFLiniowaZadania::Button3Click() {
  if (EPodajHaslo->text() == hasloZadan_) {
    PPodajHaslo->hide();
    Memox->setReadOnly(false);
    Memox->setFocus(Qt::OtherFocusReason);
  } else {
    EPodajHaslo->UstawKomunikat(BladHasla);
    EPodajHaslo->setFocus(Qt::OtherFocusReason);
  }
}

QStringList TFLiniowaZadania::LiniePokazane() const { return LiniePola(*Memox); }

void TFLiniowaZadania::Button1Click() {
  // Outside the editing group the box shows the text without its answers:
  // saving that would erase them.
  if (!app_.EdycjaDozwolona()) return;
  if (!app_.ZapisDozwolony()) return;
  // An opening whose read failed shows no text; saving it would write empty
  // lines over the stored lesson nobody saw.
  if (!wczytane_) return;
  // Text past the hundredth line would be dropped: the teacher decides first
  // (empty lines there lose nothing).
  const QStringList pokazane = LiniePokazane();
  const bool tekstGinie =
      std::any_of(pokazane.begin() + std::min<qsizetype>(pokazane.size(), LiczbaLinii), pokazane.end(),
                  [](const QString& l) { return !l.trimmed().isEmpty(); });
  if (!ciecieZgodzone_ && tekstGinie) {
    UwagaLinie->show();
    UwagaLinie->raise();
    return;
  }
  const QStringList& linie = pokazane;
  auto zadania = std::make_unique<std::array<TTekst<250>, 100>>();
  for (int j = 0; j < LiczbaLinii; ++j)
    (*zadania)[j].UstawUtf8(j < linie.size() ? linie[j].toStdString() : std::string());
  // Only the tasks replace what the file holds now, and not a change of them
  // made since this opening read them without asking.
  const int k = app_.Stan().NrFunkcji;
  TMagazynUstawien& m = app_.Magazyn();
  m.ZapiszPytajac(
      k, wczytanePola_, [&] { return m.ZapiszZadania(k, *zadania, &wczytanePola_); },
      [](const std::string& t) { return ZapytajKomunikat(QString::fromStdString(t), OdpowiedziNaZmiane); },
      [&] {
        if (const std::string u = WczytajZadania(); !u.empty()) throw EUszkodzonyRekord(k, u);
      });
}

void TFLiniowaZadania::BDrukujClick() {
  const int k = app_.Stan().NrFunkcji;
  // The answers go to paper only once the teacher has unlocked the text.
  const bool klucz = !Memox->isReadOnly();
  druk::TDokument d;
  try {
    // An opening whose read failed shows no text, and has none to print.
    d = druk::ArkuszZadan(k, wczytane_ ? LiniePokazane() : QStringList(), klucz);
  } catch (const druk::EPustyDokument& e) {
    PokazKomunikat(QString::fromUtf8(e.what()));
    return;
  }
  const QString nazwa = QStringLiteral("zadania-") + druk::NazwaPliku(QString::fromUtf8(NazwaRodzaju(k)));
  druk::DrukujZDialogiem(this, d, klucz ? nazwa + QStringLiteral("-klucz") : nazwa);
}

void TFLiniowaZadania::BWrocClick() {
  UwagaLinie->hide();
  Memox->setFocus(Qt::OtherFocusReason);
}

void TFLiniowaZadania::BZapiszStoClick() {
  UwagaLinie->hide();
  ciecieZgodzone_ = true;
  struct Koniec {
    bool& z;
    ~Koniec() { z = false; }
  } koniec{ciecieZgodzone_};
  Button1Click();
}

void TFLiniowaZadania::OKBtnClick() { close(); }

void TFLiniowaZadania::FormClose() {
  Memox->hide();
  PPodajHaslo->hide();
  UwagaLinie->hide();
  Memox->setReadOnly(true);
  // No typed password stays for the next user.
  EPodajHaslo->UstawKomunikat(PoczatekHasla);
}

// Every way of closing (the button, the close box) ends here.
void TFLiniowaZadania::done(int wynik) {
  Chron([this] { FormClose(); });
  QDialog::done(wynik);
}

}  // namespace grafinka
