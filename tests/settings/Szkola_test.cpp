// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef _WIN32
#include <grp.h>
#endif

#include <gtest/gtest.h>

#include "settings/Szkola.h"
#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

// Checks how the school's settings are found, parsed and applied: the folder follows from the
// program's own folder, the text becomes a TUstawieniaSzkoly, and its grupaEdycji decides in
// MozeEdytowac who may edit. A line that cannot be used adds a note to uwagi and the rest is still
// read.
TEST(Szkola, KatalogSzkolyObokInstalacji) {
#ifdef _WIN32
  GTEST_SKIP()
      << "Linux layout: on Windows the school's folder is %ProgramData%\\Grafinka wherever the program is";
#else
  // A prefix ending in usr gives up that part as well, so /usr/bin leads to /etc; /usr/local/bin
  // loses only bin and keeps its etc below /usr/local.
  EXPECT_EQ(KatalogSzkoly("/usr/bin"), "/etc/grafinka");
  EXPECT_EQ(KatalogSzkoly("/tmp/korzen/usr/bin"), "/tmp/korzen/etc/grafinka");
  EXPECT_EQ(KatalogSzkoly("/usr/local/bin"), "/usr/local/etc/grafinka");
  EXPECT_EQ(KatalogSzkoly("/opt/grafinka/bin"), "/opt/grafinka/etc/grafinka");
#endif
}

TEST(Szkola, PlikKonfiguracjiCzytaSieZUwagami) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux paths: a full path on Windows has a drive letter";
#else
  const TUstawieniaSzkoly u = CzytajUstawieniaSzkolyZTekstu(
      "# szkoła\n"
      "  katalog = /srv/grafinka/klasa  \r\n"
      "; komentarz\n"
      "\n"
      "edycja=nauczyciele\n"
      "kolor=zielony\n"
      "bez znaku\n");
  EXPECT_EQ(u.katalog, "/srv/grafinka/klasa");
  EXPECT_EQ(u.grupaEdycji, "nauczyciele");
  // The numbers count comments and blank lines too: kolor stands on the sixth line of the text.
  EXPECT_EQ(u.uwagi, (std::vector<std::string>{"grafinka.conf:6: nieznane ustawienie „kolor” (pominięto)",
                                               "grafinka.conf:7: brak znaku „=” (pominięto)"}));
  // The word wszyscy is stored as the empty name, which MozeEdytowac takes as no limit.
  const TUstawieniaSzkoly w = CzytajUstawieniaSzkolyZTekstu("edycja = wszyscy\nkatalog=klasa\n");
  EXPECT_EQ(w.grupaEdycji, "");
  EXPECT_FALSE(w.katalog);
  EXPECT_EQ(w.uwagi,
            std::vector<std::string>{"grafinka.conf:2: katalog= musi być pełną ścieżką (pominięto)"});
  // No file: the defaults, silently.
  test::KatalogTymczasowy kat;
  const TUstawieniaSzkoly d = CzytajUstawieniaSzkoly(kat.sciezka() / "brak");
  EXPECT_FALSE(d.katalog);
  EXPECT_EQ(d.grupaEdycji, "");
  EXPECT_TRUE(d.uwagi.empty());
#endif
}

TEST(Szkola, EdytujeGrupaIRoot) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: Unix groups and ids (Windows asks the token for a local group)";
#else
  // Looked up by id, as the name of group 0 differs between systems.
  const struct group* g = getgrgid(0);
  ASSERT_NE(g, nullptr);
  TUstawieniaSzkoly u;
  EXPECT_TRUE(MozeEdytowac(u, 1000, 1000, {}));  // everybody
  u.grupaEdycji = g->gr_name;
  EXPECT_TRUE(MozeEdytowac(u, 1000, 0, {}));         // primary group
  EXPECT_TRUE(MozeEdytowac(u, 1000, 1000, {5, 0}));  // supplementary
  EXPECT_FALSE(MozeEdytowac(u, 1000, 1000, {5}));
  EXPECT_TRUE(MozeEdytowac(u, 0, 1000, {}));  // root
  // A group that does not exist shuts out even a member of group 0: an unknown name must count
  // neither as id 0 nor as the empty name.
  u.grupaEdycji = "grupa-ktorej-nie-ma-25";
  EXPECT_FALSE(MozeEdytowac(u, 1000, 0, {0}));
  EXPECT_EQ(TekstBezPrawaEdycji(u),
            "Lekcje i hasło może tu zmieniać tylko nauczyciel (członek grupy „grupa-ktorej-nie-ma-25”).");
#endif
}

}  // namespace
}  // namespace grafinka
