// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/RegulyRodzajow.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "plot/Charakterystyka.h"

namespace grafinka {

namespace {

using R = TRegulaWartosci;

// --- Values ------------------------------------------------------------------

// Nearest count, halves to even; nullopt for a value that is not finite or
// does not fit into 64 bits.
std::optional<TLiczba> Surowa(long double v) {
  const auto n = NajblizszaCalkowita(v);
  if (!n) return std::nullopt;
  return TLiczba::surowa(*n);
}

// The raw counts as extended-precision numbers.
long double N(TLiczba v) { return static_cast<long double>(v.n); }

// |x|^a as 2 raised to (a * log2|x|), x != 0.
long double PotegaModulu(long double x, long double a) { return std::exp2(a * std::log2(std::fabs(x))); }

// The product a·x carries the factor 10000 twice, so b is scaled once more before the common
// division. For a = 2, x = 1.5, b = 1: (20000 · 15000 + 10000 · 10000) / 10000 = 40000, which is
// 4.
std::optional<TLiczba> WartoscLiniowej(TLiczba x, TLiczba a, TLiczba b, TLiczba, R) {
  return Surowa((N(a) * N(x) + N(b) * 10000.0L) / 10000.0L);
}

// Here a·x² carries the factor three times, so b·x needs one more and c two more. With a = 1, b =
// 0, c = 1 and x = 2 the sum is 5e12, and dividing by 1e8 gives 50000, which is 5.
std::optional<TLiczba> WartoscKwadratowej(TLiczba x, TLiczba a, TLiczba b, TLiczba c, R) {
  return Surowa((N(a) * N(x) * N(x) + N(b) * N(x) * 10000.0L + N(c) * 1e8L) / 1e8L);
}

// The factors cancel in the quotient, so it is multiplied by 10000 again: a = 6 and x = 3 give
// 20000, which is 2.
std::optional<TLiczba> WartoscHiperboli(TLiczba x, TLiczba a, TLiczba, TLiczba, R) {
  if (x.n == 0) return std::nullopt;
  return Surowa(N(a) / N(x) * 10000.0L);
}

// The centre is (a, b) and the radius c. For a = 1, b = 2, c = 5 and x = 4 the distance is 3 and
// the half-chord 4, so the upper half gives 6 and the lower -2. An x beyond the radius has no
// value, and every rule other than the lower half takes the upper one.
std::optional<TLiczba> WartoscOkregu(TLiczba x, TLiczba a, TLiczba b, TLiczba c, R regula) {
  const long double r = N(c) / 10000.0L, d = (N(x) - N(a)) / 10000.0L;
  const long double pod = r * r - d * d;
  if (pod < 0.0L) return std::nullopt;
  const long double h = std::sqrt(pod) * 10000.0L;
  return Surowa((regula == R::dolnaPolowa ? -h : h) + N(b));
}

std::optional<TLiczba> WartoscSinusa(TLiczba x, TLiczba, TLiczba, TLiczba, R) {
  return Surowa(std::sin(N(x) / 10000.0L) * 10000.0L);
}

std::optional<TLiczba> WartoscCosinusa(TLiczba x, TLiczba, TLiczba, TLiczba, R) {
  return Surowa(std::cos(N(x) / 10000.0L) * 10000.0L);
}

std::optional<TLiczba> WartoscTangensa(TLiczba x, TLiczba, TLiczba, TLiczba, R) {
  const long double xw = N(x) / 10000.0L, m = std::cos(xw);
  // Only a cosine of exactly zero counts as no value here; beside an asymptote the quotient is
  // large but finite, and Surowa drops it if it exceeds 64 bits.
  if (m == 0.0L) return std::nullopt;
  return Surowa(std::sin(xw) / m * 10000.0L);
}

std::optional<TLiczba> WartoscCotangensa(TLiczba x, TLiczba, TLiczba, TLiczba, R) {
  const long double xw = N(x) / 10000.0L, m = std::sin(xw);
  // At x = 0 the sine is exactly zero, so the cotangent has no value there.
  if (m == 0.0L) return std::nullopt;
  return Surowa(std::cos(xw) / m * 10000.0L);
}

std::optional<TLiczba> WartoscPotegowej(TLiczba xl, TLiczba al, TLiczba, TLiczba, R regula) {
  const long double x = xl.wartosc(), a = al.wartosc();
  // This test comes before the one for x = 0, so an exponent of zero gives 1 at every x, zero
  // included.
  if (al.n == 0) return TLiczba::surowa(10000);
  if (xl.n == 0) {
    // The calculator gives 0 where the power is defined at 0; the graph leaves
    // x = 0 to the marker on OY.
    if (regula == R::kalkulator && al.n > 0) return TLiczba{};
    return std::nullopt;
  }
  if (std::llabs(al.n) >= 10000) {
    long double y = PotegaModulu(x, a);
    // PotegaModulu works on |x|, so the sign lost there is put back when the exponent does not
    // count as even: x = -2 with a = 3 gives 8, then -8.
    if (!WykladnikParzysty(al) && x < 0.0L) y = -y;
    return Surowa(y * 10000.0L);
  }
  // 0 < |a| < 1: defined for x > 0 only.
  if (x < 0.0L) return std::nullopt;
  return Surowa(PotegaModulu(x, a) * 10000.0L);
}

std::optional<TLiczba> WartoscWykladniczej(TLiczba x, TLiczba al, TLiczba, TLiczba, R regula) {
  const long double xw = N(x) / 10000.0L, podstawa = al.wartosc();
  // The calculator accepts positive bases only, while the graph works with the absolute value, so
  // base -2 at x = 3 has no value in the calculator and is plotted as 8.
  if (regula == R::kalkulator) {
    if (al.n <= 0) return std::nullopt;
    return Surowa(std::exp(xw * std::log(podstawa)) * 10000.0L);
  }
  // The graph draws |a|^x; a = 0 has no logarithm.
  if (al.n == 0) return std::nullopt;
  return Surowa(std::exp2(xw * std::log2(std::fabs(podstawa))) * 10000.0L);
}

std::optional<TLiczba> WartoscLogarytmicznej(TLiczba x, TLiczba al, TLiczba, TLiczba, R) {
  const long double podstawa = al.wartosc();
  // The argument and the base must be positive before their logarithms are used.
  if (x.n <= 0 || al.n <= 0) return std::nullopt;
  const long double m = std::log(podstawa);
  // Base 1 has logarithm zero and would divide by zero. With base 2, x = 8 gives 3, stored as
  // 30000.
  if (m == 0.0L) return std::nullopt;
  return Surowa(std::log(N(x) / 10000.0L) / m * 10000.0L);
}

// --- Values in degrees -------------------------------------------------------

constexpr std::int64_t Pelny = 360 * 10000, Prosty = 90 * 10000;

// x reduced to 0..360 degrees exactly, in counts.
std::int64_t Zredukowany(TLiczba x) { return (x.n % Pelny + Pelny) % Pelny; }

// The angle of r counts of degrees (0..360) in radians.
long double Radiany(std::int64_t r) {
  // 1800000 is 180 degrees in ten-thousandths, so one division removes the count factor and
  // converts to radians.
  return static_cast<long double>(r) * 3.14159265358979323846264338327950288L / 1800000.0L;
}

std::optional<TLiczba> Liczba(long double v) {
  try {
    // Takes the number itself, unlike Surowa, which takes counts; the callers therefore do not
    // multiply by 10000. A value out of range becomes "no value".
    return TLiczba::z(v);
  } catch (const EPrzepelnienie&) {
    return std::nullopt;
  }
}

std::optional<TLiczba> SinusWStopniach(TLiczba x) {
  const std::int64_t r = Zredukowany(x);
  static constexpr int sinusy[] = {0, 1, 0, -1};
  // Quarter turns come from the table, free of the error of a rounded π. The reduced angle stays
  // below 360 degrees, so the index is 0..3: -90 degrees reduces to 270, index 3, and gives -1.
  if (r % Prosty == 0) return TLiczba::z(sinusy[r / Prosty]);
  return Liczba(std::sin(Radiany(r)));
}

std::optional<TLiczba> CosinusWStopniach(TLiczba x) {
  const std::int64_t r = Zredukowany(x);
  static constexpr int cosinusy[] = {1, 0, -1, 0};
  // The same scheme as for the sine, with the table starting at 1; 270 degrees gives exactly 0.
  if (r % Prosty == 0) return TLiczba::z(cosinusy[r / Prosty]);
  return Liczba(std::cos(Radiany(r)));
}

std::optional<TLiczba> TangensWStopniach(TLiczba x) {
  const std::int64_t r = Zredukowany(x);
  // Odd quarter turns, 90 and 270 degrees, are asymptotes, while 0 and 180 give exactly 0.
  // Deciding this on whole counts avoids dividing by a cosine that is merely close to zero.
  if (r % Prosty == 0) return (r / Prosty) % 2 == 1 ? std::nullopt : std::optional<TLiczba>(TLiczba{});
  const long double kat = Radiany(r);
  return Liczba(std::sin(kat) / std::cos(kat));
}

std::optional<TLiczba> CotangensWStopniach(TLiczba x) {
  const std::int64_t r = Zredukowany(x);
  // The mirror of the tangent: 0 and 180 degrees have no value, 90 and 270 give 0.
  if (r % Prosty == 0) return (r / Prosty) % 2 == 0 ? std::nullopt : std::optional<TLiczba>(TLiczba{});
  const long double kat = Radiany(r);
  return Liczba(std::cos(kat) / std::sin(kat));
}

// --- f itself, for the transformations -----------------------------------------

constexpr long double Pi = 3.14159265358979323846264338327950288L;

// These four take and return plain numbers in radians, not counts, because the transformations
// work without rounding until they write text.
std::optional<long double> Sin(long double u) { return std::sin(u); }
std::optional<long double> Cos(long double u) { return std::cos(u); }
std::optional<long double> Tg(long double u) {
  const long double s = std::sin(u), c = std::cos(u);
  // cos(π/2) is about 1e-20 in long double: an asymptote, not a huge value.
  if (std::fabs(c) < 1e-12L) return std::nullopt;
  return s / c;
}
std::optional<long double> Ctg(long double u) {
  const long double s = std::sin(u), c = std::cos(u);
  // The asymptotes lie at multiples of π, where a computed sine is tiny but seldom exactly zero.
  if (std::fabs(s) < 1e-12L) return std::nullopt;
  return c / s;
}

std::vector<long double> RozwiazaniaSin(long double v) {
  if (std::fabs(v) > 1) return {};
  // The two solutions of sin u = v in one period: v = 0.5 gives π/6 and 5π/6. They may be
  // negative, and they coincide at v = 1; ZeraPrzeksztalcenia reduces them to its interval and
  // merges equal ones.
  return {std::asin(v), Pi - std::asin(v)};
}
std::vector<long double> RozwiazaniaCos(long double v) {
  if (std::fabs(v) > 1) return {};
  // The cosine is even, so the second solution is the first with its sign changed. At v = -1 they
  // are π and -π, one period apart, and become a single zero after reduction.
  return {std::acos(v), -std::acos(v)};
}
// The tangent takes each value once in its period π, so one solution is enough and v has no
// limits.
std::vector<long double> RozwiazaniaTg(long double v) { return {std::atan(v)}; }
// v = 0 is handled apart because 1 / v would divide by zero; the cotangent vanishes at π/2.
std::vector<long double> RozwiazaniaCtg(long double v) { return {v == 0 ? Pi / 2 : std::atan(1 / v)}; }

// --- Shifts ------------------------------------------------------------------

// The count of a value given in counts, halves to even.
TLiczba Z(long double surowa) { return TLiczba::surowa(ZaokraglijDoCalkowitej(surowa)); }

// (b² - 4ac) / (4a) in counts.
TLiczba Wysokosc(TLiczba a, TLiczba b, TLiczba c) {
  // Needs a other than zero. The result is the vertex height with its sign reversed: a = 1, b =
  // -2, c = 5 gives -4, while the vertex lies at height 4.
  return Z((N(b) * N(b) - 4.0L * N(a) * N(c)) / (4.0L * N(a)));
}

// Linear: b.
TWspWykresu PrzesunLiniowa(TKierunek k, const TWspWykresu& w, TLiczba dx, TLiczba dy) {
  // Moving left replaces x by x + dx, which adds a·dx to b; moving right subtracts it. With a = 2,
  // b = 1 and dx = 0.5, left gives b = 2 and right b = 0.
  TWspWykresu n = w;
  if (k == TKierunek::lewo)
    n.B = Z((N(w.A) * N(dx) + N(w.B) * 10000.0L) / 10000.0L);
  else if (k == TKierunek::prawo)
    n.B = Z((N(w.B) * 10000.0L - N(w.A) * N(dx)) / 10000.0L);
  else if (k == TKierunek::gora)
    n.B = Z(N(w.B) + N(dy));
  else
    n.B = Z(N(w.B) - N(dy));
  return n;
}

// Quadratic: b and c keeping the vertex height, or c.
TWspWykresu PrzesunKwadratowa(TKierunek k, const TWspWykresu& w, TLiczba dx, TLiczba dy) {
  TWspWykresu n = w;
  const bool lewo = k == TKierunek::lewo;
  // The vertical directions are settled first, so below this point a direction that is not left
  // means right.
  if (k == TKierunek::gora) {
    n.C = Z(N(w.C) + N(dy));
  } else if (k == TKierunek::dol) {
    n.C = Z(N(w.C) - N(dy));
  } else if (w.A.n == 0) {
    // A line y = bx + c: moved by dx it is y = bx + (c ± b·dx).
    const long double bdx = N(w.B) * N(dx) / 10000.0L;
    n.C = Z(lewo ? N(w.C) + bdx : N(w.C) - bdx);
  } else {
    // Twice a·dx is the change of b, still carrying the count factor twice, hence b · 10000 beside
    // it.
    const long double d = 2.0L * N(w.A) * N(dx);
    n.B = Z(lewo ? (d + N(w.B) * 10000.0L) / 10000.0L : (N(w.B) * 10000.0L - d) / 10000.0L);
    // The vertex keeps its height: c = (b_new² - Δ) / (4a).
    const TLiczba t = Wysokosc(w.A, w.B, w.C);
    // Uses the already rounded new b, so c makes up for its rounding. For a = 1, b = -2, c = 5
    // moved right by 1, b becomes -4 and c = (16 + 16) / 4 = 8, taking the vertex from (1, 4) to
    // (2, 4).
    n.C = Z((N(n.B) * N(n.B) - 4.0L * N(w.A) * N(t)) / (4.0L * N(w.A)));
  }
  return n;
}

// Circle: a or b.
TWspWykresu PrzesunOkrag(TKierunek k, const TWspWykresu& w, TLiczba dx, TLiczba dy) {
  // The coefficients are the centre itself, so they move with the graph by the plain step, and the
  // radius stays as it was.
  TWspWykresu n = w;
  if (k == TKierunek::lewo)
    n.A = Z(N(w.A) - N(dx));
  else if (k == TKierunek::prawo)
    n.A = Z(N(w.A) + N(dx));
  else if (k == TKierunek::gora)
    n.B = Z(N(w.B) + N(dy));
  else
    n.B = Z(N(w.B) - N(dy));
  return n;
}

// --- Captions ----------------------------------------------------------------

QString Tekst(TLiczba v) { return QString::fromStdString(TekstOgolny(v)); }

// The terms of a sum ("a", "x^2") with their coefficients: zero terms
// dropped, 1 and -1 written as a sign only, "-" for a negative one after the first.
QString Suma(std::initializer_list<std::pair<TLiczba, const char*>> wyrazy) {
  QString w;
  for (const auto& [a, x] : wyrazy) {
    // Skipping zero terms before looking at the sign lets the first term that remains be written
    // without a leading plus.
    if (a.n == 0) continue;
    const bool ujemny = a.n < 0;
    const TLiczba m = TLiczba::surowa(ujemny ? -a.n : a.n);
    // The 1 is dropped only beside a variable; a constant term must keep its digit. The terms -1
    // for x^2, 1 for x and 0 give "-x^2 + x".
    QString t = (*x && m.n == 10000) ? QString() : Tekst(m);
    t += QString::fromUtf8(x);
    if (w.isEmpty())
      w = ujemny ? QStringLiteral("-") + t : t;
    else
      w += (ujemny ? QStringLiteral(" - ") : QStringLiteral(" + ")) + t;
  }
  // All coefficients zero leave nothing written, and the formula still needs a right-hand side.
  return w.isEmpty() ? QStringLiteral("0") : w;
}

// A base or exponent: a negative number in brackets (a decimal needs none:
// the notation raises "0,5" whole).
QString Nawias(TLiczba a) {
  const QString t = Tekst(a);
  return a.n < 0 ? QLatin1Char('(') + t + QLatin1Char(')') : t;
}

// (x - a)^2 with a in the bracket by its sign; x^2 for a = 0.
QString Kwadrat(const char* x, TLiczba a) {
  if (a.n == 0) return QString::fromUtf8(x) + QStringLiteral("^2");
  // The sign turns round because the square is of x - a: a = -3 is written "(x + 3)^2".
  return QLatin1Char('(') + QString::fromUtf8(x) + (a.n < 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
         Tekst(TLiczba::surowa(a.n < 0 ? -a.n : a.n)) + QStringLiteral(")^2");
}

QString WzorLiniowej(const TWspWykresu& w) { return QStringLiteral("y = ") + Suma({{w.A, "x"}, {w.B, ""}}); }

QString WzorKwadratowej(const TWspWykresu& w) {
  return QStringLiteral("y = ") + Suma({{w.A, "x^2"}, {w.B, "x"}, {w.C, ""}});
}

QString WzorHiperboli(const TWspWykresu& w) { return QStringLiteral("xy = ") + Tekst(w.A); }

QString WzorOkregu(const TWspWykresu& w) {
  // The square of the radius when it is exact in ten-thousandths, else r^2.
  const __int128 kw = static_cast<__int128>(w.C.n) * w.C.n;
  // The square of the counts carries the factor twice, so it is exact only when divisible by
  // 10000: radius 1.5 gives 225000000, then 22500, written "2,25". Radius 0.0001 gives 1, which
  // does not divide, and is written "0,0001^2". The 128-bit product cannot overflow, and the upper
  // limit protects the conversion back.
  const QString r2 = kw % 10000 == 0 && kw / 10000 <= INT64_MAX
                         ? Tekst(TLiczba::surowa(static_cast<std::int64_t>(kw / 10000)))
                         : Nawias(w.C) + QStringLiteral("^2");
  return Kwadrat("x", w.A) + QStringLiteral(" + ") + Kwadrat("y", w.B) + QStringLiteral(" = ") + r2;
}

QString WzorPotegowej(const TWspWykresu& w) { return QStringLiteral("y = x^") + Nawias(w.A); }

QString WzorWykladniczej(const TWspWykresu& w) {
  return QStringLiteral("y = ") + Nawias(w.A) + QStringLiteral("^x");
}

QString WzorLogarytmicznej(const TWspWykresu& w) {
  const QString t = Tekst(w.A);
  // Unlike a power's base, a decimal base needs brackets here, as does a negative one: 0.5 is
  // written "log_(0,5) x" and 2 "log_2 x".
  return QStringLiteral("y = log_") +
         (t.contains(u',') || w.A.n < 0 ? QLatin1Char('(') + t + QLatin1Char(')') : t) + QStringLiteral(" x");
}

// --- Proposals ---------------------------------------------------------------

// Values in ten-thousandths and in whole numbers.
constexpr TLiczba L(long long tysieczne) { return TLiczba::surowa(tysieczne); }
// Takes whole units, where L takes counts: C(5) is 5, but L(5000) is 0.5.
constexpr TLiczba C(long long cale) { return TLiczba::surowa(cale * 10000); }
// Fills the proposal columns of coefficients that a kind's formula does not use.
constexpr std::array<TLiczba, 10> Zera{};

// --- The rows ----------------------------------------------------------------

using P = TPunktOY;
constexpr bool T = true, F = false;

// clang-format off
constexpr std::array<TRegulyRodzaju, LiczbaRodzajowFunkcji> Reguly = {{
    // liniowa
    {WartoscLiniowej, P::wartosc, CharakterystykaLiniowej, PrzesunLiniowa, WzorLiniowej, nullptr, "", nullptr, nullptr, 0, F, F, T,
     {{C(-6), C(-4), C(-2), C(-1), C(0), C(1), C(2), C(4), C(6), C(8)},
      {C(-4), C(-3), C(-2), C(-1), C(0), L(5000), C(1), C(2), C(3), C(4)}, Zera,
      {C(-2), C(2), C(-4), C(4)}}},
    // kwadratowa
    {WartoscKwadratowej, P::wartosc, CharakterystykaKwadratowej, PrzesunKwadratowa, WzorKwadratowej, nullptr, "", nullptr, nullptr, 0, T, F, F,
     {{C(40), C(30), C(20), C(10), C(5), C(-40), C(-30), C(-20), C(-10), C(-5)},
      {C(0), C(10), C(20), C(30), C(40), C(-10), C(-20), C(-30), C(-40), C(-50)},
      {C(0), C(4), C(8), C(12), C(16), C(-4), C(-8), C(-12), C(-16), C(-20)},
      {C(-2), C(2), C(-20), C(20)}}},
    // hiperbola
    {WartoscHiperboli, P::wartosc, nullptr, nullptr, WzorHiperboli, nullptr, "", nullptr, nullptr, 0, F, F, F,
     {{C(1), C(5), C(10), C(20), C(30), C(-1), C(-5), C(-10), C(-20), C(-30)}, Zera, Zera,
      {C(-2), C(2), C(-20), C(20)}}},
    // okrag
    {WartoscOkregu, P::bezTekstu, CharakterystykaOkregu, PrzesunOkrag, WzorOkregu, nullptr, "", nullptr, nullptr, 0, F, T, F,
     {{C(0), C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9)},
      {C(0), C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), C(9)},
      {C(10), C(9), C(8), C(7), C(6), C(5), C(4), C(3), C(2), C(1)},
      {C(-10), C(10), C(-10), C(10)}}},
    // sinusoida, cosinusoida, tangens, cotangens: the program's own settings only
    {WartoscSinusa, P::wartosc, nullptr, nullptr, nullptr, SinusWStopniach, "sin", Sin, RozwiazaniaSin, 2 * Pi, F, F, F, {}},
    {WartoscCosinusa, P::wartosc, nullptr, nullptr, nullptr, CosinusWStopniach, "cos", Cos, RozwiazaniaCos, 2 * Pi, F, F, F, {}},
    {WartoscTangensa, P::wartosc, nullptr, nullptr, nullptr, TangensWStopniach, "tg", Tg, RozwiazaniaTg, Pi, F, F, F, {}},
    {WartoscCotangensa, P::wartosc, nullptr, nullptr, nullptr, CotangensWStopniach, "ctg", Ctg, RozwiazaniaCtg, Pi, F, F, F, {}},
    // potegowa
    {WartoscPotegowej, P::nieMa, CharakterystykaPotegowej, nullptr, WzorPotegowej, nullptr, "", nullptr, nullptr, 0, F, F, F,
     {{C(0), C(2), C(4), C(1), C(3), C(-2), C(-3), L(2500), L(5000), L(8000)}, Zera, Zera,
      {C(-2), C(2), C(-2), C(2)}}},
    // wykladnicza
    {WartoscWykladniczej, P::wartosc, CharakterystykaWykladniczej, nullptr, WzorWykladniczej, nullptr, "", nullptr, nullptr, 0, F, F, F,
     {{L(1000), L(3000), L(8000), L(12000), L(16000), C(2), L(24000), L(28000), L(29000), C(3)}, Zera, Zera,
      {C(-2), C(2), C(0), C(8)}}},
    // logarytmiczna
    {WartoscLogarytmicznej, P::zaden, CharakterystykaLogarytmicznej, nullptr, WzorLogarytmicznej, nullptr, "", nullptr, nullptr, 0, F, F, F,
     {{L(1000), L(2000), L(5000), L(16000), L(18000), C(2), L(22000), L(24000), L(26000), C(3)}, Zera, Zera,
      {C(0), C(8), C(-2), C(2)}}},
}};
// clang-format on

// Each row agrees with its kind's row of the table of kinds.
static_assert([] {
  // Evaluated at compile time, so a row whose filled and empty entries do not fit its kind stops
  // the build. It checks which entries are present, not which functions they hold: exchanging the
  // sine and cosine rows would pass, so the row order must follow the kind numbers.
  for (const TRodzajFunkcji& k : TabelaRodzajow) {
    const TRegulyRodzaju& r = Reguly[static_cast<std::size_t>(k.Nr - 1)];
    if (r.Wartosc == nullptr || (r.Przesun != nullptr) != k.Przesuwalny ||
        (r.WStopniach != nullptr) != k.Trygonometryczny() || (r.Wzor != nullptr) != k.Algebraiczny() ||
        (r.Skrot[0] != '\0') != k.Trygonometryczny() || (r.F != nullptr) != k.Trygonometryczny() ||
        (r.RozwiazaniaOkresu != nullptr) != k.Trygonometryczny() || (r.Okres > 0) != k.Trygonometryczny())
      return false;
  }
  return true;
}());

}  // namespace

const TRegulyRodzaju* RegulyRodzaju(int k) {
  // Kind numbers start at 1 and the rows at 0. The pointer refers to a constant table that lives
  // as long as the program, so callers may keep it, but they must test for null when the number is
  // no kind.
  return JestRodzajem(k) ? &Reguly[static_cast<std::size_t>(k - 1)] : nullptr;
}

}  // namespace grafinka
