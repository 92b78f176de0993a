// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/WykresWartosci.h"

#include "plot/RegulyRodzajow.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace grafinka {

bool WykladnikParzysty(TLiczba a) {
  // Nearest integer of the count / 10000 in integer arithmetic, halves to even.
  const std::int64_t m = a.n < 0 ? -a.n : a.n;
  std::int64_t q = m / 10000;
  const std::int64_t r = m % 10000;
  if (r > 5000 || (r == 5000 && q % 2 != 0)) ++q;
  return q % 2 == 0;
}

std::optional<TLiczba> WartoscFunkcji(int rodzaj, TLiczba x, TLiczba a, TLiczba b, TLiczba c,
                                      TRegulaWartosci regula) {
  const TRegulyRodzaju* r = RegulyRodzaju(rodzaj);
  if (!r) return std::nullopt;
  return r->Wartosc(x, a, b, c, regula);
}

}  // namespace grafinka
