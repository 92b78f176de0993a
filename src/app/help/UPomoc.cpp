// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/UPomoc.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "formularz/OknoDialogowe.h"

namespace grafinka {

namespace {
// Turns one entry of the help table into a window with a text field above a centred closing
// button. The constructor derives the whole layout from the entry's width and height and these
// constants, so a new entry needs no layout code. The name, caption and text are converted to
// QString while the window is built, and no reference to the entry is kept. Afterwards the text is
// read back from the field and the button simply closes the window.
constexpr int Margines = 8;
constexpr int SzerokoscPrzycisku = 75;
constexpr int WysokoscPrzycisku = 25;
}  // namespace

// The window's width and height come from the entry. The height must exceed 43 pixels (25 for the
// button, 8 below it, 6 above the text and 4 between them), or nothing is left for the text; the
// lowest entry has 94.
TFPomoc::TFPomoc(TAplikacjaOkien&, const TOpisPomocy& opis)
    : QDialog(nullptr, FlagiOknaDialogowego), nazwa_(QString::fromUtf8(opis.Nazwa)) {
  // All help windows share one class, so the object name is what tells the instances apart in Qt's
  // object tree.
  setObjectName(nazwa_);
  const int w = opis.Szerokosc, h = opis.Wysokosc;
  UstawOknoDialogowe(this, QString::fromUtf8(opis.Tytul), w, h, KolorPomocy);
  const QFont czcionka = CzcionkaFormularza(11);
  setFont(czcionka);

  // Text above, the button centred below it.
  const int gornaPrzycisku = h - WysokoscPrzycisku - Margines;
  Memo1 = UtworzPoleTekstu(this, QString::fromUtf8(opis.Tekst), KolorPomocy, czcionka);
  // For a window of 313 by 94 the button starts at 94 - 25 - 8 = 61, so the text field is 313 - 16
  // = 297 wide and 61 - 6 - 4 = 51 high.
  Memo1->setGeometry(Margines, 6, w - 2 * Margines, gornaPrzycisku - 6 - 4);

  OKBtn = new QPushButton(QStringLiteral("Zamknij"), this);
  // Integer division drops a half pixel: a width of 320 gives 245 / 2 = 122, so the button sits
  // half a pixel left of the centre.
  OKBtn->setGeometry((w - SzerokoscPrzycisku) / 2, gornaPrzycisku, SzerokoscPrzycisku, WysokoscPrzycisku);
  OKBtn->setDefault(true);
  OKBtn->setAutoDefault(true);
  OKBtn->setFocus();
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
}

// Reads what the field holds now, not the table entry, so it shows what the window really
// displays.
QString TFPomoc::Tekst() const { return Memo1->toPlainText(); }

// Closing a visible dialog this way gives the result Rejected, which carries no meaning for a help
// window.
void TFPomoc::OKBtnClick() { close(); }

}  // namespace grafinka
