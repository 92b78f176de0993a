// SPDX-License-Identifier: GPL-3.0-or-later
// What the two lesson windows share: shown centred on the screen, Escape
// closes them as ZAMKNIJ does, Tab follows the window's own order, and a
// warning panel is announced and, for a keyboard user, takes the focus.
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <vector>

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

  // Every control that Tab may reach, in the window's order.
  const std::vector<QWidget*>& KolejnoscFokusu() const { return kolejnosc_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool focusNextPrevChild(bool dalej) override;
  bool eventFilter(QObject* o, QEvent* e) override;

  void UstawKolejnosc(std::vector<QWidget*> k);
  // A warning panel: shown, it is announced, and its first button takes the
  // focus once the keyboard is in use; hidden with the focus, `powrot` gets it.
  void ObserwujPanel(QWidget* panel, QWidget* powrot);

 private:
  std::vector<QWidget*> kolejnosc_;
  std::vector<std::pair<QWidget*, QWidget*>> panele_;
};

}  // namespace grafinka
