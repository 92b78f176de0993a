// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Prezentacja.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "liczba/Liczba.h"
#include "plot/Kalkulator.h"
#include "plot/RegulyRodzajow.h"

namespace grafinka {

namespace {

// 1 / (2 pi) as the layout takes it.
constexpr long double OdwrotnoscDwaPi = 0.15915494309189533577L;

bool Sinus(int k) { return TenRodzaj(k, TRodzaj::sinusoida); }
bool Cosinus(int k) { return TenRodzaj(k, TRodzaj::cosinusoida); }
bool Tangens(int k) { return TenRodzaj(k, TRodzaj::tangens); }
bool Cotangens(int k) { return TenRodzaj(k, TRodzaj::cotangens); }
bool SinusLubCosinus(int k) { return Sinus(k) || Cosinus(k); }
bool TangensLubCotangens(int k) { return Tangens(k) || Cotangens(k); }

TPioroKlatki Ciagle(QRgb kolor) { return {kolor, 1, StylLinii::ciagla}; }
TPioroKlatki Kropkowane(QRgb kolor) { return {kolor, 1, StylLinii::kropkowana}; }

// Appends to a vector owned by the caller and held by reference, so that vector must outlive the
// object. The order of the calls becomes the painting order, and a later element covers an earlier
// one.
class Zbior {
 public:
  explicit Zbior(std::vector<TElementKlatki>& e) : e_(e) {}
  void Linia(int x1, int y1, int x2, int y2, TPioroKlatki p) {
    e_.push_back(TLiniaKlatki{{x1, y1}, {x2, y2}, p});
  }
  void Obrazek(const TMiejsceObrazka& o) { e_.push_back(TObrazekKlatki{o}); }
  void Kropka(TPunktPx s, QRgb pioro, QRgb wypelnienie) {
    e_.push_back(TKropkaKlatki{s, pioro, wypelnienie});
  }
  void Pusta(TPunktPx s, QRgb pioro) { Kropka(s, pioro, KolorSrebrny); }
  void Pelna(TPunktPx s, QRgb pioro) { Kropka(s, pioro, pioro); }
  void Dodaj(TElementKlatki e) { e_.push_back(std::move(e)); }

 private:
  std::vector<TElementKlatki>& e_;
};

}  // namespace

QString TekstPi() { return QString::fromStdString(TekstOgolny(Pi)); }
QString TekstPiPrzez2() { return QString::fromStdString(TekstOgolny(Pi / 2)); }
QString TekstTrzyPiPrzez2() { return QString::fromStdString(TekstOgolny(3 * Pi / 2)); }
QString TekstDwaPi() { return QString::fromStdString(TekstOgolny(2 * Pi)); }

// Zeros are written from these fixed texts, not from a frame's angle: frame 50 stands for pi, but
// its own angle is 50 * 0.0628 = 3.14. Any count outside 1..3 falls to the full turn in radians.
QString TekstKataZerowego(int cwiartki, bool stopnie) {
  if (stopnie) return QString::number(90 * cwiartki);
  switch (cwiartki) {
    case 1:
      return TekstPiPrzez2();
    case 2:
      return TekstPi();
    case 3:
      return TekstTrzyPiPrzez2();
    default:
      return TekstDwaPi();
  }
}

QString TekstOdczytu(int k, int i) {
  // Other kinds get an empty text, before their rules are looked up below.
  if (!RodzajTrygonometryczny(k)) return {};
  auto tekst = [](TLiczba x) { return QString::fromStdString(TekstOgolny(x)); };
  QString kat;
  std::optional<TLiczba> y;
  // Every fifth frame is a multiple of pi/10 and is treated as that exact angle. Frame 25 is then
  // 90 degrees, where the tangent has no value, while its drawn angle of 1.57 would give a tangent
  // of about 1256.
  if (i % 5 == 0) {
    // i/50 of pi, reduced.
    const int nwd = std::gcd(i, 50), licznik = i / nwd, mianownik = 50 / nwd;
    const QString pi = QStringLiteral("π");
    kat = (licznik == 1 ? pi : QString::number(licznik) + pi) +
          (mianownik == 1 ? QString() : QStringLiteral("/") + QString::number(mianownik));
    // The raw number counts ten-thousandths, so 36000 is 3.6 degrees, one frame's share of the
    // full turn; frame 5 gives 180000, which is 18 degrees.
    const TLiczba stopnie = TLiczba::surowa(static_cast<std::int64_t>(i) * 36000);
    kat += QStringLiteral(" = ") + tekst(stopnie) + QStringLiteral("°");
    y = WartoscTrygWStopniach(k, stopnie);
  } else {
    const TLiczba theta = TLiczba::z(static_cast<long double>(i) * KrokKata);
    kat = tekst(theta) + QStringLiteral(" = ") + tekst(TLiczba::z(theta.wartosc() * 180 / Pi)) +
          QStringLiteral("°");
    y = WartoscY(k, theta, {}, {}, {});
  }
  const QString f = QString::fromLatin1(RegulyRodzaju(k)->Skrot) + QStringLiteral(" α");
  return QStringLiteral("α = ") + kat + QStringLiteral(", ") + f +
         (y ? QStringLiteral(" = ") + tekst(*y) : QStringLiteral(" nie istnieje"));
}

TUkladPrezentacji ObliczUkladPrezentacji(int nrFunkcji, int lewa, int prawa, int gorna, int dolna,
                                         int pozycjaObrazuX, int pozycjaObrazuY, bool stopnie) {
  TUkladPrezentacji u;
  u.NrFunkcji = nrFunkcji;
  u.Stopnie = stopnie;
  const bool sc = !TangensLubCotangens(nrFunkcji);
  // Subtracting the area's position turns window pixels into area pixels. Tangent and cotangent
  // get narrower side margins and a lower top edge than sine and cosine.
  u.xl = lewa - pozycjaObrazuX + (sc ? 0 : 100);
  u.xr = prawa - pozycjaObrazuX - (sc ? 0 : 150);
  u.yt = gorna - pozycjaObrazuY - (sc ? 0 : 20);
  u.yb = dolna - pozycjaObrazuY;
  // The y axis stands a quarter of the way in, leaving room on its left for the circle. Edges 0
  // and 700 for the sine give x0 = 175 and a graph width of 525, the numbers used in the examples
  // below.
  u.x0 = u.xl + ZaokraglijPiksel(static_cast<long double>(u.xr - u.xl) * 0.25L);
  u.y0 = u.yt + ZaokraglijPiksel(static_cast<long double>(u.yb - u.yt) * 0.5L);
  const int szerokosc = u.xr - u.x0;
  // The graph's width is one full turn, so dividing it by 2 pi gives the same unit on both axes:
  // 525 pixels make Rs about 83.556. Rs keeps the fraction for computing points, while r is the
  // whole-pixel radius for drawing.
  u.Rs = Zaokraglij4(static_cast<long double>(szerokosc) * OdwrotnoscDwaPi);
  u.r = ZaokraglijPiksel(u.Rs);
  // The centre lies exactly r left of the y axis, so the circle touches that axis and x = x0 can
  // serve as the tangent line.
  u.cx = u.x0 - u.r;
  u.cy = u.y0;
  // A hundred steps span the whole width: 5.25 pixels a frame bring frame 100 to x0 + 525, the
  // right edge.
  u.dx = Zaokraglij4(static_cast<long double>(szerokosc) * 0.01L);
  // For a width of 525 this is 131, and four quarters make 524, so 4 * q may fall up to 3 pixels
  // short of the right edge.
  u.q = szerokosc / 4;  // integer division truncates: the whole part

  const int x0 = u.x0, y0 = u.y0, q = u.q;
  if (stopnie)
    u.Obrazki = {
        {"St0.bmp", {x0 + 5, y0 + 9}},           {"St90.bmp", {x0 + q + 5, y0 + 9}},
        {"St180.bmp", {x0 + 2 * q + 5, y0 + 9}}, {"St270.bmp", {x0 + 3 * q + 5, y0 + 9}},
        {"St360.bmp", {x0 + 4 * q + 5, y0 + 9}},
    };
  else
    u.Obrazki = {
        {"Pi0.bmp", {x0 + 5, y0 + 5}},        {"PiPrzez2.bmp", {x0 + q + 5, y0}},
        {"Pi.bmp", {x0 + 2 * q + 5, y0 + 5}}, {"Pi32.bmp", {x0 + 3 * q + 4, y0}},
        {"Pi2.bmp", {x0 + 4 * q, y0}},
    };
  if (sc) u.Obrazki.push_back({"Pi1.bmp", {x0 + 2, y0 - u.r - 20}});
  u.Obrazki.push_back({"SX.bmp", {u.xr + 25, y0 - 8}});
  u.Obrazki.push_back({"X.bmp", {u.xr + 22, y0 - 19}});
  const int ySY = sc ? u.yt - 32 : u.yt - 12;
  // The two y axis pictures must stay last in the list: RysujOsie finds them by counting back from
  // its end, because the number before them depends on the kind.
  u.Obrazki.push_back({"SY.bmp", {x0 - 8, ySY}});
  u.Obrazki.push_back({"Y.bmp", {x0 + 10, ySY}});
  return u;
}

std::vector<int> PrzerzedzSlad(const TTabelaSladu& slad, int y0) {
  std::vector<int> wynik;
  // Marks that were never recorded have a cleared flag and are passed over, so the table can be
  // thinned while the run is still filling it.
  auto tak = [&](int k) { return slad[k].Flaga == TakNie::tak; };
  if (tak(1)) wynik.push_back(1);
  int i = 1;
  // Here i is the last mark kept and j looks for the next one. Every set mark on the x axis is
  // kept, however close, because RysujSlad reads the zeros from the marks returned.
  for (;;) {
    int j = i + 1;
    for (;; ++j) {
      if (tak(j)) {
        const int ddx = std::abs(slad[j].Punkt.x - slad[i].Punkt.x);
        const int ddy = std::abs(slad[j].Punkt.y - slad[i].Punkt.y);
        // A mark is kept once it is more than 12 pixels away in either direction. With 5.25 pixels
        // a frame, a flat stretch keeps every third mark (two steps are about 11 pixels, three
        // about 16), and a steep one keeps them closer together in time.
        if (ddx > 12 || ddy > 12) break;
        if (slad[j].Punkt.y == y0) break;
      }
      // The search stops at mark 99 whether it is set or not, which keeps j inside the table and
      // ends the outer loop. Mark 99, when set, is therefore kept at any distance, and mark 100 is
      // added separately below.
      if (j == LiczbaKlatek - 1) break;
    }
    if (tak(j)) wynik.push_back(j);
    if (j == LiczbaKlatek - 1) break;
    i = j;
  }
  if (tak(LiczbaKlatek)) wynik.push_back(LiczbaKlatek);
  return wynik;
}

TPrzebiegPrezentacji::TPrzebiegPrezentacji(const TUkladPrezentacji& uklad) : uklad_(uklad) {
  // The cotangent has no value at angle zero, and Klatka leaves this field alone for it. For the
  // other kinds the field stays empty until the first frame.
  if (Cotangens(uklad_.NrFunkcji)) wyniki_.DlaZeraE = TekstNieMa;
}

namespace {

// The point on the circle for frame i.
void PunktNaOkregu(const TUkladPrezentacji& u, int i, TKlatka& f) {
  const int k = u.NrFunkcji;
  const long double th = f.Kat;
  // Sine and tangent start at the right of the circle and turn counter-clockwise. Cosine starts at
  // the top and turns the same way, so the height of its point is the cosine. Cotangent starts at
  // the top and turns clockwise, so the slope of its radius is the cotangent.
  if (Sinus(k) || Tangens(k))
    f.px = Zaokraglij4(u.cx + u.Rs * std::cos(th));
  else if (Cosinus(k))
    f.px = Zaokraglij4(u.cx - u.Rs * std::sin(th));
  else
    f.px = Zaokraglij4(u.cx + u.Rs * std::sin(th));
  // The height comes from the circle's equation, without its sign. The absolute value keeps the
  // root defined when px, rounded to four decimals, lies a hair outside the radius.
  const long double wys = std::sqrt(std::fabs(u.Rs * u.Rs - (f.px - u.cx) * (f.px - u.cx)));
  // This restores the sign lost in the root: the upper half is the first half-turn when starting
  // from the right, and the first and last quarters when starting from the top. Pixel rows grow
  // downwards, so up means subtracting.
  const bool gora = (Sinus(k) || Tangens(k)) ? i <= 50 : (i <= 25 || i > 75);
  f.py = Zaokraglij4(gora ? u.cy - wys : u.cy + wys);
  f.pxI = ZaokraglijPiksel(f.px);
  f.pyI = ZaokraglijPiksel(f.py);
}

// Where the radius meets the tangent line x = x0 (tangent and cotangent only).
void PunktStycznej(const TUkladPrezentacji& u, TKlatka& f) {
  // For sine and cosine the flag stays at its initial empty state, neither yes nor no.
  if (!TangensLubCotangens(u.NrFunkcji)) return;
  f.StycznaWazna = TakNie::tak;
  const long double mianownik = f.px - u.cx;
  if (mianownik == 0) {
    f.StycznaWazna = TakNie::nie;
  } else {
    try {
      // Similar triangles stretch the radius to x = x0. With the point left of the centre both
      // differences keep their signs, so the line is extended backwards through the centre and the
      // value still has the right sign.
      f.ty = Zaokraglij4(u.y0 - (u.x0 - u.cx) * (u.cy - f.py) / mianownik);
      f.tyI = ZaokraglijPiksel(f.ty);
    } catch (const EPrzepelnienie&) {
      // Near a vertical radius the quotient may be too large for the rounding; the frame then
      // simply has no value and the run goes on.
      f.StycznaWazna = TakNie::nie;
    }
  }
  // A value outside the plot frame counts as missing too, which breaks the graph at its poles. At
  // frame 25 the tangent is about 1256 radii high, so no mark is recorded.
  if (f.StycznaWazna == TakNie::tak && (f.tyI < u.yt || f.tyI > u.yb)) f.StycznaWazna = TakNie::nie;
}

// Background, both axes with their labels, guide lines and ticks.
void RysujOsie(const TUkladPrezentacji& u, const TKlatka& f, Zbior& z) {
  const int k = u.NrFunkcji;
  const int x0 = u.x0, y0 = u.y0, cx = u.cx, cy = u.cy, r = u.r, q = u.q, gx = f.gx;
  z.Dodaj(TTloKlatki{});
  const std::size_t obrazkiOsiX = u.Obrazki.size() - 2;
  for (std::size_t n = 0; n < obrazkiOsiX; ++n) z.Obrazek(u.Obrazki[n]);
  z.Linia(u.xr, y0, u.xr + 26, y0, Ciagle(KolorNiebieski));
  // The axis is split at the current angle: the part already covered is blue, the rest grey.
  z.Linia(x0, y0, gx, y0, Ciagle(KolorNiebieski));
  z.Linia(gx, y0, u.xr, y0, Ciagle(KolorSzary));

  z.Obrazek(u.Obrazki[obrazkiOsiX]);
  z.Obrazek(u.Obrazki[obrazkiOsiX + 1]);
  z.Linia(x0, u.yb - 20, x0, SinusLubCosinus(k) ? u.yt - 30 : u.yt - 10, Ciagle(KolorBordowy));

  if (SinusLubCosinus(k)) {
    z.Linia(cx, cy - r, u.xr, cy - r, Ciagle(KolorSzary));
    z.Linia(u.xr, cy + r, cx, cy + r, Ciagle(KolorSzary));
  }
  for (int x : {x0 + q, x0 + 2 * q, x0 + 3 * q, u.xr}) z.Linia(x, u.yt, x, u.yb - 20, Ciagle(KolorSzary));
  // The last tick does not use the right edge as the grid line does: at a width of 525 the grid
  // line is at x0 + 525 and the tick at x0 + 526.
  for (int x : {x0 + q, x0 + 2 * q, x0 + 3 * q, x0 + 4 * q + 2})
    z.Linia(x, y0 - 5, x, y0 + 5, Ciagle(KolorNiebieski));
  if (SinusLubCosinus(k))
    for (int y : {y0 - r, y0 + r}) z.Linia(x0 - 5, y, x0 + 5, y, Ciagle(KolorBordowy));
}

// The unit circle with its diameters, the angle arc, the value on the circle and the radius.
void RysujOkrag(const TUkladPrezentacji& u, const TKlatka& f, Zbior& z) {
  const int k = u.NrFunkcji;
  const int x0 = u.x0, cx = u.cx, cy = u.cy, r = u.r;
  const int pxI = f.pxI, pyI = f.pyI, tyI = f.tyI;
  z.Dodaj(TOkragKlatki{cx - r, cy - r, cx + r, cy + r, KolorSzary});
  z.Linia(cx - r, cy, cx + r, cy, Ciagle(KolorSzary));
  z.Linia(cx, cy - r, cx, cy + r, Ciagle(KolorSzary));
  TLukKlatki luk{cx - r, cy - r, cx + r, cy + r, {}, {}, KolorNiebieski};
  if (Sinus(k) || Tangens(k)) {
    luk.Poczatek = {cx + r, cy};
    luk.Koniec = {pxI, pyI};
  } else if (Cosinus(k)) {
    luk.Poczatek = {cx, cy - r};
    luk.Koniec = {pxI, pyI};
  } else {
    // The arc is drawn counter-clockwise but the cotangent's angle runs clockwise, so the ends are
    // swapped; otherwise the rest of the circle would be marked.
    luk.Poczatek = {pxI, pyI};
    luk.Koniec = {cx, cy - r};
  }
  z.Dodaj(luk);

  if (SinusLubCosinus(k)) {
    z.Linia(pxI, pyI, pxI, cy, Ciagle(KolorBordowy));
    z.Linia(cx, cy, pxI, pyI, Kropkowane(KolorSzary));
  } else if (f.StycznaWazna == TakNie::tak) {
    // In the left half the line starts at the point and passes through the centre to the tangent
    // line; in the right half it starts at the centre and passes through the point.
    if (pxI < cx)
      z.Linia(pxI, pyI, x0, tyI, Kropkowane(KolorSzary));
    else
      z.Linia(cx, cy, x0, tyI, Kropkowane(KolorSzary));
  }
}

// The graph point, when the frame has one; returns the point its value comes from.
TPunktPx PunktWykresu(const TUkladPrezentacji& u, TKlatka& f) {
  // This fills PunktWazny and G, which Klatka and RysujKropki read, so it has to run before them.
  // The returned point has the same y as G, which makes the dotted link between them horizontal.
  if (SinusLubCosinus(u.NrFunkcji)) {
    f.PunktWazny = TakNie::tak;
    f.G = {f.gx, f.pyI};
    return {f.pxI, f.pyI};
  }
  if (f.StycznaWazna == TakNie::tak) {
    f.PunktWazny = TakNie::tak;
    f.G = {f.gx, f.tyI};
    return {u.x0, f.tyI};
  }
  f.PunktWazny = TakNie::nie;
  return {};
}

// The hollow dots of the circle, the value, the moving point and the graph point.
void RysujKropki(const TUkladPrezentacji& u, const TKlatka& f, Zbior& z) {
  const int k = u.NrFunkcji;
  const int x0 = u.x0, y0 = u.y0, cx = u.cx, cy = u.cy, r = u.r;
  for (TPunktPx p : {TPunktPx{cx, cy}, TPunktPx{cx + r, cy}, TPunktPx{cx - r, cy}, TPunktPx{cx, cy + r},
                     TPunktPx{cx, cy - r}})
    z.Pusta(p, KolorCzarny);
  if (SinusLubCosinus(k))
    z.Pusta({f.pxI, cy}, KolorCzarny);
  else if (f.StycznaWazna == TakNie::tak)
    z.Pusta({x0, f.tyI}, KolorBordowy);
  z.Pusta({f.pxI, f.pyI}, KolorNiebieski);
  z.Pusta({f.gx, y0}, KolorNiebieski);
  if (f.PunktWazny == TakNie::tak) z.Pusta(f.G, KolorCzerwony);
}

// The thinned trace; marks on the x axis are zeros.
void RysujSlad(const TTabelaSladu& slad, TWynikiPrezentacji& wyniki, int k, int y0, bool stopnie, TKlatka& f,
               Zbior& z) {
  f.NarysowaneSlady = PrzerzedzSlad(slad, y0);
  for (int m : f.NarysowaneSlady) {
    const TPunktPx p = slad[m].Punkt;
    if (p.y == y0) {
      z.Pelna(p, KolorNiebieski);
      // The texts persist from frame to frame, so the first zero is written only once: pi/2 for
      // cosine and cotangent, pi for sine and tangent.
      if (wyniki.Zerowe1E.isEmpty())
        wyniki.Zerowe1E = TekstKataZerowego((Cosinus(k) || Cotangens(k)) ? 1 : 2, stopnie);
      // Mark 75 stands for three quarter turns, the second zero of cosine and cotangent. Sine and
      // tangent get theirs in Zakoncz.
      if ((Cosinus(k) || Cotangens(k)) && m == 75 && !wyniki.Zerowe1E.isEmpty())
        wyniki.Zerowe2E = TekstKataZerowego(3, stopnie);
    } else {
      z.Pelna(p, KolorCzerwony);
    }
  }
}

}  // namespace

TKlatka TPrzebiegPrezentacji::Klatka(int i) {
  const TUkladPrezentacji& u = uklad_;
  const int k = u.NrFunkcji;
  TKlatka f;
  f.Nr = i;
  f.Kat = static_cast<long double>(i) * KrokKata;
  PunktNaOkregu(u, i, f);
  PunktStycznej(u, f);
  // The position is computed from i, not added up frame by frame, so pixel rounding does not
  // accumulate.
  f.gx = u.x0 + ZaokraglijPiksel(static_cast<long double>(i) * u.dx);

  Zbior z(f.Elementy);
  RysujOsie(u, f, z);
  RysujOkrag(u, f, z);
  const TPunktPx zrodlo = PunktWykresu(u, f);
  const bool punkt = f.PunktWazny == TakNie::tak;
  // The mark is stored before RysujSlad runs, so the trace of this frame can already include it.
  // The index i must lie in 1..100.
  if (punkt) slad_[i] = {f.G, TakNie::tak};
  // The last frame leaves out the dotted guide lines, so they do not remain in the finished
  // picture.
  if (i < LiczbaKlatek && punkt) {
    z.Linia(zrodlo.x, zrodlo.y, f.G.x, f.G.y, Kropkowane(KolorCzerwony));
    z.Linia(f.G.x, f.G.y, f.gx, u.y0, Kropkowane(KolorCzerwony));
  }
  RysujKropki(u, f, z);
  if (Sinus(k) || Tangens(k)) {
    z.Pelna({u.x0, u.y0}, KolorBordowy);
    wyniki_.DlaZeraE = QStringLiteral("0");
  } else if (Cosinus(k)) {
    z.Pelna({u.x0, u.y0 - u.r}, KolorBordowy);
    wyniki_.DlaZeraE = QStringLiteral("1");
  }
  RysujSlad(slad_, wyniki_, k, u.y0, u.Stopnie, f, z);
  // A copy of the texts as they stand after this frame, which lets the frame loop notice a change
  // by comparing.
  f.Wyniki = wyniki_;
  return f;
}

const TWynikiPrezentacji& TPrzebiegPrezentacji::Zakoncz() {
  const int k = uklad_.NrFunkcji;
  // The zero at the full turn is set here without consulting the trace. Cosine and cotangent keep
  // the zero found at mark 75, or get "nie ma" if none was found.
  if (Sinus(k) || Tangens(k)) wyniki_.Zerowe2E = TekstKataZerowego(4, uklad_.Stopnie);
  if (wyniki_.Zerowe2E.isEmpty()) wyniki_.Zerowe2E = TekstNieMa;
  return wyniki_;
}

}  // namespace grafinka
