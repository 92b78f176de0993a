// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Fokus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace grafinka {

namespace {

// Dynamic property kept on the top-level window; it is read and written through window(), so all
// controls of one window share a single mark.
const char* const WlasnoscKlawiatury = "grafinkaFokusZKlawiatury";
// Shared by all windows, so a window shown right after a key press can start out marked.
bool ostatnioKlawiatura = false;
TZnacznikFokusu* znacznik = nullptr;  // the one running

// Relative luminance from 0 (black) to 1 (white). Each channel is linearised before weighting;
// alpha is ignored.
double Luminancja(const QColor& c) {
  auto kanal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

// Drawn over the control, above its siblings; clicks pass through it.
class TPierscien : public QWidget {
 public:
  explicit TPierscien(QWidget* rodzic) : QWidget(rodzic) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("PierscienFokusu"));
  }
  // r is in the parent's coordinates.
  void Ustaw(const QRect& r) {
    setGeometry(r);
    const qreal d = devicePixelRatioF();
    // Frame thickness in whole logical pixels, with one to spare. At ratio 1.5 the bands take 3 +
    // 2 device pixels, 3.33 logical, so 4 + 1 = 5. The cap at half of each side keeps the inner
    // rectangle from turning inside out on tiny controls.
    const int g = std::min({static_cast<int>(std::ceil((SzerokoscZnacznika(d) + std::ceil(d)) / d)) + 1,
                            r.width() / 2, r.height() / 2});
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(g, g, -g, -g))));
    raise();
    // Also needed after a change of parent, since setParent() hides the widget.
    show();
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    RysujPierscien(p, QRectF(0, 0, width(), height()), devicePixelRatioF());
  }
};

}  // namespace

// The order of the arguments does not matter. The 0.05 keeps the divisor above zero: white on
// black gives 1.05 / 0.05 = 21.
double Kontrast(const QColor& a, const QColor& b) {
  const double la = Luminancja(a), lb = Luminancja(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void RysujPierscien(QPainter& p, const QRectF& r, qreal dpr) {
  // Whole device pixels turned back into logical units: at ratio 1.5, g = 3 / 1.5 = 2 and b = 2 /
  // 1.5 = 1.33.
  const qreal g = SzerokoscZnacznika(dpr) / dpr, b = std::ceil(dpr) / dpr;
  auto obwod = [&p](const QRectF& k, qreal w, const QColor& c) {
    p.fillRect(QRectF(k.left(), k.top(), k.width(), w), c);
    p.fillRect(QRectF(k.left(), k.bottom() - w, k.width(), w), c);
    p.fillRect(QRectF(k.left(), k.top(), w, k.height()), c);
    p.fillRect(QRectF(k.right() - w, k.top(), w, k.height()), c);
  };
  obwod(r.adjusted(g, g, -g, -g), b, Qt::white);
  obwod(r, g, Qt::black);
}

// The small subtraction keeps a ratio a hair above 1.5 at 3 pixels instead of 4; 1.25 gives 2.5,
// rounded up to 3.
int SzerokoscZnacznika(qreal dpr) { return static_cast<int>(std::ceil(2 * dpr - 1e-9)); }

bool FokusZKlawiatury(const QWidget* w) { return w && w->window()->property(WlasnoscKlawiatury).toBool(); }

void UstawFokusZKlawiatury(QWidget* w) {
  if (!w || FokusZKlawiatury(w)) return;
  w->window()->setProperty(WlasnoscKlawiatury, true);
  // The control that has the focus already shows it.
  if (znacznik) znacznik->Odswiez();
}

bool OstatnioKlawiatura() { return ostatnioKlawiatura; }

bool MozeMiecFokus(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

bool PrzejdzFokusem(const std::vector<QWidget*>& kolejnosc, bool dalej,
                    const std::function<bool(const QWidget*)>& dostepna) {
  const int n = static_cast<int>(kolejnosc.size());
  if (n == 0) return false;
  const QWidget* f = QApplication::focusWidget();
  // Stays -1 when the focus is on nothing in the list.
  int teraz = -1;
  for (int i = 0; i < n && teraz < 0; ++i)
    if (f && (kolejnosc[i] == f || kolejnosc[i]->isAncestorOf(f))) teraz = i;
  for (int krok = 1; krok <= n; ++krok) {
    // Without a current control the walk starts at the first entry, or at the last when going
    // back. Adding n before the second % keeps the index from going negative: n = 4, teraz = 0,
    // one step back gives -1, then 3. The last step lands on the current control again, so it can
    // be chosen when no other qualifies.
    const int i = teraz < 0 ? (dalej ? krok - 1 : n - krok) : ((teraz + (dalej ? krok : -krok)) % n + n) % n;
    QWidget* w = kolejnosc[i];
    if (!MozeMiecFokus(w) || (dostepna && !dostepna(w))) continue;
    w->setFocus(dalej ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

TZnacznikFokusu::TZnacznikFokusu() {
  znacznik = this;
  // focusChanged reports only later changes, so the present focus is read here.
  cel_ = QApplication::focusWidget();
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* teraz) {
    cel_ = teraz;
    Odswiez();
  });
}

TZnacznikFokusu::~TZnacznikFokusu() {
  if (znacznik == this) znacznik = nullptr;
  if (qApp) qApp->removeEventFilter(this);
  // The ring is a child of some window and may have died with it; the QPointer is then null and
  // the delete does nothing.
  delete pierscien_.data();
}

QWidget* TZnacznikFokusu::Pierscien() const {
  return pierscien_ && pierscien_->isVisible() ? pierscien_.data() : nullptr;
}

void TZnacznikFokusu::Odswiez() {
  QWidget* c = cel_;
  const bool pokaz = c && !c->isWindow() && c->isVisible() && FokusZKlawiatury(c);
  if (!pokaz) {
    if (pierscien_) pierscien_->hide();
    return;
  }
  QWidget* okno = c->window();
  // The pointer is null at first use and again after the window holding the ring was destroyed.
  if (!pierscien_) pierscien_ = new TPierscien(okno);
  if (pierscien_->parentWidget() != okno) pierscien_->setParent(okno);
  // The cast holds because only a TPierscien is ever stored in pierscien_.
  static_cast<TPierscien*>(pierscien_.data())->Ustaw(QRect(c->mapTo(okno, QPoint(0, 0)), c->size()));
}

bool TZnacznikFokusu::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    // Hiding a window drops its mark, so it starts without a ring when shown again, unless a key
    // opened it.
    case QEvent::Hide:
      if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
        static_cast<QWidget*>(o)->setProperty(WlasnoscKlawiatury, false);
      if (o == cel_) Odswiez();
      break;
    case QEvent::Show:
      // A window opened by a key (Enter on a button) shows its focus at once.
      if (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow() && ostatnioKlawiatura)
        static_cast<QWidget*>(o)->setProperty(WlasnoscKlawiatury, true);
      if (o == cel_) Odswiez();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      if (o == cel_) Odswiez();
      break;
    case QEvent::MouseButtonPress:
      ostatnioKlawiatura = false;
      break;
    case QEvent::KeyPress: {
      ostatnioKlawiatura = true;
      auto* k = static_cast<QKeyEvent*>(e);
      // Tab moves the focus (Qt moves it with the same reason when a focused
      // control is hidden or disabled, so the reason alone tells nothing).
      if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && o->isWidgetType())
        UstawFokusZKlawiatury(static_cast<QWidget*>(o));
      // Enter presses a focused push button, as Space does.
      auto* b = qobject_cast<QPushButton*>(o);
      // Auto-repeat is left out so that a held Enter clicks once; the keypad modifier is ignored
      // so that the keypad's Enter counts too.
      if (b && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat() &&
          (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && b->hasFocus() && b->isEnabled()) {
        // The click runs handlers that may delete the button, so neither b nor o is used after it.
        // Returning true ends the delivery, so the same Enter does not also reach a dialog's
        // default button.
        b->click();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(o, e);
}

}  // namespace grafinka
