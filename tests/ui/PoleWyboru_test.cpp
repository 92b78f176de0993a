// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PoleWyboru.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace grafinka {
namespace {

// Checks that an editable drop-down list reports what the user changes and stays silent about
// changes made by code. The fixture adds four entries and shows a prompt that is not one of them;
// the tests then type, press keys or click while spies count the signals. The focus is set last,
// once the window is shown, for the keys to act on the field.
class WyborTest : public ::testing::Test {
 protected:
  QWidget okno;
  PoleWyboru* w = new PoleWyboru(&okno);
  void SetUp() override {
    w->addItems({"Sinusoida", "Cosinusoida", "Funkcja tangens", "Fun. cotangens"});
    w->UstawTekstBezZdarzen("    Wybierz wykres");
    w->setGeometry(5, 5, 148, 24);
    okno.resize(200, 40);
    okno.show();
    w->setFocus();
  }
};

TEST_F(WyborTest, WpisanyTekstNieJestDopelnianyAniWstawiany) {
  QSignalSpy spy(w, &PoleWyboru::zmienionyPrzezUzytkownika);
  // With the prompt selected, the first typed letter replaces it instead of being added to it.
  w->lineEdit()->selectAll();
  std::vector<QString> teksty;
  QObject::connect(w, &PoleWyboru::zmienionyPrzezUzytkownika, [&] { teksty.push_back(w->Tekst()); });
  QTest::keyClicks(w, "Sin");
  EXPECT_EQ(w->Tekst(), "Sin");
  EXPECT_EQ(teksty, (std::vector<QString>{"S", "Si", "Sin"}));  // one change per keystroke
  QTest::keyClicks(w, "usoida");
  QTest::keyClick(w, Qt::Key_Return);
  // Enter does not add the typed text to the four entries.
  EXPECT_EQ(w->count(), 4);
  // Three reports for "Sin" and six for "usoida" make nine.
  EXPECT_EQ(spy.count(), 9);  // Enter adds no second report
  QTest::keyClick(w, Qt::Key_Backspace);
  EXPECT_EQ(w->Tekst(), "Sinusoid");
  EXPECT_EQ(spy.count(), 10);
}

TEST_F(WyborTest, ZmianyZKoduNicNieZglaszaja) {
  QSignalSpy spy(w, &PoleWyboru::zmienionyPrzezUzytkownika);
  w->UstawTekstBezZdarzen("Funkcja tangens");
  w->setCurrentIndex(2);
  // A text outside the list is kept as it stands, and is as silent as the two calls above.
  w->setEditText("Hiperbola");
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(w->Tekst(), "Hiperbola");
}

TEST_F(WyborTest, WyborZListyToZmianaUzytkownika) {
  QSignalSpy spy(w, &PoleWyboru::zmienionyPrzezUzytkownika);
  // Silent itself, this fixes the start at entry 0, so that Down lands on entry 1 and gives the
  // only report.
  w->setCurrentIndex(0);
  QTest::keyClick(w, Qt::Key_Down);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(w->Tekst(), "Cosinusoida");
}

TEST_F(WyborTest, PrawyKlikNieOtwieraMenu) {
  QSignalSpy wcisniety(w, &PoleWyboru::wcisniety);
  // The click goes to the inner edit line, yet the drop-down itself has to report it.
  QTest::mouseClick(w->lineEdit(), Qt::RightButton, {}, QPoint(10, 5));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(wcisniety.count(), 1);
  EXPECT_EQ(w->lineEdit()->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_EQ(w->completer(), nullptr);
}

}  // namespace
}  // namespace grafinka
