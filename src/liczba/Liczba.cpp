// SPDX-License-Identifier: GPL-3.0-or-later
#include "liczba/Liczba.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace grafinka {

namespace {

// Significant digits of a positive value: value = 0,D1D2... * 10^(wykladnik+1),
// i.e. the first digit stands at 10^wykladnik.
struct Cyfry {
  std::string d;  // no leading zeros, at least one digit
  int wykladnik = 0;
};

// Cuts the digits to at most `ile`, an exact half away from zero.
void ZaokraglijCyfry(Cyfry& c, std::size_t ile) {
  if (c.d.size() <= ile) return;
  // Only the first dropped digit decides, so it has to be read before the cut removes it.
  bool wGore = c.d[ile] >= '5';
  c.d.resize(ile);
  if (!wGore) return;
  int i = static_cast<int>(ile) - 1;
  while (i >= 0 && c.d[i] == '9') {
    c.d[i] = '0';
    --i;
  }
  if (i >= 0) {
    ++c.d[i];
  } else {
    // Every kept digit was a 9 and is now 0. "9996" cut to three digits becomes "000", then
    // "1000", then "100"; the first digit now stands one place higher, so the exponent grows by
    // one.
    c.d.insert(c.d.begin(), '1');
    c.d.pop_back();
    ++c.wykladnik;
  }
}

// The exponent belongs to the first digit, so dropping zeros at the end does not change the value.
// One digit is kept even if it is a zero.
void UsunZeraKoncowe(Cyfry& c) {
  while (c.d.size() > 1 && c.d.back() == '0') c.d.pop_back();
}

// Digits of count * 10^-4 for a count > 0.
Cyfry CyfryLicznika(std::uint64_t u) {
  Cyfry c;
  c.d = std::to_string(u);
  // The last four digits of a count are decimals: 25000 (2,5) has five digits and gives exponent
  // 0, a count of 1 (0,0001) gives -4.
  c.wykladnik = static_cast<int>(c.d.size()) - 1 - 4;
  return c;
}

std::string Staloprzecinkowy(const Cyfry& c) {
  std::string w;
  if (c.wykladnik >= 0) {
    std::size_t calkowite = static_cast<std::size_t>(c.wykladnik) + 1;
    if (c.d.size() <= calkowite) {
      // Puts back integer zeros that UsunZeraKoncowe took away: "15" with exponent 3 becomes
      // "1500".
      w = c.d + std::string(calkowite - c.d.size(), '0');
    } else {
      w = c.d.substr(0, calkowite) + "," + c.d.substr(calkowite);
    }
  } else {
    // The first digit stands at 10^wykladnik, so one zero fewer than its distance from the comma
    // goes before it: "25" with exponent -2 gives "0,025".
    w = "0," + std::string(static_cast<std::size_t>(-c.wykladnik - 1), '0') + c.d;
  }
  return w;
}

std::string Wykladniczy(const Cyfry& c) {
  std::string w(1, c.d[0]);
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "," + std::string.
  if (c.d.size() > 1) {
    w += ',';
    w += c.d.substr(1);
  }
  return w + "E" + std::to_string(c.wykladnik);
}

// General form of already rounded digits: fixed from 0,00001 up to 15 integer digits.
std::string Ogolny(bool ujemna, Cyfry c) {
  UsunZeraKoncowe(c);
  std::string w = (c.wykladnik >= -5 && c.wykladnik < 15) ? Staloprzecinkowy(c) : Wykladniczy(c);
  return ujemna ? "-" + w : w;
}

// Negates in unsigned arithmetic, because the lowest 64-bit value has no positive counterpart; its
// magnitude 2^63 fits here.
std::uint64_t Modul(std::int64_t n) {
  return n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

}  // namespace

TLiczba TLiczba::z(long double v) { return TLiczba{ZaokraglijDoCalkowitej(v * 10000.0L)}; }

int ZaokraglijPiksel(long double v) {
  const std::int64_t r = ZaokraglijDoCalkowitej(v);
  // The range is checked after rounding, so 2147483647.4 still fits into an int.
  if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) throw EPrzepelnienie();
  return static_cast<int>(r);
}

std::int64_t ZaokraglijDoCalkowitej(long double v) {
  const auto r = NajblizszaCalkowita(v);
  if (!r) throw EPrzepelnienie();
  return *r;
}

std::string TekstOgolny(TLiczba x) {
  // CyfryLicznika needs a count above zero; a zero passed through it would come out as "0,0000".
  if (x.n == 0) return "0";
  Cyfry c = CyfryLicznika(Modul(x.n));
  ZaokraglijCyfry(c, 15);
  return Ogolny(x.n < 0, c);
}

std::string TekstOgolny(long double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  if (v == 0.0L) return "0";
  // printf rounds the exact binary value correctly to 15 significant digits.
  char bufor[64];
  std::snprintf(bufor, sizeof bufor, "%.14Le", std::fabs(v));
  Cyfry c;
  const char* p = bufor;
  // Taking digits only skips the decimal separator, whichever character the locale prints. The
  // sign was dropped by fabs and comes back in Ogolny.
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') c.d += *p;
  c.wykladnik = *p == 'e' ? std::atoi(p + 1) : 0;
  return Ogolny(v < 0, c);
}

// Integer digits and computed decimals together stay within Znaczace digits. A value whose integer
// part alone needs more goes to the exponent form.
std::string TekstStaly(TLiczba x, int d) {
  if (d < 0) d = 0;
  if (d > 18) d = 18;
  constexpr int Znaczace = 10;
  std::uint64_t u = Modul(x.n);
  bool ujemna = x.n < 0;
  auto cyfryCalkowite = [](std::uint64_t m) {
    std::uint64_t c = m / 10000;
    return c == 0 ? 0 : static_cast<int>(std::to_string(c).size());
  };
  auto wykladniczo = [&](std::uint64_t m) {
    Cyfry c = CyfryLicznika(m);
    ZaokraglijCyfry(c, Znaczace);
    UsunZeraKoncowe(c);
    std::string w = ujemna ? "-" : "";
    w += Wykladniczy(c);
    return w;
  };
  int calk = cyfryCalkowite(u);
  if (calk > Znaczace) return wykladniczo(u);
  int k = d < 4 ? d : 4;
  // 12345678,1234 with d = 4 has eight integer digits, so only two decimals are computed and the
  // rest is filled with zeros: "12345678,1200".
  if (k > Znaczace - calk) k = Znaczace - calk;
  // q is one unit of the last kept decimal, in counts: 100 for k = 2, 10000 for k = 0. For k = 4
  // it is 1 and nothing is rounded.
  std::uint64_t q = 1;
  for (int i = k; i < 4; ++i) q *= 10;
  std::uint64_t r = u % q;
  u -= r;
  if (2 * r >= q) u += q;  // an exact half away from zero
  // Rounding can add an integer digit, so the limit is tested again: 9999999999,6 with d = 0
  // becomes 10000000000 and is written "1E10".
  if (cyfryCalkowite(u) > Znaczace) return wykladniczo(u);
  std::string w = (ujemna && u != 0) ? "-" : "";
  w += std::to_string(u / 10000);
  if (d > 0) {
    std::string ulamek = std::to_string(u % 10000);
    // to_string drops leading zeros, which count here: a remainder of 25 means ",0025".
    ulamek = std::string(4 - ulamek.size(), '0') + ulamek;
    ulamek.resize(static_cast<std::size_t>(k));
    w += "," + ulamek + std::string(static_cast<std::size_t>(d - k), '0');
  }
  return w;
}

std::optional<TLiczba> CzytajLiczbe(std::string_view t) {
  bool ujemna = !t.empty() && t.front() == '-';
  if (ujemna) t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  // The negative side reaches one count further than the positive one.
  const std::uint64_t granica = ujemna ? (std::uint64_t{1} << 63) : (std::uint64_t{1} << 63) - 1;
  std::uint64_t m = 0;
  auto dopisz = [&](int cyfra) {
    // Tests m * 10 + cyfra <= granica in a rearranged form, so that the product is computed only
    // once it is known to fit.
    if (m > (granica - static_cast<std::uint64_t>(cyfra)) / 10) return false;
    m = m * 10 + static_cast<std::uint64_t>(cyfra);
    return true;
  };
  std::size_t i = 0;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
    if (!dopisz(t[i] - '0')) return std::nullopt;
  int dziesietne = 0;
  // The first dropped digit and whether anything nonzero follows it are enough to round half to
  // even. "0,00025" stays at count 2, "0,00035" goes from 3 to 4, and "0,000251" goes from 2 to 3.
  int pierwszaOdrzucona = -1;  // the fifth decimal
  bool resztaNiezerowa = false;
  if (i < t.size() && t[i] == ',') {
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
      int cyfra = t[i] - '0';
      if (dziesietne < 4) {
        if (!dopisz(cyfra)) return std::nullopt;
        ++dziesietne;
      } else if (pierwszaOdrzucona < 0) {
        pierwszaOdrzucona = cyfra;
      } else if (cyfra != 0) {
        resztaNiezerowa = true;
      }
    }
  }
  // Whatever stopped the scan, such as a second comma, a letter or an inner space, makes the whole
  // text invalid.
  if (i != t.size()) return std::nullopt;
  // Fills up to four decimals so that m becomes a count: "2,5" has given 25 so far and ends as
  // 25000.
  for (; dziesietne < 4; ++dziesietne)
    if (!dopisz(0)) return std::nullopt;
  bool wGore = pierwszaOdrzucona > 5 || (pierwszaOdrzucona == 5 && (resztaNiezerowa || (m % 2) == 1));
  if (wGore) {
    if (m == granica) return std::nullopt;
    ++m;
  }
  // Negated as unsigned, so that a magnitude of 2^63 turns into the lowest 64-bit value without
  // signed overflow.
  if (ujemna) return TLiczba{static_cast<std::int64_t>(std::uint64_t{0} - m)};
  return TLiczba{static_cast<std::int64_t>(m)};
}

TLiczba ZamienNaLiczbe(std::string_view tekst) {
  // Trims every byte up to the space, tabs and line ends included. The bytes are compared as
  // unsigned, otherwise UTF-8 bytes from 128 up could count as negative and be trimmed too.
  std::string_view t = tekst;
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= ' ') t.remove_suffix(1);
  if (auto w = CzytajLiczbe(t)) return *w;
  throw EBladKonwersji(std::string(tekst));
}

}  // namespace grafinka
