// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Komunikat.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace grafinka {
namespace {

struct WidzianeOkno {
  bool bylo = false;
  QString tytul, tekst;
  QMessageBox::Icon ikona = QMessageBox::NoIcon;
  int przyciski = 0;
  QRect miejsce;
};

// Reads the modal box that the call opens and dismisses it with its OK button.
WidzianeOkno PrzechwycOkno(const std::function<void()>& wywolanie) {
  WidzianeOkno w;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    w.bylo = true;
    w.tytul = box->windowTitle();
    w.tekst = box->text();
    w.ikona = box->icon();
    w.przyciski = static_cast<int>(box->buttons().size());
    w.miejsce = box->frameGeometry();
    box->button(QMessageBox::Ok)->click();
  });
  wywolanie();
  return w;
}

TEST(Komunikat, PrawdziweOknaMajaTytulGrafinkaIJedenPrzyciskOk) {
  struct Przypadek {
    std::function<void(const QString&)> pokaz;
    QMessageBox::Icon ikona;
  };
  const Przypadek przypadki[] = {{PokazKomunikat, QMessageBox::Information},
                                 {PokazBlad, QMessageBox::Critical}};
  QWidget okno;
  okno.setWindowTitle("Inne okno");
  // Far from the middle of the screen: the box is still centred on the screen.
  okno.setGeometry(10, 10, 200, 100);
  okno.show();
  okno.activateWindow();
  QApplication::setActiveWindow(&okno);
  for (const auto& p : przypadki) {
    const QString tekst = "Wykres okręgu wykonywany jest tylko w jednakowej podziałce osi !";
    const auto w = PrzechwycOkno([&] { p.pokaz(tekst); });
    ASSERT_TRUE(w.bylo);
    EXPECT_EQ(w.tytul, "Grafinka");
    EXPECT_EQ(w.tekst, tekst);
    EXPECT_EQ(w.ikona, p.ikona);
    EXPECT_EQ(w.przyciski, 1);
    const QPoint srodek = okno.screen()->availableGeometry().center();
    // The frame is estimated from the active window's before the box has one: a few pixels.
    EXPECT_LE((w.miejsce.center() - srodek).manhattanLength(), 6)
        << w.miejsce.x() << "," << w.miejsce.y() << " " << w.miejsce.width() << "x" << w.miejsce.height();
    EXPECT_GT(w.miejsce.width(), 100);
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A box raised while the program's newest window is not yet active (the
// window manager has not caught up) belongs to that window, not to the active
// one under it, and that window is the active one again when the box closes.
TEST(Komunikat, OknoKomunikatowWracaNaWierzch) {
  QWidget pod, nowe;
  pod.setGeometry(10, 10, 200, 100);
  nowe.setGeometry(30, 30, 200, 100);
  pod.show();
  nowe.show();
  QApplication::processEvents();
  QApplication::setActiveWindow(&pod);
  ASSERT_EQ(QApplication::activeWindow(), &pod);
  UstawOknoKomunikatow([&]() -> QWidget* { return &nowe; });
  // The window the box was shown over.
  const auto rodzicOkna = [] {
    QWidget* rodzic = nullptr;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      rodzic = box->parentWidget();
      box->button(QMessageBox::Ok)->click();
    });
    PokazBlad(QStringLiteral("Plik ustawień jest teraz zajęty"));
    QApplication::processEvents();
    return rodzic;
  };
  EXPECT_EQ(rodzicOkna(), &nowe);
  EXPECT_EQ(QApplication::activeWindow(), &nowe);
  // A modal window open (a lesson window over the working window) owns the
  // box, or the window manager would raise the other one over it.
  QDialog modalne;
  modalne.setWindowModality(Qt::ApplicationModal);
  modalne.show();
  QApplication::processEvents();
  EXPECT_EQ(rodzicOkna(), &modalne);
  modalne.hide();
  // Without an owner (or with one not shown) the box goes over the active window.
  nowe.hide();
  QApplication::setActiveWindow(&pod);
  EXPECT_EQ(rodzicOkna(), &pod);
  UstawOknoKomunikatow({});
}

TEST(Komunikat, ZbieraczZapisujeZamiastPokazywacISieZagniezdza) {
  ZbieraczKomunikatow zewn;
  PokazKomunikat("pierwszy");
  {
    ZbieraczKomunikatow wewn;
    PokazBlad("File not found");
    EXPECT_EQ(wewn.Teksty(), QStringList{"File not found"});
    ASSERT_EQ(wewn.Wszystkie().size(), 1u);
    EXPECT_EQ(wewn.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
  }
  // With wewn gone, zewn collects again, and it never saw the message wewn took.
  PokazKomunikat("drugi");
  EXPECT_EQ(zewn.Teksty(), (QStringList{"pierwszy", "drugi"}));
  EXPECT_EQ(zewn.Wszystkie()[0].Rodzaj, RodzajKomunikatu::informacja);
  zewn.Wyczysc();
  EXPECT_TRUE(zewn.Wszystkie().empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Komunikat, ZbieraczeNiszczonePozaKolejnosciaNieZostawiajaWiszacego) {
  auto* a = new ZbieraczKomunikatow;
  auto* b = new ZbieraczKomunikatow;
  // b must stay in force after this, and deleting b must then leave no current collector instead
  // of going back to the dead a.
  delete a;  // the outer one goes first
  PokazKomunikat("do b");
  EXPECT_EQ(b->Teksty(), QStringList{"do b"});
  delete b;
  EXPECT_EQ(ZbieraczKomunikatow::Biezacy(), nullptr);
}

// A question's box: the title, the text, one button per answer in order, the
// first the default; Escape and the close box leave it open, and the call
// gives the index of the button pressed. A collector records the question and
// answers it as told, the default when told nothing.
TEST(Komunikat, PytanieCzekaNaJednaZOdpowiedzi) {
  const char* const odpowiedzi[] = {"Wczytaj z pliku", "Zapisz z okna"};
  const QString tekst = QString::fromUtf8("Zadania rodzaju 5 zmieniły się w pliku.");
  for (int wybor : {0, 1}) {
    SCOPED_TRACE(wybor);
    QStringList napisy;
    QString tytul, widziany, domyslny;
    bool poEscape = false, poZamknieciu = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      tytul = box->windowTitle();
      widziany = box->text();
      for (QAbstractButton* b : box->buttons()) napisy << b->text();
      domyslny = box->defaultButton() ? box->defaultButton()->text() : QString();
      QTest::keyClick(box, Qt::Key_Escape);
      poEscape = box->isVisible();
      box->close();
      poZamknieciu = box->isVisible();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == QString::fromUtf8(odpowiedzi[wybor])) QTest::mouseClick(b, Qt::LeftButton);
    });
    EXPECT_EQ(ZapytajKomunikat(tekst, odpowiedzi), wybor);
    EXPECT_EQ(tytul, "Grafinka");
    EXPECT_EQ(widziany, tekst);
    EXPECT_EQ(napisy, (QStringList{"Wczytaj z pliku", "Zapisz z okna"}));
    EXPECT_EQ(domyslny, "Wczytaj z pliku");
    EXPECT_TRUE(poEscape);
    EXPECT_TRUE(poZamknieciu);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  ZbieraczKomunikatow z;
  z.Odpowiadaj({1});
  EXPECT_EQ(ZapytajKomunikat(tekst, odpowiedzi), 1);
  EXPECT_EQ(ZapytajKomunikat(tekst, odpowiedzi), 0);
  ASSERT_EQ(z.Wszystkie().size(), 2u);
  EXPECT_EQ(z.Wszystkie()[0].Rodzaj, RodzajKomunikatu::pytanie);
  EXPECT_EQ(z.Teksty(), (QStringList{tekst, tekst}));
}

// A note does not block: the call returns with the box on the screen, no
// modal window, and OK closes it.
TEST(Komunikat, UwagaNieBlokuje) {
  const QString tekst = QString::fromUtf8("Całe okno mieści się przy skali 1,75 (--skala 1,75).");
  PokazUwage(tekst);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  QMessageBox* box = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), tekst);
  EXPECT_EQ(box->windowTitle(), "Grafinka");
  EXPECT_EQ(box->windowModality(), Qt::NonModal);
  QPointer<QMessageBox> straz(box);
  box->button(QMessageBox::Ok)->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(straz.isNull());
}

}  // namespace
}  // namespace grafinka
