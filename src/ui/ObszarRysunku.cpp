// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ObszarRysunku.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "ui/Obrazki.h"

namespace grafinka {

ObszarRysunku::ObszarRysunku(QWidget* rodzic) : QWidget(rodzic) {
  // Every pixel is painted by paintEvent: Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void ObszarRysunku::Kopiuj(const QImage& obraz) {
  obraz_ = obraz;
  ++kopie_;
  update();
}

QSize ObszarRysunku::sizeHint() const {
  return obraz_.isNull() ? QSize(761, 436) : RozmiarLogiczny(obraz_);
}

void ObszarRysunku::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // The picture is opaque: only what lies beside it gets the window colour.
  const qreal dpr = obraz_.devicePixelRatio();
  const QRect obrazek = obraz_.isNull() ? QRect() : QRect(QPoint(0, 0), RozmiarLogiczny(obraz_));
  for (const QRect& r : e->region()) {
    const QRect naObrazku = r & obrazek;
    if (!naObrazku.isEmpty())
      p.drawImage(naObrazku.topLeft(), obraz_,
                  QRectF(QPointF(naObrazku.topLeft()) * dpr, QSizeF(naObrazku.size()) * dpr));
    if (naObrazku != r)
      for (const QRect& reszta : QRegion(r).subtracted(naObrazku))
        p.fillRect(reszta, palette().color(QPalette::Window));
  }
}

void ObszarRysunku::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit wcisniety(e->button(), e->position().toPoint());
}

}  // namespace grafinka

namespace grafinka {

void ObszarRysunku::keyPressEvent(QKeyEvent* e) {
  if (klawisze_ && klawisze_(e->key(), e->modifiers())) {
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace grafinka
