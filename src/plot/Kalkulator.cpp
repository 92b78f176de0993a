// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Kalkulator.h"

#include "plot/RegulyRodzajow.h"
#include "plot/WykresWartosci.h"
#include "rodzaje/Rodzaje.h"

#include <cmath>

namespace grafinka {

TPotrzebneWspolczynniki PotrzebneWspolczynniki(int rodzaj) {
  const TRodzajFunkcji* r = OpisRodzaju(rodzaj);
  // An unknown kind needs no coefficients, so ObliczY raises no message about them.
  if (!r) return {};
  return {r->UzywaA, r->UzywaB, r->UzywaC};
}

std::optional<TLiczba> WartoscY(int rodzaj, TLiczba x, TLiczba a, TLiczba b, TLiczba c) {
  // The graph's rules, in the calculator's variant (see WykresWartosci.h).
  return WartoscFunkcji(rodzaj, x, a, b, c, TRegulaWartosci::kalkulator);
}

std::optional<TLiczba> WartoscTrygWStopniach(int rodzaj, TLiczba x) {
  const TRegulyRodzaju* r = RegulyRodzaju(rodzaj);
  // A kind without a degree function gives no value, the same result as an angle where the
  // function is undefined.
  if (!r || !r->WStopniach) return std::nullopt;
  return r->WStopniach(x);
}

TWynikKalkulatora ObliczY(int rodzaj, std::string_view tekstX, TLiczba a, TLiczba b, TLiczba c,
                          bool stopnie) {
  TWynikKalkulatora w;
  auto x = CzytajLiczbe(tekstX);
  if (!x) {
    // ZmienY stays true, so an unreadable x empties the y field; missing coefficients are not
    // reported in this case.
    w.TekstY.clear();
    return w;
  }
  // Only coefficients the formula uses are checked, and all missing ones are reported together
  // before anything is computed.
  auto p = PotrzebneWspolczynniki(rodzaj);
  if (p.a && a == BrakWartosci) w.Komunikaty.push_back("Nie wybrałeś(aś) wartości \"a\" !");
  if (p.b && b == BrakWartosci) w.Komunikaty.push_back("Nie wybrałeś(aś) wartości \"b\" !");
  if (p.c && c == BrakWartosci) w.Komunikaty.push_back("Nie wybrałeś(aś) wartości \"c\" !");
  if (!w.Komunikaty.empty()) {
    w.ZmienY = false;
    return w;
  }
  // The degree setting has no effect on kinds that are not trigonometric.
  auto y = stopnie && RodzajTrygonometryczny(rodzaj) ? WartoscTrygWStopniach(rodzaj, *x)
                                                     : WartoscY(rodzaj, *x, a, b, c);
  w.TekstY = y ? TekstOgolny(*y) : std::string(TekstBrak);
  return w;
}

}  // namespace grafinka
