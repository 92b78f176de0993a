// SPDX-License-Identifier: GPL-3.0-or-later
// The common look of the small fixed dialogs of the shell.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

class QPlainTextEdit;

namespace grafinka {

inline const QColor KolorPomocy(222, 253, 219);

inline constexpr Qt::WindowFlags FlagiOknaDialogowego =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Caption, fixed client size and background of a dialog.
void UstawOknoDialogowe(QDialog* okno, const QString& tytul, int szerokosc, int wysokosc, QColor tlo);

// The form font of the classic windows, `piksele` high.
QFont CzcionkaFormularza(int piksele);

// A read-only, borderless text box in the window's colour.
QPlainTextEdit* UtworzPoleTekstu(QWidget* rodzic, const QString& tekst, QColor tlo, const QFont& czcionka);

}  // namespace grafinka
