// SPDX-License-Identifier: GPL-3.0-or-later
// The eleven kinds of function, one row each: what a kind is called and shows,
// which coefficients it uses and which rules it follows. Every layer that asks
// about a kind asks this table, so no other file compares a kind's number
// with a number. The engine's per-kind computations are in plot/RegulyRodzajow.
#pragma once

#include <array>
#include <cstddef>

namespace grafinka {

// The kinds by number (`NrFunkcji`, the settings record, the lesson).
enum class TRodzaj {
  liniowa = 1,
  kwadratowa,
  hiperbola,
  okrag,
  sinusoida,
  cosinusoida,
  tangens,
  cotangens,
  potegowa,
  wykladnicza,
  logarytmiczna,
};

enum class TGrupaRodzaju { algebraiczna, trygonometryczna };

struct TRodzajFunkcji {
  TRodzaj Rodzaj;
  int Nr;                      // 1..11
  const char* Nazwa;           // UTF-8, the kind selector's text and the lessons' name
  const char* PrzyciskTytulu;  // the title window's button: "Liniowa", "Parabola", ...
  const char* ObrazWzoru;      // picture control: "LiniowaIm", ...
  const char* Wzor;            // the formula it shows (UTF-8, for reading only)
  bool UzywaA, UzywaB, UzywaC;
  TGrupaRodzaju Grupa;
  bool Przesuwalny;  // moved by one grid step (linear, quadratic, circle)
  bool Animowany;    // reached from the graph before by an animated transition
  // The working window's result fields: Edit1..Edit3 hold the discriminant,
  // p and q (with their symbol panels); the zeros and the point on OY carry
  // no value (X in them); Edit1..Edit3 are marked X once the kind is set up.
  bool PolaDelty;
  bool ZeraBezWartosci;
  bool OznaczaPolaDelty;
  bool PodzialkaJednakowa;  // the axis division it starts with is "jednakowa"

  constexpr bool Trygonometryczny() const { return Grupa == TGrupaRodzaju::trygonometryczna; }
  constexpr bool Algebraiczny() const { return Grupa == TGrupaRodzaju::algebraiczna; }
};

namespace rodzaje_szczegoly {
using G = TGrupaRodzaju;
using R = TRodzaj;
constexpr bool T = true, N = false;
}  // namespace rodzaje_szczegoly

// clang-format off
inline constexpr auto TabelaRodzajow = [] {
  using namespace rodzaje_szczegoly;
  //  kind              nr  name                  title button     picture            formula                      a  b  c  group                  shift anim  Δpq  no 0 mark equal
  return std::to_array<TRodzajFunkcji>({
    {R::liniowa,        1,  "Funkcja liniowa",    "Liniowa",       "LiniowaIm",       "y = ax + b",                T, T, N, G::algebraiczna,       T,    T,    N,  N,    T,   N},
    {R::kwadratowa,     2,  "Fun. kwadratowa",    "Parabola",      "ParabolaIm",      "y = ax² + bx + c",          T, T, T, G::algebraiczna,       T,    T,    T,  N,    N,   N},
    {R::hiperbola,      3,  "Hiperbola",          "Hiperbola",     "HiperbolaIm",     "xy = a",                    T, N, N, G::algebraiczna,       N,    T,    N,  T,    T,   N},
    {R::okrag,          4,  "Okrąg",              "Elipsa",        "ElipsaIm",        "(x − a)² + (y − b)² = c²",  T, T, T, G::algebraiczna,       T,    T,    N,  T,    T,   T},
    {R::sinusoida,      5,  "Sinusoida",          "Sinusoida",     "SinusoidaIm",     "y = sin x",                 N, N, N, G::trygonometryczna,   N,    N,    N,  N,    T,   N},
    {R::cosinusoida,    6,  "Cosinusoida",        "Cosinusoida",   "CosinusoidaIm",   "y = cos x",                 N, N, N, G::trygonometryczna,   N,    N,    N,  N,    T,   N},
    {R::tangens,        7,  "Funkcja tangens",    "Tangens",       "TangensIm",       "y = tg x",                  N, N, N, G::trygonometryczna,   N,    N,    N,  N,    T,   N},
    {R::cotangens,      8,  "Fun. cotangens",     "Cotangens",     "CotangensIm",     "y = ctg x",                 N, N, N, G::trygonometryczna,   N,    N,    N,  N,    T,   N},
    {R::potegowa,       9,  "Fun. potęgowa",      "Potegowa",      "PotegowaIm",      "y = xᵃ",                    T, N, N, G::algebraiczna,       N,    T,    N,  N,    T,   N},
    {R::wykladnicza,    10, "Fun. wykładnicza",   "Wykladnicza",   "WykladniczaIm",   "y = aˣ",                    T, N, N, G::algebraiczna,       N,    T,    N,  N,    N,   N},
    {R::logarytmiczna,  11, "Fun. logarytmiczna", "Logarytmiczna", "LogarytmicznaIm", "y = logₐ x",                T, N, N, G::algebraiczna,       N,    T,    N,  N,    T,   N},
  });
}();
// clang-format on

inline constexpr int LiczbaRodzajowFunkcji = static_cast<int>(TabelaRodzajow.size());

// The row of kind number k, or nullptr for a number that names no kind.
constexpr const TRodzajFunkcji* OpisRodzaju(int k) {
  return k >= 1 && k <= LiczbaRodzajowFunkcji ? &TabelaRodzajow[static_cast<std::size_t>(k - 1)] : nullptr;
}
constexpr const TRodzajFunkcji& OpisRodzaju(TRodzaj r) {
  return TabelaRodzajow[static_cast<std::size_t>(static_cast<int>(r) - 1)];
}
constexpr int NrRodzaju(TRodzaj r) { return static_cast<int>(r); }

constexpr bool JestRodzajem(int k) { return OpisRodzaju(k) != nullptr; }
// Kind k is the given one (false for a number that names no kind).
constexpr bool TenRodzaj(int k, TRodzaj r) { return JestRodzajem(k) && OpisRodzaju(k)->Rodzaj == r; }
constexpr bool RodzajTrygonometryczny(int k) { return JestRodzajem(k) && OpisRodzaju(k)->Trygonometryczny(); }
constexpr bool RodzajAlgebraiczny(int k) { return JestRodzajem(k) && OpisRodzaju(k)->Algebraiczny(); }
constexpr bool RodzajPrzesuwalny(int k) { return JestRodzajem(k) && OpisRodzaju(k)->Przesuwalny; }
constexpr bool RodzajPodzialkiJednakowej(int k) {
  return JestRodzajem(k) && OpisRodzaju(k)->PodzialkaJednakowa;
}

// The kind's name (UTF-8); empty for a number that names no kind.
constexpr const char* NazwaRodzaju(int k) { return JestRodzajem(k) ? OpisRodzaju(k)->Nazwa : ""; }

// Each row stands at its number.
static_assert([] {
  for (int i = 0; i < LiczbaRodzajowFunkcji; ++i)
    if (TabelaRodzajow[static_cast<std::size_t>(i)].Nr != i + 1 ||
        NrRodzaju(TabelaRodzajow[static_cast<std::size_t>(i)].Rodzaj) != i + 1)
      return false;
  return true;
}());

}  // namespace grafinka
