// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TabelaWartosci.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "wspolne/Klawiatura.h"

namespace grafinka {
namespace {

using test::Wpisz;

// Keys go where the focus is: the grid or its open editor.
QWidget* Cel(TabelaWartosci* t) {
  // Has to be asked anew for each key, since the first accepted one opens an editor that takes the
  // focus. With no focus widget the grid gets the key.
  QWidget* f = QApplication::focusWidget();
  return f ? f : t;
}

// The table is a single row of cells 0 to 10, where cell 0 belongs to the vertical header and the
// rest to the grid. The filter records each character before it looks at przepuszczaj, so a test
// can refuse all keys and still see what was asked. The second field, inne, gives the focus
// somewhere to be outside the table.
class TabelaTest : public ::testing::Test {
 protected:
  QWidget okno;
  TabelaWartosci* t = new TabelaWartosci(&okno);
  PoleEdycji* inne = new PoleEdycji(&okno);
  std::vector<QChar> widziane;
  bool przepuszczaj = true;
  void SetUp() override {
    t->setGeometry(10, 10, 150, 42);
    inne->setGeometry(10, 60, 40, 23);
    okno.resize(200, 100);
    okno.show();
    okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    // The focus starts outside, so the first click on a cell is an entry into the table.
    inne->setFocus();
    t->UstawTekst(0, "   a");
    // Each cell holds its own number, so a mixed-up index shows in the text.
    for (int k = 1; k <= 10; ++k) t->UstawTekst(k, QString::number(k));
    t->UstawFiltr([this](QChar c) {
      widziane.push_back(c);
      return przepuszczaj && (c.isDigit() || c == '-' || c == ',' || c == QChar(0x08) || c == QChar(0x0D));
    });
  }
  void KliknijKomorke(int kol, Qt::MouseButton p = Qt::LeftButton) {
    // SrodekKomorki also scrolls the cell into view, so it is called before the click; its point
    // is in the table's coordinates and has to be mapped to the viewport that takes the click.
    const QPoint s = t->SrodekKomorki(kol);
    QWidget* cel = kol == 0 ? t->verticalHeader()->viewport() : t->viewport();
    QTest::mouseClick(cel, p, {}, cel->mapFrom(t, s));
  }
};

TEST_F(TabelaTest, JedenascieKomorekZeStalaKomorkaNaglowka) {
  EXPECT_EQ(t->Tekst(0), "   a");
  EXPECT_EQ(t->Tekst(10), "10");
  EXPECT_EQ(t->Tekst(11), "");
  EXPECT_EQ(t->Tekst(-1), "");
  EXPECT_EQ(t->rowHeight(0), 21);
  EXPECT_EQ(t->columnWidth(3), 35);
  EXPECT_EQ(t->verticalHeader()->width(), 35);
  // Ten cells of 35 pixels need 350 in a table 150 wide.
  EXPECT_TRUE(t->horizontalScrollBar()->isVisible());
  // Scrolled to the end, the header cell is still where it was.
  const QPoint naglowek = t->SrodekKomorki(0);
  // Called only for its side effect of scrolling to cell 10.
  t->SrodekKomorki(10);
  EXPECT_GT(t->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(t->SrodekKomorki(0), naglowek);
  EXPECT_EQ(t->KomorkaPod(naglowek), 0);
  EXPECT_EQ(t->KomorkaPod(t->SrodekKomorki(10)), 10);
}

TEST_F(TabelaTest, KomorkaPodPunktem) {
  // The inner call scrolls cell k into view first, so each point is looked up in the scroll
  // position it was made for.
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(t->KomorkaPod(t->SrodekKomorki(k)), k) << k;
  EXPECT_EQ(t->KomorkaPod(QPoint(-5, 5)), -1);
  EXPECT_EQ(t->KomorkaPod(QPoint(500, 5)), -1);
  EXPECT_EQ(t->KomorkaPod(QPoint(60, t->height() - 3)), -1);  // the scroll bar
}

TEST_F(TabelaTest, NacisniecieMyszyPodajePrzyciskIPunktKomorki) {
  QSignalSpy spy(t, &TabelaWartosci::wcisniety);
  const struct {
    int kol;
    Qt::MouseButton p;
  } przypadki[] = {{0, Qt::LeftButton}, {3, Qt::LeftButton}, {2, Qt::RightButton}, {0, Qt::RightButton}};
  for (const auto& p : przypadki) {
    spy.clear();
    KliknijKomorke(p.kol, p.p);
    ASSERT_EQ(spy.count(), 1) << p.kol;
    EXPECT_EQ(spy[0][0].value<Qt::MouseButton>(), p.p);
    // The reported point is in the table's coordinates even for a click on the header, so
    // KomorkaPod can take it directly.
    EXPECT_EQ(t->KomorkaPod(spy[0][1].toPoint()), p.kol);
  }
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(TabelaTest, BezEdycjiKomorkiZostajaAleKlawiszePrzechodzaPrzezFiltr) {
  KliknijKomorke(2);
  // Editing has not been switched on here: the filter is asked and agrees, but no editor opens and
  // the cell keeps its 2.
  Wpisz(Cel(t), '7');
  EXPECT_EQ(t->Tekst(2), "2");
  EXPECT_EQ(t->Edytor(), nullptr);
  EXPECT_EQ(widziane, std::vector<QChar>{'7'});
}

TEST_F(TabelaTest, WpisaneZnakiTrafiajaDoKomorkiPrzyKazdymKlawiszuIRazPrzezFiltr) {
  t->UstawEdycje(true);
  KliknijKomorke(2);
  std::vector<QString> poPuszczeniu;
  // Reads the cell at each key release, while the editor is still open, to show that the text is
  // written at once and not on closing.
  QObject::connect(t, &TabelaWartosci::klawiszPuszczony, [&] { poPuszczeniu.push_back(t->Tekst(2)); });
  Wpisz(Cel(t), '-');
  ASSERT_NE(t->Edytor(), nullptr);
  Wpisz(Cel(t), '5');
  Wpisz(Cel(t), 'x');  // refused: not in the cell
  Wpisz(Cel(t), ',');
  // The '-' that opens the editor is listed once: it is not filtered again when it enters the
  // editor.
  EXPECT_EQ(widziane, (std::vector<QChar>{'-', '5', 'x', ','}));
  // The first key replaces the old "2" instead of following it, and the refused 'x' still raises a
  // release with "-5" unchanged.
  EXPECT_EQ(poPuszczeniu, (std::vector<QString>{"-", "-5", "-5", "-5,"}));
  QTest::keyClick(Cel(t), Qt::Key_Backspace);
  QTest::keyClick(Cel(t), Qt::Key_Backspace);
  QTest::keyClick(Cel(t), Qt::Key_Backspace);
  EXPECT_EQ(t->Tekst(2), "");
  // Four typed characters and three Backspaces, each asked about once.
  EXPECT_EQ(widziane.size(), 7u);
  // Enter passes the filter too and ends the editing, keeping the text.
  Wpisz(Cel(t), '8');
  QTest::keyClick(Cel(t), Qt::Key_Return);
  EXPECT_EQ(widziane.back(), QChar(0x0D));
  EXPECT_EQ(t->Tekst(2), "8");
}

TEST_F(TabelaTest, OdrzuconyPierwszyKlawiszNieOtwieraEdytora) {
  t->UstawEdycje(true);
  KliknijKomorke(4);
  // Switching the flag keeps the recording filter in place, so the refused '9' can still be seen
  // in widziane.
  przepuszczaj = false;
  Wpisz(Cel(t), '9');
  EXPECT_EQ(t->Edytor(), nullptr);
  EXPECT_EQ(t->Tekst(4), "4");
  EXPECT_EQ(widziane, std::vector<QChar>{'9'});
}

TEST_F(TabelaTest, TekstZKoduDochodziDoOtwartegoEdytora) {
  t->UstawEdycje(true);
  KliknijKomorke(1);
  Wpisz(Cel(t), '1');
  Wpisz(Cel(t), ',');
  Wpisz(Cel(t), '2');
  ASSERT_NE(t->Edytor(), nullptr);
  t->UstawTekst(1, "0");  // as after a number that does not read
  // The editor has to follow the cell; were it left at "1,2", the next key would bring the old
  // text back.
  EXPECT_EQ(t->Edytor()->text(), "0");
  EXPECT_EQ(t->Tekst(1), "0");
  t->UstawEdycje(false);  // closes the editor, the text stays
  EXPECT_EQ(t->Edytor(), nullptr);
  EXPECT_EQ(t->Tekst(1), "0");
  // With editing off again, a '3' that the filter accepts no longer changes the cell.
  Wpisz(Cel(t), '3');
  EXPECT_EQ(t->Tekst(1), "0");
}

TEST_F(TabelaTest, WklejenieDoEdytoraFiltrowaneWCalosci) {
  t->UstawEdycje(true);
  t->UstawFiltr([this](QChar c) {
    widziane.push_back(c);
    // 0x16 is let through so that the paste gets as far as its text.
    return c.isDigit() || c == QChar(0x16);
  });
  KliknijKomorke(5);
  Wpisz(Cel(t), '1');
  ASSERT_NE(t->Edytor(), nullptr);
  QApplication::clipboard()->setText("2a");
  QTest::keyClick(Cel(t), Qt::Key_V, Qt::ControlModifier);
  // The 2 of "2a" is not kept either; "23" below passes whole and joins the 1.
  EXPECT_EQ(t->Tekst(5), "1");
  QApplication::clipboard()->setText("23");
  QTest::keyClick(Cel(t), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(t->Tekst(5), "123");
}

TEST_F(TabelaTest, FokusZZewnatrzToJednoWejscie) {
  QSignalSpy wejscie(t, &TabelaWartosci::wejscie);
  t->UstawEdycje(true);
  KliknijKomorke(3);
  EXPECT_EQ(wejscie.count(), 1);
  Wpisz(Cel(t), '5');  // focus moves into the editor: still inside
  ASSERT_NE(t->Edytor(), nullptr);
  // Going from the open editor to another cell stays inside the table, so the count remains 1.
  KliknijKomorke(6);
  EXPECT_EQ(wejscie.count(), 1);
  // Only a click on the other field takes the focus out, which makes the next click on a cell the
  // second entry.
  QTest::mouseClick(inne, Qt::LeftButton, {}, QPoint(3, 3));
  KliknijKomorke(2);
  EXPECT_EQ(wejscie.count(), 2);
}

TEST_F(TabelaTest, ZasadyKlasycznychPrawychKlikowIFokusu) {
  EXPECT_EQ(t->contextMenuPolicy(), Qt::NoContextMenu);
  // Clicks on cells arrive at the viewport, a widget with a menu policy of its own, so it is
  // checked separately.
  EXPECT_EQ(t->viewport()->contextMenuPolicy(), Qt::NoContextMenu);
  EXPECT_EQ(t->focusPolicy(), Qt::ClickFocus);
  EXPECT_FALSE(t->tabKeyNavigation());
}

}  // namespace
}  // namespace grafinka
