// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Skala.h"

#include <climits>
#include <cstdint>
#include <optional>

namespace grafinka {

namespace {

// Geometry that cannot be computed from the limits at hand.
struct Odmowa {};

using i64 = std::int64_t;

// Nearest count to `c` (a value already in ten-thousandths), halves to even.
TLiczba ZLicznika(long double c) { return TLiczba::surowa(ZaokraglijDoCalkowitej(c)); }

TLiczba Plus(TLiczba a, TLiczba b) {
  i64 r;
  if (__builtin_add_overflow(a.n, b.n, &r)) throw Odmowa{};
  return TLiczba::surowa(r);
}
TLiczba Minus(TLiczba a, TLiczba b) {
  i64 r;
  if (__builtin_sub_overflow(a.n, b.n, &r)) throw Odmowa{};
  return TLiczba::surowa(r);
}
TLiczba Razy(TLiczba a, i64 i) {
  i64 r;
  if (__builtin_mul_overflow(a.n, i, &r)) throw Odmowa{};
  return TLiczba::surowa(r);
}
TLiczba Modul(TLiczba a) {
  if (a.n == INT64_MIN) throw Odmowa{};
  return TLiczba::surowa(a.n < 0 ? -a.n : a.n);
}

// Round(v) for a four-decimal value, exactly on the count, halves to even.
int PikselZLiczby(TLiczba v) {
  i64 q = v.n / 10000, r = v.n % 10000;
  if (r > 5000 || (r == 5000 && (q & 1))) ++q;
  if (r < -5000 || (r == -5000 && (q & 1))) --q;
  if (q < INT_MIN || q > INT_MAX) throw Odmowa{};
  return static_cast<int>(q);
}

int DodajPiksel(int a, int b) {
  int r;
  if (__builtin_add_overflow(a, b, &r)) throw Odmowa{};
  return r;
}

// pixels / world length, as a four-decimal scale; the length must not be 0.
TLiczba Skala(int piksele, TLiczba dlugosc) {
  if (dlugosc.n == 0) throw Odmowa{};
  return ZLicznika(static_cast<long double>(piksele) * 1.0e8L / static_cast<long double>(dlugosc.n));
}

// A step of the grid: one tenth of a world length.
TLiczba Dziesiata(TLiczba dlugosc) { return ZLicznika(static_cast<long double>(dlugosc.n) / 10.0L); }

// Step times scale, rounded to four decimals.
TLiczba Iloczyn(TLiczba a, TLiczba b) {
  return ZLicznika(static_cast<long double>(a.n) * static_cast<long double>(b.n) / 1.0e4L);
}

std::optional<TLiczba> Czytaj(std::string_view t) {
  try {
    return ZamienNaLiczbe(t);
  } catch (const EBlad&) {
    return std::nullopt;
  }
}

TLiczba CzytajPewnie(std::string_view t) {
  auto v = Czytaj(t);
  if (!v) throw Odmowa{};
  return *v;
}

// Step of one axis from its longer part.
TLiczba KrokOsi(TLiczba v1, TLiczba v2, TLiczba przeciecie) {
  if (v1.n >= 0 && v2.n > 0) return Dziesiata(Minus(v2, przeciecie));
  if (v1.n < 0 && v2.n <= 0) return Dziesiata(Modul(Minus(v2, v1)));
  if (v2 >= Modul(v1)) return Dziesiata(v2);
  return Dziesiata(Modul(v1));
}

constexpr i64 NajwiecejLinii = RozmiarListySiatki;

// Largest n >= 0 with start - n*krok >= granica (kierunek -1) or
// start + n*krok <= granica (kierunek +1); more than the list holds is refused.
i64 LiczbaKrokow(TLiczba start, TLiczba krok, TLiczba granica, int kierunek) {
  i64 n = 0;
  for (;;) {
    i64 przesuniecie, nast;
    if (__builtin_mul_overflow(krok.n, n + 1, &przesuniecie)) return n;
    bool przepelnienie = kierunek < 0 ? __builtin_sub_overflow(start.n, przesuniecie, &nast)
                                      : __builtin_add_overflow(start.n, przesuniecie, &nast);
    if (przepelnienie) return n;
    if (kierunek < 0 ? nast < granica.n : nast > granica.n) return n;
    ++n;
    if (n > NajwiecejLinii) throw Odmowa{};
  }
}

bool ObliczSiatkeWewn(TSkala& s, TPodzialka podzialka, int kandydat) {
  const TLiczba X1 = s.ZakresXmin, X2 = s.ZakresXmax, Y1 = s.ZakresYmin, Y2 = s.ZakresYmax;
  const TLiczba VX = s.PrzeciecieX, VY = s.PrzeciecieY;
  const int OX = s.PrzecieciePxX, OY = s.PrzecieciePxY;

  TLiczba SX, SY;
  if (podzialka == TPodzialka::Jednakowa) {
    bool prowadziOX = kandydat == 1 || kandydat == 3;
    SX = SY = prowadziOX ? KrokOsi(X1, X2, VX) : KrokOsi(Y1, Y2, VY);
  } else {
    SX = KrokOsi(X1, X2, VX);
    SY = KrokOsi(Y1, Y2, VY);
  }
  if (SX.n <= 0 || SY.n <= 0) throw Odmowa{};
  const TLiczba PX = Iloczyn(SX, s.SkalaX), PY = Iloczyn(SY, s.SkalaY);

  const i64 nL = X1.n < 0 ? LiczbaKrokow(VX, SX, X1, -1) : 0;
  const i64 nR = X2.n > 0 ? LiczbaKrokow(VX, SX, X2, +1) : 0;
  const i64 nD = Y1.n < 0 ? LiczbaKrokow(VY, SY, Y1, -1) : 0;
  const i64 nU = Y2.n > 0 ? LiczbaKrokow(VY, SY, Y2, +1) : 0;

  const i64 odR = X1.n >= 0 ? 0 : 1;
  const i64 ileX = (nL >= 1 ? nL + 1 : 0) + (nR >= 1 ? nR - odR + 1 : 0);
  const i64 ileY = (nU >= 1 ? nU + 1 : 0) + (nD >= 1 ? nD + 1 : 0);
  if (ileX > NajwiecejLinii || ileY > NajwiecejLinii) throw Odmowa{};

  s.SkokX = SX;
  s.SkokY = SY;
  s.KrokPxX = PX;
  s.KrokPxY = PY;

  std::size_t k = 0;
  auto opis = [](TLiczba v, i64 i) { return (i % 2 == 0) ? v : TLiczba{}; };
  if (nL >= 1) {
    for (i64 i = nL; i >= 0; --i, ++k) {
      TLiczba v = Minus(VX, Razy(SX, i));
      s.LinieXPx[k] = DodajPiksel(OX, -PikselZLiczby(Razy(PX, i)));
      s.LinieX[k] = v;
      s.OpisyX[k] = opis(v, i);
    }
  }
  if (nR >= 1) {
    for (i64 i = odR; i <= nR; ++i, ++k) {
      TLiczba v = Plus(VX, Razy(SX, i));
      s.LinieXPx[k] = DodajPiksel(OX, PikselZLiczby(Razy(PX, i)));
      s.LinieX[k] = v;
      s.OpisyX[k] = opis(v, i);
    }
  }
  k = 0;
  if (nU >= 1) {
    for (i64 i = nU; i >= 0; --i, ++k) {
      s.LinieYPx[k] = DodajPiksel(OY, -PikselZLiczby(Razy(PY, i)));
      s.OpisyY[k] = opis(Plus(VY, Razy(SY, i)), i);
    }
  }
  if (nD >= 1) {
    for (i64 i = 0; i <= nD; ++i, ++k) {
      s.LinieYPx[k] = DodajPiksel(OY, PikselZLiczby(Razy(PY, i)));
      s.OpisyY[k] = opis(Minus(VY, Razy(SY, i)), i);
    }
  }
  return true;
}

// Where the other axis crosses an axis with limits a..b: at the low end (pixel pxA),
// at the high end (pixel pxB), or at zero in between (pixel from `zero`).
struct TPrzeciecie {
  int px;
  TLiczba v;
};
template <class F>
TPrzeciecie Przeciecie(TLiczba a, TLiczba b, int pxA, int pxB, F zero) {
  if (a.n >= 0 && b.n > 0) return {pxA, a};
  if (a.n < 0 && b.n <= 0) return {pxB, b};
  if (a.n < 0 && b.n > 0) return {zero(Minus(b, a)), TLiczba{}};
  throw Odmowa{};
}

// The scale of one axis with its own division: from the part on the side of the
// limits, or the longer of the two parts around zero.
TLiczba SkalaOsi(TLiczba a, TLiczba b, int pikseleDodatnie, int pikseleUjemne) {
  if (a.n >= 0 && b.n > 0) return Skala(pikseleDodatnie, Minus(b, a));
  if (a.n < 0 && b.n <= 0) return Skala(pikseleUjemne, Modul(Minus(b, a)));
  return b > Modul(a) ? Skala(pikseleDodatnie, b) : Skala(pikseleUjemne, Modul(a));
}

// One scale for both axes: the smallest of the four parts' scales; which part
// gave it is the grid's candidate (1..4).
int SkalaJednakowa(TSkala& s, int L, int R, int T, int B) {
  const int OX = s.PrzecieciePxX, OY = s.PrzecieciePxY;
  const TLiczba VX = s.PrzeciecieX, VY = s.PrzeciecieY;
  auto czesc = [](int piksele, TLiczba a, TLiczba b) {
    TLiczba d = Modul(Minus(a, b));
    return d.n == 0 ? TLiczba{} : Skala(piksele, d);
  };
  const TLiczba k[4] = {czesc(R - OX, s.ZakresXmax, VX), czesc(OY - T, s.ZakresYmax, VY),
                        czesc(OX - L, VX, s.ZakresXmin), czesc(B - OY, VY, s.ZakresYmin)};
  int kandydat = 0;
  for (int i = 0; i < 4; ++i)
    if (k[i].n > 0 && (kandydat == 0 || k[i] < k[kandydat - 1])) kandydat = i + 1;
  if (kandydat == 0) throw Odmowa{};
  s.SkalaX = s.SkalaY = k[kandydat - 1];
  return kandydat;
}

bool ObliczSkaleWewn(TSkala& s, const TStan& stan, int rodzaj, std::string_view xmin, std::string_view xmax,
                     std::string_view ymin, std::string_view ymax, TPodzialka podzialka) {
  s.LinieXPx.fill(0);
  s.LinieX.fill(TLiczba{});
  s.OpisyX.fill(TLiczba{});
  s.LinieYPx.fill(0);
  s.OpisyY.fill(TLiczba{});

  const int L = stan.LewaKrawedz, R = stan.PrawaKrawedz, T = stan.GornaKrawedz, B = stan.DolnaKrawedz;
  if (RodzajTrygonometryczny(rodzaj)) {
    s.PrzecieciePxX = L + ZaokraglijPiksel(static_cast<long double>(R - L) / 3.0L);
    s.PrzeciecieX = TLiczba{};
    s.PrzecieciePxY = T + ZaokraglijPiksel(static_cast<long double>(B - T) * 0.5L);
    s.PrzeciecieY = TLiczba{};
    return true;
  }

  const TLiczba X1 = CzytajPewnie(xmin), X2 = CzytajPewnie(xmax);
  const TLiczba Y1 = CzytajPewnie(ymin), Y2 = CzytajPewnie(ymax);
  s.ZakresXmin = X1;
  s.ZakresXmax = X2;
  s.ZakresYmin = Y1;
  s.ZakresYmax = Y2;

  const TPrzeciecie px = Przeciecie(X1, X2, L, R, [&](TLiczba d) {
    return L + ZaokraglijPiksel(static_cast<long double>(Modul(X1).n) * (R - L) / d.n);
  });
  s.PrzecieciePxX = px.px;
  s.PrzeciecieX = px.v;
  // The frame turned upright: the low end of OY is at the bottom.
  const TPrzeciecie py = Przeciecie(Y1, Y2, B, T, [&](TLiczba d) {
    return T + ZaokraglijPiksel(static_cast<long double>(B - T) * Y2.n / d.n);
  });
  s.PrzecieciePxY = py.px;
  s.PrzeciecieY = py.v;

  int kandydat = 0;
  if (podzialka == TPodzialka::Jednakowa) {
    kandydat = SkalaJednakowa(s, L, R, T, B);
  } else {
    s.SkalaX = SkalaOsi(X1, X2, R - px.px, px.px - L);
    s.SkalaY = SkalaOsi(Y1, Y2, py.px - T, B - py.px);
  }
  return ObliczSiatkeWewn(s, podzialka, kandydat);
}

}  // namespace

void SprawdzGranice(TSkala& s, int rodzaj, std::string_view xmin, std::string_view xmax,
                    std::string_view ymin, std::string_view ymax) {
  s.SkalaPoprawna = TakNie::tak;
  if (RodzajTrygonometryczny(rodzaj)) return;
  bool dobrze = true;
  // 1. empty texts
  if (xmin.empty() || xmax.empty() || ymin.empty() || ymax.empty()) dobrze = false;
  const auto x1 = Czytaj(xmin), x2 = Czytaj(xmax), y1 = Czytaj(ymin), y2 = Czytaj(ymax);
  // 2. an axis with both limits 0
  if (x1 && x2 && x1->n == 0 && x2->n == 0) dobrze = false;
  if (y1 && y2 && y1->n == 0 && y2->n == 0) dobrze = false;
  // 3. min above max
  if (x1 && x2 && *x1 > *x2) dobrze = false;
  if (y1 && y2 && *y1 > *y2) dobrze = false;
  // 4. a text that is not a number
  if (!x1 || !x2 || !y1 || !y2) dobrze = false;
  if (!dobrze) s.SkalaPoprawna = TakNie::nie;
}

bool ObliczSkale(TSkala& s, const TStan& stan, int rodzaj, std::string_view xmin, std::string_view xmax,
                 std::string_view ymin, std::string_view ymax, TPodzialka podzialka) {
  try {
    return ObliczSkaleWewn(s, stan, rodzaj, xmin, xmax, ymin, ymax, podzialka);
  } catch (const Odmowa&) {
    return false;
  } catch (const EBlad&) {
    return false;
  }
}

void UstawSkale(TSkala& s, const TStan& stan, int rodzaj, std::string_view xmin, std::string_view xmax,
                std::string_view ymin, std::string_view ymax, TPodzialka podzialka) {
  SprawdzGranice(s, rodzaj, xmin, xmax, ymin, ymax);
  if (s.SkalaPoprawna != TakNie::tak) {
    s.BladSkali = TakNie::tak;
    return;
  }
  // Computed on a copy so that a refusal half-way keeps the previous geometry.
  TSkala nowa = s;
  if (!ObliczSkale(nowa, stan, rodzaj, xmin, xmax, ymin, ymax, podzialka)) {
    s.BladSkali = TakNie::tak;
    return;
  }
  nowa.BladSkali = TakNie::nie;
  s = nowa;
}

namespace {
int Przesun(int piksel, long double przesuniecie) {
  int r;
  if (__builtin_add_overflow(piksel, ZaokraglijPiksel(przesuniecie), &r)) throw EPrzepelnienie();
  return r;
}
}  // namespace

int PikselX(const TSkala& s, TLiczba x) {
  long double d = static_cast<long double>(x.n) - static_cast<long double>(s.PrzeciecieX.n);
  return Przesun(s.PrzecieciePxX, d * static_cast<long double>(s.SkalaX.n) / 1.0e8L);
}

int PikselY(const TSkala& s, TLiczba y) {
  long double d = static_cast<long double>(y.n) - static_cast<long double>(s.PrzeciecieY.n);
  return Przesun(s.PrzecieciePxY, -(d * static_cast<long double>(s.SkalaY.n) / 1.0e8L));
}

}  // namespace grafinka
