// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the focus ring shared by the tests at scale 1 and at 1.75: each
// control of a window's Tab order gets the focus, the window is grabbed, and
// on every side the ring must be a black band of at least 2 logical pixels
// with a white line inside it, the band at least 3:1 against what lies just
// outside it, the ring (band or line) at least 3:1 against the control inside.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>

#include "app/Aplikacja.h"
#include "app/UTytul.h"
#include "lessons/ULiniowaZadania.h"
#include "lessons/UTest.h"
#include "ui/Fokus.h"
#include "ui/ObszarRysunku.h"
#include "working/URobocza.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {

// The name assistive technology reads, else the object's name. (Qt on Linux
// names an editable selector by its text and gives the name it was set as a
// property, which is checked instead.)
inline std::string NazwaKontrolki(QWidget* w) {
  if (w->inherits("QComboBox")) return w->accessibleName().toStdString();
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  const QString n = i && !i->text(QAccessible::Name).isEmpty() ? i->text(QAccessible::Name) : w->objectName();
  return (n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n).toStdString();
}

// Checks the ring around w, which has the focus, in the window's grab.
inline void SprawdzPierscien(QWidget* w) {
  QWidget* okno = w->window();
  const QImage obraz = okno->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal d = obraz.devicePixelRatio();
  const int szer = SzerokoscZnacznika(d);
  ASSERT_GE(szer, 2 * d);
  const QRect r(w->mapTo(okno, QPoint(0, 0)), w->size());
  const int l = static_cast<int>(std::lround(r.left() * d)), t = static_cast<int>(std::lround(r.top() * d));
  const int p = static_cast<int>(std::lround((r.right() + 1) * d)) - 1;
  const int b = static_cast<int>(std::lround((r.bottom() + 1) * d)) - 1;
  const int sx = (l + p) / 2, sy = (t + b) / 2;
  const QRgb czarny = qRgb(0, 0, 0), bialy = qRgb(255, 255, 255);
  // The run of one colour inward from a point (an edge between device pixels
  // may give one pixel either way at the start).
  auto bieg = [&](QPoint q, QPoint krok, QRgb kolor, bool luz) {
    if (luz && obraz.pixel(q) != kolor) q += krok;
    int n = 0;
    while (obraz.rect().contains(q) && obraz.pixel(q) == kolor && n < 40) ++n, q += krok;
    return std::pair{n, q};
  };
  struct TBok {
    QPoint start, krok, zewnatrz;
  } boki[] = {{{sx, t}, {0, 1}, {sx, t - 1}},
              {{l, sy}, {1, 0}, {l - 1, sy}},
              {{sx, b}, {0, -1}, {sx, b + 1}},
              {{p, sy}, {-1, 0}, {p + 1, sy}}};
  for (const TBok& bok : boki) {
    const auto [pas, zaPasem] = bieg(bok.start, bok.krok, czarny, true);
    EXPECT_GE(pas, 2 * d);
    EXPECT_LE(pas, szer + 1);
    const auto [linia, wnetrze] = bieg(zaPasem, bok.krok, bialy, false);
    EXPECT_GE(linia, 1);
    const QColor srodek(obraz.pixel(wnetrze));
    EXPECT_GE(std::max(Kontrast(Qt::black, srodek), Kontrast(Qt::white, srodek)), 3.0);
    // Outside: the window's edge, or what surrounds the control (a neighbour
    // touching it stands beside the ring and is not counted).
    if (!obraz.rect().contains(bok.zewnatrz)) continue;
    const QPoint lg = (QPointF(bok.zewnatrz) / d).toPoint();
    QWidget* obok = okno->childAt(lg);
    if (obok && obok != w->parentWidget() && !obok->isAncestorOf(w) &&
        obok->objectName() != "PierscienFokusu")
      continue;
    EXPECT_GE(Kontrast(Qt::black, QColor(obraz.pixel(bok.zewnatrz))), 3.0);
  }
}

// Tab through the window's order, from before its first control; every control
// that takes the focus carries the ring.
inline int SprawdzPierscienieOkna(const std::vector<QWidget*>& kolejnosc) {
  int sprawdzone = 0;
  for (QWidget* w : kolejnosc) {
    if (!MozeMiecFokus(w)) continue;
    UstawFokusZKlawiatury(w);
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (QApplication::focusWidget() != w) continue;
    SCOPED_TRACE(NazwaKontrolki(w));
    SprawdzPierscien(w);
    ++sprawdzone;
  }
  return sprawdzone;
}

// The windows of an edition: a session with the mouse alone shows no ring;
// after one Tab every control of the working, title, test and tasks windows
// carries it.
class PierscienieOkien : public Robocza {
 protected:
  void SprawdzPierscienieWOknach(TEdycja e) {
    app_ = std::make_unique<TAplikacjaGrafinki>(e);
    Uruchom();
    QApplication::setActiveWindow(&App().FTytul());
    QApplication::processEvents();
    TFTytul& t = App().FTytul();
    // The mouse alone: no ring anywhere.
    QTest::mouseClick(t.Sinusoida, Qt::LeftButton);
    QApplication::setActiveWindow(&W());
    QApplication::processEvents();
    QTest::mouseClick(W().WartXE, Qt::LeftButton);
    QTest::mousePress(W().Image1, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(QApplication::focusWidget(), W().Image1);
    EXPECT_EQ(App().ZnacznikFokusu().Pierscien(), nullptr);
    // One Tab, and it shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(App().ZnacznikFokusu().Pierscien(), nullptr);
    // Offscreen, a maximised window is cut to the screen (800 device pixels).
    if (e == TEdycja::pelna) {
      PokazUkryte();
      W().resize(TFRobocza::SzerokoscPelna, TFRobocza::WysokoscPelna);
    } else {
      W().resize(TFRobocza::SzerokoscTrygonometryczna, TFRobocza::WysokoscTrygonometryczna);
    }
    EXPECT_GE(SprawdzPierscienieOkna(W().KolejnoscFokusu()), 8);
    W().close();
    QApplication::processEvents();
    QApplication::setActiveWindow(&t);
    t.resize(TFTytul::Szerokosc, TFTytul::Wysokosc);
    EXPECT_GE(SprawdzPierscienieOkna(t.KolejnoscFokusu()), 6);
    {
      WModalnym m([&](QWidget* okno) {
        QApplication::setActiveWindow(okno);
        TFTest& ts = App().FTest();
        ts.BEdytuj->click();  // the password panel shows
        EXPECT_GE(SprawdzPierscienieOkna(ts.KolejnoscFokusu()), 7);
        ts.close();
      });
      QTest::mouseClick(t.Sinusoida, Qt::LeftButton);
      QApplication::setActiveWindow(&W());
      QTest::mousePress(W().Test, Qt::LeftButton);
    }
    {
      WModalnym m([&](QWidget* okno) {
        QApplication::setActiveWindow(okno);
        TFLiniowaZadania& z = App().FLiniowaZadania();
        EXPECT_GE(SprawdzPierscienieOkna(z.KolejnoscFokusu()), 5);
        z.close();
      });
      QTest::mousePress(W().Zadania, Qt::LeftButton);
    }
    // The exit confirmation, Qt's own push buttons.
    {
      WModalnym m([&](QWidget* okno) {
        QApplication::setActiveWindow(okno);
        std::vector<QWidget*> przyciski;
        for (QPushButton* b : okno->findChildren<QPushButton*>()) przyciski.push_back(b);
        EXPECT_EQ(SprawdzPierscienieOkna(przyciski), 2);
        okno->close();
      });
      QTest::mousePress(W().Zamknij, Qt::LeftButton);
    }
  }
};

}  // namespace grafinka::test
