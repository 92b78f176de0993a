// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing coefficients, edit mode, the entry check, the key filters, reading
// typed values back into the record, and saving with Zapisz.
#include "wspolne/Robocza.h"

#include <filesystem>

#include "lessons/UTest.h"
#include "ui/Komunikat.h"
#include "working/PolaWynikow.h"

namespace grafinka::test {
namespace {

// The messages are compared as whole texts, so a changed space or quotation mark in the program
// fails these tests.
const QString Filtr =
    QString::fromUtf8("Możesz wpisać tylko cyfrę lub znaki minus i przecinek oraz użyć Backspace i Enter!");
const QString BladLiczby = QString::fromUtf8("Wystąpił błąd w zapisie liczby - przyjęto wartość 0 !");
const QString NajpierwMoje = QString::fromUtf8("Najpierw wybierz \"Wartości a, b, c - moje\" !");
const QString NajpierwMoja = QString::fromUtf8("Najpierw wybierz \"Skala osi OX i OY - moja\" !");
const QString ZapiszBlad = QString::fromUtf8(
    "Sprawdź wartości wyznaczające skalę osi ! Zauważono tam błąd i w tej chwili Twoje ustawienia nie "
    "zostały zapisane !");

// The values are stored in steps of 1/10000: L(0.5) equals the raw number 5000. Expected values
// built here can therefore be compared exactly with those read from typed text.
TLiczba L(long double v) { return TLiczba::z(v); }

// Kind 1 with own values 1..10, 11..20 and own limits -2, 2, -4, 4, edit mode on.
class RoboczaEdycja : public Robocza {
 protected:
  // Option 0 stands for own values or own scale, 1 for the proposed ones. The record is changed
  // before Otworz so that the window opens with it, and edit mode is switched on last.
  TFRobocza& OtworzWEdycji(int opcjaWartosci = 0, int opcjaSkali = 0) {
    ZmienRekord(1, [&](TUstawienia& r) {
      r.OpcjaWartosci = opcjaWartosci;
      r.OpcjaSkali = opcjaSkali;
      for (int i = 0; i < 10; ++i) {
        // Table row 0 is the header, so row n belongs to index n - 1: row 7 of WspA shows 7 and is
        // WartA()[6], and row 2 of WspB shows 12.
        r.WartA[static_cast<std::size_t>(i)] = L(i + 1);
        r.WartB[static_cast<std::size_t>(i)] = L(i + 11);
      }
      r.Xmin = L(-2);
      r.Xmax = L(2);
      r.Ymin = L(-4);
      r.Ymax = L(4);
    });
    TFRobocza& w = Otworz(1);
    PokazUkryte();
    QTest::mousePress(w.Edytuj, Qt::LeftButton);
    return w;
  }
  // Returns a reference into the live record, so a test can also plant a value there and see
  // whether the window overwrites it.
  std::array<TLiczba, 10>& WartA() { return Rekord(1).WartA; }
};

TEST_F(RoboczaEdycja, MinusPotemPiecZmieniaWartoscDopieroPoCyfrze) {
  TFRobocza& w = OtworzWEdycji();
  ASSERT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  NacisnijKomorke(w.Tabele().WspA, 7);
  EXPECT_EQ(S().WybraneA, L(7));
  // The first key replaces the 7 in the cell instead of being added to it. A lone minus is not a
  // number yet, so the record keeps 7 and no message appears.
  Pisz("-");
  EXPECT_EQ(w.Tabele().WspA->Tekst(7), QStringLiteral("-"));
  EXPECT_EQ(WartA()[6], L(7));
  Pisz("5");
  EXPECT_EQ(w.Tabele().WspA->Tekst(7), QStringLiteral("-5"));
  EXPECT_EQ(WartA()[6], L(-5));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(RoboczaEdycja, ZeroPrzecinekPiecCzytaneZnakPoZnaku) {
  TFRobocza& w = OtworzWEdycji();
  NacisnijKomorke(w.Tabele().WspA, 2);
  const struct {
    const char* znak;
    const char* tekst;
    TLiczba wartosc;
  } kroki[] = {{"0", "0", L(0)}, {",", "0,", L(0)}, {"5", "0,5", L(0.5)}};
  // The record is read after each key, so unfinished texts have to be readable too: "0," counts as
  // 0 until the 5 makes it 0,5.
  for (const auto& k : kroki) {
    Pisz(QString::fromLatin1(k.znak));
    EXPECT_EQ(w.Tabele().WspA->Tekst(2), QString::fromLatin1(k.tekst)) << k.znak;
    EXPECT_EQ(WartA()[1], k.wartosc) << k.znak;
  }
  // A lone comma reads as 0.
  NacisnijKomorke(w.Tabele().WspA, 3);
  Pisz(",");
  EXPECT_EQ(WartA()[2], L(0));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

TEST_F(RoboczaEdycja, DrugiPrzecinekDajeZeroIKomunikat) {
  TFRobocza& w = OtworzWEdycji();
  NacisnijKomorke(w.Tabele().WspA, 3);
  Pisz("1,2");
  EXPECT_EQ(WartA()[2], L(1.2));
  EXPECT_TRUE(Komunikaty().isEmpty());
  // The key filter lets the comma through, since commas are allowed; it is the reading of "1,2,"
  // that fails, writing 0 to both the cell and the record.
  Pisz(",");
  EXPECT_EQ(Komunikaty(), QStringList{BladLiczby});
  EXPECT_EQ(w.Tabele().WspA->Tekst(3), QStringLiteral("0"));
  EXPECT_EQ(WartA()[2], L(0));
  // The other cells were read as they are.
  EXPECT_EQ(WartA()[3], L(4));
}

TEST_F(RoboczaEdycja, LiczbaPozaZakresemJestNieczytelna) {
  TFRobocza& w = OtworzWEdycji();
  NacisnijKomorke(w.Tabele().WspA, 4);
  Pisz("92233720368547");
  // This entry still fits: 92233720368547 · 10000 is the raw number expected here.
  EXPECT_EQ(WartA()[3], TLiczba::surowa(922337203685470000LL));
  EXPECT_TRUE(Komunikaty().isEmpty());
  // The entry becomes 922337203685478, while the largest value a 64-bit raw number can hold is
  // 922337203685477,5807. It is treated like any unreadable number and becomes 0.
  Pisz("8");
  EXPECT_EQ(Komunikaty(), QStringList{BladLiczby});
  EXPECT_EQ(w.Tabele().WspA->Tekst(4), QStringLiteral("0"));
  EXPECT_EQ(WartA()[3], L(0));
}

TEST_F(RoboczaEdycja, OdrzuconyZnakNieTrafiaDoKomorkiINieJestCzytany) {
  TFRobocza& w = OtworzWEdycji();
  NacisnijKomorke(w.Tabele().WspA, 5);
  Pisz("7");
  WartA()[4] = L(99);  // a changed record shows whether a release reads the cell
  // The three rejected characters are a letter, the point, which is no decimal sign here, and a
  // letter outside ASCII. Each has to give the filter message, leave the 7 in the cell and not
  // trigger a reading, or the planted 99 would turn into 7.
  for (const QString& znak : {QStringLiteral("a"), QStringLiteral("."), QString::fromUtf8("ż")}) {
    CzyscKomunikaty();
    Pisz(znak);
    EXPECT_EQ(Komunikaty(), QStringList{Filtr}) << znak.toStdString();
    EXPECT_EQ(w.Tabele().WspA->Tekst(5), QStringLiteral("7"));
    EXPECT_EQ(S().ZnakDozwolony, TakNie::nie);
    EXPECT_EQ(WartA()[4], L(99));
  }
}

TEST_F(RoboczaEdycja, BackspaceDoPustejKomorkiZapisujeZero) {
  TFRobocza& w = OtworzWEdycji();
  NacisnijKomorke(w.Tabele().WspA, 6);
  Pisz("42");
  EXPECT_EQ(WartA()[5], L(42));
  // Each Backspace is read like a typed character: 42, then 4, then an empty cell. Empty counts as
  // 0 without a message, whereas a lone minus leaves the old value.
  Klawisz(Qt::Key_Backspace);
  EXPECT_EQ(WartA()[5], L(4));
  Klawisz(Qt::Key_Backspace);
  EXPECT_EQ(w.Tabele().WspA->Tekst(6), QString());
  EXPECT_EQ(WartA()[5], L(0));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
}

// A refused entry into a table gives the focus back to the axis-limit field
// that had it, and that field's keys count: none is dropped.
TEST_F(RoboczaEdycja, BezMoichWartosciTabelaOddajeFokusPoluZKlawiszami) {
  TFRobocza& w = OtworzWEdycji(1, 0);
  // Own limits alone are enough for edit mode, and it makes the tables editable as well. Whether
  // the values are the user's own is checked only on entering a cell.
  ASSERT_TRUE(w.Tabele().WspA->Edycja());
  // The field must have the focus before the table is clicked, since this is where the refused
  // entry returns it.
  Kliknij(w.Granice().XminE);
  ASSERT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  NacisnijKomorke(w.Tabele().WspA, 1);
  EXPECT_EQ(Komunikaty(), QStringList{NajpierwMoje});
  EXPECT_EQ(QApplication::focusWidget(), w.Granice().XminE);
  // The flag has to be back at tak after the refusal, otherwise the field would drop the keys
  // typed next.
  EXPECT_EQ(w.PoleDostepne(), TakNie::tak);
  CzyscKomunikaty();
  w.Granice().XminE->selectAll();
  Pisz("-3");
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("-3"));
  EXPECT_EQ(Rekord(1).Xmin, L(-3));
  // The cell goes on showing the proposed -6 while the record holds the own value 1, so the keys
  // reached neither of them.
  EXPECT_EQ(w.Tabele().WspA->Tekst(1), QStringLiteral("-6"));
  EXPECT_EQ(WartA()[0], L(1));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  // A table the kind does not use passes the check.
  NacisnijKomorke(w.Tabele().WspC, 1);
  EXPECT_EQ(w.PoleDostepne(), TakNie::tak);
}

TEST_F(RoboczaEdycja, PolaGranicCzytaneIEnterPrzechodziDalej) {
  TFRobocza& w = OtworzWEdycji();
  Kliknij(w.Granice().XminE);
  w.Granice().XminE->selectAll();
  Pisz("-");
  // As in a table cell, a lone minus leaves the record's value alone.
  EXPECT_EQ(Rekord(1).Xmin, L(-2));
  Pisz("3");
  EXPECT_EQ(Rekord(1).Xmin, L(-3));
  // Enter moves on from Xmin to Xmax and wraps round from Ymax to Xmin.
  Klawisz(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.Granice().XmaxE);
  Kliknij(w.Granice().YmaxE);
  Klawisz(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.Granice().XminE);
  Kliknij(w.Granice().YminE);
  w.Granice().YminE->selectAll();
  // Emptying the field writes 0. The keys that follow then build "1,2," from nothing, and the
  // second comma makes it unreadable.
  Klawisz(Qt::Key_Backspace);
  EXPECT_EQ(Rekord(1).Ymin, L(0));
  Pisz("1,2,");
  EXPECT_EQ(Komunikaty(), QStringList{BladLiczby});
  EXPECT_EQ(w.Granice().YminE->text(), QStringLiteral("0"));
  EXPECT_EQ(Rekord(1).Ymin, L(0));
}

TEST_F(RoboczaEdycja, PoleGranicyPrzyProponowanejSkaliOdrzucaKlawiszePozaEdycja) {
  // With the proposed scale the field shows -2 while the record's own Xmin is 0, so the checks at
  // the end can tell the two apart.
  ZmienRekord(1, [](TUstawienia& r) { r.OpcjaSkali = 1; });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  Kliknij(w.Granice().XminE);
  EXPECT_EQ(Komunikaty(), QStringList{NajpierwMoja});
  CzyscKomunikaty();
  // The refusal was already reported on entering the field, so the key is dropped without a second
  // message.
  Pisz("5");
  EXPECT_TRUE(Komunikaty().isEmpty());
  EXPECT_EQ(w.Granice().XminE->text(), QStringLiteral("-2"));
  EXPECT_EQ(Rekord(1).Xmin, L(0));
}

// Outside edit mode a click on a cell chooses the coefficient for the drawing. The proposed values
// used here are 2 in row 7 of WspA and 0,5 in row 6 of WspB.
TEST_F(Robocza, KlikniecieKomorkiWybieraWartoscANaglowekNicNieRobi) {
  ZmienRekord(1, [](TUstawienia& r) { r.OpcjaWartosci = 1; });
  TFRobocza& w = Otworz(1);
  PokazUkryte();
  // A leftover x shows that choosing another coefficient empties the calculator's entry.
  w.WartXE->setText(QStringLiteral("2"));
  NacisnijKomorke(w.Tabele().WspA, 7);
  EXPECT_EQ(S().WybraneA, L(2));
  EXPECT_EQ(w.WartXE->text(), QString());
  NacisnijKomorke(w.Tabele().WspB, 6);
  EXPECT_EQ(S().WybraneB, L(0.5));

  // The header names the coefficient: a click on it chooses nothing and says nothing.
  for (TabelaWartosci* t : {w.Tabele().WspA, w.Tabele().WspB}) NacisnijKomorke(t, 0);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(S().WybraneA, L(2));
  EXPECT_EQ(S().WybraneB, L(0.5));
  // A value cell whose text is no number still ends in the error box.
  w.Tabele().WspA->UstawTekst(9, QStringLiteral("-"));
  NacisnijKomorke(w.Tabele().WspA, 9);
  ASSERT_EQ(komunikaty_.Wszystkie().size(), 1u);
  EXPECT_EQ(komunikaty_.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
  EXPECT_EQ(komunikaty_.Wszystkie()[0].Tekst, QStringLiteral("'-' is not a valid floating point value"));
  // The failed choice leaves the earlier one in force.
  EXPECT_EQ(S().WybraneA, L(2));

  // "   X" and empty cells choose nothing and say nothing.
  CzyscKomunikaty();
  NacisnijKomorke(w.Tabele().WspC, 3);
  // WspC was never chosen from, so its value remains the marker for none.
  EXPECT_EQ(S().WybraneC, BrakWartosci);
  w.Tabele().WspA->UstawTekst(8, QString());
  NacisnijKomorke(w.Tabele().WspA, 8);
  EXPECT_EQ(S().WybraneA, L(2));
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();

  // The header "   X" of the table the kind does not use is red like its cells;
  // the used tables' headers are black.
  auto czerwone = [](TabelaWartosci* t) {
    const QImage obraz = t->verticalHeader()->viewport()->grab().toImage();
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) {
        const QColor c = obraz.pixelColor(x, y);
        n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
      }
    return n;
  };
  EXPECT_EQ(w.Tabele().WspC->Tekst(0), QStringLiteral("   X"));
  EXPECT_GT(czerwone(w.Tabele().WspC), 5);
  EXPECT_EQ(czerwone(w.Tabele().WspA), 0);
}

// One case: the kind and its two options, the message expected from Edytuj, then which of the
// tables a, b, c and whether the limit fields become editable.
struct WlaczenieEdycji {
  int rodzaj;
  int opcjaWartosci, opcjaSkali;
  QString komunikat;  // empty: none
  bool a, b, c, pola;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failure would print the case as raw bytes.
void PrintTo(const WlaczenieEdycji& p, std::ostream* os) {
  *os << "rodzaj " << p.rodzaj << ", OpcjaWartosci " << p.opcjaWartosci << ", OpcjaSkali " << p.opcjaSkali;
}

class RoboczaWlaczenie : public Robocza, public ::testing::WithParamInterface<WlaczenieEdycji> {};

TEST_P(RoboczaWlaczenie, EdytujWlaczaTabeleRodzajuLubOdmawia) {
  const auto& p = GetParam();
  // Kinds 5 to 8 are refused whatever the options, so their records stay untouched and the -1
  // values of that case are not used.
  if (p.rodzaj < 5 || p.rodzaj > 8)
    ZmienRekord(p.rodzaj, [&](TUstawienia& r) {
      r.OpcjaWartosci = p.opcjaWartosci;
      r.OpcjaSkali = p.opcjaSkali;
    });
  TFRobocza& w = Otworz(p.rodzaj);
  PokazUkryte();
  // The flag and the y field are filled first so that their clearing by Edytuj can be seen.
  S().UkladNarysowany = TakNie::tak;
  w.WartYE->setText(QStringLiteral("3"));
  QTest::mousePress(w.Edytuj, Qt::LeftButton);
  EXPECT_EQ(Komunikaty(), p.komunikat.isEmpty() ? QStringList{} : QStringList{p.komunikat});
  EXPECT_EQ(w.Tabele().WspA->Edycja(), p.a);
  EXPECT_EQ(w.Tabele().WspB->Edycja(), p.b);
  EXPECT_EQ(w.Tabele().WspC->Edycja(), p.c);
  EXPECT_EQ(w.Granice().XminE->isReadOnly(), !p.pola);
  EXPECT_EQ(w.Granice().YmaxE->isReadOnly(), !p.pola);
  // Even a refused edit mode is on, and the next draw starts with new axes.
  EXPECT_EQ(R().TrybEdycji, TakNie::tak);
  EXPECT_EQ(S().UkladNarysowany, TakNie::nie);
  EXPECT_EQ(w.WartYE->text(), QString());

  // Set again to show the difference between the buttons: Edytuj discards the drawn axes, EditStop
  // keeps them.
  S().UkladNarysowany = TakNie::tak;
  QTest::mousePress(w.EditStop, Qt::LeftButton);
  EXPECT_EQ(R().TrybEdycji, TakNie::nie);
  for (TabelaWartosci* t : {w.Tabele().WspA, w.Tabele().WspB, w.Tabele().WspC}) EXPECT_FALSE(t->Edycja());
  for (PoleEdycji* f : {w.Granice().XminE, w.Granice().XmaxE, w.Granice().YminE, w.Granice().YmaxE})
    EXPECT_TRUE(f->isReadOnly());
  EXPECT_EQ(S().UkladNarysowany, TakNie::tak);
  EXPECT_EQ(S().Zajety, TakNie::nie);
}

// One own option, values or scale, is enough to switch on the kind's tables and the limits
// together; kind 1 with -1 and 1 has neither and is refused. Kind 1 uses a and b, kinds 2 and 4
// all three, kinds 3 and 11 only a.
INSTANTIATE_TEST_SUITE_P(
    Rodzaje, RoboczaWlaczenie,
    ::testing::Values(
        WlaczenieEdycji{
            5, -1, -1,
            QString::fromUtf8("W przypadku funkcji trygonometrycznych nie możesz edytować swoich danych !"),
            false, false, false, false},
        WlaczenieEdycji{
            1, -1, 1,
            QString::fromUtf8(
                "Najpierw wybierz \"moje\" - Wartości a, b, c lub \"moja\" - Skala osi OX i OY !"),
            false, false, false, false},
        WlaczenieEdycji{1, 0, -1, QString(), true, true, false, true},
        WlaczenieEdycji{2, 1, 0, QString(), true, true, true, true},
        WlaczenieEdycji{4, 0, 0, QString(), true, true, true, true},
        WlaczenieEdycji{3, 0, 1, QString(), true, false, false, true},
        WlaczenieEdycji{11, 0, 1, QString(), true, false, false, true}),
    [](const auto& info) {
      // The index keeps the names unique, as kind 1 appears twice.
      return "rodzaj" + std::to_string(info.param.rodzaj) + "_" + std::to_string(info.index);
    });

TEST_F(RoboczaEdycja, ZapiszZBlednymiGranicamiNieDotykaPliku) {
  TFRobocza& w = OtworzWEdycji();
  // The change is only in memory, so the file shows whether a save took place: it must be absent
  // after each refusal and present after the good save.
  Rekord(1).Tempo = 9;  // a change not saved yet
  const auto plik = CzytajBajty("Ustawienia.rob");
  // Each case breaks one rule: a limit is missing, the lower one exceeds the upper, both are zero,
  // or the text is no number.
  const struct {
    const char* opis;
    std::array<const char*, 4> granice;
  } przypadki[] = {
      {"puste Xmin", {"", "2", "-4", "4"}},
      {"Xmin > Xmax", {"5", "2", "-4", "4"}},
      {"Ymin i Ymax zerowe", {"-2", "2", "0", "0"}},
      {"dwa przecinki", {"1,,2", "2", "-4", "4"}},
  };
  std::array<PoleEdycji*, 4> pola = {w.Granice().XminE, w.Granice().XmaxE, w.Granice().YminE,
                                     w.Granice().YmaxE};
  for (const auto& p : przypadki) {
    // setText goes past the keys, so the texts are not turned into 0 on the way as typed ones
    // would be; Zapisz has to find the errors in the fields itself.
    for (std::size_t i = 0; i < 4; ++i) pola[i]->setText(QString::fromLatin1(p.granice[i]));
    CzyscKomunikaty();
    w.WartXE->setText(QStringLiteral("1"));
    QTest::mousePress(w.Zapisz, Qt::LeftButton);
    EXPECT_EQ(Komunikaty(), QStringList{ZapiszBlad}) << p.opis;
    EXPECT_EQ(CzytajBajty("Ustawienia.rob"), plik) << p.opis;
    EXPECT_EQ(w.WartXE->text(), QString()) << p.opis;
    // The busy flag must be released after a refusal too, or the next pass of the loop could not
    // press Zapisz with effect.
    EXPECT_EQ(S().Zajety, TakNie::nie) << p.opis;
  }
  for (std::size_t i = 0; i < 4; ++i)
    pola[i]->setText(QStringList{"-2", "2", "-4", "4"}[static_cast<int>(i)]);
  // Only the left button saves.
  QTest::mousePress(w.Zapisz, Qt::RightButton);
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), plik);
  CzyscKomunikaty();
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_TRUE(RozniSieTylkoRekordem(plik, CzytajBajty("Ustawienia.rob"), 1));
  // A fresh store reads the file itself, so the check does not depend on the window's record in
  // memory.
  TMagazynUstawien m("Ustawienia.rob");
  m.WczytajWszystkie();
  EXPECT_EQ(m.Rekord(1).Tempo, 9);
}

TEST_F(RoboczaEdycja, WpisaneWartosciTrafiajaDoPlikuPrzezZapisz) {
  TFRobocza& w = OtworzWEdycji();
  NacisnijKomorke(w.Tabele().WspB, 2);
  Pisz("-7,25");
  Kliknij(w.Granice().XmaxE);
  w.Granice().XmaxE->selectAll();
  Pisz("6");
  {
    // Typing changes the window's record at once but the file only with Zapisz, so a separate
    // store still reads the original 12 here.
    TMagazynUstawien m("Ustawienia.rob");
    m.WczytajWszystkie();
    EXPECT_EQ(m.Rekord(1).WartB[1], L(12));  // not saved yet
  }
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  TMagazynUstawien m("Ustawienia.rob");
  m.WczytajWszystkie();
  EXPECT_EQ(m.Rekord(1).WartB[1], L(-7.25));
  EXPECT_EQ(m.Rekord(1).Xmax, L(6));
  // A value that was not edited goes through the save unchanged.
  EXPECT_EQ(m.Rekord(1).WartA[0], L(1));
}

TEST_F(Robocza, ZapiszDlaRodzaju5PiszeTylkoJegoRekord) {
  TFRobocza& w = Otworz(5);
  PokazUkryte();
  const auto plik = CzytajBajty("Ustawienia.rob");
  // The file is a plain row of 11 records of equal size, which the offsets used below depend on.
  ASSERT_EQ(plik.size(), 11 * RozmiarRekordu);
  Kliknij(w.TempoE);
  // One step to the right raises the tempo from the loaded 5 to 6, so the saved byte differs from
  // the old one.
  QTest::keyClick(w.TempoE, Qt::Key_Right);
  ASSERT_EQ(Rekord(5).Tempo, 6);
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  const auto po = CzytajBajty("Ustawienia.rob");
  EXPECT_TRUE(RozniSieTylkoRekordem(plik, po, 5));
  // RozniSieTylkoRekordem also accepts two equal files, so this line is what proves that something
  // was written.
  EXPECT_NE(po, plik);
  // Tempo sits at offset 352 of the record: 152288 + 352.
  EXPECT_EQ(po[152288 + 352], 6);
}

// Two copies on one folder. The other copy saves kind 5's tempo 9; this one,
// whose slider shows 4 (5 loaded), saves its test of kind 5: the tempo in the
// file stays 9. Its Zapisz then asks, naming the tempo: "Wczytaj z pliku"
// puts 9 on the slider and writes nothing, "Zapisz z okna" writes 4. Either
// way a further Zapisz asks no more.
const QString PytanieOTempo = PytanieOZmiane("5 (Sinusoida)", {"tempo animacji"});

// The parameter is the answer given to the question: 0 loads the file's tempo, 1 saves the
// window's.
class TempoDrugiejKopii : public Robocza, public ::testing::WithParamInterface<int> {};

TEST_P(TempoDrugiejKopii, ZapiszPytaPrzedNadpisaniemTempa) {
  const int odpowiedz = GetParam();
  TFRobocza& w = Otworz(5);
  PokazUkryte();
  ASSERT_EQ(w.TempoE->Pozycja(), 5);
  Kliknij(w.TempoE);
  QTest::keyClick(w.TempoE, Qt::Key_Left);
  ASSERT_EQ(Rekord(5).Tempo, 4);
  {
    // The second store plays the other copy. It changes the file behind the window's back, after
    // the slider was moved to 4 but before anything is saved here.
    TMagazynUstawien druga("Ustawienia.rob");
    druga.WczytajWszystkie();
    druga.UstawTempo(5, 9);
    ASSERT_TRUE(druga.ZapiszFunkcje(5).Zapisany());
  }
  TFTest& t = App().FTest();
  WOknie(t, w.Test, t.Button1, [&] {
    QTest::mouseClick(t.BEdytuj, Qt::LeftButton);
    while (!t.EHaslo->text().isEmpty()) Klawisz(Qt::Key_Backspace);
    QTest::mouseClick(t.Button3, Qt::LeftButton);  // no password set: the empty entry
    QTest::mouseClick(t.Button8, Qt::LeftButton);
    // Row 0 takes the question and rows 1 to 4 the answers; the X goes into column 1 beside the
    // first of them.
    t.PytaniaS->UstawTekst(0, 0, QStringLiteral("Pytanie tej kopii"));
    for (int k = 1; k <= 4; ++k) t.PytaniaS->UstawTekst(k, 0, QStringLiteral("odp"));
    t.PytaniaS->UstawTekst(1, 1, QStringLiteral(" X"));
    QTest::mouseClick(t.Button4, Qt::LeftButton);
  });
  const auto poTescie = CzytajBajty("Ustawienia.rob");
  // Saving the test writes to the same record 5 but must not carry the window's unsaved tempo 4
  // along; the other copy's 9 has to survive.
  ASSERT_EQ(poTescie[4 * RozmiarRekordu + 352], 9);
  ASSERT_EQ(poTescie[4 * RozmiarRekordu + 25464 + 1], 'P');  // the test is saved
  // A drawing's results stay as they are whatever the answer.
  w.Wyniki().Zerowe1E->setText(QStringLiteral("0; 3,1416"));
  CzyscKomunikaty();
  // The answer is queued before the press, because the question is asked and answered while Zapisz
  // is being handled.
  komunikaty_.Odpowiadaj({odpowiedz});
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_EQ(Komunikaty(), QStringList{PytanieOTempo});
  EXPECT_EQ(w.Wyniki().Zerowe1E->text(), QStringLiteral("0; 3,1416"));
  // Slider, record and file have to agree after either answer: 9 everywhere for 0, 4 everywhere
  // for 1.
  EXPECT_EQ(w.TempoE->Pozycja(), odpowiedz == 0 ? 9 : 4);
  EXPECT_EQ(Rekord(5).Tempo, odpowiedz == 0 ? 9 : 4);
  const auto po = CzytajBajty("Ustawienia.rob");
  EXPECT_TRUE(RozniSieTylkoRekordem(poTescie, po, 5));
  EXPECT_EQ(po[4 * RozmiarRekordu + 352], odpowiedz == 0 ? 9 : 4);
  // Loading from the file must not write at all, so here the files are compared whole and not just
  // outside record 5.
  if (odpowiedz == 0) {
    EXPECT_EQ(po, poTescie);
  }
  CzyscKomunikaty();
  // The first answer settled the difference, so a second save finds nothing to ask and leaves the
  // file's bytes as they are.
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  EXPECT_TRUE(Komunikaty().isEmpty()) << Komunikaty().join("|").toStdString();
  EXPECT_EQ(CzytajBajty("Ustawienia.rob"), po);
}

INSTANTIATE_TEST_SUITE_P(Odpowiedzi, TempoDrugiejKopii, ::testing::Values(0, 1),
                         [](const auto& i) { return i.param == 0 ? "WczytajZPliku" : "ZapiszZOkna"; });

TEST_F(Robocza, BladPlikuWZapiszZwalniaZajety) {
  TFRobocza& w = Otworz(5);
  PokazUkryte();
  // The file disappears after the window has loaded it, so the save fails in the middle of
  // handling the button.
  std::filesystem::remove("Ustawienia.rob");
  QTest::mousePress(w.Zapisz, Qt::LeftButton);
  ASSERT_EQ(komunikaty_.Wszystkie().size(), 1u);
  EXPECT_EQ(komunikaty_.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
  EXPECT_EQ(komunikaty_.Wszystkie()[0].Tekst, QStringLiteral("File not found"));
  // The flag has to be released on the error path as well; the press of Czysc below shows that the
  // window still reacts.
  EXPECT_EQ(S().Zajety, TakNie::nie);
  // The toolbar still works.
  w.Wyniki().Zerowe1E->setText(QStringLiteral("1"));
  QTest::mousePress(w.Czysc, Qt::LeftButton);
  EXPECT_EQ(w.Wyniki().Zerowe1E->text(), QString());
}

}  // namespace
}  // namespace grafinka::test
