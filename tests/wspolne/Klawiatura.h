// SPDX-License-Identifier: GPL-3.0-or-later
// Typing the way a keyboard does, Polish letters included.
#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace grafinka::test {

// QTest::keyClick aborts on a character outside ASCII; a key event carrying
// the character as its text reaches keyPressEvent as a real key press does.
inline void Wpisz(QWidget* w, QChar z) {
  QTest::sendKeyEvent(QTest::Click, w, Qt::Key(z.toUpper().unicode()), QString(z), Qt::NoModifier);
}

inline void Wpisz(QWidget* w, const QString& tekst) {
  for (QChar z : tekst) Wpisz(w, z);
}

}  // namespace grafinka::test
