// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/OknoLekcji.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include "formularz/OknoDialogowe.h"
#include "formularz/Panel.h"
#include "lessons/PoleHasla.h"
#include "ui/Fokus.h"
#include "ui/Plotno.h"

namespace grafinka {

// Builds the shared widgets of the lesson windows and gives TOknoLekcji its keyboard, focus and
// placement behaviour. A derived window passes its controls to UstawKolejnosc and its warning
// panels to ObserwujPanel; the first list then steers focusNextPrevChild, the second eventFilter.
// Both lists hold plain pointers and own nothing.
QPushButton* NowyPrzycisk(QWidget* rodzic, int x, int y, int w, int h, const QString& napis,
                          const QString& podpowiedz) {
  auto* b = new QPushButton(napis, rodzic);
  b->setGeometry(x, y, w, h);
  b->setAutoDefault(false);
  if (!podpowiedz.isEmpty()) b->setToolTip(podpowiedz);
  return b;
}

QLabel* NapisOstrzezenia(QWidget* panel, const QString& tekst, const QRect& miejsce, bool bialy) {
  auto* napis = new QLabel(tekst, panel);
  napis->setWordWrap(true);
  napis->setAlignment(Qt::AlignCenter);
  QFont f = CzcionkaFormularza(13);
  f.setBold(true);
  napis->setFont(f);
  if (bialy) {
    QPalette pl = napis->palette();
    pl.setColor(QPalette::WindowText, Qt::white);
    napis->setPalette(pl);
  }
  napis->setGeometry(miejsce);
  return napis;
}

// Label, entry and button are children of the panel, so hiding or deleting it takes them along.
TPanelHasla UtworzPanelHasla(QWidget* rodzic, int x, int y) {
  TPanelHasla p;
  p.Panel = new TPanel(rodzic, QColor(kolor::zielony));
  p.Panel->setGeometry(x, y, 233, 31);
  p.Etykieta = new QLabel(QString::fromUtf8("WPISZ HASŁO"), p.Panel);
  p.Etykieta->move(12, 9);
  p.Etykieta->adjustSize();
  QPalette pl = p.Etykieta->palette();
  pl.setColor(QPalette::WindowText, KolorTlaPodpowiedzi());
  p.Etykieta->setPalette(pl);
  p.Pole = new TPoleHasla(p.Panel);
  p.Pole->setGeometry(102, 4, 67, 24);
  p.Pole->setFont(CzcionkaFormularza(13));
  p.Pole->setFocusPolicy(Qt::StrongFocus);
  // setText emits no textEdited, so the prompt stays readable until the user types.
  p.Pole->UstawKomunikat(PoczatekHasla);
  p.Ok = NowyPrzycisk(p.Panel, 177, 5, 47, 23, QStringLiteral("OK"));
  // Enter in the entry confirms it as the OK button does.
  p.Pole->UstawPotwierdzanieEnterem(true);
  // click() would also act on a hidden button, hence the check. The lambda copies the pointer
  // because p is a local.
  QObject::connect(p.Pole, &TPoleHasla::potwierdzone, p.Ok, [ok = p.Ok] {
    if (ok->isVisible() && ok->isEnabled()) ok->click();
  });
  // Without an explicit hide the panel would appear together with its window.
  p.Panel->hide();
  return p;
}

void TOknoLekcji::keyPressEvent(QKeyEvent* e) {
  // close() takes the same route as the title bar's close box.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool TOknoLekcji::focusNextPrevChild(bool dalej) {
  if (kolejnosc_.empty()) return QDialog::focusNextPrevChild(dalej);
  PrzejdzFokusem(kolejnosc_, dalej);
  return true;
}

void TOknoLekcji::UstawKolejnosc(std::vector<QWidget*> k) {
  kolejnosc_ = std::move(k);
  // {A, B, C} links A to B, then B to C; fewer than two controls link nothing.
  for (std::size_t i = 1; i < kolejnosc_.size(); ++i) QWidget::setTabOrder(kolejnosc_[i - 1], kolejnosc_[i]);
}

void TOknoLekcji::ObserwujPanel(QWidget* panel, QWidget* powrot) {
  panele_.emplace_back(panel, powrot);
  panel->installEventFilter(this);
}

bool TOknoLekcji::eventFilter(QObject* o, QEvent* e) {
  for (const auto& [panel, powrot] : panele_) {
    if (o != panel) continue;
    if (e->type() == QEvent::Show) {
      QAccessibleEvent alarm(panel, QAccessible::Alert);
      QAccessible::updateAccessibility(&alarm);
      // With neither condition true the focus stays put, though the panel has been announced.
      if (FokusZKlawiatury(this) || OstatnioKlawiatura())
        for (QWidget* b : panel->findChildren<QPushButton*>())
          if (b->isVisibleTo(panel)) {
            b->setFocus(Qt::OtherFocusReason);
            break;
          }
    } else if (e->type() == QEvent::Hide && panel->isAncestorOf(QApplication::focusWidget()) &&
               MozeMiecFokus(powrot)) {
      // Moved only if the focus was inside the panel, and before Qt picks a next widget itself.
      powrot->setFocus(Qt::OtherFocusReason);
    }
  }
  return QDialog::eventFilter(o, e);
}

// Centred on the screen, not over the window that opened it.
void TOknoLekcji::showEvent(QShowEvent* e) {
  // Moving first keeps QDialog from choosing its own position. On a 1920-pixel-wide screen
  // starting at 0, a 590-pixel window gets x = 959 - 295 = 664.
  if (QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  QDialog::showEvent(e);
}

}  // namespace grafinka
