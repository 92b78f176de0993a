// SPDX-License-Identifier: GPL-3.0-or-later
// The settings records and the store that moves them between the file
// "Ustawienia.rob" and memory. Records in memory are plain values; their byte
// layout exists only in Serializuj/Deserializuj.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "liczba/Liczba.h"

namespace grafinka {

// Windows-1250 <-> UTF-8. Characters the code page cannot hold become its
// substitute byte 0x1A; bytes decode one to one.
std::string Win1250NaUtf8(std::string_view bajty);
std::string Utf8NaWin1250(std::string_view utf8, bool* bledny = nullptr);

// Text[N]: a length byte and N Windows-1250 characters.
template <std::size_t N>
struct TTekst {
  std::uint8_t Dlugosc = 0;
  std::array<std::uint8_t, N> Znaki{};

  // The first min(Dlugosc, N) characters (a damaged length byte never reads past N).
  std::string Bajty() const {
    std::size_t l = Dlugosc < N ? Dlugosc : N;
    return std::string(reinterpret_cast<const char*>(Znaki.data()), l);
  }
  std::string Utf8() const { return Win1250NaUtf8(Bajty()); }
  // Stores at most the first N characters; the bytes past the length become 0.
  void UstawBajty(std::string_view b) {
    std::size_t l = b.size() < N ? b.size() : N;
    Znaki.fill(0);
    for (std::size_t i = 0; i < l; ++i) Znaki[i] = static_cast<std::uint8_t>(b[i]);
    Dlugosc = static_cast<std::uint8_t>(l);
  }
  void UstawUtf8(std::string_view u) { UstawBajty(Utf8NaWin1250(u)); }
  bool operator==(const TTekst&) const = default;
};

struct TPytanie {
  TTekst<250> Tresc;
  std::array<TTekst<250>, 4> Odpowiedzi;  // answers 1..4 at indices 0..3
  std::int32_t NrDobrej = 0;              // 1..4, 0 for an empty question
  bool operator==(const TPytanie&) const = default;
};

struct TUstawienia {
  std::array<TLiczba, 10> WartA{}, WartB{}, WartC{}, Rezerwa{};  // elements 1..10 at 0..9
  TLiczba Xmin{}, Xmax{}, Ymin{}, Ymax{};
  std::int32_t Tempo = 0;
  std::int32_t OpcjaWartosci = 0;        // -1 none, 0 "moje", 1 "proponowane"
  std::int32_t OpcjaSkali = 0;           // -1 none, 0 "moja", 1 "proponowana"
  std::array<TTekst<250>, 100> Zadania;  // lines 1..100 at 0..99
  std::array<TPytanie, 10> Pytania;      // questions 1..10 at 0..9
  TTekst<5> Haslo;
  bool operator==(const TUstawienia&) const = default;
};

inline constexpr std::size_t RozmiarRekordu = 38072;
inline constexpr int LiczbaRodzajow = 11;

// Exact layout: little-endian, fields at their offsets, bytes past a text's
// length and the fillers written as 0.
void Serializuj(const TUstawienia& r, std::span<std::uint8_t, RozmiarRekordu> bajty);
// Any bytes are accepted; a length byte above the capacity reads as the capacity.
void Deserializuj(std::span<const std::uint8_t, RozmiarRekordu> bajty, TUstawienia& r);

// The settings store: the table Ustawienia[0..11] (0 the working copy) and the
// operations on the file. Every operation that fails throws EBladPliku; what was
// done before the failure stays done.
class TMagazynUstawien {
 public:
  explicit TMagazynUstawien(std::filesystem::path plik = "Ustawienia.rob");
  ~TMagazynUstawien();
  TMagazynUstawien(const TMagazynUstawien&) = delete;
  TMagazynUstawien& operator=(const TMagazynUstawien&) = delete;

  // Record k of the table (0..11). The windows change own values, tempo,
  // options, tasks and test through this.
  TUstawienia& Rekord(int k);
  const TUstawienia& Rekord(int k) const;

  // Primitive steps.
  void Otworz();
  void CzytajRekord(int k);  // record k of the file (1-based) into Ustawienia[0]
  void ZapiszRekord(int k);  // Ustawienia[0] into record k of the file
  void Zamknij();
  // The same steps on a record's raw bytes, for tools that must leave every
  // byte they do not own as it was.
  void CzytajSurowy(int k, std::span<std::uint8_t, RozmiarRekordu> bajty);
  void ZapiszSurowy(int k, std::span<const std::uint8_t, RozmiarRekordu> bajty);

  // Operations.
  std::string WczytajHaslo();  // UTF-8 text of record 1's Haslo
  void WczytajWszystkie();
  void ZapiszFunkcje(int k);
  void ZapiszHaslo(std::string_view utf8);  // first 5 characters
  void CzyscHaslo();
  void UstawDomyslne();
  void ZerujPlik();
  // As ZerujPlik, but refuses with "File exists" (Kod 80) when the file is
  // already there, deciding that in the same step that creates it.
  void UtworzNowy();

  const std::filesystem::path& Plik() const { return plik_; }

 private:
  struct Uchwyt;
  void ZamknijPozostawiony();
  void OtworzZ(int flagi);
  void Utworz(bool tylkoNowy);
  std::filesystem::path plik_;
  std::unique_ptr<std::array<TUstawienia, 12>> tabela_;
  std::unique_ptr<Uchwyt> uchwyt_;
};

}  // namespace grafinka
