// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Kalkulator.h"

#include <cmath>
#include <cstdint>

namespace grafinka {

namespace {

constexpr long double Dwa63 = 9223372036854775808.0L;  // 2^63, exact in long double

// Nearest integer, halves to even; nullopt outside the 64-bit range.
std::optional<std::int64_t> Rnd(long double v) {
  if (!std::isfinite(v)) return std::nullopt;
  long double d = std::floor(v);
  long double r = v - d;
  if (r > 0.5L || (r == 0.5L && std::fmod(d, 2.0L) != 0.0L)) d += 1.0L;
  if (d >= Dwa63 || d < -Dwa63) return std::nullopt;
  return static_cast<std::int64_t>(d);
}

std::optional<TLiczba> Surowa(long double v) {
  auto r = Rnd(v);
  if (!r) return std::nullopt;
  return TLiczba::surowa(*r);
}

// |x|^a as 2 raised to (a * log2|x|), x != 0.
long double Potega(long double x, long double a) { return std::exp2(a * std::log2(std::fabs(x))); }

std::optional<TLiczba> Potegowa(long double x, long double a) {
  if (a == 0.0L) return TLiczba::surowa(10000);
  if (std::fabs(a) >= 1.0L) {
    auto n = Rnd(a);
    if (!n) return std::nullopt;
    bool parzysta = (*n % 2) == 0;
    if (x == 0.0L) {
      if (a < 0.0L) return std::nullopt;
      return TLiczba{};
    }
    long double y = Potega(x, a);
    if (!parzysta && x < 0.0L) y = -y;
    return Surowa(y * 10000.0L);
  }
  if (a > 0.0L) {  // 0 < a < 1
    if (x < 0.0L) return std::nullopt;
    if (x == 0.0L) return TLiczba{};
    return Surowa(Potega(x, a) * 10000.0L);
  }
  // -1 < a < 0: defined for x > 0 only.
  if (x <= 0.0L) return std::nullopt;
  return Surowa(Potega(x, a) * 10000.0L);
}

}  // namespace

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

std::optional<TLiczba> WartoscY(int rodzaj, TLiczba xl, TLiczba al, TLiczba bl, TLiczba cl) {
  // The raw counts, as extended-precision numbers.
  const long double x = static_cast<long double>(xl.n);
  const long double a = static_cast<long double>(al.n);
  const long double b = static_cast<long double>(bl.n);
  const long double c = static_cast<long double>(cl.n);
  const long double xw = x / 10000.0L;  // x itself
  switch (rodzaj) {
    case 1:
      return Surowa((a * x + b * 10000.0L) / 10000.0L);
    case 2:
      return Surowa((a * x * x + b * x * 10000.0L + c * 1e8L) / 1e8L);
    case 3:
      if (x == 0.0L) return std::nullopt;
      return Surowa(a / x * 10000.0L);
    case 4: {
      long double r = c / 10000.0L, d = (x - a) / 10000.0L;
      long double pod = r * r - d * d;
      if (pod < 0.0L) return std::nullopt;
      return Surowa(std::sqrt(pod) * 10000.0L + b);
    }
    case 5:
      return Surowa(std::sin(xw) * 10000.0L);
    case 6:
      return Surowa(std::cos(xw) * 10000.0L);
    case 7: {
      long double m = std::cos(xw);
      if (m == 0.0L) return std::nullopt;
      return Surowa(std::sin(xw) / m * 10000.0L);
    }
    case 8: {
      long double m = std::sin(xw);
      if (m == 0.0L) return std::nullopt;
      return Surowa(std::cos(xw) / m * 10000.0L);
    }
    case 9:
      return Potegowa(xw, a / 10000.0L);
    case 10:
      if (a <= 0.0L) return std::nullopt;
      return Surowa(std::exp(xw * std::log(a / 10000.0L)) * 10000.0L);
    case 11: {
      long double podstawa = a / 10000.0L;
      if (xw <= 0.0L || podstawa <= 0.0L || podstawa == 1.0L) return std::nullopt;
      return Surowa(std::log(xw) / std::log(podstawa) * 10000.0L);
    }
    default:
      return std::nullopt;
  }
}

TWynikKalkulatora ObliczY(int rodzaj, std::string_view tekstX, TLiczba a, TLiczba b, TLiczba c) {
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
  auto y = WartoscY(rodzaj, *x, a, b, c);
  w.TekstY = y ? TekstOgolny(*y) : std::string(TekstBrak);
  return w;
}

}  // namespace grafinka
