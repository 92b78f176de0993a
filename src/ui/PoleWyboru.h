// SPDX-License-Identifier: GPL-3.0-or-later
// Editable combo box for choosing by name. Typed text is never completed in
// place nor inserted as an item; only the user's changes (typing in the edit
// field, choosing an item from the list) raise zmienionyPrzezUzytkownika,
// `pisanie` telling a keystroke from a choice in the list.
#pragma once

#include <QColor>
#include <QComboBox>

namespace grafinka {

class PoleWyboru : public QComboBox {
  Q_OBJECT
 public:
  explicit PoleWyboru(QWidget* rodzic = nullptr);

  QString Tekst() const { return currentText(); }
  // Writes the edit field's text; raises nothing.
  void UstawTekstBezZdarzen(const QString& tekst);
  void UstawKolorTla(const QColor& kolor);

 signals:
  void zmienionyPrzezUzytkownika(bool pisanie);
  void wcisniety(Qt::MouseButton przycisk);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace grafinka
