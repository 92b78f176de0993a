// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/PoleHasla.h"

namespace grafinka {

TPoleHasla::TPoleHasla(QWidget* rodzic) : PoleEdycji(rodzic) {
  // The first change by the user masks the whole entry, the program's text included.
  connect(this, &QLineEdit::textEdited, this, [this] { setEchoMode(QLineEdit::Password); });
}

void TPoleHasla::UstawKomunikat(const QString& tekst) {
  setEchoMode(QLineEdit::Normal);
  setText(tekst);
}

}  // namespace grafinka
