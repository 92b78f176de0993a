// SPDX-License-Identifier: GPL-3.0-or-later
// The printed documents read back from their PDFs with poppler, and the
// writing of finished files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <filesystem>
#include <fstream>

#include "druk/Dokument.h"
#include "druk/ZapisPliku.h"
#include "wspolne/Pomoc.h"

namespace grafinka::druk {
namespace {

namespace fs = std::filesystem;
using test::TekstPdf;

// Positions of the texts in `tekst`, each after the one before; fails at the first missing.
::testing::AssertionResult WKolejnosci(const std::string& tekst, const std::vector<std::string>& czesci) {
  // The search resumes just past the previous match, so matches can't overlap, and a text listed
  // twice must occur twice. A short piece such as "A. R" is therefore looked for only after the
  // question that precedes it in the list.
  std::size_t od = 0;
  for (const std::string& c : czesci) {
    const std::size_t p = tekst.find(c, od);
    if (p == std::string::npos)
      return ::testing::AssertionFailure() << "„" << c << "” not found after offset " << od;
    od = p + c.size();
  }
  return ::testing::AssertionSuccess();
}

bool Zawiera(const std::string& t, const std::string& f) { return t.find(f) != std::string::npos; }

// The stream is a temporary that closes at the end of its statement, so the bytes are on disk
// before a test hands the same path to a PDF tool.
void ZapiszPdf(const TDokument& d, const fs::path& p) {
  const QByteArray b = Pdf(d);
  std::ofstream(p, std::ios::binary).write(b.constData(), b.size());
}

// `dobra` counts from 1, so 2 means the answer at index 1, printed as B. 0 means the question has
// no right answer.
struct TPyt {
  const char* tresc;
  std::array<const char*, 4> odp;
  int dobra;
};

// Fills the questions from index 0 and leaves the rest of `Pytania` as TUstawienia makes them. The
// list must not be longer than `Pytania`, because the index isn't checked.
TUstawienia RekordZPytaniami(std::initializer_list<TPyt> pytania) {
  TUstawienia r;
  int q = 0;
  for (const TPyt& p : pytania) {
    TPytanie& t = r.Pytania[static_cast<std::size_t>(q++)];
    t.Tresc.UstawUtf8(p.tresc);
    for (std::size_t i = 0; i < 4; ++i) t.Odpowiedzi[i].UstawUtf8(p.odp[i]);
    t.NrDobrej = p.dobra;
  }
  return r;
}

// Three shown questions (the second without a right answer), an empty fourth
// and a fifth that the test window never shows.
TUstawienia TrzyPytania() {
  // The texts are in typed form: `pi`, a plain hyphen for minus and `<`, `>` for closed intervals.
  // The worksheet test expects them printed as π, − and ⟨ ⟩.
  return RekordZPytaniami({
      {"Ile wynosi sin(pi/6)?", {"0", "1/2", "1", "-1"}, 2},
      {"Gdzie leży źdźbło?", {"Na łące", "W żółtej trawie", "Pod Śnieżką", "Ćwierć mili od Łodzi"}, 0},
      {"Zbiór wartości funkcji cosinus to", {"R", "(-1; 1)", "<0; 1>", "<-1; 1>"}, 4},
      {"", {"", "", "", ""}, 0},
      {"Ukryte pytanie", {"Ukryta A", "Ukryta B", "Ukryta C", "Ukryta D"}, 1},
  });
}

// The same questions are printed twice, and the calls differ only in the last argument, which asks
// for the key. The worksheet checks run on both files, then the two are compared page by page.
TEST(ArkuszTestu, PytaniaIOdpowiedziWKolejnosciKluczTylkoNaZyczenie) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  const TUstawienia r = TrzyPytania();
  ZapiszPdf(ArkuszTestu(5, r, false), "bez.pdf");
  ZapiszPdf(ArkuszTestu(5, r, true), "z.pdf");
  for (const char* plik : {"bez.pdf", "z.pdf"}) {
    SCOPED_TRACE(plik);
    const std::string t = TekstPdf(plik);
    // Two points for three shown questions: the second has `dobra` 0 and so earns none.
    EXPECT_TRUE(WKolejnosci(t, {"Test: Sinusoida",
                                "Imię i nazwisko:",
                                "Klasa:",
                                "Data:",
                                "Punktów można uzyskać: 2",
                                "1. Ile wynosi sin(π/6)?",
                                "A. 0",
                                "B. 1/2",
                                "C. 1",
                                "D. −1",
                                "2. Gdzie leży źdźbło?",
                                "A. Na łące",
                                "B. W żółtej trawie",
                                "C. Pod Śnieżką",
                                "D. Ćwierć mili od Łodzi",
                                "3. Zbiór wartości funkcji cosinus to",
                                "A. R",
                                "B. (−1; 1)",
                                "C. ⟨0; 1⟩",
                                "D. ⟨−1; 1⟩",
                                "Uzyskane punkty:"}))
        << t;
    // The stem "Ukryt" catches both the fifth question ("Ukryte") and its answers ("Ukryta"), so
    // nothing after the empty fourth question may leak into the print.
    EXPECT_FALSE(Zawiera(t, "Ukryt")) << t;
    EXPECT_TRUE(test::CzcionkiOsadzone(plik));
  }
  // The page count of the print without a key is the baseline: the key must be page `strony + 1`
  // of the other file.
  const int strony = test::StronyPdf("bez.pdf");
  ASSERT_GE(strony, 1);
  EXPECT_FALSE(Zawiera(TekstPdf("bez.pdf"), "Klucz"));
  // The key is a page of its own after the worksheet, which stays as it was.
  ASSERT_EQ(test::StronyPdf("z.pdf"), strony + 1);
  for (int s = 1; s <= strony; ++s) EXPECT_EQ(TekstPdf("z.pdf", s).find("Klucz"), std::string::npos) << s;
  const std::string klucz = TekstPdf("z.pdf", strony + 1);
  // The numbers turn into letters here: 2 gives B, 0 gives "brak" and 4 gives D.
  EXPECT_TRUE(WKolejnosci(klucz, {"Klucz odpowiedzi", "1. B", "2. brak", "3. D", "Punktów można uzyskać: 2"}))
      << klucz;
  EXPECT_TRUE(Zawiera(klucz, "Strona " + std::to_string(strony + 1) + " z " + std::to_string(strony + 1)));
}

// Both an untouched record and one whose first question is empty must end in EPustyDokument, even
// though the key is asked for.
TEST(ArkuszTestu, TestBezPytanNieDajeDokumentu) {
  const TUstawienia przypadki[] = {
      TUstawienia{},
      // Questions after an empty first one are never shown.
      RekordZPytaniami({{"", {"", "", "", ""}, 0}, {"Drugie", {"a", "b", "c", "d"}, 1}}),
  };
  for (const TUstawienia& r : przypadki) {
    try {
      // The result is dropped because only the exception matters. Reaching the next line means
      // none was thrown.
      ArkuszTestu(6, r, true);
      ADD_FAILURE() << "a document was made";
    } catch (const EPustyDokument& e) {
      EXPECT_STREQ(e.what(), "Ten test nie ma jeszcze pytań. Nie ma czego drukować.");
    }
  }
}

// Ten questions whose right answer says which question it belongs to.
TUstawienia DziesiecPytan() {
  TUstawienia r;
  for (int q = 0; q < 10; ++q) {
    TPytanie& p = r.Pytania[static_cast<std::size_t>(q)];
    p.Tresc.UstawUtf8("Pytanie numer " + std::to_string(q + 1) + "?");
    // The right answer cycles through 1, 2, 3, 4 as the questions go on. Question 7 has q = 6, so
    // 6 % 4 + 1 = 3 and its third answer reads "dobra 7/3", while its first reads "zła 7/1".
    p.NrDobrej = q % 4 + 1;
    for (int k = 0; k < 4; ++k)
      p.Odpowiedzi[static_cast<std::size_t>(k)].UstawUtf8(
          (k + 1 == p.NrDobrej ? "dobra " : "zła ") + std::to_string(q + 1) + "/" + std::to_string(k + 1));
  }
  return r;
}

// First the orders alone are checked, then a whole document is taken apart to prove that each
// group's column in the key points at the right answers on that group's own sheet.
TEST(ArkuszTestu, GrupyRozneAKluczKazdejZgodnyZJejArkuszem) {
  GRAFINKA_PDF_NA_HOSCIE();
  const TUstawienia r = DziesiecPytan();
  for (int grupy : {2, 3, 4}) {
    SCOPED_TRACE(grupy);
    const auto k = KolejnosciGrup(r, grupy, 7);
    ASSERT_EQ(k.size(), static_cast<std::size_t>(grupy));
    // Each pair of groups is compared once, so no two groups may share an order.
    for (int a = 0; a < grupy; ++a)
      for (int b = a + 1; b < grupy; ++b) EXPECT_NE(k[a], k[b]) << a << " " << b;
    // The last argument is the seed: the same one must give the same orders, so a reprint still
    // fits a key printed earlier, and another one must change them.
    EXPECT_EQ(KolejnosciGrup(r, grupy, 7), k) << "printing again gives other groups";
    EXPECT_NE(KolejnosciGrup(r, grupy, 8), k);
  }
  // A single group isn't shuffled: its questions stay in the order of the record.
  EXPECT_EQ(KolejnosciGrup(r, 1, 7)[0].Pytania, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // The document: each group's sheet, then the key with a letter per group.
  TOpcjeTestu o;
  o.Klucz = true;
  o.Grupy = 3;
  o.Ziarno = 42;
  const TDokument d = ArkuszTestu(5, r, o);
  std::vector<std::vector<std::pair<std::string, std::vector<std::string>>>> arkusze;  // question, answers
  std::vector<std::string> klucz;
  // Switches on at the key's heading and stays on, so lines of the key are not mistaken for lines
  // of a sheet.
  bool wKluczu = false;
  for (const TGrupa& g : d.Grupy)
    for (const TWiersz& w : g.Wiersze) {
      const std::string t = w.Tekst.toStdString();
      if (t == "Klucz odpowiedzi") wKluczu = true;
      // The name field opens a new sheet. It has to come before the sheet's first question, since
      // the lines below append to `arkusze.back()`, which needs an element to exist.
      if (!wKluczu && w.Styl == TStyl::Pole && t == "Imię i nazwisko:") arkusze.emplace_back();
      if (!wKluczu && w.Styl == TStyl::Pytanie && t.find("Pytanie numer") != std::string::npos)
        arkusze.back().push_back({t, {}});
      if (!wKluczu && w.Styl == TStyl::Odpowiedz) arkusze.back().back().second.push_back(t);
      // A key row is told by its tab; rows starting with P are left out. The count of 10 asserted
      // below confirms that just the question rows were taken.
      if (wKluczu && w.Styl == TStyl::Klucz && t.find('\t') != std::string::npos && t[0] != 'P')
        klucz.push_back(t);
    }
  // These are assertions that stop the test, because the loops below index both vectors without
  // further checks.
  ASSERT_EQ(arkusze.size(), 3u);
  ASSERT_EQ(klucz.size(), 10u);
  for (std::size_t g = 0; g < 3; ++g)
    for (std::size_t q = 0; q < 10; ++q) {
      const auto& [pytanie, odp] = arkusze[g][q];
      ASSERT_EQ(odp.size(), 4u);
      // "3. Pytanie numer 7?" -> its right answer is "dobra 7/..."
      const std::string nr =
          pytanie.substr(pytanie.find("numer ") + 6, pytanie.find('?') - pytanie.find("numer ") - 6);
      // The row ends with one letter per group, with one character between them. Counted from the
      // end, group 0 is the fifth character, group 1 the third and group 2 the last: size - 1 - 2
      // * (2 - g).
      const char litera = klucz[q][klucz[q].size() - 1 - 2 * (2 - g)];
      const std::string zaznaczona = odp[static_cast<std::size_t>(litera - 'A')];
      // The compared prefix is 3 characters for "C. ", 6 for "dobra ", the digits of the number
      // and 1 for the slash. For question 10 that is 12 characters, as in "C. dobra 10/". A wrong
      // answer starts with "zła" and can't match.
      EXPECT_EQ(zaznaczona.substr(0, 3 + 6 + nr.size() + 1), std::string(1, litera) + ". dobra " + nr + "/")
          << "group " << g << ", question " << q + 1 << ": " << klucz[q];
    }
  test::KatalogTymczasowy kat;
  ZapiszPdf(d, "g.pdf");
  // Three sheets of one page each, then the key, which is why group g is read from page g + 1
  // below.
  ASSERT_EQ(test::StronyPdf("g.pdf"), 4);
  for (int g = 0; g < 3; ++g) {
    const std::string t = TekstPdf("g.pdf", g + 1);
    EXPECT_TRUE(Zawiera(t, std::string("Grupa ") + char('A' + g) + " (zestaw 42)")) << t;
  }
  EXPECT_TRUE(WKolejnosci(TekstPdf("g.pdf", 4), {"Klucz odpowiedzi", "Grupa A", "Grupa B", "Grupa C"}));
}

// The same options object is used for all three prints, so its settings add up: the last one has
// the answer card, the key and the mark scale together.
TEST(ArkuszTestu, DziesiecPytanNaJednejStronieKartaIJejNakladka) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  TOpcjeTestu o;
  ZapiszPdf(ArkuszTestu(5, DziesiecPytan(), o), "t.pdf");
  EXPECT_EQ(test::StronyPdf("t.pdf"), 1);
  o.Karta = true;
  ZapiszPdf(ArkuszTestu(5, DziesiecPytan(), o), "k.pdf");
  ASSERT_EQ(test::StronyPdf("k.pdf"), 2);
  EXPECT_TRUE(WKolejnosci(TekstPdf("k.pdf", 2), {"Karta odpowiedzi: Test: Sinusoida", "Imię i nazwisko:",
                                                 "Klasa:", "Grupa:", "1.", "A", "B", "C", "D", "10."}));
  o.Klucz = true;
  // With 10 points, 95% is 9.5 and rounds up to 10, so the top mark needs all of them. 80% is 8,
  // which leaves 8–9 for the mark below.
  o.Progi = {50, 60, 70, 80, 95};
  ZapiszPdf(ArkuszTestu(5, DziesiecPytan(), o), "kk.pdf");
  // The pages are the questions, the answer card, the key with the scale, and the overlay.
  ASSERT_EQ(test::StronyPdf("kk.pdf"), 4);
  EXPECT_TRUE(
      WKolejnosci(TekstPdf("kk.pdf", 3), {"Klucz odpowiedzi", "Skala ocen", "50%, 60%, 70%, 80% i 95%",
                                          "celujący (6): 10 pkt", "bardzo dobry (5): 8–9 pkt"}));
  EXPECT_TRUE(Zawiera(TekstPdf("kk.pdf", 4), "KLUCZ"));
  // The overlay's grid stands where the sheet's does, to the point.
  auto Ramki = [](int strona) {
    // With -bbox, pdftotext prints each word on a line with its coordinates. Keeping the lines for
    // "1.", "10." and "D" gives a text that is equal for two pages only if those words stand in
    // the same places.
    const std::string polecenie = "pdftotext -bbox -f " + std::to_string(strona) + " -l " +
                                  std::to_string(strona) + " kk.pdf - 2>/dev/null";
    FILE* p = popen(polecenie.c_str(), "r");
    std::string w, wiersz;
    char bufor[512];
    while (p && fgets(bufor, sizeof bufor, p)) {
      wiersz = bufor;
      if (Zawiera(wiersz, ">1.<") || Zawiera(wiersz, ">10.<") || Zawiera(wiersz, ">D<")) w += wiersz;
    }
    if (p) pclose(p);
    return w;
  };
  // Without this check, two empty results, as from a missing tool, would pass as equal.
  EXPECT_FALSE(Ramki(2).empty());
  EXPECT_EQ(Ramki(2), Ramki(4));
}

// A threshold is a percentage of the points, rounded up to a whole point. Of 10 points, 55% is
// 5.5, so mark 3 starts at 6, and 75% is 7.5, so mark 4 starts at 8.
TEST(ArkuszTestu, SkalaOcenZProgow) {
  EXPECT_EQ(
      SkalaOcen(10, {40, 55, 75, 90, 100}),
      (QStringList{"celujący (6): 10 pkt", "bardzo dobry (5): 9 pkt", "dobry (4): 8 pkt",
                   "dostateczny (3): 6–7 pkt", "dopuszczający (2): 4–5 pkt", "niedostateczny (1): 0–3 pkt"}));
  // Few points: a mark no score reaches has none.
  EXPECT_EQ(SkalaOcen(2, {40, 55, 75, 90, 100}),
            (QStringList{"celujący (6): 2 pkt", "bardzo dobry (5): –", "dobry (4): –", "dostateczny (3): –",
                         "dopuszczający (2): 1 pkt", "niedostateczny (1): 0 pkt"}));
}

TEST(ArkuszZadan, KazdaLiniaWKolejnosciAkapitNaJednejStronie) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  // Ten paragraphs of nine lines and an empty line each: 100 lines, more than a page.
  QStringList linie;
  for (int a = 1; a <= 10; ++a) {
    for (int l = 1; l <= 9; ++l)
      linie << QString::fromUtf8("Akapit %1, linia %2: zażółć gęślą jaźń").arg(a).arg(l);
    linie << QString();
  }
  ZapiszPdf(ArkuszZadan(7, linie), "z.pdf");
  const std::string t = TekstPdf("z.pdf");
  std::vector<std::string> oczekiwane = {"Zadania: Funkcja tangens"};
  for (const QString& l : linie)
    if (!l.isEmpty()) oczekiwane.push_back(l.toStdString());
  EXPECT_TRUE(WKolejnosci(t, oczekiwane)) << t;
  const int strony = test::StronyPdf("z.pdf");
  // With a single page, the check below for split paragraphs would prove nothing.
  ASSERT_GE(strony, 2);
  for (int a = 1; a <= 10; ++a) {
    int strona = 0;
    // Finds the first page with the paragraph's opening line. The comma after the number keeps
    // "Akapit 1" from matching "Akapit 10".
    for (int s = 1; s <= strony && !strona; ++s)
      if (Zawiera(TekstPdf("z.pdf", s), "Akapit " + std::to_string(a) + ", linia 1:")) strona = s;
    ASSERT_GT(strona, 0) << a;
    const std::string tam = TekstPdf("z.pdf", strona);
    EXPECT_TRUE(Zawiera(tam, "Akapit " + std::to_string(a) + ", linia 9:")) << "paragraph " << a << " split";
    EXPECT_TRUE(Zawiera(tam, "Funkcja tangens – zadania"));
    EXPECT_TRUE(Zawiera(tam, "Strona " + std::to_string(strona) + " z " + std::to_string(strony)));
  }
}

TEST(ArkuszZadan, OdpowiedziTylkoZKluczemNaJegoStronach) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  // The line "ODPOWIEDZI" divides the list: what precedes it is for the pupils, and what follows
  // is printed only when the third argument is true.
  const QStringList linie = {"Zadanie 1. Narysuj y = x^2.",       "", "ODPOWIEDZI",
                             "1. Parabola o wierzchołku (0, 0).", "", ""};
  ZapiszPdf(ArkuszZadan(2, linie), "uczen.pdf");
  ZapiszPdf(ArkuszZadan(2, linie, true), "klucz.pdf");
  const std::string uczen = TekstPdf("uczen.pdf");
  // The caret is gone because the exponent is set as a superscript, which reads back from the PDF
  // as a plain digit.
  EXPECT_TRUE(Zawiera(uczen, "Zadanie 1. Narysuj y = x2.")) << uczen;
  EXPECT_FALSE(Zawiera(uczen, "ODPOWIEDZI")) << uczen;
  EXPECT_FALSE(Zawiera(uczen, "Parabola")) << uczen;
  EXPECT_FALSE(Zawiera(uczen, "Odpowiedzi")) << uczen;
  EXPECT_EQ(test::StronyPdf("uczen.pdf"), 1);
  ASSERT_EQ(test::StronyPdf("klucz.pdf"), 2);
  EXPECT_TRUE(Zawiera(TekstPdf("klucz.pdf", 1), "Zadanie 1."));
  EXPECT_FALSE(Zawiera(TekstPdf("klucz.pdf", 1), "Parabola"));
  EXPECT_TRUE(WKolejnosci(TekstPdf("klucz.pdf", 2), {"Odpowiedzi do zadań", "Zadania: Fun. kwadratowa",
                                                     "1. Parabola o wierzchołku (0, 0)."}));
  EXPECT_FALSE(Zawiera(TekstPdf("klucz.pdf", 2), "Zadanie 1."));
  // Without the marker everything is the pupils' text, key or not.
  EXPECT_EQ(PoczatekOdpowiedzi({"a", "ODPOWIEDZI:", "b"}), -1);
  // Spaces around the marker are ignored and its index is returned, but a colon, as in the line
  // above, makes it ordinary text.
  EXPECT_EQ(PoczatekOdpowiedzi({"a", " ODPOWIEDZI ", "b"}), 1);
}

// No lines, a hundred null strings and lines of spaces all count as no text.
TEST(ArkuszZadan, SamePusteLinieNieDajaDokumentu) {
  for (const QStringList& linie : {QStringList(), QStringList(100, QString()), QStringList{"  ", "", " "}}) {
    try {
      ArkuszZadan(5, linie);
      ADD_FAILURE() << "a document was made";
    } catch (const EPustyDokument& e) {
      EXPECT_STREQ(e.what(), "Nie ma jeszcze tekstu zadań. Nie ma czego drukować.");
    }
  }
}

TEST(ArkuszRysunku, CalyObrazZNazwaIWzorem) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  QImage obraz(761, 436, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  ZapiszPdf(ArkuszRysunku("Cosinusoida", obraz, {"czerwony: y = -x^2", "niebieski: y = 2x^2"}), "r.pdf");
  EXPECT_EQ(test::StronyPdf("r.pdf"), 1);
  // The line break after each formula proves that it ends there and that the two stand on separate
  // lines.
  EXPECT_TRUE(WKolejnosci(TekstPdf("r.pdf"), {"Cosinusoida", "czerwony: y = −x2\n", "niebieski: y = 2x2\n"}));
  // The picture goes in pixel for pixel, not resampled.
  FILE* p = popen("pdfimages -list r.pdf 2>/dev/null", "r");
  ASSERT_NE(p, nullptr);
  // Zeroed and read one byte short, so the buffer stays a terminated string when a failure prints
  // it.
  char bufor[4096] = {};
  const std::size_t n = fread(bufor, 1, sizeof bufor - 1, p);
  pclose(p);
  EXPECT_TRUE(Zawiera(std::string(bufor, n), " 761   436 ")) << bufor;
  EXPECT_FALSE(Zawiera(std::string(bufor, n), "jpeg")) << "a lossy copy of the drawing: " << bufor;
}

// Names become lower case, a dot and space collapse into one hyphen, and Polish letters lose their
// marks. An empty name falls back to "rysunek".
TEST(NazwaPliku, BezSpacjiIPolskichLiter) {
  const std::pair<const char*, const char*> przypadki[] = {
      {"Sinusoida", "sinusoida"},
      {"Funkcja tangens", "funkcja-tangens"},
      {"Fun. cotangens", "fun-cotangens"},
      {"Okrąg", "okrag"},
      {"Fun. wykładnicza", "fun-wykladnicza"},
      {"Fun. potęgowa", "fun-potegowa"},
      {"", "rysunek"},
  };
  for (const auto& [nazwa, plik] : przypadki) EXPECT_EQ(NazwaPliku(QString::fromUtf8(nazwa)), plik) << nazwa;
}

// --- Writing finished files ---------------------------------------------------

QByteArray Tresc(const fs::path& p) {
  QFile f(QString::fromStdString(p.string()));
  // "(none)" tells a file that can't be opened from one that is merely empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

using test::Tymczasowe;

// Turns the exception into a value: an empty text means success, otherwise it is the message.
// `powod` is set only on failure, so after a success it keeps what it held.
std::string Przechwyc(const QString& sciezka, const QByteArray& dane, bool nadpisz,
                      EBladZapisu::TPowod* powod) {
  try {
    ZapiszPlik(sciezka, dane, nadpisz);
    return {};
  } catch (const EBladZapisu& e) {
    *powod = e.Powod;
    return e.what();
  }
}

TEST(ZapisPliku, NowyIstniejacyINadpisany) {
  test::KatalogTymczasowy kat;
  const fs::path folder = fs::current_path();
  const QString plik = QString::fromStdString((folder / "a.pdf").string());
  using P = EBladZapisu::TPowod;
  P powod{};
  EXPECT_EQ(Przechwyc(plik, "pierwszy", false, &powod), "");
  EXPECT_EQ(Tresc("a.pdf"), "pierwszy");
  // A refused write must leave the first content untouched; only the third call, which allows
  // overwriting, may replace it.
  EXPECT_EQ(Przechwyc(plik, "drugi", false, &powod), "Plik „" + plik.toStdString() + "” już istnieje.");
  EXPECT_EQ(powod, P::istnieje);
  EXPECT_EQ(Tresc("a.pdf"), "pierwszy");
  EXPECT_EQ(Przechwyc(plik, "trzeci", true, &powod), "");
  EXPECT_EQ(Tresc("a.pdf"), "trzeci");
  EXPECT_EQ(Tymczasowe(folder), 0);
}

TEST(ZapisPliku, NieudanyZapisNicNieZostawia) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: symbolic links and devices (/dev/full) among the cases";
#else
  test::KatalogTymczasowy kat;
  const fs::path folder = fs::current_path();
  using P = EBladZapisu::TPowod;
  fs::create_directory("zamkniety");
  std::ofstream("zamkniety/stary.pdf") << "stary";
  // The link's target doesn't exist. A write that followed the link would create cel.pdf, which is
  // checked for at the end.
  fs::create_symlink("cel.pdf", "dowiazanie.pdf");
  const std::string zamkniety = (folder / "zamkniety").string();
  // An empty `tekst` means that only the reason is compared, not the message.
  struct TPrzypadek {
    std::string sciezka;
    bool nadpisz;
    P powod;
    std::string tekst;
  };
  // Several cases allow overwriting, because that permission must not extend to a device, a
  // directory or a file in a folder without write access.
  const TPrzypadek przypadki[] = {
      {zamkniety + "/nowy.pdf", false, P::brakDostepu,
       "Nie można zapisać pliku „" + zamkniety + "/nowy.pdf”: brak prawa zapisu w folderze „" + zamkniety +
           "”."},
      {zamkniety + "/stary.pdf", true, P::brakDostepu, ""},
      {"/dev/full", true, P::nieZwykly, "Nie można zapisać do „/dev/full”: to nie jest zwykły plik."},
      {(folder / "dowiazanie.pdf").string(), false, P::nieZwykly,
       "Nie można zapisać do „" + (folder / "dowiazanie.pdf").string() +
           "”: to nie jest zwykły plik, tylko dowiązanie symboliczne."},
      {zamkniety, true, P::nieZwykly, "Nie można zapisać do „" + zamkniety + "”: to jest katalog."},
      {(folder / "nie-ma/a.pdf").string(), false, P::brakFolderu,
       "Nie można zapisać pliku „" + (folder / "nie-ma/a.pdf").string() + "”: brak katalogu docelowego „" +
           (folder / "nie-ma").string() + "”."},
  };
  // Comes after stary.pdf is written, which the block would prevent. Being declared after `kat`,
  // it is also destroyed before it.
  test::FolderBezZapisu blokada(folder / "zamkniety");
  // Permissions may have no effect, for example when the tests run as root, and the cases would
  // then prove nothing.
  if (!blokada.Czynny()) GTEST_SKIP() << "no way to make a folder unwritable here";
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.sciezka);
    // Fresh for each case, so a reason left from the previous one can't satisfy the check.
    P powod{};
    const std::string t = Przechwyc(QString::fromStdString(p.sciezka), "nowe", p.nadpisz, &powod);
    EXPECT_EQ(powod, p.powod);
    if (!p.tekst.empty()) {
      EXPECT_EQ(t, p.tekst);
    }
  }
  EXPECT_EQ(Tresc("zamkniety/stary.pdf"), "stary");
  EXPECT_FALSE(fs::exists("zamkniety/nowy.pdf"));
  EXPECT_FALSE(fs::exists("cel.pdf"));
  EXPECT_TRUE(fs::is_symlink("dowiazanie.pdf"));
  struct stat st;
  // Writing by renaming a new file over the old one would turn the device into a regular file, so
  // it must still be a character device.
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  // A failed write must not leave a temporary file behind in any of the folders the cases aimed
  // at, /dev included.
  EXPECT_EQ(Tymczasowe(folder), 0);
  EXPECT_EQ(Tymczasowe(folder / "zamkniety"), 0);
  EXPECT_EQ(Tymczasowe("/dev"), 0);
#endif
}

}  // namespace
}  // namespace grafinka::druk
