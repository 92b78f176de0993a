// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool, run as a separate program in a fresh folder.

#ifndef _WIN32
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#endif
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "wspolne/Pomoc.h"
#include "wspolne/Rekord.h"

namespace grafinka {
namespace {

using Plik = std::vector<unsigned char>;
// Size of one record, 38072 bytes. The kinds are stored one after another from 1, so kind k starts
// at (k - 1) * R and a full file of 11 records has 418792 bytes.
constexpr std::size_t R = RozmiarRekordu;

using Wynik = test::TWynikNarzedzia;
using test::UruchomGrafinkaPlik;

bool Zawiera(const std::string& t, const std::string& f) { return t.find(f) != std::string::npos; }

// The bytes that the program's own store writes for a new file, used as the measure for the tool.
// It works in a temporary folder of its own, so a file with the default name never mixes with
// those of the calling test, which goes on using relative names in its folder afterwards.
Plik PlikDomyslny() {
  test::KatalogTymczasowy kat;
  TMagazynUstawien m;
  m.ZerujPlik();
  return test::CzytajBajty("Ustawienia.rob");
}

// The tool and the program must create the same file, byte for byte. An existing file is kept
// unless --nadpisz is given, and overwriting must leave nothing of the old content.
TEST(GrafinkaPlik, UtworzDajeTeSameBajtyCoZerujPlikINieNadpisuje) {
  test::KatalogTymczasowy kat;
  Wynik w = UruchomGrafinkaPlik({"utworz", "Nowy.rob"});
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(Zawiera(w.wyjscie, "Nowy.rob")) << w.wyjscie;
  EXPECT_EQ(w.bledy, "");
  EXPECT_EQ(test::CzytajBajty("Nowy.rob"), PlikDomyslny());

  // Thirteen records of the letter A: longer than a real file, so an overwrite that did not
  // shorten it would leave a tail and fail the comparison at the end.
  Plik inny(13 * R, 0x41);
  test::ZapiszBajty("Nowy.rob", inny);
  w = UruchomGrafinkaPlik({"utworz", "Nowy.rob"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Zawiera(w.bledy, "Nowy.rob: plik już istnieje")) << w.bledy;
  EXPECT_TRUE(Zawiera(w.bledy, "--nadpisz")) << w.bledy;
  EXPECT_EQ(w.wyjscie, "");
  // The refusal must come before anything is written, so all thirteen records are still there.
  EXPECT_EQ(test::CzytajBajty("Nowy.rob"), inny);

  // Its first record reads as holding the password "AAAAA".
  w = UruchomGrafinkaPlik({"utworz", "--nadpisz", "Nowy.rob"}, "AAAAA\n");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(test::CzytajBajty("Nowy.rob"), PlikDomyslny());
}

TEST(GrafinkaPlik, ZleUzycieKod2ZOpisemUzycia) {
  test::KatalogTymczasowy kat;
  // No command, an unknown one, too few or too many names, an unknown option, kinds just outside 1
  // to 11, a kind given as a word, and two kinds where one is allowed. No settings file is
  // prepared, so the arguments must be judged before any file is opened.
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
    // The empty row has no a[0] to name it by.
    std::string opis = a.empty() ? "(none)" : a[0] + " ... (" + std::to_string(a.size()) + ")";
    EXPECT_EQ(w.kod, 2) << opis;
    EXPECT_TRUE(Zawiera(w.bledy, "Użycie:")) << opis << ": " << w.bledy;
    EXPECT_EQ(w.wyjscie, "") << opis;
  }
  // Some rows ask utworz for a.rob with something wrong beside it; the correct half of such a
  // command must not be carried out.
  EXPECT_FALSE(std::filesystem::exists("a.rob"));
  // Help that was asked for is a success and goes to standard output, unlike the usage text after
  // a mistake, which goes to standard error.
  Wynik w = UruchomGrafinkaPlik({"--pomoc"});
  EXPECT_EQ(w.kod, 0);
  EXPECT_TRUE(Zawiera(w.wyjscie, "grafinka-plik utworz PLIK [--nadpisz]"));
  for (const char* o : {"--version", "--wersja"}) {
    w = UruchomGrafinkaPlik({o});
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.wyjscie, "grafinka-plik " GRAFINKA_WERSJA_PROJEKTU "\n");
  }
}

TEST(GrafinkaPlik, BledyPlikuKod1ZNazwaPliku) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: symbolic links and devices (/dev/full) among the cases";
#else
  test::KatalogTymczasowy kat;
  // One byte less than a record, the longest file that has nothing to show.
  test::ZapiszBajty("Krotki.rob", Plik(R - 1, 0));  // not one whole record to show
  // The tool is given an ordinary looking name that leads to a device; it must judge what the link
  // points at.
  std::filesystem::create_symlink("/dev/full", "Pelny.rob");
  struct Przypadek {
    std::vector<std::string> a;
    const char* fragment;
  };
  // Where both Brak.rob and lekcja.txt are absent the error names the lesson, so the lesson is
  // examined before the settings file.
  const Przypadek przypadki[] = {
      {{"pokaz", "Brak.rob"}, "Brak.rob: nie ma takiego pliku"},
      {{"eksportuj", "Brak.rob"}, "Brak.rob: nie ma takiego pliku"},
      {{"pokaz", "Krotki.rob"}, "Krotki.rob: plik jest za krótki"},
      {{"utworz", "brak/katalog/U.rob"}, "brak/katalog/U.rob: nie ma takiego pliku"},
      {{"utworz", "--nadpisz", "Pelny.rob"},
       "Pelny.rob: Plik ustawień Pelny.rob nie jest zwykłym plikiem (to urządzenie, potok albo plik "
       "systemowy). Nic nie zostało odczytane ani zapisane."},
      {{"pokaz", "/proc/self/status"}, "/proc/self/status: Plik ustawień /proc/self/status nie jest zwykłym"},
      {{"importuj", "/proc/self/status", "dobra.txt"}, "/proc/self/status: Plik ustawień /proc/self/status"},
      {{"importuj", "Brak.rob", "lekcja.txt"}, "lekcja.txt: nie można otworzyć"},
      // A pipe with no writer is never opened (it would wait for ever).
      {{"importuj", "Brak.rob", "potok.txt"},
       "potok.txt: to nie jest zwykły plik (to katalog, urządzenie, potok albo plik systemowy), więc nie "
       "może być plikiem lekcji"},
  };
#ifndef _WIN32
  // Asserted because without the pipe its row would get the message for an absent file instead.
  ASSERT_EQ(mkfifo("potok.txt", 0600), 0);
#endif
  // A correct lesson, so the row that uses it can fail only because of the settings file.
  std::ofstream("dobra.txt") << "=== RODZAJ 5 ===\n--- ZADANIA ---\nx\n--- TEST ---\n";
  for (const auto& p : przypadki) {
    Wynik w = UruchomGrafinkaPlik(p.a);
    EXPECT_EQ(w.kod, 1) << p.fragment;
    // The program's name and the file's must stand together before the cause, so the user can tell
    // which of the two files in a command is meant.
    EXPECT_TRUE(Zawiera(w.bledy, std::string("grafinka-plik: ") + p.fragment)) << w.bledy;
    EXPECT_EQ(w.wyjscie, "") << p.fragment;
  }
#endif
}

// Kind 2 gets a value of every sort that pokaz prints, the other kinds stay at their defaults, and
// the complete text is compared in pieces. The password is reported as set but must not be printed
// itself.
TEST(GrafinkaPlik, PokazCzytelnieBezTekstuHasla) {
  test::KatalogTymczasowy kat;
  {
    TMagazynUstawien m;
    m.ZerujPlik();
    // The stored records are loaded before one is changed; the rest then keep what the file holds.
    m.WczytajWszystkie();
    TUstawienia& r2 = m.Rekord(2);
    r2.WartA[0] = TLiczba::z(-2.5L);
    r2.WartA[1] = TLiczba::z(0.25L);
    // A field without a value holds a marker number; pokaz prints it as it is, as the last of the
    // c values, 100000000000.
    r2.WartC[9] = TLiczba{BrakWartosci};
    r2.Xmin = TLiczba::z(-10.0L);
    r2.Ymax = TLiczba::z(2.4L);
    r2.Tempo = 8;
    r2.OpcjaWartosci = 1;
    r2.OpcjaSkali = 0;
    r2.Zadania[2].UstawUtf8("Wyznacz wierzchołek paraboli.");
    r2.Pytania[0].Tresc.UstawUtf8("Ile miejsc zerowych?");
    for (std::size_t j = 0; j < 4; ++j) r2.Pytania[0].Odpowiedzi[j].UstawUtf8(std::to_string(j));
    r2.Pytania[0].NrDobrej = 3;
    // The second question stays empty, so the test ends after the first and this third one is
    // never shown to pupils. The listing has to mention its number, so the teacher learns of it.
    r2.Pytania[2].Tresc.UstawUtf8("ukryte");
    m.Rekord(0) = r2;  // the whole record, tasks and test included
    // Writing the record is bracketed by Otworz and Zamknij. The password is stored afterwards by
    // a call of its own, and the block ends before the tool runs, so the store no longer holds the
    // file.
    m.Otworz();
    m.ZapiszRekord(2);
    m.Zamknij();
    m.ZapiszHaslo("Sekr3");
  }
  // The file has a password by now, so the right answers come only with --klucz and the password
  // on standard input.
  Wynik w = UruchomGrafinkaPlik({"pokaz", "Ustawienia.rob", "--klucz"}, "Sekr3\n");
  ASSERT_EQ(w.kod, 0) << w.bledy;
  const std::string& o = w.wyjscie;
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
  EXPECT_FALSE(Zawiera(o, "Sekr3"));
  // Every kind needs a heading, even if nothing in it was changed.
  for (int k = 1; k <= 11; ++k)
    EXPECT_TRUE(Zawiera(o, "=== Rodzaj " + std::to_string(k) + ": " + NazwaRodzaju(k) + " ===")) << k;

  TMagazynUstawien m;
  m.CzyscHaslo();
  EXPECT_TRUE(Zawiera(UruchomGrafinkaPlik({"pokaz", "Ustawienia.rob"}).wyjscie,
                      "Hasło nauczyciela: nie ustawione\n"));
}

// The right answers come out only with --klucz and the password; without
// it not one key line, whether or not the file has a password, and a file
// without one is said to show its key to anyone.
TEST(GrafinkaPlik, PokazKluczTylkoZHaslem) {
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "Z.rob"}).kod, 0);
  test::ZmienCalyRekord("Z.rob", 7, [](TUstawienia& r) {
    r.Pytania[0].Tresc.UstawUtf8("Ile to tg 45°?");
    for (std::size_t j = 0; j < 4; ++j) r.Pytania[0].Odpowiedzi[j].UstawUtf8(std::to_string(j));
    r.Pytania[0].NrDobrej = 2;
  });
  // Copied before the password is set, so the two files hold the same test and differ only in
  // having one.
  std::filesystem::copy_file("Z.rob", "B.rob");
  // A file without a password is not asked for the present one, so the input is just the new
  // password and its repeat.
  ASSERT_EQ(UruchomGrafinkaPlik({"haslo", "Z.rob"}, "ab1\nab1\n").kod, 0);
  const char* const BezHasla =
      "Uwaga: plik nie ma hasła, więc klucz odpowiedzi jego testów może zobaczyć każdy, kto może go "
      "czytać.\n";
  // The klucz and uwaga fields are what the output must show, not what is asked for: a wrong
  // password asks for the key and gets none.
  struct Przypadek {
    std::vector<std::string> a;
    std::string wejscie;
    int kod;
    bool klucz, uwaga;
  };
  // The warning belongs to the file without a password, whether or not the key was asked for. With
  // a password, the wrong one and an empty input both end with exit code 1.
  const Przypadek przypadki[] = {
      {{"pokaz", "Z.rob"}, "", 0, false, false},
      {{"pokaz", "B.rob"}, "", 0, false, true},
      {{"pokaz", "--klucz", "Z.rob"}, "ab1\n", 0, true, false},
      {{"pokaz", "Z.rob", "--klucz"}, "zle\n", 1, false, false},
      {{"pokaz", "Z.rob", "--klucz"}, "", 1, false, false},
      {{"pokaz", "B.rob", "--klucz"}, "", 0, true, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.a[1] + " " + (p.a.size() > 2 ? p.a[2] : "") + " <" + p.wejscie);
    Wynik w = UruchomGrafinkaPlik(p.a, p.wejscie);
    EXPECT_EQ(w.kod, p.kod) << w.bledy;
    EXPECT_EQ(Zawiera(w.wyjscie, "    Dobra odpowiedź: B\n"), p.klucz) << w.wyjscie;
    // The first check looks for the letter B only; this one makes sure that no key line with
    // another letter came out.
    if (!p.klucz) {
      EXPECT_FALSE(Zawiera(w.wyjscie, "Dobra odpowiedź")) << w.wyjscie;
    }
    EXPECT_EQ(Zawiera(w.wyjscie, BezHasla), p.uwaga) << w.wyjscie;
    if (p.kod == 0) {
      EXPECT_TRUE(Zawiera(w.wyjscie, "  Pytanie 1: Ile to tg 45°?\n"));
    }
    // The listing must say that the key was left out, or a teacher could take the test for one
    // without right answers.
    if (p.kod == 0 && !p.klucz) {
      EXPECT_TRUE(Zawiera(w.wyjscie, "Klucz odpowiedzi: pominięty (pokazuje go opcja --klucz).\n"));
    }
  }
}

// Root clears a password nobody knows, after a warning; anyone else is refused.
TEST(GrafinkaPlik, HasloZerujTylkoRoot) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: runs in a forked child as user nobody";
#else
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  ASSERT_EQ(UruchomGrafinkaPlik({"haslo", "U.rob"}, "ucz\nucz\n").kod, 0);
  // Taken after the password is set, so the comparison below also proves that the refused command
  // left the password in place.
  const Plik przed = test::CzytajBajty("U.rob");
  // Refused to a user who may write the file (as user nobody when we are root).
  ::chmod(".", 0777);
  ::chmod("U.rob", 0666);
  // A root process gives up its rights through setpriv and runs the tool as user 65534 without
  // extra groups; anyone else already is an ordinary user and runs it directly.
  const bool root = geteuid() == 0;
  const Wynik n = root ? test::UruchomProgram("/usr/bin/setpriv",
                                              {"--reuid=65534", "--regid=65534", "--clear-groups",
                                               GRAFINKA_BUDOWA "/grafinka-plik", "haslo", "--zeruj", "U.rob"})
                       : UruchomGrafinkaPlik({"haslo", "--zeruj", "U.rob"});
  EXPECT_EQ(n.kod, 1);
  EXPECT_TRUE(Zawiera(n.bledy,
                      "U.rob: haslo --zeruj może wykonać tylko administrator (root); plik nie "
                      "został zmieniony"))
      << n.bledy;
  EXPECT_EQ(test::CzytajBajty("U.rob"), przed);
  // The refusal has been tested by now; only the successful clearing needs root.
  if (!root) GTEST_SKIP() << "clearing is root's: not root here";
  // Root too writes only where nobody else may.
  ::chmod(".", 0700);
  ::chmod("U.rob", 0600);
  Wynik w = UruchomGrafinkaPlik({"haslo", "--zeruj", "U.rob"});
  EXPECT_EQ(w.kod, 0) << w.bledy;
  // The warning goes to standard error and the result to standard output, so a script that reads
  // the result still leaves the warning visible.
  EXPECT_TRUE(Zawiera(w.bledy,
                      "grafinka-plik: uwaga: hasło nauczyciela pliku U.rob zostanie usunięte bez "
                      "pytania o nie"))
      << w.bledy;
  EXPECT_EQ(w.wyjscie, "Usunięto hasło nauczyciela z U.rob.\n");
  EXPECT_TRUE(Zawiera(UruchomGrafinkaPlik({"pokaz", "U.rob"}).wyjscie, "Hasło nauczyciela: nie ustawione\n"));
#endif
}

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

// The school's grafinka.conf keeps editing and keys to its group: a user
// outside it (user nobody when we are root) gets no key and changes nothing
// by any command of the tool, but may still look at the lessons.
TEST(GrafinkaPlik, PozaGrupaEdycjiBezKluczaIZmian) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: Unix groups of the school's settings";
#else
  test::KatalogTymczasowy kat;
  // The tool looks for its settings relative to its own place, so a copy in usr/bin beside
  // etc/grafinka reads this test's grafinka.conf and not the one of the computer.
  std::filesystem::create_directories("usr/bin");
  std::filesystem::create_directories("etc/grafinka");
  std::filesystem::copy_file(GRAFINKA_BUDOWA "/grafinka-plik", "usr/bin/grafinka-plik");
  // No such group exists, so no user can be a member of it.
  std::ofstream("etc/grafinka/grafinka.conf") << "# pracownia\nedycja = grupa-ktorej-nie-ma-25\n";
  // Prepared with the ordinary tool and not with the copy, so the editing group does not stand in
  // the way yet.
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  std::ofstream("lekcja.txt") << Lekcja;
  ASSERT_EQ(UruchomGrafinkaPlik({"importuj", "U.rob", "lekcja.txt"}).kod, 0);
  // Open to everybody, so that only the editing group refuses user nobody.
  std::filesystem::permissions(kat.sciezka(), std::filesystem::perms(0777));
  ::chmod("U.rob", 0666);
  const Plik przed = test::CzytajBajty("U.rob");
  const std::string program = (kat.sciezka() / "usr/bin/grafinka-plik").string();
  // Runs the copy as somebody outside the group. For root, the setpriv options and the program's
  // path are put before the tool's own arguments; others start the copy directly.
  auto uruchom = [&](std::vector<std::string> a, const std::string& wejscie = {}) {
    if (geteuid() != 0) return test::UruchomProgram(program, std::move(a), wejscie);
    a.insert(a.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", program});
    return test::UruchomProgram("/usr/bin/setpriv", std::move(a), wejscie);
  };
  const std::vector<std::vector<std::string>> polecenia = {
      {"pokaz", "U.rob", "--klucz"},
      {"eksportuj", "U.rob"},
      {"eksportuj", "U.rob", "7"},
      {"importuj", "U.rob", "lekcja.txt"},
      {"haslo", "U.rob"},
      {"utworz", "U.rob", "--nadpisz"},
      {"drukuj", "U.rob", "7", "--klucz", "-o", "k.pdf"},
      {"drukuj", "U.rob", "7", "--zadania", "--klucz", "-o", "z.pdf"},
  };
  for (const auto& a : polecenia) {
    SCOPED_TRACE(a[0] + " " + a.back());
    // The input would serve both as a password and as a new one with its repeat, so a refusal
    // cannot come from having nothing to read.
    const Wynik w = uruchom(a, "a\na\n");
    EXPECT_EQ(w.kod, 1) << w.bledy;
    EXPECT_TRUE(Zawiera(w.bledy,
                        "U.rob: Lekcje i hasło może tu zmieniać tylko nauczyciel (członek grupy "
                        "„grupa-ktorej-nie-ma-25”). Plik nie został zmieniony ani odczytany."))
        << w.bledy;
    // Not even a part of an export may come out before the refusal.
    EXPECT_EQ(w.wyjscie, "");
  }
  EXPECT_FALSE(std::filesystem::exists("k.pdf") || std::filesystem::exists("z.pdf"));
  EXPECT_EQ(test::CzytajBajty("U.rob"), przed);
  // Looking stays allowed: the questions are shown and the right answers are not.
  const Wynik p = uruchom({"pokaz", "U.rob"});
  EXPECT_EQ(p.kod, 0) << p.bledy;
  EXPECT_TRUE(Zawiera(p.wyjscie, "  Pytanie 1: Okres tangensa?\n")) << p.wyjscie;
  EXPECT_FALSE(Zawiera(p.wyjscie, "Dobra odpowiedź"));
  // The same tool beside no grafinka.conf lets everybody edit, as before.
  std::filesystem::remove("etc/grafinka/grafinka.conf");
  // The same user, program and file, with only the settings removed: this proves that the group
  // was the reason for all the refusals above.
  EXPECT_EQ(uruchom({"eksportuj", "U.rob", "7"}).kod, 0);
#endif
}

// Root's import through a link another user planted in his folder: neither
// the settings file's link nor the lesson file's is followed, and the file
// they point at stays as it was; nor is a folder's link that a PDF would go
// through.
TEST(GrafinkaPlik, ImportRootaNieIdzieZaObcymDowiazaniem) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: symbolic links of other users";
#else
  // Handing files to another user needs root; without that the links would belong to the caller
  // and there would be nothing to refuse.
  if (geteuid() != 0) GTEST_SKIP() << "a link of another user needs root";
  test::KatalogTymczasowy kat;
  const std::filesystem::path k = std::filesystem::current_path();
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "cel.rob"}).kod, 0);
  std::ofstream("lekcja.txt") << Lekcja;
  std::filesystem::create_directory("uczen");
  ASSERT_EQ(::chown("uczen", 65534, 65534), 0);
  // The links are made with absolute targets, so they lead to the real files from inside the
  // folder as well.
  std::filesystem::create_symlink(k / "cel.rob", "uczen/Ustawienia.rob");
  std::filesystem::create_symlink(k / "lekcja.txt", "uczen/lekcja.txt");
  // lchown changes the owner of the link itself; chown would follow it and give away cel.rob.
  ASSERT_EQ(::lchown("uczen/Ustawienia.rob", 65534, 65534), 0);
  ASSERT_EQ(::lchown("uczen/lekcja.txt", 65534, 65534), 0);
  const Plik przed = test::CzytajBajty("cel.rob");
  // Builds the whole expected message for a link n in the folder. It names the link and the folder
  // that holds it, not the file behind the link.
  auto odmowa = [&](const char* n) {
    return (k / "uczen" / n).string() + " jest dowiązaniem symbolicznym w katalogu " +
           (k / "uczen").string() +
           ", który należy do innego użytkownika albo w którym mogą pisać inni, więc Grafinka za nim nie "
           "idzie: "
           "ktoś mógłby nim skierować zapis do innego pliku. Nic nie zostało odczytane ani zapisane. Podaj "
           "ścieżkę bez tego dowiązania.\n";
  };
  Wynik w = UruchomGrafinkaPlik({"importuj", "uczen/Ustawienia.rob", "lekcja.txt"});
  EXPECT_EQ(w.kod, 1);
  // Here the name as typed comes before the message; for the lesson file and the PDF folder below
  // it does not, so each full text is compared separately.
  EXPECT_EQ(w.bledy, "grafinka-plik: uczen/Ustawienia.rob: " + odmowa("Ustawienia.rob"));
  w = UruchomGrafinkaPlik({"importuj", "cel.rob", "uczen/lekcja.txt"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_EQ(w.bledy, "grafinka-plik: " + odmowa("lekcja.txt"));
  EXPECT_EQ(test::CzytajBajty("cel.rob"), przed);
  // The same import with direct paths works, so only the links caused the two refusals.
  EXPECT_EQ(UruchomGrafinkaPlik({"importuj", "cel.rob", "lekcja.txt"}).kod, 0);
  EXPECT_NE(test::CzytajBajty("cel.rob"), przed);
  // A PDF is not written through such a link to a folder either.
  std::filesystem::create_directory("wyniki");
  std::filesystem::create_directory_symlink(k / "wyniki", "uczen/wyniki");
  ASSERT_EQ(::lchown("uczen/wyniki", 65534, 65534), 0);
  w = UruchomGrafinkaPlik({"drukuj", "cel.rob", "7", "-o", "uczen/wyniki/test.pdf"});
  EXPECT_EQ(w.kod, 1);
  // The link is in the middle of the path this time, and the message names it rather than the PDF:
  // each folder on the way counts, not only the last name.
  EXPECT_EQ(w.bledy, "grafinka-plik: " + odmowa("wyniki"));
  EXPECT_TRUE(std::filesystem::is_empty("wyniki"));
#endif
}

// An earlier version's 0644 file in a 0755 folder becomes the owner's alone
// at the tool's first change, with a note on standard error; in the school's
// shared folder (katalog= of grafinka.conf) the modes stay.
TEST(GrafinkaPlik, StareTrybyZaostrzoneProczWspolnegoKatalogu) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: modes";
#else
  test::KatalogTymczasowy kat;
  const std::filesystem::path k = std::filesystem::current_path();
  std::filesystem::create_directories("usr/bin");
  std::filesystem::create_directories("etc/grafinka");
  std::filesystem::copy_file(GRAFINKA_BUDOWA "/grafinka-plik", "usr/bin/grafinka-plik");
  // Only "klasa" is declared as the shared folder; "moje" is treated as one person's own and so
  // shows the other behaviour.
  std::ofstream("etc/grafinka/grafinka.conf") << "katalog = " << (k / "klasa").string() << "\n";
  std::ofstream("lekcja.txt") << Lekcja;
  // Keeps the permission bits with the set-id and sticky ones and drops the file type. The
  // structure starts as zeros, so a path that cannot be examined gives 0, which matches no
  // expected mode.
  auto tryb = [](const char* p) {
    struct stat st {};
    stat(p, &st);
    return st.st_mode & 07777;
  };
  for (const char* folder : {"klasa", "moje"}) {
    SCOPED_TRACE(folder);
    std::filesystem::create_directory(folder);
    const std::string plik = std::string(folder) + "/U.rob";
    ASSERT_EQ(UruchomGrafinkaPlik({"utworz", plik}).kod, 0);
    ::chmod(plik.c_str(), 0644);
    ::chmod(folder, 0755);
    // The first run only reads. It must leave the loose modes alone, so the tightening that
    // follows can be credited to the import.
    const Wynik p = test::UruchomProgram((k / "usr/bin/grafinka-plik").string(), {"pokaz", plik});
    EXPECT_EQ(p.kod, 0) << p.bledy;
    EXPECT_EQ(tryb(plik.c_str()), 0644u) << "reading changed the mode";
    const Wynik w =
        test::UruchomProgram((k / "usr/bin/grafinka-plik").string(), {"importuj", plik, "lekcja.txt"});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    const bool wspolny = std::string(folder) == "klasa";
    // In the user's own folder the file goes from 0644 to 0600 and the folder from 0755 to 0700;
    // in the shared one both stay, because the pupils read their lessons there.
    EXPECT_EQ(tryb(plik.c_str()), wspolny ? 0644u : 0600u);
    EXPECT_EQ(tryb(folder), wspolny ? 0755u : 0700u);
    // Changed rights are announced with the old and new modes; where nothing changed there must be
    // no message at all.
    EXPECT_EQ(w.bledy, wspolny ? ""
                               : "Grafinka: Odebrano innym użytkownikom dostęp do pliku ustawień " +
                                     (k / plik).string() + " (było 0644, jest 0600) i do katalogu " +
                                     (k / folder).string() +
                                     " (było 0755, jest 0700): plik ustawień zawiera hasło nauczyciela.\n");
  }
#endif
}

// A lesson goes from file A through text into file B and must change nothing else there; then all
// kinds of B go out and in again without altering a byte.
TEST(GrafinkaPlik, EksportIImportPrzenosza) {
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "A.rob"}).kod, 0);
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "B.rob"}).kod, 0);
  {
    TMagazynUstawien m("B.rob");
    m.ZapiszHaslo("abc");
  }
  std::ofstream("lekcja.txt") << Lekcja;
  Wynik w = UruchomGrafinkaPlik({"importuj", "A.rob", "lekcja.txt"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(Zawiera(w.wyjscie, "7")) << w.wyjscie;

  w = UruchomGrafinkaPlik({"eksportuj", "A.rob", "7"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  // Export and import are each other's inverse for a lesson in the exported form: nothing is
  // added, dropped or rearranged.
  EXPECT_EQ(w.wyjscie, Lekcja);
  std::ofstream("z-A.txt") << w.wyjscie;

  // Into another file: kind 7 becomes A's, the password and the rest stay B's.
  Plik b = test::CzytajBajty("B.rob");
  ASSERT_EQ(UruchomGrafinkaPlik({"importuj", "B.rob", "z-A.txt"}, "abc\n").kod, 0);
  Plik a = test::CzytajBajty("A.rob"), b2 = test::CzytajBajty("B.rob");
  for (std::size_t i = 0; i < b2.size(); ++i) {
    // Kind 7 starts at 6 * R = 228432. In a record the lesson, tasks and test, takes the bytes
    // from 364 up to 38064; the values and settings before it and the bytes after it, where the
    // first record keeps the password, are not part of a lesson. Inside that range B must match A,
    // outside it the old B.
    bool lekcja7 = i >= 6 * R + 364 && i < 6 * R + 38064;
    ASSERT_EQ(b2[i], lekcja7 ? a[i] : b[i]) << i;
  }
  // Exporting all kinds and importing them back leaves the file as it was.
  w = UruchomGrafinkaPlik({"eksportuj", "B.rob"}, "abc\n");
  ASSERT_EQ(w.kod, 0) << w.bledy;
  for (int k = 1; k <= 11; ++k)
    EXPECT_TRUE(Zawiera(w.wyjscie, "=== RODZAJ " + std::to_string(k) + ": ")) << k;
  std::ofstream("wszystkie.txt") << w.wyjscie;
  // All kinds are replaced in one import, and the result is compared with the file as it was
  // before the export.
  ASSERT_EQ(UruchomGrafinkaPlik({"importuj", "B.rob", "wszystkie.txt"}, "abc\n").kod, 0);
  EXPECT_EQ(test::CzytajBajty("B.rob"), b2);
}

// A test the window saved with question 3 emptied (its answers kept) and
// questions 4-10 filled: the export carries every question in its place and
// the re-import leaves the file byte for byte as it was.
TEST(GrafinkaPlik, EksportZPustymPytaniemWSrodkuWracaBezZmian) {
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "A.rob"}).kod, 0);
  {
    // The block closes the store before the tool opens the file.
    TMagazynUstawien m("A.rob");
    m.WczytajWszystkie();
    m.ZapiszTest(5, [](TUstawienia& r) {
      for (std::size_t q = 0; q < 10; ++q) {
        TPytanie& p = r.Pytania[q];
        for (std::size_t j = 0; j < 4; ++j) p.Odpowiedzi[j].UstawUtf8("odp " + std::to_string(j + 1));
        // Only the text of the third question is emptied; its four answers stay and must travel
        // with it.
        p.Tresc.UstawUtf8(q == 2 ? "" : "Pytanie " + std::to_string(q + 1));
        // The right answers go round A, B, C, D by position: q = 1 gives 2 (B) and q = 3 gives 4
        // (D). The emptied question gets 0, no right answer, and its exported block has no DOBRA
        // line.
        p.NrDobrej = q == 2 ? 0 : 1 + static_cast<int>(q % 4);
      }
    });
  }
  const Plik przed = test::CzytajBajty("A.rob");
  Wynik w = UruchomGrafinkaPlik({"eksportuj", "A.rob", "5"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(w.bledy, "");
  // The empty question keeps its place between the second and the fourth. If it were skipped, the
  // later questions would move up by one at the import.
  EXPECT_TRUE(Zawiera(w.wyjscie,
                      "DOBRA: B\n\nPYTANIE:\nA: odp 1\nB: odp 2\nC: odp 3\nD: odp 4\n\nPYTANIE: Pytanie 4\n"))
      << w.wyjscie;
  EXPECT_TRUE(Zawiera(w.wyjscie, "PYTANIE: Pytanie 10\n")) << w.wyjscie;
  std::ofstream("lekcja.txt") << w.wyjscie;
  // Another lesson imported first, so that the re-import has something to undo.
  std::ofstream("inna.txt") << "=== RODZAJ 5 ===\n--- ZADANIA ---\ninna\n--- TEST ---\n";
  ASSERT_EQ(UruchomGrafinkaPlik({"importuj", "A.rob", "inna.txt"}).kod, 0);
  // Proves that the other lesson did change the file; otherwise the last comparison would hold
  // even if the import did nothing.
  ASSERT_NE(test::CzytajBajty("A.rob"), przed);
  w = UruchomGrafinkaPlik({"importuj", "A.rob", "lekcja.txt"});
  ASSERT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(test::CzytajBajty("A.rob"), przed);
}

// A lesson file is taken whole or not at all: an error anywhere in it, even after a correct
// lesson, leaves the settings file untouched and is reported with its line.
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
    // Binary mode writes the bytes as they are given, the broken one included. The stream is a
    // temporary, so the file is complete before the tool reads it.
    std::ofstream("zla.txt", std::ios::binary) << p.tekst;
    Wynik w = UruchomGrafinkaPlik({"importuj", "U.rob", "zla.txt"});
    EXPECT_EQ(w.kod, 1) << p.fragment;
    EXPECT_TRUE(Zawiera(w.bledy, p.fragment)) << w.bledy;
    EXPECT_EQ(test::CzytajBajty("U.rob"), przed) << p.fragment;
  }
}

}  // namespace
}  // namespace grafinka

namespace grafinka {
namespace {

bool Jest(const std::string& t, const std::string& f) { return t.find(f) != std::string::npos; }

#ifndef _WIN32
// Runs the tool with the failure library preloaded and `zmienna` set to `errno`.
Wynik ZUsterka(const char* zmienna, int e, const std::vector<std::string>& a,
               const std::string& wejscie = {}) {
  // The variables are set in this process and inherited by the tool. The loader reads LD_PRELOAD
  // when a program starts, so the running test is not affected itself.
  setenv("LD_PRELOAD", GRAFINKA_USTERKA, 1);
  // AddressSanitizer refuses to start when another library is loaded before its own; the first
  // option turns that check off. The second turns off the search for leaks at exit.
  setenv("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0", 1);
  setenv(zmienna, std::to_string(e).c_str(), 1);
  Wynik w = UruchomGrafinkaPlik(a, wejscie);
  // The fault must be gone before returning, or each later plain run of the tool in this process
  // would inherit it.
  unsetenv(zmienna);
  unsetenv("LD_PRELOAD");
  unsetenv("ASAN_OPTIONS");
  return w;
}
#endif

// The tool on a file system that keeps no locks (an NFS or SMB home without
// a lock service): it works, writes safely, and says once that two copies must
// not write at the same time; a lock held elsewhere is refused as before.
TEST(GrafinkaPlik, SystemPlikowBezBlokadPrzetrwany) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: LD_PRELOAD fault injection (Windows has no preloading; its half is tested "
                  "through TOperacjePliku)";
#else
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  std::ofstream("lekcja.txt") << Lekcja;
  // Both codes say that the file system has no locks to give. EAGAIN, used at the end, says that
  // somebody else holds the lock, and there the tool must stop.
  for (int e : {ENOLCK, EOPNOTSUPP}) {
    SCOPED_TRACE(e);
    Wynik w = ZUsterka("GRAFINKA_USTERKA_BLOKADA", e, {"importuj", "U.rob", "lekcja.txt"});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    // Compared whole, so the warning may appear only once in a run, however many locks are tried.
    EXPECT_EQ(w.bledy, std::string("Grafinka: ") + TekstBezBlokady + "\n");
    w = ZUsterka("GRAFINKA_USTERKA_BLOKADA", e, {"haslo", "U.rob"}, "ab\nab\n");
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.bledy, std::string("Grafinka: ") + TekstBezBlokady + "\n");
    // Removes the password again: the present one and then an empty line twice. Without this the
    // import in the next pass of the loop would ask for a password that the test does not give.
    w = UruchomGrafinkaPlik({"haslo", "U.rob"}, "ab\n\n\n");
    EXPECT_EQ(w.kod, 0) << w.bledy;
  }
  EXPECT_TRUE(Zawiera(UruchomGrafinkaPlik({"eksportuj", "U.rob", "7"}).wyjscie, "PYTANIE: Okres tangensa?"));
  const Plik przed = test::CzytajBajty("U.rob");
  // A lock that is taken is not the same as one that does not exist: exit code 1, the message
  // about a busy file, and not a byte changed.
  const Wynik w = ZUsterka("GRAFINKA_USTERKA_BLOKADA", EAGAIN, {"importuj", "U.rob", "lekcja.txt"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_EQ(w.bledy, std::string("grafinka-plik: U.rob: ") + TekstZajety + "\n");
  EXPECT_EQ(test::CzytajBajty("U.rob"), przed);
#endif
}

#ifndef _WIN32
// Returns whether the flag was really set. It fails for ordinary users and on file systems without
// such flags, so callers use the result to decide what they can test.
bool Chattr(const char* flaga, const std::string& plik) {
  return std::system(("chattr " + std::string(flaga) + " '" + plik + "' 2>/dev/null").c_str()) == 0;
}
#endif

// A change already in place when the folder's sync fails is not reported as
// a failure: it is saved (exit 0), with a warning that a power cut may undo it.
TEST(GrafinkaPlik, NiepotwierdzonyKatalogToOstrzezenieNieBlad) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: LD_PRELOAD fault injection";
#else
  test::KatalogTymczasowy kat;
  // The number in the text is EIO, 5 on Linux, which the runs below hand to the preloaded library.
  const std::string ostrzezenie =
      ", ale system nie potwierdził zapisu katalogu na dysku (błąd systemu 5), więc może nie przetrwać "
      "nagłego wyłączenia zasilania.\n";
  Wynik w = ZUsterka("GRAFINKA_USTERKA_FSYNC_KATALOGU", EIO, {"utworz", "U.rob"});
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(w.bledy, "Grafinka: Zmiana jest zapisana w pliku U.rob" + ostrzezenie);
  // In spite of the warning the new file is complete, with all 11 records.
  EXPECT_EQ(test::CzytajBajty("U.rob").size(), 11 * R);
  std::ofstream("lekcja.txt") << "=== RODZAJ 5 ===\n--- ZADANIA ---\nnowe\n--- TEST ---\n";
  w = ZUsterka("GRAFINKA_USTERKA_FSYNC_KATALOGU", EIO, {"importuj", "U.rob", "lekcja.txt"});
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_EQ(w.bledy, "Grafinka: Zmiana jest zapisana w pliku U.rob" + ostrzezenie);
  // A plain run reads the lesson back, so the change is there as the message says.
  EXPECT_TRUE(Zawiera(UruchomGrafinkaPlik({"eksportuj", "U.rob", "5"}).wyjscie, "nowe"));
  std::vector<std::string> pliki;
  for (const auto& p : std::filesystem::directory_iterator("."))
    if (p.path().filename().string().starts_with(".U.rob.")) pliki.push_back(p.path().filename().string());
  // Only the lock file may share the prefix; a second entry would be a temporary file that was not
  // renamed or removed.
  EXPECT_EQ(pliki, std::vector<std::string>{".U.rob.blokada"});  // no temporary file left
#endif
}

// Each failure is explained by its real cause, with the classic text after it.
TEST(GrafinkaPlik, KomunikatPodajePrawdziwaPrzyczyne) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: LD_PRELOAD fault injection (Windows has no preloading; its half is tested "
                  "through TOperacjePliku)";
#else
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  std::ofstream("lekcja.txt") << "=== RODZAJ 5 ===\n--- ZADANIA ---\nx\n--- TEST ---\n";
  const Plik przed = test::CzytajBajty("U.rob");
  const std::vector<std::string> import = {"importuj", "U.rob", "lekcja.txt"};
  // The run is stored as a function because the rows need different preparations: most preload a
  // fault, one holds the lock while the tool runs, and one names another file.
  struct Przypadek {
    const char* opis;
    std::function<Wynik()> uruchom;
    const char* fragment;
  };
  // The fault is put at opening for rights and at syncing for the disk, where such errors would
  // really show up. ENOLINK stands for an error without a text of its own in the tool: it has to
  // come out with its number, 67, and the system's description.
  const Przypadek przypadki[] = {
      {"input/output error", [&] { return ZUsterka("GRAFINKA_USTERKA_FSYNC", EIO, import); },
       "U.rob: błąd wejścia-wyjścia 5: nośnik nie dał się odczytać albo zapisać"},
      {"read-only file system", [&] { return ZUsterka("GRAFINKA_USTERKA_OTWARCIE", EROFS, import); },
       "U.rob: system plików jest tylko do odczytu (File access denied)"},
      {"no permission", [&] { return ZUsterka("GRAFINKA_USTERKA_OTWARCIE", EACCES, import); },
       "U.rob: brak uprawnień do pliku albo do jego katalogu (File access denied)"},
      {"disk full", [&] { return ZUsterka("GRAFINKA_USTERKA_FSYNC", ENOSPC, import); },
       "U.rob: brak miejsca na dysku (Disk full)"},
      {"other error with its number", [&] { return ZUsterka("GRAFINKA_USTERKA_FSYNC", ENOLINK, import); },
       "U.rob: błąd wejścia-wyjścia 67 (Link has been severed) (I/O error 67)"},
      {"locked by a running copy",
       [&] {
         // The store lives until the lambda returns, so its lock is held for the whole run of the
         // tool and released before the next row.
         TMagazynUstawien program("U.rob");
         program.Otworz();
         return UruchomGrafinkaPlik(import);
       },
       "U.rob: Plik ustawień jest teraz zajęty: zapisuje go inna kopia Grafinki albo polecenie "
       "grafinka-plik. Spróbuj ponownie za chwilę, wtedy się uda."},
      {"no such file",
       [&] {
         return UruchomGrafinkaPlik({"importuj", "Brak.rob", "lekcja.txt"});
       },
       "Brak.rob: nie ma takiego pliku (File not found)"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Wynik w = p.uruchom();
    EXPECT_EQ(w.kod, 1);
    EXPECT_TRUE(Jest(w.bledy, std::string("grafinka-plik: ") + p.fragment)) << w.bledy;
    // No cause may be disguised as a file opened by another copy, not even the real lock, which
    // has its own wording.
    EXPECT_FALSE(Jest(w.bledy, "otwarty przez inną kopię")) << w.bledy;
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(test::CzytajBajty("U.rob"), przed);
  }
  // An immutable file: the system forbids it, whoever asks.
  if (Chattr("+i", "U.rob")) {
    // Reached only where the flag could be set, so on other systems this part is passed over.
    Wynik w = UruchomGrafinkaPlik(import);
    // Taken off before the checks, since the temporary folder could not be deleted with an
    // immutable file in it.
    Chattr("-i", "U.rob");
    EXPECT_TRUE(Jest(w.bledy, "U.rob: operacja niedozwolona (plik albo katalog jest niezmienialny"))
        << w.bledy;
  }
#endif
}

// A failed utworz leaves no file that a retry would refuse as existing, and a
// failed utworz --nadpisz leaves the teacher's file whole.
TEST(GrafinkaPlik, NieudaneUtworzNieZostawiaNiczego) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: LD_PRELOAD fault injection (Windows has no preloading; its half is tested "
                  "through TOperacjePliku)";
#else
  test::KatalogTymczasowy kat;
  Wynik w = ZUsterka("GRAFINKA_USTERKA_FSYNC", ENOSPC, {"utworz", "U.rob"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Jest(w.bledy, "U.rob: brak miejsca na dysku")) << w.bledy;
  EXPECT_FALSE(std::filesystem::exists("U.rob"));
  // The retry runs without --nadpisz, so it would be refused if the failed attempt had left even
  // an empty file.
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  // Makes the file differ from a new one; otherwise an overwrite that had gone through would not
  // show in the comparison.
  test::ZmienCalyRekord("U.rob", 5, [](TUstawienia& r) { r.Zadania[0].UstawUtf8("lekcja"); });
  const Plik przed = test::CzytajBajty("U.rob");
  w = ZUsterka("GRAFINKA_USTERKA_FSYNC", EIO, {"utworz", "--nadpisz", "U.rob"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Jest(w.bledy, "U.rob: błąd wejścia-wyjścia 5")) << w.bledy;
  EXPECT_EQ(test::CzytajBajty("U.rob"), przed);
  std::vector<std::string> pliki;
  for (const auto& p : std::filesystem::directory_iterator(".")) pliki.push_back(p.path().filename());
  EXPECT_EQ(std::count(pliki.begin(), pliki.end(), "U.rob"), 1);
  for (const auto& p : pliki) {
    // The lock file stays after a run by design; any other name that contains "U.rob." would be an
    // unfinished copy.
    if (p == PlikBlokady("U.rob")) continue;
    EXPECT_EQ(p.find("U.rob."), std::string::npos) << p;
  }
#endif
}

// pokaz and eksportuj read without a lock and write nothing, so they work on
// a backup nobody may change, in a folder nobody may write, while the program runs.
TEST(GrafinkaPlik, PokazIEksportujCzytajaKopieTylkoDoOdczytu) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: file modes, owners, chattr or symbolic links (Windows keeps rights in ACLs)";
#else
  test::KatalogTymczasowy kat;
  std::filesystem::create_directory("kopia");
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "kopia/U.rob"}).kod, 0);
  test::ZmienCalyRekord("kopia/U.rob", 6, [](TUstawienia& r) { r.Zadania[0].UstawUtf8("Lekcja z kopii"); });
  const Plik przed = test::CzytajBajty("kopia/U.rob");
  TMagazynUstawien program("kopia/U.rob");
  program.Otworz();  // the running program holds its lock
  // The folder is flagged only if the file was. On a system without the flags the reading is still
  // tested, just not against an immutable copy.
  const bool zablokowane = Chattr("+i", "kopia/U.rob") && Chattr("+i", "kopia");
  Wynik w = UruchomGrafinkaPlik({"pokaz", "kopia/U.rob"});
  Wynik e = UruchomGrafinkaPlik({"eksportuj", "kopia/U.rob", "6"});
  if (zablokowane) {
    // Run only with both flags in place, to show that a change is refused where the two reads
    // succeed.
    EXPECT_EQ(UruchomGrafinkaPlik({"haslo", "kopia/U.rob"}, "a\na\n").kod, 1);
  }
  // The flags come off before any result is checked, so the temporary folder can be deleted at the
  // end whatever the checks say.
  Chattr("-i", "kopia");
  Chattr("-i", "kopia/U.rob");
  EXPECT_EQ(w.kod, 0) << w.bledy;
  EXPECT_TRUE(Jest(w.wyjscie, "  1: Lekcja z kopii\n")) << w.wyjscie;
  EXPECT_EQ(e.kod, 0) << e.bledy;
  EXPECT_TRUE(Jest(e.wyjscie, "--- ZADANIA ---\nLekcja z kopii\n")) << e.wyjscie;
  EXPECT_EQ(test::CzytajBajty("kopia/U.rob"), przed);
  std::vector<std::string> w_kopii;
  for (const auto& p : std::filesystem::directory_iterator("kopia"))
    if (p.path().filename() != PlikBlokady("U.rob")) w_kopii.push_back(p.path().filename());  // the program's
  // The lock file of the open store was left out of the list; anything else beside U.rob would
  // have been written by a command that should only read.
  EXPECT_EQ(w_kopii, std::vector<std::string>{"U.rob"});
#endif
}

// A file cut short shows the records it holds whole, and says what is missing.
TEST(GrafinkaPlik, KrotkiPlikPokazujeCaleRekordyZOstrzezeniem) {
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  test::ZmienCalyRekord("U.rob", 3, [](TUstawienia& r) { r.Zadania[1].UstawUtf8("Lekcja hiperboli"); });
  Plik p = test::CzytajBajty("U.rob");
  // Three whole records and 1000 bytes of the fourth: 3 * 38072 + 1000 = 115216, the size named in
  // the warning.
  p.resize(3 * R + 1000);
  test::ZapiszBajty("U.rob", p);
  const char* ostrzezenie =
      "grafinka-plik: U.rob: plik jest za krótki: ma 115216 bajtów, a pełne 11 rekordów to 418792; pełne są "
      "tylko rekordy rodzajów 1..3, rodzaje 4..11 nie zostały odczytane\n";
  Wynik w = UruchomGrafinkaPlik({"pokaz", "U.rob"});
  // Exit code 1 although three kinds are shown: a script must be able to tell that the listing is
  // not complete.
  EXPECT_EQ(w.kod, 1);
  EXPECT_EQ(w.bledy, ostrzezenie);
  EXPECT_TRUE(Jest(w.wyjscie, "=== Rodzaj 3: Hiperbola ===\n")) << w.wyjscie;
  EXPECT_TRUE(Jest(w.wyjscie, "  2: Lekcja hiperboli\n")) << w.wyjscie;
  EXPECT_FALSE(Jest(w.wyjscie, "=== Rodzaj 4")) << w.wyjscie;
  Wynik e = UruchomGrafinkaPlik({"eksportuj", "U.rob"});
  EXPECT_EQ(e.kod, 1);
  EXPECT_EQ(e.bledy, ostrzezenie);
  // Only the second task line is filled, so the export starts with an empty line; dropping it
  // would move the text up at the next import.
  EXPECT_TRUE(Jest(e.wyjscie, "=== RODZAJ 3: Hiperbola ===\n--- ZADANIA ---\n\nLekcja hiperboli\n"))
      << e.wyjscie;
  EXPECT_FALSE(Jest(e.wyjscie, "RODZAJ 4")) << e.wyjscie;
}

// Lessons that would break a line or reach the terminal as commands, files
// that are not lessons and numbers too long to hold are refused as typed.
TEST(GrafinkaPlik, LekcjaZeZnakamiSterujacymiAlboZaDuzaOdrzucona) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: a device (/dev/zero) among the cases";
#else
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  const Plik przed = test::CzytajBajty("U.rob");
  const std::string naglowek = "=== RODZAJ 5 ===\n--- ZADANIA ---\n";
  struct Przypadek {
    std::string tekst;
    const char* fragment;
  };
  // "linia z" has 7 characters, so the carriage return is number 8. The bytes C2 9B are the UTF-8
  // form of the control character U+009B; the literal is split after them, or "31" would be read
  // as part of the hexadecimal number. The last kind number has 20 digits, more than a 64-bit
  // integer holds, and must still be quoted as typed.
  const Przypadek przypadki[] = {
      {naglowek + "linia z\rpowrotem karetki\n--- TEST ---\n",
       "zla.txt:3: wiersz zadań zawiera znak sterujący (kod U+000D, znak 8)"},
      {naglowek + "--- TEST ---\nPYTANIE: \x1B]0;tytuł\x07?\nA: a\nB: b\nC: c\nD: d\nDOBRA: A\n",
       "zla.txt:4: tekst pytania zawiera znak sterujący (kod U+001B, znak 1)"},
      {naglowek + "C1 \xC2\x9B"
                  "31m\n--- TEST ---\n",
       "zla.txt:3: wiersz zadań zawiera znak sterujący (kod U+009B"},
      {"=== RODZAJ 99999999999999999999 ===\n", "zla.txt:1: nieznany rodzaj 99999999999999999999 (rodzaje"},
  };
  for (const Przypadek& p : przypadki) {
    std::ofstream("zla.txt", std::ios::binary) << p.tekst;
    Wynik w = UruchomGrafinkaPlik({"importuj", "U.rob", "zla.txt"});
    EXPECT_EQ(w.kod, 1) << p.fragment;
    EXPECT_TRUE(Jest(w.bledy, p.fragment)) << w.bledy;
    // The error tells of the control character by its code; the character itself must not reach
    // the terminal through the message.
    EXPECT_EQ(w.bledy.find('\x1B'), std::string::npos);
    EXPECT_EQ(test::CzytajBajty("U.rob"), przed) << p.fragment;
  }
  // Over 10 MB: a big file is refused by its size, a device before it is opened.
  {
    std::ofstream d("duza.txt", std::ios::binary);
    // Moves to one byte before 11 MiB and writes one, which makes a file of 11534336 bytes without
    // writing the zeros between. The limit is 10485760.
    d.seekp(11 * 1024 * 1024 - 1);
    d.put('\n');
  }
  Wynik w = UruchomGrafinkaPlik({"importuj", "U.rob", "duza.txt"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Jest(w.bledy, "duza.txt: plik lekcji ma 11534336 bajtów, a może mieć najwyżej 10485760 bajtów"))
      << w.bledy;
  // A device such as this one gives bytes without end and has no useful size, so it has to be
  // refused for its type before any reading.
  w = UruchomGrafinkaPlik({"importuj", "U.rob", "/dev/zero"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Jest(w.bledy, "/dev/zero: to nie jest zwykły plik")) << w.bledy;
  EXPECT_EQ(test::CzytajBajty("U.rob"), przed);
#endif
}

// Whatever a sound record holds reaches the terminal escaped; a lesson that
// cannot be text is named and the others are exported.
TEST(GrafinkaPlik, TekstZPlikuNieSterujeTerminalem) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows file names cannot hold control characters";
#else
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  test::ZmienCalyRekord("U.rob", 2, [](TUstawienia& r) {
    r.Zadania[0].UstawBajty("przed\x7F[2Jpo\x98");  // DEL; 98 decodes to a C1 control
    r.Pytania[0].Tresc.UstawBajty("\x7F?");
  });
  // A sound lesson after the bad one, to show that the export goes on past the kind it leaves out.
  test::ZmienCalyRekord("U.rob", 4, [](TUstawienia& r) { r.Zadania[0].UstawUtf8("Okrąg"); });
  Wynik w = UruchomGrafinkaPlik({"pokaz", "U.rob"});
  EXPECT_EQ(w.kod, 0) << w.bledy;
  // The listing shows the two control characters as escapes written out in plain letters. The
  // "[2J" between them is ordinary text and stays as it is.
  EXPECT_TRUE(Jest(w.wyjscie, "  1: przed\\x7F[2Jpo\\u0098\n")) << w.wyjscie;
  EXPECT_TRUE(Jest(w.wyjscie, "  Pytanie 1: \\x7F?\n")) << w.wyjscie;
  // The cast matters: where char is signed, the bytes of Polish letters are negative and would
  // count as below 0x20. The newline is the one control character the output may contain.
  for (char c : w.wyjscie + w.bledy) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n');
  // A listing can escape a character, but a lesson file has to hold the text itself, so eksportuj
  // leaves the kind out, names it and ends with 1.
  Wynik e = UruchomGrafinkaPlik({"eksportuj", "U.rob"});
  EXPECT_EQ(e.kod, 1);
  EXPECT_TRUE(Jest(e.bledy, "U.rob: rodzaj 2: wiersz zadań 1 zawiera znak sterujący")) << e.bledy;
  EXPECT_TRUE(Jest(e.wyjscie, "=== RODZAJ 4: Okrąg ===\n--- ZADANIA ---\nOkrąg\n")) << e.wyjscie;
  EXPECT_FALSE(Jest(e.wyjscie, "RODZAJ 2")) << e.wyjscie;
  // A file name is the user's own, yet it is escaped as well.
  Wynik b = UruchomGrafinkaPlik({"pokaz", "zły\x1B[31m.rob"});
  // The fragment holds the escape written out as \x1B, so the raw character from the command line
  // must not be passed on.
  EXPECT_TRUE(Jest(b.bledy, "zły\\x1B[31m.rob: nie ma takiego pliku")) << b.bledy;
#endif
}

// A text no save can write (a length byte past its field, a control byte)
// marks its record damaged: it is named and nothing of it comes out; a file
// of damaged records only is no settings file at all.
TEST(GrafinkaPlik, UszkodzoneRekordyNazwaneINiePokazane) {
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  test::ZmienCalyRekord("U.rob", 4, [](TUstawienia& r) { r.Zadania[0].UstawUtf8("Okrąg"); });
  test::ZmienCalyRekord("U.rob", 6, [](TUstawienia& r) {
    r.Zadania[0].UstawUtf8("TAJNE zadanie");
    r.Pytania[1].Tresc.UstawUtf8("Pytanie");
    // Four bytes: a, tab, b and 0x01. The error is expected at position 4, so the tab at position
    // 2 is accepted in a text and does not mark the record as damaged.
    r.Pytania[1].Odpowiedzi[2].UstawBajty("a\tb\x01");
  });
  Plik b = test::CzytajBajty("U.rob");
  b[2 * R + 364 + 251 * 11] = 255;  // kind 3, task line 12
  test::ZapiszBajty("U.rob", b);

  Wynik w = UruchomGrafinkaPlik({"pokaz", "U.rob"});
  EXPECT_EQ(w.kod, 1);
  EXPECT_TRUE(Jest(w.bledy,
                   "U.rob: rekord rodzaju 3 (Hiperbola) jest uszkodzony (linia zadań 12: długość 255, a "
                   "pole mieści 250 znaków); niczego z niego nie pokazano"))
      << w.bledy;
  EXPECT_TRUE(Jest(w.bledy,
                   "U.rob: rekord rodzaju 6 (Cosinusoida) jest uszkodzony (pytanie 2, odpowiedź 3: znak "
                   "sterujący 0x01 na pozycji 4)"))
      << w.bledy;
  // The heading stays so that the kind is not missed, but a note takes the place of its content.
  EXPECT_TRUE(Jest(w.wyjscie, "=== Rodzaj 6: Cosinusoida ===\nRekord uszkodzony (")) << w.wyjscie;
  EXPECT_TRUE(Jest(w.wyjscie, "Okrąg")) << w.wyjscie;
  EXPECT_FALSE(Jest(w.wyjscie, "TAJNE")) << w.wyjscie;
  // Kind 3 had default settings apart from the damaged length. If it were listed as a sound, empty
  // kind, this text would stand right before the heading of kind 4.
  EXPECT_FALSE(Jest(w.wyjscie, "Tempo: 5\nZadania: brak\nTest: brak pytań\n\n=== Rodzaj 4")) << w.wyjscie;

  Wynik e = UruchomGrafinkaPlik({"eksportuj", "U.rob"});
  EXPECT_EQ(e.kod, 1);
  EXPECT_TRUE(Jest(e.bledy, "rekord rodzaju 6 (Cosinusoida) jest uszkodzony")) << e.bledy;
  EXPECT_TRUE(Jest(e.wyjscie, "=== RODZAJ 4: Okrąg ===")) << e.wyjscie;
  EXPECT_FALSE(Jest(e.wyjscie, "RODZAJ 6")) << e.wyjscie;
  EXPECT_FALSE(Jest(e.wyjscie, "RODZAJ 3")) << e.wyjscie;
  // Asked for alone, the sound kind is exported with exit code 0: damage in other records does not
  // count against it.
  e = UruchomGrafinkaPlik({"eksportuj", "U.rob", "4"});
  EXPECT_EQ(e.kod, 0) << e.bledy;

  // Random bytes of the right length.
  std::mt19937 los(30);
  // Only the content is changed; the length stays that of a full file, so the size gives no hint
  // that it is not one.
  for (auto& c : b) c = static_cast<unsigned char>(los());
  test::ZapiszBajty("U.rob", b);
  for (const std::vector<std::string>& a :
       std::vector<std::vector<std::string>>{{"pokaz", "U.rob"}, {"eksportuj", "U.rob"}}) {
    // The line end answers a possible password prompt with an empty line, so the run cannot wait
    // for input.
    Wynik z = UruchomGrafinkaPlik(a, "\n");
    EXPECT_EQ(z.kod, 1) << a[0];
    EXPECT_TRUE(
        Jest(z.bledy, "U.rob: to nie jest plik ustawień Grafinki: każdy z jego 11 rekordów jest uszkodzony"))
        << z.bledy;
    EXPECT_EQ(z.wyjscie, "") << a[0];
  }
}

// The password guards the operations that read out or replace lessons.
TEST(GrafinkaPlik, HasloChroniImportEksportINadpisanie) {
  // The same four wrong inputs are tried on each of the three commands: nothing at all, another
  // case, a password one letter short and one a letter too long. No attempt may print or change
  // anything; the right password then opens each command in turn.
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  TMagazynUstawien("U.rob").ZapiszHaslo("Kot1");
  std::ofstream("lekcja.txt") << "=== RODZAJ 5 ===\n--- ZADANIA ---\nnowa\n--- TEST ---\n";
  const Plik przed = test::CzytajBajty("U.rob");
  const std::vector<std::vector<std::string>> polecenia = {
      {"importuj", "U.rob", "lekcja.txt"}, {"eksportuj", "U.rob", "5"}, {"utworz", "--nadpisz", "U.rob"}};
  for (const auto& a : polecenia) {
    SCOPED_TRACE(a[0]);
    for (const char* zle : {"", "kot1\n", "Kot\n", "Kot12\n"}) {
      Wynik w = UruchomGrafinkaPlik(a, zle);
      EXPECT_EQ(w.kod, 1) << zle;
      // An empty input must be called not given, any other wrong. Only the stem "hasł" is
      // compared, because the word ends differently after the two phrases.
      EXPECT_TRUE(Jest(w.bledy, std::string("U.rob: ") + (*zle ? "złe" : "nie podano") + " hasł")) << w.bledy;
      EXPECT_EQ(w.wyjscie, "");
      EXPECT_EQ(test::CzytajBajty("U.rob"), przed);
    }
  }
  Wynik e = UruchomGrafinkaPlik({"eksportuj", "U.rob", "5"}, "Kot1\n");
  EXPECT_EQ(e.kod, 0) << e.bledy;
  EXPECT_TRUE(Jest(e.wyjscie, "=== RODZAJ 5: Sinusoida ===")) << e.wyjscie;
  // The input ends with a carriage return and a newline, as text prepared on Windows does; the
  // return must not count as part of the password.
  EXPECT_EQ(UruchomGrafinkaPlik({"importuj", "U.rob", "lekcja.txt"}, "Kot1\r\n").kod, 0);
  EXPECT_EQ(UruchomGrafinkaPlik({"utworz", "--nadpisz", "U.rob"}, "Kot1\n").kod, 0);
  // Overwriting makes a new default file, so the old password is gone as well.
  EXPECT_EQ(TMagazynUstawien("U.rob").WczytajHaslo(), "");
}

TEST(GrafinkaPlik, HasloZmieniaHasloPoPodaniuObecnego) {
  // The password before and after is read through the store and not through the tool, so the
  // tool's own messages are not taken as proof.
  struct Przypadek {
    const char* opis;
    std::string obecne;  // in the file
    std::string wejscie;
    int kod;
    std::string potem;
    const char* fragment;
  };
  // The input lines are the present password, the new one and its repeat; where none is set the
  // first is not asked for, and an empty new one removes it. Length is counted in characters:
  // "sześć6" has six and is refused, while "Żaba" has four and is accepted although it takes five
  // bytes in UTF-8.
  const Przypadek przypadki[] = {
      {"changed", "kot", "kot\nŻaba\nŻaba\n", 0, "Żaba", "Zmieniono hasło nauczyciela w U.rob."},
      {"set where none was", "", "ab12\nab12\n", 0, "ab12", "Zmieniono hasło"},
      {"removed", "kot", "kot\n\n\n", 0, "", "Usunięto hasło nauczyciela z U.rob"},
      {"wrong current password", "kot", "Kot\nnowe\nnowe\n", 1, "kot", "U.rob: złe hasło nauczyciela"},
      {"repeat differs", "kot", "kot\nnowe\nnowa\n", 1, "kot", "U.rob: powtórzone hasło jest inne"},
      {"too long", "kot", "kot\nsześć6\nsześć6\n", 1, "kot", "hasło może mieć najwyżej 5 znaków"},
      {"not a letter", "kot", "kot\na b\na b\n", 1, "kot", "samych liter (także polskich) lub cyfr"},
      {"input ends", "kot", "kot\n", 1, "kot", "U.rob: nie podano nowego hasła"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    test::KatalogTymczasowy kat;
    ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
    TMagazynUstawien("U.rob").ZapiszHaslo(p.obecne);
    const Plik przed = test::CzytajBajty("U.rob");
    Wynik w = UruchomGrafinkaPlik({"haslo", "U.rob"}, p.wejscie);
    EXPECT_EQ(w.kod, p.kod) << w.bledy;
    // A failure is explained on standard error and a success on standard output, so the fragment
    // is looked for in the one that fits the expected code.
    EXPECT_TRUE(Jest(p.kod ? w.bledy : w.wyjscie, p.fragment)) << w.wyjscie << w.bledy;
    EXPECT_EQ(TMagazynUstawien("U.rob").WczytajHaslo(), p.potem);
    Plik po = test::CzytajBajty("U.rob");
    if (p.kod) {
      EXPECT_EQ(po, przed);
    }
    // Only the password field changes.
    ASSERT_EQ(po.size(), przed.size());
    for (std::size_t i = 0; i < po.size(); ++i) {
      // The password field is at the end of the first record, from 38064 up to R. The records
      // after it have the same place in them, but those bytes must stay as they were.
      if (i < 38064 || i >= R) {
        ASSERT_EQ(po[i], przed[i]) << i;
      }
    }
  }
}

// On a terminal the password is asked for with echo off, and the terminal's
// settings come back afterwards.
TEST(GrafinkaPlik, HasloNaTerminaluBezEcha) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: a pseudo-terminal (forkpty); the Windows console's echo is its own code";
#else
  test::KatalogTymczasowy kat;
  ASSERT_EQ(UruchomGrafinkaPlik({"utworz", "U.rob"}).kod, 0);
  TMagazynUstawien("U.rob").ZapiszHaslo("Qz7");
  int master = -1;
  // The child gets a new terminal as its input, output and error, while this process holds the
  // other end and plays the user. A plain pipe would not do, because echo exists only on a
  // terminal.
  pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(GRAFINKA_BUDOWA "/grafinka-plik", "grafinka-plik", "eksportuj", "U.rob", "5",
          static_cast<char*>(nullptr));
    // Reached only if the tool could not be started. _exit leaves without running the test
    // program's own exit code in the child, and 127 fails the check of the status below.
    _exit(127);
  }
  std::string ekran;
  // Collects the output until the wanted text has appeared anywhere in it, so it does not matter
  // how the terminal cuts the text into pieces. It returns false when reading ends first, which on
  // Linux also happens once the child has closed its side.
  auto czytaj = [&](const std::string& do_) {
    char b[256];
    while (ekran.find(do_) == std::string::npos) {
      ssize_t n = read(master, b, sizeof b);
      if (n <= 0) return false;
      ekran.append(b, static_cast<std::size_t>(n));
    }
    return true;
  };
  // The prompt is awaited before the settings are read: earlier the tool might not have turned the
  // echo off yet.
  ASSERT_TRUE(czytaj("Hasło nauczyciela pliku U.rob: ")) << ekran;
  struct termios t;
  // The settings belong to the terminal as a whole, so they can be read from this end while the
  // tool waits at the other.
  ASSERT_EQ(tcgetattr(master, &t), 0);
  EXPECT_FALSE(t.c_lflag & ECHO);
  ASSERT_EQ(write(master, "Qz7\n", 4), 4);
  // The output has to be read before waiting for the child: a tool that had filled the terminal's
  // buffer would stop and never end.
  czytaj("--- TEST ---");
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ekran;
  EXPECT_TRUE(Jest(ekran, "=== RODZAJ 5: Sinusoida ===")) << ekran;
  // The screen holds everything both the terminal and the tool have shown, so this covers the echo
  // and the messages alike.
  EXPECT_FALSE(Jest(ekran, "Qz7")) << ekran;
  // This end is still open, so the terminal outlives the tool and shows the settings it left
  // behind.
  ASSERT_EQ(tcgetattr(master, &t), 0);
  EXPECT_TRUE(t.c_lflag & ECHO);
  close(master);
#endif
}

}  // namespace
}  // namespace grafinka
