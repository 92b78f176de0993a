// SPDX-License-Identifier: GPL-3.0-or-later
// The y-for-x calculator of the working window as pure computation: the typed
// x, the kind and the chosen coefficients in, the text for the y field and the
// messages about missing coefficients out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liczba/Liczba.h"

namespace grafinka {

struct TWynikKalkulatora {
  // false: a needed coefficient is missing and the y field keeps its text.
  bool ZmienY = true;
  // The new text of the y field: "" (x does not read), "brak" or the value.
  std::string TekstY;
  // One message per missing coefficient, in the order a, b, c (UTF-8).
  std::vector<std::string> Komunikaty;
};

// Text that stands for "no real y".
inline constexpr std::string_view TekstBrak = "brak";

// Which of a, b, c the kind's formula needs (kinds 5..8 none).
struct TPotrzebneWspolczynniki {
  bool a = false, b = false, c = false;
};
TPotrzebneWspolczynniki PotrzebneWspolczynniki(int rodzaj);

// y of kind `rodzaj` at x, guarded: nullopt where there is no real value or
// the result leaves the range of TLiczba. The coefficients are taken as given
// (BrakWartosci is not treated specially here).
std::optional<TLiczba> WartoscY(int rodzaj, TLiczba x, TLiczba a, TLiczba b, TLiczba c);

// sin, cos, tg, ctg (kinds 5..8) of x degrees: exact at every multiple of 90
// (0, 1, -1, or nullopt where tg and ctg have no value), the angle reduced to
// 0..360 exactly before it is turned into radians.
std::optional<TLiczba> WartoscTrygWStopniach(int rodzaj, TLiczba x);

// The whole calculation for the text typed into the x field; with `stopnie`
// the trigonometric kinds read x in degrees.
TWynikKalkulatora ObliczY(int rodzaj, std::string_view tekstX, TLiczba a, TLiczba b, TLiczba c,
                          bool stopnie = false);

}  // namespace grafinka
