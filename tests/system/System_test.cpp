// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/System.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

namespace fs = std::filesystem;

// A UTF-8 name with Polish letters: the same file for these calls and for
// std::filesystem on both systems.
const std::string Nazwa = "Zażółć gęślą.bin";

// Reads in binary mode, so line ends come back as they are on disk. A file that cannot be opened
// also gives "", so an empty result does not show that the file exists.
std::string Tresc(const std::string& utf8) {
  std::ifstream f(sys::Sciezka(utf8), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
// Creates the file or truncates an existing one. The stream is a temporary, so it is flushed and
// closed at the end of the statement and the next call already sees the whole content.
void Zapisz(const std::string& utf8, const std::string& tresc) {
  std::ofstream(sys::Sciezka(utf8), std::ios::binary) << tresc;
}

TEST(System, ZapisOdczytIPozycjeNaNazwieUtf8) {
  test::KatalogTymczasowy k;
  int fd = sys::open(Nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0) << errno;
  ASSERT_EQ(sys::write(fd, "abc\n\r\n", 6), 6);
  // Two bytes at offset 1 replace "bc", so "abc\n\r\n" becomes "aXY\n\r\n" and the size checked
  // below stays 6.
  ASSERT_EQ(sys::pwrite(fd, "XY", 2, 1), 2);
  ASSERT_EQ(sys::fsync(fd), 0);
  sys::Stat st{};
  ASSERT_EQ(sys::fstat(fd, &st), 0);
  EXPECT_EQ(st.st_size, 6);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  ASSERT_EQ(sys::close(fd), 0);
  EXPECT_EQ(Tresc(Nazwa), "aXY\n\r\n") << "binary: the line ends as written";

  fd = sys::open(Nazwa.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  char b[8] = {};
  // Offset 2 of "aXY\n\r\n" is the Y, so three bytes from there are Y, \n and \r.
  EXPECT_EQ(sys::pread(fd, b, 3, 2), 3);
  EXPECT_EQ(std::string(b, 3), "Y\n\r");
#ifndef _WIN32
  // Windows moves it (ReadFile at an offset); no caller mixes the two.
  EXPECT_EQ(sys::read(fd, b, sizeof b), 6) << "pread leaves the position where it was";
#endif
  sys::close(fd);
  ASSERT_EQ(sys::stat(Nazwa.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 6);
}

// Failures return -1 with errno as POSIX names it, and change nothing.
TEST(System, BledyMajaZnaczeniePosix) {
  test::KatalogTymczasowy k;
  Zapisz(Nazwa, "x");
  sys::Stat st{};
  // Each row keeps its call in a lambda, so nothing runs until the loop has cleared errno.
  // std::function<long()> lets calls with different integer results share one table.
  const struct {
    const char* opis;
    std::function<long()> wywolanie;
    int blad;
  } przypadki[] = {
      {"O_EXCL on an existing file",
       [] { return sys::open(Nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600); }, EEXIST},
      {"opening a missing file", [] { return sys::open("brak.bin", O_RDONLY); }, ENOENT},
      {"stat of a missing file", [&] { return sys::stat("brak.bin", &st); }, ENOENT},
      {"unlink of a missing file", [] { return sys::unlink("brak.bin"); }, ENOENT},
      {"rmdir of a missing folder", [] { return sys::rmdir("brak"); }, ENOENT},
  };
  for (const auto& p : przypadki) {
    // Four rows in a row expect ENOENT; without this reset a call that failed without setting
    // errno would pass on the value left by the row before.
    errno = 0;
    EXPECT_EQ(p.wywolanie(), -1) << p.opis;
    EXPECT_EQ(errno, p.blad) << p.opis;
  }
  // The refused O_EXCL open must not have truncated the file it found.
  EXPECT_EQ(Tresc(Nazwa), "x");
}

// rename replaces the target in one step; rename_noreplace refuses an
// existing one with EEXIST and changes neither file.
TEST(System, ZamianaNazwyZastepujeAlboOdmawia) {
  test::KatalogTymczasowy k;
  Zapisz("nowy", "nowy");
  Zapisz(Nazwa, "stary");
  ASSERT_EQ(sys::rename("nowy", Nazwa.c_str()), 0) << errno;
  EXPECT_EQ(Tresc(Nazwa), "nowy");
  EXPECT_FALSE(fs::exists("nowy"));

  Zapisz("drugi", "drugi");
  errno = 0;
  EXPECT_EQ(sys::rename_noreplace("drugi", Nazwa.c_str()), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(Tresc(Nazwa), "nowy");
  EXPECT_EQ(Tresc("drugi"), "drugi");
  // The same source now goes to a free name, which shows that the refusal came from the existing
  // target and left the source usable.
  ASSERT_EQ(sys::rename_noreplace("drugi", "trzeci"), 0) << errno;
  EXPECT_EQ(Tresc("trzeci"), "drugi");
  EXPECT_FALSE(fs::exists("drugi"));
}

// The lock is exclusive between two opens of the file, even in one process,
// and is released when the holder's descriptor closes.
TEST(System, BlokadaWykluczaDrugieOtwarcieDoZamkniecia) {
  test::KatalogTymczasowy k;
  // Both descriptors are opened before any lock is taken, so the refusal below comes from locking
  // and not from opening.
  const int a = sys::open(Nazwa.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  const int b = sys::open(Nazwa.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  ASSERT_EQ(sys::ZablokujPlik(a), 0) << errno;
  errno = 0;
  EXPECT_EQ(sys::ZablokujPlik(b), -1);
  // POSIX lets a lock conflict be reported with either code, so both are accepted.
  EXPECT_TRUE(errno == EAGAIN || errno == EACCES) << errno;
  sys::close(a);
  // The descriptor that was refused is tried again without reopening: closing the holder is enough
  // to free the lock.
  EXPECT_EQ(sys::ZablokujPlik(b), 0) << errno;
  sys::close(b);
}

TEST(System, MkstempDajeZaKazdymRazemNowyPlik) {
  test::KatalogTymczasowy k;
  // The templates must be writable arrays, not literals, because mkstemp writes the chosen name
  // over the X characters. Both start out equal, so different names can only come from the calls.
  char p1[] = "plik.XXXXXX", p2[] = "plik.XXXXXX";
  const int a = sys::mkstemp(p1), b = sys::mkstemp(p2);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(std::string(p1), "plik.XXXXXX");
  EXPECT_NE(std::string(p1), std::string(p2));
  EXPECT_EQ(sys::write(a, "1", 1), 1);
  sys::close(a);
  sys::close(b);
  EXPECT_EQ(Tresc(p1), "1");
  EXPECT_EQ(Tresc(p2), "");
}

TEST(System, KatalogiIOpisSystemuPlikow) {
  test::KatalogTymczasowy k;
  const std::string folder = "Łódź";
  ASSERT_EQ(sys::mkdir(folder.c_str(), 0700), 0) << errno;
  EXPECT_TRUE(fs::is_directory(sys::Sciezka(folder)));
  errno = 0;
  EXPECT_EQ(sys::mkdir(folder.c_str(), 0700), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(sys::dostep(folder.c_str(), W_OK), 0);
  EXPECT_GT(sys::MiejsceWolne(folder.c_str()), 0);
  EXPECT_FALSE(sys::PlikJadra(folder.c_str()));
#ifdef __linux__
  EXPECT_TRUE(sys::PlikJadra("/proc/self/status")) << "looks regular, holds no data of its own";
#endif
  // rmdir removes only an empty folder, so this relies on the checks above leaving nothing inside
  // it.
  ASSERT_EQ(sys::rmdir(folder.c_str()), 0) << errno;
  EXPECT_FALSE(fs::exists(sys::Sciezka(folder)));
}

TEST(System, Utf8IArgumentyBezZmian) {
  const std::string s = "Pracownia Żółta/lekcje ąę.txt";
  EXPECT_EQ(sys::Utf8(sys::Sciezka(s)), s);
  // The separator has to survive the conversion: the last component is found after the slash, with
  // its Polish letters intact.
  EXPECT_EQ(sys::Sciezka(s).filename(), sys::Sciezka("lekcje ąę.txt"));
#ifndef _WIN32
  // On Linux the arguments are the bytes given; Windows reads its own wide command line.
  char a0[] = "grafinka", a1[] = "--katalog", a2[] = "Żółta";
  // The array has no closing null pointer, unlike the argv given to main, so Argumenty has to stop
  // at the count it is passed. The program name is dropped: a count of 3 gives two strings and a
  // count of 1 gives none.
  char* argv[] = {a0, a1, a2};
  EXPECT_EQ(sys::Argumenty(3, argv), (std::vector<std::string>{"--katalog", "Żółta"}));
  EXPECT_TRUE(sys::Argumenty(1, argv).empty());
#endif
}

TEST(System, SciezkaProgramuToTenProgram) {
  // Starts at a value other than 0, so the check below proves that the call stored its result
  // here.
  int blad = -1;
  const fs::path p = sys::SciezkaProgramu(&blad);
  EXPECT_EQ(blad, 0);
  EXPECT_TRUE(fs::is_regular_file(p)) << p;
  // stem() drops the extension, so the check holds with or without ".exe". It ties the test to the
  // name of its executable: renaming that target means changing this string.
  EXPECT_EQ(p.stem(), "testy_system") << p;
}

#ifndef _WIN32
// XDG_DATA_HOME when absolute; otherwise HOME/.local/share (a relative value
// is ignored, as desktops do).
TEST(System, KatalogDanychUzytkownikaZXdgAlboZDomu) {
  struct Przypadek {
    const char* xdg;  // nullptr: unset
    const char* dom;
    const char* wynik;
  };
  const Przypadek przypadki[] = {
      {"/dane/xdg", "/home/u", "/dane/xdg"},
      {nullptr, "/home/u", "/home/u/.local/share"},
      {"wzgledny/xdg", "/home/u", "/home/u/.local/share"},
      {"", "/home/u", "/home/u/.local/share"},
  };
  // Copied into a string because the pointer from getenv may stop being valid once setenv or
  // unsetenv changes the variable.
  const std::string xdg0 = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  // An unset variable and an empty one both leave "" in xdg0; this flag tells them apart when the
  // environment is put back.
  const bool byl = std::getenv("XDG_DATA_HOME") != nullptr;
  const std::string dom0 = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const auto& p : przypadki) {
    if (p.xdg) {
      ::setenv("XDG_DATA_HOME", p.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    ::setenv("HOME", p.dom, 1);
    // EXPECT and not ASSERT: a failing row must not leave the test before the restoring code
    // below, or later tests in this process would run with the changed variables.
    EXPECT_EQ(sys::KatalogDanychUzytkownika(), fs::path(p.wynik)) << (p.xdg ? p.xdg : "(unset)");
  }
  if (byl) {
    ::setenv("XDG_DATA_HOME", xdg0.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
  ::setenv("HOME", dom0.c_str(), 1);
}
#endif

}  // namespace
}  // namespace grafinka
