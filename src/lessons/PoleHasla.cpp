// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/PoleHasla.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace grafinka {

TPoleHasla::TPoleHasla(QWidget* rodzic) : PoleEdycji(rodzic) {
  // The first change by the user masks the whole entry, the program's text included.
  connect(this, &QLineEdit::textEdited, this, [this] { setEchoMode(QLineEdit::Password); });
}

void TPoleHasla::UstawKomunikat(const QString& tekst) {
  setEchoMode(QLineEdit::Normal);
  setText(tekst);
  // A box that keeps the focus (Enter after a wrong password) gets no focus-in.
  selectAll();
}

void TPoleHasla::focusInEvent(QFocusEvent* e) {
  PoleEdycji::focusInEvent(e);
  selectAll();
  // The focus comes before the press that brought it; the press would place the caret.
  zaznaczPoKliknieciu_ = e->reason() == Qt::MouseFocusReason;
}

void TPoleHasla::mousePressEvent(QMouseEvent* e) {
  PoleEdycji::mousePressEvent(e);
  if (zaznaczPoKliknieciu_) selectAll();
}

void TPoleHasla::mouseReleaseEvent(QMouseEvent* e) {
  PoleEdycji::mouseReleaseEvent(e);
  if (zaznaczPoKliknieciu_) selectAll();
  zaznaczPoKliknieciu_ = false;
}

void TPoleHasla::keyPressEvent(QKeyEvent* e) {
  if (potwierdzanieEnterem_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    e->accept();
    emit potwierdzone();
    return;
  }
  PoleEdycji::keyPressEvent(e);
}

}  // namespace grafinka
