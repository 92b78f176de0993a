// SPDX-License-Identifier: GPL-3.0-or-later
#include "formularz/Panel.h"

#include <QPainter>

namespace grafinka {

// Paints two simple widgets straight from the colour and thickness given to their constructors: a
// filled panel with a bevel and a hollow frame. Nothing is cached, so each paint event redraws
// from the current size.
TPanel::TPanel(QWidget* rodzic, QColor kolor, int fazka) : QWidget(rodzic), kolor_(kolor), fazka_(fazka) {}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), kolor_);
  // Light edge top and left, dark edge bottom and right, each fazka_ pixels.
  for (int i = 0; i < fazka_; ++i) {
    // Each pass moves one pixel inwards: at width 100, pass 1 starts at x = 1 and is 98 long.
    p.fillRect(i, i, w - 2 * i, 1, Qt::white);
    p.fillRect(i, i, 1, h - 2 * i, Qt::white);
    p.fillRect(i, h - 1 - i, w - 2 * i, 1, QColor(128, 128, 128));
    p.fillRect(w - 1 - i, i, 1, h - 2 * i, QColor(128, 128, 128));
  }
}

TRamka::TRamka(QWidget* rodzic, QColor kolor, int grubosc)
    : QWidget(rodzic), kolor_(kolor), grubosc_(grubosc) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TRamka::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height(), g = grubosc_;
  p.fillRect(0, 0, w, g, kolor_);
  p.fillRect(0, h - g, w, g, kolor_);
  p.fillRect(0, 0, g, h, kolor_);
  p.fillRect(w - g, 0, g, h, kolor_);
}

}  // namespace grafinka
