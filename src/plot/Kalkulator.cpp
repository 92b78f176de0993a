// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Kalkulator.h"

#include "plot/WykresWartosci.h"

namespace grafinka {

TPotrzebneWspolczynniki PotrzebneWspolczynniki(int rodzaj) {
  switch (rodzaj) {
    case 1:
      return {true, true, false};
    case 2:
    case 4:
      return {true, true, true};
    case 3:
    case 9:
    case 10:
    case 11:
      return {true, false, false};
    // Any number outside 1..11 also lands here, so ObliczY then raises no message about
    // coefficients.
    default:
      return {};
  }
}

std::optional<TLiczba> WartoscY(int rodzaj, TLiczba x, TLiczba a, TLiczba b, TLiczba c) {
  // The graph's rules, in the calculator's variant (see WykresWartosci.h).
  return WartoscFunkcji(rodzaj, x, a, b, c, TRegulaWartosci::kalkulator);
}

// Works in three stages, each ending the call early: read x, check the coefficients, compute. For
// kind 1 with b missing, the result is one message and ZmienY false.
TWynikKalkulatora ObliczY(int rodzaj, std::string_view tekstX, TLiczba a, TLiczba b, TLiczba c) {
  TWynikKalkulatora w;
  auto x = CzytajLiczbe(tekstX);
  if (!x) {
    // ZmienY stays true, so an unreadable x empties the y field, and the coefficients are not even
    // looked at.
    w.TekstY.clear();
    return w;
  }
  auto p = PotrzebneWspolczynniki(rodzaj);
  if (p.a && a == BrakWartosci) w.Komunikaty.push_back("Nie wybrałeś(aś) wartości \"a\" !");
  if (p.b && b == BrakWartosci) w.Komunikaty.push_back("Nie wybrałeś(aś) wartości \"b\" !");
  if (p.c && c == BrakWartosci) w.Komunikaty.push_back("Nie wybrałeś(aś) wartości \"c\" !");
  if (!w.Komunikaty.empty()) {
    w.ZmienY = false;
    return w;
  }
  // Reached only with every needed coefficient present, because WartoscY itself does not single
  // out BrakWartosci.
  auto y = WartoscY(rodzaj, *x, a, b, c);
  w.TekstY = y ? TekstOgolny(*y) : std::string(TekstBrak);
  return w;
}

}  // namespace grafinka
