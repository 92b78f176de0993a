// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PoleEdycji.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "ui/GranicaBledow.h"

#include "ui/Klawisze.h"
namespace grafinka {

// Named keys are settled by key code first, then Ctrl+letter, and only then the event's text: Tab
// or Delete may carry text of its own, which would otherwise reach the filter.
QChar ZnakKlawisza(const QKeyEvent& e) {
  const int k = e.key();
  switch (k) {
    case Qt::Key_Backspace:
      return QChar(0x08);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QChar(0x0D);
    case Qt::Key_Escape:
      return QChar(0x1B);
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return {};
    default:
      break;
  }
  const auto mod = e.modifiers();
  // Ctrl+C gives 2 + 1 = 0x03. Ctrl with Alt is left to the event's text, since AltGr can arrive
  // as that pair while typing a letter.
  if ((mod & Qt::ControlModifier) && !(mod & Qt::AltModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
    return QChar(static_cast<char16_t>(k - Qt::Key_A + 1));
  const QString t = e.text();
  if (t.isEmpty()) return {};
  const QChar c = t.at(0);
  if (c.unicode() == 0x7F) return {};
  return c;
}

PoleEdycji::PoleEdycji(QWidget* rodzic) : QLineEdit(rodzic) {
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void PoleEdycji::UstawTekstOdPoczatku(const QString& tekst) {
  setText(tekst);
  setCursorPosition(0);
}

// Without a filter every character passes. The result starts as false, so a filter that throws
// leaves the character refused.
bool PoleEdycji::Przepusc(QChar c) {
  if (!filtr_) return true;
  bool wynik = false;
  Chron([&] { wynik = filtr_(c); });
  return wynik;
}

// An empty text passes. Stopping at the first refusal also keeps a filter that shows messages from
// showing one per character.
bool PoleEdycji::PrzepuscTekst(const QString& tekst) {
  for (QChar c : tekst)
    if (!Przepusc(c)) return false;
  return true;
}

void PoleEdycji::WstawTekst(const QString& tekst) {
  if (isReadOnly() || tekst.isEmpty()) return;
  QString t = tekst;
  if (limit_ > 0) {
    // insert() replaces the selection, so selected characters count as free: limit 10, text 8, 3
    // selected leaves 10 - 5 = 5. A text set by code may already exceed the limit; the negative
    // result then becomes 0.
    const qsizetype wolne = limit_ - (text().size() - selectedText().size());
    t = t.left(std::max<qsizetype>(0, wolne));
  }
  if (!t.isEmpty()) insert(t);
}

void PoleEdycji::keyPressEvent(QKeyEvent* e) {
  // Noted before any early return, so that the release of a refused key is still reported.
  wcisniete_.insert(e->key());
  // F1, Shift+F10 and the Menu key are the right button: the field's help.
  if (KlawiszMyszy(e) == TKlawiszMyszy::prawy) {
    e->accept();
    emit wcisniety(Qt::RightButton);
    return;
  }
  const QChar c = ZnakKlawisza(*e);
  // This runs before the paste check, so Ctrl+V is itself offered to the filter as 0x16, and
  // refusing that blocks the paste.
  if (!c.isNull() && !Przepusc(c)) {
    e->accept();
    return;
  }
  // Paste takes the clipboard's text through the filter as well.
  if (e->matches(QKeySequence::Paste)) {
    e->accept();
    const QString t = QGuiApplication::clipboard()->text();
    if (PrzepuscTekst(t)) WstawTekst(t);
    return;
  }
  // Codes below 0x20 pass, so Backspace and Ctrl+letter still work in a full field. So does typing
  // over a selection, which does not lengthen the text.
  if (limit_ > 0 && !c.isNull() && c.unicode() >= 0x20 && !isReadOnly() &&
      text().size() - selectedText().size() >= limit_) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

void PoleEdycji::keyReleaseEvent(QKeyEvent* e) {
  QLineEdit::keyReleaseEvent(e);
  // Auto-repeat releases are skipped, so a held key is reported once, when it is really let go.
  if (!e->isAutoRepeat() && wcisniete_.remove(e->key())) emit klawiszPuszczony(e->key());
}

void PoleEdycji::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::MiddleButton) QLineEdit::mousePressEvent(e);
  emit wcisniety(e->button());
}

void PoleEdycji::mouseReleaseEvent(QMouseEvent* e) {
  // The middle button pastes the selection on X11: through the filter.
  if (e->button() == Qt::MiddleButton) {
    e->accept();
    auto* schowek = QGuiApplication::clipboard();
    if (schowek->supportsSelection()) {
      const QString t = schowek->text(QClipboard::Selection);
      if (PrzepuscTekst(t)) WstawTekst(t);
    }
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void PoleEdycji::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // Focus coming back when the window is activated again (after a message box
  // it opened, say) is not an entry into the field.
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) emit wejscie();
}

void PoleEdycji::focusOutEvent(QFocusEvent* e) {
  // A message box opened meanwhile takes the keys' releases with it.
  wcisniete_.clear();
  QLineEdit::focusOutEvent(e);
}

void PoleEdycji::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty()) {
    const QString t = e->commitString();
    // Only committed text is judged; a composition in progress goes straight to QLineEdit. Unlike
    // a paste, which is cut to fit, a commit over the limit is refused whole.
    if (!PrzepuscTekst(t) || (limit_ > 0 && text().size() - selectedText().size() + t.size() > limit_)) {
      e->accept();
      return;
    }
  }
  QLineEdit::inputMethodEvent(e);
}

void PoleEdycji::dropEvent(QDropEvent* e) {
  const QString t = e->mimeData() ? e->mimeData()->text() : QString();
  if (!PrzepuscTekst(t) || (limit_ > 0 && text().size() + t.size() > limit_)) {
    e->ignore();
    return;
  }
  QLineEdit::dropEvent(e);
}

void PoleEdycji::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

void PoleEdycji::UstawSkracanie(bool wlaczone) {
  // A repeated call must stop here: it would connect the signal twice and could save the full text
  // as the hint.
  if (wlaczone == skracanie_) return;
  skracanie_ = wlaczone;
  if (wlaczone) {
    podpowiedz_ = toolTip();
    connect(this, &QLineEdit::textChanged, this, &PoleEdycji::OdswiezPodpowiedz);
  } else {
    disconnect(this, &QLineEdit::textChanged, this, &PoleEdycji::OdswiezPodpowiedz);
    // Restored here because OdswiezPodpowiedz returns at once when shortening is off.
    setToolTip(podpowiedz_);
  }
  OdswiezPodpowiedz();
  update();
}

// The same geometry as QLineEdit's own painting (margins of 2 and the line
// centred vertically), so a text that fits looks the same either way.
QRect PoleEdycji::ProstokatTekstu() const {
  QStyleOptionFrame opcje;
  initStyleOption(&opcje);
  QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opcje, this);
  r = r.marginsRemoved(textMargins());
  const QFontMetrics fm = fontMetrics();
  const int wysokosc = std::max(fm.boundingRect(text()).height(), fm.height());
  // The added 1 rounds an odd remainder up: height 20 with a line of 15 gives (5 + 1) / 2 = 3
  // pixels above.
  const int y = r.y() + (r.height() - wysokosc + 1) / 2;
  return QRect(r.x() + 2, y, r.width() - 4, fm.height());
}

QString PoleEdycji::TekstPokazany() const {
  const QString t = displayText();
  if (!skracanie_) return t;
  const QFontMetrics fm = fontMetrics();
  const int szer = ProstokatTekstu().width();
  // Negative bearings are glyph parts reaching beyond the advance: advance 90 with bearings -1 and
  // -2 needs 90 + 1 + 1 + 2 = 94 pixels.
  const int uzyte =
      fm.horizontalAdvance(t) + 1 + std::max(0, -fm.minLeftBearing()) + std::max(0, -fm.minRightBearing());
  if (uzyte <= szer) return t;
  return fm.elidedText(t, Qt::ElideRight, szer);
}

void PoleEdycji::OdswiezPodpowiedz() {
  if (!skracanie_) return;
  // Focus plays no part here, so the tooltip of a cut text stays while the field is being edited.
  setToolTip(TekstPokazany() != displayText() ? text() : podpowiedz_);
}

void PoleEdycji::paintEvent(QPaintEvent* e) {
  // An empty string means ordinary painting, which a focused field needs for its cursor and
  // selection.
  const QString pokazany = skracanie_ && !hasFocus() ? TekstPokazany() : QString();
  if (pokazany.isEmpty() || pokazany == displayText()) {
    QLineEdit::paintEvent(e);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame opcje;
  initStyleOption(&opcje);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcje, &p, this);
  const QRect r = ProstokatTekstu();
  p.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &opcje, this));
  p.setFont(font());
  p.setPen(palette().color(QPalette::Text));
  // drawText takes the baseline at this point, hence the ascent added to the top of the line.
  p.drawText(QPoint(r.x(), r.y() + fontMetrics().ascent()), pokazany);
}

void PoleEdycji::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  // A new width changes what fits without any textChanged, so the tooltip is refreshed here too.
  OdswiezPodpowiedz();
}

}  // namespace grafinka
