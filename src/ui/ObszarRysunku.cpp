// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ObszarRysunku.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>
#include <cmath>

#include "ui/Dostepnosc.h"
#include "ui/Klawisze.h"
#include "ui/Obrazki.h"

namespace grafinka {

ObszarRysunku::ObszarRysunku(QWidget* rodzic) : QWidget(rodzic) {
  // Every pixel is painted by paintEvent: Qt need not clear the area first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::NoContextMenu);
  WlaczDostepnosc();
  // A Tab stop that a click also focuses, so the drawing's keys reach it.
  setFocusPolicy(Qt::StrongFocus);
}

void ObszarRysunku::Kopiuj(const QImage& obraz) {
  obraz_ = obraz;
  ++kopie_;
  update();
}

QSize ObszarRysunku::sizeHint() const { return obraz_.isNull() ? QSize(761, 436) : RozmiarLogiczny(obraz_); }

namespace {

// The device pixels that cover the logical rectangle at the ratio: from the
// one holding its top-left corner to the one holding its bottom-right.
QRect PikseleUrzadzenia(const QRect& r, qreal d) {
  const int x1 = static_cast<int>(std::floor(r.left() * d)), y1 = static_cast<int>(std::floor(r.top() * d));
  const int x2 = static_cast<int>(std::ceil((r.right() + 1) * d)),
            y2 = static_cast<int>(std::ceil((r.bottom() + 1) * d));
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

}  // namespace

void ObszarRysunku::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // The picture is opaque: only what lies beside it gets the window colour.
  const QRect obrazek = obraz_.isNull() ? QRect() : QRect(QPoint(0, 0), RozmiarLogiczny(obraz_));
  for (const QRect& reszta : e->region().subtracted(obrazek))
    p.fillRect(reszta, palette().color(QPalette::Window));
  const QRegion naObrazku = e->region() & obrazek;
  if (naObrazku.isEmpty()) return;
  const qreal dpr = obraz_.devicePixelRatio();
  // Logical to device pixels of the window: a scale by the screen's ratio and
  // the area's offset, fractional at 1.25 or 1.75. Where the bitmap is made
  // for that ratio its pixels are copied one to one, the area's origin on the
  // nearest device pixel: a plain copy, never a per-pixel scaled blit.
  const QTransform urzadzenie = p.deviceTransform();
  if (dpr != 1 && urzadzenie.type() <= QTransform::TxScale && qFuzzyCompare(urzadzenie.m11(), dpr) &&
      qFuzzyCompare(urzadzenie.m22(), dpr)) {
    const QTransform wPikselach =
        QTransform::fromTranslate(std::round(urzadzenie.dx()), std::round(urzadzenie.dy())) *
        urzadzenie.inverted();
    p.setWorldTransform(wPikselach);
    for (const QRect& r : naObrazku) {
      const QRect z = PikseleUrzadzenia(r, dpr) & obraz_.rect();
      if (!z.isEmpty()) p.drawImage(QRectF(z), obraz_, QRectF(z));
    }
    return;
  }
  for (const QRect& r : naObrazku)
    p.drawImage(r.topLeft(), obraz_, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void ObszarRysunku::mousePressEvent(QMouseEvent* e) {
  e->accept();
  emit wcisniety(e->button(), e->position().toPoint());
}

}  // namespace grafinka

namespace grafinka {

void ObszarRysunku::keyPressEvent(QKeyEvent* e) {
  if (KlawiszMenu(e)) {
    e->accept();
    emit wcisniety(Qt::RightButton, rect().center());
    return;
  }
  if (klawisze_ && klawisze_(e->key(), e->modifiers())) {
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace grafinka
