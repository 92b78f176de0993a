// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PrzyciskMyszy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTransform>
#include <cmath>

#include "ui/Dostepnosc.h"
#include "ui/Fokus.h"
#include "ui/Klawisze.h"

namespace grafinka {

TPrzyciskMyszy::TPrzyciskMyszy(QWidget* rodzic) : QWidget(rodzic) {
  WlaczDostepnosc();
  setContextMenuPolicy(Qt::NoContextMenu);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);  // to notice a release that a modal window took
  resize(37, 34);
}

void TPrzyciskMyszy::UstawObrazek(const QPixmap& obrazek) {
  obrazek_ = obrazek;
  update();
}

void TPrzyciskMyszy::UstawNapis(const QString& napis) {
  napis_ = napis;
  update();
}

namespace {

// A picture made for the device's ratio, its corner on the device pixel
// nearest to the logical point: copied one to one, not resampled at 1.25.
void RysujPikselWPiksel(QPainter& p, QPoint miejsce, const QPixmap& obraz) {
  const QTransform t = p.deviceTransform();
  const qreal d = obraz.devicePixelRatio();
  if (d == 1 || t.type() > QTransform::TxScale || !qFuzzyCompare(t.m11(), d) || !qFuzzyCompare(t.m22(), d)) {
    p.drawPixmap(miejsce, obraz);
    return;
  }
  const QPointF urz = t.map(QPointF(miejsce));
  p.save();
  p.setWorldTransform(QTransform::fromTranslate(std::round(urz.x()), std::round(urz.y())) * t.inverted());
  p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(obraz.size())), obraz,
               QRectF(QPointF(0, 0), QSizeF(obraz.size())));
  p.restore();
}

}  // namespace

void TPrzyciskMyszy::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, palette().color(QPalette::Button));

  // Two-pixel classic bevel: raised, or sunken while held down.
  const QColor bialy(255, 255, 255), jasny(223, 223, 223), ciemny(128, 128, 128), czarny(0, 0, 0);
  auto ramka = [&](QRect k, const QColor& lg, const QColor& pd) {
    p.setPen(lg);
    p.drawLine(k.left(), k.top(), k.right() - 1, k.top());
    p.drawLine(k.left(), k.top(), k.left(), k.bottom() - 1);
    p.setPen(pd);
    p.drawLine(k.left(), k.bottom(), k.right(), k.bottom());
    p.drawLine(k.right(), k.top(), k.right(), k.bottom());
  };
  if (wcisnietyLewy_) {
    ramka(r, czarny, bialy);
    ramka(r.adjusted(1, 1, -1, -1), ciemny, jasny);
  } else {
    ramka(r, bialy, czarny);
    ramka(r.adjusted(1, 1, -1, -1), jasny, ciemny);
  }

  const int przes = wcisnietyLewy_ ? 1 : 0;
  QPixmap obraz = obrazek_;
  if (!obraz.isNull() && !isEnabled()) {
    QStyleOption opt;
    opt.initFrom(this);
    obraz = style()->generatedIconPixmap(QIcon::Disabled, obrazek_, &opt);
  }
  // A caption wider than the button is set smaller rather than cut, so that it
  // keeps a pixel clear of the bevel on both sides (the toolbar's 9-pixel
  // "Zamknij" left 0.8 at scale 1 and touched it at 1.75). Measured on the
  // device drawn to: at 1.75 glyphs are hinted at other widths than at 1.
  QFont czcionka = font();
  if (!napis_.isEmpty() && czcionka.pixelSize() <= 0) czcionka.setPixelSize(QFontInfo(czcionka).pixelSize());
  while (!napis_.isEmpty() && QFontMetricsF(czcionka, p.device()).horizontalAdvance(napis_) > r.width() - 6 &&
         czcionka.pixelSize() > 6)
    czcionka.setPixelSize(czcionka.pixelSize() - 1);
  p.setFont(czcionka);
  const QFontMetrics fm(czcionka, p.device());
  const int wysNapisu = napis_.isEmpty() ? 0 : fm.height();
  int wysObrazu = obraz.isNull() ? 0 : obraz.height() / std::max<qreal>(1, obraz.devicePixelRatio());
  int szerObrazu = obraz.isNull() ? 0 : obraz.width() / std::max<qreal>(1, obraz.devicePixelRatio());
  const int odstep = (wysNapisu && wysObrazu) ? 1 : 0;
  // A glyph and a caption that do not fit together: the glyph gives way, so
  // the caption stays whole.
  const int miejsce = r.height() - 4 - wysNapisu - odstep;
  // Every picture is drawn at the device's own ratio (an @2x one scaled once
  // to 1.75, say), never at its logical size blown up.
  const qreal d = p.device()->devicePixelRatio();
  if (wysNapisu && wysObrazu > miejsce && miejsce > 4) {
    obraz = obraz.scaledToHeight(qRound(miejsce * d), Qt::SmoothTransformation);
    obraz.setDevicePixelRatio(d);
    wysObrazu = miejsce;
    szerObrazu = qRound(obraz.width() / d);
  } else if (!obraz.isNull() && obraz.devicePixelRatio() != d) {
    obraz = obraz.scaled(qRound(szerObrazu * d), qRound(wysObrazu * d), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    obraz.setDevicePixelRatio(d);
  }
  int y = (r.height() - wysObrazu - odstep - wysNapisu) / 2 + przes;
  if (!obraz.isNull()) {
    RysujPikselWPiksel(p, QPoint((r.width() - szerObrazu) / 2 + przes, y), obraz);
    y += wysObrazu + odstep;
  }
  if (!napis_.isEmpty()) {
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(QRect(przes + 2, y, r.width() - 4, wysNapisu), Qt::AlignHCenter | Qt::AlignTop, napis_);
  }
}

void TPrzyciskMyszy::mousePressEvent(QMouseEvent* e) {
  e->accept();
  if (!isEnabled()) return;
  if (e->button() == Qt::LeftButton) {
    wcisnietyLewy_ = true;
    // Painted immediately rather than queued, so the button looks pressed before a slot of the
    // signal below opens a modal window.
    repaint();
  }
  emit wcisniety(e->button());
}

void TPrzyciskMyszy::mouseReleaseEvent(QMouseEvent* e) {
  e->accept();
  if (e->button() != Qt::LeftButton || !wcisnietyLewy_) return;
  // Cleared before the signal, so whatever the click starts finds the button raised. A release
  // outside only raises it.
  wcisnietyLewy_ = false;
  update();
  if (isEnabled() && rect().contains(e->position().toPoint())) emit klikniety();
}

void TPrzyciskMyszy::mouseMoveEvent(QMouseEvent* e) {
  // A modal window opened by the press may have taken the release.
  if (wcisnietyLewy_ && !(e->buttons() & Qt::LeftButton)) {
    wcisnietyLewy_ = false;
    update();
  }
}

void TPrzyciskMyszy::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    // Disabling drops a press in progress, so the later release gives no click.
    if (!isEnabled()) wcisnietyLewy_ = false;
    update();
  }
  QWidget::changeEvent(e);
}

void TPrzyciskMyszy::Nacisnij() {
  if (!isEnabled()) return;
  emit wcisniety(Qt::LeftButton);
  if (isEnabled()) emit klikniety();
}

void TPrzyciskMyszy::keyPressEvent(QKeyEvent* e) {
  switch (KlawiszMyszy(e)) {
    case TKlawiszMyszy::lewy:
      e->accept();
      Nacisnij();
      return;
    case TKlawiszMyszy::prawy:
      e->accept();
      if (isEnabled()) emit wcisniety(Qt::RightButton);
      return;
    case TKlawiszMyszy::zaden:
      break;
  }
  const int k = e->key();
  const bool wstecz = k == Qt::Key_Left || k == Qt::Key_Up;
  if ((wstecz || k == Qt::Key_Right || k == Qt::Key_Down) && e->modifiers() == Qt::NoModifier) {
    e->accept();
    // The neighbour in the window's Tab order among the picture buttons.
    for (QWidget* w = wstecz ? previousInFocusChain() : nextInFocusChain(); w && w != this;
         w = wstecz ? w->previousInFocusChain() : w->nextInFocusChain()) {
      auto* b = qobject_cast<TPrzyciskMyszy*>(w);
      if (b && b->window() == window() && MozeMiecFokus(b) && (b->focusPolicy() & Qt::TabFocus) &&
          b->parentWidget() == parentWidget()) {
        UstawFokusZKlawiatury(b);
        b->setFocus(wstecz ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return;
      }
    }
    return;
  }
  QWidget::keyPressEvent(e);
}

void TPrzyciskMyszy::hideEvent(QHideEvent* e) {
  wcisnietyLewy_ = false;
  QWidget::hideEvent(e);
}

}  // namespace grafinka
