// SPDX-License-Identifier: GPL-3.0-or-later
// Line breaking of text as a word-wrapping QPlainTextEdit shows it. The box
// lays out lazily (lines far below the visible part have no layout yet), so
// whoever needs "the lines as the box shows them" breaks the text here, with
// the box's font and viewport width, and gets the same break points.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace grafinka {

// How the box lays its text out. The defaults are those of a QPlainTextEdit
// that wraps at the widget's width.
struct TParametryLamania {
  QFont Czcionka;
  int SzerokoscWidoku = 0;      // the viewport's width in pixels
  qreal MarginesDokumentu = 4;  // the document's margin, on both sides
  qreal OdstepTabulacji = 80;   // tab stop distance
};

// The shown lines of one paragraph (text without line breaks), in order. An
// empty paragraph is one empty line. Spaces at a soft break stay at the end
// of the line before it, as the box keeps them.
QStringList LamAkapit(const QString& akapit, const TParametryLamania& p);

// The shown lines of a text whose paragraphs are separated by '\n'.
QStringList LamTekst(const QString& tekst, const TParametryLamania& p);

// The box's own parameters: its font, document margin, tab stops and the
// width its viewport has with the vertical scroll bar always shown (valid
// also while the box is hidden and not laid out yet).
TParametryLamania ParametryPola(const QPlainTextEdit& pole);

// Every line of the box as it shows them, paragraph by paragraph.
QStringList LiniePola(const QPlainTextEdit& pole);

}  // namespace grafinka
