// SPDX-License-Identifier: GPL-3.0-or-later
#include "formularz/OknoDialogowe.h"

#include <QPalette>
#include <QPlainTextEdit>

namespace grafinka {

// Gives dialogs a fixed size, a plain background and matching fonts and text boxes. Callers apply
// the window setup to their own dialog and then add boxes, passing the same colour to both so that
// the text seems to lie directly on the window.
void UstawOknoDialogowe(QDialog* okno, const QString& tytul, int szerokosc, int wysokosc, QColor tlo) {
  okno->setWindowTitle(tytul);
  okno->setFixedSize(szerokosc, wysokosc);
  QPalette pal = okno->palette();
  pal.setColor(QPalette::Window, tlo);
  okno->setPalette(pal);
  okno->setAutoFillBackground(true);
  okno->setSizeGripEnabled(false);
}

QFont CzcionkaFormularza(int piksele) {
  QFont f(QStringLiteral("MS Sans Serif"));
  // Set in pixels, like the fixed window sizes, so text keeps its proportion to them whatever the
  // screen's DPI.
  f.setPixelSize(piksele);
  return f;
}

QPlainTextEdit* UtworzPoleTekstu(QWidget* rodzic, const QString& tekst, QColor tlo, const QFont& czcionka) {
  auto* pole = new QPlainTextEdit(rodzic);
  pole->setReadOnly(true);
  pole->setFrameShape(QFrame::NoFrame);
  pole->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  pole->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pole->setContextMenuPolicy(Qt::NoContextMenu);
  // The box never takes the focus from the window's button, so Enter closes.
  pole->setFocusPolicy(Qt::NoFocus);
  pole->setFont(czcionka);
  QPalette pal = pole->palette();
  pal.setColor(QPalette::Base, tlo);
  pal.setColor(QPalette::Text, Qt::black);
  pole->setPalette(pal);
  pole->document()->setDocumentMargin(0);
  pole->setPlainText(tekst);
  return pole;
}

}  // namespace grafinka
