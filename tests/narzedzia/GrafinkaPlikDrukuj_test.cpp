// SPDX-License-Identifier: GPL-3.0-or-later
// grafinka-plik drukuj, run as a separate program in a fresh folder; the PDFs
// are read back with poppler.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "settings/Ustawienia.h"
#include "wspolne/Etykiety.h"
#include "wspolne/Pomoc.h"
#include "wspolne/Rekord.h"

namespace grafinka {
namespace {

namespace fs = std::filesystem;
using Wynik = test::TWynikNarzedzia;
using test::UruchomGrafinkaPlik;

// Searches byte by byte, so Polish letters match only in the same UTF-8 form. An empty fragment is
// found in every text, so a table row that expects no error text needs its own check that standard
// error is empty.
bool Zawiera(const std::string& t, const std::string& f) { return t.find(f) != std::string::npos; }

using test::Tymczasowe;

// A settings file whose kind 6 has two questions and three task lines.
void PrzygotujPlik(const char* haslo) {
  // The file has to exist with its default records before record 6 can be changed. The unnamed
  // store is destroyed at the semicolon, so it is gone before the next line opens the same file.
  TMagazynUstawien("U.rob").ZerujPlik();
  test::ZmienCalyRekord("U.rob", 6, [](TUstawienia& r) {
    // Column 0 is the question and columns 1 to 4 are the answers A to D.
    const char* pytania[2][5] = {{"Ile wynosi cos 0?", "0", "1", "-1", "pół"},
                                 {"Gdzie cosinus jest ujemny?", "W I ćwiartce", "W II i III ćwiartce",
                                  "Zawsze", "Nigdy, bo źródło jest dodatnie"}};
    for (int q = 0; q < 2; ++q) {
      r.Pytania[q].Tresc.UstawUtf8(pytania[q][0]);
      // Column 0 is skipped with k + 1: for q = 1 and k = 3 this reads pytania[1][4], the answer
      // the key test later finds printed as "D. Nigdy, bo źródło jest dodatnie".
      for (int k = 0; k < 4; ++k) r.Pytania[q].Odpowiedzi[k].UstawUtf8(pytania[q][k + 1]);
    }
    // The right answer is counted from 1, so 2 means B in both questions; the key page is expected
    // to read "1. B" and "2. B".
    r.Pytania[0].NrDobrej = 2;
    r.Pytania[1].NrDobrej = 2;
    r.Zadania[0].UstawUtf8("Zadanie 1. Narysuj wykres y = cos x.");
    // Index 1 stays empty, which leaves a gap between the task lines; the tests check that the
    // text after a gap is still printed.
    r.Zadania[2].UstawUtf8("Zadanie 2. Odczytaj miejsca zerowe – żółw też umie.");
    // Typed with the letters "pi", but expected in the PDF as "cos(2π)", so this line also covers
    // the conversion of the symbol.
    r.Zadania[3].UstawUtf8("Zadanie 3. Ile wynosi cos(2pi)?");
    // This line divides the tasks from their answers. A pupil's printout must contain neither it
    // nor the text after it; with the key, the answer at index 6 comes out on a page of its own.
    r.Zadania[5].UstawUtf8("ODPOWIEDZI");
    r.Zadania[6].UstawUtf8("3. Jeden, bo cos 2pi = 1.");
  });
  TMagazynUstawien m("U.rob");
  // An empty password leaves a file for which the key is printed without asking; callers pass ""
  // when the password is not what they test.
  m.ZapiszHaslo(haslo);
}

// Bad arguments must be told apart from failed work: exit code 2 with the usage line, where a
// failure of the file or the disk gives 1. The settings file is sound and kind 6 is printable, so
// only the arguments can be the cause.
TEST(GrafinkaPlikDrukuj, ZleUzycieKod2BezPliku) {
  test::KatalogTymczasowy kat;
  PrzygotujPlik("");
  // Each row breaks one rule: a kind outside 1 to 11, no output name or two, a group count of 1 or
  // 5 (4 is accepted in a later test), a set number of 10000, thresholds that are four instead of
  // five, that repeat 55 or that go above 100, and options that exclude each other.
  const std::vector<std::vector<std::string>> zle = {
      {"drukuj"},
      {"drukuj", "U.rob", "-o", "a.pdf"},
      {"drukuj", "U.rob", "12", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6"},
      {"drukuj", "U.rob", "6", "-o"},
      {"drukuj", "U.rob", "6", "12", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "--wszystko", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "-o", "a.pdf", "-o", "b.pdf"},
      {"drukuj", "U.rob", "6", "--grupy", "1", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "--grupy", "5", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "--grupy", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "--zestaw", "10000", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "--progi", "40,55,75,90", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "--progi", "40,55,55,90,100", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "--progi", "40,55,75,90,101", "-o", "a.pdf"},
      {"drukuj", "U.rob", "6", "--zadania", "--karta", "-o", "a.pdf"},
      {"drukuj", "U.rob", "2", "--rysunek", "--uklad", "-o", "a.pdf"},
      {"drukuj", "U.rob", "2", "5", "--uklad", "-o", "a.pdf"},
      {"drukuj", "U.rob", "2", "--rysunek", "--klucz", "-o", "a.pdf"},
  };
  for (const auto& a : zle) {
    Wynik w = UruchomGrafinkaPlik(a);
    EXPECT_EQ(w.kod, 2) << a.size();
    EXPECT_TRUE(Zawiera(w.bledy, "grafinka-plik drukuj PLIK RODZAJ")) << w.bledy;
  }
  // Nothing in the loop deletes files, so one check after it covers all the rows. The name b.pdf
  // belongs to the row with two -o options.
  EXPECT_FALSE(fs::exists("a.pdf"));
  EXPECT_FALSE(fs::exists("b.pdf"));
}

// One run against the file made by PrzygotujPlik: what is stored, what is typed and what must come
// out. The jestKlucz field matters only where kod is 0, because the loop moves on before it opens
// a PDF for a refused run.
struct TKlucz {
  const char* haslo;    // stored password
  const char* wejscie;  // standard input; nullptr: not given
  bool klucz;           // --klucz
  int kod;
  const char* bledy;  // part of the error text
  bool jestKlucz;     // the PDF has the key page
};

// The key page needs both --klucz and the stored password. The first row prints the plain test
// from a file with a password and gives no input, so the ordinary printout must not depend on one.
TEST(GrafinkaPlikDrukuj, KluczTylkoZHaslemNauczyciela) {
  GRAFINKA_PDF_NA_HOSCIE();
  // The password is accepted with or without a line end. The refused ones differ only in the case
  // of the first letter, or begin with the right password and go on ("Łoś12"), so neither a loose
  // nor a prefix comparison would pass. Empty input is reported as not given, not as wrong.
  const TKlucz przypadki[] = {
      {"Łoś1", nullptr, false, 0, "", false},
      {"Łoś1", "Łoś1\n", true, 0, "", true},
      {"Łoś1", "Łoś1", true, 0, "", true},
      {"Łoś1", "łoś1\n", true, 1, "błędne hasło nauczyciela; klucza odpowiedzi nie zapisano", false},
      {"Łoś1", "Łoś12\n", true, 1, "błędne hasło nauczyciela", false},
      {"Łoś1", "", true, 1, "nie podano hasła nauczyciela", false},
      // No password set: nothing is asked.
      {"", "", true, 0, "", true},
  };
  for (const TKlucz& p : przypadki) {
    SCOPED_TRACE(std::string(p.haslo) + " / " + (p.wejscie ? p.wejscie : "(none)"));
    // A new folder for each row: the output name is the same every time and --nadpisz is not used,
    // so a test.pdf left by one row would make the next one fail.
    test::KatalogTymczasowy kat;
    PrzygotujPlik(p.haslo);
    std::vector<std::string> a = {"drukuj", "U.rob", "6", "-o", "test.pdf"};
    if (p.klucz) a.push_back("--klucz");
    // A null pointer must not be turned into a std::string, so a row without input runs with an
    // empty one.
    const std::string wejscie = p.wejscie ? p.wejscie : "";
    Wynik w = UruchomGrafinkaPlik(a, p.wejscie ? wejscie : std::string());
    EXPECT_EQ(w.kod, p.kod) << w.bledy;
    EXPECT_TRUE(Zawiera(w.bledy, p.bledy)) << w.bledy;
    if (p.kod != 0) {
      // A refused key must not leave a test without its key behind either; the whole output is
      // given up.
      EXPECT_FALSE(fs::exists("test.pdf"));
      continue;
    }
    // The check of p.bledy above passes for any text when the fragment is empty, so silence on
    // success is tested here.
    EXPECT_EQ(w.bledy, "");
    EXPECT_TRUE(Zawiera(w.wyjscie, "test.pdf")) << w.wyjscie;
    const std::string t = test::TekstPdf("test.pdf");
    EXPECT_TRUE(Zawiera(t, "Test: Cosinusoida")) << t;
    EXPECT_TRUE(Zawiera(t, "D. Nigdy, bo źródło jest dodatnie")) << t;
    // Compared as two booleans, so the test fails both when the key is absent and when it appears
    // without being asked for.
    EXPECT_EQ(Zawiera(t, "Klucz odpowiedzi"), p.jestKlucz) << t;
    if (p.jestKlucz) {
      // The page count serves as the page number, so only the last page is read. The key has to
      // stand there by itself, without the questions, so that it can be kept apart from the
      // pupils' sheets.
      const std::string ostatnia = test::TekstPdf("test.pdf", test::StronyPdf("test.pdf"));
      EXPECT_TRUE(Zawiera(ostatnia, "Klucz odpowiedzi\n")) << ostatnia;
      EXPECT_TRUE(Zawiera(ostatnia, "1. B\n2. B\n")) << ostatnia;
      EXPECT_FALSE(Zawiera(ostatnia, "Ile wynosi")) << ostatnia;
    }
  }
}

// The file has a password and none is given: the tasks alone must print without it.
TEST(GrafinkaPlikDrukuj, ZadaniaKazdaLinia) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  PrzygotujPlik("abc");
  Wynik w = UruchomGrafinkaPlik({"drukuj", "U.rob", "6", "--zadania", "-o", "zadania.pdf"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  const std::string t = test::TekstPdf("zadania.pdf");
  const std::size_t a = t.find("Zadanie 1. Narysuj wykres y = cos x.");
  const std::size_t b = t.find("Zadanie 2. Odczytaj miejsca zerowe – żółw też umie.");
  const std::size_t c = t.find("Zadanie 3. Ile wynosi cos(2π)?");
  // std::string::npos is the largest size_t, so a text that was not found can never be below the
  // next position. With c checked separately, the chain proves that all three were found and in
  // this order.
  EXPECT_TRUE(a < b && b < c && c != std::string::npos) << t;
  EXPECT_TRUE(Zawiera(t, "Cosinusoida – zadania")) << t;
  EXPECT_TRUE(test::CzcionkiOsadzone("zadania.pdf"));
}

TEST(GrafinkaPlikDrukuj, IstniejacyPlikTylkoZNadpisz) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  PrzygotujPlik("");
  // The temporary stream is closed at the end of the statement, so the ten bytes are on disk
  // before the tool starts.
  std::ofstream("test.pdf") << "moja praca";
  Wynik w = UruchomGrafinkaPlik({"drukuj", "U.rob", "6", "-o", "test.pdf"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Zawiera(w.bledy, "test.pdf: plik już istnieje; aby go zastąpić, dodaj --nadpisz")) << w.bledy;
  // The content is compared, not just the presence of the file: a refusal that came after the file
  // had been opened for writing would have emptied it.
  EXPECT_EQ(test::CzytajBajty("test.pdf"),
            std::vector<unsigned char>({'m', 'o', 'j', 'a', ' ', 'p', 'r', 'a', 'c', 'a'}));
  w = UruchomGrafinkaPlik({"drukuj", "U.rob", "6", "-o", "test.pdf", "--nadpisz"});
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(Zawiera(test::TekstPdf("test.pdf"), "Test: Cosinusoida"));
}

// The arguments are correct here and the work itself fails: exit code 1, the cause on standard
// error, nothing on standard output, and neither a partial PDF nor a temporary file left.
TEST(GrafinkaPlikDrukuj, BledyKod1BezCzesciowegoPliku) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: LD_PRELOAD fault injection (Windows has no preloading; its half is tested "
                  "through TOperacjePliku); a folder made unwritable by chattr or mode";
#else
  test::KatalogTymczasowy kat;
  PrzygotujPlik("");
  fs::create_directory("zamkniety");
  fs::create_directory("pelny");
  // The preloaded library gets the folder as an absolute path. Only the row that also sets
  // LD_PRELOAD is affected, so the other rows write under ordinary conditions.
  const std::string awaria = "GRAFINKA_AWARIA_FOLDER=" + (fs::current_path() / "pelny").string();
  // The environment entries are added for one run only. An empty wyjscie means that there is no
  // file to look for, as with /dev/full, which exists before and after.
  struct TPrzypadek {
    std::vector<std::string> argumenty;
    std::vector<std::string> srodowisko;
    const char* bledy;
    const char* wyjscie;  // the file that must not appear
  };
  // Kind 3 is left as ZerujPlik made it, so it has neither questions nor tasks, and each of the
  // two printouts must say which one it lacks. The last row adds --nadpisz so that the device is
  // refused for what it is and not for existing already.
  const TPrzypadek przypadki[] = {
      {{"drukuj", "Brak.rob", "6", "-o", "a.pdf"}, {}, "Brak.rob: nie ma takiego pliku", "a.pdf"},
      {{"drukuj", "U.rob", "3", "-o", "a.pdf"},
       {},
       "Ten test nie ma jeszcze pytań. Nie ma czego drukować. Pliku PDF nie zapisano.",
       "a.pdf"},
      {{"drukuj", "U.rob", "3", "--zadania", "-o", "a.pdf"}, {}, "Nie ma jeszcze tekstu zadań.", "a.pdf"},
      {{"drukuj", "U.rob", "6", "-o", "zamkniety/a.pdf"},
       {},
       "brak prawa zapisu w folderze",
       "zamkniety/a.pdf"},
      {{"drukuj", "U.rob", "6", "-o", "pelny/a.pdf"},
       {"LD_PRELOAD=" GRAFINKA_AWARIA, awaria},
       "„pelny/a.pdf”: brak miejsca na dysku.",
       "pelny/a.pdf"},
      {{"drukuj", "U.rob", "6", "-o", "/dev/full", "--nadpisz"},
       {},
       "„/dev/full”: to nie jest zwykły plik.",
       ""},
  };
  test::FolderBezZapisu blokada(fs::current_path() / "zamkniety");
  // Without this check a folder that still accepts writes would let the "zamkniety" row succeed,
  // and the failure would point at the tool instead of the set-up.
  ASSERT_TRUE(blokada.Czynny());
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.argumenty[1] + " -o " + p.argumenty[p.argumenty.size() - 1]);
    Wynik w = UruchomGrafinkaPlik(p.argumenty, {}, p.srodowisko);
    EXPECT_EQ(w.kod, 1) << w.bledy;
    EXPECT_TRUE(Zawiera(w.bledy, p.bledy)) << w.bledy;
    EXPECT_EQ(w.wyjscie, "");
    if (*p.wyjscie) {
      EXPECT_FALSE(fs::exists(p.wyjscie));
    }
  }
  // Checked after all the rows, in each folder the runs could have written to; a temporary file
  // left by any of them would still be there.
  for (const char* f : {".", "zamkniety", "pelny"}) EXPECT_EQ(Tymczasowe(f), 0) << f;
  struct stat st;
  // The device has to be a device still: a tool that replaced its target by renaming a finished
  // file over it would have left a regular file here.
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
#endif
}

// A target that cannot take the PDF is named for what it is, before the
// password is asked.
TEST(GrafinkaPlikDrukuj, CelBezPlikuNazwanyPrzedHaslem) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: symbolic links and devices (/dev/full) among the cases";
#else
  test::KatalogTymczasowy kat;
  // The file has a password and the runs ask for the key, so a prompt would come if the target
  // were not examined first.
  PrzygotujPlik("Kot");
  fs::create_directory("folder");
  // The link points at a name that does not exist. A check that follows links would find nothing
  // there and could go on to create nie-ma.pdf through it.
  fs::create_symlink("nie-ma.pdf", "wiszace.pdf");
  const std::pair<const char*, const char*> przypadki[] = {
      {"/dev/full", "„/dev/full”: to nie jest zwykły plik."},
      {"folder", "„folder”: to jest katalog."},
      {"wiszace.pdf", "„wiszace.pdf”: to nie jest zwykły plik, tylko dowiązanie symboliczne."},
      {"brak/a.pdf", "„brak/a.pdf”: brak katalogu docelowego „"},
  };
  for (const auto& [cel, tekst] : przypadki) {
    // Both ways must give the same message: advice to add --nadpisz would be no help for a target
    // that cannot be replaced.
    for (bool nadpisz : {false, true}) {
      SCOPED_TRACE(std::string(cel) + (nadpisz ? " --nadpisz" : ""));
      std::vector<std::string> a = {"drukuj", "U.rob", "6", "--klucz", "-o", cel};
      if (nadpisz) a.push_back("--nadpisz");
      Wynik w = UruchomGrafinkaPlik(a, "zle\n");  // a wrong password would be named first
      EXPECT_EQ(w.kod, 1);
      EXPECT_TRUE(Zawiera(w.bledy, tekst)) << w.bledy;
      EXPECT_FALSE(Zawiera(w.bledy, "już istnieje")) << w.bledy;
      // Neither a prompt nor a complaint about the password may show, which proves that the target
      // is judged first.
      EXPECT_FALSE(Zawiera(w.bledy, "hasło")) << w.bledy;
      EXPECT_EQ(w.wyjscie, "");
    }
  }
  // The link itself must survive, its target must not have been created, and nothing may have been
  // put inside the folder.
  EXPECT_TRUE(fs::is_symlink("wiszace.pdf"));
  EXPECT_FALSE(fs::exists("nie-ma.pdf"));
  EXPECT_TRUE(fs::is_empty("folder"));
#endif
}

// A damaged record, or a file of nothing but, prints nothing and writes no file.
TEST(GrafinkaPlikDrukuj, UszkodzonyRekordBezPliku) {
  test::KatalogTymczasowy kat;
  PrzygotujPlik("");
  // Two bytes, "x" and 0x1F: the control character is second, and the message counts from 1, so
  // index 1 and answer 0 become "pytanie 2, odpowiedź 1" and "pozycji 2".
  test::ZmienCalyRekord("U.rob", 6, [](TUstawienia& r) { r.Pytania[1].Odpowiedzi[0].UstawBajty("x\x1F"); });
  // Read after the change to kind 6, so the buffer carries that damage as well and writing it back
  // keeps both records damaged.
  auto b = test::CzytajBajty("U.rob");
  // Record 5 starts after four whole ones. Offset 25464 is the length byte of the first question,
  // which comes after the task lines: 364 + 100 * 251 = 25464. The value 251 is one more than the
  // 250 characters the field holds.
  b[4 * RozmiarRekordu + 25464] = 251;  // kind 5, question 1
  test::ZapiszBajty("U.rob", b);
  Wynik w = UruchomGrafinkaPlik({"drukuj", "U.rob", "6", "-o", "a.pdf"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Zawiera(w.bledy,
                      "U.rob: rekord rodzaju 6 (Cosinusoida) jest uszkodzony (pytanie 2, odpowiedź 1: znak "
                      "sterujący 0x1F na pozycji 2); pliku PDF nie zapisano"))
      << w.bledy;
  EXPECT_EQ(w.wyjscie, "");
  EXPECT_FALSE(fs::exists("a.pdf"));
  // Only the tasks are asked for, yet the damage is in a question: the record is judged as a whole
  // before any part of it is printed.
  w = UruchomGrafinkaPlik({"drukuj", "U.rob", "5", "--zadania", "-o", "a.pdf"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Zawiera(w.bledy, "(pytanie 1, treść: długość 251, a pole mieści 250 znaków)")) << w.bledy;
  EXPECT_FALSE(fs::exists("a.pdf"));

  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 los(8);
  for (auto& c : b) c = static_cast<unsigned char>(los());
  test::ZapiszBajty("U.rob", b);
  // With no sound record left, the first, a middle and the last kind must all get the message
  // about the whole file, not one about a single record.
  for (const char* k : {"1", "6", "11"}) {
    w = UruchomGrafinkaPlik({"drukuj", "U.rob", k, "-o", "a.pdf"});
    EXPECT_EQ(w.kod, 1) << k;
    EXPECT_TRUE(Zawiera(w.bledy, "U.rob: to nie jest plik ustawień Grafinki")) << w.bledy;
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_FALSE(fs::exists("a.pdf"));
  }
}

// The same command gives the pupils' sheet or the teacher's. Without --klucz the answers are left
// out silently and no password is needed; with it, a wrong password stops the whole printout, the
// tasks included.
TEST(GrafinkaPlikDrukuj, OdpowiedziDoZadanTylkoZKluczemIHaslem) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  PrzygotujPlik("Łoś1");
  Wynik w = UruchomGrafinkaPlik({"drukuj", "U.rob", "6", "--zadania", "-o", "uczen.pdf"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  const std::string uczen = test::TekstPdf("uczen.pdf");
  EXPECT_TRUE(Zawiera(uczen, "Zadanie 3. Ile wynosi cos(2π)?")) << uczen;
  EXPECT_FALSE(Zawiera(uczen, "ODPOWIEDZI")) << uczen;
  EXPECT_FALSE(Zawiera(uczen, "Jeden, bo")) << uczen;

  w = UruchomGrafinkaPlik({"drukuj", "U.rob", "6", "--zadania", "--klucz", "-o", "zle.pdf"}, "łoś1\n");
  EXPECT_EQ(w.kod, 1);
  EXPECT_FALSE(fs::exists("zle.pdf"));

  w = UruchomGrafinkaPlik({"drukuj", "U.rob", "6", "--zadania", "--klucz", "-o", "klucz.pdf"}, "Łoś1\n");
  ASSERT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(Zawiera(w.wyjscie, "Zapisano zadania z odpowiedziami rodzaju 6")) << w.wyjscie;
  // The tasks take page 1 and the answers page 2, so the answers can be kept back when the sheets
  // are handed out.
  ASSERT_EQ(test::StronyPdf("klucz.pdf"), 2);
  const std::string druga = test::TekstPdf("klucz.pdf", 2);
  EXPECT_TRUE(Zawiera(druga, "Odpowiedzi do zadań")) << druga;
  EXPECT_TRUE(Zawiera(druga, "3. Jeden, bo cos 2π = 1.")) << druga;
}

// A settings file with the shipped lessons.
void PlikZGotowymiLekcjami() {
  // A failed ASSERT in a helper leaves only the helper; the failure is recorded, but the calling
  // test runs on.
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  for (const auto& e : fs::directory_iterator(fs::path(GRAFINKA_ZRODLA) / "lekcje")) {
    // Only text files whose name begins with a digit are taken as lessons. The directory is read
    // in no fixed order, so the lessons must not depend on which is imported first.
    if (e.path().extension() == ".txt" && std::isdigit(e.path().filename().string()[0])) {
      ASSERT_EQ(UruchomGrafinkaPlik({"importuj", "U.rob", e.path().string()}).kod, 0) << e.path();
    }
  }
}

// Every shipped test fits one page; the answer sheet adds one, and each
// group one more.
TEST(GrafinkaPlikDrukuj, GotoweTestyNaJednejStronieKartaDodajeStrone) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  PlikZGotowymiLekcjami();
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(k);
    const std::string r = std::to_string(k);
    // The same two output names serve all the kinds, so each run after the first needs --nadpisz.
    ASSERT_EQ(UruchomGrafinkaPlik({"drukuj", "U.rob", r, "-o", "t.pdf", "--nadpisz"}).kod, 0);
    EXPECT_EQ(test::StronyPdf("t.pdf"), 1);
    ASSERT_EQ(UruchomGrafinkaPlik({"drukuj", "U.rob", r, "--karta", "-o", "k.pdf", "--nadpisz"}).kod, 0);
    EXPECT_EQ(test::StronyPdf("k.pdf"), 2);
    EXPECT_TRUE(Zawiera(test::TekstPdf("k.pdf", 2), "Karta odpowiedzi"));
  }
  Wynik w = UruchomGrafinkaPlik({"drukuj", "U.rob", "5", "--grupy", "4", "--zestaw", "12", "--karta",
                                 "--klucz", "--progi", "30,50,70,85,98", "-o", "g.pdf"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  // Four sheets, the answer sheet, the key, the four overlays.
  ASSERT_EQ(test::StronyPdf("g.pdf"), 10);
  // Group g is on page g + 1: for g = 2 that is page 3 with "Grupa C (zestaw 12)". Without the
  // cast, 'A' + 2 would be the number 67.
  for (int g = 0; g < 4; ++g)
    EXPECT_TRUE(
        Zawiera(test::TekstPdf("g.pdf", g + 1), std::string("Grupa ") + char('A' + g) + " (zestaw 12)"));
  // Four sheets and the answer sheet come first, so the key is page 6; the overlays follow on
  // pages 7 to 10, the last one for group D.
  const std::string klucz = test::TekstPdf("g.pdf", 6);
  EXPECT_TRUE(Zawiera(klucz, "30%, 50%, 70%, 85% i 98%")) << klucz;
  EXPECT_TRUE(Zawiera(test::TekstPdf("g.pdf", 10), "Grupa: D")) << test::TekstPdf("g.pdf", 10);
}

// A booklet: each kind's tasks, then its test, each part from a new page
// under its own header, the pages numbered through.
TEST(GrafinkaPlikDrukuj, ZeszytKilkuRodzajowWKolejnosci) {
  GRAFINKA_PDF_NA_HOSCIE();
  test::KatalogTymczasowy kat;
  PlikZGotowymiLekcjami();
  std::vector<std::pair<std::string, int>> czesci;  // first line of the part, its pages
  // Each part is first printed alone, in the order the booklet should have. Its first line and
  // page count become the expectation for the booklet, so the test needs no fixed page numbers and
  // goes on working when a lesson grows.
  for (const char* k : {"5", "6", "7", "8"})
    for (const char* co : {"--zadania", "--test"}) {
      ASSERT_EQ(UruchomGrafinkaPlik({"drukuj", "U.rob", k, co, "-o", "c.pdf", "--nadpisz"}).kod, 0);
      const std::string t = test::TekstPdf("c.pdf", 1);
      czesci.push_back({t.substr(0, t.find('\n')), test::StronyPdf("c.pdf")});
    }
  Wynik w =
      UruchomGrafinkaPlik({"drukuj", "U.rob", "5", "6", "7", "8", "--zadania", "--test", "-o", "z.pdf"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  // Compared whole: the message must list the kinds in the order they were given.
  EXPECT_EQ(w.wyjscie, "Zapisano zeszyt (zadania i test) rodzajów 5, 6, 7, 8 do pliku z.pdf.\n");
  int strona = 1, razem = 0;
  for (const auto& c : czesci) razem += c.second;
  ASSERT_EQ(test::StronyPdf("z.pdf"), razem);
  for (const auto& [naglowek, strony] : czesci) {
    // A part owns the pages from strona up to strona + strony - 1. If the first part had one page
    // and the second two, the second would own pages 2 and 3. Each of them must repeat the part's
    // header, while the numbering runs over the whole booklet.
    for (int s = strona; s < strona + strony; ++s) {
      const std::string t = test::TekstPdf("z.pdf", s);
      EXPECT_EQ(t.substr(0, t.find('\n')), naglowek) << "page " << s;
      EXPECT_TRUE(Zawiera(t, "Strona " + std::to_string(s) + " z " + std::to_string(razem))) << t;
    }
    const std::string pierwsza = test::TekstPdf("z.pdf", strona);
    // The header tells which kind of part this is, and so which title its first page must carry.
    EXPECT_TRUE(Zawiera(pierwsza, naglowek.find("zadania") != std::string::npos ? "Zadania: " : "Test: "))
        << pierwsza;
    strona += strony;
  }
}

}  // namespace
}  // namespace grafinka

namespace grafinka {
namespace {

#ifndef _WIN32  // poppler runs on the host only
// The pixels of page 1 at 50 dpi that are the graph's red (dots and markers).
int CzerwonePiksele(const std::string& pdf) {
  // The tool writes its picture into the current folder under the given prefix, here strona-1.ppm
  // for a PDF of one page. A run that fails returns -1, which no pixel count can be.
  if (std::system(("pdftoppm -r 50 -f 1 -l 1 '" + pdf + "' strona 2>/dev/null").c_str()) != 0) return -1;
  // If the picture cannot be loaded the image is null and has no rows, so the count is 0. The
  // fixed format makes every pixel read as plain red, green and blue.
  const QImage s = QImage(QStringLiteral("strona-1.ppm")).convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) {
      const QRgb k = s.pixel(x, y);
      // The comparison adds 1 or 0. Full red (255, 0, 0) counts; white fails on green, and so does
      // an edge pixel half mixed with white, such as (255, 128, 128).
      n += qRed(k) > 200 && qGreen(k) < 90 && qBlue(k) < 90;
    }
  return n;
}
#endif

// One drawing to print and what must be found in it. An empty rekord keeps the default record;
// wyjscie is the complete standard output, and brak lists labels that would show that the wrong
// scale or values were used.
struct TRysunekNarzedzia {
  const char* nazwa;
  std::vector<std::string> argumenty;        // after "drukuj U.rob"
  std::function<void(TUstawienia&)> rekord;  // the kind's stored choices
  const char* wyjscie;
  std::vector<const char*> teksty, brak;  // in the PDF's text, and not
  bool wykres;                            // red graph dots on the page
};

// GoogleTest finds this function by its name and uses it in messages; without it the parameter
// would be shown as raw bytes.
void PrintTo(const TRysunekNarzedzia& p, std::ostream* o) { *o << p.nazwa; }

// Adds nothing of its own; it only ties the parameter type to the TEST_P below.
class RysunekNarzedzia : public ::testing::TestWithParam<TRysunekNarzedzia> {};

// The kind's drawing without a window: vector with its labels as text, at the
// stored scale and values or the proposed ones, the blank system to draw on.
TEST_P(RysunekNarzedzia, ZZapisanychWartosci) {
#ifdef _WIN32
  GTEST_SKIP() << "pdftotext, pdfinfo and pdffonts run on the host, not under Wine";
#else
  const TRysunekNarzedzia& p = GetParam();
  test::KatalogTymczasowy kat;
  // The tool cannot draw without the label bitmaps. The macro passes on a failure inside the
  // helper, which would otherwise not stop this test.
  ASSERT_NO_FATAL_FAILURE(test::SkopiujEtykiety());
  TMagazynUstawien("U.rob").ZerujPlik();
  // The first argument is the kind, so the record to change and the record to draw cannot differ.
  const int k = std::stoi(p.argumenty[0]);
  // An empty std::function may not be called, hence the check.
  if (p.rekord) test::ZmienCalyRekord("U.rob", k, p.rekord);
  std::vector<std::string> a = {"drukuj", "U.rob"};
  a.insert(a.end(), p.argumenty.begin(), p.argumenty.end());
  a.insert(a.end(), {"-o", "r.pdf"});
  const Wynik w = UruchomGrafinkaPlik(a);
  ASSERT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(w.wyjscie, p.wyjscie);
  EXPECT_EQ(test::StronyPdf("r.pdf"), 1);
  // No embedded picture at all: the drawing must be made of vector lines and its labels of real
  // text.
  EXPECT_EQ(test::ObrazyPdf("r.pdf"), "");
  EXPECT_TRUE(test::CzcionkiOsadzone("r.pdf"));
  const std::string t = test::TekstPdf("r.pdf");
  for (const char* e : p.teksty) EXPECT_TRUE(Zawiera(t, e)) << e << " in " << t;
  for (const char* e : p.brak) EXPECT_FALSE(Zawiera(t, e)) << e << " in " << t;
  const int czerwone = CzerwonePiksele("r.pdf");
  // Twenty pixels are allowed as a margin, so a few stray ones do not pass for a graph. The
  // equality works both ways: the blank system must have no graph.
  EXPECT_EQ(czerwone > 20, p.wykres) << czerwone;
#endif
}

// The stored number counts ten-thousandths, so C(-4) is the raw value -40000. The LL makes the
// product 64 bits wide before it is stored.
TLiczba C(int n) { return TLiczba::surowa(n * 10000LL); }

// The nazwa of each row becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores. In the text read back from a PDF the raised 2 is an ordinary
// digit, so x² - 4 is expected as "x2 − 4".
INSTANTIATE_TEST_SUITE_P(
    Przypadki, RysunekNarzedzia,
    ::testing::Values(
        // The default record stores the proposed choice: y = 40x^2 on -2..2 x -20..20.
        TRysunekNarzedzia{"proponowane",
                          {"2", "--rysunek"},
                          {},
                          "Zapisano rysunek rodzaju 2 (Fun. kwadratowa) do pliku r.pdf.\n",
                          {"Fun. kwadratowa", "-1,6", "-20", "x", "y", "y = 40x2\n"},
                          {"Narysuj"},
                          true},
        TRysunekNarzedzia{"moja_skala_i_wartosci",
                          {"2", "--rysunek"},
                          [](TUstawienia& r) {
                            // 0 selects the user's own values and scale instead of the proposed
                            // ones. With a = 1, c = -4 and b left at 0 the curve is y = x² - 4,
                            // and the proposed "40x" and "-20" must not appear.
                            r.OpcjaWartosci = r.OpcjaSkali = 0;
                            r.WartA[0] = C(1);
                            r.WartC[0] = C(-4);
                            r.Xmin = r.Ymin = C(-5);
                            r.Xmax = r.Ymax = C(5);
                          },
                          "Zapisano rysunek rodzaju 2 (Fun. kwadratowa) do pliku r.pdf.\n",
                          {"-4", "4", "y = x2 − 4\n"},
                          {"-20", "-1,6", "40x"},
                          true},
        TRysunekNarzedzia{"sinus_ostatnia_klatka",
                          {"5", "--rysunek"},
                          {},
                          "Zapisano rysunek rodzaju 5 (Sinusoida) do pliku r.pdf.\n",
                          {"π/2", "3π/2", "2π", "x", "y"},
                          {},
                          true},
        TRysunekNarzedzia{"pusty_uklad",
                          {"4", "--uklad"},
                          {},
                          "Zapisano układ współrzędnych rodzaju 4 (Okrąg) do pliku r.pdf.\n",
                          {"Okrąg", "-10", "8", "Narysuj wykres funkcji ……"},
                          {},
                          false},
        TRysunekNarzedzia{"pusty_uklad_w_mojej_skali",
                          {"2", "--uklad"},
                          [](TUstawienia& r) {
                            // Only the scale is switched to the user's own; the values do not
                            // matter, as no curve is drawn on the blank system.
                            r.OpcjaSkali = 0;
                            r.Xmin = r.Ymin = C(-5);
                            r.Xmax = r.Ymax = C(5);
                          },
                          "Zapisano układ współrzędnych rodzaju 2 (Fun. kwadratowa) do pliku r.pdf.\n",
                          {"-4", "Narysuj wykres funkcji ……"},
                          {"-20"},
                          false}),
    [](const ::testing::TestParamInfo<TRysunekNarzedzia>& i) { return std::string(i.param.nazwa); });

// Limits the scale refuses and missing label bitmaps: an error, no file.
TEST(GrafinkaPlikDrukuj, RysunekBezSkaliLubEtykietBezPliku) {
  test::KatalogTymczasowy kat;
  // The label bitmaps are not copied yet, so this sound record fails only for lack of them.
  TMagazynUstawien("U.rob").ZerujPlik();
  Wynik w = UruchomGrafinkaPlik({"drukuj", "U.rob", "2", "--rysunek", "-o", "r.pdf"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Zawiera(w.bledy, "U.rob, rodzaj 2: nie można wczytać obrazków etykiet osi")) << w.bledy;
  EXPECT_FALSE(fs::exists("r.pdf"));

  ASSERT_NO_FATAL_FAILURE(test::SkopiujEtykiety());
  test::ZmienCalyRekord("U.rob", 2, [](TUstawienia& r) {
    // The user's own scale has to be selected, or the equal limits set below would not be the ones
    // in use.
    r.OpcjaSkali = 0;
    // Equal limits give an axis of no length, and the message shows the pair as "(0; 0)".
    r.Xmin = r.Xmax = TLiczba::surowa(0);
  });
  w = UruchomGrafinkaPlik({"drukuj", "U.rob", "2", "--uklad", "-o", "r.pdf"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Zawiera(w.bledy, "U.rob, rodzaj 2: zapisana skala (0; 0)")) << w.bledy;
  EXPECT_FALSE(fs::exists("r.pdf"));
}

}  // namespace
}  // namespace grafinka
