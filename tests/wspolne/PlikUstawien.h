// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the settings store share: the file's name in the test's
// folder, a record's size, a file as bytes and as records, and the text of a
// failure. Brought in with `using namespace test::ustawienia;`.
#pragma once

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "settings/Ustawienia.h"
#include "wspolne/Pomoc.h"
#include "wspolne/Rekord.h"

namespace grafinka::test::ustawienia {

using test::CzytajBajty;
using test::KatalogTymczasowy;
using test::ZapiszBajty;
using Plik = std::vector<unsigned char>;

inline constexpr std::size_t R = RozmiarRekordu;
inline const char* const Nazwa = "Ustawienia.rob";

// A file of the records 1..n, record k's bytes made by rekord(k).
inline Plik PlikRekordow(int n, const std::function<Plik(int)>& rekord) {
  Plik p;
  for (int k = 1; k <= n; ++k) {
    const Plik r = rekord(k);
    p.insert(p.end(), r.begin(), r.end());
  }
  return p;
}

// Runs f and returns the text of the EBladPliku it raised ("" when none),
// its code in *kod.
inline std::string Blad(const std::function<void()>& f, int* kod = nullptr) {
  try {
    f();
  } catch (const EBladPliku& e) {
    if (kod) *kod = e.Kod;
    return e.what();
  }
  return "";
}

#ifndef _WIN32
// Runs f in a child process, as user `uid` when one is given, and returns the
// text of the EBladPliku it raised ("OK" when none), or why the child failed.
inline std::string WProcesie(const std::function<void()>& f, std::optional<uid_t> uid) {
  int rura[2];
  if (pipe(rura) != 0) return "pipe failed";
  const pid_t dziecko = fork();
  if (dziecko == 0) {
    close(rura[0]);
    if (uid && (setgid(*uid) != 0 || setuid(*uid) != 0)) _exit(3);
    std::string t = Blad(f);
    if (t.empty()) t = "OK";
    if (write(rura[1], t.data(), t.size()) != static_cast<ssize_t>(t.size())) _exit(2);
    _exit(0);
  }
  close(rura[1]);
  std::string wynik;
  char bufor[512];
  for (ssize_t n; (n = read(rura[0], bufor, sizeof bufor)) > 0;)
    wynik.append(bufor, static_cast<std::size_t>(n));
  close(rura[0]);
  int status = 0;
  waitpid(dziecko, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
  return wynik;
}
#endif

}  // namespace grafinka::test::ustawienia
