// SPDX-License-Identifier: GPL-3.0-or-later
// Preparing a settings file for a test.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

// A record that tells its kind apart from every other: values, tempo, options
// and the first task line carry k; record 1 also holds the password "tajne".
inline TUstawienia RekordRozpoznawalny(int k) {
  TUstawienia r;
  r.WartA[0] = TLiczba{k * 10000};
  r.Rezerwa[9] = TLiczba{-k};
  r.Tempo = k;
  r.OpcjaWartosci = k % 2;
  r.OpcjaSkali = -1;
  r.Zadania[0].UstawUtf8("Rodzaj " + std::to_string(k) + " łódź");
  if (k == 1) r.Haslo.UstawUtf8("tajne");
  return r;
}

// The record's bytes as the settings file holds them.
inline std::vector<unsigned char> BajtyRekordu(const TUstawienia& r) {
  std::array<std::uint8_t, RozmiarRekordu> b;
  Serializuj(r, b);
  return {b.begin(), b.end()};
}

// The two files differ in record k (1-based) at most.
inline bool RozniSieTylkoRekordem(const std::vector<unsigned char>& przed,
                                  const std::vector<unsigned char>& po, int k) {
  if (przed.size() != po.size()) return false;
  const std::size_t od = RozmiarRekordu * static_cast<std::size_t>(k - 1), doo = od + RozmiarRekordu;
  for (std::size_t i = 0; i < przed.size(); ++i)
    if ((i < od || i >= doo) && przed[i] != po[i]) return false;
  return true;
}

}  // namespace grafinka::test
