// SPDX-License-Identifier: GPL-3.0-or-later
// What the two lesson windows share: shown centred on the screen, and Escape
// does not close them (neither has a cancel button).
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

namespace grafinka {

class TPanel;
class TPoleHasla;

// The program's own texts in the password entries.
inline const QString PoczatekHasla = QString::fromUtf8("Hasło?");
inline const QString BladHasla = QString::fromUtf8("Błąd !!!");

// A push button of the lesson windows: Enter never presses it by focus alone.
QPushButton* NowyPrzycisk(QWidget* rodzic, int x, int y, int w, int h, const QString& napis,
                          const QString& podpowiedz = {});

// The bold centred text of a warning panel at `miejsce`; white where the
// panel is red, as dark text on red is hard to read from the back of a classroom.
QLabel* NapisOstrzezenia(QWidget* panel, const QString& tekst, const QRect& miejsce, bool bialy);

// The green "WPISZ HASŁO" panel with its masked entry and OK button, at
// (x, y), 233 x 31, hidden. Enter in the entry presses OK.
struct TPanelHasla {
  TPanel* Panel;
  QLabel* Etykieta;
  TPoleHasla* Pole;
  QPushButton* Ok;
};
TPanelHasla UtworzPanelHasla(QWidget* rodzic, int x, int y);

class TOknoLekcji : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
};

}  // namespace grafinka
