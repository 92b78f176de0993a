// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Propozycje.h"

#include <array>

namespace grafinka {

namespace {

// Values in ten-thousandths.
constexpr TLiczba L(long long tysieczne) { return TLiczba::surowa(tysieczne); }
constexpr TLiczba C(long long cale) { return TLiczba::surowa(cale * 10000); }

TPropozycje Wiersz(std::array<TLiczba, 10> a, std::array<TLiczba, 10> b, std::array<TLiczba, 10> c,
                   std::array<TLiczba, 4> skala) {
  return TPropozycje{a, b, c, skala};
}

const std::array<TPropozycje, 12>& Propozycje() {
  static const std::array<TPropozycje, 12> t = [] {
    std::array<TPropozycje, 12> p{};
    const std::array<TLiczba, 10> zera{};
    p[1] = Wiersz({C(-6), C(-4), C(-2), C(-1), C(0), C(1), C(2), C(4), C(6), C(8)},
                  {C(-4), C(-3), C(-2), C(-1), C(0), L(5000), C(1), C(2), C(3), C(4)}, zera,
                  {C(-2), C(2), C(-4), C(4)});
    p[2] = Wiersz({C(40), C(30), C(20), C(10), C(5), C(-40), C(-30), C(-20), C(-10), C(-5)},
                  {C(0), C(10), C(20), C(30), C(40), C(-10), C(-20), C(-30), C(-40), C(-50)},
                  {C(0), C(4), C(8), C(12), C(16), C(-4), C(-8), C(-12), C(-16), C(-20)},
                  {C(-2), C(2), C(-20), C(20)});
    p[3] = Wiersz({C(1), C(5), C(10), C(20), C(30), C(-1), C(-5), C(-10), C(-20), C(-30)}, zera, zera,
                  {C(-2), C(2), C(-20), C(20)});
    p[4] =
        Wiersz({C(0), C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9)},
               {C(0), C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9)},
               {C(10), C(9), C(8), C(7), C(6), C(5), C(4), C(3), C(2), C(1)}, {C(-10), C(10), C(-10), C(10)});
    p[9] = Wiersz({C(0), C(2), C(4), C(1), C(3), C(-2), C(-3), L(2500), L(5000), L(8000)}, zera, zera,
                  {C(-2), C(2), C(-2), C(2)});
    p[10] = Wiersz({L(1000), L(3000), L(8000), L(12000), L(16000), C(2), L(24000), L(28000), L(29000), C(3)},
                   zera, zera, {C(-2), C(2), C(0), C(8)});
    p[11] = Wiersz({L(1000), L(2000), L(5000), L(16000), L(18000), C(2), L(22000), L(24000), L(26000), C(3)},
                   zera, zera, {C(0), C(8), C(-2), C(2)});
    return p;
  }();
  return t;
}

}  // namespace

const TPropozycje& PropozycjeRodzaju(int k) {
  static const TPropozycje zadne{};
  return k >= 1 && k < 12 ? Propozycje()[static_cast<std::size_t>(k)] : zadne;
}

TPodzialka PodzialkaStartowa(int k) {
  if (k == 4) return TPodzialka::Jednakowa;
  if (RodzajTrygonometryczny(k)) return TPodzialka::brak;
  return TPodzialka::Rozna;
}

}  // namespace grafinka
