// SPDX-License-Identifier: GPL-3.0-or-later
// What the two lesson windows share: shown centred on the screen, and Escape
// does not close them (neither has a cancel button).
#pragma once

#include <QDialog>

namespace grafinka {

class TOknoLekcji : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
};

}  // namespace grafinka
