// SPDX-License-Identifier: GPL-3.0-or-later
// A one-row string grid of 11 cells: column 0 is a fixed header cell that does
// not scroll, columns 1..10 hold values; cells 35 x 21, horizontal scroll bar.
// Editing is on or off. The text of a cell being edited is the cell's text at
// every keystroke (Tekst() reads it, UstawTekst() writes into the open editor).
// Every typed character, in the grid or in its cell editor, passes the filter
// once; pasted text passes it character by character.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QTableWidget>

#include "ui/PoleEdycji.h"

namespace grafinka {

class TabelaWartosci : public QTableWidget {
  Q_OBJECT
 public:
  static constexpr int LiczbaKolumn = 11;

  explicit TabelaWartosci(QWidget* rodzic = nullptr);
  ~TabelaWartosci() override;

  void UstawEdycje(bool mozna);  // off also closes an open editor, keeping its text
  bool Edycja() const { return edycja_; }

  // Column 0 is the header cell; -1 or > 10: empty / ignored.
  QString Tekst(int kol) const;
  void UstawTekst(int kol, const QString& tekst);

  // The column under a point in the table's own coordinates (as the mouse
  // signal gives it): 0 the header cell, 1..10 a value cell, -1 none.
  int KomorkaPod(const QPoint& punkt) const;
  // Centre of a cell in the table's coordinates (scrolls it into view first);
  // for placing clicks.
  QPoint SrodekKomorki(int kol);

  void UstawFiltr(FiltrZnaku filtr) { filtr_ = std::move(filtr); }
  void UstawKolorNaglowka(const QColor& kolor);
  // The text colour is the header cell's as well.
  void UstawKolorKomorek(const QColor& tlo, const QColor& tekst = Qt::black);

  // The open cell editor, nullptr when none.
  PoleEdycji* Edytor() const;
  // The widget that had the focus when it last entered the grid from outside.
  QWidget* PoprzedniFokus() const { return poprzedniFokus_; }

 signals:
  // A mouse button went down on the grid (header cell or value cells).
  void wcisniety(Qt::MouseButton przycisk, QPoint pozycja);
  // The keyboard focus entered the grid (or its editor) from outside.
  void wejscie();
  // A key released whose press the grid (or its editor) received; see PoleEdycji.
  void klawiszPuszczony(int klawisz);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyboardSearch(const QString&) override {}
  void mousePressEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  friend class DelegatKomorki;
  bool Przepusc(QChar c);
  void EdytorOtwarty(PoleEdycji* edytor, int kol);
  void EdytorZamkniety(PoleEdycji* edytor);
  void ZmianaFokusu(QWidget* stary, QWidget* nowy);
  bool Wewnatrz(const QWidget* w) const;

  FiltrZnaku filtr_;
  bool edycja_ = false;
  bool przekazanie_ = false;  // a key already filtered is being handed to the new editor
  bool fokusWewnatrz_ = false;
  PoleEdycji* edytor_ = nullptr;
  int kolEdytora_ = -1;
  QSet<int> wcisniete_;  // keys pressed in the grid itself, released while the focus stays inside
  QPointer<QWidget> poprzedniFokus_;
  QColor tloNaglowka_ = Qt::lightGray;
  QColor tekstNaglowka_ = Qt::black;
  void OdswiezNaglowek();
};

}  // namespace grafinka
