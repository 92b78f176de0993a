// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/OknoLekcji.h"

#include <QKeyEvent>
#include <QScreen>

namespace grafinka {

void TOknoLekcji::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Centred on the screen, not over the window that opened it.
void TOknoLekcji::showEvent(QShowEvent* e) {
  if (QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  QDialog::showEvent(e);
}

}  // namespace grafinka
