// SPDX-License-Identifier: GPL-3.0-or-later
// The y-for-x calculator in the window: coefficients chosen by clicks, x typed
// key by key, y read from its field.
#include "wspolne/NazwyPrzypadkow.h"
#include "wspolne/Robocza.h"

#include <QClipboard>

#include <vector>

namespace grafinka::test {
namespace {

const QString Filtr =
    QString::fromUtf8("Możesz wpisać tylko cyfrę lub znaki minus i przecinek oraz użyć Backspace i Enter!");

struct Obliczenie {
  const char* opis;
  int rodzaj;
  // Cells clicked before typing: (table 0 a / 1 b / 2 c, column) among the proposals.
  std::vector<std::pair<int, int>> klikniecia;
  const char* x;
  const char* y;
};

void PrintTo(const Obliczenie& o, std::ostream* os) { *os << "rodzaj " << o.rodzaj << ", x=" << o.x; }

class RoboczaKalkulator : public Robocza, public ::testing::WithParamInterface<Obliczenie> {};

TEST_P(RoboczaKalkulator, YPojawiaSiePoKazdymKlawiszu) {
  const auto& p = GetParam();
  if (p.rodzaj < 5 || p.rodzaj > 8) ZmienRekord(p.rodzaj, [](TUstawienia& r) { r.OpcjaWartosci = 1; });
  TFRobocza& w = Otworz(p.rodzaj);
  PokazUkryte();
  TabelaWartosci* tabele[] = {w.Tabele().WspA, w.Tabele().WspB, w.Tabele().WspC};
  for (auto [t, kol] : p.klikniecia) NacisnijKomorke(tabele[t], kol);
  Kliknij(w.WartXE);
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
    [](const auto& info) { return NazwaPrzypadku(info.param.opis); });

TEST_F(Robocza, BrakujacyWspolczynnikPoKazdymKlawiszu) {
  ZmienRekord(2, [](TUstawienia& r) { r.OpcjaWartosci = 1; });
  TFRobocza& w = Otworz(2);
  PokazUkryte();
  NacisnijKomorke(w.Tabele().WspA, 4);
  NacisnijKomorke(w.Tabele().WspB, 2);
  Kliknij(w.WartXE);
  w.WartYE->setText(QStringLiteral("stare"));
  Pisz("12");
  const QString c = QString::fromUtf8("Nie wybrałeś(aś) wartości \"c\" !");
  EXPECT_EQ(Komunikaty(), (QStringList{c, c}));
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("stare"));
  CzyscKomunikaty();
  NacisnijKomorke(w.Tabele().WspC, 3);
  EXPECT_EQ(w.WartXE->text(), QString());
  Kliknij(w.WartXE);
  Pisz("1");
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("28"));  // 10 + 10 + 8
}

TEST_F(Robocza, FiltrPolaXIEnterMiedzyPolami) {
  TFRobocza& w = Otworz(6);
  Kliknij(w.WartXE);
  for (const QString& znak :
       {QStringLiteral("."), QStringLiteral("x"), QString::fromUtf8("ą"), QStringLiteral(" ")}) {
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
  Pisz("5");
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("1"));
  Klawisz(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.WartXE);
  Klawisz(Qt::Key_Backspace);
  EXPECT_EQ(w.WartYE->text(), QString());
}

TEST_F(Robocza, DlugiWynikWidacOdPoczatku) {
  TFRobocza& w = Otworz(7);
  Kliknij(w.WartXE);
  Pisz("1,5707");
  // tg of 1,5707 is about 10381,3: the field shows its first digit.
  EXPECT_TRUE(w.WartYE->text().startsWith(QStringLiteral("10381,")));
  EXPECT_EQ(w.WartYE->cursorPosition(), 0);
}

}  // namespace
}  // namespace grafinka::test

namespace grafinka::test {
namespace {

// The Enter that closes a message box reaches the field only as its release.
// A release whose press the field never received starts nothing: no second
// box, and so no box coming back for ever.
TEST_F(Robocza, PuszczenieKlawiszaBezJegoNacisnieciaNicNieUruchamia) {
  ZmienRekord(1, [](TUstawienia& r) {
    r.OpcjaWartosci = 1;
    r.OpcjaSkali = 0;
  });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  const QString a = QString::fromUtf8("Nie wybrałeś(aś) wartości \"a\" !");
  const QString b = QString::fromUtf8("Nie wybrałeś(aś) wartości \"b\" !");
  Kliknij(w.WartXE);
  Pisz("5");
  ASSERT_EQ(Komunikaty(), (QStringList{a, b}));  // the box the Enter below closes
  CzyscKomunikaty();
  QTest::sendKeyEvent(QTest::Release, w.WartXE, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // A whole key still recomputes (and still asks).
  Pisz("1");
  EXPECT_EQ(Komunikaty(), (QStringList{a, b}));

  // The same for an axis-limit field, whose release reads the number back.
  QTest::mousePress(w.Edytuj, Qt::LeftButton);
  Kliknij(w.Granice().XminE);
  Pisz("3");
  w.Granice().XminE->setText(QStringLiteral("1,,2"));
  CzyscKomunikaty();
  QTest::sendKeyEvent(QTest::Release, w.Granice().XminE, Qt::Key_Return, QStringLiteral("\r"),
                      Qt::NoModifier);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("1,,2"));
}

// Editing shortcuts work in the number fields without the key-filter message;
// a paste still passes the filter; Escape does nothing; other refused
// characters keep the message.
TEST_F(Robocza, SkrotyEdycjiWPolachLiczbBezKomunikatu) {
  ZmienRekord(1, [](TUstawienia& r) { r.OpcjaWartosci = 1; });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  NacisnijKomorke(w.Tabele().WspA, 7);  // 2
  NacisnijKomorke(w.Tabele().WspB, 2);  // -3
  Kliknij(w.WartXE);
  QApplication::clipboard()->setText(QStringLiteral("1,5"));
  QTest::keyClick(w.WartXE, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.WartXE->text(), QStringLiteral("1,5"));
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("0"));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();

  struct Skrot {
    Qt::Key klawisz;
    Qt::KeyboardModifiers mod;
  };
  const Skrot skroty[] = {{Qt::Key_A, Qt::ControlModifier},
                          {Qt::Key_C, Qt::ControlModifier},
                          {Qt::Key_X, Qt::ControlModifier},
                          {Qt::Key_Z, Qt::ControlModifier},
                          {Qt::Key_Escape, Qt::NoModifier}};
  for (const Skrot& s : skroty) QTest::keyClick(w.WartXE, s.klawisz, s.mod);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // Ctrl+A selected, Ctrl+C copied, Ctrl+X cut, Ctrl+Z took the cut back.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1,5"));
  EXPECT_EQ(w.WartXE->text(), QStringLiteral("1,5"));
  // A paste with a refused character is refused whole, with the message.
  QApplication::clipboard()->setText(QStringLiteral("2x"));
  QTest::keyClick(w.WartXE, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.WartXE->text(), QStringLiteral("1,5"));
  EXPECT_EQ(Komunikaty(), QStringList{Filtr});
  CzyscKomunikaty();
  QTest::keyClick(w.WartXE, 'q');
  EXPECT_EQ(Komunikaty(), QStringList{Filtr});
  // The y field's value can be selected and copied.
  CzyscKomunikaty();
  Kliknij(w.WartYE);
  QTest::keyClick(w.WartYE, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w.WartYE, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("0"));

  // In an axis-limit field in edit mode as well.
  KliknijOpcje(w.SkalaOsiOXOY, 0);
  QTest::mousePress(w.Edytuj, Qt::LeftButton);
  Kliknij(w.Granice().XminE);
  CzyscKomunikaty();
  QTest::keyClick(w.Granice().XminE, Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->setText(QStringLiteral("-7"));
  QTest::keyClick(w.Granice().XminE, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(w.Granice().XminE, Qt::Key_Escape);
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("-7"));
  EXPECT_EQ(Rekord(1).Xmin, TLiczba::z(-7));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// The y field cuts a long value visibly and keeps it whole in its tooltip.
TEST_F(Robocza, DlugaWartoscYUcietaZWielokropkiem) {
  ZmienRekord(9, [](TUstawienia& r) { r.OpcjaWartosci = 1; });
  TFRobocza& w = Otworz(9);
  PokazUkryte();
  NacisnijKomorke(w.Tabele().WspA, 5);  // 3
  Kliknij(w.WartXE);
  Pisz("-64,81");
  EXPECT_EQ(w.WartYE->text(), QStringLiteral("-272223,7826"));
  EXPECT_EQ(w.WartYE->toolTip(), w.WartYE->text());
  const QString widoczny = w.WartYE->TekstPokazany();
  EXPECT_TRUE(widoczny.endsWith(QChar(0x2026))) << widoczny.toStdString();
  EXPECT_TRUE(w.WartYE->text().startsWith(widoczny.chopped(1)));
  // A value that fits shows whole, with the field's hint.
  Klawisz(Qt::Key_Backspace);
  Klawisz(Qt::Key_Backspace);
  Klawisz(Qt::Key_Backspace);
  Klawisz(Qt::Key_Backspace);
  EXPECT_EQ(w.WartXE->text(), QStringLiteral("-6"));
  EXPECT_EQ(w.WartYE->TekstPokazany(), QStringLiteral("-216"));
  EXPECT_EQ(w.WartYE->toolTip(), QStringLiteral("Wartość y dla podanego x"));
}

}  // namespace
}  // namespace grafinka::test
