// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Komunikat.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/Srodowisko.h"

namespace grafinka {

namespace {

void Pokaz(RodzajKomunikatu rodzaj, const QString& tekst) {
  if (auto* z = ZbieraczKomunikatow::Biezacy()) {
    z->Dodaj({rodzaj, tekst});
    return;
  }
  // The title is set here, never taken from the display name (which the
  // platform would append to every window title).
  QMessageBox okno(rodzaj == RodzajKomunikatu::blad ? QMessageBox::Critical : QMessageBox::Information,
                   QStringLiteral("Grafinka"), tekst, QMessageBox::Ok, QApplication::activeWindow());
  okno.setWindowModality(Qt::ApplicationModal);
  okno.exec();
}

}  // namespace

void PokazKomunikat(const QString& tekst) { Pokaz(RodzajKomunikatu::informacja, tekst); }
void PokazBlad(const QString& tekst) { Pokaz(RodzajKomunikatu::blad, tekst); }

// A collector belongs to the environment current when it was made.
ZbieraczKomunikatow::ZbieraczKomunikatow()
    : srodowisko_(TSrodowisko::Biezace()), poprzedni_(srodowisko_ ? srodowisko_->Zbieracz : nullptr) {
  if (srodowisko_) srodowisko_->Zbieracz = this;
}

ZbieraczKomunikatow::~ZbieraczKomunikatow() {
  if (srodowisko_) Odlacz(srodowisko_->Zbieracz, this, &ZbieraczKomunikatow::poprzedni_);
}

ZbieraczKomunikatow* ZbieraczKomunikatow::Biezacy() {
  const TSrodowisko* s = TSrodowisko::Biezace();
  return s ? s->Zbieracz : nullptr;
}

QStringList ZbieraczKomunikatow::Teksty() const {
  QStringList w;
  for (const auto& k : komunikaty_) w << k.Tekst;
  return w;
}

}  // namespace grafinka
