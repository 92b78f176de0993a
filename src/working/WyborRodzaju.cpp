// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/WyborRodzaju.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "formularz/AplikacjaOkien.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/Kolory.h"
#include "ui/PoleWyboru.h"
#include "working/Katalog.h"
#include "working/StrazZajetosci.h"
#include "working/URobocza.h"

namespace grafinka {

// Turns edits of the kind selector into kind changes of the working window. An edit asks the
// running change for another pass, is refused while the busy flag is held, or starts ZmienRodzaj,
// which takes that flag and hands the selector's text to the window. Zbuduj has to run before the
// other methods, since it creates the selector and the timer they use.
TWyborRodzaju::TWyborRodzaju(TFRobocza& okno, TAplikacjaOkien& app) : okno_(okno), app_(app) {}

void TWyborRodzaju::Zbuduj(QWidget* p) {
  WyborWykresu = new PoleWyboru(p);
  WyborWykresu->setGeometry(164, 8, 148, 24);
  WyborWykresu->UstawKolorTla(kolor::jasnozielony);
  // The list offers the trigonometric kinds, in their order.
  for (const TRodzajFunkcji& r : TabelaRodzajow)
    if (r.Trygonometryczny()) WyborWykresu->addItem(QString::fromUtf8(r.Nazwa));
  WyborWykresu->UstawTekstBezZdarzen(QStringLiteral("    Wybierz wykres"));
  WyborWykresu->setToolTip(QString::fromUtf8("Wybierz funkcję"));
  WyborWykresu->setFocusPolicy(Qt::StrongFocus);
  WyborWykresu->setContextMenuPolicy(Qt::NoContextMenu);
  connect(WyborWykresu, &PoleWyboru::zmienionyPrzezUzytkownika, this,
          [this](bool pisanie) { WyborWykresuChange(pisanie); });
  koniecPisania_ = new QTimer(this);
  koniecPisania_->setSingleShot(true);
  connect(koniecPisania_, &QTimer::timeout, this, [this] { OdmowWyboru(); });
}

void TWyborRodzaju::PokazRodzaj() { WyborWykresu->UstawTekstBezZdarzen(NazwaFunkcji(app_.Stan().NrFunkcji)); }

void TWyborRodzaju::WyborWykresuChange(bool pisanie) {
  // Tested before the busy flag, because the running change holds that flag itself; in the other
  // order its own keystrokes would be refused.
  if (wZmianieRodzaju_) {
    tekstZmienionyWTrakcie_ = true;
    return;
  }
  if (app_.Stan().Zajety == TakNie::tak) {
    if (pisanie)
      koniecPisania_->start(QApplication::keyboardInputInterval());
    else
      PokazRodzaj();
    return;
  }
  // An accepted edit cancels a pending refusal, which would otherwise overwrite the text being
  // typed.
  koniecPisania_->stop();
  ZmienRodzaj();
}

void TWyborRodzaju::OdmowWyboru() {
  PokazRodzaj();
  // The cursor goes to the end with nothing selected, so the next key adds to the name instead of
  // replacing it.
  WyborWykresu->lineEdit()->end(false);
}

void TWyborRodzaju::ZmienRodzaj() {
  Chron([&] {
    TStrazZajetosci z(app_.Stan());
    if (!z.Wzial()) return;
    wZmianieRodzaju_ = true;
    // Reset by a destructor so that an exception cannot leave the flag set; every later edit would
    // then stop at the first test of WyborWykresuChange.
    struct Koniec {
      bool& flaga;
      ~Koniec() { flaga = false; }
    } koniec{wZmianieRodzaju_};
    do {
      // Cleared before the text is read, so an edit made during the call brings another pass.
      tekstZmienionyWTrakcie_ = false;
      okno_.ZmienRodzaj(WyborWykresu->Tekst());
    } while (tekstZmienionyWTrakcie_);
  });
}

}  // namespace grafinka
