// SPDX-License-Identifier: GPL-3.0-or-later
#include "wspolne/Drzewo.h"

#include "system/System.h"

#include "wspolne/Pomoc.h"

namespace grafinka::test {

// Walks the folder with lstat and records mode, times and, for regular files, the bytes, so that
// maps taken before and after a step compare with ==.
std::map<std::string, TWpisDrzewa> StanDrzewa(const std::filesystem::path& katalog) {
  namespace fs = std::filesystem;
  std::map<std::string, TWpisDrzewa> w;
  auto dodaj = [&](const fs::path& p) {
    sys::Stat st;
    if (sys::lstat(p.c_str(), &st) != 0) return;
    TWpisDrzewa e;
    e.tryb = st.st_mode & 07777;
    e.czas = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    e.zmiana = st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec;
    if (S_ISREG(st.st_mode)) e.bajty = CzytajBajty(p);
    w[p.lexically_relative(katalog).string()] = e;
  };
  dodaj(katalog);
  std::error_code ec;
  // With the error_code overloads a failed step ends the walk without throwing; the entries
  // gathered so far are returned.
  for (fs::recursive_directory_iterator i(katalog, ec), koniec; !ec && i != koniec; i.increment(ec))
    dodaj(i->path());
  return w;
}

}  // namespace grafinka::test
