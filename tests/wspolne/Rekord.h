// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing a settings file for a test.
#pragma once

#include <filesystem>
#include <functional>

#include "settings/Ustawienia.h"

namespace grafinka::test {

// Changes record k of the file and writes it back whole, whatever part the
// change touched (a save of the program would write only its own part).
inline void ZmienCalyRekord(const std::filesystem::path& plik, int k,
                            const std::function<void(TUstawienia&)>& zmiana) {
  TMagazynUstawien m(plik);
  m.WczytajWszystkie();
  zmiana(m.Rekord(k));
  m.Rekord(0) = m.Rekord(k);
  m.Otworz();
  m.ZapiszRekord(k);
  m.Zamknij();
}

}  // namespace grafinka::test
