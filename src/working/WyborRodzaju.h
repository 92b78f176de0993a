// SPDX-License-Identifier: GPL-3.0-or-later
// The working window's kind selector WyborWykresu, the one control whose
// user changes come per keystroke. A keystroke that arrives while the change
// of the previous one is still being shown (the frame wait processes events)
// is not refused: the running change starts again with the text as it is
// then. Keystrokes refused because something else runs are refused once,
// when the typing has ended; a choice from the list is refused at once.
#pragma once

#include <QObject>
#include <QString>

class QTimer;
class QWidget;

namespace grafinka {

class TAplikacjaOkien;
class TFRobocza;
class PoleWyboru;

class TWyborRodzaju : public QObject {
 public:
  TWyborRodzaju(TFRobocza& okno, TAplikacjaOkien& app);

  // The selector on the toolbar panel, offering the trigonometric kinds.
  void Zbuduj(QWidget* pasek);

  PoleWyboru* WyborWykresu = nullptr;

  // --- Handler. ---
  void WyborWykresuChange(bool pisanie);
  // The selector names the current kind, raising nothing.
  void PokazRodzaj();

 private:
  // A kind typed while the busy flag is held, once the typing has ended:
  // the selector names the kind on screen again, ready for typing on.
  void OdmowWyboru();
  // The window's kind change, again as long as the text changed meanwhile.
  void ZmienRodzaj();

  TFRobocza& okno_;
  TAplikacjaOkien& app_;
  QTimer* koniecPisania_ = nullptr;  // single-shot, restarted by each refused keystroke
  bool wZmianieRodzaju_ = false;     // ZmienRodzaj is running (it may process events)
  bool tekstZmienionyWTrakcie_ = false;
};

}  // namespace grafinka
