// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/WykresWartosci.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace grafinka {

namespace {

// Nearest count, halves to even; nullopt for a value that is not finite or
// does not fit into 64 bits.
std::optional<TLiczba> Surowa(long double v) {
  const auto n = NajblizszaCalkowita(v);
  if (!n) return std::nullopt;
  return TLiczba::surowa(*n);
}

// |x|^a as 2 raised to (a * log2|x|), x != 0.
long double PotegaModulu(long double x, long double a) { return std::exp2(a * std::log2(std::fabs(x))); }

std::optional<TLiczba> Potegowa(TLiczba xl, TLiczba al, TRegulaWartosci regula) {
  const long double x = xl.wartosc(), a = al.wartosc();
  if (al.n == 0) return TLiczba::surowa(10000);
  if (xl.n == 0) {
    // The calculator gives 0 where the power is defined at 0; the graph leaves
    // x = 0 to the marker on OY.
    if (regula == TRegulaWartosci::kalkulator && al.n > 0) return TLiczba{};
    return std::nullopt;
  }
  if (std::llabs(al.n) >= 10000) {
    long double y = PotegaModulu(x, a);
    if (!WykladnikParzysty(al) && x < 0.0L) y = -y;
    return Surowa(y * 10000.0L);
  }
  // 0 < |a| < 1: defined for x > 0 only.
  if (x < 0.0L) return std::nullopt;
  return Surowa(PotegaModulu(x, a) * 10000.0L);
}

}  // namespace

bool WykladnikParzysty(TLiczba a) {
  // Nearest integer of the count / 10000 in integer arithmetic, halves to even.
  const std::int64_t m = a.n < 0 ? -a.n : a.n;
  std::int64_t q = m / 10000;
  const std::int64_t r = m % 10000;
  if (r > 5000 || (r == 5000 && q % 2 != 0)) ++q;
  return q % 2 == 0;
}

std::optional<TLiczba> WartoscFunkcji(int rodzaj, TLiczba xl, TLiczba al, TLiczba bl, TLiczba cl,
                                      TRegulaWartosci regula) {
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
      if (xl.n == 0) return std::nullopt;
      return Surowa(a / x * 10000.0L);
    case 4: {
      const long double r = c / 10000.0L, d = (x - a) / 10000.0L;
      const long double pod = r * r - d * d;
      if (pod < 0.0L) return std::nullopt;
      const long double h = std::sqrt(pod) * 10000.0L;
      return Surowa((regula == TRegulaWartosci::dolnaPolowa ? -h : h) + b);
    }
    case 5:
      return Surowa(std::sin(xw) * 10000.0L);
    case 6:
      return Surowa(std::cos(xw) * 10000.0L);
    case 7: {
      const long double m = std::cos(xw);
      if (m == 0.0L) return std::nullopt;
      return Surowa(std::sin(xw) / m * 10000.0L);
    }
    case 8: {
      const long double m = std::sin(xw);
      if (m == 0.0L) return std::nullopt;
      return Surowa(std::cos(xw) / m * 10000.0L);
    }
    case 9:
      return Potegowa(xl, al, regula);
    case 10: {
      const long double podstawa = al.wartosc();
      if (regula == TRegulaWartosci::kalkulator) {
        if (al.n <= 0) return std::nullopt;
        return Surowa(std::exp(xw * std::log(podstawa)) * 10000.0L);
      }
      // The graph draws |a|^x; a = 0 has no logarithm.
      if (al.n == 0) return std::nullopt;
      return Surowa(std::exp2(xw * std::log2(std::fabs(podstawa))) * 10000.0L);
    }
    case 11: {
      const long double podstawa = al.wartosc();
      if (xl.n <= 0 || al.n <= 0) return std::nullopt;
      const long double m = std::log(podstawa);
      if (m == 0.0L) return std::nullopt;
      return Surowa(std::log(xw) / m * 10000.0L);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace grafinka
