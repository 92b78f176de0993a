// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/KrokiAnimacji.h"

#include <cstdint>

namespace grafinka {

void ZapamietajWykres(const TStan& stan, TStanRoboczy& r, int n) {
  if (n < 1 || n > 3) return;
  r.WspWykresu[static_cast<std::size_t>(n)] = TWspWykresu{stan.WybraneA, stan.WybraneB, stan.WybraneC};
}

TLiczba WartoscKlatki(TLiczba nowa, int klatka, TLiczba krok) {
  // Stays between the old and the new value, so it fits into 64 bits.
  return TLiczba::surowa(nowa.n - static_cast<std::int64_t>(klatka) * krok.n);
}

TLiczba KrokAnimacji(TLiczba nowa, TLiczba stara) {
  // A fiftieth of the change; the division keeps exact halves exact.
  const long double d = static_cast<long double>(nowa.n) - static_cast<long double>(stara.n);
  return TLiczba::surowa(ZaokraglijDoCalkowitej(d / 50.0L));
}

}  // namespace grafinka
