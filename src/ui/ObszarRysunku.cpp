// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ObszarRysunku.h"

#include <QMouseEvent>
#include <QPainter>

namespace grafinka {

ObszarRysunku::ObszarRysunku(QWidget* rodzic) : QWidget(rodzic) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void ObszarRysunku::Kopiuj(const QImage& obraz) {
  obraz_ = obraz.copy();
  ++kopie_;
  update();
}

QSize ObszarRysunku::sizeHint() const {
  return obraz_.isNull() ? QSize(761, 436) : obraz_.deviceIndependentSize().toSize();
}

void ObszarRysunku::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), palette().color(QPalette::Window));
  if (!obraz_.isNull()) p.drawImage(0, 0, obraz_);
}

void ObszarRysunku::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit wcisniety(e->button(), e->position().toPoint());
}

}  // namespace grafinka
