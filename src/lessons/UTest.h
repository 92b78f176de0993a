// SPDX-License-Identifier: GPL-3.0-or-later
// The test window: the ten-question test of the current kind. A pupil marks
// one answer per question and gets the score; a teacher with the password
// writes the questions, marks the right answers and saves the test.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTableWidget>

#include "lessons/OknoLekcji.h"
#include "lessons/SiatkaTestu.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"

class QMenu;

namespace grafinka {

class TAplikacjaOkien;
class PoleEdycji;

// The string grid of the test: two columns, no headers, every mouse button
// pressed on a cell reported (with its position in the viewport), no context
// menu. While editing is on, only column 0 takes typed text; column 1 holds
// the marks that clicks put there.
class TSiatkaPytan : public QTableWidget {
  Q_OBJECT
 public:
  explicit TSiatkaPytan(QWidget* rodzic = nullptr);

  QString Tekst(int wiersz, int kol) const;
  void UstawTekst(int wiersz, int kol, const QString& tekst);
  TSiatkaTestu Siatka() const;
  void UstawSiatke(const TSiatkaTestu& s);

  void UstawEdycje(bool mozna);
  bool Edycja() const { return edycja_; }
  // Takes an open cell editor's text into its cell and closes the editor.
  void ZatwierdzEdytor();
  bool EdytorOtwarty() const { return state() == QAbstractItemView::EditingState; }

  // Centre of a cell in viewport coordinates (scrolled into view first).
  QPoint SrodekKomorki(int wiersz, int kol);

 signals:
  void wcisniety(Qt::MouseButton przycisk, QPoint pozycja);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The row being answered shows once the keyboard is in use: the cells keep
  // no highlight (a mark must never hide under it), so it gets a ring.
  void paintEvent(QPaintEvent* e) override;
  void currentChanged(const QModelIndex& teraz, const QModelIndex& poprzedni) override;
  // Typed letters edit a cell or nothing; they never jump to a matching cell.
  void keyboardSearch(const QString&) override {}

 private:
  bool edycja_ = false;
};

class TFTest : public TOknoLekcji {
  Q_OBJECT
 public:
  explicit TFTest(TAplikacjaOkien& app);

  void FormActivate();
  void Button1Click();   // ZAMKNIJ
  void Button2Click();   // SPRAWDŹ
  void BEdytujClick();   // EDYTUJ
  void Button3Click();   // OK of the password entry
  void Button4Click();   // ZAPISZ
  void Button8Click();   // OK of Informacja
  void Button10Click();  // DECYDUJĘ SIĘ NA SPRAWDZENIE
  // DRUKUJ: the stored test as a worksheet; with the answer key on a page of
  // its own once the password has been given (editing on). Its menu chooses
  // one version or groups (GrupyDruku) and the answer sheet (KartaDruku).
  void BDrukujClick();
  // Editing changed the questions or the right answers since the last save.
  bool TestZmieniony(const TUstawienia& zapisany);
  void PytaniaSMouseDown(Qt::MouseButton przycisk, QPoint pozycja);

  void WczytajTest();
  void PoliczMozliwe();
  void SprawdzZaznaczenia();
  void Sprawdz();
  void OcenTest();
  void PokazOdpowiedzi();
  void SprawdzWpisy();
  void ZapiszTest();
  void WczytajPonownie();
  void OstrzezPustymPytaniem(const TUstawienia& r);

  // Window state.
  QString HasloTestu;
  QString WpisaneHaslo;
  TakNie Edycja = TakNie::puste;
  int LicznikSprawdzen = 0;
  int Mozliwe = 0;
  int Punkty = 0;
  TakNie Wielokrotne = TakNie::puste;
  TakNie Poprawny = TakNie::puste;
  int GrupyDruku = 1;
  bool KartaDruku = false;

  // Controls, named as in the design.
  QPushButton* Button1;
  QPushButton* BEdytuj;
  QPushButton* Button4;
  QPushButton* Button2;
  QPushButton* BDrukuj;
  QMenu* MDrukuj;  // "Jedna wersja", "Grupy A i B" ... , "Z kartą odpowiedzi"
  PoleEdycji* Edit1;
  PoleEdycji* Edit2;
  PoleEdycji* Edit3;
  PoleEdycji* Wynik;
  PoleEdycji* Nagl1;
  PoleEdycji* Nagl2;
  TSiatkaPytan* PytaniaS;
  TPanel* PEdytuj;
  QLabel* LHaslo;
  TPoleHasla* EHaslo;
  QPushButton* Button3;
  TPanel* Uwaga1;
  QPushButton* Button5;
  TPanel* Uwaga2;
  QPushButton* Button6;
  TPanel* Uwaga3;
  QPushButton* Button7;
  TPanel* Informacja;
  QPushButton* Button8;
  TPanel* Ostrzezenie;
  QPushButton* Button9;
  QPushButton* Button10;

 private:
  TPanel* NowyPanelOstrzezenia(const QString& tekst, QColor kolor, int wysokosc);
  // The constructor's steps; the controls stand in tables in the source.
  void UtworzNaglowki();
  void UtworzOstrzezenia();
  void Podlacz(QPushButton* b, void (TFTest::*h)());  // a click handler inside the error boundary
  TAplikacjaOkien& app_;
  TWczytanePola wczytane_;  // the test as the grid last took it from the file
};

}  // namespace grafinka
