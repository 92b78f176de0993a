// SPDX-License-Identifier: GPL-3.0-or-later
// The visible drawing area: shows the last picture copied onto it. A copy
// shares the picture's pixels (QImage's implicit sharing): drawing that goes
// on in the off-screen bitmap detaches it first, so it is not seen until the
// next copy, and a frame that starts with a whole fill copies nothing at all.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>

namespace grafinka {

class ObszarRysunku : public QWidget {
  Q_OBJECT
 public:
  explicit ObszarRysunku(QWidget* rodzic = nullptr);

  // Puts the whole picture onto the area (drawn at (0, 0)) and repaints.
  void Kopiuj(const QImage& obraz);
  const QImage& Obraz() const { return obraz_; }
  int LiczbaKopii() const { return kopie_; }

  QSize sizeHint() const override;

  // Keys pressed while the area has the focus (a click gives it): the
  // function answers whether it used the key; an unused one goes on as usual.
  using TObslugaKlawisza = std::function<bool(int klawisz, Qt::KeyboardModifiers modyfikatory)>;
  void UstawObslugeKlawiszy(TObslugaKlawisza obsluga) { klawisze_ = std::move(obsluga); }

 signals:
  // A mouse button went down on the area; the area has taken the focus.
  void wcisniety(Qt::MouseButton przycisk, QPoint pozycja);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  // Shift+F10 and the Menu key stand for the right button at the area's
  // centre; other keys go to the function of UstawObslugeKlawiszy.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TObslugaKlawisza klawisze_;
  QImage obraz_;
  int kopie_ = 0;
};

}  // namespace grafinka
