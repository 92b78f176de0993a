// SPDX-License-Identifier: GPL-3.0-or-later
// Following a path's symbolic links one name at a time, the same on both
// systems: a link is followed only where nobody else could have put it.
#include <cerrno>
#include <deque>
#include <string>

#include "system/System.h"

namespace grafinka::sys {

namespace fs = std::filesystem;

int Rozwiaz(const fs::path& sciezka, TRozwiazanie* w) {
  *w = TRozwiazanie{};
  // A relative path starts in the current folder, whose own path has no links.
  std::error_code ec;
  fs::path biezacy = sciezka.is_absolute() ? sciezka.root_path() : fs::current_path(ec);
  if (ec) {
    errno = ec.value();
    return -1;
  }
  std::deque<fs::path> nazwy;
  for (const fs::path& n : sciezka.is_absolute() ? sciezka.relative_path() : sciezka)
    if (!n.empty()) nazwy.push_back(n);
  bool dowiazanie = false;
  int skokow = 0;
  while (!nazwy.empty()) {
    const fs::path n = nazwy.front();
    nazwy.pop_front();
    if (n == ".") continue;
    if (n == "..") {
      biezacy = biezacy.parent_path();
      continue;
    }
    const fs::path p = biezacy / n;
    Stat st;
    const int link = JestDowiazaniem(p, &st);
    if (link < 0) {
      if (errno == ENOENT && nazwy.empty()) {
        w->sciezka = dowiazanie ? p : sciezka;
        return 0;
      }
      return -1;
    }
    if (!link) {
      biezacy = p;
      continue;
    }
    if (!WolnoPodazac(biezacy, st)) {
      w->obce = p;
      errno = EPERM;
      return -1;
    }
    if (++skokow > 40) {
      errno = ELOOP;
      return -1;
    }
    std::string cel(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    for (;;) {
      const ssize n = sys::readlink(p.c_str(), cel.data(), cel.size());
      if (n < 0) return -1;
      if (static_cast<std::size_t>(n) < cel.size()) {
        cel.resize(static_cast<std::size_t>(n));
        break;
      }
      cel.resize(cel.size() * 2);
    }
    const fs::path c = Sciezka(cel);
    if (c.is_absolute()) biezacy = c.root_path();
    std::deque<fs::path> dalej;
    for (const fs::path& m : c.is_absolute() ? c.relative_path() : c)
      if (!m.empty()) dalej.push_back(m);
    nazwy.insert(nazwy.begin(), dalej.begin(), dalej.end());
    dowiazanie = true;
  }
  w->sciezka = dowiazanie ? biezacy : sciezka;
  w->istnieje = true;
  return 0;
}

}  // namespace grafinka::sys
