// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the settings store share: the file's name in the test's
// folder, a record's size, a file as bytes and as records, and the text of a
// failure. Brought in with `using namespace test::ustawienia;`.
#pragma once

#include <cstddef>
#include <functional>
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

}  // namespace grafinka::test::ustawienia
