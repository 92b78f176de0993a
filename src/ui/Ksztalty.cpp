// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Ksztalty.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#if GRAFINKA_SVG
#include <QSvgGenerator>
#endif
#include <QBuffer>
#include <algorithm>
#include <cmath>

#include "liczba/Bledy.h"
#include "ui/Kolory.h"
#include "ui/Obrazki.h"

namespace grafinka {

// Keeps a drawing as a list of shapes with side tables of texts, pictures and column lists, which
// the shapes refer to by index, and replays it. Nothing is recorded until Wyczysc empties the
// record and notes a whole fill; Dodaj and the table methods refuse additions before that and
// after an overflow. OdtworzNaPlotnie repeats the calls on a canvas, from which Obraz rebuilds the
// bitmap, while Odtworz draws vector shapes on a QPainter for Svg and WektorRysunku. TylkoObraz
// and TylkoWektor decide which of the two replays skips a shape.
void TZapisRysunku::Porzuc() {
  ksztalty_.clear();
  teksty_.clear();
  obrazy_.clear();
  kolumny_.clear();
  poczatek_ = przepelniony_ = tylkoObraz_ = false;
}

// Sizes are kept twice: szer_ and wys_ in logical pixels for the painter replay, rozmiar_ in
// device pixels for the image. A 951 x 545 bitmap at 1.25 gives 761 x 436.
void TZapisRysunku::Wyczysc(const QImage& bitmapa, QRgb kolor) {
  Porzuc();
  const QSize logiczny = RozmiarLogiczny(bitmapa);
  szer_ = logiczny.width();
  wys_ = logiczny.height();
  rozmiar_ = bitmapa.size();
  // A ratio that is not positive is stored as 1, so later divisions by stosunek_ cannot hit zero.
  // Pelny(bitmapa) maps the ratio the same way, or such a bitmap would never match its own record.
  stosunek_ = bitmapa.devicePixelRatio() > 0 ? bitmapa.devicePixelRatio() : 1;
  // Has to follow Porzuc, which resets this flag.
  poczatek_ = true;
  TKsztalt k;
  k.Rodzaj = TRodzajKsztaltu::wypelnienie;
  k.X2 = szer_;
  k.Y2 = wys_;
  k.Kolor = kolor | 0xFF000000u;
  ksztalty_.push_back(k);
}

bool TZapisRysunku::Pelny(const QImage& bitmapa) const {
  return Pelny() && bitmapa.size() == rozmiar_ &&
         (bitmapa.devicePixelRatio() > 0 ? bitmapa.devicePixelRatio() : 1) == stosunek_;
}

// Drops the shape silently while there is no starting fill or after an overflow, so callers need
// not check first.
void TZapisRysunku::Dodaj(const TKsztalt& k, const Plotno&) {
  if (!poczatek_ || przepelniony_) return;
  if (ksztalty_.size() >= MaksKsztaltow) {
    // The pictures and texts go with the shapes; the next whole fill starts again.
    przepelniony_ = true;
    // Shapes hold indices into the three tables, so all four are emptied together. poczatek_ stays
    // set; it is przepelniony_ that keeps Pelny() false until Wyczysc or Porzuc resets it.
    ksztalty_ = {};
    teksty_ = {};
    obrazy_ = {};
    kolumny_ = {};
    return;
  }
  ksztalty_.push_back(k);
  // A vector-only shape is left unmarked: with both flags set, neither replay would draw it.
  if (tylkoObraz_ && !k.TylkoWektor) ksztalty_.back().TylkoObraz = true;
}

// Returns the position to store in TKsztalt::Indeks, or -1 in the same state in which Dodaj drops
// shapes. A record that overflows or starts anew makes earlier indices invalid.
int TZapisRysunku::DodajTekst(const QString& tekst, const TCzcionka& czcionka) {
  if (!Pelny()) return -1;
  teksty_.push_back({tekst, czcionka});
  return static_cast<int>(teksty_.size()) - 1;
}

// Only the newest entry is compared, so pictures A, A, B, A take three entries. An equal cacheKey
// means the two images share the same contents.
int TZapisRysunku::DodajObraz(const QImage& obraz, const QString& nazwa) {
  if (!Pelny()) return -1;
  // The same picture drawn again (a label in every frame) is kept once.
  if (!obrazy_.empty() && obrazy_.back().nazwa == nazwa &&
      obrazy_.back().obraz.cacheKey() == obraz.cacheKey())
    return static_cast<int>(obrazy_.size()) - 1;
  obrazy_.push_back({obraz, nazwa});
  return static_cast<int>(obrazy_.size()) - 1;
}

int TZapisRysunku::DodajKolumny(const std::vector<int>& xs) {
  if (!Pelny()) return -1;
  kolumny_.push_back(xs);
  return static_cast<int>(kolumny_.size()) - 1;
}

// Pen and brush are set anew for every shape, because each shape carries the full state it was
// drawn with and relies on nothing from the one before.
void TZapisRysunku::OdtworzNaPlotnie(Plotno& p) const {
  for (const TKsztalt& k : ksztalty_) {
    if (k.TylkoWektor) continue;
    p.Pioro = TPioro{QColor::fromRgb(k.Pioro), k.Grubosc, k.Styl};
    p.Pedzel = TPedzel{QColor::fromRgb(k.Pedzel), k.PedzelPusty};
    switch (k.Rodzaj) {
      case TRodzajKsztaltu::linia:
        p.Linia(k.X1, k.Y1, k.X2, k.Y2);
        break;
      case TRodzajKsztaltu::prostokat:
        p.Prostokat(k.X1, k.Y1, k.X2, k.Y2);
        break;
      case TRodzajKsztaltu::wypelnienie:
        p.WypelnijProstokat(k.X1, k.Y1, k.X2, k.Y2, QColor::fromRgb(k.Kolor));
        break;
      case TRodzajKsztaltu::kolumny:
        p.WypelnijKolumny(kolumny_[static_cast<std::size_t>(k.Indeks)], k.Y1, k.Y2, QColor::fromRgb(k.Kolor));
        break;
      case TRodzajKsztaltu::elipsa:
        p.Elipsa(k.X1, k.Y1, k.X2, k.Y2);
        break;
      case TRodzajKsztaltu::luk:
        p.Luk(k.X1, k.Y1, k.X2, k.Y2, k.X3, k.Y3, k.X4, k.Y4);
        break;
      case TRodzajKsztaltu::piksel:
        p.UstawPiksel(k.X1, k.Y1, QColor::fromRgb(k.Kolor));
        break;
      case TRodzajKsztaltu::tekst: {
        const TTekst& t = teksty_[static_cast<std::size_t>(k.Indeks)];
        p.Czcionka = t.czcionka;
        p.Tekst(k.X1, k.Y1, t.tekst);
        break;
      }
      case TRodzajKsztaltu::bitmapa:
        p.RysujBitmape(k.X1, k.Y1, obrazy_[static_cast<std::size_t>(k.Indeks)].obraz);
        break;
      case TRodzajKsztaltu::piksele:
        p.NalozPiksele(k.X1, k.Y1, QPoint(k.X2, k.Y2), obrazy_[static_cast<std::size_t>(k.Indeks)].obraz,
                       k.Kolor);
        break;
    }
  }
  p.Zakoncz();
}

QImage TZapisRysunku::Obraz() const {
  if (!Pelny()) return {};
  // QImage leaves its pixels uninitialised here. The whole fill that Wyczysc puts at the head of
  // the list overwrites them before anything else is drawn.
  QImage obraz(rozmiar_, QImage::Format_RGB32);
  obraz.setDevicePixelRatio(stosunek_);
  Plotno p(obraz);
  OdtworzNaPlotnie(p);
  return obraz;
}

// Apply this once per colour: silver gives white, and a second pass would darken that white to a
// grey of about 140.
QRgb KolorNaPapier(QRgb kolor) {
  kolor |= 0xFF000000u;
  if (kolor == kolor::srebrny) return kolor::bialy;
  const int r = qRed(kolor), g = qGreen(kolor), b = qBlue(kolor);
  // Lime, yellow, aqua and the like are lost on white paper and in a grey print.
  constexpr double najjasniejszy = 140;
  const double jasnosc = 0.299 * r + 0.587 * g + 0.114 * b;
  if (jasnosc <= najjasniejszy) return kolor;
  // One factor for all three channels keeps the hue. Yellow (255, 255, 0) has brightness 225.9, so
  // the factor is about 0.62 and the result (158, 158, 0).
  const double k = najjasniejszy / jasnosc;
  return qRgb(static_cast<int>(r * k), static_cast<int>(g * k), static_cast<int>(b * k));
}

namespace {

// The label pictures' fonts, as the pictures were drawn.
QFont CzcionkaEtykiety(bool kursywa) {
  UstawZamiennikiCzcionek();
  QFont f(QStringLiteral("Liberation Serif"));
  // A size in pixels follows the painter's logical units, not the printer's resolution, so the
  // letters keep their proportion to the shapes.
  f.setPixelSize(16);
  f.setBold(true);
  f.setItalic(kursywa);
  return f;
}

// Text whose ink box is aligned as the picture's: its left edge at `lewy` and
// its middle at `srodekY` (or centred on the point when `srodekX` is given).
void TekstAtramentu(QPainter& p, const QFont& f, const QString& tekst, QPointF miejsce, qreal lewy,
                    qreal srodekY, bool wSrodku, QRgb kolor) {
  // The outline serves only for measuring, with the baseline origin at (0, 0); the text itself is
  // drawn with drawText and so stays text in the output.
  QPainterPath sciezka;
  sciezka.addText(0, 0, f, tekst);
  const QRectF atrament = sciezka.boundingRect();
  // With wSrodku set, `lewy` is the x of the ink's centre, not of its left edge.
  const qreal x = wSrodku ? lewy - atrament.center().x() : lewy - atrament.left();
  const qreal y = srodekY - atrament.center().y();
  p.setFont(f);
  p.setPen(QColor::fromRgb(kolor));
  p.drawText(miejsce + QPointF(x, y), tekst);
}

// `kierunek` must be a unit vector, since the lengths are multiplied by it. For the tip (17, 8.5)
// and direction (1, 0) the head has its base at x = 6, from y = 3 to 14, and the shaft runs from x
// = 0 to 7.
void Grot(QPainter& p, QPointF czubek, QPointF kierunek, qreal dlugosc, QRgb kolor) {
  const QPointF n(-kierunek.y(), kierunek.x());
  const QPointF podstawa = czubek - kierunek * 11.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(kolor));
  p.drawPolygon(QPolygonF({czubek, podstawa + n * 5.5, podstawa - n * 5.5}));
  QPen pioro(QColor::fromRgb(kolor));
  pioro.setWidthF(1);
  pioro.setCapStyle(Qt::FlatCap);
  p.setPen(pioro);
  p.setBrush(Qt::NoBrush);
  // The shaft ends 10 from the tip while the head begins at 11, so they overlap by one and no seam
  // shows.
  p.drawLine(czubek - kierunek * dlugosc, czubek - kierunek * 10.0);
}

// The label pictures the drawings use, as the shapes and text they show;
// false for any other picture.
bool EtykietaWektorowo(QPainter& p, const QString& nazwa, QPointF m, TWygladKsztaltow wyglad) {
  // The folder and last suffix are cut off, so "dir/SX.bmp" is matched as "SX".
  const QString n = QFileInfo(nazwa).completeBaseName();
  auto kolor = [wyglad](QRgb k) { return wyglad == TWygladKsztaltow::papier ? KolorNaPapier(k) : k; };
  if (n.compare(QLatin1String("SX"), Qt::CaseInsensitive) == 0) {
    Grot(p, m + QPointF(17, 8.5), QPointF(1, 0), 17, kolor(kolor::niebieski));
    return true;
  }
  if (n.compare(QLatin1String("SY"), Qt::CaseInsensitive) == 0) {
    Grot(p, m + QPointF(8.5, 0), QPointF(0, -1), 17, kolor(kolor::bordowy));
    return true;
  }
  if (n.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0 ||
      n.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0) {
    const bool x = n.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0;
    TekstAtramentu(p, CzcionkaEtykiety(true), x ? QStringLiteral("x") : QStringLiteral("y"), m, 6, 6, true,
                   kolor(x ? kolor::niebieski : kolor::bordowy));
    return true;
  }
  // The π and degree labels: black text, ink from `lewy`, rows gora..gora+12.
  struct TOpis {
    const char* nazwa;
    const char* tekst;  // UTF-8
    int lewy, gora;
  };
  // Names are compared whole, so "Pi" does not catch "Pi0" and the order of entries does not
  // matter.
  static const TOpis opisy[] = {
      {"Pi0", "0", 1, 0},      {"PiPrzez2", "π/2", 1, 3}, {"Pi", "π", 1, 0},       {"Pi32", "3π/2", 1, 3},
      {"Pi2", "2π", 5, 3},     {"Pi1", "1", 2, 2},        {"St0", "0°", 1, 0},     {"St90", "90°", 1, 0},
      {"St180", "180°", 1, 0}, {"St270", "270°", 1, 0},   {"St360", "360°", 1, 0},
  };
  for (const TOpis& o : opisy)
    if (n.compare(QLatin1String(o.nazwa), Qt::CaseInsensitive) == 0) {
      // The middle of the 13 rows gora..gora+12 lies at gora + 6.5: for gora = 3 the ink is
      // centred on 9.5.
      TekstAtramentu(p, CzcionkaEtykiety(false), QString::fromUtf8(o.tekst), m, o.lewy, o.gora + 6.5, false,
                     kolor::czarny);
      return true;
    }
  return false;
}

// The pen of a shape: a logical pixel wide (or its width), dotted 3 on 3 off.
QPen PioroKsztaltu(const TKsztalt& k, QRgb kolor) {
  QPen pen(QColor::fromRgb(kolor));
  // A width of 0 would make a cosmetic pen, which does not grow with the painter's scale, so the
  // least is 1.
  const int w = std::max(1, k.Grubosc);
  pen.setWidthF(w);
  // Qt counts dashes in pen widths, so {3, 3} means three pixels only at width 1; a wider dotted
  // pen comes out solid.
  if (k.Styl == StylPiora::kropkowany && w == 1) pen.setDashPattern({3, 3});
  // Square caps would lengthen each dash by half a pixel at both ends, turning 3 on 3 off into 4
  // on 2 off.
  pen.setCapStyle(w == 1 ? Qt::FlatCap : Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

}  // namespace

void TZapisRysunku::Odtworz(QPainter& p, TWygladKsztaltow wyglad) const {
  if (!Pelny()) return;
  const bool papier = wyglad == TWygladKsztaltow::papier;
  auto kolor = [papier](QRgb k) { return papier ? KolorNaPapier(k) : k; };
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const QRectF caly(0, 0, szer_, wys_);
  for (const TKsztalt& k : ksztalty_) {
    if (k.TylkoObraz) continue;
    const bool pioro = k.Styl != StylPiora::brak;
    const bool pedzel = !k.PedzelPusty;
    // Sets both pen and brush each time, so nothing is left over from the previous shape. Pass
    // false where the inside is already filled or there is none.
    auto ustaw = [&](bool zPedzlem) {
      if (pioro)
        p.setPen(PioroKsztaltu(k, kolor(k.Pioro)));
      else
        p.setPen(Qt::NoPen);
      if (zPedzlem && pedzel)
        p.setBrush(QColor::fromRgb(kolor(k.Pedzel)));
      else
        p.setBrush(Qt::NoBrush);
    };
    // A box l..r-1 as a pen through the pixel centres sees it.
    const qreal l = std::min(k.X1, k.X2), r = std::max(k.X1, k.X2), t = std::min(k.Y1, k.Y2),
                b = std::max(k.Y1, k.Y2);
    // For a box from 10 to 20 the outline runs from 10.5 to 19.5, and a pen one wide then inks
    // exactly 10 to 20.
    const QRectF obrys(l + 0.5, t + 0.5, r - l - 1, b - t - 1);
    // As on the canvas, a curve's box gone wild is not drawn at all.
    constexpr qreal zasieg = 1 << 16;
    const bool wZasiegu = l > -zasieg && t > -zasieg && r < zasieg && b < zasieg;
    switch (k.Rodzaj) {
      case TRodzajKsztaltu::linia: {
        if (!pioro || (k.X1 == k.X2 && k.Y1 == k.Y2)) break;
        ustaw(false);
        p.drawLine(QPointF(k.X1 + 0.5, k.Y1 + 0.5), QPointF(k.X2 + 0.5, k.Y2 + 0.5));
        break;
      }
      case TRodzajKsztaltu::prostokat: {
        if (r == l || b == t) break;
        // On paper the frame round the whole area is left out.
        if (papier && l <= 0 && t <= 0 && r >= szer_ && b >= wys_ && !pedzel) break;
        // The fill goes first and over the full box; done after the outline it would cover it.
        if (pedzel) p.fillRect(QRectF(l, t, r - l, b - t), QColor::fromRgb(kolor(k.Pedzel)));
        if (!pioro) break;
        ustaw(false);
        p.drawRect(obrys);
        break;
      }
      case TRodzajKsztaltu::wypelnienie:
        // On paper the background and what erases on it is white; the page is white already.
        if (papier && k.X1 <= 0 && k.Y1 <= 0 && k.X2 >= szer_ && k.Y2 >= wys_) {
          // The area's own rectangle is used, so a fill reaching beyond the drawing does not spill
          // onto the page.
          p.fillRect(caly, QColor::fromRgb(kolor(k.Kolor)));
          break;
        }
        p.fillRect(QRectF(k.X1, k.Y1, k.X2 - k.X1, k.Y2 - k.Y1), QColor::fromRgb(kolor(k.Kolor)));
        break;
      case TRodzajKsztaltu::kolumny:
        for (int x : kolumny_[static_cast<std::size_t>(k.Indeks)])
          p.fillRect(QRectF(x, k.Y1, 1, k.Y2 - k.Y1), QColor::fromRgb(kolor(k.Kolor)));
        break;
      case TRodzajKsztaltu::elipsa:
        if (r == l || b == t || !wZasiegu || (!pioro && !pedzel)) break;
        ustaw(true);
        // At one pixel wide or high the outline box shrinks to nothing, so the box is filled
        // instead, in the pen's colour if there is a pen.
        if (r - l <= 1 || b - t <= 1)
          p.fillRect(QRectF(l, t, r - l, b - t), QColor::fromRgb(kolor(pioro ? k.Pioro : k.Pedzel)));
        else if (pioro)
          p.drawEllipse(obrys);
        else
          p.drawEllipse(QRectF(l, t, r - l, b - t));
        break;
      case TRodzajKsztaltu::luk: {
        if (!pioro || r == l || b == t || !wZasiegu) break;
        // The sorted corners are passed, and the angles go straight to drawArc, which counts in
        // sixteenths of a degree: 90 degrees is 1440.
        const TKatyLuku katy = KatyLuku(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r),
                                        static_cast<int>(b), k.X3, k.Y3, k.X4, k.Y4);
        ustaw(false);
        p.drawArc(obrys, katy.Poczatek, katy.Dlugosc);
        break;
      }
      case TRodzajKsztaltu::piksel:
        p.fillRect(QRectF(k.X1, k.Y1, 1, 1), QColor::fromRgb(kolor(k.Kolor)));
        break;
      case TRodzajKsztaltu::tekst: {
        // This `t` hides the box's top edge of the same name, so the position below comes from
        // k.Y1.
        const TTekst& t = teksty_[static_cast<std::size_t>(k.Indeks)];
        QFont f = t.czcionka.DoQFont();
        f.setStyleStrategy(QFont::PreferDefault);
        const QFontMetricsF fm(f);
        if (pedzel)
          p.fillRect(QRectF(k.X1, k.Y1, fm.horizontalAdvance(t.tekst), fm.height()),
                     QColor::fromRgb(kolor(k.Pedzel)));
        p.setFont(f);
        p.setPen(QColor::fromRgb(kolor(t.czcionka.Kolor.rgb())));
        // The shape stores the top corner but drawText wants the baseline: Y1 = 100 with an ascent
        // of 12 draws at 112.
        p.drawText(QPointF(k.X1, k.Y1 + fm.ascent()), t.tekst);
        break;
      }
      case TRodzajKsztaltu::bitmapa: {
        const TObraz& o = obrazy_[static_cast<std::size_t>(k.Indeks)];
        const QPointF m(k.X1, k.Y1);
        if (!o.nazwa.isEmpty()) {
          // The picture's silver box first: it covers what lies beneath, as on the screen.
          const QSizeF s = o.obraz.deviceIndependentSize();
          p.fillRect(QRectF(m, s), QColor::fromRgb(kolor(kolor::srebrny)));
          // Keeps the pen, brush and font set for the label from reaching later shapes.
          p.save();
          if (EtykietaWektorowo(p, o.nazwa, m, wyglad)) {
            p.restore();
            break;
          }
          p.restore();
        }
        // Reached for unnamed pictures and for names with no vector form. The target is in logical
        // size, so 34 x 34 pixels at ratio 2 cover 17 x 17.
        p.drawImage(QRectF(m, o.obraz.deviceIndependentSize()), o.obraz);
        break;
      }
      case TRodzajKsztaltu::piksele: {
        // Device pixels of another rendering, all but the colour left out.
        QImage o = obrazy_[static_cast<std::size_t>(k.Indeks)].obraz.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < o.height(); ++y) {
          auto* linia = reinterpret_cast<QRgb*>(o.scanLine(y));
          for (int x = 0; x < o.width(); ++x)
            linia[x] = (linia[x] | 0xFF000000u) == k.Kolor ? 0u : kolor(linia[x]);
        }
        // X1, Y1 are logical but the offset X2, Y2 and the picture are in device pixels: X1 = 100
        // and X2 = 3 at ratio 1.5 start at 102.
        const qreal d = stosunek_;
        p.drawImage(QRectF(k.X1 + k.X2 / d, k.Y1 + k.Y2 / d, o.width() / d, o.height() / d), o);
        break;
      }
    }
  }
  p.restore();
}

namespace {

// Runs `rysuj` on a painter that writes SVG into memory, one unit per logical pixel. Built without
// GRAFINKA_SVG it throws EBlad, which passes through Svg and SvgZObrazu to their callers.
template <class F>
QByteArray SvgRysowane(QSize rozmiar, const QString& tytul, F rysuj) {
#if !GRAFINKA_SVG
  (void)rozmiar, (void)tytul, (void)rysuj;
  throw EBlad("Zapis rysunku jako SVG nie jest dostępny w tym wydaniu programu.");
#else
  QByteArray dane;
  QBuffer bufor(&dane);
  bufor.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&bufor);
  svg.setSize(rozmiar);
  svg.setViewBox(QRect(QPoint(0, 0), rozmiar));
  svg.setTitle(tytul);
  svg.setResolution(96);
  {
    // The painter must end before `dane` is returned, because the generator writes the finished
    // document when painting ends.
    QPainter p(&svg);
    rysuj(p);
  }
  return dane;
#endif
}

}  // namespace

QByteArray SvgZObrazu(const QImage& obraz, const QString& tytul) {
  const QSize s = RozmiarLogiczny(obraz);
  // The picture keeps its device pixels and is only scaled to the logical size, so no sharpness is
  // lost.
  return SvgRysowane(s, tytul, [&](QPainter& p) { p.drawImage(QRectF(QPointF(0, 0), QSizeF(s)), obraz); });
}

// The returned function shares ownership of the record, so it may run after the caller has let go
// of it. Odtworz checks Pelny() again at that time.
std::function<void(QPainter&)> WektorRysunku(std::shared_ptr<const TZapisRysunku> zapis) {
  if (!zapis || !zapis->Pelny()) return {};
  return [zapis](QPainter& p) { zapis->Odtworz(p, TWygladKsztaltow::papier); };
}

QByteArray TZapisRysunku::Svg(const QString& tytul, TWygladKsztaltow wyglad) const {
  if (!Pelny()) return {};
  return SvgRysowane(QSize(szer_, wys_), tytul, [&](QPainter& p) {
    // An SVG has no background of its own, so the white page is laid down before the shapes.
    if (wyglad == TWygladKsztaltow::papier) p.fillRect(QRectF(0, 0, szer_, wys_), Qt::white);
    Odtworz(p, wyglad);
  });
}

}  // namespace grafinka
