// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/UKoniecProgramu.h"

#include <QLabel>
#include <QPushButton>

#include "formularz/AplikacjaOkien.h"
#include "formularz/OknoDialogowe.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/Kolory.h"

namespace grafinka {

// Builds the small box that asks whether to end the program and carries out the answer. Both
// buttons reach their handlers through Chron. "TAK" empties the chart bitmap in the application's
// shared state, closes the box as accepted and then tells the application to end. "NIE" rejects
// the box and leaves the shared state as it was. The box has no parent window and keeps a
// reference to the application, which must therefore outlive it.
TFKoniecProgramu::TFKoniecProgramu(TAplikacjaOkien& app) : QDialog(nullptr, FlagiOknaDialogowego), app_(app) {
  setObjectName(QStringLiteral("FKoniecProgramu"));
  UstawOknoDialogowe(this, QStringLiteral("Wykresy"), 313, 80, QColor(kolor::czerwony));
  // The font has to be set before the label is measured below: adjustSize() uses the font in force
  // at that moment.
  setFont(CzcionkaFormularza(11));

  // Children made with `this` as parent are deleted with the dialog, so the raw pointers need no
  // delete.
  Label1 = new QLabel(QStringLiteral("ZAKOŃCZYĆ   PROGRAM ?"), this);
  Label1->move(92, 12);
  // No layout manages the label, so it would keep a default size that need not fit its text.
  Label1->adjustSize();

  OKBtn = new QPushButton(QStringLiteral("TAK"), this);
  OKBtn->setGeometry(47, 44, 75, 25);
  // Enter answers "TAK". As "NIE" has autoDefault off, Enter goes to the default button even while
  // "NIE" has the focus; Space presses the focused button.
  OKBtn->setDefault(true);
  OKBtn->setAutoDefault(true);
  OKBtn->setFocus();
  connect(OKBtn, &QPushButton::clicked, this, [this] { Chron([&] { OKBtnClick(); }); });

  // Escape and the close box end in reject(), which closes the window as "NIE" does.
  CancelBtn = new QPushButton(QStringLiteral("NIE"), this);
  // Same top and size as "TAK": both rows end at 44 + 25 = 69 of the 80 pixels of height.
  // Positions are absolute, so a change of the window size means working them out again.
  CancelBtn->setGeometry(182, 44, 75, 25);
  CancelBtn->setAutoDefault(false);
  connect(CancelBtn, &QPushButton::clicked, this, [this] { Chron([&] { CancelBtnClick(); }); });
}

// Runs in a fixed order: drop the picture, close the box, end the program.
void TFKoniecProgramu::OKBtnClick() {
  // Assigning a null image lets go of the chart's pixels; code that reads the bitmap afterwards
  // finds isNull() true.
  app_.Stan().BitmapWykresu = QImage();
  // Hides the box and sets its result to Accepted before the application is told to end, so the
  // question is no longer open at that point. It does not destroy the dialog, so app_ can still be
  // used on the next line.
  accept();
  app_.Zakoncz();
}

// Gives the result Rejected, the same as Escape, so a caller cannot tell the two apart and need
// not.
void TFKoniecProgramu::CancelBtnClick() { reject(); }

}  // namespace grafinka
