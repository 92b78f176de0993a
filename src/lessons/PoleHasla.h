// SPDX-License-Identifier: GPL-3.0-or-later
// Password entry of the lesson windows. What the user types is masked (a
// teacher types it in front of the class and a projector); the texts the
// program puts there itself ("Hasło?", "Błąd !!!") stay readable. Entering
// the box selects its whole text, so that typing replaces the program's text;
// Where a panel button confirms the entry (UstawPotwierdzanieEnterem), Enter
// confirms it too (potwierdzone) and never reaches the window.
#pragma once

#include "ui/PoleEdycji.h"

namespace grafinka {

class TPoleHasla : public PoleEdycji {
  Q_OBJECT
 public:
  explicit TPoleHasla(QWidget* rodzic = nullptr);

  // The program's own text, shown readable until the user changes it.
  void UstawKomunikat(const QString& tekst);
  bool Zamaskowane() const { return echoMode() == QLineEdit::Password; }
  // Off by default: the title window's box leaves Enter to its key filter.
  void UstawPotwierdzanieEnterem(bool tak) { potwierdzanieEnterem_ = tak; }

 signals:
  void potwierdzone();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool potwierdzanieEnterem_ = false;
  bool zaznaczPoKliknieciu_ = false;  // the click that brought the focus keeps the selection
};

}  // namespace grafinka
