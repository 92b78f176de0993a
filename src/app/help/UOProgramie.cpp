// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/UOProgramie.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "app/help/TekstyPomocy.h"
#include "formularz/OknoDialogowe.h"

namespace grafinka {

// Lays out a fixed-size window with the About text and one closing button. The text comes from
// TekstOProgramie, is decoded from UTF-8 once during construction and is then held by the text
// field. The application argument is accepted but unnamed, as nothing here uses it. Clicking the
// button, or pressing Enter as it is the default, leads through OKBtnClick to close().
TFOProgramie::TFOProgramie(TAplikacjaOkien&) : QDialog(nullptr, FlagiOknaDialogowego) {
  setObjectName(QStringLiteral("FOProgramie"));
  UstawOknoDialogowe(this, QStringLiteral("O programie"), 649, 468, KolorPomocy);
  setFont(CzcionkaFormularza(11));

  // The text gets its own font of 13, while the 11 set on the dialog is what the button inherits.
  Memo1 = UtworzPoleTekstu(this, QString::fromUtf8(TekstOProgramie), KolorPomocy, CzcionkaFormularza(13));
  // The field ends at 11 + 414 = 425, which leaves 7 pixels above the button at 432.
  Memo1->setGeometry(13, 11, 626, 414);

  OKBtn = new QPushButton(QStringLiteral("ZAMKNIJ"), this);
  // Centred by hand: (649 - 75) / 2 = 287. A new window width needs a new x here.
  OKBtn->setGeometry(287, 432, 75, 25);
  OKBtn->setDefault(true);
  OKBtn->setAutoDefault(true);
  OKBtn->setFocus();
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

// close() on a visible QDialog ends in reject(), so a modal call returns Rejected; the window has
// no answer to report.
void TFOProgramie::OKBtnClick() { close(); }

}  // namespace grafinka
