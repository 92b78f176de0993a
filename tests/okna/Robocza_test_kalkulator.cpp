// SPDX-License-Identifier: GPL-3.0-or-later
// The y-for-x calculator in the window: coefficients chosen by clicks, x typed
// key by key, y read from its field.
#include "Robocza_test.h"

#include <vector>

namespace grafinka::test {
namespace {

// The exact text the filter test expects for a refused key; it is compared letter for letter, so
// the wording here and in the window must change together.
const QString Filtr =
    QString::fromUtf8("Możesz wpisać tylko cyfrę lub znaki minus i przecinek oraz użyć Backspace i Enter!");

// One case of the calculator: which coefficients are clicked, what is typed and what the y field
// must show after the last key. Kinds 5 and 8 have an empty click list here.
struct Obliczenie {
  const char* opis;
  int rodzaj;
  // Cells clicked before typing: (table 0 a / 1 b / 2 c, column) among the proposals.
  std::vector<std::pair<int, int>> klikniecia;
  const char* x;
  // Holds "brak" where the function has no value, as with 1/x at 0, and an empty text where x is
  // not a number yet, as with a lone minus.
  const char* y;
};

class RoboczaKalkulator : public Robocza, public ::testing::WithParamInterface<Obliczenie> {};

TEST_P(RoboczaKalkulator, YPojawiaSiePoKazdymKlawiszu) {
  const auto& p = GetParam();
  // Kinds 5 to 8 keep their record as it is. The others get the option changed before the window
  // is opened.
  if (p.rodzaj < 5 || p.rodzaj > 8) ZmienRekord(p.rodzaj, [](TUstawienia& r) { r.OpcjaWartosci = 1; });
  TFRobocza& w = Otworz(p.rodzaj);
  PokazUkryte();
  TabelaWartosci* tabele[] = {w.WspA, w.WspB, w.WspC};
  for (auto [t, kol] : p.klikniecia) NacisnijKomorke(tabele[t], kol);
  Kliknij(w.WartXE);
  // An old text makes the empty results meaningful: for "-" the field must have been cleared, not
  // just left alone.
  w.WartYE->setText(QStringLiteral("stare"));
  Pisz(QString::fromUtf8(p.x));
  EXPECT_EQ(w.WartXE->text(), QString::fromUtf8(p.x));
  EXPECT_EQ(w.WartYE->text(), QString::fromUtf8(p.y));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// Proposals: kind 1 a column 7 = 2, b column 2 = -3; kind 2 a column 4 = 10,
// b column 1 = 0, c column 1 = 0; kind 3 a column 1 = 1; kind 4 a, b column 1
// = 0, c column 6 = 5; kind 9 a column 5 = 3, column 6 = -2; kind 10 a
// column 2 = 0,3; kind 11 a column 6 = 2.
INSTANTIATE_TEST_SUITE_P(
    Przyklady, RoboczaKalkulator,
    ::testing::Values(
        Obliczenie{"liniowa", 1, {{0, 7}, {1, 2}}, "1,5", "0"},
        Obliczenie{"liniowa ujemne x", 1, {{0, 7}, {1, 2}}, "-2", "-7"},
        Obliczenie{"kwadratowa", 2, {{0, 4}, {1, 1}, {2, 1}}, "0,5", "2,5"},
        Obliczenie{"hiperbola 0", 3, {{0, 1}}, "0", "brak"},
        Obliczenie{"hiperbola", 3, {{0, 1}}, "3", "0,3333"},
        Obliczenie{"okrag", 4, {{0, 1}, {1, 1}, {2, 6}}, "3", "4"},
        Obliczenie{"okrag poza", 4, {{0, 1}, {1, 1}, {2, 6}}, "6", "brak"},
        Obliczenie{"sinus", 5, {}, "1,5708", "1"}, Obliczenie{"cotangens 0", 8, {}, "0", "brak"},
        Obliczenie{"potega", 9, {{0, 5}}, "-2", "-8"}, Obliczenie{"potega ujemna", 9, {{0, 6}}, "0", "brak"},
        Obliczenie{"wykladnicza", 10, {{0, 2}}, "0", "1"}, Obliczenie{"logarytm", 11, {{0, 6}}, "8", "3"},
        Obliczenie{"sam minus", 5, {}, "-", ""}, Obliczenie{"dwa przecinki", 5, {}, "1,,", ""}),
    [](const auto& info) { return "p" + std::to_string(info.index); });

// Each key starts its own calculation, so a missing c is reported once per key: "12" gives two
// messages and y keeps its old text.
TEST_F(Robocza, BrakujacyWspolczynnikPoKazdymKlawiszu) {
  ZmienRekord(2, [](TUstawienia& r) { r.OpcjaWartosci = 1; });
  TFRobocza& w = Otworz(2);
  PokazUkryte();
  NacisnijKomorke(w.WspA, 4);
  NacisnijKomorke(w.WspB, 2);
  Kliknij(w.WartXE);
  w.WartYE->setText(QStringLiteral("stare"));
  Pisz("12");
  const QString c = QString::fromUtf8("Nie wybrałeś(aś) wartości \"c\" !");
  EXPECT_EQ(Komunikaty(), (QStringList{c, c}));
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("stare"));
  // Drops the two messages so that the later check for none sees just what follows.
  CzyscKomunikaty();
  NacisnijKomorke(w.WspC, 3);
  // Choosing a coefficient empties the x field, so x has to be typed again.
  EXPECT_EQ(w.WartXE->text(), QString());
  Kliknij(w.WartXE);
  Pisz("1");
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("28"));  // 10 + 10 + 8
}

// Refused keys give one message each and leave x empty; after that Enter moves the focus from x to
// y and back.
TEST_F(Robocza, FiltrPolaXIEnterMiedzyPolami) {
  TFRobocza& w = Otworz(6);
  Kliknij(w.WartXE);
  for (const QString& znak :
       {QStringLiteral("."), QStringLiteral("x"), QString::fromUtf8("ą"), QStringLiteral(" ")}) {
    // Cleared in every round, since the check expects exactly one message for this key.
    CzyscKomunikaty();
    Pisz(znak);
    EXPECT_EQ(Komunikaty(), QStringList{Filtr}) << znak.toStdString();
    EXPECT_EQ(w.WartXE->text(), QString());
  }
  Pisz("0");
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("1"));
  Klawisz(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.WartYE);
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("1"));
  // The focus is in the y field now, and a digit typed there must not change the result.
  Pisz("5");
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("1"));
  Klawisz(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.WartXE);
  // Backspace removes the only digit of x, so y is emptied along with it.
  Klawisz(Qt::Key_Backspace);
  EXPECT_EQ(w.WartYE->text(), QString());
}

TEST_F(Robocza, DlugiWynikWidacOdPoczatku) {
  TFRobocza& w = Otworz(7);
  Kliknij(w.WartXE);
  Pisz("1,5707");
  // tg of 1,5707 is about 10381,3: the field shows its first digit.
  EXPECT_TRUE(w.WartYE->text().startsWith(QStringLiteral("10381,")));
  // A cursor left at the end would scroll a long number and hide its first digits.
  EXPECT_EQ(w.WartYE->cursorPosition(), 0);
}

}  // namespace
}  // namespace grafinka::test
