// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/LamanieTekstu.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace grafinka {

// Breaks text into the lines a text box would show, without asking the box for its own layout. The
// box's font, margin, tab stops and width are read first, then each paragraph is laid out
// separately with them, and the pieces are collected in order. Both the plain-text and the box
// entry points end in this function, so they break alike.
QStringList LamAkapit(const QString& akapit, const TParametryLamania& p) {
  if (akapit.isEmpty()) return {QString()};
  QTextLayout uklad(akapit, p.Czcionka);
  QTextOption opcje;
  opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  opcje.setTabStopDistance(p.OdstepTabulacji);
  uklad.setTextOption(opcje);
  // The same width the box's document layout gives each line.
  qreal szerokosc = p.SzerokoscWidoku > 0 ? qreal(p.SzerokoscWidoku) : qreal(INT_MAX);
  // A viewport of 300 pixels with a margin of 4 leaves 292 for the text.
  szerokosc -= 2 * p.MarginesDokumentu;
  QStringList linie;
  uklad.beginLayout();
  for (;;) {
    QTextLine linia = uklad.createLine();
    if (!linia.isValid()) break;
    linia.setLeadingIncluded(true);
    linia.setLineWidth(szerokosc);
    linie << akapit.mid(linia.textStart(), linia.textLength());
  }
  uklad.endLayout();
  if (linie.isEmpty()) linie << QString();
  return linie;
}

QStringList LamTekst(const QString& tekst, const TParametryLamania& p) {
  QStringList linie;
  // split keeps empty parts, so "a\n\nb" gives three lines with an empty one in the middle.
  for (const QString& akapit : tekst.split(QLatin1Char('\n'))) linie << LamAkapit(akapit, p);
  return linie;
}

TParametryLamania ParametryPola(const QPlainTextEdit& pole) {
  TParametryLamania p;
  p.Czcionka = pole.document()->defaultFont();
  p.SzerokoscWidoku = pole.maximumViewportSize().width();
  p.MarginesDokumentu = pole.document()->documentMargin();
  p.OdstepTabulacji = pole.document()->defaultTextOption().tabStopDistance();
  return p;
}

QStringList LiniePola(const QPlainTextEdit& pole) {
  const TParametryLamania p = ParametryPola(pole);
  QStringList linie;
  for (QTextBlock b = pole.document()->begin(); b.isValid(); b = b.next()) linie << LamAkapit(b.text(), p);
  return linie;
}

}  // namespace grafinka
