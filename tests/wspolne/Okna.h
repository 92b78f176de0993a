// SPDX-License-Identifier: GPL-3.0-or-later
// Reading windows back in window tests: geometry in failure messages, colours
// of a picture, the title window's buttons.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "app/UTytul.h"
#include "ui/PrzyciskMyszy.h"

namespace grafinka::test {

// "(x, y, w x h)" for a failure message.
inline std::string Opis(const QRect& r) {
  return QStringLiteral("(%1, %2, %3 x %4)")
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .toStdString();
}

// How many pixels of the picture have exactly this colour.
inline int IlePikseli(const QImage& o, QRgb kolor) {
  int n = 0;
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) n += o.pixel(x, y) == kolor;
  return n;
}

// The title window's thirteen numbered buttons as enabled or not, flag 1 first.
inline std::vector<bool> Wlaczone(const TFTytul& t) {
  std::vector<bool> w;
  for (int i = 1; i <= 13; ++i) w.push_back(t.PrzyciskFlagi(i)->isEnabled());
  return w;
}

}  // namespace grafinka::test
