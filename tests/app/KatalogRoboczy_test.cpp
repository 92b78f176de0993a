// SPDX-License-Identifier: GPL-3.0-or-later
// The working folder a start prepares: what a first start makes, that a later
// start changes nothing, that nothing already there is ever replaced, and that
// a start that cannot finish leaves nothing behind.
#include <gtest/gtest.h>

#include <signal.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>
#include <cctype>

#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "app/KatalogRoboczy.h"
#include "assets/Zasoby.h"
#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "ui/Komunikat.h"
#include "wspolne/Drzewo.h"
#include "wspolne/Pomoc.h"

namespace grafinka::test {
namespace {

namespace fs = std::filesystem;

using TStan = std::map<std::string, TWpisDrzewa>;
TStan Stan(const fs::path& k) { return StanDrzewa(k); }

std::vector<std::string> Nazwy(const TStan& s) {
  std::vector<std::string> w;
  for (const auto& [n, e] : s)
    if (n != ".") w.push_back(n);
  return w;
}

void Zapisz(const fs::path& p, const std::string& tekst) { std::ofstream(p, std::ios::binary) << tekst; }

// A data folder as installed: the shipped lessons and the generated label
// bitmaps, plus larger-scale variants and files that are not label bitmaps.
class KatalogRoboczy : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::permissions(kat_.sciezka(), fs::perms(0755));  // the nobody child must get in
    fs::create_directories(dane_ / "lekcje");
    fs::create_directories(dane_ / "etykiety");
    for (const auto& e : fs::directory_iterator(fs::path(GRAFINKA_ZRODLA) / "lekcje"))
      fs::copy_file(e.path(), dane_ / "lekcje" / e.path().filename());
    for (const QString& n : NazwyEtykiet())
      fs::copy_file((KatalogEtykiet() + "/" + n).toStdString(), dane_ / "etykiety" / n.toStdString());
    for (const char* n : {"SX@2x.bmp", "Pi32@3x.bmp", "Pi@1.5x.bmp"}) Zapisz(dane_ / "etykiety" / n, n);
    for (const char* n : {"Inny.bmp", "SX@2x.png", "SXX@2x.bmp", "X@x.bmp"})
      Zapisz(dane_ / "etykiety" / n, n);
  }

  // The settings file a first start must make: default records, then every
  // shipped lesson imported, by the store's own operations.
  std::vector<unsigned char> OczekiwanyPlik() {
    const fs::path p = kat_.sciezka() / "wzor.rob";
    TMagazynUstawien m(p);
    m.ZerujPlik();
    std::vector<fs::path> pliki;
    for (const auto& e : fs::directory_iterator(dane_ / "lekcje"))
      // Shipped lessons are the numbered files; the folder also holds notes such as wyjatki.txt.
      if (e.path().extension() == ".txt" &&
          std::isdigit(static_cast<unsigned char>(e.path().filename().string()[0])))
        pliki.push_back(e.path());
    std::sort(pliki.begin(), pliki.end());
    std::vector<TLekcja> lekcje;
    for (const fs::path& f : pliki) {
      const auto b = CzytajBajty(f);
      for (auto& l : CzytajLekcje(std::string(b.begin(), b.end()), f.string())) lekcje.push_back(l);
    }
    ImportujLekcje(m, lekcje);
    std::vector<unsigned char> b = CzytajBajty(p);
    // The first start chooses the proposed scale (OpcjaSkali, offset 360, = 1) of every algebraic kind.
    for (int k : {1, 2, 3, 4, 9, 10, 11}) {
      const std::size_t o = static_cast<std::size_t>(k - 1) * RozmiarRekordu + 360;
      b[o] = 1;
      b[o + 1] = b[o + 2] = b[o + 3] = 0;
    }
    return b;
  }

  // Runs the preparation in a child process (as user nobody when we are root,
  // so that permissions count); returns its error text, empty on success.
  std::string WDziecku(const fs::path& katalog, std::function<void()> przed = {}, bool jakoNobody = true) {
#ifdef _WIN32
    // No fork and no other user: in this process, as this user.
    (void)jakoNobody;
    if (przed) przed();
    try {
      PrzygotujKatalogRoboczy(katalog, dane_);
    } catch (const EKatalogRoboczy& e) {
      return e.what();
    }
    return "";
#else
    int rura[2];
    if (::pipe(rura) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(rura[0]);
      if (jakoNobody && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
      if (przed) przed();
      std::string w;
      try {
        PrzygotujKatalogRoboczy(katalog, dane_);
      } catch (const EKatalogRoboczy& e) {
        w = e.what();
      }
      if (!w.empty() && ::write(rura[1], w.data(), w.size()) < 0) ::_exit(4);
      ::_exit(w.empty() ? 0 : 1);
    }
    ::close(rura[1]);
    std::string w;
    char b[512];
    for (ssize_t n; (n = ::read(rura[0], b, sizeof b)) > 0;) w.append(b, static_cast<size_t>(n));
    ::close(rura[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return "child failed: " + std::to_string(status);
    return w;
#endif
  }

  KatalogTymczasowy kat_;
  fs::path dane_ = kat_.sciezka() / "dane";
};

// The first start names the real cause of a failing settings file: an
// input/output error shares the classic number 5 with a refusal.
TEST(PowodBledu, PrawdziwaPrzyczynaZErrno) {
  const std::pair<EBladPliku, std::string> przypadki[] = {
      {BladZErrno(EIO), "błąd wejścia-wyjścia"},
      {BladZErrno(EACCES), "brak uprawnień"},
      {BladZErrno(EROFS), "system plików jest tylko do odczytu"},
      {BladZErrno(ENOSPC), "brak miejsca na dysku"},
      {BladZErrno(EDQUOT), "brak miejsca na dysku"},
      {EBladPliku("Read beyond end of file", 100), "plik jest za krótki"},
      {EBladPliku("File access denied", 5), "brak uprawnień"},
      {BladZErrno(EWOULDBLOCK), std::string(TekstZajety).substr(0, std::string(TekstZajety).size() - 1)},
  };
  for (const auto& [blad, powod] : przypadki) EXPECT_EQ(PowodBledu(blad), powod) << blad.what();
}

TEST_F(KatalogRoboczy, PierwszyStartTworzyPrywatnyKatalogPlikZLekcjamiIObrazki) {
  const fs::path k = kat_.sciezka() / "dom" / ".local" / "share" / "grafinka";
  fs::create_directory(kat_.sciezka() / "dom");
  const mode_t maska = ::umask(022);
  const TPrzygotowanie w = PrzygotujKatalogRoboczy(k, dane_);
  ::umask(maska);
  EXPECT_TRUE(w.utworzonoKatalog);
  EXPECT_TRUE(w.utworzonoPlik);
  EXPECT_EQ(w.skopiowaneObrazki, 18);

  const auto s = Stan(k);
  // The label bitmaps, their variants and the settings file; no temporary file left.
  EXPECT_EQ(Nazwy(s), (std::vector<std::string>{
                          "Pi.bmp", "Pi0.bmp", "Pi1.bmp", "Pi2.bmp", "Pi32.bmp", "Pi32@3x.bmp", "Pi@1.5x.bmp",
                          "PiPrzez2.bmp", "SX.bmp", "SX@2x.bmp", "SY.bmp", "St0.bmp", "St180.bmp",
                          "St270.bmp", "St360.bmp", "St90.bmp", "Ustawienia.rob", "X.bmp", "Y.bmp"}));
#ifndef _WIN32  // Windows has no modes: the folder's ACL is the user's own
  for (const fs::path& p : {k, k.parent_path(), k.parent_path().parent_path()}) {
    struct stat st;
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u) << p;
  }
  EXPECT_EQ(s.at("Ustawienia.rob").tryb, 0600u);
#endif
  EXPECT_EQ(s.at("Ustawienia.rob").bajty, OczekiwanyPlik());
  for (const auto& [n, e] : s)
    if (n.ends_with(".bmp")) {
      EXPECT_EQ(e.bajty, CzytajBajty(dane_ / "etykiety" / n)) << n;
    }

  // Every kind has its lesson, and no password is set.
  TMagazynUstawien m(k / "Ustawienia.rob");
  m.WczytajWszystkie();
  EXPECT_EQ(m.Rekord(1).Haslo.Dlugosc, 0);
  for (int r = 1; r <= LiczbaRodzajow; ++r) {
    EXPECT_NE(m.Rekord(r).Zadania[0].Dlugosc, 0) << "kind " << r;
    EXPECT_NE(m.Rekord(r).Pytania[9].NrDobrej, 0) << "kind " << r;
  }

  // A second start finds everything in place and touches nothing, the folder
  // included (where the store's reading above left its lock file).
  EXPECT_EQ(s.count(PlikBlokady("Ustawienia.rob").string()), 0u);
  const auto poOdczycie = Stan(k);
  const TPrzygotowanie d = PrzygotujKatalogRoboczy(k, dane_);
  EXPECT_FALSE(d.utworzonoKatalog || d.utworzonoPlik || d.skopiowaneObrazki);
  EXPECT_EQ(Stan(k), poOdczycie);
}

// Whatever is already in the folder stays as it is, even a damaged settings
// file; only what is missing is added.
TEST_F(KatalogRoboczy, NicCoJuzJestNieJestZastepowane) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: symbolic links and devices (/dev/full) among the cases";
#else
  struct Przypadek {
    const char* opis;
    std::function<void(const fs::path&)> przygotuj;
    bool nowyPlik;
    int skopiowane;
  };
  const Przypadek przypadki[] = {
      {"damaged settings file", [](const fs::path& k) { Zapisz(k / "Ustawienia.rob", "uszkodzony"); }, false,
       18},
      {"empty settings file", [](const fs::path& k) { Zapisz(k / "Ustawienia.rob", ""); }, false, 18},
      {"settings file is a link to nowhere",
       [](const fs::path& k) { fs::create_symlink("nie-ma", k / "Ustawienia.rob"); }, false, 18},
      {"own label bitmap", [](const fs::path& k) { Zapisz(k / "SX.bmp", "moja strzałka"); }, true, 17},
      {"open folder, other files",
       [](const fs::path& k) {
         fs::permissions(k, fs::perms(0755));
         Zapisz(k / "notatki.txt", "lekcja 3");
       },
       true, 18},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    const fs::path k = kat_.sciezka() / "k";
    fs::remove_all(k);
    fs::create_directory(k);
    p.przygotuj(k);
    const auto przed = Stan(k);
    const TPrzygotowanie w = PrzygotujKatalogRoboczy(k, dane_);
    EXPECT_FALSE(w.utworzonoKatalog);
    EXPECT_EQ(w.utworzonoPlik, p.nowyPlik);
    EXPECT_EQ(w.skopiowaneObrazki, p.skopiowane);
    const auto po = Stan(k);
    for (const auto& [n, e] : przed)
      if (n != ".") {
        EXPECT_EQ(po.at(n), e) << n;
      }
    EXPECT_EQ(po.at(".").tryb, przed.at(".").tryb);
    EXPECT_EQ(po.size(), przed.size() + static_cast<size_t>(p.skopiowane) + (p.nowyPlik ? 1 : 0));
  }
#endif
}

// A start that cannot finish reports why and leaves the disk as it found it.
TEST_F(KatalogRoboczy, StartKtoryNieMozeSieUdacNicNieZostawia) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: a file size limit (setrlimit) and modes among the failures";
#else
  const fs::path k = kat_.sciezka() / "k";
  const std::string ks = k.string();
  const std::string etykiety = (dane_ / "etykiety").string();
  struct Przypadek {
    const char* opis;
    std::function<void()> przygotuj;  // in the test's own process
    fs::path katalog;
    std::string blad;                     // expected text; an ending "..." matches a prefix
    std::function<void()> wDziecku = {};  // in the child, before the preparation
    bool jakoNobody = true;
  };
  const Przypadek przypadki[] = {
      {"a label bitmap missing from the data", [&] { fs::remove(dane_ / "etykiety" / "Pi1.bmp"); }, k,
       "Brak obrazka Pi1.bmp w katalogu " + etykiety + ". Zainstaluj program ponownie."},
      {"a broken shipped lesson", [&] { Zapisz(dane_ / "lekcje" / "12-zla.txt", "=== RODZAJ 12 ===\n"); }, k,
       "Błąd w lekcji dostarczonej z programem: " + (dane_ / "lekcje" / "12-zla.txt").string() +
           ":1: nieznany rodzaj 12 (rodzaje to 1..11)."},
      {"a parent that cannot be written",
       [&] {
         fs::create_directory(kat_.sciezka() / "zamkniety");
         fs::permissions(kat_.sciezka() / "zamkniety", fs::perms(0555));
       },
       kat_.sciezka() / "zamkniety" / "a" / "grafinka",
       "Nie można utworzyć katalogu roboczego " + (kat_.sciezka() / "zamkniety" / "a" / "grafinka").string() +
           ": brak uprawnień."},
      {"a folder that cannot be written",
       [&] {
         fs::create_directory(k);
         fs::permissions(k, fs::perms(0555));
       },
       k, "Nie można zapisać w katalogu roboczym " + ks + ": brak uprawnień."},
      {"a file in the way", [&] { Zapisz(kat_.sciezka() / "plik", "x"); },
       kat_.sciezka() / "plik" / "grafinka",
       "Nie można utworzyć katalogu roboczego " + (kat_.sciezka() / "plik" / "grafinka").string() +
           ": część ścieżki nie jest katalogiem."},
      {"a file named like the folder", [&] { Zapisz(kat_.sciezka() / "plik", "x"); }, kat_.sciezka() / "plik",
       "Nie można utworzyć katalogu roboczego " + (kat_.sciezka() / "plik").string() + ": " +
           (kat_.sciezka() / "plik").string() + " nie jest katalogiem."},
      // The settings file is too big for the limit: the label bitmaps copied
      // before it and the folder made for it go again.
      {"the settings file cannot be written", [] {}, k,
       "Nie można utworzyć pliku ustawień w katalogu roboczym " + ks + ": ...",
       [] {
         ::signal(SIGXFSZ, SIG_IGN);
         const rlimit r{100000, 100000};
         ::setrlimit(RLIMIT_FSIZE, &r);
       },
       false},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    for (const char* n : {"dane", "k", "zamkniety", "plik"}) fs::remove_all(kat_.sciezka() / n);
    SetUp();  // a fresh data folder
    p.przygotuj();
    const auto przed = Stan(kat_.sciezka());
    const std::string blad = WDziecku(p.katalog, p.wDziecku, p.jakoNobody);
    if (p.blad.ends_with("..."))
      EXPECT_EQ(blad.substr(0, p.blad.size() - 3), p.blad.substr(0, p.blad.size() - 3)) << blad;
    else
      EXPECT_EQ(blad, p.blad);
    EXPECT_EQ(Nazwy(Stan(kat_.sciezka())), Nazwy(przed));
    std::error_code ec;
    for (const fs::path& z : {k, kat_.sciezka() / "zamkniety"}) fs::permissions(z, fs::perms(0755), ec);
  }
#endif
}

// A broken lesson matters only to a folder that needs a new settings file.
// A folder this user may not write that holds a settings file (a teacher's
// shared lessons, here the folder 0555 and a read-only mount) is used as it
// is: nothing copied in, nothing made, no error; the program reads the label
// bitmaps from its data folder.
TEST_F(KatalogRoboczy, KatalogTylkoDoOdczytuZPlikiemUzywanyBezZmian) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: file modes, owners, chattr or symbolic links (Windows keeps rights in ACLs)";
#else
  const fs::path k = kat_.sciezka() / "klasa";
  fs::create_directory(k);
  ZapiszBajty(k / "Ustawienia.rob", std::vector<unsigned char>(11 * RozmiarRekordu, 0));
  ::chmod(kat_.sciezka().c_str(), 0755);
  struct TPrzypadek {
    const char* nazwa;
    bool montowanie;
  };
  for (const TPrzypadek p : {TPrzypadek{"folder 0555", false}, TPrzypadek{"read-only mount", true}}) {
    SCOPED_TRACE(p.nazwa);
    if (p.montowanie &&
        (::getuid() != 0 || std::system(("mount --bind " + k.string() + " " + k.string() +
                                         " && mount -o remount,ro,bind " + k.string() + " " + k.string())
                                            .c_str()) != 0)) {
      std::cout << "[ skipped ] a read-only mount needs root\n";
      continue;
    }
    ::chmod(k.c_str(), p.montowanie ? 0755 : 0555);
    const auto przed = Stan(k);
    TPrzygotowanie w;
    const std::string blad = WDziecku(k, {}, !p.montowanie);
    if (p.montowanie) w = PrzygotujKatalogRoboczy(k, dane_);
    EXPECT_EQ(blad, "");
    EXPECT_EQ(Stan(k), przed);
    if (p.montowanie) {
      EXPECT_TRUE(w.tylkoDoOdczytu);
      EXPECT_EQ(w.skopiowaneObrazki, 0);
      std::system(("umount " + k.string()).c_str());
    }
  }
  ::chmod(k.c_str(), 0755);
  // Without a settings file such a folder cannot be used, as before.
  fs::remove(k / "Ustawienia.rob");
  ::chmod(k.c_str(), 0555);
  EXPECT_NE(WDziecku(k), "");
  ::chmod(k.c_str(), 0755);
#endif
}

// A new settings file takes the school's lessons (named like the shipped
// ones, the kind from each file's header) and the shipped ones of every other
// kind; a fault in a school lesson names the file and asks the school to mend it.
TEST_F(KatalogRoboczy, LekcjeSzkolyZastepujaDostarczoneTegoRodzaju) {
  const fs::path szkola = kat_.sciezka() / "etc";
  fs::create_directories(szkola / "lekcje");
  // Named for kind 5, but the header decides: it is kind 7's.
  Zapisz(szkola / "lekcje" / "05-nasza.txt",
         "=== RODZAJ 7: Funkcja tangens ===\n--- ZADANIA ---\nLekcja naszej szkoły.\n--- TEST ---\n"
         "PYTANIE: Okres tangensa?\nA: pi\nB: 2pi\nC: pi/2\nD: brak\nDOBRA: A\n");
  Zapisz(szkola / "lekcje" / "README.md", "nie lekcja");
  const fs::path k = kat_.sciezka() / "k";
  ASSERT_TRUE(PrzygotujKatalogRoboczy(k, dane_, szkola).utworzonoPlik);
  TMagazynUstawien m(k / "Ustawienia.rob");
  m.WczytajWszystkie();
  EXPECT_EQ(m.Rekord(7).Zadania[0].Utf8(), "Lekcja naszej szkoły.");
  EXPECT_EQ(m.Rekord(7).Pytania[1].Tresc.Dlugosc, 0);  // the shipped test of kind 7 is not mixed in
  const fs::path bez = kat_.sciezka() / "bez";
  ASSERT_TRUE(PrzygotujKatalogRoboczy(bez, dane_).utworzonoPlik);
  TMagazynUstawien d(bez / "Ustawienia.rob");
  d.WczytajWszystkie();
  for (int r = 1; r <= LiczbaRodzajow; ++r) {
    if (r == 7) continue;
    EXPECT_TRUE(m.Rekord(r).Zadania == d.Rekord(r).Zadania) << "kind " << r;
    EXPECT_TRUE(m.Rekord(r).Pytania == d.Rekord(r).Pytania) << "kind " << r;
  }
  // A school folder without lessons changes nothing.
  const fs::path pusta = kat_.sciezka() / "pusta";
  fs::create_directories(pusta);
  EXPECT_TRUE(PrzygotujKatalogRoboczy(kat_.sciezka() / "k2", dane_, pusta).utworzonoPlik);
  EXPECT_EQ(CzytajBajty(kat_.sciezka() / "k2" / "Ustawienia.rob"), CzytajBajty(bez / "Ustawienia.rob"));

  Zapisz(szkola / "lekcje" / "06-zla.txt", "zle");
  try {
    PrzygotujKatalogRoboczy(kat_.sciezka() / "k3", dane_, szkola);
    ADD_FAILURE() << "a broken school lesson went unnoticed";
  } catch (const EKatalogRoboczy& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with("Błąd w lekcji szkoły: ")) << e.what();
    EXPECT_TRUE(std::string(e.what()).find("06-zla.txt") != std::string::npos) << e.what();
    EXPECT_TRUE(std::string(e.what()).ends_with(" Popraw albo usuń ten plik.")) << e.what();
  }
  EXPECT_FALSE(fs::exists(kat_.sciezka() / "k3"));
}

TEST_F(KatalogRoboczy, ZlaLekcjaNiePrzeszkadzaGdyPlikUstawienJuzJest) {
  const fs::path k = kat_.sciezka() / "k";
  fs::create_directory(k);
  Zapisz(k / "Ustawienia.rob", "nauczyciela");
  Zapisz(dane_ / "lekcje" / "12-zla.txt", "zle");
  EXPECT_NO_THROW(PrzygotujKatalogRoboczy(k, dane_));
  EXPECT_EQ(CzytajBajty(k / "Ustawienia.rob"),
            (std::vector<unsigned char>{'n', 'a', 'u', 'c', 'z', 'y', 'c', 'i', 'e', 'l', 'a'}));
}

TEST_F(KatalogRoboczy, DaneObokProgramuZainstalowanegoAlboWBudowie) {
#ifdef _WIN32
  GTEST_SKIP()
      << "Linux layout (bin/../share/grafinka): the Windows edition keeps its data beside the program";
#else
  const fs::path prefiks = kat_.sciezka() / "usr";
  fs::create_directories(prefiks / "bin");
  EXPECT_THROW(
      {
        try {
          ZnajdzDaneProgramu(prefiks / "bin");
        } catch (const EKatalogRoboczy& e) {
          EXPECT_EQ(std::string(e.what()), "Brak danych programu (lekcji i obrazków opisów osi) w katalogu " +
                                               (prefiks / "share" / "grafinka").string() +
                                               ". Zainstaluj program ponownie.");
          throw;
        }
      },
      EKatalogRoboczy);
  fs::create_directories(prefiks / "share" / "grafinka" / "lekcje");
  EXPECT_THROW(ZnajdzDaneProgramu(prefiks / "bin"), EKatalogRoboczy) << "no label bitmaps";
  fs::create_directories(prefiks / "share" / "grafinka" / "etykiety");
  EXPECT_EQ(ZnajdzDaneProgramu(prefiks / "bin"), prefiks / "share" / "grafinka");
  // A build folder holds the programs beside lekcje/ and etykiety/.
  EXPECT_EQ(ZnajdzDaneProgramu(dane_), dane_);
  EXPECT_EQ(ZnajdzDaneProgramu(GRAFINKA_BUDOWA), fs::path(GRAFINKA_BUDOWA));
#endif
}

TEST_F(KatalogRoboczy, DomyslnyKatalogWedlugXdgDataHome) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux convention: on Windows the default is %APPDATA%\\Grafinka";
#else
  struct Przypadek {
    const char* xdg;  // nullptr: unset
    const char* oczekiwany;
  };
  const Przypadek przypadki[] = {
      {nullptr, "/dom/ucznia/.local/share/grafinka"},
      {"", "/dom/ucznia/.local/share/grafinka"},
      {"wzgledny/dane", "/dom/ucznia/.local/share/grafinka"},  // relative values are ignored
      {"/srv/dane", "/srv/dane/grafinka"},
  };
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::optional<std::string> stareXdg = xdg ? std::optional<std::string>(xdg) : std::nullopt;
  const std::string staryDom = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", "/dom/ucznia", 1);
  for (const Przypadek& p : przypadki) {
    if (p.xdg)
      ::setenv("XDG_DATA_HOME", p.xdg, 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DomyslnyKatalogRoboczy(), fs::path(p.oczekiwany)) << (p.xdg ? p.xdg : "(unset)");
  }
  ::setenv("HOME", staryDom.c_str(), 1);
  if (stareXdg)
    ::setenv("XDG_DATA_HOME", stareXdg->c_str(), 1);
  else
    ::unsetenv("XDG_DATA_HOME");
#endif
}

// The start-up step reports on stderr and in the message box, and stays where
// it was. This test program has no data beside it, like a broken install.
TEST_F(KatalogRoboczy, NieudanyStartMowiNaStderrIWOkienku) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: file modes, owners, chattr or symbolic links (Windows keeps rights in ACLs)";
#else
  ZbieraczKomunikatow komunikaty;
  const fs::path tu = fs::current_path();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WejdzDoKataloguRoboczego((kat_.sciezka() / "k").string()));
  const std::string bledy = testing::internal::GetCapturedStderr();
  const fs::path testy = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string tekst = "Brak danych programu (lekcji i obrazków opisów osi) w katalogu " +
                            (testy / ".." / "share" / "grafinka").lexically_normal().string() +
                            ". Zainstaluj program ponownie.";
  EXPECT_EQ(bledy, "Grafinka: " + tekst + "\n");
  ASSERT_EQ(komunikaty.Wszystkie().size(), 1u);
  EXPECT_EQ(komunikaty.Wszystkie()[0].Rodzaj, RodzajKomunikatu::blad);
  EXPECT_EQ(komunikaty.Wszystkie()[0].Tekst.toStdString(), tekst);
  EXPECT_EQ(fs::current_path(), tu);
  EXPECT_FALSE(fs::exists(kat_.sciezka() / "k"));
#endif
}

// A working folder or settings file someone else could change is refused
// before anything is made in it, with the chmod that mends it; a link to the
// folder that another user could have planted is not followed.
TEST_F(KatalogRoboczy, FolderKtoryMogaZmieniacInniOdmowiony) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: modes and symbolic links of other users";
#else
  struct TPrzypadek {
    const char* opis;
    mode_t trybKatalogu;
    bool plik;
    mode_t trybPliku;
    std::function<std::string(const fs::path& k)> oczekiwany;
  };
  const TPrzypadek przypadki[] = {
      {"a 0777 folder", 0777, false, 0,
       [](const fs::path& k) {
         return "Katalog " + k.string() +
                " mogą zmieniać także inni użytkownicy (uprawnienia 0777), więc ktoś mógłby podmienić plik "
                "ustawień. Grafinka nie zapisuje w takim katalogu. Nic nie zostało odczytane ani zapisane. "
                "Popraw "
                "to poleceniem: chmod 700 " +
                k.string();
       }},
      {"a 0775 folder with a settings file", 0775, true, 0600,
       [](const fs::path& k) {
         return "Katalog " + k.string() +
                " mogą zmieniać także inni użytkownicy (uprawnienia 0775), więc ktoś mógłby podmienić plik "
                "ustawień. Grafinka nie zapisuje w takim katalogu. Nic nie zostało odczytane ani zapisane. "
                "Popraw "
                "to poleceniem: chmod 700 " +
                k.string();
       }},
      {"a 0666 settings file", 0700, true, 0666,
       [](const fs::path& k) {
         const std::string p = (k / "Ustawienia.rob").string();
         return "Plik ustawień " + p +
                " mogą zmieniać także inni użytkownicy (uprawnienia 0666), więc ktoś mógłby podmienić plik "
                "ustawień. Grafinka nie zapisuje do takiego pliku. Nic nie zostało odczytane ani zapisane. "
                "Popraw "
                "to poleceniem: chmod 600 " +
                p;
       }},
  };
  for (const TPrzypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    const fs::path k = kat_.sciezka() / "k";
    fs::remove_all(k);
    fs::create_directory(k);
    if (c.plik) {
      TMagazynUstawien(k / "Ustawienia.rob").UtworzNowy();
      fs::remove(PlikBlokady(k / "Ustawienia.rob"));
      ::chmod((k / "Ustawienia.rob").c_str(), c.trybPliku);
    }
    ::chmod(k.c_str(), c.trybKatalogu);
    const auto przed = Stan(k);
    std::string blad;
    try {
      PrzygotujKatalogRoboczy(k, dane_);
    } catch (const EKatalogRoboczy& e) {
      blad = e.what();
    }
    EXPECT_EQ(blad, c.oczekiwany(k));
    EXPECT_TRUE(Stan(k) == przed) << "something was made or changed in the refused folder";
  }
  // The same folder of the user's own, as a first start makes it, is prepared.
  const fs::path k = kat_.sciezka() / "k";
  ::chmod(k.c_str(), 0700);
  ::chmod((k / "Ustawienia.rob").c_str(), 0600);
  EXPECT_EQ(PrzygotujKatalogRoboczy(k, dane_).skopiowaneObrazki, 18);

  if (::geteuid() != 0) GTEST_SKIP() << "a link of another user needs root";
  const fs::path obcy = kat_.sciezka() / "obcy";
  fs::create_directory(obcy);
  ASSERT_EQ(::chown(obcy.c_str(), 65534, 65534), 0);
  fs::create_directory_symlink(kat_.sciezka() / "cel", obcy / "grafinka");
  ASSERT_EQ(::lchown((obcy / "grafinka").c_str(), 65534, 65534), 0);
  std::string blad;
  try {
    PrzygotujKatalogRoboczy(obcy / "grafinka", dane_);
  } catch (const EKatalogRoboczy& e) {
    blad = e.what();
  }
  EXPECT_EQ(blad,
            (obcy / "grafinka").string() + " jest dowiązaniem symbolicznym w katalogu " + obcy.string() +
                ", który należy do innego użytkownika albo w którym mogą pisać inni, więc Grafinka za nim "
                "nie idzie: ktoś mógłby nim skierować zapis do innego pliku. Nic nie zostało odczytane ani "
                "zapisane. Podaj ścieżkę bez tego dowiązania.");
  EXPECT_FALSE(fs::exists(kat_.sciezka() / "cel"));
#endif
}

}  // namespace
}  // namespace grafinka::test
