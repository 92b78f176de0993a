// SPDX-License-Identifier: GPL-3.0-or-later
// A picture button that acts when a mouse button goes down and tells which
// button it was (left runs the action, right opens help).
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace grafinka {

class TPrzyciskMyszy : public QWidget {
  Q_OBJECT
 public:
  explicit TPrzyciskMyszy(QWidget* rodzic = nullptr);

  // The picture, drawn centred (above the caption when there is one); greyed
  // while the button is disabled.
  void UstawObrazek(const QPixmap& obrazek);
  const QPixmap& Obrazek() const { return obrazek_; }
  // Optional caption under the picture (or centred alone without a picture).
  void UstawNapis(const QString& napis);
  const QString& Napis() const { return napis_; }

  // True while the left button is held down on it (sunken look).
  bool Wcisniety() const { return wcisnietyLewy_; }

  QSize sizeHint() const override { return {37, 34}; }

  // What a left mouse-down and release do, from a key or from assistive
  // technology's press action: wcisniety(left), then klikniety.
  void Nacisnij();

 signals:
  // Any mouse button went down on the enabled button.
  void wcisniety(Qt::MouseButton przycisk);
  // A left press followed by a release inside the button.
  void klikniety();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // Enter and Space press it, F1, Shift+F10 and the Menu key are its right
  // button, arrows move the focus to the neighbouring picture button.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QPixmap obrazek_;
  QString napis_;
  bool wcisnietyLewy_ = false;
};

}  // namespace grafinka
