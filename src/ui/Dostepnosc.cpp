// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dostepnosc.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/PrzyciskMyszy.h"

namespace grafinka {

namespace {

// A push button for screen readers: its name, and a press action that goes
// through the same signals as the mouse.
class TDostepnyPrzycisk : public QAccessibleWidget {
 public:
  explicit TDostepnyPrzycisk(TPrzyciskMyszy* b) : QAccessibleWidget(b, QAccessible::Button) {
    addControllingSignal(QStringLiteral("klikniety()"));
  }
  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && s.isEmpty()) s = Przycisk()->Napis();
    // The hint is the name already: a screen reader would say it twice.
    if (t == QAccessible::Description && Przycisk()->accessibleDescription().isEmpty() &&
        s == QAccessibleWidget::text(QAccessible::Name))
      s.clear();
    return s;
  }
  QStringList actionNames() const override {
    return Przycisk()->isEnabled() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& akcja) override {
    if (akcja == pressAction() && Przycisk()->isEnabled()) Przycisk()->Nacisnij();
  }

 private:
  TPrzyciskMyszy* Przycisk() const { return static_cast<TPrzyciskMyszy*>(widget()); }
};

// Also the drawing area, a picture for screen readers (its description says what is drawn).
QAccessibleInterface* FabrykaDostepnosci(const QString& klasa, QObject* o) {
  if (!o || !o->isWidgetType()) return nullptr;
  if (klasa == QLatin1String("grafinka::TPrzyciskMyszy"))
    return new TDostepnyPrzycisk(static_cast<TPrzyciskMyszy*>(o));
  if (klasa == QLatin1String("grafinka::ObszarRysunku"))
    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void WlaczDostepnosc() {
  static const bool raz = [] {
    QAccessible::installFactory(FabrykaDostepnosci);
    return true;
  }();
  (void)raz;
}

}  // namespace grafinka
