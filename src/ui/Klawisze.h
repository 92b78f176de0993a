// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that stand for the mouse buttons on a focused control: Enter and
// Space for the left button, F1, Shift+F10 and the Menu key for the right one
// (help, or the context menu). Controls send them through the same signal as
// the mouse-down, so the handlers and their busy guard are the same.
#pragma once

#include <QKeyEvent>

namespace grafinka {

enum class TKlawiszMyszy { zaden, lewy, prawy };

inline TKlawiszMyszy KlawiszMyszy(const QKeyEvent* e) {
  if (e->isAutoRepeat()) return TKlawiszMyszy::zaden;
  const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return m == Qt::NoModifier ? TKlawiszMyszy::lewy : TKlawiszMyszy::zaden;
    case Qt::Key_F1:
    case Qt::Key_Menu:
      return m == Qt::NoModifier ? TKlawiszMyszy::prawy : TKlawiszMyszy::zaden;
    case Qt::Key_F10:
      return m == Qt::ShiftModifier ? TKlawiszMyszy::prawy : TKlawiszMyszy::zaden;
    default:
      return TKlawiszMyszy::zaden;
  }
}

// Shift+F10 or the Menu key: the context menu (F1 is help only).
inline bool KlawiszMenu(const QKeyEvent* e) {
  return !e->isAutoRepeat() && ((e->key() == Qt::Key_Menu && (e->modifiers() & ~Qt::KeypadModifier) == 0) ||
                                (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier));
}

}  // namespace grafinka
