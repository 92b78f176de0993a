// SPDX-License-Identifier: GPL-3.0-or-later
// The About window, shown modally from the title window.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace grafinka {

class TAplikacjaOkien;

class TFOProgramie : public QDialog {
  Q_OBJECT
 public:
  explicit TFOProgramie(TAplikacjaOkien& app);

  void OKBtnClick();

  QPlainTextEdit* Memo1;
  QPushButton* OKBtn;
};

}  // namespace grafinka
