// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: arbitrary bytes as a settings file, as a record, as a
// typed number and as a lesson text.
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "liczba/Liczba.h"
#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"

using namespace grafinka;

namespace {

// A folder of its own under TMPDIR (or /tmp), made once per run.
std::string SciezkaPliku() {
  static std::string p = [] {
    const char* t = std::getenv("TMPDIR");
    std::string wzor = std::string(t && *t ? t : "/tmp") + "/grafinka-fuzz-XXXXXX";
    if (!mkdtemp(wzor.data())) std::abort();
    return wzor + "/Ustawienia.rob";
  }();
  return p;
}

// The bytes of a record's tasks and test.
std::vector<std::uint8_t> BajtyLekcji(const TUstawienia& r) {
  std::array<std::uint8_t, RozmiarRekordu> b;
  Serializuj(r, b);
  return {b.begin() + 364, b.begin() + 38064};
}

void Zapisz(const std::string& plik, const std::uint8_t* d, std::size_t n) {
  FILE* f = std::fopen(plik.c_str(), "wb");
  if (!f) std::abort();
  if (n && std::fwrite(d, 1, n, f) != n) std::abort();
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* d, std::size_t n) {
  std::string_view tekst(reinterpret_cast<const char*>(d), n);

  // One record from the first bytes, zero-padded.
  {
    std::array<std::uint8_t, RozmiarRekordu> b{};
    std::copy(d, d + std::min(n, RozmiarRekordu), b.begin());
    auto r = std::make_unique<TUstawienia>();
    Deserializuj(b, *r);
    std::array<std::uint8_t, RozmiarRekordu> z;
    Serializuj(*r, z);
    auto r2 = std::make_unique<TUstawienia>();
    Deserializuj(z, *r2);
    if (!(*r == *r2)) std::abort();
    // A record found sound holds only texts within their fields and free of
    // control bytes, and stays sound when written back.
    if (UszkodzonePole(b).empty()) {
      auto czysty = [](const auto& t, std::size_t pojemnosc) {
        if (t.Dlugosc > pojemnosc) std::abort();
        for (unsigned char c : t.Bajty())
          if (c < 0x20 && c != '\t') std::abort();
      };
      for (const auto& t : r->Zadania) czysty(t, 250);
      for (const auto& q : r->Pytania) {
        czysty(q.Tresc, 250);
        for (const auto& o : q.Odpowiedzi) czysty(o, 250);
      }
      czysty(r->Haslo, 5);
      if (!UszkodzonePole(z).empty()) std::abort();
    }
    // Whatever record exports (empty questions between filled ones too)
    // imports back to the same tasks and test.
    std::string t;
    try {
      t = TekstLekcji(1 + static_cast<int>(n % 11), *r);
    } catch (const ELekcja&) {
    }
    if (!t.empty()) {
      std::vector<TLekcja> l;
      try {
        l = CzytajLekcje(t, "fuzz");
      } catch (const ELekcja& e) {
        std::fprintf(stderr, "export does not import: %s\n", e.what());
        std::abort();
      }
      auto r2 = std::make_unique<TUstawienia>();
      if (l.size() != 1) std::abort();
      ZastosujLekcje(l[0], *r2);
      if (BajtyLekcji(*r) != BajtyLekcji(*r2)) std::abort();
    }
  }

  // The bytes as a whole settings file through the reading operations; the
  // inputs are small, so they are repeated to reach past the first records.
  {
    std::string plik = SciezkaPliku();
    std::string dane(tekst);
    if (!dane.empty() && (d[0] & 0x0F) == 1)
      while (dane.size() < 11 * RozmiarRekordu) dane += dane;
    Zapisz(plik, reinterpret_cast<const std::uint8_t*>(dane.data()), dane.size());
    TMagazynUstawien m(plik);
    // A short file ends in "Read beyond end of file"; a longer one than the
    // 11 records is refused before it is read.
    const bool zaDlugi = dane.size() > 11 * RozmiarRekordu;
    auto oczekiwany = [&](const EBladPliku& e) {
      return zaDlugi ? e.Opisany && e.Przyczyna == EFBIG : e.Kod == 100;
    };
    try {
      m.WczytajWszystkie();
      if (zaDlugi) std::abort();
    } catch (const EBladPliku& e) {
      if (!oczekiwany(e)) std::abort();
    }
    try {
      (void)m.WczytajHaslo();
    } catch (const EBladPliku& e) {
      if (!oczekiwany(e)) std::abort();
    }
    for (int k = 1; k <= LiczbaRodzajow; ++k)
      if (m.Wczytany(k) &&
          m.Uszkodzenie(k).empty() != UszkodzonePole(std::span<const std::uint8_t, RozmiarRekordu>(
                                                         reinterpret_cast<const std::uint8_t*>(dane.data()) +
                                                             (k - 1) * RozmiarRekordu,
                                                         RozmiarRekordu))
                                          .empty())
        std::abort();
    try {
      TOdczytPliku o = CzytajPlikDoOdczytu(plik);
      if (o.uszkodzenia.size() != o.rekordy.size()) std::abort();
    } catch (const EBladPliku& e) {
      if (!zaDlugi || !oczekiwany(e)) std::abort();
    }
  }

  // Typed numbers: whatever reads must come back through the general form
  // when it has at most 15 significant digits.
  if (n <= 64) {
    if (auto x = CzytajLiczbe(tekst)) {
      (void)TekstStaly(*x, static_cast<int>(n % 6));
      std::string t = TekstOgolny(*x);
      auto y = CzytajLiczbe(t);
      std::string znaczace = std::to_string(x->n);
      if (znaczace[0] == '-') znaczace.erase(0, 1);
      znaczace.erase(znaczace.find_last_not_of('0') + 1);
      if (znaczace.size() <= 15 && !(y && *y == *x)) std::abort();
    }
    try {
      (void)ZamienNaLiczbe(tekst);
    } catch (const EBladKonwersji&) {
    }
  }

  // Lesson texts: every lesson that imports must export, and the export must
  // import back to the same bytes and export to the same text again.
  std::vector<TLekcja> lekcje;
  try {
    lekcje = CzytajLekcje(tekst, "fuzz");
  } catch (const ELekcja&) {
  }
  for (const auto& x : lekcje) {
    auto r = std::make_unique<TUstawienia>();
    ZastosujLekcje(x, *r);
    std::string t;
    std::vector<TLekcja> z;
    try {
      t = TekstLekcji(x.Rodzaj, *r);
      z = CzytajLekcje(t, "fuzz");
    } catch (const ELekcja& e) {
      std::fprintf(stderr, "round trip failed: %s\n", e.what());
      std::abort();
    }
    if (z.size() != 1 || z[0].Rodzaj != x.Rodzaj) std::abort();
    auto r2 = std::make_unique<TUstawienia>();
    ZastosujLekcje(z[0], *r2);
    if (BajtyLekcji(*r) != BajtyLekcji(*r2)) std::abort();
    if (TekstLekcji(x.Rodzaj, *r2) != t) std::abort();
  }
  bool bledny = false;
  std::string w = Utf8NaWin1250(tekst, &bledny);
  if (Utf8NaWin1250(Win1250NaUtf8(tekst)) != tekst) std::abort();
  (void)w;
  return 0;
}
