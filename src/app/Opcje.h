// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' own command-line options. They are read before the Qt
// application exists, because the interface scale must be known by then.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grafinka {

enum class TEdycja;  // app/Aplikacja.h

struct TOpcjeStartu {
  std::optional<double> skala;         // --skala N: 1..4 in steps of 0.25
  std::optional<std::string> katalog;  // --katalog DIR: the working folder
  bool pomoc = false;                  // -h, --help
  bool wersja = false;                 // --version
};

struct TWynikOpcji {
  TOpcjeStartu opcje;
  // Arguments that are not ours, in their order (argv[0] first): they are left
  // to Qt, which takes its own (-platform, -style ...); what Qt leaves is an error.
  std::vector<std::string> reszta;
  std::string blad;  // empty when the arguments were read
};

// Reads argv; never exits and prints nothing.
TWynikOpcji CzytajOpcje(const std::vector<std::string>& argumenty);

// "1,5" or "1.5" -> 1.5; nullopt unless a step of 0.25 in 1..4.
std::optional<double> CzytajSkale(const std::string& tekst);

// The texts of --help and --version, in Polish, ending in a newline.
std::string TekstPomocyOpcji(TEdycja edycja);
std::string TekstWersji(TEdycja edycja);

// Exit codes of the start-up: bad options, and a start that failed.
inline constexpr int KodZlychOpcji = 2;
inline constexpr int KodBleduStartu = 1;

}  // namespace grafinka
