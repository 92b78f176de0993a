// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard focus made visible: once a key has moved the focus in a window
// (Tab, Shift+Tab, an arrow between buttons), the control with the focus
// carries a ring along the inside of its edge: black, ceil(2 x ratio) device
// pixels wide (every background the windows put around a control, green,
// grey, silver, red, tooltip yellow, is at least 3:1 against black), with a
// white line of one logical pixel inside it that parts it from a dark
// control or bevel. Until then (a session with the mouse alone) nothing is
// drawn. Also: Enter presses a focused push button as Space does, and the
// windows' Tab order comes from a table of their own (PrzejdzFokusem).
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QPainter;
class QRectF;
class QWidget;

namespace grafinka {

// WCAG contrast ratio of two opaque colours (1 to 21).
double Kontrast(const QColor& a, const QColor& b);
// The black band's width in device pixels at a device pixel ratio; the white
// line inside it is ceil(ratio).
int SzerokoscZnacznika(qreal dpr);
// Paints the ring along the inside of `r` (logical) at that ratio.
void RysujPierscien(QPainter& p, const QRectF& r, qreal dpr);

// Has a key moved the focus in the window of w since it was last shown (or
// was it opened by a key)?
bool FokusZKlawiatury(const QWidget* w);
// Marks it so, as a key that moved the focus does.
void UstawFokusZKlawiatury(QWidget* w);
// Was the last key or mouse press of the program a key?
bool OstatnioKlawiatura();

// Moves the focus to the next (or previous) control of `kolejnosc` after the
// one that has it (or holds it), skipping those hidden, disabled or refused
// by `dostepna`, round the end; Tab as the reason. False when none can take it.
bool PrzejdzFokusem(const std::vector<QWidget*>& kolejnosc, bool dalej,
                    const std::function<bool(const QWidget*)>& dostepna = {});
// The control can take the focus now (shown, enabled).
bool MozeMiecFokus(const QWidget* w);

// The application-wide watcher; one lives while the program runs.
class TZnacznikFokusu : public QObject {
  Q_OBJECT
 public:
  TZnacznikFokusu();
  ~TZnacznikFokusu() override;

  // The ring's widget while it is shown (tests), else nullptr.
  QWidget* Pierscien() const;
  // Puts the ring on the control with the focus, or hides it.
  void Odswiez();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QPointer<QWidget> cel_;
  QPointer<QWidget> pierscien_;
};

}  // namespace grafinka
