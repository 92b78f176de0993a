// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PoleWyboru.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace grafinka {

PoleWyboru::PoleWyboru(QWidget* rodzic) : QComboBox(rodzic) {
  setEditable(true);
  // Without these the box would complete "S" to "Sinusoida" in place and add
  // typed names as new items on Enter.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
  lineEdit()->installEventFilter(this);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { emit zmienionyPrzezUzytkownika(true); });
  connect(this, &QComboBox::activated, this, [this] { emit zmienionyPrzezUzytkownika(false); });
}

void PoleWyboru::UstawTekstBezZdarzen(const QString& tekst) {
  lineEdit()->setText(tekst);
  lineEdit()->setCursorPosition(0);
}

void PoleWyboru::UstawKolorTla(const QColor& kolor) {
  QPalette p = palette();
  p.setColor(QPalette::Base, kolor);
  p.setColor(QPalette::Button, kolor);
  setPalette(p);
  lineEdit()->setPalette(p);
}

void PoleWyboru::keyPressEvent(QKeyEvent* e) {
  // Enter would look the typed text up among the items and report it as a
  // second choice; typing has already reported the change.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->accept();
    return;
  }
  QComboBox::keyPressEvent(e);
}

void PoleWyboru::mousePressEvent(QMouseEvent* e) {
  emit wcisniety(e->button());
  if (e->button() == Qt::RightButton) {
    e->accept();
    return;
  }
  QComboBox::mousePressEvent(e);
}

bool PoleWyboru::eventFilter(QObject* o, QEvent* e) {
  if (o == lineEdit()) {
    if (e->type() == QEvent::MouseButtonPress) emit wcisniety(static_cast<QMouseEvent*>(e)->button());
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) return true;
    }
  }
  return QComboBox::eventFilter(o, e);
}

}  // namespace grafinka
