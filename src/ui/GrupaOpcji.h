// SPDX-License-Identifier: GPL-3.0-or-later
// Option group: radio items under a caption frame with an item index (-1 none).
// An item set from code to a different real item raises klikniety() exactly as
// a user's click does; setting none (-1) or the item already set raises nothing.
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace grafinka {

class GrupaOpcji : public QGroupBox {
  Q_OBJECT
 public:
  explicit GrupaOpcji(QWidget* rodzic = nullptr);
  GrupaOpcji(const QString& napis, const QStringList& elementy, QWidget* rodzic = nullptr);

  // Replaces the items; the index is kept when still valid, otherwise it drops
  // to the last item (-1 without items). Raises nothing.
  void UstawElementy(const QStringList& elementy);
  QStringList Elementy() const;
  int LiczbaElementow() const { return static_cast<int>(przyciski_.size()); }

  int Indeks() const { return indeks_; }
  // Below -1 counts as -1, beyond the last item as the last item.
  void UstawIndeks(int indeks);
  // The caption of the chosen item; empty when none.
  QString TekstWybranego() const;

  void UstawKolorTekstu(const QColor& kolor);
  void UstawKolorTla(const QColor& kolor);

  // The radio button of item i (for placing a click in tests); nullptr outside.
  QRadioButton* Przycisk(int i) const;

 signals:
  // An item was chosen (by the user, or from code as described above).
  void klikniety();
  // The right mouse button went down on the group or one of its items; no menu opens.
  void prawyPrzycisk();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Rozmiesc();
  void Zaznacz(int indeks);  // checks the button (or none) without raising anything
  void KliknietyPrzycisk(int i);

  QButtonGroup* grupa_;
  std::vector<QRadioButton*> przyciski_;
  int indeks_ = -1;
  QColor kolorTekstu_;
};

}  // namespace grafinka
