// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Szkola.h"

#ifndef _WIN32
#include <grp.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace grafinka {

namespace fs = std::filesystem;

// Locates the school's configuration folder, reads grafinka.conf from it and answers who may edit
// lessons. CzytajUstawieniaSzkoly loads the text, CzytajUstawieniaSzkolyZTekstu parses it, and the
// resulting TUstawieniaSzkoly feeds MozeEdytowac and WspolnyKatalog. Unusable lines become entries
// in uwagi, so one bad line does not stop the rest. Outside Windows the folder comes from the
// program's parent: "/opt/g/bin" with ".." normalises to "/opt/g/", whose empty last name must go
// before the comparison with "usr".
fs::path KatalogSzkoly(const fs::path& katalogProgramu) {
#ifdef _WIN32
  // %ProgramData%\Grafinka, wherever the program is.
  (void)katalogProgramu;
  const fs::path wspolne = sys::KatalogDanychWspolnych();
  return wspolne.empty() ? fs::path() : wspolne / "Grafinka";
#endif
  fs::path przedrostek = (katalogProgramu / "..").lexically_normal();
  if (przedrostek.filename().empty()) przedrostek = przedrostek.parent_path();
  if (przedrostek.filename() == "usr") return przedrostek.parent_path() / "etc" / "grafinka";
  return przedrostek / "etc" / "grafinka";
}

// Compares the folders themselves, not their spelling, so a symbolic link to the shared folder
// matches too. With ec, a path that does not exist gives false instead of an exception.
bool WspolnyKatalog(const TUstawieniaSzkoly& u, const fs::path& katalog) {
  if (!u.katalog) return false;
  std::error_code ec;
  return fs::equivalent(katalog, sys::Sciezka(*u.katalog), ec);
}

namespace {

// Trimming '\r' lets files with Windows line ends work. For "  a b \r" p is 2 and the last kept
// position 4, so 3 characters remain.
std::string Przytnij(const std::string& s) {
  const auto p = s.find_first_not_of(" \t\r");
  if (p == std::string::npos) return {};
  return s.substr(p, s.find_last_not_of(" \t\r") - p + 1);
}

}  // namespace

TUstawieniaSzkoly CzytajUstawieniaSzkolyZTekstu(const std::string& tekst) {
  TUstawieniaSzkoly u;
  std::istringstream we(tekst);
  std::string linia;
  for (int nr = 1; std::getline(we, linia); ++nr) {
    const std::string l = Przytnij(linia);
    if (l.empty() || l[0] == '#' || l[0] == ';') continue;
    const std::string gdzie = "grafinka.conf:" + std::to_string(nr) + ": ";
    // The first '=' splits the line, so a value may itself contain '='.
    const auto rowna = l.find('=');
    if (rowna == std::string::npos) {
      u.uwagi.push_back(gdzie + "brak znaku „=” (pominięto)");
      continue;
    }
    const std::string nazwa = Przytnij(l.substr(0, rowna)), wartosc = Przytnij(l.substr(rowna + 1));
    if (nazwa == "katalog") {
      // A rejected path leaves u.katalog as an earlier line set it; among valid lines the last
      // wins.
      if (wartosc.empty() || !sys::Sciezka(wartosc).is_absolute())
        u.uwagi.push_back(gdzie + "katalog= musi być pełną ścieżką (pominięto)");
      else
        u.katalog = wartosc;
    } else if (nazwa == "edycja") {
      u.grupaEdycji = wartosc == "wszyscy" ? std::string() : wartosc;
      if (wartosc.empty()) u.uwagi.push_back(gdzie + "puste edycja= (edytować mogą wszyscy)");
    } else {
      u.uwagi.push_back(gdzie + "nieznane ustawienie „" + nazwa + "” (pominięto)");
    }
  }
  return u;
}

TUstawieniaSzkoly CzytajUstawieniaSzkoly(const fs::path& katalog) {
  const fs::path plik = katalog / "grafinka.conf";
  std::ifstream f(plik, std::ios::binary);
  if (!f.is_open()) {
    // Saved at once, since later calls may change errno. A missing file or folder is an ordinary
    // state and adds no note.
    const int e = errno;
    TUstawieniaSzkoly u;
    if (e != ENOENT && e != ENOTDIR)
      u.uwagi.push_back(sys::Utf8(plik) + ": nie można odczytać (" + std::strerror(e) +
                        "); ustawienia domyślne");
    return u;
  }
  std::ostringstream tekst;
  tekst << f.rdbuf();
  return CzytajUstawieniaSzkolyZTekstu(tekst.str());
}

#ifndef _WIN32
bool MozeEdytowac(const TUstawieniaSzkoly& u, uid_t uzytkownik, gid_t grupa,
                  const std::vector<gid_t>& grupy) {
  if (u.grupaEdycji.empty() || uzytkownik == 0) return true;
  // The result points to storage that a later group lookup may overwrite, so it is used at once
  // and not kept.
  const struct group* g = ::getgrnam(u.grupaEdycji.c_str());
  if (!g) return false;
  return grupa == g->gr_gid || std::find(grupy.begin(), grupy.end(), g->gr_gid) != grupy.end();
}

bool MozeEdytowac(const TUstawieniaSzkoly& u) {
  // The first call only counts the groups and the second fills the list; a failure of either
  // counts as no groups. The effective group is passed on separately because getgroups need not
  // include it.
  std::vector<gid_t> grupy(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
  const int n = ::getgroups(static_cast<int>(grupy.size()), grupy.data());
  grupy.resize(static_cast<std::size_t>(std::max(0, n)));
  return MozeEdytowac(u, ::geteuid(), ::getegid(), grupy);
}
#else
// A local group of Windows; an elevated administrator may always.
bool MozeEdytowac(const TUstawieniaSzkoly& u) {
  return u.grupaEdycji.empty() || sys::geteuid() == 0 || sys::WGrupie(u.grupaEdycji);
}
#endif

std::string TekstBezPrawaEdycji(const TUstawieniaSzkoly& u) {
  return "Lekcje i hasło może tu zmieniać tylko nauczyciel (członek grupy „" + u.grupaEdycji + "”).";
}

}  // namespace grafinka
