// SPDX-License-Identifier: GPL-3.0-or-later
// The exit confirmation opened by the working window's close button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace grafinka {

class TAplikacjaOkien;

class TFKoniecProgramu : public QDialog {
  Q_OBJECT
 public:
  explicit TFKoniecProgramu(TAplikacjaOkien& app);

  void OKBtnClick();      // "TAK"
  void CancelBtnClick();  // "NIE"

  QLabel* Label1;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  TAplikacjaOkien& app_;
};

}  // namespace grafinka
