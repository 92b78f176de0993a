// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace grafinka {

// One help window: instance name, caption, client size in pixels and its text (UTF-8).
struct TOpisPomocy {
  const char* Nazwa;
  const char* Tytul;
  int Szerokosc;
  int Wysokosc;
  const char* Tekst;
};

// The 31 help windows in the order in which the program creates them (FInfZapisz first, FInfWartY last).
extern const std::array<TOpisPomocy, 31> OpisyPomocy;

// The text of the About window (UTF-8).
extern const char* const TekstOProgramie;

}  // namespace grafinka
