// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GrupaOpcji.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <algorithm>

#include "ui/Klawisze.h"

namespace grafinka {

// Shows a captioned column of radio buttons and keeps the chosen position in indeks_, where -1
// means none. A user's click arrives through KliknietyPrzycisk and a choice made by code through
// UstawIndeks; both store the index first and then emit klikniety, and neither emits when the
// index stays the same. UstawElementy rebuilds the buttons, then restores the choice with Zaznacz
// and the geometry with Rozmiesc, which runs again on each resize. Right presses, on a button or
// on the group itself, come out as prawyPrzycisk.
GrupaOpcji::GrupaOpcji(QWidget* rodzic) : QGroupBox(rodzic), grupa_(new QButtonGroup(this)) {
  grupa_->setExclusive(true);
  setContextMenuPolicy(Qt::NoContextMenu);
  setFocusPolicy(Qt::NoFocus);
}

GrupaOpcji::GrupaOpcji(const QString& napis, const QStringList& elementy, QWidget* rodzic)
    : GrupaOpcji(rodzic) {
  setTitle(napis);
  UstawElementy(elementy);
}

namespace {
// The round indicator stays white with a black dot whatever the colours of
// the window around it, so the chosen item reads at a glance.
void WskaznikKlasyczny(QPalette& p) {
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
}
}  // namespace

void GrupaOpcji::UstawElementy(const QStringList& elementy) {
  for (auto* b : przyciski_) {
    grupa_->removeButton(b);
    delete b;
  }
  przyciski_.clear();
  for (int i = 0; i < elementy.size(); ++i) {
    auto* b = new QRadioButton(elementy[i], this);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setContextMenuPolicy(Qt::NoContextMenu);
    b->installEventFilter(this);
    QPalette pw = b->palette();
    if (kolorTekstu_.isValid()) {
      pw.setColor(QPalette::WindowText, kolorTekstu_);
      pw.setColor(QPalette::ButtonText, kolorTekstu_);
    }
    WskaznikKlasyczny(pw);
    b->setPalette(pw);
    grupa_->addButton(b, i);
    // clicked() comes only from the user (mouse, keyboard), never from setChecked.
    connect(b, &QAbstractButton::clicked, this, [this, i] { KliknietyPrzycisk(i); });
    b->show();
    przyciski_.push_back(b);
  }
  indeks_ = std::min(indeks_, LiczbaElementow() - 1);
  Zaznacz(indeks_);
  Rozmiesc();
}

QStringList GrupaOpcji::Elementy() const {
  QStringList w;
  for (auto* b : przyciski_) w << b->text();
  return w;
}

// Out-of-range values are clamped: with 4 items, 9 becomes 3 and -7 becomes -1. Clearing the
// choice to -1 emits nothing.
void GrupaOpcji::UstawIndeks(int indeks) {
  indeks = std::clamp(indeks, -1, LiczbaElementow() - 1);
  if (indeks == indeks_) return;
  indeks_ = indeks;
  Zaznacz(indeks);
  if (indeks >= 0) emit klikniety();
}

QString GrupaOpcji::TekstWybranego() const { return indeks_ >= 0 ? przyciski_[indeks_]->text() : QString(); }

QRadioButton* GrupaOpcji::Przycisk(int i) const {
  return i >= 0 && i < LiczbaElementow() ? przyciski_[i] : nullptr;
}

void GrupaOpcji::UstawKolorTekstu(const QColor& kolor) {
  // Kept so that buttons built by a later UstawElementy get the same colour.
  kolorTekstu_ = kolor;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, kolor);
  p.setColor(QPalette::ButtonText, kolor);
  setPalette(p);
  WskaznikKlasyczny(p);
  for (auto* b : przyciski_) b->setPalette(p);
}

void GrupaOpcji::UstawKolorTla(const QColor& kolor) {
  QPalette p = palette();
  p.setColor(QPalette::Window, kolor);
  p.setColor(QPalette::Button, kolor);
  setPalette(p);
  setAutoFillBackground(true);
  for (auto* b : przyciski_) {
    QPalette pb = b->palette();
    pb.setColor(QPalette::Window, kolor);
    pb.setColor(QPalette::Button, kolor);
    WskaznikKlasyczny(pb);
    b->setPalette(pb);
  }
}

void GrupaOpcji::Zaznacz(int indeks) {
  // An exclusive group cannot return to "none": lift exclusivity around it.
  grupa_->setExclusive(false);
  // An index of -1 matches no button, so all of them end up unchecked.
  for (int i = 0; i < LiczbaElementow(); ++i) przyciski_[i]->setChecked(i == indeks);
  grupa_->setExclusive(true);
}

void GrupaOpcji::KliknietyPrzycisk(int i) {
  if (i == indeks_) return;  // the item already chosen: nothing changes
  indeks_ = i;
  emit klikniety();
}

void GrupaOpcji::Rozmiesc() {
  const int n = LiczbaElementow();
  if (n == 0) return;
  // Items share the area under the caption evenly, one column.
  const int gora = fontMetrics().height() + 2;
  const int dostepne = std::max(1, height() - gora - 4);
  // Whole pixels only: height 100 with gora 18 leaves 78, so 4 items get 19 each and 2 pixels stay
  // spare at the bottom.
  const int wys = dostepne / n;
  for (int i = 0; i < n; ++i) {
    // Capped at the row height so that neighbouring buttons cannot overlap.
    const int h = std::min(wys, std::max(przyciski_[i]->sizeHint().height(), 14));
    przyciski_[i]->setGeometry(8, gora + i * wys + (wys - h) / 2, std::max(1, width() - 14), h);
  }
}

void GrupaOpcji::resizeEvent(QResizeEvent* e) {
  QGroupBox::resizeEvent(e);
  Rozmiesc();
}

bool GrupaOpcji::eventFilter(QObject* o, QEvent* e) {
  // F1, Shift+F10 and the Menu key on an item are the right button; Space
  // chooses it and the arrows move to the next item, as the platform does.
  if (e->type() == QEvent::KeyPress && KlawiszMyszy(static_cast<QKeyEvent*>(e)) == TKlawiszMyszy::prawy &&
      std::find(przyciski_.begin(), przyciski_.end(), o) != przyciski_.end()) {
    e->accept();
    emit prawyPrzycisk();
    return true;
  }
  if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) &&
      std::find(przyciski_.begin(), przyciski_.end(), o) != przyciski_.end()) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::RightButton) {
      if (e->type() == QEvent::MouseButtonPress) emit prawyPrzycisk();
      return true;
    }
    if (m->button() != Qt::LeftButton) return true;
  }
  return QGroupBox::eventFilter(o, e);
}

void GrupaOpcji::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    e->accept();
    emit prawyPrzycisk();
    return;
  }
  QGroupBox::mousePressEvent(e);
}

}  // namespace grafinka
