// SPDX-License-Identifier: GPL-3.0-or-later
#include "liczba/Liczba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace grafinka {
namespace {

// A TLiczba keeps its value as a count n of ten-thousandths, so these ends stand for
// 922337203685477,5807 and -922337203685477,5808. The negative side reaches one count further,
// which is why the tests below try the two ends separately.
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();

// The scaled value, not the decimal one, decides the rounding: 1.23456 becomes 12345.6 and gives
// 12346, while 0.15625 becomes 1562.5, a tie, and gives the even 1562. The last row still fits,
// since 9.2e14 scales to 9.2e18, just under 2^63.
TEST(TLiczbaZ, MnozyPrzez10000IZaokraglaPolowkiDoParzystej) {
  struct Przypadek {
    long double v;
    std::int64_t n;
  };
  // 1/32 * 10000 = 312.5 and 3/32 * 10000 = 937.5 are exact halves in binary.
  const Przypadek przypadki[] = {
      {1.23456L, 12346},
      {-2.5L, -25000},
      {2.4L, 24000},
      {0.25L, 2500},
      {1.0L / 3, 3333},
      {-1.0L / 3, -3333},
      {2.0L / 3, 6667},
      {-2.0L / 3, -6667},
      {0.03125L, 312},
      {0.09375L, 938},
      {-0.03125L, -312},
      {-0.09375L, -938},
      {0.15625L, 1562},
      {-0.15625L, -1562},
      {0.0L, 0},
      {-0.0L, 0},
      {0.00004L, 0},
      {-0.00004L, 0},
      {0.00006L, 1},
      {-0.00006L, -1},
      {100000000000.0L, BrakWartosci.n},
      {9.2e14L, 9200000000000000000LL},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TLiczba::z(p.v).n, p.n) << static_cast<double>(p.v);
}

// The limit applies after scaling: 9.3e14 is a modest long double, but 9.3e18 counts do not fit in
// 64 bits. NaN and the infinities have no count at all, so they must raise the same exception
// instead of yielding some arbitrary integer.
TEST(TLiczbaZ, WartoscPozaZakresemLubNieskonczonaToBlad) {
  const long double zle[] = {1e15L,
                             -1e15L,
                             9.3e14L,
                             -9.3e14L,
                             std::numeric_limits<long double>::infinity(),
                             -std::numeric_limits<long double>::infinity(),
                             std::numeric_limits<long double>::quiet_NaN(),
                             1e300L};
  for (long double v : zle) EXPECT_THROW(TLiczba::z(v), EPrzepelnienie) << static_cast<double>(v);
  // The extreme counts themselves still convert.
  EXPECT_EQ(TLiczba::z(-922337203685477.5808L).n, Min64);
}

// The comparison is exact to the last bit of long double. Dividing 12346 by 10000 rounds once and
// lands on the value of the literal; multiplying by an inexact 0.0001 rounds twice and could miss
// it.
TEST(TLiczbaZ, WartoscOdczytanaToLicznikRazy00001) {
  EXPECT_EQ(TLiczba{12346}.wartosc(), 1.2346L);
  EXPECT_EQ(TLiczba{-25000}.wartosc(), -2.5L);
  EXPECT_EQ(Zaokraglij4(1.23456L), 1.2346L);
}

// Both ends of int are reached from a fraction: 2147483647.4 rounds down to the largest int, and
// -2147483648.5 is a tie whose even neighbour is the smallest int, so it must be accepted.
TEST(ZaokraglijPiksel, PolowkiDoParzystejWObieStrony) {
  struct Przypadek {
    long double v;
    int w;
  };
  const Przypadek przypadki[] = {
      {187.5L, 188},
      {172.5L, 172},
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {-3.5L, -4},
      {2.4999L, 2},
      {2.5001L, 3},
      {-2.5001L, -3},
      {-2.4999L, -2},
      {0.0L, 0},
      {-0.0L, 0},
      {2147483647.4L, 2147483647},
      {-2147483648.5L, -2147483648},
  };
  // Within the range of int the 64-bit function has to give the same results, so each row checks
  // both.
  for (const auto& p : przypadki) {
    EXPECT_EQ(ZaokraglijPiksel(p.v), p.w) << static_cast<double>(p.v);
    EXPECT_EQ(ZaokraglijDoCalkowitej(p.v), p.w) << static_cast<double>(p.v);
  }
}

// The range is judged on the rounded result: 2147483647.5 is a tie that goes to the even
// 2147483648, one past the largest int.
TEST(ZaokraglijPiksel, PozaZakresemIntToBlad) {
  const long double zle[] = {2147483647.5L, -2147483649.0L, 3e9L,
                             std::numeric_limits<long double>::quiet_NaN(),
                             std::numeric_limits<long double>::infinity()};
  for (long double v : zle) EXPECT_THROW(ZaokraglijPiksel(v), EPrzepelnienie) << static_cast<double>(v);
  // The 64-bit function accepts what an int cannot hold. Its own range ends unevenly: -2^63 is a
  // valid result, +2^63 is already an error.
  EXPECT_EQ(ZaokraglijDoCalkowitej(3e9L), 3000000000LL);
  EXPECT_EQ(ZaokraglijDoCalkowitej(-9223372036854775808.0L), Min64);
  EXPECT_THROW(ZaokraglijDoCalkowitej(9223372036854775808.0L), EPrzepelnienie);
}

// The ties at the ends of 64 bits, where the mantissa of long double has
// just one bit below the point: 2^63 - 0.5 goes up to 2^63 (even) and out.
TEST(NajblizszaCalkowita, PolowkiNaGranicach64Bitow) {
  // These are 2^62 and 2^63. Between them neighbouring long doubles with a 64-bit mantissa lie 0.5
  // apart, so ties still exist there; from 2^63 up the step is 1.
  const long double d62 = 4611686018427387904.0L, d63 = 9223372036854775808.0L;
  // The two ties go opposite ways: 2^62 + 0.5 falls to the even 2^62, and 2^62 + 1.5 rises to the
  // even 2^62 + 2.
  EXPECT_EQ(NajblizszaCalkowita(d62 + 0.5L), std::optional<std::int64_t>(4611686018427387904LL));
  EXPECT_EQ(NajblizszaCalkowita(d62 + 1.5L), std::optional<std::int64_t>(4611686018427387906LL));
  EXPECT_EQ(NajblizszaCalkowita(d63 - 0.5L), std::nullopt);
  EXPECT_EQ(NajblizszaCalkowita(d63 - 1.0L), std::optional<std::int64_t>(Max64));
  EXPECT_EQ(NajblizszaCalkowita(-d63 - 0.5L), std::optional<std::int64_t>(Min64));
  EXPECT_EQ(NajblizszaCalkowita(-d63 - 1.0L), std::nullopt);
  // Here a value with no 64-bit result comes back as an empty optional, where
  // ZaokraglijDoCalkowitej throws.
  EXPECT_EQ(NajblizszaCalkowita(std::numeric_limits<long double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(NajblizszaCalkowita(-std::numeric_limits<long double>::infinity()), std::nullopt);
}

// Trailing zeros, and a comma left with nothing after it, are dropped. Min64 needs its own row
// because its magnitude does not fit in a signed 64-bit integer, so simply negating the count
// would overflow.
TEST(TekstOgolny, LiczbaProgramu) {
  struct Przypadek {
    std::int64_t n;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {-3333, "-0,3333"},
      {24000, "2,4"},
      {2500, "0,25"},
      {-60000, "-6"},
      {5000, "0,5"},
      {0, "0"},
      {1, "0,0001"},
      {-1, "-0,0001"},
      {6667, "0,6667"},
      {1250, "0,125"},
      {-15000, "-1,5"},
      {100000, "10"},
      {BrakWartosci.n, "100000000000"},
      // Sixteen or more significant digits: 15 are kept, the last rounded half away from zero.
      {1234567890123455, "123456789012,346"},
      {-1234567890123455, "-123456789012,346"},
      {1234567890123454, "123456789012,345"},
      {123456789012345678, "12345678901234,6"},
      {9999999999999999, "1000000000000"},
      {Max64, "922337203685478"},
      {Min64, "-922337203685478"},
      {123456789012345, "12345678901,2345"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TekstOgolny(TLiczba{p.n}), p.tekst) << p.n;
}

// The form is chosen after rounding to 15 significant digits: 123456789012345.6 becomes
// 123456789012346 and stays plain, while 9999999999999999 becomes 1E16. Plain notation covers
// 0,00001 up to 15 integer digits; outside that an exponent is written, without a plus sign or
// padding.
TEST(TekstOgolny, WartoscObliczona) {
  struct Przypadek {
    long double v;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {-1.0L / 3, "-0,333333333333333"},
      {2.0L / 3, "0,666666666666667"},
      {2.4L, "2,4"},
      {0.25L, "0,25"},
      {-6.0L, "-6"},
      {0.3333L, "0,3333"},
      {2.5L, "2,5"},
      {0.125L, "0,125"},
      {-1.5L, "-1,5"},
      {0.0L, "0"},
      {-0.0L, "0"},
      {1.5e20L, "1,5E20"},
      {1e-7L, "1E-7"},
      {-1.5e-9L, "-1,5E-9"},
      {0.00001L, "0,00001"},
      {-0.00001L, "-0,00001"},
      {0.0000099999L, "9,9999E-6"},
      {0.000001L, "1E-6"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {-1234567890123456.0L, "-1,23456789012346E15"},
      {123456789012345.6L, "123456789012346"},
      {9999999999999999.0L, "1E16"},
      {1e100L, "1E100"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TekstOgolny(p.v), p.tekst) << static_cast<double>(p.v);
}

// Both forms agree on every count of at most 15 significant digits, and the
// general text reads back to the same count.
TEST(TekstOgolny, ObieFormyZgodneIOdczytWracaDoTejSamejLiczby) {
  // The fixed seed makes each run test the same numbers, so a failure can be repeated.
  std::mt19937_64 los(20240601);
  for (int i = 0; i < 20000; ++i) {
    // Drawing the digit limit first gives short numbers a fair share; drawing straight from below
    // 10^15 would give almost only long ones.
    int cyfry = 1 + static_cast<int>(los() % 15);
    std::int64_t gorna = 1;
    for (int k = 0; k < cyfry; ++k) gorna *= 10;
    // The limit is at most 10^15, so n has no more than 15 digits and neither form has to round
    // it. That is what lets the text read back to exactly n.
    auto n = static_cast<std::int64_t>(los() % static_cast<std::uint64_t>(gorna));
    if (los() & 1) n = -n;
    TLiczba x{n};
    std::string t = TekstOgolny(x);
    ASSERT_EQ(t, TekstOgolny(x.wartosc())) << n;
    auto z = CzytajLiczbe(t);
    ASSERT_TRUE(z.has_value()) << t;
    ASSERT_EQ(z->n, n) << t;
  }
}

// Ties go away from zero here, unlike the conversion to a count: 12345 with three decimals is
// 1,2345 and prints 1,235. The sign is settled after rounding, so -49 with two decimals prints
// 0,00. Decimals beyond the fourth are filled with zeros.
TEST(TekstStaly, CyfryPoPrzecinkuIPolowkiOdZera) {
  struct Przypadek {
    std::int64_t n;
    int d;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {20000, 2, "2,00"},    {20000, 0, "2"},        {25000, 2, "2,50"},  {-32500, 2, "-3,25"},
      {12345, 4, "1,2345"},  {12345, 6, "1,234500"}, {12345, 3, "1,235"},  // half away from zero
      {-12345, 3, "-1,235"}, {12344, 3, "1,234"},    {50, 2, "0,01"},     {-50, 2, "-0,01"},
      {49, 2, "0,00"},       {-49, 2, "0,00"},  // rounds to zero: no minus
      {-4999, 0, "0"},       {-5000, 0, "-1"},       {5000, 0, "1"},      {15000, 0, "2"},
      {25000, 0, "3"},  // away from zero, not to even
      {-25000, 0, "-3"},     {0, 3, "0,000"},        {0, 0, "0"},         {99995, 4, "9,9995"},
      {99995, 3, "10,000"},  {12345, -1, "1"},  // a negative count of decimals means none
  };
  for (const auto& p : przypadki) EXPECT_EQ(TekstStaly(TLiczba{p.n}, p.d), p.tekst) << p.n << " d=" << p.d;
}

// The ten-digit limit comes before the requested decimals: 12345678,1234 keeps only 12345678,12
// and is then padded to four decimals. When the rounded number needs eleven integer digits, the
// text switches to an exponent and the requested decimals no longer matter, as when 9999999999,5
// becomes 1E10.
TEST(TekstStaly, NajwyzejDziesiecCyfrZnaczacych) {
  struct Przypadek {
    std::int64_t n;
    int d;
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {12345678901234, 2, "1234567890,00"},  // ten integer digits leave no decimal digit
      {12345678905000, 0, "1234567891"},    {123456781234, 4, "12345678,1200"},
      {-123456785000, 2, "-12345678,50"},   {123456789010000, 2, "1,23456789E10"},  // eleven integer digits
      {99999999995000, 0, "1E10"},  // rounding reaches the eleventh digit
      {BrakWartosci.n, 2, "1E11"},          {-BrakWartosci.n, 0, "-1E11"},
      {Max64, 2, "9,223372037E14"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TekstStaly(TLiczba{p.n}, p.d), p.tekst) << p.n << " d=" << p.d;
}

// Ties are decided on the decimal digits as written, half to even: 0,00025 is 2.5 counts and gives
// 2, but 0,000250001 gives 3, so every later digit matters. The long 0,99994999999999999999 must
// give 9999; as a long double it would be indistinguishable from 0,99995 and give 10000. A lone
// comma reads as zero.
TEST(CzytajLiczbe, CyfraPoCyfrzeBezLiczbZmiennoprzecinkowych) {
  struct Przypadek {
    const char* tekst;
    std::int64_t n;
  };
  const Przypadek przypadki[] = {
      {"922337203685477,5807", Max64},
      {"-922337203685477,5808", Min64},
      {"922337203685477,58074", Max64},
      {"0,00015", 2},  // 1.5 ten-thousandths: half to even
      {"0,00025", 2},
      {"0,00035", 4},
      {"0,000250001", 3},
      {"-0,00015", -2},
      {"-0,00025", -2},
      {"341,73905", 3417390},
      {"341,73915", 3417392},
      {"1,23456", 12346},
      {"0,99995", 10000},
      {"0,99985", 9998},
      {"0,99994999999999999999", 9999},
      {",", 0},
      {"-,", 0},
      {"5,", 50000},
      {",5", 5000},
      {"-,5", -5000},
      {"-6", -60000},
      {"2,4", 24000},
      {"007", 70000},
      {"-0", 0},
      {"000000000000000000000000001", 10000},
      {"100000000000", BrakWartosci.n},
  };
  for (const auto& p : przypadki) {
    auto w = CzytajLiczbe(p.tekst);
    // The assertion has to come before w is dereferenced, because an empty optional holds no value
    // to read.
    ASSERT_TRUE(w.has_value()) << p.tekst;
    EXPECT_EQ(w->n, p.n) << p.tekst;
  }
}

// Overflow is checked after rounding and with the sign: 922337203685477,58075 is a tie that rounds
// up to one count too many, while the ending 5808 is refused only without a minus. Spaces are
// refused too, since trimming belongs to ZamienNaLiczbe. The minus literal is split in two so that
// the digit 1 is not absorbed into the hex escape.
TEST(CzytajLiczbe, TekstyNieczytelne) {
  const char* zle[] = {"",
                       "-",
                       "--1",
                       ",,",
                       "1,2,3",
                       "-,,",
                       "+1",
                       "1-",
                       "1.5",
                       "1e5",
                       " 1",
                       "1 ",
                       "0x10",
                       "\xE2\x88\x92"
                       "1",  // a typographic minus
                       "922337203685477,5808",
                       "922337203685477,58075",  // rounds up past the largest count
                       "-922337203685477,5809",
                       "922337203685478",
                       "99999999999999999999",
                       "99999999999999999999999999999999999999,5"};
  for (const char* t : zle) EXPECT_FALSE(CzytajLiczbe(t).has_value()) << t;
}

// Trimming affects only the parsing; the message quotes the text as passed in, so two spaces
// appear as '  ' and not as ''.
TEST(ZamienNaLiczbe, ObcinaSpacjeIZglaszaBladZTekstemOryginalnym) {
  EXPECT_EQ(ZamienNaLiczbe(" 2,5  ").n, 25000);
  EXPECT_EQ(ZamienNaLiczbe("\t-1\t").n, -10000);
  struct Zly {
    const char* tekst;
    const char* komunikat;
  };
  const Zly zle[] = {{"abc", "'abc' is not a valid floating point value"},
                     {"", "'' is not a valid floating point value"},
                     {"  ", "'  ' is not a valid floating point value"},
                     {" - ", "' - ' is not a valid floating point value"},
                     {"1,2,3", "'1,2,3' is not a valid floating point value"}};
  for (const auto& z : zle) {
    // The message must be compared as well as the type, so the exception is caught by hand.
    // Without the explicit failure after the call, a text that was wrongly accepted would pass
    // unnoticed.
    try {
      ZamienNaLiczbe(z.tekst);
      ADD_FAILURE() << "no error for '" << z.tekst << "'";
    } catch (const EBladKonwersji& e) {
      EXPECT_STREQ(e.what(), z.komunikat);
    }
  }
}

}  // namespace
}  // namespace grafinka
