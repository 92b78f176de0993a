// SPDX-License-Identifier: GPL-3.0-or-later
// The test as the grid of the test window holds it: 50 rows of ten blocks of
// five (the question, then answers 1..4) in column 0, the marks in column 1.
// The window copies its grid into TSiatkaTestu and back; loading, checking,
// scoring and turning the grid into stored questions are plain functions here.
#pragma once

#include <QString>
#include <array>

#include "settings/Ustawienia.h"

namespace grafinka {

inline constexpr int WierszeTestu = 50;
inline constexpr int PytaniaTestu = 10;
// Only a cell whose text is exactly this counts as marked.
inline const QString Znacznik = QStringLiteral(" X");

struct TSiatkaTestu {
  std::array<std::array<QString, 2>, WierszeTestu> Komorki;

  QString& operator()(int wiersz, int kol) { return Komorki.at(wiersz).at(kol); }
  const QString& operator()(int wiersz, int kol) const { return Komorki.at(wiersz).at(kol); }
};

// Row of the question of block q (1..10); answer k (1..4) is that row + k.
constexpr int WierszPytania(int q) { return 5 * (q - 1); }
constexpr bool JestWierszemPytania(int wiersz) { return wiersz % 5 == 0; }
// The stored right answer when it names one of the four, else 0 (a damaged
// number counts as no right answer).
int DobraOdpowiedz(const TPytanie& p);

// Column 0 from the top: each question and, when it is not empty, its four
// answers; stops after the first empty question. Column 1 is not touched.
void WczytajTest(const TUstawienia& r, TSiatkaTestu& s);
// Questions with a right answer: the points possible.
int PoliczMozliwe(const TUstawienia& r);
// False when a block with a question holds more than one mark among its answers.
bool SprawdzZaznaczenia(const TSiatkaTestu& s);
// Marks in column 1 of all 50 rows.
int LiczbaZaznaczen(const TSiatkaTestu& s);
// One point per block with exactly one mark, on the stored right answer.
int OcenTest(const TSiatkaTestu& s, const TUstawienia& r);
// Marks the stored right answers of the questions the grid shows; marks
// already there stay.
void PokazOdpowiedzi(const TUstawienia& r, TSiatkaTestu& s);
// The check before saving: per block either everything empty, or a question
// with four answers and exactly one mark (other text beside an answer is an error).
bool SprawdzWpisy(const TSiatkaTestu& s);
// Puts the grid's questions into r.Pytania (texts cut to 250 characters). An
// empty question gets NrDobrej 0 and keeps its stored answers.
void ZapiszPytania(const TSiatkaTestu& s, TUstawienia& r);

}  // namespace grafinka
