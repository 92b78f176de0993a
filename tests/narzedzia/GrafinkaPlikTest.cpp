// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool, run as a separate program in a fresh folder.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

using Plik = std::vector<unsigned char>;
// Records lie one after another, so kind k starts at byte (k - 1) * R; kind 7, used in the import
// test, starts at 6 * R.
constexpr std::size_t R = RozmiarRekordu;

using Wynik = test::TWynikNarzedzia;
using test::UruchomGrafinkaPlik;

bool Zawiera(const std::string& t, const std::string& f) { return t.find(f) != std::string::npos; }

// Builds the reference bytes in a folder of its own. Callers keep using relative names afterwards,
// so they count on the current folder being theirs again once kat is destroyed. The bytes are read
// before that happens.
Plik PlikDomyslny() {
  test::KatalogTymczasowy kat;
  TMagazynUstawien m;
  m.ZerujPlik();
  return test::CzytajBajty("Ustawienia.rob");
}

TEST(GrafinkaPlik, UtworzDajeTeSameBajtyCoZerujPlikINieNadpisuje) {
  test::KatalogTymczasowy kat;
  Wynik w = UruchomGrafinkaPlik({"utworz", "Nowy.rob"});
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(Zawiera(w.wyjscie, "Nowy.rob")) << w.wyjscie;
  EXPECT_EQ(w.bledy, "");
  EXPECT_EQ(test::CzytajBajty("Nowy.rob"), PlikDomyslny());

  // Thirteen records of the letter A are longer than the eleven of a default file. The last
  // comparison in this test therefore also shows that overwriting leaves no old tail behind.
  Plik inny(13 * R, 0x41);
  test::ZapiszBajty("Nowy.rob", inny);
  w = UruchomGrafinkaPlik({"utworz", "Nowy.rob"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Zawiera(w.bledy, "Nowy.rob: plik już istnieje")) << w.bledy;
  EXPECT_TRUE(Zawiera(w.bledy, "--nadpisz")) << w.bledy;
  EXPECT_EQ(w.wyjscie, "");
  EXPECT_EQ(test::CzytajBajty("Nowy.rob"), inny);

  // Its first record reads as holding the password "AAAAA".
  w = UruchomGrafinkaPlik({"utworz", "--nadpisz", "Nowy.rob"}, "AAAAA\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(test::CzytajBajty("Nowy.rob"), PlikDomyslny());
}

TEST(GrafinkaPlik, ZleUzycieKod2ZOpisemUzycia) {
  test::KatalogTymczasowy kat;
  // The empty row runs the tool with no arguments. Kinds 0 and 12 are the nearest values outside 1
  // to 11, and "sinus" is not a number.
  const std::vector<std::vector<std::string>> zle = {
      {},
      {"usun", "U.rob"},
      {"utworz"},
      {"utworz", "a.rob", "b.rob"},
      {"utworz", "a.rob", "--sila"},
      {"pokaz"},
      {"pokaz", "a.rob", "b.rob"},
      {"eksportuj"},
      {"eksportuj", "U.rob", "12"},
      {"eksportuj", "U.rob", "0"},
      {"eksportuj", "U.rob", "sinus"},
      {"eksportuj", "U.rob", "5", "6"},
      {"importuj", "U.rob"},
  };
  for (const auto& a : zle) {
    Wynik w = UruchomGrafinkaPlik(a);
    // The row without arguments has no a[0], so it gets a label of its own.
    std::string opis = a.empty() ? "(none)" : a[0] + " ... (" + std::to_string(a.size()) + ")";
    EXPECT_EQ(w.kod, 2) << opis;
    EXPECT_TRUE(Zawiera(w.bledy, "Użycie:")) << opis << ": " << w.bledy;
    EXPECT_EQ(w.wyjscie, "") << opis;
  }
  // Two of the utworz rows name a.rob first; a bad command line has to be refused before anything
  // is created.
  EXPECT_FALSE(std::filesystem::exists("a.rob"));
  // Help that was asked for is a success and goes to standard output, while the rows above expect
  // the usage text among the errors.
  Wynik w = UruchomGrafinkaPlik({"--pomoc"});
  EXPECT_EQ(w.kod, 0);
  EXPECT_TRUE(Zawiera(w.wyjscie, "grafinka-plik utworz PLIK [--nadpisz]"));
}

TEST(GrafinkaPlik, BledyPlikuKod1ZNazwaPliku) {
  test::KatalogTymczasowy kat;
  test::ZapiszBajty("Krotki.rob", Plik(R - 1, 0));  // not one whole record to show
  // Writing to /dev/full fails with "no space left", so the link gives a full disk without filling
  // one. The link already exists, which is why its row needs --nadpisz.
  std::filesystem::create_symlink("/dev/full", "Pelny.rob");
  struct Przypadek {
    std::vector<std::string> a;
    const char* fragment;
  };
  // In the last row both files are missing and the message names lekcja.txt, so the lesson has to
  // be reported ahead of the settings file.
  const Przypadek przypadki[] = {
      {{"pokaz", "Brak.rob"}, "Brak.rob: nie ma takiego pliku"},
      {{"eksportuj", "Brak.rob"}, "Brak.rob: nie ma takiego pliku"},
      {{"pokaz", "Krotki.rob"}, "Krotki.rob: plik jest za krótki"},
      {{"utworz", "brak/katalog/U.rob"}, "brak/katalog/U.rob: nie ma takiego pliku"},
      {{"utworz", "--nadpisz", "Pelny.rob"}, "Pelny.rob: brak miejsca na dysku"},
      {{"importuj", "Brak.rob", "lekcja.txt"}, "lekcja.txt: nie można otworzyć"},
  };
  for (const auto& p : przypadki) {
    Wynik w = UruchomGrafinkaPlik(p.a);
    EXPECT_EQ(w.kod, 1) << p.fragment;
    EXPECT_TRUE(Zawiera(w.bledy, std::string("grafinka-plik: ") + p.fragment)) << w.bledy;
    EXPECT_EQ(w.wyjscie, "") << p.fragment;
  }
}

TEST(GrafinkaPlik, PokazCzytelnieBezTekstuHasla) {
  test::KatalogTymczasowy kat;
  {
    // The inner block destroys the store before the tool opens the same file.
    TMagazynUstawien m;
    m.ZerujPlik();
    m.WczytajWszystkie();
    TUstawienia& r2 = m.Rekord(2);
    r2.WartA[0] = TLiczba::z(-2.5L);
    r2.WartA[1] = TLiczba::z(0.25L);
    r2.WartC[9] = TLiczba{BrakWartosci};
    r2.Xmin = TLiczba::z(-10.0L);
    r2.Ymax = TLiczba::z(2.4L);
    r2.Tempo = 8;
    // The two options take different values so that both wordings appear: 1 reads "proponowane"
    // and 0 reads "moja". Untouched records show "brak wyboru".
    r2.OpcjaWartosci = 1;
    r2.OpcjaSkali = 0;
    r2.Zadania[2].UstawUtf8("Wyznacz wierzchołek paraboli.");
    r2.Pytania[0].Tresc.UstawUtf8("Ile miejsc zerowych?");
    for (std::size_t j = 0; j < 4; ++j) r2.Pytania[0].Odpowiedzi[j].UstawUtf8(std::to_string(j));
    // Counted from 1, so 3 must come out as the letter C, whose answer text is "2". Number, letter
    // and text all differ, and a shift by one would show.
    r2.Pytania[0].NrDobrej = 3;
    // Pytania[1] stays empty, so this question comes after the first empty one and must be listed
    // as hidden, under number 3.
    r2.Pytania[2].Tresc.UstawUtf8("ukryte");
    m.Rekord(0) = r2;  // the whole record, tasks and test included
    m.Otworz();
    m.ZapiszRekord(2);
    m.Zamknij();
    m.ZapiszHaslo("Sekr3");
  }
  Wynik w = UruchomGrafinkaPlik({"pokaz", "Ustawienia.rob"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  const std::string& o = w.wyjscie;
  // Each entry is a run of adjacent lines, so it also checks what is not printed: kind 5 goes from
  // its heading straight to Tempo, and kind 3 has values a but no b or c before the scale.
  const char* oczekiwane[] = {
      "Hasło nauczyciela: ustawione\n",
      "=== Rodzaj 2: Fun. kwadratowa ===\n"
      "Własne wartości a: -2,5; 0,25; 0; 0; 0; 0; 0; 0; 0; 0\n"
      "Własne wartości b: 0; 0; 0; 0; 0; 0; 0; 0; 0; 0\n"
      "Własne wartości c: 0; 0; 0; 0; 0; 0; 0; 0; 0; 100000000000\n"
      "Własna skala: Xmin = -10, Xmax = 0, Ymin = 0, Ymax = 2,4\n"
      "Tempo: 8\n"
      "Opcja wartości: proponowane\n"
      "Opcja skali: moja\n"
      "Zadania (niepuste linie):\n"
      "  3: Wyznacz wierzchołek paraboli.\n"
      "Test:\n"
      "  Pytanie 1: Ile miejsc zerowych?\n"
      "    A: 0\n    B: 1\n    C: 2\n    D: 3\n"
      "    Dobra odpowiedź: C\n"
      "  Pytania ukryte za pierwszym pustym (test ich nie pokazuje): 3\n",
      "=== Rodzaj 5: Sinusoida ===\nTempo: 5\nZadania: brak\nTest: brak pytań\n",
      "=== Rodzaj 3: Hiperbola ===\nWłasne wartości a: 0; 0; 0; 0; 0; 0; 0; 0; 0; 0\nWłasna skala:",
      "Opcja wartości: brak wyboru\nOpcja skali: brak wyboru\n",
  };
  for (const char* f : oczekiwane) EXPECT_TRUE(Zawiera(o, f)) << f << "\n---\n" << o;
  // The output may tell that a password is set, never what it is.
  EXPECT_FALSE(Zawiera(o, "Sekr3"));
  for (int k = 1; k <= 11; ++k)
    EXPECT_TRUE(Zawiera(o, "=== Rodzaj " + std::to_string(k) + ": " + NazwaRodzaju(k) + " ===")) << k;

  TMagazynUstawien m;
  m.CzyscHaslo();
  EXPECT_TRUE(Zawiera(UruchomGrafinkaPlik({"pokaz", "Ustawienia.rob"}).wyjscie,
                      "Hasło nauczyciela: nie ustawione\n"));
}

// Written exactly as eksportuj prints it, name in the heading included, because the export is
// later compared with this text as a whole.
const char* const Lekcja =
    "=== RODZAJ 7: Funkcja tangens ===\n"
    "--- ZADANIA ---\n"
    "Zadanie: narysuj tg x na przedziale (-pi/2, pi/2).\n"
    "--- TEST ---\n"
    "PYTANIE: Okres tangensa?\n"
    "A: pi\n"
    "B: 2pi\n"
    "C: pi/2\n"
    "D: brak\n"
    "DOBRA: A\n";

TEST(GrafinkaPlik, EksportIImportPrzenosza) {
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "A.rob"}).kod, 0);
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "B.rob"}).kod, 0);
  {
    // Only B has a password. Commands on A run without input, and those on B are given "abc".
    TMagazynUstawien m("B.rob");
    m.ZapiszHaslo("abc");
  }
  std::ofstream("lekcja.txt") << Lekcja;
  Wynik w = UruchomGrafinkaPlik({"importuj", "A.rob", "lekcja.txt"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(Zawiera(w.wyjscie, "7")) << w.wyjscie;

  w = UruchomGrafinkaPlik({"eksportuj", "A.rob", "7"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(w.wyjscie, Lekcja);
  std::ofstream("z-A.txt") << w.wyjscie;

  // Into another file: kind 7 becomes A's, the password and the rest stay B's.
  Plik b = test::CzytajBajty("B.rob");
  ASSERT_EQ(UruchomGrafinkaPlik({"importuj", "B.rob", "z-A.txt"}, "abc\n").kod, 0);
  Plik a = test::CzytajBajty("A.rob"), b2 = test::CzytajBajty("B.rob");
  for (std::size_t i = 0; i < b2.size(); ++i) {
    // Within record 7 the tasks and the test fill offsets 364 to 38063, which is 37700 bytes.
    // Those must equal A's; everything before and after them, the password from 38064 on included,
    // must still be B's.
    bool lekcja7 = i >= 6 * R + 364 && i < 6 * R + 38064;
    ASSERT_EQ(b2[i], lekcja7 ? a[i] : b[i]) << i;
  }
  // Exporting all kinds and importing them back leaves the file as it was.
  w = UruchomGrafinkaPlik({"eksportuj", "B.rob"}, "abc\n");
  ASSERT_EQ(w.kod, 0) << w.bledy;
  for (int k = 1; k <= 11; ++k)
    EXPECT_TRUE(Zawiera(w.wyjscie, "=== RODZAJ " + std::to_string(k) + ": ")) << k;
  std::ofstream("wszystkie.txt") << w.wyjscie;
  ASSERT_EQ(UruchomGrafinkaPlik({"importuj", "B.rob", "wszystkie.txt"}, "abc\n").kod, 0);
  EXPECT_EQ(test::CzytajBajty("B.rob"), b2);
}

TEST(GrafinkaPlik, ZlaLekcjaNieZmieniaPliku) {
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  Plik przed = test::CzytajBajty("U.rob");
  struct Przypadek {
    std::string tekst;
    const char* fragment;
  };
  const Przypadek przypadki[] = {
      {std::string(Lekcja) +
           "=== RODZAJ 5 ===\n--- ZADANIA ---\n--- TEST ---\nPYTANIE: x\nA: a\nB: b\nC: c\n",
       "zla.txt:14: "},
      {"=== RODZAJ 15 ===\n", "zla.txt:1: nieznany rodzaj 15"},
      {"=== RODZAJ 5 ===\n--- ZADANIA ---\n\xC5\n", "zla.txt:3: tekst nie jest w UTF-8"},
  };
  for (const auto& p : przypadki) {
    std::ofstream("zla.txt", std::ios::binary) << p.tekst;
    Wynik w = UruchomGrafinkaPlik({"importuj", "U.rob", "zla.txt"});
    EXPECT_EQ(w.kod, 1) << p.fragment;
    EXPECT_TRUE(Zawiera(w.bledy, p.fragment)) << w.bledy;
    // All rows are compared with the same starting bytes, so a change made by one row would fail
    // the later ones too.
    EXPECT_EQ(test::CzytajBajty("U.rob"), przed) << p.fragment;
  }
}

}  // namespace
}  // namespace grafinka
