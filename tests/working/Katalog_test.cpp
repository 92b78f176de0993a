// SPDX-License-Identifier: GPL-3.0-or-later
#include "working/Katalog.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace grafinka;

namespace {

// Tests the catalogue of the eleven function kinds: their names, selection by typed name,
// suggested coefficients and axis limits, the texts put into the tables and result fields, and the
// formula strings. Expected results stand in tables with a row per kind or per input, and the
// tests loop over them. Most build a fresh TStan, load the suggestions with UstawProponowane, then
// pass that state and a TUstawienia record to the Wypelnij functions and compare the description
// returned. The load has to come first, because the "proponowane" option reads its values from the
// state.
TLiczba N(long double v) { return TLiczba::z(v); }

// Indexed directly by kind number, so slot 0 is only a filler that the loop from 1 never reads.
// The literals are UTF-8, which is why comparisons go through QString::fromUtf8.
const char* const Nazwy[12] = {"",
                               "Funkcja liniowa",
                               "Fun. kwadratowa",
                               "Hiperbola",
                               "Okrąg",
                               "Sinusoida",
                               "Cosinusoida",
                               "Funkcja tangens",
                               "Fun. cotangens",
                               "Fun. potęgowa",
                               "Fun. wykładnicza",
                               "Fun. logarytmiczna"};

TEST(Katalog, NazwyJedenastuRodzajow) {
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(NazwaFunkcji(k), QString::fromUtf8(Nazwy[k])) << k;
    EXPECT_EQ(RodzajFunkcji(k).Nr, k);
    EXPECT_EQ(ZasobWzoru(k), QStringLiteral(":/grafinka/wzor_%1.png").arg(k));
    // Kinds 5 to 8 form the trigonometric group; 1 to 4 and 9 to 11 are algebraic.
    EXPECT_EQ(RodzajFunkcji(k).Grupa,
              k >= 5 && k <= 8 ? TGrupaRodzaju::trygonometryczna : TGrupaRodzaju::algebraiczna);
  }
  // Numbers outside 1..11 are handled in two ways: the name lookup answers with an empty string,
  // while RodzajFunkcji throws for 12.
  EXPECT_TRUE(NazwaFunkcji(0).isEmpty());
  EXPECT_TRUE(NazwaFunkcji(12).isEmpty());
  EXPECT_THROW(RodzajFunkcji(12), std::out_of_range);
}

struct PrzypadekRozpoznania {
  const char* tekst;
  int rodzaj;  // 0: nothing matches
};

const PrzypadekRozpoznania Rozpoznania[] = {
    {"Hiperbola", 3},  // algebraic, not on the selector's list, still selected
    {"Okrąg", 4},
    {"Fun. kwadratowa", 2},
    {"Fun. logarytmiczna", 11},
    {"Sinusoida", 5},
    {"Fun. cotangens", 8},
    {"Sinus", 0},  // partly typed
    {"Fun. ", 0},
    {"sinusoida", 0},  // case matters
    {"Okrag", 0},      // without the Polish letter
    {"Hiperbola ", 0},
    {"", 0},
};

TEST(Katalog, RozpoznajFunkcjeWybieraTylkoDokladnaNazwe) {
  for (const auto& c : Rozpoznania) {
    TStan st;
    // No row expects kind 6, so finding 6 afterwards can only mean that a failed match left the
    // number alone.
    st.NrFunkcji = 6;
    // Starting with the flags set makes a flag that was not cleared show up; slot 13 gets a
    // different value so that overwriting it would be noticed too.
    st.Wybrany.fill(TakNie::tak);
    st.Wybrany[13] = TakNie::puste;
    EXPECT_EQ(RozpoznajFunkcje(st, QString::fromUtf8(c.tekst)), c.rodzaj) << c.tekst;
    EXPECT_EQ(st.NrFunkcji, c.rodzaj ? c.rodzaj : 6) << c.tekst;
    // The flags are cleared even when nothing matches. After "Sinus" the kind number is still 6,
    // yet flag 6 is off.
    for (int k = 1; k <= 11; ++k)
      EXPECT_EQ(st.Wybrany[k], k == c.rodzaj ? TakNie::tak : TakNie::nie) << c.tekst << " flag " << k;
    // Slots 12 and 13 lie beyond the kinds and must keep their values.
    EXPECT_EQ(st.Wybrany[12], TakNie::tak);
    EXPECT_EQ(st.Wybrany[13], TakNie::puste);

    // The pictures follow the flags and not NrFunkcji: with no match none is visible, although the
    // number still says 6. The symbol panels belong to kind 2 alone.
    TWidokWzoru w = PokazWzor(st);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(w.Widoczny[k], k == c.rodzaj) << c.tekst << " picture " << k;
    EXPECT_EQ(w.PaneleSymboli, c.rodzaj == 2) << c.tekst;
  }
}

TEST(Katalog, PokazWzorWedlugSamychFlag) {
  TStan st;  // flags never set: nothing shows
  TWidokWzoru w = PokazWzor(st);
  for (int k = 0; k <= 11; ++k) EXPECT_FALSE(w.Widoczny[k]);
  EXPECT_FALSE(w.PaneleSymboli);
}

struct PrzypadekPropozycji {
  int k;
  // Ten values for each coefficient table, and four axis limits in the order x minimum, x maximum,
  // y minimum, y maximum. Kind 10, for example, runs from -2 to 2 on x and from 0 to 8 on y.
  std::vector<long double> a, b, c, skala;
};

// Must stay above Propozycje, whose rows copy it during initialisation; objects in one source file
// are initialised from top to bottom.
const std::vector<long double> Zera(10, 0);

// Compared for exact equality, so fractions need the L suffix: a plain 0.1 is rounded to double
// first and can differ from 0.1L.
const PrzypadekPropozycji Propozycje[] = {
    {1, {-6, -4, -2, -1, 0, 1, 2, 4, 6, 8}, {-4, -3, -2, -1, 0, 0.5L, 1, 2, 3, 4}, Zera, {-2, 2, -4, 4}},
    {2,
     {40, 30, 20, 10, 5, -40, -30, -20, -10, -5},
     {0, 10, 20, 30, 40, -10, -20, -30, -40, -50},
     {0, 4, 8, 12, 16, -4, -8, -12, -16, -20},
     {-2, 2, -20, 20}},
    {3, {1, 5, 10, 20, 30, -1, -5, -10, -20, -30}, Zera, Zera, {-2, 2, -20, 20}},
    {4,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
     {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
     {-10, 10, -10, 10}},
    {5, Zera, Zera, Zera, {0, 0, 0, 0}},
    {6, Zera, Zera, Zera, {0, 0, 0, 0}},
    {7, Zera, Zera, Zera, {0, 0, 0, 0}},
    {8, Zera, Zera, Zera, {0, 0, 0, 0}},
    {9, {0, 2, 4, 1, 3, -2, -3, 0.25L, 0.5L, 0.8L}, Zera, Zera, {-2, 2, -2, 2}},
    {10, {0.1L, 0.3L, 0.8L, 1.2L, 1.6L, 2, 2.4L, 2.8L, 2.9L, 3}, Zera, Zera, {-2, 2, 0, 8}},
    {11, {0.1L, 0.2L, 0.5L, 1.6L, 1.8L, 2, 2.2L, 2.4L, 2.6L, 3}, Zera, Zera, {0, 8, -2, 2}},
};

// The length M is deduced, so the ten coefficients and the four limits can be compared with plain
// vectors by the same helper.
template <std::size_t M>
std::vector<long double> Jako(const std::array<TLiczba, M>& a) {
  std::vector<long double> w;
  for (TLiczba x : a) w.push_back(x.wartosc());
  return w;
}

TEST(Katalog, UstawProponowaneWczytujeWierszRodzajuNaPoprzedni) {
  for (const auto& p : Propozycje) {
    TStan st;
    // Kind 2 has non-zero entries in all three tables and in the limits, so a kind with zero rows
    // passes only if it really overwrites them.
    UstawProponowane(st, 2);  // leave another kind's values behind
    UstawProponowane(st, p.k);
    EXPECT_EQ(Jako(st.ProponowaneA), p.a) << p.k;
    EXPECT_EQ(Jako(st.ProponowaneB), p.b) << p.k;
    EXPECT_EQ(Jako(st.ProponowaneC), p.c) << p.k;
    EXPECT_EQ(Jako(st.ProponowanaSkala), p.skala) << p.k;
  }
}

// What a kind shows after the set-up sequence with "proponowane"/"proponowana".
struct PrzypadekWidoku {
  int k;
  bool a, b, c;  // tables used
  bool granice;  // axis-limit fields used
  TPodzialka podzialka;
  bool editX7;     // Edit1..Edit3: "      X" or empty
  bool dlaZeraX7;  // DlaZeraE, Zerowe1E, Zerowe2E: "      X" or empty
};

const PrzypadekWidoku Widoki[] = {
    {1, true, true, false, true, TPodzialka::Rozna, true, false},
    {2, true, true, true, true, TPodzialka::Rozna, false, false},
    {3, true, false, false, true, TPodzialka::Rozna, true, true},
    {4, true, true, true, true, TPodzialka::Jednakowa, true, true},
    {5, false, false, false, false, TPodzialka::brak, true, false},
    {6, false, false, false, false, TPodzialka::brak, true, false},
    {7, false, false, false, false, TPodzialka::brak, true, false},
    {8, false, false, false, false, TPodzialka::brak, true, false},
    {9, true, false, false, true, TPodzialka::Rozna, true, false},
    {10, true, false, false, true, TPodzialka::Rozna, true, false},
    {11, true, false, false, true, TPodzialka::Rozna, true, false},
};

// An unset optional leaves the field as it was, while a set one replaces it even when its text is
// empty.
void Naloz(QString& pole, const std::optional<QString>& t) {
  if (t) pole = *t;
}

TEST(Katalog, PrezentacjaKazdegoRodzaju) {
  const QString X7 = "      X", X5 = "    X", X4 = "   X";
  const QColor czarny(0, 0, 0), czerwony(255, 0, 0);
  const char* naglowki[3] = {"   a", "   b", "   c"};
  TUstawienia rekord;  // own values all 0
  for (const auto& w : Widoki) {
    SCOPED_TRACE(w.k);
    TStan st;
    UstawProponowane(st, w.k);
    TOpisWspolczynnikow tab = WypelnijWspolczynniki(w.k, 1, rekord, st);
    const bool uzywa[3] = {w.a, w.b, w.c};
    for (int t = 0; t < 3; ++t) {
      const TOpisTabeli& o = tab.Tabele[t];
      EXPECT_EQ(o.Uzywana, uzywa[t]) << "table " << t;
      EXPECT_EQ(o.Kolor, uzywa[t] ? czarny : czerwony) << "table " << t;
      // Cell 0 is the column header; in an unused table it carries the same mark as the ten cells
      // below it.
      EXPECT_EQ(o.Komorki[0], uzywa[t] ? QString(naglowki[t]) : X4);
      for (int i = 1; i <= 10; ++i) {
        if (uzywa[t]) {
          EXPECT_NE(o.Komorki[i], X4);
          // The text is parsed back to a number, so only the value is checked here. Cell i shows
          // suggestion i - 1 because of the header: for kind 2, cell 1 of table a is 40 and cell
          // 10 is -10.
          EXPECT_EQ(ZamienNaLiczbe(o.Komorki[i].toStdString()), (t == 0   ? st.ProponowaneA
                                                                 : t == 1 ? st.ProponowaneB
                                                                          : st.ProponowaneC)[i - 1]);
        } else {
          EXPECT_EQ(o.Komorki[i], X4) << "table " << t << " cell " << i;
        }
      }
    }
    // Option 1 was requested, but a kind without axis limits must report -1, meaning no option is
    // selected.
    EXPECT_EQ(tab.Opcja, w.granice ? 1 : -1);

    TOpisSkali sk = WypelnijSkale(w.k, 1, rekord, st);
    EXPECT_EQ(sk.Kolor, w.granice ? czarny : czerwony);
    EXPECT_EQ(sk.Opcja, w.granice ? 1 : -1);
    for (int i = 0; i < 4; ++i) {
      if (w.granice)
        EXPECT_EQ(ZamienNaLiczbe(sk.Teksty[i].toStdString()), st.ProponowanaSkala[i]);
      else
        EXPECT_EQ(sk.Teksty[i], X5);
    }

    EXPECT_EQ(PodzialkaStartowa(w.k), w.podzialka);

    // Fields hold some text from before; both operations run in the set-up order.
    QString pola[6];
    // The old text proves that the two operations together write all six fields, since "stare" is
    // never an expected result.
    for (auto& p : pola) p = "stare";
    auto naloz = [&](const TOpisPolWynikow& o) {
      Naloz(pola[0], o.Edit1);
      Naloz(pola[1], o.Edit2);
      Naloz(pola[2], o.Edit3);
      Naloz(pola[3], o.DlaZeraE);
      Naloz(pola[4], o.Zerowe1E);
      Naloz(pola[5], o.Zerowe2E);
    };
    naloz(UstawPolaWynikow(w.k));
    // Runs second, so its text wins where both operations name a field. Where it names none, as
    // for kinds 2 and 10, the text from UstawPolaWynikow stays.
    naloz(OznaczPolaWynikow(w.k));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pola[i], w.editX7 ? X7 : QString()) << "Edit" << i + 1;
    for (int i = 3; i < 6; ++i) EXPECT_EQ(pola[i], w.dlaZeraX7 ? X7 : QString()) << "field " << i;
  }
}

TEST(Katalog, OperacjePolWynikowNazywajaTylkoSwojePola) {
  // Kind 10 keeps the emptied Edit1..Edit3 after a click in the scale option.
  TOpisPolWynikow o = OznaczPolaWynikow(10);
  // The optionals are tested for presence, not content: a field set to an empty text would also
  // fail here.
  EXPECT_FALSE(o.Edit1 || o.Edit2 || o.Edit3 || o.DlaZeraE || o.Zerowe1E || o.Zerowe2E);
  o = OznaczPolaWynikow(2);
  EXPECT_FALSE(o.Edit1 || o.Edit2 || o.Edit3 || o.DlaZeraE || o.Zerowe1E || o.Zerowe2E);
  o = OznaczPolaWynikow(1);
  EXPECT_EQ(o.Edit1, QString("      X"));
  EXPECT_FALSE(o.DlaZeraE || o.Zerowe1E || o.Zerowe2E);
  o = OznaczPolaWynikow(7);
  EXPECT_EQ(o.Edit3, QString("      X"));
  // Equality with QString() needs a set optional holding an empty text, so this field is
  // deliberately emptied, unlike for kind 1, where it is left unset.
  EXPECT_EQ(o.DlaZeraE, QString());
  EXPECT_EQ(o.Zerowe2E, QString());
  o = UstawPolaWynikow(2);
  EXPECT_EQ(o.Edit1, QString());
  EXPECT_EQ(o.Zerowe1E, QString());
}

TEST(Katalog, PozycjeOpcjiWybierajaCoPokazujaTabele) {
  TUstawienia rekord;
  rekord.WartA[0] = N(-6);
  rekord.WartA[9] = N(2.4L);
  rekord.WartB[1] = N(0.25L);
  // Small enough to tempt a general number format into an exponent; the cell must still read
  // "-0,0001".
  rekord.WartC[2] = N(-0.0001L);
  rekord.Xmin = N(-1.5L);
  rekord.Xmax = N(3);
  rekord.Ymin = N(0);
  rekord.Ymax = N(12.25L);
  TStan st;
  UstawProponowane(st, 2);

  // "moje": the record's values in the general form.
  TOpisWspolczynnikow t = WypelnijWspolczynniki(2, 0, rekord, st);
  EXPECT_EQ(t.Opcja, 0);
  EXPECT_EQ(t.Tabele[0].Komorki[1], "-6");
  EXPECT_EQ(t.Tabele[0].Komorki[2], "0");
  // Index 9 of the record lands in cell 10, and the decimal separator is a comma.
  EXPECT_EQ(t.Tabele[0].Komorki[10], "2,4");
  EXPECT_EQ(t.Tabele[1].Komorki[2], "0,25");
  EXPECT_EQ(t.Tabele[2].Komorki[3], "-0,0001");
  EXPECT_EQ(t.Tabele[1].Komorki[0], "   b");

  // "proponowane".
  t = WypelnijWspolczynniki(2, 1, rekord, st);
  EXPECT_EQ(t.Tabele[0].Komorki[1], "40");
  EXPECT_EQ(t.Tabele[1].Komorki[10], "-50");
  EXPECT_EQ(t.Tabele[2].Komorki[6], "-4");

  // None: header and ten empty cells.
  t = WypelnijWspolczynniki(2, -1, rekord, st);
  EXPECT_EQ(t.Opcja, -1);
  for (const auto& tab : t.Tabele) {
    EXPECT_FALSE(tab.Komorki[0].isEmpty());
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(tab.Komorki[i].isEmpty());
  }

  // Decimal commas of the proposals as written.
  UstawProponowane(st, 1);
  EXPECT_EQ(WypelnijWspolczynniki(1, 1, rekord, st).Tabele[1].Komorki[6], "0,5");
  UstawProponowane(st, 9);
  EXPECT_EQ(WypelnijWspolczynniki(9, 1, rekord, st).Tabele[0].Komorki[8], "0,25");

  // Axis limits: "moja", "proponowana", none.
  TOpisSkali s = WypelnijSkale(9, 0, rekord, st);
  // Fixes the order of the four texts as Xmin, Xmax, Ymin, Ymax.
  EXPECT_EQ(QStringList(s.Teksty.begin(), s.Teksty.end()), QStringList({"-1,5", "3", "0", "12,25"}));
  s = WypelnijSkale(9, 1, rekord, st);
  EXPECT_EQ(QStringList(s.Teksty.begin(), s.Teksty.end()), QStringList({"-2", "2", "-2", "2"}));
  s = WypelnijSkale(9, -1, rekord, st);
  EXPECT_EQ(s.Opcja, -1);
  // Black although no option is selected: red marks a kind that has no limits, not a missing
  // choice.
  EXPECT_EQ(s.Kolor, QColor(0, 0, 0));
  for (const auto& tx : s.Teksty) EXPECT_TRUE(tx.isEmpty());
}

TEST(Katalog, TrygonometryczneBezNumeruIBezOpcji) {
  TUstawienia rekord;
  // The record's 7 and -3, like the kind 1 suggestions loaded below, are there to be ignored: a
  // value leaking from the record would replace an expected X.
  rekord.WartA.fill(N(7));
  rekord.Xmin = N(-3);
  for (int k = 5; k <= 8; ++k) {
    TStan st;
    UstawProponowane(st, 1);
    UstawProponowane(st, k);
    // Either option is turned into -1, because these kinds have neither coefficients nor limits to
    // choose.
    for (int opcja : {0, 1}) {
      TOpisWspolczynnikow t = WypelnijWspolczynniki(k, opcja, rekord, st);
      EXPECT_EQ(t.Opcja, -1);
      for (const auto& tab : t.Tabele)
        for (const auto& kom : tab.Komorki) EXPECT_EQ(kom, "   X") << k;
      TOpisSkali s = WypelnijSkale(k, opcja, rekord, st);
      EXPECT_EQ(s.Opcja, -1);
      for (const auto& tx : s.Teksty) EXPECT_EQ(tx, "    X");
    }
  }
}

}  // namespace

namespace {

TEST(Katalog, WzorWykresuZWybranymiWspolczynnikami) {
  // Zero terms vanish and a coefficient of 1 loses its digit, so 1, 0 gives "y = x". For the
  // circle a and b are the centre and c the radius: 1, -2, 3 gives (x - 1)^2 + (y + 2)^2 = 9. A
  // radius of 0.0001 stays written as a square. Trigonometric kinds ignore the coefficients.
  const struct {
    int k;
    long double a, b, c;
    const char* wzor;
  } przypadki[] = {
      {1, -2, 3, 0, "y = -2x + 3"},
      {1, 1, 0, 0, "y = x"},
      {1, -1, -0.5L, 0, "y = -x - 0,5"},
      {1, 0, 0, 0, "y = 0"},
      {2, 40, 0, 0, "y = 40x^2"},
      {2, -1, 10, -4, "y = -x^2 + 10x - 4"},
      {3, -5, 0, 0, "xy = -5"},
      {4, 1, -2, 3, "(x - 1)^2 + (y + 2)^2 = 9"},
      {4, 0, 0, 0.5L, "x^2 + y^2 = 0,25"},
      {4, 0, 0, 0.0001L, "x^2 + y^2 = 0,0001^2"},
      {5, 3, 0, 0, "y = sin x"},
      {8, 0, 0, 0, "y = ctg x"},
      {9, 2, 0, 0, "y = x^2"},
      {9, -2, 0, 0, "y = x^(-2)"},
      {9, 0.5L, 0, 0, "y = x^0,5"},
      {10, 0.1L, 0, 0, "y = 0,1^x"},
      {10, 3, 0, 0, "y = 3^x"},
      {10, -2, 0, 0, "y = (-2)^x"},
      {11, 2, 0, 0, "y = log_2 x"},
      {11, 0.5L, 0, 0, "y = log_(0,5) x"},
  };
  for (const auto& p : przypadki)
    EXPECT_EQ(WzorWykresu(p.k, {N(p.a), N(p.b), N(p.c)}).toStdString(), p.wzor) << p.k;
}

TEST(Katalog, WzoryRysunkuKazdegoNarysowanegoWykresu) {
  TStan s;
  TStanRoboczy r;
  s.NrFunkcji = 2;
  // Plots are numbered from 1, so slot 0 is left unused.
  r.WspWykresu[1] = {N(40), N(0), N(0)};
  r.WspWykresu[2] = {N(-5), N(0), N(1)};
  r.WspWykresu[3] = {N(1), N(1), N(1)};
  r.IleWykresow = IleWykresowT::jeden;
  EXPECT_EQ(WzoryRysunku(s, r), QStringList{QString::fromUtf8("y = ax² + bx + c")});  // the axes only
  r.LicznikWykresow = 1;
  // With a single plot the formula has no colour name in front; the prefixes appear only in the
  // mode for several plots.
  EXPECT_EQ(WzoryRysunku(s, r), QStringList{"y = 40x^2"});
  r.IleWykresow = IleWykresowT::kilka;
  r.LicznikWykresow = 2;
  EXPECT_EQ(WzoryRysunku(s, r), (QStringList{"czerwony: y = 40x^2", "niebieski: y = -5x^2 + 1"}));
  r.LicznikWykresow = 3;
  // The third argument is the first plot to list. Starting at 2 skips the red one, and the others
  // keep the colours of their own numbers.
  EXPECT_EQ(WzoryRysunku(s, r, 2), (QStringList{"niebieski: y = -5x^2 + 1", "zielony: y = x^2 + x + 1"}));
  s.Przesuniety = TakNie::tak;
  // Once the plot is shifted, only the first formula is given, without a colour, even though three
  // plots are counted and the mode is still "kilka".
  EXPECT_EQ(WzoryRysunku(s, r), QStringList{"y = 40x^2"});
  s.NrFunkcji = 7;
  // The stored coefficients 40, 0, 0 are still there but play no part for a trigonometric kind.
  EXPECT_EQ(WzoryRysunku(s, r), QStringList{"y = tg x"});
}

}  // namespace
