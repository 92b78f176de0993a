// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Plotno.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "ui/Ksztalty.h"
#include "ui/Obrazki.h"
#include "ui/Pamiec.h"
#include "ui/Srodowisko.h"

namespace grafinka {

namespace {

// GCC 12 at -O2 (the users' build) keeps a plain fill loop at one 4-byte store
// per pixel; the vector type makes every build store 16 bytes at a time.
using Czworka = std::uint32_t __attribute__((vector_size(16)));

inline void WypelnijWiersz(QRgb* d, qsizetype n, QRgb kolor) {
  const Czworka v = {kolor, kolor, kolor, kolor};
  for (; n >= 8; n -= 8, d += 8) {
    std::memcpy(d, &v, sizeof v);
    std::memcpy(d + 4, &v, sizeof v);
  }
  if (n >= 4) {
    std::memcpy(d, &v, sizeof v);
    n -= 4;
    d += 4;
  }
  for (; n > 0; --n) *d++ = kolor;
}

}  // namespace

void WypelnijPiksele(QImage& obraz, const QRect& r, QRgb kolor) {
  const QRect c = r & obraz.rect();
  if (c.isEmpty()) return;
  kolor |= 0xFF000000u;
  if (c == obraz.rect()) {
    if (!obraz.isDetached()) {
      QImage nowy(obraz.size(), obraz.format());
      nowy.setDevicePixelRatio(obraz.devicePixelRatio());
      obraz = std::move(nowy);
    }
    obraz.fill(kolor);
    return;
  }
  if (obraz.depth() != 32) {  // not a canvas image; correct, if slower
    QPainter p(&obraz);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(c, QColor::fromRgb(kolor));
    return;
  }
  QRgb* bity = reinterpret_cast<QRgb*>(obraz.bits());
  const qsizetype krok = obraz.bytesPerLine() / 4;
  for (int y = c.top(); y <= c.bottom(); ++y) WypelnijWiersz(bity + y * krok + c.left(), c.width(), kolor);
}

QColor KolorTlaPodpowiedzi() { return QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase); }

void UstawZamiennikiCzcionek() {
  static bool zrobione = false;
  if (zrobione) return;
  zrobione = true;
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

// Every program that draws links this file: the classic names resolve from the start.
Q_COREAPP_STARTUP_FUNCTION(UstawZamiennikiCzcionek)

int TCzcionka::WysokoscPikseli() const {
  if (Wysokosc > 0) return Wysokosc;
  const int pt = std::max(1, Rozmiar);
  return (pt * 96 + 36) / 72;  // points at 96 DPI, rounded as the classic platform does
}

QFont TCzcionka::DoQFont() const {
  UstawZamiennikiCzcionek();
  QFont f(Rodzina);
  f.setPixelSize(WysokoscPikseli());
  f.setBold(Pogrubiona);
  // The render hint alone leaves text antialiased; the strategy turns it off.
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

namespace {

inline QRgb Nieprzezroczysty(const QColor& k) { return k.rgb() | 0xFF000000u; }

// A small ellipse rendered once by QPainter and replayed pixel by pixel:
// integer translation does not change aliased rasterisation, so the pixels are
// the same as drawing it in place, at a fraction of the cost.
struct Stempel {
  std::vector<std::tuple<int, int, QRgb>> punkty;  // offsets from the box's top-left
};

constexpr int MaksStempla = 40;
// A bare 1-pixel outline is only a few hundred pixels even when large (the
// unit circle drawn in every presentation frame); checked translation-exact
// against QPainter up to this size.
constexpr int MaksStemplaObrysu = 400;

using KluczStempla = std::tuple<int, int, int, QRgb, QRgb, bool,
                                int>;  // w, h, pen width (0 none), pen, brush, brush empty, 4 x ratio

struct SkrotStempla {
  std::size_t operator()(const KluczStempla& k) const {
    const auto& [w, h, g, pioro, pedzel, pusty, d] = k;
    return qHashMulti(0, w, h, g, pioro, pedzel, pusty, d);
  }
};

// Dots of a few sizes and colours; the pictures of a long session's shapes are bounded.
struct TPamiecStempli : TPamiec<KluczStempla, Stempel, SkrotStempla> {
  TPamiecStempli() : TPamiec(512) {}
};

// The current environment's; without one every stamp is made for its one use.
TPamiecStempli* Stemple() {
  TSrodowisko* s = TSrodowisko::Biezace();
  return s ? &s->Pamiec<TPamiecStempli>(TRodzajPamieci::stemple) : nullptr;
}

// On an image with a device pixel ratio the pen is one logical pixel wide
// (not a cosmetic device pixel), as every other line there.
void UstawMalarzElipsy(QPainter& p, const TPioro& pioro, const TPedzel& pedzel, bool logiczne = false) {
  if (pioro.Styl == StylPiora::brak) {
    p.setPen(Qt::NoPen);
  } else {
    QPen pen(QColor::fromRgb(Nieprzezroczysty(pioro.Kolor)));
    const int w = std::max(1, pioro.Grubosc);
    pen.setWidth(w == 1 && !logiczne ? 0 : w);
    if (pioro.Styl == StylPiora::kropkowany && w == 1) pen.setDashPattern({3, 3});
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
  }
  if (pedzel.Pusty)
    p.setBrush(Qt::NoBrush);
  else
    p.setBrush(QColor::fromRgb(Nieprzezroczysty(pedzel.Kolor)));
}

// Curves are drawn only within this reach: a box of billions of pixels (a
// value gone wild) would make the painter flatten a gigantic curve.
bool RozsadnePudelko(int l, int t, int r, int b) {
  constexpr long long zasieg = 1 << 16;
  return l > -zasieg && t > -zasieg && r < zasieg && b < zasieg;
}

// QPainter rectangle that covers the classic box l..r-1 x t..b-1.
QRect ProstokatMalarza(int l, int t, int r, int b, bool zPiorem) {
  return zPiorem ? QRect(l, t, r - l - 1, b - t - 1) : QRect(l, t, r - l, b - t);
}

// The same box for a painter that scales to device pixels: a pen is centred on
// the middle of the logical pixels l and r - 1.
QRectF ProstokatMalarzaF(int l, int t, int r, int b, bool zPiorem) {
  return zPiorem ? QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1) : QRectF(l, t, r - l, b - t);
}

}  // namespace

struct Plotno::PamiecCzcionki {
  QString rodzina;
  int piksele;
  bool pogrubiona;
  QFont czcionka;
  QFontMetrics miary;
};

const Plotno::PamiecCzcionki& Plotno::Czcionki() const {
  const int piksele = Czcionka.WysokoscPikseli();
  if (!czcionki_ || czcionki_->rodzina != Czcionka.Rodzina || czcionki_->piksele != piksele ||
      czcionki_->pogrubiona != Czcionka.Pogrubiona) {
    QFont f = Czcionka.DoQFont();
    QFontMetrics m(f, obraz_.isNull() ? nullptr : &obraz_);
    czcionki_.reset(new PamiecCzcionki{Czcionka.Rodzina, piksele, Czcionka.Pogrubiona, f, m});
  }
  return *czcionki_;
}

Plotno::Plotno(QImage& obraz, TZapisRysunku* zapis) : obraz_(obraz), zapis_(zapis) {
  if (!obraz_.isNull() && obraz_.format() != QImage::Format_RGB32)
    obraz_ = obraz_.convertToFormat(QImage::Format_RGB32);
  d_ = obraz_.isNull() || obraz_.devicePixelRatio() <= 0 ? 1 : obraz_.devicePixelRatio();
  const QSize logiczny = RozmiarLogiczny(obraz_);
  szer_ = logiczny.width();
  wys_ = logiczny.height();
  czwartkiStosunku_ = static_cast<int>(std::lround(d_ * 4));
}

void Plotno::Zapisz(TKsztalt& k) {
  k.Pioro = Nieprzezroczysty(Pioro.Kolor);
  k.Grubosc = Pioro.Grubosc;
  k.Styl = Pioro.Styl;
  k.Pedzel = Nieprzezroczysty(Pedzel.Kolor);
  k.PedzelPusty = Pedzel.Pusty;
  zapis_->Dodaj(k, *this);
}

namespace {

TKsztalt Ksztalt(TRodzajKsztaltu r, int x1, int y1, int x2 = 0, int y2 = 0) {
  TKsztalt k;
  k.Rodzaj = r;
  k.X1 = x1;
  k.Y1 = y1;
  k.X2 = x2;
  k.Y2 = y2;
  return k;
}

// The calls one call makes on its own behalf are not shapes of their own.
struct TWewnatrz {
  bool& w;
  bool stare;
  explicit TWewnatrz(bool& flaga) : w(flaga), stare(flaga) { w = true; }
  ~TWewnatrz() { w = stare; }
};

}  // namespace

long long Plotno::Urz(long long logiczny) const {
  return d_ == 1 ? logiczny : std::llround(static_cast<double>(logiczny) * d_);
}

void Plotno::PikseleUrzadzenia(long long x1, long long y1, long long x2, long long y2, QRgb kolor) {
  x1 = std::max<long long>(x1, 0);
  y1 = std::max<long long>(y1, 0);
  x2 = std::min<long long>(x2, obraz_.width());
  y2 = std::min<long long>(y2, obraz_.height());
  if (x1 >= x2 || y1 >= y2) return;
  Zakoncz();
  WypelnijPiksele(
      obraz_,
      QRect(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1), static_cast<int>(y2 - y1)),
      kolor);
}

Plotno::~Plotno() { Zakoncz(); }

void Plotno::Zakoncz() {
  if (malarz_) {
    malarz_->end();
    malarz_.reset();
  }
}

QPainter& Plotno::Malarz() {
  if (!malarz_) {
    malarz_ = std::make_unique<QPainter>(&obraz_);
    malarz_->setRenderHint(QPainter::Antialiasing, false);
    malarz_->setRenderHint(QPainter::TextAntialiasing, false);
  }
  return *malarz_;
}

QRgb* Plotno::Bity() {
  Zakoncz();
  return reinterpret_cast<QRgb*>(obraz_.bits());
}

void Plotno::Piksele(int x, int y, int w, int h, QRgb kolor) {
  if (d_ != 1) {
    PikseleUrzadzenia(Urz(x), Urz(y), Urz(static_cast<long long>(x) + w), Urz(static_cast<long long>(y) + h),
                      kolor);
    return;
  }
  const int x1 = std::max(x, 0), y1 = std::max(y, 0);
  const int x2 = std::min<long long>(static_cast<long long>(x) + w, obraz_.width());
  const int y2 = std::min<long long>(static_cast<long long>(y) + h, obraz_.height());
  if (x1 >= x2 || y1 >= y2) return;
  Zakoncz();
  WypelnijPiksele(obraz_, QRect(x1, y1, x2 - x1, y2 - y1), kolor);
}

void Plotno::Kreska(int x, int y, int w, int h, QRgb kolor) {
  if (d_ == 1) {
    Piksele(x, y, w, h, kolor);
    return;
  }
  // Across a one-pixel run: round(d) device pixels from round(c d), the same
  // width wherever it lies; along it, the device pixels its logical ones cover.
  const long long T = std::max<long long>(1, std::llround(d_));
  const long long X1 = Urz(x), Y1 = Urz(y);
  const long long X2 = w == 1 ? X1 + T : Urz(static_cast<long long>(x) + w);
  const long long Y2 = h == 1 ? Y1 + T : Urz(static_cast<long long>(y) + h);
  PikseleUrzadzenia(X1, Y1, X2, Y2, kolor);
}

void Plotno::PrzesunDo(int x, int y) {
  px_ = x;
  py_ = y;
}

void Plotno::LiniaDo(int x, int y) {
  if (Zapisuje() && !obraz_.isNull()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::linia, px_, py_, x, y);
    Zapisz(k);
  }
  LiniaWewn(px_, py_, x, y);
  px_ = x;
  py_ = y;
}

void Plotno::Linia(int x1, int y1, int x2, int y2) {
  PrzesunDo(x1, y1);
  LiniaDo(x2, y2);
}

namespace {

// The pixels a classic line from a to b covers along its axis (b itself left
// out), clipped to -1..granica; empty when od > doK.
struct TZakresLinii {
  long long od, doK;
};
TZakresLinii BezKonca(int a, int b, int granica) {
  const long long p = b > a ? a : static_cast<long long>(b) + 1;
  const long long k = b > a ? static_cast<long long>(b) - 1 : a;
  return {std::max<long long>(p, -1), std::min<long long>(k, granica)};
}

}  // namespace

void Plotno::LiniaWewn(int x1, int y1, int x2, int y2) {
  if (obraz_.isNull() || Pioro.Styl == StylPiora::brak) return;
  if (x1 == x2 && y1 == y2) return;
  const int w = std::max(1, Pioro.Grubosc);
  const bool kropki = w == 1 && Pioro.Styl == StylPiora::kropkowany;
  const QRgb kolor = Nieprzezroczysty(Pioro.Kolor);

  // Solid 1-pixel axis-aligned lines: one run, end pixel left out.
  if (w == 1 && !kropki && (x1 == x2 || y1 == y2)) {
    if (y1 == y2) {
      const TZakresLinii z = BezKonca(x1, x2, szer_);
      if (z.od <= z.doK) Kreska(static_cast<int>(z.od), y1, static_cast<int>(z.doK - z.od + 1), 1, kolor);
    } else {
      const TZakresLinii z = BezKonca(y1, y2, wys_);
      if (z.od <= z.doK) Kreska(x1, static_cast<int>(z.od), 1, static_cast<int>(z.doK - z.od + 1), kolor);
    }
    return;
  }

  if (w == 1 && d_ != 1) {
    LiniaUrzadzenia(x1, y1, x2, y2);
    return;
  }
  LiniaKrokami(x1, y1, x2, y2, w, kropki, kolor);
}

// Step k = 0 .. n-1 along the major axis (n included for wide pens, whose
// square caps cover both ends); the minor coordinate is k * d / n rounded,
// computed directly, so only the steps inside the image are visited.
void Plotno::LiniaKrokami(int x1, int y1, int x2, int y2, int w, bool kropki, QRgb kolor) {
  const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
  const bool poziomo = std::llabs(dx) >= std::llabs(dy);
  const long long n = poziomo ? std::llabs(dx) : std::llabs(dy);
  const long long dm = poziomo ? std::llabs(dy) : std::llabs(dx);
  const int sg = (poziomo ? dx : dy) > 0 ? 1 : -1;
  const int sm = (poziomo ? dy : dx) > 0 ? 1 : -1;
  const long long a0 = poziomo ? x1 : y1, b0 = poziomo ? y1 : x1;
  const long long rozmiar = poziomo ? szer_ : wys_;
  const long long kOst = w == 1 ? n - 1 : n;
  // Range of k with the major coordinate within [-w, rozmiar + w].
  const long long kMin =
      sg > 0 ? std::max<long long>(0, -w - a0) : std::max<long long>(0, a0 - (rozmiar + w));
  const long long kMax =
      sg > 0 ? std::min<long long>(kOst, rozmiar + w - a0) : std::min<long long>(kOst, a0 + w);
  const int pol = w / 2;
  QRgb* bity = Bity();
  const qsizetype krok = obraz_.bytesPerLine() / 4;
  for (long long k = kMin; k <= kMax; ++k) {
    if (kropki && (k % 6) >= 3) continue;
    const long long a = a0 + sg * k;
    const long long b = b0 + sm * static_cast<long long>((2 * static_cast<__int128>(k) * dm + n) /
                                                         (2 * static_cast<__int128>(n)));
    const long long x = poziomo ? a : b, y = poziomo ? b : a;
    if (x < -w || y < -w || x > szer_ + w || y > wys_ + w) continue;
    if (w == 1) {
      if (x >= 0 && y >= 0 && x < szer_ && y < wys_) bity[y * krok + x] = kolor;
    } else {
      Piksele(static_cast<int>(x) - pol, static_cast<int>(y) - pol, w, w, kolor);
    }
  }
}

// A slanted 1-pixel line on a scaled image: the same logical pixels along the
// major axis (end pixel left out, dots 3 on 3 off), drawn as a band round(d)
// device pixels thick that follows the exact line.
void Plotno::LiniaUrzadzenia(int x1, int y1, int x2, int y2) {
  const bool kropki = Pioro.Styl == StylPiora::kropkowany;
  const QRgb kolor = Nieprzezroczysty(Pioro.Kolor);
  const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
  const bool poziomo = std::llabs(dx) >= std::llabs(dy);
  const long long n = poziomo ? std::llabs(dx) : std::llabs(dy);
  const int sg = (poziomo ? dx : dy) > 0 ? 1 : -1;
  const long long a0 = poziomo ? x1 : y1, b0 = poziomo ? y1 : x1;
  const double nachylenie = static_cast<double>(poziomo ? dy : dx) / static_cast<double>(poziomo ? dx : dy);
  const long long od = sg > 0 ? a0 : a0 - n + 1, doo = sg > 0 ? a0 + n : a0 + 1;  // logical, end exclusive
  const long long rozmiarA = poziomo ? obraz_.width() : obraz_.height();
  const long long rozmiarB = poziomo ? obraz_.height() : obraz_.width();
  const long long A1 = std::max<long long>(Urz(od), 0), A2 = std::min<long long>(Urz(doo), rozmiarA);
  const long long T = std::max<long long>(1, std::llround(d_));
  QRgb* bity = Bity();
  const qsizetype krok = obraz_.bytesPerLine() / 4;
  for (long long A = A1; A < A2; ++A) {
    const double u = (static_cast<double>(A) + 0.5) / d_;
    if (kropki) {
      const long long k =
          sg > 0 ? static_cast<long long>(std::floor(u)) - a0 : a0 - static_cast<long long>(std::floor(u));
      if (k % 6 >= 3) continue;
    }
    // The band starts where a run of the same logical row would: round(b d),
    // b the exact line's logical coordinate here (at a whole ratio the band is
    // centred on the line through the pixel centres).
    const double b = static_cast<double>(b0) + (u - (static_cast<double>(a0) + 0.5)) * nachylenie;
    const long long poczatek = std::llround(b * d_);
    const long long B1 = std::max<long long>(poczatek, 0);
    const long long B2 = std::min<long long>(poczatek + T, rozmiarB);
    for (long long B = B1; B < B2; ++B) bity[(poziomo ? B : A) * krok + (poziomo ? A : B)] = kolor;
  }
}

void Plotno::Prostokat(int x1, int y1, int x2, int y2) {
  if (obraz_.isNull()) return;
  if (Zapisuje()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::prostokat, x1, y1, x2, y2);
    Zapisz(k);
  }
  const TWewnatrz wewnatrz(wewnatrz_);
  int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  if (r == l || b == t) return;
  // Sides far outside the image are moved to just outside it: what shows is the same.
  const int m = std::max(1, Pioro.Grubosc) + 2;
  l = std::max(l, -m);
  t = std::max(t, -m);
  r = std::min(r, szer_ + m);
  b = std::min(b, wys_ + m);
  if (r <= l || b <= t) return;
  if (!Pedzel.Pusty) Piksele(l, t, r - l, b - t, Nieprzezroczysty(Pedzel.Kolor));
  if (Pioro.Styl == StylPiora::brak) return;
  const int w = std::max(1, Pioro.Grubosc);
  const QRgb kolor = Nieprzezroczysty(Pioro.Kolor);
  if (w == 1) {
    if (r - l <= 2 || b - t <= 2) {
      Piksele(l, t, r - l, b - t, kolor);
      return;
    }
    // A closed outline along l..r-1, t..b-1 (each side leaves its end to the next).
    const int px = px_, py = py_;
    PrzesunDo(l, t);
    LiniaDo(r - 1, t);
    LiniaDo(r - 1, b - 1);
    LiniaDo(l, b - 1);
    LiniaDo(l, t);
    PrzesunDo(px, py);
    return;
  }
  // A wide pen is centred on the same path: c - w/2 .. c - w/2 + w - 1.
  const int o = w / 2;
  const int zew = r - 1 - l + w;  // outer width
  const int zewH = b - 1 - t + w;
  Piksele(l - o, t - o, zew, w, kolor);
  Piksele(l - o, b - 1 - o, zew, w, kolor);
  Piksele(l - o, t - o, w, zewH, kolor);
  Piksele(r - 1 - o, t - o, w, zewH, kolor);
}

void Plotno::WypelnijProstokat(int x1, int y1, int x2, int y2, const QColor& kolor) {
  if (obraz_.isNull() || x2 <= x1 || y2 <= y1) return;
  if (Zapisuje()) {
    if (x1 <= 0 && y1 <= 0 && x2 >= szer_ && y2 >= wys_) {
      zapis_->Wyczysc(obraz_, Nieprzezroczysty(kolor));
    } else {
      TKsztalt k = Ksztalt(TRodzajKsztaltu::wypelnienie, x1, y1, x2, y2);
      k.Kolor = Nieprzezroczysty(kolor);
      Zapisz(k);
    }
  }
  Piksele(x1, y1, x2 - x1, y2 - y1, Nieprzezroczysty(kolor));
}

void Plotno::WypelnijKolumny(const std::vector<int>& xs, int y1, int y2, const QColor& kolor) {
  if (obraz_.isNull() || xs.empty()) return;
  if (Zapisuje()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::kolumny, 0, y1, 0, y2);
    k.Kolor = Nieprzezroczysty(kolor);
    k.Indeks = zapis_->DodajKolumny(xs);
    Zapisz(k);
  }
  if (d_ != 1) {
    // On a scaled bitmap each logical column is a band of device pixels.
    for (int x : xs) Kreska(x, y1, 1, y2 - y1, Nieprzezroczysty(kolor));
    return;
  }
  y1 = std::max(y1, 0);
  y2 = std::min(y2, obraz_.height());
  if (y1 >= y2) return;
  std::vector<int> w;
  w.reserve(xs.size());
  for (int x : xs)
    if (x >= 0 && x < obraz_.width()) w.push_back(x);
  if (w.empty()) return;
  const QRgb k = Nieprzezroczysty(kolor);
  QRgb* bity = Bity();
  const qsizetype krok = obraz_.bytesPerLine() / 4;
  for (int y = y1; y < y2; ++y) {
    QRgb* wiersz = bity + y * krok;
    for (int x : w) wiersz[x] = k;
  }
}

void Plotno::ElipsaMalarzem(int l, int t, int r, int b) {
  QPainter& p = Malarz();
  UstawMalarzElipsy(p, Pioro, Pedzel, d_ != 1);
  if (d_ == 1)
    p.drawEllipse(ProstokatMalarza(l, t, r, b, Pioro.Styl != StylPiora::brak));
  else
    p.drawEllipse(ProstokatMalarzaF(l, t, r, b, Pioro.Styl != StylPiora::brak));
}

void Plotno::Elipsa(int x1, int y1, int x2, int y2) {
  if (obraz_.isNull()) return;
  if (Zapisuje()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::elipsa, x1, y1, x2, y2);
    Zapisz(k);
  }
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  if (r == l || b == t || !RozsadnePudelko(l, t, r, b)) return;
  if (Pioro.Styl == StylPiora::brak && Pedzel.Pusty) return;
  const int w = r - l, h = b - t;
  if (w == 1 || h == 1) {  // QPainter would paint nothing; the box is the ellipse
    Piksele(l, t, w, h, Nieprzezroczysty(Pioro.Styl == StylPiora::brak ? Pedzel.Kolor : Pioro.Kolor));
    return;
  }
  const bool obrys = Pedzel.Pusty && Pioro.Styl == StylPiora::ciagly && Pioro.Grubosc <= 1;
  const int maks = obrys ? MaksStemplaObrysu : MaksStempla;
  const bool stempel = w <= maks && h <= maks && Pioro.Styl != StylPiora::kropkowany;
  if (!stempel) {
    ElipsaMalarzem(l, t, r, b);
    return;
  }
  const int grub = Pioro.Styl == StylPiora::brak ? 0 : std::max(1, Pioro.Grubosc);
  const KluczStempla klucz{w,
                           h,
                           grub,
                           grub ? Nieprzezroczysty(Pioro.Kolor) : 0,
                           Pedzel.Pusty ? 0 : Nieprzezroczysty(Pedzel.Kolor),
                           Pedzel.Pusty,
                           czwartkiStosunku_};
  TPamiecStempli* stemple = Stemple();
  Stempel bezPamieci;
  const Stempel* gotowy = stemple ? stemple->Znajdz(klucz) : nullptr;
  if (!gotowy) {
    const int m = 2 + grub;
    QImage tmp(static_cast<int>(std::ceil((w + 2 * m) * d_)), static_cast<int>(std::ceil((h + 2 * m) * d_)),
               QImage::Format_ARGB32);
    tmp.setDevicePixelRatio(d_);
    tmp.fill(0);
    {
      QPainter p(&tmp);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      UstawMalarzElipsy(p, Pioro, Pedzel, d_ != 1);
      if (d_ == 1)
        p.drawEllipse(ProstokatMalarza(m, m, m + w, m + h, grub > 0));
      else
        p.drawEllipse(ProstokatMalarzaF(m, m, m + w, m + h, grub > 0));
    }
    // Offsets in device pixels from the device pixel of the box's top-left.
    const int md = static_cast<int>(Urz(m));
    Stempel s;
    for (int y = 0; y < tmp.height(); ++y) {
      const QRgb* linia = reinterpret_cast<const QRgb*>(tmp.constScanLine(y));
      for (int x = 0; x < tmp.width(); ++x)
        if (qAlpha(linia[x]) != 0) s.punkty.emplace_back(x - md, y - md, linia[x] | 0xFF000000u);
    }
    gotowy = stemple ? &stemple->Wstaw(klucz, std::move(s)) : &(bezPamieci = std::move(s));
  }
  QRgb* bity = Bity();
  const qsizetype krok = obraz_.bytesPerLine() / 4;
  const int W = obraz_.width(), H = obraz_.height();
  const int ld = d_ == 1 ? l : static_cast<int>(Urz(l)), td = d_ == 1 ? t : static_cast<int>(Urz(t));
  for (const auto& [dx, dy, k] : gotowy->punkty) {
    const int x = ld + dx, y = td + dy;
    if (x >= 0 && y >= 0 && x < W && y < H) bity[y * krok + x] = k;
  }
}

void Plotno::Luk(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (obraz_.isNull() || Pioro.Styl == StylPiora::brak) return;
  if (Zapisuje()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::luk, x1, y1, x2, y2);
    k.X3 = x3;
    k.Y3 = y3;
    k.X4 = x4;
    k.Y4 = y4;
    Zapisz(k);
  }
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  if (r == l || b == t || !RozsadnePudelko(l, t, r, b)) return;
  QPainter& p = Malarz();
  TPedzel bezPedzla;
  bezPedzla.Pusty = true;
  UstawMalarzElipsy(p, Pioro, bezPedzla, d_ != 1);
  const auto [poczatek, dlugosc] = KatyLuku(l, t, r, b, x3, y3, x4, y4);
  if (d_ == 1)
    p.drawArc(ProstokatMalarza(l, t, r, b, true), poczatek, dlugosc);
  else
    p.drawArc(ProstokatMalarzaF(l, t, r, b, true), poczatek, dlugosc);
}

TKatyLuku KatyLuku(int l, int t, int r, int b, int x3, int y3, int x4, int y4) {
  const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
  constexpr double stopnie = 180.0 / 3.14159265358979323846;
  // Angles counter-clockwise on the screen (y grows downwards).
  const double a3 = std::atan2(cy - y3, x3 - cx) * stopnie;
  const double a4 = std::atan2(cy - y4, x4 - cx) * stopnie;
  double rozpietosc = a4 - a3;
  while (rozpietosc <= 0) rozpietosc += 360.0;
  while (rozpietosc > 360.0) rozpietosc -= 360.0;
  return {static_cast<int>(std::lround(a3 * 16)), static_cast<int>(std::lround(rozpietosc * 16))};
}

void Plotno::UstawPiksel(int x, int y, const QColor& kolor) {
  if (x < 0 || y < 0 || x >= szer_ || y >= wys_) return;
  if (Zapisuje()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::piksel, x, y);
    k.Kolor = Nieprzezroczysty(kolor);
    Zapisz(k);
  }
  if (d_ != 1) {
    Kreska(x, y, 1, 1, Nieprzezroczysty(kolor));
    return;
  }
  Bity()[y * (obraz_.bytesPerLine() / 4) + x] = Nieprzezroczysty(kolor);
}

QColor Plotno::Piksel(int x, int y) const {
  if (x < 0 || y < 0 || x >= szer_ || y >= wys_) return {};
  const int xd = static_cast<int>(std::min<long long>(Urz(x), obraz_.width() - 1));
  const int yd = static_cast<int>(std::min<long long>(Urz(y), obraz_.height() - 1));
  return QColor::fromRgb(obraz_.pixel(xd, yd));
}

QSize Plotno::RozmiarTekstu(const QString& tekst) const {
  const QFontMetrics& fm = Czcionki().miary;
  return {fm.horizontalAdvance(tekst), fm.height()};
}

void Plotno::Tekst(int x, int y, const QString& tekst) {
  if (obraz_.isNull() || tekst.isEmpty()) return;
  if (Zapisuje()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::tekst, x, y);
    k.Indeks = zapis_->DodajTekst(tekst, Czcionka);
    Zapisz(k);
  }
  const PamiecCzcionki& c = Czcionki();
  const QFontMetrics& fm = c.miary;
  QPainter& p = Malarz();
  if (!Pedzel.Pusty)
    p.fillRect(QRect(x, y, fm.horizontalAdvance(tekst), fm.height()),
               QColor::fromRgb(Nieprzezroczysty(Pedzel.Kolor)));
  if (p.font() != c.czcionka) p.setFont(c.czcionka);
  p.setPen(QColor::fromRgb(Nieprzezroczysty(Czcionka.Kolor)));
  p.drawText(x, y + fm.ascent(), tekst);
}

void Plotno::RysujBitmape(int x, int y, const QImage& bitmapa, const QString& nazwa) {
  if (obraz_.isNull() || bitmapa.isNull()) return;
  if (Zapisuje()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::bitmapa, x, y);
    k.Indeks = zapis_->DodajObraz(bitmapa, nazwa);
    Zapisz(k);
  }
  if (d_ != 1 || bitmapa.devicePixelRatio() != 1) {
    RysujBitmapeUrzadzenia(x, y, bitmapa);
    return;
  }
  const QImage zrodlo =
      bitmapa.format() == QImage::Format_RGB32 ? bitmapa : bitmapa.convertToFormat(QImage::Format_RGB32);
  const int x1 = std::max(x, 0), y1 = std::max(y, 0);
  const int x2 = std::min<long long>(static_cast<long long>(x) + zrodlo.width(), obraz_.width());
  const int y2 = std::min<long long>(static_cast<long long>(y) + zrodlo.height(), obraz_.height());
  if (x1 >= x2 || y1 >= y2) return;
  QRgb* bity = Bity();
  const qsizetype krok = obraz_.bytesPerLine() / 4;
  for (int yy = y1; yy < y2; ++yy) {
    const QRgb* z = reinterpret_cast<const QRgb*>(zrodlo.constScanLine(yy - y)) + (x1 - x);
    QRgb* d = bity + yy * krok + x1;
    for (int i = 0; i < x2 - x1; ++i) d[i] = z[i] | 0xFF000000u;
  }
}

namespace {

// A picture (QImage::cacheKey: its pixels, changed by any write) scaled to a device size.
using KluczSkalowania = std::tuple<qint64, int, int>;

struct SkrotSkalowania {
  std::size_t operator()(const KluczSkalowania& k) const {
    const auto& [obraz, w, h] = k;
    return qHashMulti(0, obraz, w, h);
  }
};

// The ten labels and the axis letters at a place or two each; bounded for a
// long session of changed labels.
struct TPamiecSkalowanych : TPamiec<KluczSkalowania, QImage, SkrotSkalowania> {
  TPamiecSkalowanych() : TPamiec(64) {}
};

QImage Przeskalowany(const QImage& obraz, int w, int h) {
  auto skaluj = [&] {
    return obraz.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
  };
  TSrodowisko* s = TSrodowisko::Biezace();
  if (!s) return skaluj();
  auto& pamiec = s->Pamiec<TPamiecSkalowanych>(TRodzajPamieci::skalowane);
  const KluczSkalowania klucz{obraz.cacheKey(), w, h};
  if (const QImage* gotowy = pamiec.Znajdz(klucz)) return *gotowy;
  return pamiec.Wstaw(klucz, skaluj());
}

}  // namespace

// A bitmap at the image's ratio is copied pixel for pixel; one of another
// ratio (a bare label on a scaled image, an @2x one at 1.25) is scaled smoothly
// to its logical size in device pixels once, and kept for the next frames.
void Plotno::RysujBitmapeUrzadzenia(int x, int y, const QImage& bitmapa) {
  const qreal db = bitmapa.devicePixelRatio() > 0 ? bitmapa.devicePixelRatio() : 1;
  const long long bw = std::llround(bitmapa.width() / db), bh = std::llround(bitmapa.height() / db);
  const long long X1 = Urz(x), Y1 = Urz(y);
  const long long w = Urz(x + bw) - X1, h = Urz(y + bh) - Y1;
  if (w <= 0 || h <= 0) return;
  QImage zrodlo = bitmapa;
  if (zrodlo.width() != w || zrodlo.height() != h)
    zrodlo = Przeskalowany(bitmapa, static_cast<int>(w), static_cast<int>(h));
  if (zrodlo.format() != QImage::Format_RGB32) zrodlo = zrodlo.convertToFormat(QImage::Format_RGB32);
  const long long x1 = std::max<long long>(X1, 0), y1 = std::max<long long>(Y1, 0);
  const long long x2 = std::min<long long>(X1 + zrodlo.width(), obraz_.width());
  const long long y2 = std::min<long long>(Y1 + zrodlo.height(), obraz_.height());
  if (x1 >= x2 || y1 >= y2) return;
  QRgb* bity = Bity();
  const qsizetype krok = obraz_.bytesPerLine() / 4;
  for (long long yy = y1; yy < y2; ++yy) {
    const QRgb* z =
        reinterpret_cast<const QRgb*>(zrodlo.constScanLine(static_cast<int>(yy - Y1))) + (x1 - X1);
    QRgb* d = bity + yy * krok + x1;
    for (long long i = 0; i < x2 - x1; ++i) d[i] = z[i] | 0xFF000000u;
  }
}

void Plotno::NalozPiksele(int x, int y, QPoint przesuniecie, const QImage& obraz, QRgb pomin) {
  if (obraz_.isNull() || obraz.isNull()) return;
  if (Zapisuje()) {
    TKsztalt k = Ksztalt(TRodzajKsztaltu::piksele, x, y, przesuniecie.x(), przesuniecie.y());
    k.Kolor = pomin | 0xFF000000u;
    k.Indeks = zapis_->DodajObraz(obraz, QString());
    Zapisz(k);
  }
  const QImage zrodlo =
      obraz.format() == QImage::Format_RGB32 ? obraz : obraz.convertToFormat(QImage::Format_RGB32);
  const long long X = Urz(x) + przesuniecie.x(), Y = Urz(y) + przesuniecie.y();
  const long long x1 = std::max<long long>(X, 0), y1 = std::max<long long>(Y, 0);
  const long long x2 = std::min<long long>(X + zrodlo.width(), obraz_.width());
  const long long y2 = std::min<long long>(Y + zrodlo.height(), obraz_.height());
  if (x1 >= x2 || y1 >= y2) return;
  pomin |= 0xFF000000u;
  QRgb* bity = Bity();
  const qsizetype krok = obraz_.bytesPerLine() / 4;
  for (long long yy = y1; yy < y2; ++yy) {
    const QRgb* z = reinterpret_cast<const QRgb*>(zrodlo.constScanLine(static_cast<int>(yy - Y))) + (x1 - X);
    QRgb* d = bity + yy * krok + x1;
    for (long long i = 0; i < x2 - x1; ++i)
      if ((z[i] | 0xFF000000u) != pomin) d[i] = z[i] | 0xFF000000u;
  }
}

void Plotno::TekstZObrazu(int x, int y, const QString& tekst) {
  if (!zapis_ || obraz_.isNull() || tekst.isEmpty()) return;
  TKsztalt k = Ksztalt(TRodzajKsztaltu::tekst, x, y);
  k.TylkoWektor = true;
  k.Indeks = zapis_->DodajTekst(tekst, Czcionka);
  Zapisz(k);
  zapis_->UstawTylkoObraz(true);
}

void Plotno::KoniecTekstuZObrazu() {
  if (zapis_) zapis_->UstawTylkoObraz(false);
}

}  // namespace grafinka
