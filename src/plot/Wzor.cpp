// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Wzor.h"

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace grafinka {

namespace {

QString Tekst(TLiczba v) { return QString::fromStdString(TekstOgolny(v)); }

// The terms of a sum ("a", "x^2") with their coefficients: zero terms
// dropped, 1 and -1 written as a sign only, "-" for a negative one after the first.
QString Suma(std::initializer_list<std::pair<TLiczba, const char*>> wyrazy) {
  QString w;
  for (const auto& [a, x] : wyrazy) {
    if (a.n == 0) continue;
    const bool ujemny = a.n < 0;
    const TLiczba m = TLiczba::surowa(ujemny ? -a.n : a.n);
    QString t = (*x && m.n == 10000) ? QString() : Tekst(m);
    t += QString::fromUtf8(x);
    if (w.isEmpty())
      w = ujemny ? QStringLiteral("-") + t : t;
    else
      w += (ujemny ? QStringLiteral(" - ") : QStringLiteral(" + ")) + t;
  }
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
  return QLatin1Char('(') + QString::fromUtf8(x) + (a.n < 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
         Tekst(TLiczba::surowa(a.n < 0 ? -a.n : a.n)) + QStringLiteral(")^2");
}

}  // namespace

QString WzorZWspolczynnikami(int k, const TWspWykresu& w) {
  switch (k) {
    case 1:
      return QStringLiteral("y = ") + Suma({{w.A, "x"}, {w.B, ""}});
    case 2:
      return QStringLiteral("y = ") + Suma({{w.A, "x^2"}, {w.B, "x"}, {w.C, ""}});
    case 3:
      return QStringLiteral("xy = ") + Tekst(w.A);
    case 4: {
      // The square of the radius when it is exact in ten-thousandths, else r^2.
      const __int128 kw = static_cast<__int128>(w.C.n) * w.C.n;
      const QString r2 = kw % 10000 == 0 && kw / 10000 <= INT64_MAX
                             ? Tekst(TLiczba::surowa(static_cast<std::int64_t>(kw / 10000)))
                             : Nawias(w.C) + QStringLiteral("^2");
      return Kwadrat("x", w.A) + QStringLiteral(" + ") + Kwadrat("y", w.B) + QStringLiteral(" = ") + r2;
    }
    case 9:
      return QStringLiteral("y = x^") + Nawias(w.A);
    case 10:
      return QStringLiteral("y = ") + Nawias(w.A) + QStringLiteral("^x");
    case 11: {
      const QString t = Tekst(w.A);
      return QStringLiteral("y = log_") +
             (t.contains(u',') || w.A.n < 0 ? QLatin1Char('(') + t + QLatin1Char(')') : t) +
             QStringLiteral(" x");
    }
    default:
      return {};
  }
}

}  // namespace grafinka
