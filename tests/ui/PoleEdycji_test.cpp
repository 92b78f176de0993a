// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PoleEdycji.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "liczba/Bledy.h"
#include "ui/Komunikat.h"
#include "wspolne/Klawiatura.h"

namespace grafinka {
namespace {

using test::Wpisz;

// Drives an edit field with typed keys, pastes, input-method commits, drops and clicks, and checks
// which characters its filter is asked about and what text is left. The fixture's filter notes
// each character in widziane before it answers, so refused ones can be checked as well as accepted
// ones. A test that calls UstawFiltr again replaces that recorder. The window has to be active
// before setFocus, or the field would not hold the focus that the simulated input relies on. The
// field is a child of okno, which deletes it.
class PoleTest : public ::testing::Test {
 protected:
  QWidget okno;
  PoleEdycji* e = new PoleEdycji(&okno);
  std::vector<QChar> widziane;
  // Digits, minus, comma, Backspace and Enter pass, as in the numeric fields.
  void SetUp() override {
    e->setGeometry(5, 5, 73, 23);
    okno.resize(100, 40);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    e->setFocus();
    e->UstawFiltr([this](QChar c) {
      widziane.push_back(c);
      return c.isDigit() || c == '-' || c == ',' || c == QChar(0x08) || c == QChar(0x0D);
    });
  }
};

TEST_F(PoleTest, KazdyWpisanyZnakNajpierwPrzechodziPrzezFiltr) {
  for (QChar c : QStringLiteral("1a,ż5")) Wpisz(e, c);
  EXPECT_EQ(e->text(), "1,5");
  // The refused 'a' and 'ż' are listed in their typing places, so the filter is asked once per
  // character, before the text changes.
  EXPECT_EQ(widziane, (std::vector<QChar>{'1', 'a', ',', QChar(u'ż'), '5'}));
}

TEST_F(PoleTest, KlawiszeSterujaceToZnakiDlaFiltraANawigacyjneNie) {
  e->setText("123");
  e->setCursorPosition(3);
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Return);
  QTest::keyClick(e, Qt::Key_Escape);  // refused
  // Left puts the cursor between the 1 and the 2 still there, so Delete has the 2 in front of it.
  QTest::keyClick(e, Qt::Key_Left);
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClick(e, Qt::Key_Home);
  QTest::keyClick(e, Qt::Key_Shift);
  // Backspace, Return and Escape arrive as the characters 0x08, 0x0D and 0x1B; Left, Delete, Home
  // and Shift never reach the filter, yet Delete still edits.
  EXPECT_EQ(widziane, (std::vector<QChar>{QChar(0x08), QChar(0x0D), QChar(0x1B)}));
  EXPECT_EQ(e->text(), "1");  // Backspace took the 3, Delete the 2
}

TEST_F(PoleTest, OdrzuconyBackspaceNicNieUsuwa) {
  // Backspace removes text only after the filter has agreed to 0x08, so a filter that refuses
  // everything keeps "12" whole.
  e->UstawFiltr([](QChar) { return false; });
  e->setText("12");
  e->setCursorPosition(2);
  QTest::keyClick(e, Qt::Key_Backspace);
  EXPECT_EQ(e->text(), "12");
}

TEST_F(PoleTest, WklejanieIdziePrzezFiltrIJestOdrzucaneWCalosci) {
  struct Przypadek {
    QString schowek, wynik;
  };
  // One bad character drops the entire paste: "2x5" leaves the field empty, not "25".
  const Przypadek przypadki[] = {{"-2,5", "-2,5"}, {"2x5", ""}, {"", ""}};
  e->UstawFiltr([this](QChar c) {
    widziane.push_back(c);
    // 0x16 has to pass here: the fixture's own filter refuses it, which would end the paste before
    // the clipboard text was checked.
    return c.isDigit() || c == '-' || c == ',' || c == QChar(0x16);
  });
  for (const auto& p : przypadki) {
    e->clear();
    widziane.clear();
    QApplication::clipboard()->setText(p.schowek);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), p.wynik) << p.schowek.toStdString();
    // Holds for the empty clipboard too, since 0x16 is asked about whatever there is to paste; it
    // also guards the index below.
    ASSERT_FALSE(widziane.empty());
    EXPECT_EQ(widziane[0], QChar(0x16));  // Ctrl+V is a character of its own first
  }
  // A filter that refuses Ctrl+V stops the paste before the text is looked at.
  QApplication::clipboard()->setText("12");
  e->clear();
  // The same digits-only filter serves both pastes below: Ctrl+V fails on 0x16, while Shift+Insert
  // has only "12" to be judged.
  e->UstawFiltr([](QChar c) { return c.isDigit(); });
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->text(), "");
  QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);  // a paste that types no character
  EXPECT_EQ(e->text(), "12");
}

TEST_F(PoleTest, MetodaWprowadzaniaIUpuszczonyTekstPrzechodzaPrzezFiltr) {
  {
    // A commit brings a whole string with no key press, and is judged like a paste: "1x" is
    // dropped together with its good 1.
    QInputMethodEvent im;
    im.setCommitString("1x");
    QCoreApplication::sendEvent(e, &im);
  }
  EXPECT_EQ(e->text(), "");
  {
    QInputMethodEvent im;
    im.setCommitString("-7");
    QCoreApplication::sendEvent(e, &im);
  }
  EXPECT_EQ(e->text(), "-7");
  // The drop event keeps only a pointer to this data, so it has to outlive the sendEvent call.
  QMimeData dane;
  dane.setText("abc");
  QDropEvent upusc(QPointF(5, 5), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(e, &upusc);
  EXPECT_EQ(e->text(), "-7");
}

TEST_F(PoleTest, LimitPisaniaNieUcinaTekstowZKodu) {
  // With an empty filter letters are accepted, so the limit alone decides what gets in.
  e->UstawFiltr({});
  e->UstawLimitZnakow(5);
  for (QChar c : QStringLiteral("abcdeF")) Wpisz(e, c);
  EXPECT_EQ(e->text(), "abcde");
  // Eight characters stay whole under a limit of 5, because setText is not typing.
  e->setText("Błąd !!!");
  EXPECT_EQ(e->text(), "Błąd !!!");
  e->clear();
  e->setText("abcd");
  e->setCursorPosition(4);
  QApplication::clipboard()->setText("XYZ");
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->text(), "abcdX");  // a paste fills up to the limit
  // The field is full at 5 of 5, so a key gets in only because the selection it replaces makes
  // room.
  e->selectAll();
  Wpisz(e, QChar(u'ł'));  // typing over a selection replaces it
  EXPECT_EQ(e->text(), "ł");
}

TEST_F(PoleTest, FiltrZBledemZglaszaGoIOdrzucaKlawisz) {
  // The collector has to exist before the key is typed, so that the message raised by the failing
  // filter ends up in it.
  ZbieraczKomunikatow z;
  e->UstawFiltr([](QChar) -> bool { throw EBladKonwersji("x"); });
  Wpisz(e, '5');
  EXPECT_EQ(e->text(), "");
  EXPECT_EQ(z.Teksty(), QStringList{"'x' is not a valid floating point value"});
}

TEST_F(PoleTest, TekstOdPoczatkuPokazujePoczatekDlugiegoTekstu) {
  e->setReadOnly(true);
  e->UstawTekstOdPoczatku("3,14159265358979");
  // With the cursor at 0 the view starts at the first digit; a plain setText would leave it at the
  // end and scroll a long text to its tail.
  EXPECT_EQ(e->cursorPosition(), 0);
  EXPECT_EQ(e->text(), "3,14159265358979");
}

TEST_F(PoleTest, SygnalyMyszyFokusuIPuszczeniaKlawisza) {
  // The fixture's field already has the focus, so a second one is needed to see the focus come in
  // with a click.
  PoleEdycji* drugie = new PoleEdycji(&okno);
  drugie->setGeometry(5, 30, 40, 23);
  // A child made after its window was shown stays hidden until it is shown itself.
  drugie->show();
  QSignalSpy wcisniety(drugie, &PoleEdycji::wcisniety);
  QSignalSpy wejscie(drugie, &PoleEdycji::wejscie);
  QSignalSpy puszczony(drugie, &PoleEdycji::klawiszPuszczony);
  QTest::mouseClick(drugie, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(wejscie.count(), 1);
  QTest::mouseClick(drugie, Qt::RightButton, {}, QPoint(5, 5));
  ASSERT_EQ(wcisniety.count(), 2);
  // The first index picks the emission, the second its argument: this is the button of the second
  // click.
  EXPECT_EQ(wcisniety[1][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(wejscie.count(), 1);                          // already focused
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no menu of Qt's own
  QTest::keyClick(drugie, Qt::Key_Left);
  Wpisz(drugie, '4');
  // Left and '4' both count, so a release is reported for navigation keys as well as for
  // characters.
  ASSERT_EQ(puszczony.count(), 2);
  EXPECT_EQ(puszczony[0][0].toInt(), int(Qt::Key_Left));
  // The window activated again gives the focus back: that is no new entry.
  QFocusEvent powrot(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(drugie, &powrot);
  EXPECT_EQ(wejscie.count(), 1);
  EXPECT_EQ(drugie->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(drugie->contextMenuPolicy(), Qt::NoContextMenu);
}

}  // namespace
}  // namespace grafinka
