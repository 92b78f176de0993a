// SPDX-License-Identifier: GPL-3.0-or-later
// One class for all 31 help windows of the working window's controls; each
// instance takes its caption, size and text from one entry of OpisyPomocy.
#pragma once

#include <QDialog>
#include <QString>

#include "app/help/TekstyPomocy.h"

class QPlainTextEdit;
class QPushButton;

namespace grafinka {

class TAplikacjaOkien;

class TFPomoc : public QDialog {
  Q_OBJECT
 public:
  TFPomoc(TAplikacjaOkien& app, const TOpisPomocy& opis);

  // Instance name, e.g. "FInfCzysc".
  QString Nazwa() const { return nazwa_; }
  QString Tekst() const;

  void OKBtnClick();

  QPlainTextEdit* Memo1;
  QPushButton* OKBtn;

 private:
  QString nazwa_;
};

}  // namespace grafinka
