// SPDX-License-Identifier: GPL-3.0-or-later
// A flat coloured panel with a classic raised bevel, and a frame drawn with a
// wide pen that lets the mouse and the picture below it through.
#pragma once

#include <QColor>
#include <QWidget>

namespace grafinka {

class TPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TPanel(QWidget* rodzic, QColor kolor, int fazka = 1);
  QColor Kolor() const { return kolor_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor kolor_;
  int fazka_;
};

// Outline only: the inside stays transparent, as a shape with a clear brush.
class TRamka : public QWidget {
  Q_OBJECT
 public:
  TRamka(QWidget* rodzic, QColor kolor, int grubosc);
  QColor Kolor() const { return kolor_; }
  int Grubosc() const { return grubosc_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor kolor_;
  int grubosc_;
};

}  // namespace grafinka
