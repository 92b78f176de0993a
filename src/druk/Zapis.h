// SPDX-License-Identifier: GPL-3.0-or-later
// The lessons' plain notation (Windows-1250 only: `pi`, `x^2`, `pierw(3)`,
// `log_2 x`, `<0; 2pi>`, `*`, `>=` ...) turned into what paper shows: π,
// superscripts, √ with its bar, subscripts, ⟨0; 2π⟩, ·, ≥. Printed texts only;
// the screen keeps the stored text. lekcje/README.md documents the notation.
#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

namespace grafinka::druk {

struct TZapis {
  QString Tekst;
  // Superscripts and subscripts (vertical alignment) and the bars over roots
  // (overline), as ranges of Tekst.
  QList<QTextLayout::FormatRange> Formaty;
};

TZapis ZapisMatematyczny(const QString& tekst);

}  // namespace grafinka::druk
