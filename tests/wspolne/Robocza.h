// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the working-window tests: the application-shell fixture plus the
// label bitmaps in the working folder, a record prepared in the file before
// the program starts, the window opened through a title-window kind button,
// and helpers that type and click the way a user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>

#include "app/UTytul.h"
#include "assets/Zasoby.h"
#include "settings/Ustawienia.h"
#include "ui/GrupaOpcji.h"
#include "ui/PoleEdycji.h"
#include "ui/PoleWyboru.h"
#include "ui/PrzyciskMyszy.h"
#include "ui/Suwak.h"
#include "ui/TabelaWartosci.h"
#include "working/URobocza.h"
#include "wspolne/Etykiety.h"
#include "wspolne/Powloka.h"
#include "wspolne/Rekord.h"
#include "wspolne/Usterki.h"

namespace grafinka::test {

// The question a save asks when its fields changed in the file: `rodzaj` is
// "5 (Sinusoida)", `pola` the changed fields as the question names them.
inline QString PytanieOZmiane(const char* rodzaj, std::initializer_list<const char*> pola) {
  QString t = QString::fromUtf8(
                  "Od wczytania w tym oknie plik ustawień zmienił się (zapisała go inna kopia programu albo "
                  "grafinka-plik). W rodzaju %1 zmieniono:\n")
                  .arg(QString::fromUtf8(rodzaj));
  for (const char* p : pola) t += QString::fromUtf8("– %1\n").arg(QString::fromUtf8(p));
  const bool jedna = pola.size() == 1;
  return t +
         QString::fromUtf8(jedna ? "Zapis z okna nadpisałby tę zmianę.\n\n"
                                 : "Zapis z okna nadpisałby te zmiany.\n\n") +
         QString::fromUtf8(
             "„Wczytaj z pliku”: okno pokaże to, co jest teraz w pliku, a zmiany zrobione w oknie "
             "przepadną.\n"
             "„Zapisz z okna”: do pliku trafi to, co pokazuje okno, a ") +
         QString::fromUtf8(jedna ? "zmiana w pliku przepadnie." : "zmiany w pliku przepadną.");
}

class Robocza : public Powloka {
 protected:
  void SetUp() override {
    Powloka::SetUp();
    ASSERT_NO_FATAL_FAILURE(SkopiujEtykiety());
  }

  // Changes record k of the settings file before the program reads it.
  static void ZmienRekord(int k, const std::function<void(TUstawienia&)>& zmiana) {
    ZmienCalyRekord("Ustawienia.rob", k, zmiana);
  }

  // Starts the program and opens the working window with the title window's
  // button of kind k (the hidden buttons of the algebraic kinds included).
  TFRobocza& Otworz(int k) {
    Uruchom();
    QTest::mouseClick(App().FTytul().PrzyciskFlagi(k), Qt::LeftButton);
    TFRobocza& w = App().FRobocza();
    EXPECT_TRUE(w.isVisible());
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    CzyscKomunikaty();
    return w;
  }
  TFRobocza& W() { return App().FRobocza(); }

  // Starts the program and presses the title window's button of kind k while
  // another copy holds the settings file: the first load fails after the
  // whole wait (counted, not slept through) and the working window opens.
  void OtworzPrzyZajetymPliku(int k) {
    Uruchom();
    TMagazynUstawien innaKopia("Ustawienia.rob");
    innaKopia.Otworz();
    TLiczoneCzekanie czekanie;
    App().Magazyn().UstawOperacje(&czekanie);
    QTest::mouseClick(App().FTytul().PrzyciskFlagi(k), Qt::LeftButton);
    App().Magazyn().UstawOperacje(nullptr);
    ASSERT_TRUE(W().isVisible());
    EXPECT_EQ(czekanie.czekano, 2000);
    EXPECT_EQ(Komunikaty(), QStringList{QString::fromUtf8(TekstZajety)});
    innaKopia.Zamknij();
  }
  TStan& S() { return App().Stan(); }
  TStanRoboczy& R() { return App().StanRoboczy(); }
  TUstawienia& Rekord(int k) { return App().Magazyn().Rekord(k); }

  // What a build that shows the hidden controls would do: they take part in the tests.
  void PokazUkryte() {
    for (QWidget* w : W().Ukryte()) w->show();
    QApplication::processEvents();
  }

  // A click on item i of an option group, as the user makes it.
  // (on its round indicator: a wide item reacts only over its indicator and caption).
  static void KliknijOpcje(GrupaOpcji* g, int i) {
    QRadioButton* b = g->Przycisk(i);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }

  // A mouse press on cell kol (0 the header) of a table.
  static void NacisnijKomorke(TabelaWartosci* t, int kol, Qt::MouseButton b = Qt::LeftButton) {
    const QPoint p = t->SrodekKomorki(kol);
    if (kol == 0) {
      QWidget* v = t->verticalHeader()->viewport();
      QTest::mousePress(v, b, {}, v->mapFrom(t, p));
      QTest::mouseRelease(v, b, {}, v->mapFrom(t, p));
    } else {
      QTest::mousePress(t->viewport(), b, {}, t->viewport()->mapFrom(t, p));
      QTest::mouseRelease(t->viewport(), b, {}, t->viewport()->mapFrom(t, p));
    }
  }

  // Types into the widget that has the keyboard focus, as a keyboard does.
  static void Pisz(const QString& tekst) {
    for (QChar c : tekst) {
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr);
      if (c.unicode() < 0x80)
        QTest::keyClick(f, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, f, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
  }
  static void Klawisz(Qt::Key k) {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, k);
  }
  // Runs a step; returns the captions of the modal windows it opened, each
  // closed at once (with its close box) so that a wrong step cannot hang.
  static QStringList Modalne(const std::function<void()>& krok) {
    QStringList tytuly;
    QTimer zegar;
    zegar.setInterval(0);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
      if (QWidget* m = QApplication::activeModalWidget()) {
        tytuly << m->windowTitle();
        m->close();
      }
    });
    zegar.start();
    krok();
    QApplication::processEvents();
    zegar.stop();
    return tytuly;
  }
  // Opens `okno` with the working window's `przycisk`, runs `krok` inside it
  // and closes it with `zamknij` unless the step closed it.
  static void WOknie(QDialog& okno, TPrzyciskMyszy* przycisk, QPushButton* zamknij,
                     const std::function<void()>& krok) {
    WModalnym m([&](QWidget* w) {
      ASSERT_EQ(w, &okno);
      QApplication::setActiveWindow(w);
      QApplication::processEvents();
      krok();
      if (okno.isVisible()) QTest::mouseClick(zamknij, Qt::LeftButton);
    });
    QTest::mousePress(przycisk, Qt::LeftButton);
    EXPECT_FALSE(okno.isVisible());
  }
  // Puts the focus into a control by clicking it.
  static void Kliknij(QWidget* w, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b); }
};

}  // namespace grafinka::test
