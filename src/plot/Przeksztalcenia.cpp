// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Przeksztalcenia.h"

#include <algorithm>
#include <cmath>

#include "liczba/Liczba.h"
#include "plot/RegulyRodzajow.h"

namespace grafinka {

namespace {

// Evaluates, describes and draws y = a·f(b·x + c) + d, taking f, its period and its inverse
// solutions from the kind's row of rules. Single values feed the graph vertices, the calculator
// text and the result at x = 0, while the zeros are solved from the inverse of f and serve both
// the panel texts and the toolbar fields. A frame fixes its vertical scale first, then turns
// vertices into line elements. Computation is in radians; degrees appear only where text is read
// or written. No function keeps state between calls.
constexpr long double DwaPi = 2 * Pi;

bool SinLubCos(int k) { return TenRodzaj(k, TRodzaj::sinusoida) || TenRodzaj(k, TRodzaj::cosinusoida); }

// Period of f itself: 2π for sin and cos, π for tg and ctg.
long double OkresPodstawowy(int k) {
  const TRegulyRodzaju* r = RegulyRodzaju(k);
  return r ? r->Okres : 0;
}

QString Liczba4(long double v) {
  // TLiczba::z throws when v is outside its range, as a value close to an asymptote can be; the
  // field then shows "brak" and the caller sees no exception.
  try {
    return QString::fromStdString(TekstOgolny(TLiczba::z(v)));
  } catch (const EPrzepelnienie&) {
    return QStringLiteral("brak");
  }
}

// v as p·π/q with a small q when it is one ("4π", "2π/3", "π/2"), else empty.
QString WielokrotnoscPi(long double v) {
  const long double r = v / Pi;
  // Trying q upwards yields the fraction in lowest terms: for 2π/3 the ratio 0.666… first becomes
  // whole at q = 3 (p = 2), before q = 6 could give 4π/6.
  for (int q = 1; q <= 24; ++q) {
    const long double pq = r * q;
    const long double p = std::round(pq);
    // p = 0 is refused, so zero and tiny values are written as plain numbers and never as "0π".
    if (p != 0 && std::fabs(pq - p) < 1e-9L) {
      const long long n = static_cast<long long>(p);
      QString t = n == 1 ? QString() : n == -1 ? QStringLiteral("-") : QString::number(n);
      t += QStringLiteral("π");
      if (q > 1) t += QStringLiteral("/") + QString::number(q);
      return t;
    }
  }
  return {};
}

// An angle for the user: in degrees "720°", in radians "4π" or "12,5664".
QString TekstKata(long double v, bool stopnie) {
  if (stopnie) return Liczba4(v * 180 / Pi) + QStringLiteral("°");
  const QString pi = WielokrotnoscPi(v);
  return pi.isEmpty() ? Liczba4(v) : pi;
}

}  // namespace

QString TekstPrzesuniecia(long double c, bool stopnie) {
  if (c == 0) return QStringLiteral("0");
  if (stopnie) return Liczba4(c * 180 / Pi);
  const QString pi = WielokrotnoscPi(c);
  return pi.isEmpty() ? Liczba4(c) : pi;
}

std::optional<long double> WartoscPrzeksztalcona(int k, const TPrzeksztalcenie& p, long double x) {
  // The inner function is applied first: with a = 2, b = 1, c = π/2, d = 1 and sin, x = 0 gives u
  // = π/2, f = 1 and y = 3.
  const long double u = p.b * x + p.c;
  const TRegulyRodzaju* r = RegulyRodzaju(k);
  if (!r || !r->F) return std::nullopt;
  const std::optional<long double> f = r->F(u);
  if (!f) return std::nullopt;
  const long double y = p.a * *f + p.d;
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}

std::optional<long double> CzytajWspolczynnikPrzeksztalcenia(const QString& tekst) {
  QString t = tekst.trimmed();
  // The typographic minus sign becomes a hyphen, so both forms read alike, including the lone "-"
  // compared below.
  t.replace(QChar(0x2212), QLatin1Char('-'));
  const int pi = t.indexOf(QStringLiteral("π"));
  if (pi < 0) {
    const auto v = CzytajLiczbe(t.toStdString());
    if (!v) return std::nullopt;
    return v->wartosc();
  }
  // [-][n]π[/m]
  const QString przed = t.left(pi), po = t.mid(pi + 1);
  // An absent numerator counts as 1: "π/4" has an empty text before π, "-π/2" only a sign, and
  // "3π/4" a number to read.
  long double licznik = 1;
  if (przed == QStringLiteral("-")) {
    licznik = -1;
  } else if (!przed.isEmpty()) {
    const auto v = CzytajLiczbe(przed.toStdString());
    if (!v) return std::nullopt;
    licznik = v->wartosc();
  }
  long double mianownik = 1;
  if (!po.isEmpty()) {
    if (!po.startsWith(QLatin1Char('/'))) return std::nullopt;
    const auto v = CzytajLiczbe(po.mid(1).toStdString());
    // Refusing zero and negative denominators prevents a division by zero; a sign belongs in
    // front, so "π/-2" does not read.
    if (!v || v->n <= 0) return std::nullopt;
    mianownik = v->wartosc();
  }
  return licznik * Pi / mianownik;
}

std::vector<long double> ZeraPrzeksztalcenia(int k, const TPrzeksztalcenie& p) {
  std::vector<long double> w;
  // Without a or b the function is constant, so it has no separate zeros to list, and both are
  // divisors below.
  if (p.b == 0 || p.a == 0) return w;
  const long double v = -p.d / p.a;  // f(u) = v
  const TRegulyRodzaju* r = RegulyRodzaju(k);
  if (!r || !r->RozwiazaniaOkresu) return w;
  const std::vector<long double> podstawowe = r->RozwiazaniaOkresu(v);  // solutions u of one period of f
  if (podstawowe.empty()) return w;
  const long double okres = OkresPodstawowy(k);
  // x = (u + n·okres - c) / b for every n that lands in [0, 2π).
  for (long double u0 : podstawowe) {
    const long double krok = okres / std::fabs(p.b);
    long double x = (u0 - p.c) / p.b;
    // Brings the solution into the first period of the transformed graph, whatever the signs of b
    // and c. For sin with b = 2 the step is π, so the base solutions 0 and π both reduce to 0, the
    // loop lists 0 and π for each, and the duplicates are removed after sorting.
    x -= std::floor(x / krok) * krok;
    // The small margin keeps a zero at 2π, which repeats the one at 0, out of the half-open
    // interval despite rounding.
    for (; x < DwaPi - 1e-12L; x += krok) w.push_back(x);
  }
  std::sort(w.begin(), w.end());
  // A double root (v = ±1) is one zero.
  w.erase(
      std::unique(w.begin(), w.end(), [](long double a, long double b) { return std::fabs(a - b) < 1e-9L; }),
      w.end());
  return w;
}

TCechyPrzeksztalcenia CechyPrzeksztalcenia(int k, const TPrzeksztalcenie& p, bool stopnie) {
  TCechyPrzeksztalcenia c;
  const QString brak = QStringLiteral("brak");
  if (p.b == 0 || !RodzajTrygonometryczny(k)) return {brak, brak, brak, brak};
  c.Okres = TekstKata(OkresPodstawowy(k) / std::fabs(p.b), stopnie);
  if (SinLubCos(k)) {
    const long double amp = std::fabs(p.a);
    c.Amplituda = Liczba4(amp);
    // The absolute amplitude keeps the bounds in order for a negative a: a = -2 and d = 1 give
    // <-1; 3>.
    c.ZbiorWartosci = QStringLiteral("<") + Liczba4(p.d - amp) + QStringLiteral("; ") + Liczba4(p.d + amp) +
                      QStringLiteral(">");
  } else {
    c.Amplituda = brak;
    c.ZbiorWartosci =
        p.a == 0 ? QStringLiteral("{") + Liczba4(p.d) + QStringLiteral("}") : QStringLiteral("ℝ");
  }
  // ZeraPrzeksztalcenia returns an empty list for a = 0 even when y is 0 everywhere, so the
  // constant function is settled before it is called.
  if (p.a == 0) {
    c.MiejscaZerowe = p.d == 0 ? QStringLiteral("każda liczba") : QStringLiteral("nie ma");
    return c;
  }
  const std::vector<long double> zera = ZeraPrzeksztalcenia(k, p);
  if (zera.empty()) {
    c.MiejscaZerowe = QStringLiteral("nie ma");
    return c;
  }
  QStringList teksty;
  for (std::size_t i = 0; i < zera.size() && i < 4; ++i) teksty << TekstKata(zera[i], stopnie);
  if (zera.size() > 4) teksty << QStringLiteral("…");
  c.MiejscaZerowe = teksty.join(QStringLiteral("; "));
  return c;
}

std::vector<TPrzeksztalcenie> PrzejsciePrzeksztalcenia(const TPrzeksztalcenie& p) {
  std::vector<TPrzeksztalcenie> w;
  TPrzeksztalcenie biezace;
  // The order of this array is the order in which the coefficients change.
  long double TPrzeksztalcenie::*pola[] = {&TPrzeksztalcenie::a, &TPrzeksztalcenie::b, &TPrzeksztalcenie::c,
                                           &TPrzeksztalcenie::d};
  for (auto pole : pola) {
    const long double od = biezace.*pole, doc = p.*pole;
    if (od == doc) continue;
    for (int i = 1; i <= KrokiWspolczynnika; ++i) {
      // The last step assigns the target itself, so rounding cannot keep the passage from ending
      // exactly at p. Going from 1 to 3 gives 1.2, 1.4 and so on up to 3; going from 1 to -1
      // passes through 0 at the fifth step.
      biezace.*pole = i == KrokiWspolczynnika ? doc : od + (doc - od) * i / KrokiWspolczynnika;
      w.push_back(biezace);
    }
  }
  return w;
}

long double SkalaPionowa(const TUkladPrezentacji& u, const TPrzeksztalcenie& p) {
  if (!SinLubCos(u.NrFunkcji)) return u.r;
  // The lower bound of 1 keeps the untransformed graph, drawn at the same scale, inside the
  // layout. With a = 2 and d = 1 the range is 3, so 90 pixels on the tighter side allow 30 per
  // unit.
  const long double zasieg = std::max<long double>(1, std::fabs(p.a) + std::fabs(p.d));
  return std::min<long double>(u.Rs, std::min(u.y0 - u.yt, u.yb - u.y0) / zasieg);
}

std::vector<TWierzcholek> WierzcholkiWykresu(const TUkladPrezentacji& u, int k, const TPrzeksztalcenie& p,
                                             long double skala) {
  std::vector<TWierzcholek> w;
  for (int px = u.x0; px <= u.xr; px += KrokProbek) {
    const long double x = (px - u.x0) / u.Rs;
    const auto y = WartoscPrzeksztalcona(k, p, x);
    // Window y grows downwards, hence the subtraction; the 0 is a filler that the test of y below
    // rejects first.
    const long double py = y ? u.y0 - *y * skala : 0;
    if (!y || py < u.yt || py > u.yb) {
      // Marks the last kept vertex so that no line bridges the omitted stretch; before the first
      // vertex there is nothing to mark.
      if (!w.empty()) w.back().Przerwa = true;
      continue;
    }
    const int pyI = ZaokraglijPiksel(py);
    // A jump over most of the height between neighbours crosses an asymptote.
    if (!w.empty() && !w.back().Przerwa && std::abs(pyI - w.back().Punkt.y) > (u.yb - u.yt) / 2)
      w.back().Przerwa = true;
    w.push_back({{px, pyI}, false});
  }
  if (!w.empty()) w.back().Przerwa = true;
  return w;
}

TKlatka KlatkaPrzeksztalcenia(const TUkladPrezentacji& u, const TPrzeksztalcenie& p,
                              const TPrzeksztalcenie& cel) {
  TKlatka f;
  auto& e = f.Elementy;
  const int x0 = u.x0, y0 = u.y0, q = u.q;
  // The scale comes from the target, not from the current step, so frames sharing one target keep
  // the same scale while p changes.
  const long double skala = SkalaPionowa(u, cel);
  auto linia = [&e](int x1, int y1, int x2, int y2, QRgb kolor, int grubosc = 1) {
    e.push_back(TLiniaKlatki{{x1, y1}, {x2, y2}, {kolor, grubosc, StylLinii::ciagla}});
  };
  e.push_back(TTloKlatki{});
  // The x axis labels, without "1" on the y axis: its height depends on the scale.
  for (const TMiejsceObrazka& o : u.Obrazki)
    if (std::string_view(o.Plik) != "Pi1.bmp") e.push_back(TObrazekKlatki{o});
  linia(x0, y0, u.xr + 26, y0, KolorNiebieski);
  linia(x0, u.yb - 20, x0, SinLubCos(u.NrFunkcji) ? u.yt - 30 : u.yt - 10, KolorBordowy);
  for (int x : {x0 + q, x0 + 2 * q, x0 + 3 * q, u.xr}) linia(x, u.yt, x, u.yb - 20, KolorSzary);
  for (int x : {x0 + q, x0 + 2 * q, x0 + 3 * q, x0 + 4 * q + 2}) linia(x, y0 - 5, x, y0 + 5, KolorNiebieski);
  // Heights 1 and -1 at this scale.
  const int jeden = ZaokraglijPiksel(skala);
  for (int y : {y0 - jeden, y0 + jeden}) {
    linia(x0 - 5, y, x0 + 5, y, KolorBordowy);
    if (SinLubCos(u.NrFunkcji)) linia(x0, y, u.xr, y, KolorSzary);
  }
  // The label for 1 is left out when it would reach above the top of the y axis.
  if (y0 - jeden - 20 > u.yt - 30) e.push_back(TObrazekKlatki{{"Pi1.bmp", {x0 + 2, y0 - jeden - 20}}});
  auto wykres = [&](const TPrzeksztalcenie& w, QRgb kolor) {
    const std::vector<TWierzcholek> v = WierzcholkiWykresu(u, u.NrFunkcji, w, skala);
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
      if (!v[i].Przerwa) linia(v[i].Punkt.x, v[i].Punkt.y, v[i + 1].Punkt.x, v[i + 1].Punkt.y, kolor, 2);
  };
  // The plain graph goes in first, so the transformed one is painted over it where they meet.
  wykres(TPrzeksztalcenie{}, kolor::bladoczerwony);
  wykres(p, KolorCzerwony);
  return f;
}

QString TekstYPrzeksztalcenia(int k, const TPrzeksztalcenie& p, const QString& tekstX, bool stopnie) {
  const auto x = CzytajLiczbe(tekstX.toStdString());
  if (!x) return {};
  const long double xr = stopnie ? x->wartosc() * Pi / 180 : x->wartosc();
  const auto y = WartoscPrzeksztalcona(k, p, xr);
  return y ? Liczba4(*y) : QStringLiteral("brak");
}

TWynikiPrezentacji WynikiPrzeksztalcenia(int k, const TPrzeksztalcenie& p, bool stopnie) {
  TWynikiPrezentacji w;
  const auto y0 = WartoscPrzeksztalcona(k, p, 0);
  w.DlaZeraE = y0 ? Liczba4(*y0) : TekstNieMa;
  const std::vector<long double> zera = ZeraPrzeksztalcenia(k, p);
  auto tekst = [stopnie](long double x) {
    return stopnie ? Liczba4(x * 180 / Pi) : QString::fromStdString(TekstOgolny(x));
  };
  w.Zerowe1E = zera.size() > 0 ? tekst(zera[0]) : TekstNieMa;
  w.Zerowe2E = zera.size() > 1 ? tekst(zera[1]) : TekstNieMa;
  return w;
}

}  // namespace grafinka
