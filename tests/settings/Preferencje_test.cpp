// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file: read with defaults, written whole, 0600, never through a link.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "liczba/Bledy.h"
#include "settings/Preferencje.h"
#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

namespace fs = std::filesystem;

// Checks where the preferences file lies, what is read from it and what a save leaves on disk, on
// real files in temporary folders. Tresc and Zapisz go round the tested code in binary mode, so a
// test can plant exact bytes and compare exact bytes after a read or save. The cases about modes
// and links are skipped on Windows.
std::string Tresc(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
// The unnamed stream is destroyed at the end of the statement, so the text is flushed and the file
// closed before a test reads it.
void Zapisz(const fs::path& p, const std::string& t) { std::ofstream(p, std::ios::binary) << t; }

TEST(Preferencje, ObokPlikuUstawien) {
  EXPECT_EQ(PlikPreferencji("/srv/k/Ustawienia.rob"), fs::path("/srv/k/Preferencje.ini"));
  EXPECT_EQ(PlikPreferencji("Ustawienia.rob"), fs::path("Preferencje.ini"));
}

TEST(Preferencje, OdczytTabela) {
  test::KatalogTymczasowy kat;
  const fs::path p = kat.sciezka() / "Preferencje.ini";
  // Only the line katy=stopnie gives true: a CR at its end, a missing last newline or another line
  // before it do no harm, while an unknown value or spaces round the = give false.
  const struct {
    const char* tresc;  // nullptr: no file
    bool stopnie;
  } przypadki[] = {
      {nullptr, false},
      {"katy=stopnie\n", true},
      {"katy=radiany\n", false},
      {"katy=stopnie\r\n", true},
      {"inne=1\nkaty=stopnie", true},
      {"katy=grady\n", false},
      {"katy = stopnie\n", false},
      {"", false},
      {"\xff\xfe\x00\x01", false},
  };
  for (const auto& c : przypadki) {
    SCOPED_TRACE(c.tresc ? c.tresc : "(none)");
    fs::remove(p);
    if (c.tresc) Zapisz(p, c.tresc);
    EXPECT_EQ(CzytajPreferencje(p).KatyWStopniach, c.stopnie);
  }
}

TEST(Preferencje, ZapisCalyTryb0600BezPlikowTymczasowych) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: file modes and the umask (Windows keeps rights in ACLs)";
#else
  test::KatalogTymczasowy kat;
  const fs::path p = kat.sciezka() / "Preferencje.ini";
  // With the umask at 0 the 0600 must come from the save itself; under 0077 even a file asked for
  // with 0666 would come out as 0600. The umask belongs to the whole process, so it is put back at
  // once.
  const mode_t maska = ::umask(0);
  ZapiszPreferencje(p, {true});
  ::umask(maska);
  EXPECT_EQ(Tresc(p), "katy=stopnie\n");
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_TRUE(CzytajPreferencje(p).KatyWStopniach);
  ZapiszPreferencje(p, {false});
  EXPECT_EQ(Tresc(p), "katy=radiany\n");
  int pliki = 0;
  for (const auto& e : fs::directory_iterator(kat.sciezka())) ++pliki, (void)e;
  EXPECT_EQ(pliki, 1) << "no temporary file left";
#endif
}

TEST(Preferencje, DowiazanieNieJestCzytaneAniZapisywanePrzezNie) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: symbolic links (Windows needs a privilege to make one)";
#else
  test::KatalogTymczasowy kat;
  const fs::path cel = kat.sciezka() / "cudzy.txt", p = kat.sciezka() / "Preferencje.ini";
  Zapisz(cel, "katy=stopnie\n");
  // The target says degrees, so a read through the link would give true; the save below writes
  // radians, so a write through it would change the target.
  fs::create_symlink(cel, p);
  EXPECT_FALSE(CzytajPreferencje(p).KatyWStopniach) << "a link is not followed";
  ZapiszPreferencje(p, {false});
  EXPECT_EQ(Tresc(cel), "katy=stopnie\n") << "the link's target is untouched";
  EXPECT_FALSE(fs::is_symlink(p));
  EXPECT_EQ(Tresc(p), "katy=radiany\n");
#endif
}

TEST(Preferencje, FolderBezZapisuToBladTylkoDoOdczytuIStaryPlikZostaje) {
  test::KatalogTymczasowy kat;
  const fs::path folder = kat.sciezka() / "klasa";
  fs::create_directory(folder);
  const fs::path p = folder / "Preferencje.ini";
  // Planted while the folder still takes new files, with the value opposite to the one saved
  // below, so a write that got through would show.
  Zapisz(p, "katy=radiany\n");
  test::FolderBezZapisu blokada(folder);
  if (!blokada.Czynny()) GTEST_SKIP() << "cannot make a folder read-only here";
  try {
    ZapiszPreferencje(p, {true});
    ADD_FAILURE() << "the write must fail";
  } catch (const EBladPliku& e) {
    EXPECT_TRUE(BladTylkoDoOdczytu(e.Przyczyna)) << e.what() << " errno " << e.Przyczyna;
  }
  EXPECT_EQ(Tresc(p), "katy=radiany\n");
}

TEST(Preferencje, FolderZamiastPlikuNieJestZastepowany) {
  test::KatalogTymczasowy kat;
  const fs::path p = kat.sciezka() / "Preferencje.ini";
  fs::create_directory(p);
  EXPECT_THROW(ZapiszPreferencje(p, {true}), EBladPliku);
  EXPECT_TRUE(fs::is_directory(p));
}

}  // namespace
}  // namespace grafinka
