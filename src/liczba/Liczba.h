// SPDX-License-Identifier: GPL-3.0-or-later
// TLiczba: the program's number, a signed 64-bit count of ten-thousandths.
#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "liczba/Bledy.h"

namespace grafinka {

struct TLiczba {
  std::int64_t n = 0;  // value times 10000

  constexpr bool operator==(const TLiczba&) const = default;
  constexpr auto operator<=>(const TLiczba&) const = default;

  // The value as extended-precision number (the count times 0.0001).
  long double wartosc() const { return static_cast<long double>(n) / 10000.0L; }

  static constexpr TLiczba surowa(std::int64_t ile) { return TLiczba{ile}; }
  // v * 10000 rounded to the nearest integer, an exact half to even, in long
  // double. Throws EPrzepelnienie when the result leaves the 64-bit range or v is not finite.
  static TLiczba z(long double v);
};

// The missing-value marker: 100000000000 (count 1000000000000000).
inline constexpr TLiczba BrakWartosci{1000000000000000LL};

// The nearest integer of v as a 64-bit count, an exact half to the even
// neighbour; nothing when v is not finite or the result leaves 64 bits. It is
// the FPU's own rounding (round to nearest, ties to even: the mode the
// program runs in and never changes), which spares the two control-word
// switches of floor() on every value of a graph.
inline std::optional<std::int64_t> NajblizszaCalkowita(long double v) {
  constexpr long double Dwa63 = 9223372036854775808.0L;  // 2^63, exact in long double
  if (!std::isfinite(v)) return std::nullopt;
  const long double d = std::rint(v);
  if (!(d >= -Dwa63 && d < Dwa63)) return std::nullopt;
  return std::llrint(d);  // d is whole: exact
}

// Round to the nearest integer, an exact half to the even neighbour
// (187.5 -> 188, 172.5 -> 172). Used for pixels. Throws EPrzepelnienie when
// the value is not finite or does not fit into an int.
int ZaokraglijPiksel(long double v);
// The same rounding into 64 bits (throws EPrzepelnienie outside the range).
std::int64_t ZaokraglijDoCalkowitej(long double v);
// Round to four decimals (through TLiczba): the rule for every intermediate value.
inline long double Zaokraglij4(long double v) { return TLiczba::z(v).wartosc(); }

// General text form: at most 15 significant digits, no trailing zeros, decimal
// comma, leading minus, never "-0"; "-0,333333333333333", "2,4", "0,25", "-6".
std::string TekstOgolny(TLiczba x);
// The same form for a computed value (exponent form "1,5E20", "1E-7" for very
// large and very small magnitudes).
std::string TekstOgolny(long double v);
// Fixed form with d decimals, from the count in integer arithmetic, an exact
// half away from zero, no minus on a value that rounds to zero ("0,000").
std::string TekstStaly(TLiczba x, int d);

// Reads a typed text: optional minus, digits, at most one comma, at least one
// digit or the comma; a lone comma (with or without minus) reads as 0.
// Digit by digit into the count, the fifth and later decimals rounded half to
// even. nullopt for a text that is not such a number or whose value does not fit.
std::optional<TLiczba> CzytajLiczbe(std::string_view tekst);
// The conversion a handler uses on a cell or field text: as CzytajLiczbe after
// trimming spaces; throws EBladKonwersji(tekst) (the text as given) when it fails.
TLiczba ZamienNaLiczbe(std::string_view tekst);

}  // namespace grafinka
