// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/GraniceOsi.h"

#include <QPalette>

#include "formularz/AplikacjaOkien.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/GrupaOpcji.h"
#include "ui/Kolory.h"
#include "ui/Komunikat.h"
#include "ui/PoleEdycji.h"
#include "working/Katalog.h"
#include "working/Kontrolki.h"
#include "working/URobocza.h"

namespace grafinka {

// Runs the four edit fields for the axis limits, from a typed character to the stored number.
// Zbuduj creates and wires them, and has to come before the methods that use the fields. A
// character goes first through GranicaKeyPress, which leaves its verdict in the shared
// ZnakDozwolony; the key's release then lets GranicaKeyUp read the field through CzytajGranice,
// but only if that verdict was yes.
TGraniceOsi::TGraniceOsi(TFRobocza& okno, TAplikacjaOkien& app) : okno_(okno), app_(app) {}

void TGraniceOsi::Zbuduj(QWidget* okno) {
  XminE = NowePole(okno, 652, 88, 40, 23, kolor::podpowiedz, kolor::czarny, true,
                   "Wpisz wartość minimalną osi OX");
  XmaxE = NowePole(okno, 692, 88, 40, 23, kolor::podpowiedz, kolor::czarny, true,
                   "Wpisz wartość maksymalną osi OX");
  YminE = NowePole(okno, 732, 88, 40, 23, kolor::podpowiedz, kolor::czarny, true,
                   "Wpisz wartość minimalną osi OY");
  YmaxE = NowePole(okno, 772, 88, 40, 23, kolor::podpowiedz, kolor::czarny, true,
                   "Wpisz wartość maksymalną osi OY");
  for (PoleEdycji* f : Pola()) {
    connect(f, &PoleEdycji::wejscie, this, [this, f] { GranicaEnter(f); });
    connect(f, &PoleEdycji::klawiszPuszczony, this, [this, f](int) { GranicaKeyUp(f); });
    connect(f, &PoleEdycji::wcisniety, this, [this, f](Qt::MouseButton b) { GranicaMouseDown(f, b); });
    // The filter's answer decides whether the character enters the field, so the number can't be
    // read here yet; that waits for the key's release.
    f->UstawFiltr([this, f](QChar c) { return GranicaKeyPress(f, c); });
  }
}

std::array<std::string, 4> TGraniceOsi::Teksty() const {
  return {XminE->text().toStdString(), XmaxE->text().toStdString(), YminE->text().toStdString(),
          YmaxE->text().toStdString()};
}

void TGraniceOsi::Wpisz(const std::array<QString, 4>& teksty) {
  const std::array<PoleEdycji*, 4> pola = Pola();
  // Texts and fields are paired by index, so the caller's order must be that of Pola().
  for (std::size_t i = 0; i < pola.size(); ++i) pola[i]->UstawTekstOdPoczatku(teksty[i]);
}

void TGraniceOsi::UstawKolorTekstu(const QColor& kolor) {
  for (PoleEdycji* f : Pola()) {
    // Changing a copy of the field's own palette leaves its other colours, such as the background,
    // as they were.
    QPalette p = f->palette();
    p.setColor(QPalette::Text, kolor);
    f->setPalette(p);
  }
}

void TGraniceOsi::UstawEdycje(bool wlaczona) {
  for (PoleEdycji* f : Pola()) f->setReadOnly(!wlaczona);
}

PoleEdycji* TGraniceOsi::NastepnaGranica(PoleEdycji* f) const {
  if (f == XminE) return XmaxE;
  if (f == XmaxE) return YminE;
  if (f == YminE) return YmaxE;
  // After YmaxE the round starts again at XminE.
  return XminE;
}

void TGraniceOsi::GranicaEnter(PoleEdycji* f) {
  Chron([&] {
    if (!okno_.fokusWraca_) okno_.SprawdzWejscie(f);
  });
}

bool TGraniceOsi::GranicaKeyPress(PoleEdycji* f, QChar znak) {
  bool przepusc = false;
  Chron([&] {
    TStan& stan = app_.Stan();
    okno_.CzyscXY();
    // Set to no before the early return below, so a character refused there also keeps
    // GranicaKeyUp from reading the field.
    stan.ZnakDozwolony = TakNie::nie;
    if (okno_.poleDostepne_ == TakNie::nie) return;
    okno_.SprawdzZnak(znak);
    // SprawdzZnak gives its answer through the shared state, not as a return value.
    przepusc = stan.ZnakDozwolony == TakNie::tak;
    if (przepusc && znak == QChar(ZnakEnter)) NastepnaGranica(f)->setFocus(Qt::OtherFocusReason);
  });
  return przepusc;
}

void TGraniceOsi::GranicaKeyUp(PoleEdycji* f) {
  Chron([&] {
    if (app_.Stan().ZnakDozwolony == TakNie::tak) CzytajGranice(f, app_.Stan().NrFunkcji);
  });
}

void TGraniceOsi::GranicaMouseDown(PoleEdycji* f, Qt::MouseButton przycisk) {
  Chron([&] {
    if (przycisk != Qt::RightButton) return;
    const char* pomoc = f == XminE   ? "FInfXmin"
                        : f == XmaxE ? "FInfXmax"
                        : f == YminE ? "FInfYmin"
                                     : "FInfYmax";
    app_.PokazPomoc(QString::fromLatin1(pomoc));
  });
}

void TGraniceOsi::CzytajGranice(PoleEdycji* f, int rodzaj) {
  // Limits are taken from the fields only while the scale choice stands at index 0 and the
  // function kind is not trigonometric.
  if (okno_.SkalaOsiOXOY->Indeks() != 0 || RodzajTrygonometryczny(rodzaj)) return;
  using G = TMagazynUstawien::TGranica;
  const G g = f == XminE ? G::Xmin : f == XmaxE ? G::Xmax : f == YminE ? G::Ymin : G::Ymax;
  bool blad = false;
  const std::optional<TLiczba> v = CzytajWpisana(f->text(), blad);
  // Without a value the stored limit and the field's text both stay as they are.
  if (!v) return;
  // Stored before blad is looked at, so an entry flagged as wrong still replaces the limit with
  // the value returned for it; only then does the field show 0 and the message appear.
  app_.Magazyn().UstawGranice(rodzaj, g, *v);
  if (!blad) return;
  f->UstawTekstOdPoczatku(QStringLiteral("0"));
  PokazKomunikat(QString::fromUtf8(TekstBladLiczby));
}

}  // namespace grafinka
