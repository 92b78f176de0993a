// SPDX-License-Identifier: GPL-3.0-or-later
// Single-line edit whose every typed character passes a filter first, as a
// classic per-character key event does. Characters are what a key types:
// printable ones, Backspace 0x08, Enter 0x0D, Escape 0x1B and Ctrl+letter
// 0x01..0x1A; keys that type nothing (arrows, Delete, Shift) are not filtered.
// Text arriving by paste, input method or drag and drop passes the same filter
// character by character and is refused whole when any one is refused.
#pragma once

#include <QLineEdit>
#include <QSet>
#include <functional>

class QKeyEvent;

namespace grafinka {

// True lets the character through; false discards it. The filter may show a
// message; an error thrown by it is reported by the error boundary and the
// character is discarded.
using FiltrZnaku = std::function<bool(QChar)>;

// The character a key event types, or a null QChar for a key that types none.
QChar ZnakKlawisza(const QKeyEvent& e);

class PoleEdycji : public QLineEdit {
  Q_OBJECT
 public:
  explicit PoleEdycji(QWidget* rodzic = nullptr);

  void UstawFiltr(FiltrZnaku filtr) { filtr_ = std::move(filtr); }
  // A limit on typing only (0 = none): printable characters that would make the
  // text longer are refused silently after the filter let them through. Texts
  // set by code are never cut.
  void UstawLimitZnakow(int limit) { limit_ = limit; }
  // Sets the text and puts the cursor at its start, so that a long text shows
  // its beginning.
  void UstawTekstOdPoczatku(const QString& tekst);

  // Runs the filter for one character (the window's tests may call it too).
  bool Przepusc(QChar c);

  // For result fields: a text wider than the field is shown cut, ending with
  // "…" where it is cut, and the whole text is the tooltip (the hint set so far
  // otherwise). text() stays whole; a field with the focus shows all of it, to
  // be selected and copied.
  void UstawSkracanie(bool wlaczone);
  // What the field shows while it has no focus.
  QString TekstPokazany() const;

 signals:
  void wcisniety(Qt::MouseButton przycisk);
  void wejscie();  // the field got the keyboard focus
  // A key released whose press this field received while it had the focus. A
  // release without its press (the Enter that closed a message box) is none.
  void klawiszPuszczony(int klawisz);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QRect ProstokatTekstu() const;  // where QLineEdit lays its line out
  void OdswiezPodpowiedz();
  bool PrzepuscTekst(const QString& tekst);  // every character, stops at the first refused
  void WstawTekst(const QString& tekst);     // at the cursor, within the typing limit

  FiltrZnaku filtr_;
  int limit_ = 0;
  QSet<int> wcisniete_;  // keys pressed here and not yet released
  bool skracanie_ = false;
  QString podpowiedz_;
};

}  // namespace grafinka
