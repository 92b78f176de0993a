// SPDX-License-Identifier: GPL-3.0-or-later
// Track bar 0..10 with a tick at every step below it. A position set from code
// raises nothing; every change the user makes (mouse, keyboard, wheel) raises
// zmieniony with the new position, which Pozycja() already returns.
// Like the classic track bar, the thumb and the ticks keep to a band of fixed
// height at the top of the control, however tall it is: a control placed
// close below the band does not cover the ticks.
#pragma once

#include <QSlider>

namespace grafinka {

class Suwak : public QSlider {
  Q_OBJECT
 public:
  explicit Suwak(QWidget* rodzic = nullptr);

  static constexpr int WysokoscPasma = 27;

  int Pozycja() const { return value(); }
  // Clamped to the range; no signal.
  void UstawPozycje(int pozycja);

 signals:
  void zmieniony(int pozycja);
  void prawyPrzycisk();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  // The arrows, Home, End, Page keys move it (a user's change); F1 is its right button.
  void keyPressEvent(QKeyEvent* e) override;
  // Painting and hit tests both use the top band.
  void initStyleOption(QStyleOptionSlider* opcje) const override;

 private:
  bool zKodu_ = false;
};

}  // namespace grafinka
