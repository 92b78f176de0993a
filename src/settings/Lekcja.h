// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons (the tasks text and the test of a kind) as an editable UTF-8 text,
// for moving them between settings files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rodzaje/Rodzaje.h"  // NazwaRodzaju
#include "settings/Ustawienia.h"

namespace grafinka {

// A lesson text that cannot be read or a record that cannot be written as one.
// what() is "FILE:LINE: description" for reading, a description for writing.
struct ELekcja : EBlad {
  using EBlad::EBlad;
};

struct TLekcja {
  int Rodzaj = 0;  // 1..11
  int Linia = 0;   // line of the kind's header
  std::array<TTekst<250>, 100> Zadania;
  std::array<TPytanie, 10> Pytania;
};

// The lesson of kind k of the record: the header, the tasks up to the last
// non-empty line, every question up to the last that holds anything, each in
// its place (an empty one as "PYTANIE:" alone, with the answers and right
// answer the record still keeps of it), so that reading the text back gives
// the same tasks and test. Throws ELekcja when
// the record holds something the text cannot carry (a line break inside a text,
// a shown question without four answers or without a right answer, a task
// line that would read back as a part marker).
std::string TekstLekcji(int k, const TUstawienia& r);

// Reads a lesson text; `plik` names it in error messages. Throws ELekcja.
std::vector<TLekcja> CzytajLekcje(std::string_view tekst, const std::string& plik);

// Puts the lesson's tasks and test into the record; nothing else changes.
void ZastosujLekcje(const TLekcja& l, TUstawienia& r);

// Writes the lessons into the store's file. Only the bytes of the tasks and
// tests of the named kinds change; every record is read before the first write,
// so a file too short for one of them is left as it was. Throws EBladPliku.
void ImportujLekcje(TMagazynUstawien& m, const std::vector<TLekcja>& lekcje);

}  // namespace grafinka
