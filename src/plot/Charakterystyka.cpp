// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Charakterystyka.h"

#include <cmath>
#include <cstdint>

#include "plot/RegulyRodzajow.h"

namespace grafinka {

namespace {

// One failed step of a guarded computation.
struct BladKroku {};

// Nearest integer, halves to even, as a count; a value that is not finite or
// leaves 64 bits fails the step.
std::int64_t R(long double v) {
  const auto n = NajblizszaCalkowita(v);
  if (!n) throw BladKroku{};
  return *n;
}

// A zero divisor fails the step here, before an infinity or NaN can arise from it.
long double Dziel(long double a, long double b) {
  if (b == 0.0L) throw BladKroku{};
  return a / b;
}

// Pixel offsets far beyond the bitmap are all alike: outside the grid box.
constexpr long double MaksPiksel = 1.0e9L;

int Piksel(long double v) {
  // NaN passes both comparisons below and would make R throw BladKroku, which the marker functions
  // do not catch; it is sent far outside instead.
  if (std::isnan(v)) return static_cast<int>(MaksPiksel);
  if (v > MaksPiksel) v = MaksPiksel;
  if (v < -MaksPiksel) v = -MaksPiksel;
  // After the clamp the value fits into an int, with room left for the callers to add or subtract
  // the crossing pixel.
  return static_cast<int>(R(v));
}

std::string Tekst(TLiczba v) { return TekstOgolny(v); }

std::string Napis(std::string_view t) { return std::string(t.data(), t.size()); }

// Also serves Kwadratowa, which passes its b and c as A and B. For a horizontal line only the
// first zero's flag and text are written; the second zero's fields stay as they were.
void Liniowa(const TWspWykresu& w, TZnaczniki& r, const TSkala& s, TTekstyPol& t) {
  if (w.A.n == 0) {
    r.JestZerowe1 = TakNie::nie;
    t[TPoleWyniku::Zerowe1E] = Napis(w.B.n != 0 ? TekstNieMaU8 : TekstOsOX);
    return;
  }
  // The exact quotient, not rounded to four decimals.
  const long double a = static_cast<long double>(w.A.n), b = static_cast<long double>(w.B.n);
  const long double x0 = -b / a;
  // (x0 - VX) * sX in one division of counts: a zero that is a sample point
  // lands on the pixel of its dot.
  const long double vx = static_cast<long double>(s.PrzeciecieX.n), sx = static_cast<long double>(s.SkalaX.n);
  // -b / a is the zero in units, so -b * 10000 - vx * a is its distance from VX in counts, times
  // a. The divisor removes a and the two factors of 10000. With A = 2, B = -3, VX = 0 and scale
  // 20: 3e8 * 200000 / (20000 * 1e8) = 30 pixels, which is 1,5 * 20.
  r.Zerowe1Px = s.PrzecieciePxX + Piksel((-b * 10000.0L - vx * a) * sx / (a * 1.0e8L));
  r.JestZerowe1 = TakNie::tak;
  r.JestZerowe2 = TakNie::nie;
  t[TPoleWyniku::Zerowe1E] = TekstOgolny(x0);
  t[TPoleWyniku::Zerowe2E] = Napis(TekstNieMaU8);
}

void Kwadratowa(const TWspWykresu& w, TZnaczniki& r, const TSkala& s, TTekstyPol& t) {
  if (w.A.n == 0) {
    // y = bx + c is drawn as a line: its zero, and no discriminant, p, q or vertex.
    Liniowa(TWspWykresu{w.B, w.C, TLiczba{}}, r, s, t);
    // Liniowa leaves the second zero alone when b is 0 too, so it is settled here for both cases.
    r.JestZerowe2 = TakNie::nie;
    t[TPoleWyniku::Zerowe2E] = Napis(TekstNieMaU8);
    for (TPoleWyniku p : {TPoleWyniku::Edit1, TPoleWyniku::Edit2, TPoleWyniku::Edit3})
      t[p] = Napis(TekstNieMaU8);
    r.Wierzcholek = TPunktSwiata{BrakWartosci, BrakWartosci};
    return;
  }
  const long double a = static_cast<long double>(w.A.n), b = static_cast<long double>(w.B.n),
                    c = static_cast<long double>(w.C.n);
  // b² - 4ac in counts squared: exact for every count below about 2^31.
  const long double licznik = b * b - 4.0L * a * c;
  try {
    // Dividing by 10000 turns counts squared into counts. For a = 1, b = -3, c = 2 licznik is 1e8
    // and delta 10000, i.e. 1; then p is 1,5 and q is -0,25. Each text is written as soon as its
    // value is known, so a later failure does not undo it.
    const TLiczba delta = TLiczba::surowa(R(licznik / 10000.0L));
    t[TPoleWyniku::Edit1] = Tekst(delta);
    const TLiczba pp = TLiczba::surowa(R(Dziel(b, 2.0L * a) * -10000.0L));
    t[TPoleWyniku::Edit2] = Tekst(pp);
    const TLiczba q = TLiczba::surowa(R(Dziel(static_cast<long double>(delta.n), 4.0L * a) * -10000.0L));
    t[TPoleWyniku::Edit3] = Tekst(q);
    // The number of zeros follows from the rounded delta, the one shown in Edit1: a licznik of up
    // to 5000 either way rounds to 0 and gives one double zero.
    if (delta.n > 0) {
      // The root is taken in units and scaled back to counts, to match b. With a = 1, b = -3, c =
      // 2 it is 10000, which gives x1 = 1 and x2 = 2.
      const long double sq = std::sqrt(delta.wartosc()) * 10000.0L;
      // The order follows the formula: for a < 0 the first zero is the larger one.
      const TLiczba x1 = TLiczba::surowa(R(Dziel(-b - sq, 2.0L * a) * 10000.0L));
      const TLiczba x2 = TLiczba::surowa(R(Dziel(sq - b, 2.0L * a) * 10000.0L));
      // Both zeros are computed before anything about them is written, so a failure in the second
      // leaves no pixel or text of the first.
      r.JestZerowe1 = TakNie::tak;
      r.JestZerowe2 = TakNie::tak;
      r.Zerowe1Px = ZnacznikPxX(s, x1);
      r.Zerowe2Px = ZnacznikPxX(s, x2);
      t[TPoleWyniku::Zerowe1E] = Tekst(x1);
      t[TPoleWyniku::Zerowe2E] = Tekst(x2);
    } else if (delta.n == 0) {
      r.JestZerowe1 = TakNie::tak;
      r.JestZerowe2 = TakNie::nie;
      const TLiczba x0 = TLiczba::surowa(R(Dziel(-b, 2.0L * a) * 10000.0L));
      r.Zerowe1Px = ZnacznikPxX(s, x0);
      t[TPoleWyniku::Zerowe1E] = Tekst(x0);
      t[TPoleWyniku::Zerowe2E] = Napis(TekstNieMaU8);
    } else {
      r.JestZerowe1 = TakNie::nie;
      r.JestZerowe2 = TakNie::nie;
      t[TPoleWyniku::Zerowe1E] = Napis(TekstNieMaU8);
      t[TPoleWyniku::Zerowe2E] = Napis(TekstNieMaU8);
    }
  } catch (const BladKroku&) {
    // Turns off both zero markers after a failed step; the texts not reached by then keep their
    // former content.
    r.JestZerowe1 = TakNie::nie;
    r.JestZerowe2 = TakNie::nie;
  }
  // The vertex has its own guard, so it can still be found when a step above failed.
  try {
    const TLiczba wx = TLiczba::surowa(R(Dziel(b, 2.0L * a) * -10000.0L));
    // Counts squared divided by counts are counts already, so no factor is needed. This uses the
    // unrounded licznik and can differ from q: for a = 0,0001, b = 0,005, c = 0 delta rounds to 0
    // and so does q, while wy is -0,0625.
    const TLiczba wy = TLiczba::surowa(R(Dziel(-licznik, 4.0L * a)));
    r.Wierzcholek = TPunktSwiata{wx, wy};
    r.WierzcholekPxX = ZnacznikPxX(s, wx);
    r.WierzcholekPxY = ZnacznikPxY(s, wy);
  } catch (const BladKroku&) {
    // A vertex with only one usable coordinate is not kept: both become the missing-value marker.
    r.Wierzcholek = TPunktSwiata{BrakWartosci, BrakWartosci};
  }
}

// Only the sign of A matters here; B and C are not read.
void Potegowa(const TWspWykresu& w, TZnaczniki& r, const TSkala& s, TTekstyPol& t) {
  const std::int64_t a = w.A.n;
  r.JestZerowe2 = TakNie::nie;
  t[TPoleWyniku::Zerowe2E] = Napis(TekstNieMaU8);
  if (a == 0) {  // y = 1
    r.JestDlaZera = TakNie::tak;
    // 10000 is the count of 1, the height at which this graph crosses OY.
    r.DlaZeraPx = ZnacznikPxY(s, TLiczba::surowa(10000));
    r.JestZerowe1 = TakNie::nie;
    t[TPoleWyniku::Zerowe1E] = Napis(TekstNieMaU8);
  } else if (a > 0) {  // through the origin
    r.JestDlaZera = TakNie::tak;
    r.DlaZeraPx = ZnacznikPxY(s, TLiczba{});
    r.JestZerowe1 = TakNie::tak;
    r.Zerowe1Px = ZnacznikPxX(s, TLiczba{});
    t[TPoleWyniku::Zerowe1E] = Napis("0");
  } else {  // negative exponents, -1 < a < 0 included: neither axis is met
    r.JestDlaZera = TakNie::nie;
    r.JestZerowe1 = TakNie::nie;
    t[TPoleWyniku::Zerowe1E] = Napis(TekstNieMaU8);
  }
  // Depends on JestDlaZera, so it has to come after the branches that set it.
  t[TPoleWyniku::DlaZeraE] = Napis(r.JestDlaZera != TakNie::tak ? TekstNieMaU8 : (a == 0 ? "1" : "0"));
}

}  // namespace

int ZnacznikPxX(const TSkala& s, TLiczba x) {
  // Subtracts in long double, because the difference of two 64-bit counts could overflow.
  const long double d = static_cast<long double>(x.n) - static_cast<long double>(s.PrzeciecieX.n);
  // The distance and the scale are both counts, hence 1.0e8 = 10000 * 10000: 2,5 units at scale 30
  // give 25000 * 300000 / 1.0e8 = 75 pixels.
  return s.PrzecieciePxX + Piksel(d * static_cast<long double>(s.SkalaX.n) / 1.0e8L);
}

int ZnacznikPxY(const TSkala& s, TLiczba y) {
  const long double d = static_cast<long double>(y.n) - static_cast<long double>(s.PrzeciecieY.n);
  // Subtracted, because window rows grow downwards while y grows upwards.
  return s.PrzecieciePxY - Piksel(d * static_cast<long double>(s.SkalaY.n) / 1.0e8L);
}

void RegulaPunktuOY(int rodzaj, TLiczba x, TLiczba y, int pxY, TZnaczniki& r, TTekstyPol& t) {
  // Only a sample at exactly x = 0 counts; for other points the marker and text stay as they are.
  if (x.n != 0) return;
  const TRegulyRodzaju* k = RegulyRodzaju(rodzaj);
  // A kind without rules is treated like an ordinary one: marker and text.
  const TPunktOY punkt = k ? k->PunktOY : TPunktOY::wartosc;
  switch (punkt) {
    case TPunktOY::nieMa:
      t[TPoleWyniku::DlaZeraE] = Napis(TekstNieMaU8);  // settled by the final computation
      return;
    // Unlike nieMa, this leaves even the text field untouched.
    case TPunktOY::zaden:
      return;
    case TPunktOY::wartosc:
    case TPunktOY::bezTekstu:
      r.JestDlaZera = TakNie::tak;
      r.DlaZeraPx = pxY;
      if (punkt == TPunktOY::wartosc) t[TPoleWyniku::DlaZeraE] = Tekst(y);
      return;
  }
}

void ObliczCharakterystyke(int rodzaj, const TWspWykresu& w, const TSkala& s, TZnaczniki& r, TTekstyPol& t) {
  const TRegulyRodzaju* k = RegulyRodzaju(rodzaj);
  // Without a row or a function for the kind, all fields keep their values.
  if (k && k->Charakterystyka) k->Charakterystyka(w, s, r, t);
}

void CharakterystykaLiniowej(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t) {
  Liniowa(w, z, s, t);
}

void CharakterystykaKwadratowej(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t) {
  Kwadratowa(w, z, s, t);
}

void CharakterystykaOkregu(const TWspWykresu& w, const TSkala& s, TZnaczniki& r, TTekstyPol&) {
  // The centre comes straight from A and B; no step can fail and no result text is written here.
  r.Srodek = TPunktSwiata{w.A, w.B};
  r.SrodekPxX = ZnacznikPxX(s, w.A);
  r.SrodekPxY = ZnacznikPxY(s, w.B);
}

void CharakterystykaPotegowej(const TWspWykresu& w, const TSkala& s, TZnaczniki& z, TTekstyPol& t) {
  Potegowa(w, z, s, t);
}

// The curve has no zeros whatever its coefficients, so none are read. The point on OY is not
// touched here.
void CharakterystykaWykladniczej(const TWspWykresu&, const TSkala&, TZnaczniki& r, TTekstyPol& t) {
  r.JestZerowe1 = TakNie::nie;
  r.JestZerowe2 = TakNie::nie;
  t[TPoleWyniku::Zerowe1E] = Napis(TekstNieMaU8);
  t[TPoleWyniku::Zerowe2E] = Napis(TekstNieMaU8);
}

void CharakterystykaLogarytmicznej(const TWspWykresu&, const TSkala& s, TZnaczniki& r, TTekstyPol& t) {
  // log_a 1 = 0 for every base
  r.Zerowe1Px = ZnacznikPxX(s, TLiczba::surowa(10000));
  r.JestZerowe1 = TakNie::tak;
  r.JestZerowe2 = TakNie::nie;
  t[TPoleWyniku::Zerowe1E] = Napis("1");
  t[TPoleWyniku::Zerowe2E] = Napis(TekstNieMaU8);
  t[TPoleWyniku::DlaZeraE] = Napis(TekstNieMaU8);
}

namespace {
std::string Para(TLiczba x, TLiczba y, int d) {
  std::string w(1, '(');
  w.append(TekstStaly(x, d)).append(" , ").append(TekstStaly(y, d)).push_back(')');
  return w;
}
}  // namespace

std::string OpisWierzcholka(TLiczba x, TLiczba y) { return Para(x, y, 2); }

// Without decimals halves go away from zero, so a centre at 1,5 and -2,5 reads "(2 , -3)".
std::string OpisSrodka(TLiczba x, TLiczba y) { return Para(x, y, 0); }

}  // namespace grafinka
