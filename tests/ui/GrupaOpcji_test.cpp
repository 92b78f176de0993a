// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GrupaOpcji.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace grafinka {
namespace {

// Checks that the option group keeps its index, its radio buttons and its klikniety signal in
// step, whether a change comes from code or from the mouse. Each test gets a fresh window with a
// two-item group, shown before the test body runs. Signal spies count the notifications, which are
// compared with the index and the checked buttons. The window is the group's Qt parent and deletes
// it.
class GrupaTest : public ::testing::Test {
 protected:
  // Must stay declared before g, whose initialiser passes it as the parent.
  QWidget okno;
  GrupaOpcji* g = new GrupaOpcji("Skala osi OX i OY", {"moja", "proponowana"}, &okno);
  void SetUp() override {
    g->setGeometry(5, 5, 140, 60);
    okno.resize(200, 100);
    okno.show();
  }
  // Counts the checked buttons themselves, so it also catches two being on at once, which Indeks()
  // would not show.
  int Zaznaczonych() const {
    int n = 0;
    for (int i = 0; i < g->LiczbaElementow(); ++i) n += g->Przycisk(i)->isChecked();
    return n;
  }
  void Kliknij(int i, Qt::MouseButton p = Qt::LeftButton) {
    QTest::mouseClick(g->Przycisk(i), p, {}, QPoint(6, g->Przycisk(i)->height() / 2));
  }
};

TEST_F(GrupaTest, PozycjaZKoduZglaszaKlikTylkoDlaInnejIstniejacejPozycji) {
  struct Przypadek {
    int start, ustaw, indeks, klikniec;
  };
  // With two items, 5 is cut to 1: from 0 that is a change and signals once, from 1 it is none.
  // Going to -1 or -7 clears the choice without a signal, even though the index changes.
  const Przypadek przypadki[] = {
      {-1, 0, 0, 1},  {-1, 1, 1, 1},   {0, 1, 1, 1},   {1, 0, 0, 1},  // another real item
      {0, 0, 0, 0},   {1, 1, 1, 0},                                   // the same item
      {0, -1, -1, 0}, {-1, -1, -1, 0}, {1, -7, -1, 0},                // none
      {0, 5, 1, 1},   {1, 5, 1, 0},                                   // beyond the last: the last
  };
  for (const auto& p : przypadki) {
    g->UstawIndeks(p.start);
    ASSERT_EQ(g->Indeks(), p.start);
    QSignalSpy spy(g, &GrupaOpcji::klikniety);
    g->UstawIndeks(p.ustaw);
    EXPECT_EQ(g->Indeks(), p.indeks) << p.start << " -> " << p.ustaw;
    EXPECT_EQ(spy.count(), p.klikniec) << p.start << " -> " << p.ustaw;
    EXPECT_EQ(Zaznaczonych(), p.indeks >= 0 ? 1 : 0);
    if (p.indeks >= 0) {
      EXPECT_TRUE(g->Przycisk(p.indeks)->isChecked());
    }
  }
}

TEST_F(GrupaTest, KlikUzytkownikaWybieraIZglaszaRazKlikWybranejNicNieZglasza) {
  QSignalSpy spy(g, &GrupaOpcji::klikniety);
  // No index here is -2, so a handler that never ran can't look like a valid result.
  int indeksWHandlerze = -2;
  QObject::connect(g, &GrupaOpcji::klikniety, [&] { indeksWHandlerze = g->Indeks(); });
  Kliknij(1);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(indeksWHandlerze, 1);  // the handler already sees the new item
  EXPECT_EQ(g->TekstWybranego(), "proponowana");
  Kliknij(1);
  EXPECT_EQ(spy.count(), 1);
  Kliknij(0);
  EXPECT_EQ(spy.count(), 2);
  EXPECT_EQ(g->Indeks(), 0);
}

TEST_F(GrupaTest, ZastepczaPozycjaZObslugiDzialaIZglaszaPonownie) {
  // As a refused choice does: the handler puts the group back on another item.
  int wywolan = 0;
  QObject::connect(g, &GrupaOpcji::klikniety, [&] {
    ++wywolan;
    if (g->Indeks() == 1) g->UstawIndeks(0);
  });
  // The click on 1 runs the handler, which sets 0 from inside. That is a change too, so the
  // handler runs again, sees 0 and stops: two calls.
  Kliknij(1);
  EXPECT_EQ(g->Indeks(), 0);
  EXPECT_TRUE(g->Przycisk(0)->isChecked());
  EXPECT_FALSE(g->Przycisk(1)->isChecked());
  EXPECT_EQ(wywolan, 2);
}

TEST_F(GrupaTest, MozeWrocicDoZadnejPoWyborzeUzytkownika) {
  Kliknij(0);
  g->UstawIndeks(-1);
  EXPECT_EQ(Zaznaczonych(), 0);
  EXPECT_EQ(g->TekstWybranego(), "");
  QSignalSpy spy(g, &GrupaOpcji::klikniety);
  Kliknij(0);  // and the user can choose the same item again
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(g->Indeks(), 0);
}

TEST_F(GrupaTest, PrawyPrzyciskProsiOPomocINicNieZmienia) {
  g->UstawIndeks(0);
  QSignalSpy klik(g, &GrupaOpcji::klikniety);
  QSignalSpy prawy(g, &GrupaOpcji::prawyPrzycisk);
  Kliknij(1, Qt::RightButton);
  QTest::mouseClick(g, Qt::RightButton, {}, QPoint(70, 3));  // on the frame itself
  EXPECT_EQ(prawy.count(), 2);
  EXPECT_EQ(klik.count(), 0);
  EXPECT_EQ(g->Indeks(), 0);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(GrupaTest, NowePozycjeZachowujaPoprawnyIndeksPoCichu) {
  g->UstawIndeks(1);
  QSignalSpy spy(g, &GrupaOpcji::klikniety);
  // Index 1 exists among three items and stays; one item cuts it to 0, and an empty list leaves
  // -1.
  g->UstawElementy({"jeden", "kilka", "trzy"});
  EXPECT_EQ(g->Indeks(), 1);
  EXPECT_TRUE(g->Przycisk(1)->isChecked());
  g->UstawElementy({"jeden"});
  EXPECT_EQ(g->Indeks(), 0);
  g->UstawElementy({});
  EXPECT_EQ(g->Indeks(), -1);
  EXPECT_EQ(spy.count(), 0);
  EXPECT_EQ(g->Przycisk(0), nullptr);
}

TEST_F(GrupaTest, KolorTekstuDochodziDoPozycji) {
  const QColor bladozolty(255, 255, 200);
  g->UstawKolorTekstu(bladozolty);
  EXPECT_EQ(g->Przycisk(0)->palette().color(QPalette::WindowText), bladozolty);
  // The colour was set before these items existed, so the group has to pass it on to them.
  g->UstawElementy({"jeden", "kilka"});
  EXPECT_EQ(g->Przycisk(1)->palette().color(QPalette::WindowText), bladozolty);
}

}  // namespace
}  // namespace grafinka
