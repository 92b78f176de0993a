// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Suwak.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <algorithm>

#include "ui/Klawisze.h"

namespace grafinka {

// Tells the user's moves of the slider from those made by code, and turns a right click or its key
// into prawyPrzycisk instead of passing it to QSlider.
Suwak::Suwak(QWidget* rodzic) : QSlider(Qt::Horizontal, rodzic) {
  setRange(0, 10);
  setSingleStep(1);
  setPageStep(2);
  setTickPosition(QSlider::TicksBelow);
  setTickInterval(1);
  setFocusPolicy(Qt::StrongFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  // valueChanged also fires for code; UstawPozycje marks its own changes, so
  // every other change is the user's.
  connect(this, &QSlider::valueChanged, this, [this](int v) {
    if (!zKodu_) emit zmieniony(v);
  });
}

void Suwak::UstawPozycje(int pozycja) {
  zKodu_ = true;
  // The flag must be up around this call, because valueChanged fires inside it; a position of 15
  // is set as 10.
  setValue(std::clamp(pozycja, minimum(), maximum()));
  zKodu_ = false;
}

void Suwak::initStyleOption(QStyleOptionSlider* opcje) const {
  QSlider::initStyleOption(opcje);
  // Only a cap: a control lower than the band keeps its own height.
  if (orientation() == Qt::Horizontal) opcje->rect.setHeight(std::min(opcje->rect.height(), WysokoscPasma));
}

void Suwak::keyPressEvent(QKeyEvent* e) {
  // Asked before QSlider sees the key, so that key never moves the thumb.
  if (KlawiszMyszy(e) == TKlawiszMyszy::prawy) {
    e->accept();
    emit prawyPrzycisk();
    return;
  }
  QSlider::keyPressEvent(e);
}

void Suwak::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    e->accept();
    emit prawyPrzycisk();
    return;
  }
  QSlider::mousePressEvent(e);
}

}  // namespace grafinka
