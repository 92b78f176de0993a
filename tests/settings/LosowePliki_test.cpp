// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random, truncated and damaged files through the reading operations:
// none may crash, read outside a field or fail other than by the file's length.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "settings/Ustawienia.h"
#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

using Plik = std::vector<unsigned char>;
constexpr std::size_t R = RozmiarRekordu;

Plik PoprawnyPlik(std::mt19937& los) {
  Plik p;
  std::array<std::uint8_t, R> b;
  for (int k = 1; k <= 11; ++k) {
    TUstawienia r;
    r.WartA[k - 1] = TLiczba{static_cast<std::int64_t>((std::uint64_t{los()} << 32) | los())};
    r.Tempo = static_cast<std::int32_t>(los() % 11);
    r.OpcjaWartosci = static_cast<std::int32_t>(los() % 3) - 1;
    for (auto& z : r.Zadania)
      if (los() % 4 == 0) z.UstawBajty(std::string(los() % 251, static_cast<char>('a' + los() % 26)));
    for (auto& q : r.Pytania) {
      q.Tresc.UstawBajty(std::string(los() % 251, '?'));
      q.NrDobrej = static_cast<std::int32_t>(los() % 5);
    }
    r.Haslo.UstawBajty(std::string(los() % 6, 'h'));
    Serializuj(r, b);
    p.insert(p.end(), b.begin(), b.end());
  }
  return p;
}

// Offsets of every length byte of the record's texts.
std::vector<std::size_t> DlugosciTekstow() {
  std::vector<std::size_t> d;
  for (std::size_t i = 0; i < 100; ++i) d.push_back(364 + 251 * i);
  for (std::size_t i = 0; i < 10; ++i)
    for (std::size_t j = 0; j < 5; ++j) d.push_back(25464 + 1260 * i + 251 * j);
  d.push_back(38064);
  return d;
}

template <std::size_t N>
void SprawdzTekst(const TTekst<N>& t, const unsigned char* pole) {
  std::size_t l = pole[0] < N ? pole[0] : N;
  ASSERT_EQ(t.Dlugosc, l);
  ASSERT_EQ(t.Bajty(), std::string(reinterpret_cast<const char*>(pole + 1), l));
}

// A record read from the file carries the file's values as they are.
void SprawdzRekord(const TUstawienia& r, const unsigned char* b) {
  std::int32_t tempo;
  std::memcpy(&tempo, b + 352, 4);  // the test machine is little-endian like the file
  ASSERT_EQ(r.Tempo, tempo);
  std::int64_t xmin;
  std::memcpy(&xmin, b + 320, 8);
  ASSERT_EQ(r.Xmin.n, xmin);
  for (std::size_t i = 0; i < 100; ++i) SprawdzTekst(r.Zadania[i], b + 364 + 251 * i);
  for (std::size_t i = 0; i < 10; ++i) {
    SprawdzTekst(r.Pytania[i].Tresc, b + 25464 + 1260 * i);
    for (std::size_t j = 0; j < 4; ++j)
      SprawdzTekst(r.Pytania[i].Odpowiedzi[j], b + 25464 + 1260 * i + 251 * (j + 1));
  }
  SprawdzTekst(r.Haslo, b + 38064);
  // Writing it and reading it back changes nothing.
  std::array<std::uint8_t, R> bajty;
  Serializuj(r, bajty);
  auto z = std::make_unique<TUstawienia>();
  Deserializuj(bajty, *z);
  ASSERT_EQ(*z, r);
}

TEST(LosowePliki, OdczytNigdyNiePadaAniNieWychodziZaPole) {
  test::KatalogTymczasowy kat;
  std::mt19937 los(1250);
  const Plik wzor = PoprawnyPlik(los);
  const auto dlugosci = DlugosciTekstow();
  for (int proba = 0; proba < 3000; ++proba) {
    Plik p;
    switch (proba % 5) {
      case 0: {  // random bytes of any length up to a little past eleven records
        std::size_t n = los() % 4 == 0 ? los() % (12 * R) : los() % (2 * R);
        p.resize(n);
        for (auto& b : p) b = static_cast<unsigned char>(los());
        break;
      }
      case 1:  // truncated
        p.assign(wzor.begin(), wzor.begin() + static_cast<std::ptrdiff_t>(los() % (wzor.size() + 1)));
        break;
      case 2: {  // bit flips
        p = wzor;
        for (int i = 1 + static_cast<int>(los() % 64); i > 0; --i) p[los() % p.size()] ^= 1u << (los() % 8);
        break;
      }
      case 3: {  // damaged length bytes
        p = wzor;
        for (int i = 1 + static_cast<int>(los() % 200); i > 0; --i)
          p[R * (los() % 11) + dlugosci[los() % dlugosci.size()]] =
              static_cast<unsigned char>(251 + los() % 5);
        break;
      }
      default: {  // extra bytes and records after the eleventh, which no operation takes
        p = wzor;
        for (std::size_t i = los() % (2 * R); i > 0; --i) p.push_back(static_cast<unsigned char>(los()));
        break;
      }
    }
    test::ZapiszBajty("Ustawienia.rob", p);
    TMagazynUstawien m;
    std::size_t pelne = p.size() / R;
    try {
      m.WczytajWszystkie();
      ASSERT_GE(pelne, 11u) << proba;
      ASSERT_LE(p.size(), 11 * R) << proba;
    } catch (const EBladPliku& e) {
      if (p.size() > 11 * R) {
        ASSERT_TRUE(e.Opisany) << proba;
        ASSERT_FALSE(m.Wczytany(1)) << proba;
        ASSERT_THROW(m.ZapiszFunkcje(1), EBladPliku) << proba;
        ASSERT_EQ(test::CzytajBajty("Ustawienia.rob"), p) << proba;
        continue;
      }
      ASSERT_LT(pelne, 11u) << proba;
      ASSERT_EQ(e.Kod, 100) << proba;
    }
    for (std::size_t k = 1; k <= std::min<std::size_t>(pelne, 11); ++k) {
      SprawdzRekord(m.Rekord(static_cast<int>(k)), p.data() + (k - 1) * R);
      if (HasFatalFailure()) FAIL() << "attempt " << proba << " kind " << k;
    }
    try {
      std::string h = m.WczytajHaslo();
      ASSERT_GE(pelne, 1u);
      ASSERT_LE(h.size(), 5u * 3);
    } catch (const EBladPliku& e) {
      ASSERT_EQ(pelne, 0u) << proba;
    }
    // Saving one kind touches its own record only.
    if (pelne >= 1 && proba % 7 == 0) {
      int k = 1 + static_cast<int>(los() % std::min<std::size_t>(pelne, 11));
      m.ZapiszFunkcje(k);
      Plik po = test::CzytajBajty("Ustawienia.rob");
      ASSERT_EQ(po.size(), p.size());
      std::size_t od = (static_cast<std::size_t>(k) - 1) * R;
      ASSERT_TRUE(std::equal(po.begin(), po.begin() + static_cast<std::ptrdiff_t>(od), p.begin()));
      ASSERT_TRUE(std::equal(po.begin() + static_cast<std::ptrdiff_t>(od + R), po.end(),
                             p.begin() + static_cast<std::ptrdiff_t>(od + R)));
    }
  }
}

}  // namespace
}  // namespace grafinka
