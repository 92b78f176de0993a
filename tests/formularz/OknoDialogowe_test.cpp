// SPDX-License-Identifier: GPL-3.0-or-later
#include "formularz/OknoDialogowe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace grafinka {
namespace {

// The caption is the one given, the client area keeps its size whatever asks
// for another, and shows the dialog's colour.
TEST(OknoDialogowe, TytulStalyRozmiarIKolorTla) {
  QDialog okno(nullptr, FlagiOknaDialogowego);
  UstawOknoDialogowe(&okno, QString::fromUtf8("Pomoc – Wykres"), 300, 200, KolorPomocy);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Pomoc – Wykres"));
  for (const QSize& prosba : {QSize(500, 400), QSize(100, 50)}) {
    okno.resize(prosba);
    EXPECT_EQ(okno.size(), QSize(300, 200)) << prosba.width() << "x" << prosba.height();
  }
  EXPECT_FALSE(okno.isSizeGripEnabled());
  const QImage o = okno.grab().toImage();
  for (const QPoint& p : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 199)})
    EXPECT_EQ(o.pixel(p), KolorPomocy.rgb()) << p.x() << "," << p.y();
}

class PoleTekstu : public ::testing::Test {
 protected:
  void SetUp() override {
    UstawOknoDialogowe(&okno, QStringLiteral("Okno"), 240, 160, KolorPomocy);
    pole = UtworzPoleTekstu(&okno, Tekst, KolorPomocy, CzcionkaFormularza(11));
    pole->setGeometry(0, 0, 240, 120);
    przycisk = new QPushButton(QStringLiteral("Zamknij"), &okno);
    przycisk->setGeometry(80, 126, 80, 26);
    przycisk->setDefault(true);
    QObject::connect(przycisk, &QPushButton::clicked, &okno, &QDialog::accept);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    przycisk->setFocus();
  }
  const QString Tekst = QString::fromUtf8(
      "Wykres funkcji powstaje z punktów okręgu jednostkowego: każdemu kątowi odpowiada "
      "jeden punkt, a jego rzędna jest wartością sinusa.");
  QDialog okno{nullptr, FlagiOknaDialogowego};
  QPlainTextEdit* pole = nullptr;
  QPushButton* przycisk = nullptr;
};

// The text box shows its text and cannot be changed by typing; clicking it
// leaves the focus on the button, so Enter still closes the window.
TEST_F(PoleTekstu, TylkoDoOdczytuBezFokusuEnterZamykaOkno) {
  QTest::mouseClick(pole->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(QApplication::focusWidget(), przycisk);
  QTest::keyClicks(pole, "abc");
  QTest::keyClick(pole, Qt::Key_Backspace);
  EXPECT_EQ(pole->toPlainText(), Tekst);
  QSignalSpy zamkniete(&okno, &QDialog::accepted);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(zamkniete.count(), 1);
  EXPECT_EQ(okno.result(), QDialog::Accepted);
}

// A long text wraps at the box's width, is drawn in
// black on the window's colour from the box's left edge (no frame, no margin),
// in the form font of the size asked.
TEST_F(PoleTekstu, ZawijaCzarnyTekstNaKolorzeOknaOdLewegoBrzegu) {
  EXPECT_GT(pole->document()->lineCount(), 1) << "one long paragraph, several lines";
  EXPECT_EQ(QFontInfo(pole->font()).pixelSize(), 11);
  const QImage o = pole->grab().toImage();
  int lewy = o.width(), dolny = 0, ciemne = 0;
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) {
      const QRgb k = o.pixel(x, y);
      if (qGray(k) < 64) {
        ++ciemne;
        lewy = std::min(lewy, x);
        dolny = std::max(dolny, y);
      } else {
        ASSERT_TRUE(k == KolorPomocy.rgb() || qGray(k) < qGray(KolorPomocy.rgb()))
            << "only the colour and the text's ink at " << x << "," << y;
      }
    }
  EXPECT_GT(ciemne, 50);
  EXPECT_LE(lewy, 2) << "the first letter starts at the box's edge";
  EXPECT_GT(dolny, 2 * 11) << "ink on a third line: the paragraph wraps";
  EXPECT_EQ(o.pixel(o.width() - 1, o.height() - 1), KolorPomocy.rgb()) << "below the text";
}

}  // namespace
}  // namespace grafinka
