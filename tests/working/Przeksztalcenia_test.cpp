// SPDX-License-Identifier: GPL-3.0-or-later
// The transformations panel of the working window: opened from the drawing
// area's menu, the passage drawn frame by frame, the result fields and the
// calculator of the transformed graph.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "formularz/Panel.h"
#include "plot/PrezentacjaTryg.h"
#include "plot/Przeksztalcenia.h"
#include "ui/ObszarRysunku.h"
#include "wspolne/Druk.h"

namespace grafinka::test {
namespace {

// Passed to Menu to choose the entry and searched for in the list Menu fills, so it has to match
// the entry's text exactly, ending in the single ellipsis character.
const QString Przeksztalcenia = QStringLiteral("Przekształcenia…");

class PanelPrzeksztalcen : public Druk {
 protected:
  // The four texts go in the order a, b, shift, constant of a·f(bx + shift) + constant, so {"2",
  // "2", "π/4", "1"} on the cosine is 2·cos(2x + π/4) + 1. The list must hold at least four
  // entries.
  void Ustaw(const QStringList& wartosci) {
    for (int i = 0; i < 4; ++i)
      W().Przeksztalcenia().WspPrzeksztalcenia[static_cast<std::size_t>(i)]->setCurrentText(wartosci[i]);
  }
  // Builds the expected frame from the window's present limits, picture position and angle unit,
  // so a call is only comparable while these are the ones the frame on the area was drawn with.
  QImage Klatka(const TPrzeksztalcenie& krok, const TPrzeksztalcenie& cel) {
    const TUkladPrezentacji u =
        ObliczUkladPrezentacji(S().NrFunkcji, S().LewaKrawedz, S().PrawaKrawedz, S().GornaKrawedz,
                               S().DolnaKrawedz, R().PozycjaObrazuX, R().PozycjaObrazuY, S().KatyWStopniach);
    // Size and format are copied because two QImages of different size or format are never equal.
    // The pixels start undefined, so the comparison relies on RysujKlatke painting the whole
    // image.
    QImage obraz(S().BitmapWykresu.size(), S().BitmapWykresu.format());
    // The ratio scales the painter's coordinates; without it the frame would come out at another
    // scale on a high-density screen.
    obraz.setDevicePixelRatio(S().BitmapWykresu.devicePixelRatio());
    RysujKlatke(obraz, KlatkaPrzeksztalcenia(u, krok, cel));
    return obraz;
  }
  // The order is the value at x = 0, then the first and the second zero.
  QStringList Pola() {
    return {W().Wyniki().DlaZeraE->text(), W().Wyniki().Zerowe1E->text(), W().Wyniki().Zerowe2E->text()};
  }
};

TEST_F(PanelPrzeksztalcen, ZamknietyNicNieZmieniaMenuGoOtwiera) {
  Otworz(6);
  EXPECT_FALSE(W().Przeksztalcenia().PPrzeksztalcenia->isVisible());
  QStringList dostepne;
  Menu(Przeksztalcenia, &dostepne);
  EXPECT_TRUE(dostepne.contains(Przeksztalcenia));
  EXPECT_TRUE(W().Przeksztalcenia().PPrzeksztalcenia->isVisible());
  EXPECT_EQ(W().Przeksztalcenia().WspPrzeksztalcenia[2]->itemText(2), QStringLiteral("π/4"));
  // Tab goes through the panel after the toolbar's draw button.
  QApplication::setActiveWindow(&W());
  // Keys go to the focus widget, so the walk needs a known starting point; each Tab then has to
  // land on the next box.
  W().RysWykres->setFocus(Qt::TabFocusReason);
  for (QWidget* nastepny : {static_cast<QWidget*>(W().Przeksztalcenia().WspPrzeksztalcenia[0]),
                            static_cast<QWidget*>(W().Przeksztalcenia().WspPrzeksztalcenia[1])}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The focus may sit on the box itself or on a child widget of it; both count.
    EXPECT_TRUE(nastepny->hasFocus() || nastepny->isAncestorOf(QApplication::focusWidget()));
  }
  QTest::mouseClick(W().Przeksztalcenia().ZamknijPrzeksztalcenia, Qt::LeftButton);
  EXPECT_FALSE(W().Przeksztalcenia().PPrzeksztalcenia->isVisible());
}

TEST_F(PanelPrzeksztalcen, PrzejscieKlatkaPoKlatceWynikiIKalkulator) {
  Otworz(6);
  Menu(Przeksztalcenia);
  Ustaw({"2", "2", "π/4", "1"});
  const TPrzeksztalcenie cel{2, 2, 3.14159265358979323846L / 4, 1};
  const std::vector<TPrzeksztalcenie> kroki = PrzejsciePrzeksztalcenia(cel);
  ASSERT_EQ(kroki.size(), 40u);
  int klatka = 0;
  std::vector<int> zle;
  // Mismatches are collected instead of asserted, so the passage runs to its end and the failure
  // lists every wrong frame. The first pause has no earlier frame to compare.
  UstawSluchaczaPauzy([&](int) {
    // At the pause of a frame the frame before it is on the area.
    if (klatka > 0 && W().Image1->Obraz() != Klatka(kroki[static_cast<std::size_t>(klatka - 1)], cel))
      zle.push_back(klatka);
    ++klatka;
  });
  QTest::mouseClick(W().Przeksztalcenia().RysujPrzeksztalcenie, Qt::LeftButton);
  // The listener holds references to this test's local variables, so it is removed before they go
  // out of scope.
  UstawSluchaczaPauzy({});
  EXPECT_EQ(klatka, 40);
  EXPECT_TRUE(zle.empty()) << ::testing::PrintToString(zle);
  // No pause follows the last frame, so the listener never sees it; it is compared here and must
  // be the target itself.
  EXPECT_EQ(W().Image1->Obraz(), Klatka(cel, cel));
  // 2·cos(2x + π/4) + 1 = 0 where 2x + π/4 is 2π/3 or 4π/3.
  const long double pi = 3.14159265358979323846L;
  // The first field is 2·cos(π/4) + 1 = 2,4142. The zeros are (2π/3 - π/4)/2 = 5π/24 and (4π/3 -
  // π/4)/2 = 13π/24.
  EXPECT_EQ(Pola(), (QStringList{"2,4142", QString::fromStdString(TekstOgolny(5 * pi / 24)),
                                 QString::fromStdString(TekstOgolny(13 * pi / 24))}));
  // The period is 2π/2 = π and the range 1 ± 2. Two periods fit in 2π, so the zeros 5π/24 and
  // 13π/24 return moved by π as 29π/24 and 37π/24.
  EXPECT_EQ(W().Przeksztalcenia().CechyPrzeksztalcenia->text(),
            QStringLiteral(
                "Okres: π   Amplituda: 2\nZbiór wartości: <-1; 3>\nMiejsca zerowe: 5π/24; 13π/24; 29π/24; "
                "37π/24"));
  // The calculator computes the graph drawn: y(0) = 2·cos(π/4) + 1.
  Kliknij(W().WartXE);
  QTest::keyClick(W().WartXE, Qt::Key_0);
  EXPECT_EQ(W().WartYE->text(), "2,4142");
  // A new presentation is the plain cosine again.
  QTest::mousePress(W().RysWykres, Qt::LeftButton);
  // The old 0 is removed so that the key typed next is the whole entry and the value is computed
  // anew.
  W().WartXE->clear();
  QTest::keyClick(W().WartXE, Qt::Key_0);
  EXPECT_EQ(W().WartYE->text(), "1");
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(PanelPrzeksztalcen, StopnieINieczytelneWspolczynniki) {
  Otworz(5);
  Menu(QStringLiteral("Kąty w stopniach"));
  Menu(Przeksztalcenia);
  EXPECT_EQ(W().Przeksztalcenia().WspPrzeksztalcenia[2]->itemText(2), QStringLiteral("45"));
  Ustaw({"1", "0", "0", "0"});
  QTest::mouseClick(W().Przeksztalcenia().RysujPrzeksztalcenie, Qt::LeftButton);
  EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Współczynnik „b” nie może być równy 0.")});
  // Messages accumulate, and the next check compares the whole list.
  CzyscKomunikaty();
  // π is accepted in the shift field but not as "a", which has to be a plain number.
  Ustaw({"π", "1", "0", "0"});
  QTest::mouseClick(W().Przeksztalcenia().RysujPrzeksztalcenie, Qt::LeftButton);
  EXPECT_EQ(Komunikaty(), QStringList{QStringLiteral("Wpisz współczynnik „a” jako liczbę, np. 2 lub 0,5.")});
  CzyscKomunikaty();
  Ustaw({"2", "1", "90", "0"});
  QTest::mouseClick(W().Przeksztalcenia().RysujPrzeksztalcenie, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // 2·sin(x + 90°) = 2·cos x: zeros at 90° and 270°.
  EXPECT_EQ(Pola(), (QStringList{"2", "90", "270"}));
  Kliknij(W().WartXE);
  // At 60° the value is 2·cos 60° = 1, so both the 90 in the shift field and the typed x are taken
  // as degrees.
  for (Qt::Key k : {Qt::Key_6, Qt::Key_0}) QTest::keyClick(W().WartXE, k);
  EXPECT_EQ(W().WartYE->text(), "1");
}

TEST_F(PanelPrzeksztalcen, ZmianaJednostkiPrzepisujePrzesuniecieICechy) {
  Otworz(5);
  Menu(Przeksztalcenia);
  Ustaw({"1", "2", "π/4", "0"});
  QTest::mouseClick(W().Przeksztalcenia().RysujPrzeksztalcenie, Qt::LeftButton);
  // The three spaces belong to the check: they end the period, so a longer text such as π/2 would
  // not pass.
  EXPECT_TRUE(W().Przeksztalcenia().CechyPrzeksztalcenia->text().startsWith(QStringLiteral("Okres: π   ")));
  // The same entry switches the unit there and back. Nothing is redrawn in between, so the switch
  // itself has to rewrite the shift and the features.
  Menu(QStringLiteral("Kąty w stopniach"));
  EXPECT_EQ(W().Przeksztalcenia().WspPrzeksztalcenia[2]->currentText(), QStringLiteral("45"));
  EXPECT_TRUE(W().Przeksztalcenia().CechyPrzeksztalcenia->text().startsWith(QStringLiteral("Okres: 180°   ")))
      << W().Przeksztalcenia().CechyPrzeksztalcenia->text().toStdString();
  // This shift is only set as text, never drawn, which shows that the switch converts what the
  // field holds: -90 becomes -π/2.
  W().Przeksztalcenia().WspPrzeksztalcenia[2]->setCurrentText(QStringLiteral("-90"));
  Menu(QStringLiteral("Kąty w stopniach"));
  EXPECT_EQ(W().Przeksztalcenia().WspPrzeksztalcenia[2]->currentText(), QStringLiteral("-π/2"));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(PanelPrzeksztalcen, AlgebraicznyRodzajNieMaPrzeksztalcen) {
  // The application is replaced before Otworz, because the window under test belongs to it.
  app_ = std::make_unique<TAplikacjaGrafinki>(TEdycja::pelna);
  Otworz(1);
  QStringList dostepne;
  // No entry is named here; the call only collects what the menu offers for kind 1.
  Menu({}, &dostepne);
  EXPECT_FALSE(dostepne.contains(Przeksztalcenia));
}

}  // namespace
}  // namespace grafinka::test
