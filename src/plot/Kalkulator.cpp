// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Kalkulator.h"

#include "plot/WykresWartosci.h"

#include <cmath>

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
    default:
      return {};
  }
}

std::optional<TLiczba> WartoscY(int rodzaj, TLiczba x, TLiczba a, TLiczba b, TLiczba c) {
  // The graph's rules, in the calculator's variant (see WykresWartosci.h).
  return WartoscFunkcji(rodzaj, x, a, b, c, TRegulaWartosci::kalkulator);
}

std::optional<TLiczba> WartoscTrygWStopniach(int rodzaj, TLiczba x) {
  constexpr std::int64_t Pelny = 360 * 10000, Prosty = 90 * 10000;
  const std::int64_t r = (x.n % Pelny + Pelny) % Pelny;
  if (r % Prosty == 0) {
    const int cwiartki = static_cast<int>(r / Prosty);
    static constexpr int sinusy[] = {0, 1, 0, -1}, cosinusy[] = {1, 0, -1, 0};
    const bool nieparzyste = cwiartki % 2 == 1;
    switch (rodzaj) {
      case 5:
        return TLiczba::z(sinusy[cwiartki]);
      case 6:
        return TLiczba::z(cosinusy[cwiartki]);
      case 7:
        if (nieparzyste) return std::nullopt;
        return TLiczba{};
      case 8:
        if (!nieparzyste) return std::nullopt;
        return TLiczba{};
      default:
        return std::nullopt;
    }
  }
  const long double kat = static_cast<long double>(r) * 3.14159265358979323846264338327950288L / 1800000.0L;
  const long double s = std::sin(kat), c = std::cos(kat);
  try {
    switch (rodzaj) {
      case 5:
        return TLiczba::z(s);
      case 6:
        return TLiczba::z(c);
      case 7:
        return TLiczba::z(s / c);
      case 8:
        return TLiczba::z(c / s);
      default:
        return std::nullopt;
    }
  } catch (const EPrzepelnienie&) {
    return std::nullopt;
  }
}

TWynikKalkulatora ObliczY(int rodzaj, std::string_view tekstX, TLiczba a, TLiczba b, TLiczba c,
                          bool stopnie) {
  TWynikKalkulatora w;
  auto x = CzytajLiczbe(tekstX);
  if (!x) {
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
  const bool trygonometryczny = rodzaj >= 5 && rodzaj <= 8;
  auto y = stopnie && trygonometryczny ? WartoscTrygWStopniach(rodzaj, *x) : WartoscY(rodzaj, *x, a, b, c);
  w.TekstY = y ? TekstOgolny(*y) : std::string(TekstBrak);
  return w;
}

}  // namespace grafinka
