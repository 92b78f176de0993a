// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Lekcja.h"

#include <gtest/gtest.h>

#include <random>

#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

using Plik = std::vector<unsigned char>;
// Length of one record in the settings file. Kind k starts at byte (k - 1) * R, which the import
// tests use to turn a byte index back into a kind and an offset.
constexpr std::size_t R = RozmiarRekordu;

// Holds the forms a reader must accept side by side: a header with a name and one without,
// comments outside the tasks, a line starting with # inside the tasks that is plain text, empty
// lines within and after the tasks, and a kind whose two parts are both empty.
const char* const Wzorcowa =
    "# Lekcja próbna\n"
    "=== RODZAJ 5: Sinusoida ===\n"
    "--- ZADANIA ---\n"
    "Zadanie 1. Narysuj wykres y = sin x.\n"
    "\n"
    "# ta linia należy do zadań\n"
    "\n"
    "\n"
    "--- TEST ---\n"
    "# komentarz w teście\n"
    "PYTANIE: Ile wynosi sin 0?\n"
    "A: 0\n"
    "B: 1\n"
    "C: -1\n"
    "D:  spacja na początku\n"
    "DOBRA: A\n"
    "\n"
    "\n"
    "PYTANIE: Okres funkcji sinus to:\n"
    "A: pi\n"
    "B: 2pi\n"
    "C: pi/2\n"
    "D: 4pi\n"
    "DOBRA: B\n"
    "=== RODZAJ 11 ===\n"
    "--- ZADANIA ---\n"
    "--- TEST ---\n";

TEST(Lekcja, CzytaRodzajeZadaniaIPytania) {
  auto l = CzytajLekcje(Wzorcowa, "lekcja.txt");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Rodzaj, 5);
  EXPECT_EQ(l[0].Linia, 2);
  EXPECT_EQ(l[0].Zadania[0].Utf8(), "Zadanie 1. Narysuj wykres y = sin x.");
  EXPECT_EQ(l[0].Zadania[1].Dlugosc, 0);
  EXPECT_EQ(l[0].Zadania[2].Utf8(), "# ta linia należy do zadań");
  EXPECT_EQ(l[0].Zadania[2].Bajty()[15], '\xBF');  // ż in Windows-1250
  // The two empty lines that close the tasks part leave the same zero lengths as lines that were
  // not given at all.
  for (std::size_t i = 3; i < 100; ++i) EXPECT_EQ(l[0].Zadania[i].Dlugosc, 0) << i;
  EXPECT_EQ(l[0].Pytania[0].Tresc.Utf8(), "Ile wynosi sin 0?");
  EXPECT_EQ(l[0].Pytania[0].Odpowiedzi[3].Utf8(), " spacja na początku");  // only one space is syntax
  EXPECT_EQ(l[0].Pytania[0].NrDobrej, 1);
  EXPECT_EQ(l[0].Pytania[1].NrDobrej, 2);
  EXPECT_EQ(l[0].Pytania[1].Odpowiedzi[1].Utf8(), "2pi");
  for (std::size_t q = 2; q < 10; ++q) EXPECT_EQ(l[0].Pytania[q], TPytanie{}) << q;
  // The header without a name and with empty parts still yields a lesson, so importing it can
  // clear a kind.
  EXPECT_EQ(l[1].Rodzaj, 11);
  EXPECT_EQ(l[1].Pytania[0], TPytanie{});
}

TEST(Lekcja, KoncoweWierszeWindowsIZnacznikKolejnosciBajtow) {
  std::string t = "\xEF\xBB\xBF";
  // Turns each \n into \r\n, so the same lesson is read with both line endings and must give equal
  // tasks and questions. A \r left at a line's end would show up in the stored texts.
  for (char c : std::string(Wzorcowa)) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
  auto a = CzytajLekcje(t, "x");
  auto b = CzytajLekcje(Wzorcowa, "x");
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a[0].Zadania, b[0].Zadania);
  EXPECT_EQ(a[0].Pytania, b[0].Pytania);
}

// Fills a lesson to its limits: 100 task lines and 10 questions, with texts of 250 characters.
// Going one past each limit is tested among the rejected texts below.
TEST(Lekcja, GraniceDlugosci) {
  std::string zadania;
  for (int i = 0; i < 100; ++i) zadania += std::string(250, static_cast<char>('a' + i % 26)) + "\n";
  // Trailing empty lines past the hundredth do not count.
  std::string t = "=== RODZAJ 1 ===\n--- ZADANIA ---\n" + zadania + "\n\n\n--- TEST ---\n";
  for (int q = 0; q < 10; ++q)
    t += "PYTANIE: " + std::string(250, 'q') + "\nA: a\nB: b\nC: c\nD: d\nDOBRA: D\n";
  auto l = CzytajLekcje(t, "x");
  // The last line has i = 99, and 99 % 26 = 21, which is the letter v counted from a = 0.
  EXPECT_EQ(l[0].Zadania[99].Bajty(), std::string(250, 'v'));
  EXPECT_EQ(l[0].Pytania[9].Tresc.Dlugosc, 250);
  EXPECT_EQ(l[0].Pytania[9].NrDobrej, 4);
  // 250 Polish letters are 500 bytes of UTF-8 but 250 characters.
  std::string polskie;
  // The limit applies to characters after conversion to Windows-1250, where ł is the single byte
  // B3. A check on the UTF-8 length would see 500 and reject the line.
  for (int i = 0; i < 250; ++i) polskie += "ł";
  auto p = CzytajLekcje("=== RODZAJ 2 ===\n--- ZADANIA ---\n" + polskie + "\n--- TEST ---\n", "x");
  EXPECT_EQ(p[0].Zadania[0].Bajty(), std::string(250, '\xB3'));
}

// A text that must be refused, with the 1-based line the error has to name and a piece of the
// message that tells this error from the others.
struct ZlaLekcja {
  const char* opis;
  std::string tekst;
  int linia;
  const char* fragment;
};

std::string Pytanie(const std::string& srodek) { return "PYTANIE: P\n" + srodek; }
const std::string Poczatek = "=== RODZAJ 6 ===\n--- ZADANIA ---\nlinia\n--- TEST ---\n";

TEST(Lekcja, ZlyTekstOdrzuconyZNazwaPlikuINumeremLinii) {
  std::string dlugie(251, 'a');
  std::string sto1;
  for (int i = 0; i < 101; ++i) sto1 += "z\n";
  std::string jedenascie;
  // Each question takes six lines: the question, four answers and the right answer. The eleventh
  // therefore starts at 5 + 10 * 6 = 65.
  for (int i = 0; i < 11; ++i) jedenascie += Pytanie("A: a\nB: b\nC: c\nD: d\nDOBRA: A\n");
  const ZlaLekcja zle[] = {
      {"three answers", Poczatek + Pytanie("A: a\nB: b\nC: c\nDOBRA: A\n"), 9, "oczekiwano „D: ”"},
      {"no right answer", Poczatek + Pytanie("A: a\nB: b\nC: c\nD: d\n"), 5, "DOBRA"},  // the question's line
      {"no right answer before the next question",
       Poczatek + Pytanie("A: a\nB: b\nC: c\nD: d\n") + Pytanie("A: a\nB: b\nC: c\nD: d\nDOBRA: A\n"), 10,
       "DOBRA"},
      {"two right answers", Poczatek + Pytanie("A: a\nB: b\nC: c\nD: d\nDOBRA: A B\n"), 10, "jedną literą"},
      {"right answer E", Poczatek + Pytanie("A: a\nB: b\nC: c\nD: d\nDOBRA: E\n"), 10, "jedną literą"},
      {"answers out of order", Poczatek + Pytanie("B: a\nA: b\nC: c\nD: d\nDOBRA: A\n"), 6,
       "oczekiwano „A: ”"},
      {"comment inside a question", Poczatek + Pytanie("A: a\n# x\nB: b\nC: c\nD: d\nDOBRA: A\n"), 7,
       "oczekiwano „B: ”"},
      {"empty answer of an empty question", Poczatek + "PYTANIE:\nA:\nDOBRA: A\n", 6, "pusty"},
      {"answers of an empty question out of order", Poczatek + "PYTANIE:\nB: b\nA: a\n", 7,
       "oczekiwano „PYTANIE: ”"},
      {"wrong right answer of an empty question", Poczatek + "PYTANIE:\nDOBRA: E\n", 6, "jedną literą"},
      {"empty answer", Poczatek + Pytanie("A: a\nB:\nC: c\nD: d\nDOBRA: A\n"), 7, "pusty"},
      {"no space after colon", Poczatek + Pytanie("A:a\nB: b\nC: c\nD: d\nDOBRA: A\n"), 6, "spacja"},
      {"task line over 250", "=== RODZAJ 6 ===\n--- ZADANIA ---\nok\n" + dlugie + "\n--- TEST ---\n", 4,
       "251 znaków"},
      {"question over 250", Poczatek + "PYTANIE: " + dlugie + "\nA: a\nB: b\nC: c\nD: d\nDOBRA: A\n", 5,
       "251 znaków"},
      {"answer over 250", Poczatek + Pytanie("A: a\nB: b\nC: " + dlugie + "\nD: d\nDOBRA: A\n"), 8,
       "251 znaków"},
      {"101 task lines", "=== RODZAJ 6 ===\n--- ZADANIA ---\n" + sto1 + "--- TEST ---\n", 103, "100 linii"},
      {"11 questions", Poczatek + jedenascie, 5 + 10 * 6, "10 pytań"},
      {"unknown kind 12", "=== RODZAJ 12 ===\n--- ZADANIA ---\n--- TEST ---\n", 1, "nieznany rodzaj 12"},
      {"unknown kind 0", "\n=== RODZAJ 0: Zero ===\n--- ZADANIA ---\n--- TEST ---\n", 2, "nieznany rodzaj 0"},
      {"kind twice", Poczatek + "=== RODZAJ 6 ===\n--- ZADANIA ---\n--- TEST ---\n", 5, "już był w linii 1"},
      {"malformed header", "=== RODZAJ x ===\n", 1, "niepoprawny nagłówek"},
      {"text before the first kind", "Zadania\n=== RODZAJ 6 ===\n", 1, "oczekiwano nagłówka"},
      {"no tasks part", "=== RODZAJ 6 ===\n--- TEST ---\n", 2, "ZADANIA"},
      {"no test part", "=== RODZAJ 6 ===\n--- ZADANIA ---\nx\n=== RODZAJ 7 ===\n", 4, "TEST"},
      {"no test part at the end", "=== RODZAJ 6 ===\n--- ZADANIA ---\nx\n", 3, "TEST"},
      {"not UTF-8",
       Poczatek + "PYTANIE: b\xB3\xB9"
                  "d\n",
       5, "UTF-8"},
      {"not UTF-8 in tasks", "=== RODZAJ 6 ===\n--- ZADANIA ---\nok\n\xFF\n--- TEST ---\n", 4, "UTF-8"},
      {"pi", "=== RODZAJ 6 ===\n--- ZADANIA ---\nokres 2π\n--- TEST ---\n", 3, "„π”"},
      {"square in an answer", Poczatek + Pytanie("A: x²\nB: b\nC: c\nD: d\nDOBRA: A\n"), 6, "„²”"},
      {"no kind at all", "# tylko komentarz\n", 1, "żadnej lekcji"},
      {"empty file", "", 1, "żadnej lekcji"},
  };
  for (const auto& z : zle) {
    try {
      CzytajLekcje(z.tekst, "lekcja.txt");
      // Does not stop the loop, so one run reports every text that was wrongly accepted. An
      // exception of another type is not caught below and fails the test.
      ADD_FAILURE() << z.opis << ": accepted";
    } catch (const ELekcja& e) {
      std::string w = e.what();
      std::string przedrostek = "lekcja.txt:" + std::to_string(z.linia) + ": ";
      EXPECT_EQ(w.substr(0, przedrostek.size()), przedrostek) << z.opis << ": " << w;
      EXPECT_NE(w.find(z.fragment), std::string::npos) << z.opis << ": " << w;
    }
  }
}

// Tasks up to the last non-empty line; every question up to the last that
// holds anything, each in its place: an empty one as "PYTANIE:" alone, with
// the answers and right answer its record keeps, and read back so.
TEST(Lekcja, EksportZadanDoOstatniejNiepustejIPytanKazdeNaSwoimMiejscu) {
  auto r = std::make_unique<TUstawienia>();
  r->Zadania[1].UstawUtf8("druga");
  // Index 4 is the last task line with text, so the export must write five lines, with empty ones
  // at indexes 0, 2 and 3 to keep both texts in place.
  r->Zadania[4].UstawUtf8("piąta");
  // Fills a question with the answers w, x, y and z and sets the right answer, counted from 1, so
  // 3 is exported as C.
  auto wypelnij = [&](std::size_t q, const char* tresc, int dobra) {
    r->Pytania[q].Tresc.UstawUtf8(tresc);
    for (std::size_t j = 0; j < 4; ++j)
      r->Pytania[q].Odpowiedzi[j].UstawUtf8(std::string(1, static_cast<char>('w' + j)));
    r->Pytania[q].NrDobrej = dobra;
  };
  wypelnij(0, "Pytanie?", 3);
  wypelnij(2, "Za pustym", 1);
  r->Pytania[3].Odpowiedzi[1].UstawUtf8("stara");  // an emptied question keeps its answers
  // Only the right answer is set here, and that is enough for the question to count as holding
  // something. Questions 1 and 4 hold nothing but still get a bare PYTANIE: line, because the
  // position in the text is the index in the record; those after 5 are left out.
  r->Pytania[5].NrDobrej = 2;
  const std::string tekst =
      "=== RODZAJ 4: Okrąg ===\n--- ZADANIA ---\n\ndruga\n\n\npiąta\n--- TEST ---\n"
      "PYTANIE: Pytanie?\nA: w\nB: x\nC: y\nD: z\nDOBRA: C\n"
      "\nPYTANIE:\n"
      "\nPYTANIE: Za pustym\nA: w\nB: x\nC: y\nD: z\nDOBRA: A\n"
      "\nPYTANIE:\nB: stara\n"
      "\nPYTANIE:\n"
      "\nPYTANIE:\nDOBRA: B\n";
  EXPECT_EQ(TekstLekcji(4, *r), tekst);
  const std::vector<TLekcja> l = CzytajLekcje(tekst, "lekcja.txt");
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].Zadania, r->Zadania);
  EXPECT_EQ(l[0].Pytania, r->Pytania);
  // A record with no lesson still gives the header and both markers, which the reader needs to
  // accept the text.
  EXPECT_EQ(TekstLekcji(8, TUstawienia{}),
            "=== RODZAJ 8: Fun. cotangens ===\n--- ZADANIA ---\n--- TEST ---\n");
}

// The exporter throws instead of writing a text that the reader would refuse or read back
// differently. A line break would split one task line into two, and a task line equal to a marker
// would end the tasks part early.
TEST(Lekcja, EksportOdmawiaGdyTekstNieUniesieRekordu) {
  struct Przypadek {
    const char* opis;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*psuj)(TUstawienia&);
    const char* fragment;
  };
  // Builds a complete first question, so that the one thing psuj then damages is the only reason
  // for a refusal. It has to run before psuj, or it would overwrite damage done to that question.
  auto pelne = [](TUstawienia& r) {
    r.Pytania[0].Tresc.UstawBajty("P");
    for (auto& o : r.Pytania[0].Odpowiedzi) o.UstawBajty("o");
    r.Pytania[0].NrDobrej = 1;
  };
  const Przypadek przypadki[] = {
      {"line break in a task line", [](TUstawienia& r) { r.Zadania[3].UstawBajty("a\nb"); },
       "wiersz zadań 4"},
      {"line break in an answer", [](TUstawienia& r) { r.Pytania[0].Odpowiedzi[2].UstawBajty("a\rb"); },
       "pytanie 1"},
      {"empty answer", [](TUstawienia& r) { r.Pytania[0].Odpowiedzi[1].Dlugosc = 0; }, "pustą odpowiedź B"},
      {"no right answer", [](TUstawienia& r) { r.Pytania[0].NrDobrej = 0; }, "nie ma dobrej"},
      {"right answer 5", [](TUstawienia& r) { r.Pytania[0].NrDobrej = 5; }, "nie ma dobrej"},
      {"task line that reads as a marker", [](TUstawienia& r) { r.Zadania[0].UstawBajty("--- TEST ---"); },
       "znacznik"},
      {"task line that reads as a header",
       [](TUstawienia& r) { r.Zadania[0].UstawBajty("=== RODZAJ 3 ==="); }, "znacznik"},
  };
  for (const auto& p : przypadki) {
    auto r = std::make_unique<TUstawienia>();
    pelne(*r);
    p.psuj(*r);
    try {
      TekstLekcji(7, *r);
      ADD_FAILURE() << p.opis;
    } catch (const ELekcja& e) {
      EXPECT_NE(std::string(e.what()).find(p.fragment), std::string::npos) << p.opis << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("rodzaj 7"), std::string::npos) << e.what();
    }
  }
}

// Any lesson the store can hold comes back byte for byte: every Windows-1250
// character but the line breaks, leading and trailing spaces, empty lines,
// empty questions between filled ones.
TEST(Lekcja, EksportIImportDajaTeSameBajty) {
  // The fixed seed makes each run go through the same 200 lessons, so a failing attempt number can
  // be reproduced.
  std::mt19937 los(38072);
  std::string znaki;
  // Every byte a lesson text may hold: no control character but the tab.
  znaki += '\t';
  // Of the bytes skipped, 7F is a control character and the other five have no character assigned
  // in Windows-1250, so they could not pass through UTF-8 as text.
  for (int b = 0x20; b < 256; ++b)
    if (b != 0x7F && b != 0x81 && b != 0x83 && b != 0x88 && b != 0x90 && b != 0x98)
      znaki += static_cast<char>(b);
  auto losowy = [&](std::size_t min) {
    // Gives a length from min to 250: with min = 1 the remainder is 0 to 249, so the text is never
    // empty and never over the limit.
    std::string t(min + los() % (251 - min), ' ');
    // One character in five is forced to a space, which makes spaces at the ends of a text common
    // enough to be tested.
    for (auto& c : t) c = los() % 5 == 0 ? ' ' : znaki[los() % znaki.size()];
    return t;
  };
  for (int proba = 0; proba < 200; ++proba) {
    auto r = std::make_unique<TUstawienia>();
    std::size_t linii = los() % 101;
    for (std::size_t i = 0; i < linii; ++i)
      if (los() % 3) r->Zadania[i].UstawBajty(losowy(0));
    std::size_t pytan = los() % 11;
    for (std::size_t q = 0; q < pytan; ++q) {
      if (los() % 4 == 0) {
        // An emptied question, perhaps between filled ones, with what it keeps.
        for (auto& o : r->Pytania[q].Odpowiedzi)
          if (los() % 2) o.UstawBajty(losowy(1));
        // Ranges from 0 to 4, where 0 stands for no right answer. That is allowed only because the
        // question's text is empty.
        r->Pytania[q].NrDobrej = static_cast<std::int32_t>(los() % 5);
        continue;
      }
      // A question with text needs four non-empty answers and a right answer from 1 to 4,
      // otherwise the export would refuse it.
      r->Pytania[q].Tresc.UstawBajty(losowy(1));
      for (auto& o : r->Pytania[q].Odpowiedzi) o.UstawBajty(losowy(1));
      r->Pytania[q].NrDobrej = 1 + static_cast<std::int32_t>(los() % 4);
    }
    int k = 1 + static_cast<int>(los() % 11);
    std::string tekst = TekstLekcji(k, *r);
    auto l = CzytajLekcje(tekst, "x");
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(l[0].Rodzaj, k);
    auto z = std::make_unique<TUstawienia>();
    // Applied to a fresh record. Its other fields keep the defaults they also have in r, so the
    // two whole records can be compared byte for byte.
    ZastosujLekcje(l[0], *z);
    std::array<std::uint8_t, R> a, b;
    Serializuj(*r, a);
    Serializuj(*z, b);
    ASSERT_EQ(a, b) << "attempt " << proba << "\n" << tekst;
  }
}

// Builds a settings file of eleven records in order of kind, with values that differ from kind to
// kind, so that a record written in the wrong place would be noticed. The password is set in the
// first record only.
Plik PlikZLekcjami() {
  Plik p;
  std::array<std::uint8_t, R> b;
  for (int k = 1; k <= 11; ++k) {
    TUstawienia r;
    r.Tempo = k;
    r.WartA[2] = TLiczba{k * 77};
    r.Zadania[0].UstawUtf8("stare zadanie " + std::to_string(k));
    r.Pytania[0].Tresc.UstawUtf8("stare pytanie");
    r.Pytania[0].NrDobrej = 2;
    if (k == 1) r.Haslo.UstawUtf8("łoś");
    Serializuj(r, b);
    p.insert(p.end(), b.begin(), b.end());
  }
  p[38069] = 'Z';  // a stale byte past the password's length survives too
  return p;
}

TEST(Lekcja, ImportZmieniaTylkoZadaniaITestyPodanychRodzajow) {
  test::KatalogTymczasowy kat;
  Plik przed = PlikZLekcjami();
  test::ZapiszBajty("Ustawienia.rob", przed);
  TMagazynUstawien m;
  ImportujLekcje(m, CzytajLekcje(Wzorcowa, "lekcja.txt"));
  Plik po = test::CzytajBajty("Ustawienia.rob");
  ASSERT_EQ(po.size(), przed.size());
  for (std::size_t i = 0; i < po.size(); ++i) {
    // Splits the byte index into a kind, counted from 1, and an offset within its record.
    std::size_t k = i / R + 1, w = i % R;
    // The lesson's bytes in a record: 100 task lines of 251 bytes run from 364 to 25464, then 10
    // questions of 1260 bytes run to 38064, where the password starts. Bytes outside that range,
    // and whole records of kinds other than 5 and 11, must stay as they were.
    bool lekcja = (k == 5 || k == 11) && w >= 364 && w < 38064;
    if (!lekcja) {
      ASSERT_EQ(po[i], przed[i]) << "byte " << i;
    }
  }
  // Reads the file again, so the checks below see what was written to disk and not what the import
  // left in memory.
  m.WczytajWszystkie();
  EXPECT_EQ(m.Rekord(5).Zadania[0].Utf8(), "Zadanie 1. Narysuj wykres y = sin x.");
  EXPECT_EQ(m.Rekord(5).Pytania[1].Tresc.Utf8(), "Okres funkcji sinus to:");
  EXPECT_EQ(m.Rekord(11).Zadania[0].Dlugosc, 0);  // replaced whole, by nothing
  EXPECT_EQ(m.Rekord(11).Pytania[0], TPytanie{});
  EXPECT_EQ(m.Rekord(6).Zadania[0].Utf8(), "stare zadanie 6");
  EXPECT_EQ(m.WczytajHaslo(), "łoś");
}

TEST(Lekcja, ImportDoZaKrotkiegoPlikuNieZmieniaNiczego) {
  test::KatalogTymczasowy kat;
  Plik przed = PlikZLekcjami();
  // Leaves ten whole records, so kind 5 is present but kind 11 lies past the end.
  przed.resize(10 * R);
  test::ZapiszBajty("Ustawienia.rob", przed);
  TMagazynUstawien m;
  try {
    ImportujLekcje(m, CzytajLekcje(Wzorcowa, "lekcja.txt"));  // kinds 5 and 11
    ADD_FAILURE() << "no error";
  } catch (const EBladPliku& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
  }
  // Kind 5 could have been written before kind 11 failed, so comparing the whole file shows that
  // an import changes either all its kinds or none.
  EXPECT_EQ(test::CzytajBajty("Ustawienia.rob"), przed);
}

}  // namespace
}  // namespace grafinka
