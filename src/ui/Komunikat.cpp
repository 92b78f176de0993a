// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Komunikat.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "ui/Srodowisko.h"

namespace grafinka {

void WysrodkujNaEkranie(QWidget* okno) {
  const QWidget* aktywne = QApplication::activeWindow();
  if (aktywne == okno) aktywne = nullptr;
  const QScreen* ekran = aktywne ? aktywne->screen() : okno->screen();
  if (!ekran) return;
  // A window not yet shown has no frame; the window manager will give it one
  // like the active window's, and a move places the frame.
  QMargins ramka;
  if (aktywne) {
    const QRect f = aktywne->frameGeometry(), g = aktywne->geometry();
    ramka = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
  }
  QRect r(QPoint(), okno->size().grownBy(ramka));
  r.moveCenter(ekran->availableGeometry().center());
  okno->move(r.topLeft());
}

namespace {

// Its size is final only once its own show event has laid it out; the window
// is not on the screen yet then.
class TOknoKomunikatu : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);
    WysrodkujNaEkranie(this);
  }
};

std::function<QWidget*()>& OknoKomunikatow() {
  static std::function<QWidget*()> okno;
  return okno;
}

// Shows the box over the window the boxes belong to, modal, until it closes;
// returns the button pressed.
QAbstractButton* Wykonaj(QMessageBox& okno) {
  QPointer<QWidget> po(okno.parentWidget());
  okno.setWindowModality(Qt::ApplicationModal);
  okno.exec();
  // A window manager gives the focus back to whatever it likes best.
  if (po && po->isVisible() && OknoKomunikatow()) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) po->raise();
    po->activateWindow();
  }
  return okno.clickedButton();
}

QWidget* Wlasciciel() {
  // A modal window (a lesson window, a dialog) owns the boxes its handlers
  // raise: over another owner, a window manager would raise that one above
  // it, hiding what the box speaks of.
  if (QWidget* m = QApplication::activeModalWidget(); m && m->isVisible()) return m;
  QWidget* wlasciciel = OknoKomunikatow() ? OknoKomunikatow()() : nullptr;
  if (!wlasciciel || !wlasciciel->isVisible()) wlasciciel = QApplication::activeWindow();
  return wlasciciel;
}

void Pokaz(RodzajKomunikatu rodzaj, const QString& tekst) {
  if (auto* z = ZbieraczKomunikatow::Biezacy()) {
    z->Dodaj({rodzaj, tekst});
    return;
  }
  // The title is set here, never taken from the display name (which the
  // platform would append to every window title).
  TOknoKomunikatu okno(rodzaj == RodzajKomunikatu::blad ? QMessageBox::Critical : QMessageBox::Information,
                       QStringLiteral("Grafinka"), tekst, QMessageBox::Ok, Wlasciciel());
  Wykonaj(okno);
}

}  // namespace

void PokazKomunikat(const QString& tekst) { Pokaz(RodzajKomunikatu::informacja, tekst); }

void PokazUwage(const QString& tekst, QWidget* nad) {
  if (auto* z = ZbieraczKomunikatow::Biezacy()) {
    z->Dodaj({RodzajKomunikatu::informacja, tekst});
    return;
  }
  auto* okno = new TOknoKomunikatu(QMessageBox::Information, QStringLiteral("Grafinka"), tekst,
                                   QMessageBox::Ok, nad ? nad : QApplication::activeWindow());
  okno->setAttribute(Qt::WA_DeleteOnClose);
  okno->setWindowModality(Qt::NonModal);
  okno->show();
}
void PokazBlad(const QString& tekst) { Pokaz(RodzajKomunikatu::blad, tekst); }

int ZapytajKomunikat(const QString& tekst, std::span<const char* const> odpowiedzi) {
  if (auto* z = ZbieraczKomunikatow::Biezacy()) {
    z->Dodaj({RodzajKomunikatu::pytanie, tekst});
    return z->NastepnaOdpowiedz();
  }
  TOknoKomunikatu okno(QMessageBox::Question, QStringLiteral("Grafinka"), tekst, QMessageBox::NoButton,
                       Wlasciciel());
  // Buttons of one role, none a rejecting one: Escape and the close box do nothing.
  std::vector<QPushButton*> przyciski;
  for (const char* o : odpowiedzi)
    przyciski.push_back(okno.addButton(QString::fromUtf8(o), QMessageBox::AcceptRole));
  if (!przyciski.empty()) okno.setDefaultButton(przyciski.front());
  const auto wcisniety = std::find(przyciski.begin(), przyciski.end(), Wykonaj(okno));
  // Only a loop ended from outside (the program closing) leaves it unanswered.
  return wcisniety == przyciski.end() ? -1 : static_cast<int>(wcisniety - przyciski.begin());
}

void UstawOknoKomunikatow(std::function<QWidget*()> okno) { OknoKomunikatow() = std::move(okno); }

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

int ZbieraczKomunikatow::NastepnaOdpowiedz() {
  if (odpowiedzi_.empty()) return 0;
  const int w = odpowiedzi_.front();
  odpowiedzi_.pop_front();
  return w;
}

QStringList ZbieraczKomunikatow::Teksty() const {
  QStringList w;
  for (const auto& k : komunikaty_) w << k.Tekst;
  return w;
}

}  // namespace grafinka
