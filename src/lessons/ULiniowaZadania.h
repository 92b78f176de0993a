// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks window: the lesson instructions and tasks of the current kind,
// 100 lines from the settings file. Pupils read them; the teacher unlocks the
// text with the password, edits it and saves it back.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QString>

#include <string>

#include "lessons/OknoLekcji.h"
#include "settings/Ustawienia.h"

namespace grafinka {

class TAplikacjaOkien;

// The text box: Enter never leaves it for the window's default button, also
// while it is read-only (then Enter does nothing).
class TPoleZadan : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TPoleZadan(QWidget* rodzic = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

class TFLiniowaZadania : public TOknoLekcji {
  Q_OBJECT
 public:
  explicit TFLiniowaZadania(TAplikacjaOkien& app);

  static constexpr int LiczbaLinii = 100;

  void FormActivate();
  void Button2Click();  // EDYTUJ
  void Button3Click();  // OK of the password entry
  void Button1Click();  // ZAPISZ
  void OKBtnClick();    // ZAMKNIJ
  void BDrukujClick();  // DRUKUJ: the text as the box shows it, as a handout
  void FormClose();
  void BWrocClick();       // back to the text from the warning about the lines
  void BZapiszStoClick();  // save the first 100 lines after the warning

  // Every line of the text as the box shows it (not cut to 100).
  QStringList LiniePokazane() const;
  const QString& HasloZadan() const { return hasloZadan_; }

  // Controls, named as in the design.
  QPushButton* OKBtn;
  QPushButton* Button2;
  QPushButton* Button1;
  QPushButton* BDrukuj;
  TPanel* PPodajHaslo;
  QLabel* LPodajHaslo;
  TPoleHasla* EPodajHaslo;
  QPushButton* Button3;
  TPoleZadan* Memox;
  // Red warning over the text: a text longer than 100 lines loses the rest.
  TPanel* UwagaLinie;
  QPushButton* BWroc;
  QPushButton* BZapiszSto;

  static const QString TekstUwagiLinie;

 protected:
  void done(int wynik) override;

 private:
  void Podlacz(QPushButton* b, void (TFLiniowaZadania::*h)());  // a click handler inside the error boundary
  // The kind's tasks from the file into the box (nothing of a damaged record,
  // whose finding it returns), remembered as loaded.
  std::string WczytajZadania();
  TAplikacjaOkien& app_;
  QString hasloZadan_;
  bool wczytane_ = false;        // this opening's text came from the file
  TWczytanePola wczytanePola_;   // the tasks as the box last took them from the file
  bool ciecieZgodzone_ = false;  // the teacher chose to save the first 100 lines
};

}  // namespace grafinka
