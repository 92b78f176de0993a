// SPDX-License-Identifier: GPL-3.0-or-later
#include "druk/Dokument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <memory>

#include "druk/Zapis.h"
#include "settings/Lekcja.h"

namespace grafinka::druk {

// Builds printable documents from a test, a list of tasks or a drawing, and lays them out on a
// paged device. The Arkusz functions fill a TDokument with groups of styled lines and Zeszyt joins
// several of them. Drukuj then measures the lines through TSkladacz, lets Rozmiesc give them pages
// and positions, and paints only once the page count is known; Pdf runs the same path into memory.
// Placed items point to measured ones and those point to lines of the document, so the document
// and the measured items must outlive the painting. The program's fonts have to be registered
// before the first measurement, and the application object must exist by then.
void WczytajCzcionkiProgramu() {
  const QDir katalog(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& plik : katalog.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
    QFontDatabase::addApplicationFont(katalog.filePath(plik));
#ifdef _WIN32
  // A character Liberation lacks (⟨, ⟩) comes from the shipped DejaVu Sans,
  // as fontconfig chooses on Linux, not from whatever the system offers.
  for (const char* r : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
    QFont::insertSubstitution(QString::fromLatin1(r), QStringLiteral("DejaVu Sans"));
#endif
}

// The string has the form Qt takes for a platform: the plugin's name, then its arguments after a
// colon.
const char* PlatformaBezOkien() {
#ifdef _WIN32
  // Windows' offscreen platform has no font database: every glyph would be a box.
  return "windows:fontengine=freetype";
#else
  return "offscreen";
#endif
}

namespace {

// Liberation Sans has every Polish letter and is metric-compatible with Arial,
// so the pages look alike wherever the PDF is opened (its subset is embedded).
const QString Rodzina = QStringLiteral("Liberation Sans");

// Starts from 11 pt regular and changes only what a style needs. Uloz measures with this font and
// the drawing code asks for it again to place boxes, so both must get the same font for a style.
QFont Czcionka(TStyl s) {
  QFont f(Rodzina);
#ifdef _WIN32
  f.setHintingPreference(QFont::PreferVerticalHinting);  // fontconfig's "slight" hinting on Linux
#endif
  f.setPointSizeF(11);
  switch (s) {
    case TStyl::Tytul:
      f.setPointSizeF(16);
      f.setBold(true);
      break;
    case TStyl::Pytanie:
      f.setBold(true);
      break;
    case TStyl::Podpis:
      f.setItalic(true);
      break;
    case TStyl::Klucz:
      f.setPointSizeF(12);
      break;
    case TStyl::Kratki:
      f.setPointSizeF(12);
      f.setBold(true);
      break;
    default:
      break;
  }
  return f;
}

// Gora and Dol derive the space kept for the header and the page number from this font, so a
// larger size shrinks the body by itself.
QFont CzcionkaStopki() {
  QFont f(Rodzina);
#ifdef _WIN32
  f.setHintingPreference(QFont::PreferVerticalHinting);  // fontconfig's "slight" hinting on Linux
#endif
  f.setPointSizeF(9);
  return f;
}

// Space above a line, in millimetres (dropped at the top of a page).
qreal OdstepMm(TStyl s) {
  switch (s) {
    case TStyl::Pytanie:
      return 5;
    case TStyl::Odpowiedz:
    case TStyl::Klucz:
      return 1.2;
    case TStyl::Kratki:
      return 2.5;
    case TStyl::Pole:
      return 2;
    case TStyl::Obraz:
      return 4;
    case TStyl::Podpis:
      return 3;
    case TStyl::Tytul:
    case TStyl::Zwykly:
      return 0;
  }
  return 0;
}

// One line of the document measured for a given column width, in device units. Wysokosc leaves out
// Odstep, because whether the gap counts is known only when the line gets its place on a page.
struct TUlozony {
  const TWiersz* Wiersz;
  std::unique_ptr<QTextLayout> Uklad;  // null for a picture
  qreal Odstep = 0;
  qreal Wysokosc = 0;
  qreal Wciecie = 0;  // where the text starts
  qreal Kratka = 0;   // side of the box to tick (answers)
  // The whole column width, including the part taken by Wciecie.
  qreal Szerokosc = 0;
};

// The top left corner where an element is painted, with any gap above it already added. Element is
// not owned here; it belongs to the vector filled by Rozmiesc.
struct TUmieszczony {
  const TUlozony* Element;
  qreal X, Y;
};

// A row of the answer grid: the number, then A-D each with its box.
constexpr qreal KratkaMm = 6, KrokKratekMm = 18, PoczatekKratekMm = 16;

// Measures and paints against the same device, so that the heights used to break pages match what
// is drawn. It keeps a reference, so the device must outlive it.
class TSkladacz {
 public:
  // Device units per millimetre, taken from the vertical resolution and used for widths too: 300
  // dpi gives 300 / 25.4, about 11.8. The value is fixed here, so the resolution has to be set
  // before this object is made.
  explicit TSkladacz(QPagedPaintDevice& u) : u_(u), mm_(u.logicalDpiY() / 25.4) {}

  qreal Mm(qreal mm) const { return mm * mm_; }
  qreal Szerokosc() const { return u_.width(); }

  // Area for the body between the running header and the page number.
  qreal Gora() const { return QFontMetricsF(CzcionkaStopki(), &u_).height() + Mm(5); }
  qreal Dol() const { return u_.height() - QFontMetricsF(CzcionkaStopki(), &u_).height() - Mm(4); }

  // The line laid out in a column `szerokosc` wide; `ciasno` packs questions closer.
  std::unique_ptr<TUlozony> Uloz(const TWiersz& w, qreal szerokosc, bool ciasno) const {
    auto e = std::make_unique<TUlozony>();
    e->Wiersz = &w;
    // Tight packing cuts the gap above a question from 5 mm to 3 mm; other styles keep theirs.
    e->Odstep = Mm(OdstepMm(w.Styl) * (ciasno && w.Styl == TStyl::Pytanie ? 0.6 : 1));
    e->Szerokosc = szerokosc;
    if (w.Styl == TStyl::Obraz) {
      const QSizeF logiczny = w.Obraz.deviceIndependentSize();
      // A picture fills the column's width and keeps its proportions: 800 by 600 in a column 1000
      // wide becomes 750 high. An image without width gets height 0 instead of a division by zero.
      e->Wysokosc = logiczny.width() > 0 ? szerokosc * logiczny.height() / logiczny.width() : 0;
      return e;
    }
    const QFont f = Czcionka(w.Styl);
    const QFontMetricsF fm(f, &u_);
    if (w.Styl == TStyl::Odpowiedz) {
      e->Kratka = fm.height() * 0.8;
      // The text starts after a 6 mm margin, the box and a 2.5 mm gap. Rysuj puts the box at the
      // same 6 mm, so the two numbers must change together.
      e->Wciecie = Mm(6) + e->Kratka + Mm(2.5);
    } else if (w.Styl == TStyl::Klucz) {
      e->Wciecie = Mm(6);
    }
    // Paper shows the notation as mathematics (π, x², √3), the screen as stored.
    const TZapis zapis = ZapisMatematyczny(w.Tekst);
    // The formats hold positions within the converted text, so both must come from the same
    // ZapisMatematyczny result.
    e->Uklad = std::make_unique<QTextLayout>(zapis.Tekst, f, &u_);
    e->Uklad->setFormats(zapis.Formaty);
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (w.Styl == TStyl::Podpis) opcje.setAlignment(Qt::AlignHCenter);
    // The key's columns (one per group) stand at tab stops.
    // Qt scales tab stops by the device's resolution over 96 dpi.
    if (w.Styl == TStyl::Klucz) opcje.setTabStopDistance(Mm(30) * 96.0 / u_.logicalDpiY());
    // Has to be set before the lines are made, as wrapping and tabs depend on it. For a key at 300
    // dpi, 30 mm is about 354 units; the option gets 354 * 96 / 300, about 113, which Qt scales
    // back to 354.
    e->Uklad->setTextOption(opcje);
    // Qt otherwise drops most of the layout data at endLayout, and the text is drawn only later,
    // after the pages are settled.
    e->Uklad->setCacheEnabled(true);
    e->Uklad->beginLayout();
    qreal y = 0;
    while (true) {
      QTextLine l = e->Uklad->createLine();
      if (!l.isValid()) break;
      // The line breaks at this width, so its height may be read only afterwards.
      l.setLineWidth(szerokosc - e->Wciecie);
      l.setPosition(QPointF(0, y));
      y += l.height();
    }
    e->Uklad->endLayout();
    // An empty text still takes at least one line of the font, which keeps the blank lines inside
    // the tasks visible.
    e->Wysokosc = std::max(y, fm.height());
    // Room to write by hand above the line.
    if (w.Styl == TStyl::Pole) e->Wysokosc = std::max(e->Wysokosc, Mm(8));
    if (w.Styl == TStyl::Tytul) e->Wysokosc += Mm(2);
    // A 6 mm box in a row of at least 7 mm leaves 1 mm between the boxes of neighbouring rows,
    // since the boxes stand at the bottom of the row.
    if (w.Styl == TStyl::Kratki) e->Wysokosc = std::max(e->Wysokosc, Mm(KratkaMm + 1));
    return e;
  }

  void Rysuj(QPainter& p, const TUlozony& e, qreal x, qreal y) const {
    const TWiersz& w = *e.Wiersz;
    if (w.Styl == TStyl::Obraz && w.Wektor) {
      const QSizeF s = w.Obraz.deviceIndependentSize();
      // Must come before the scaling below, which divides by both sides of the size.
      if (s.isEmpty()) return;
      p.save();
      p.translate(x, y);
      p.scale(e.Szerokosc / s.width(), e.Wysokosc / s.height());
      // Set after the translation and scaling, so the rectangle is in the picture's own
      // coordinates. The surrounding save and restore keep the clip and the scale from reaching
      // later lines.
      p.setClipRect(QRectF(QPointF(0, 0), s));
      w.Wektor(p);
      p.restore();
      return;
    }
    if (w.Styl == TStyl::Obraz) {
      // JPEG would blur the one-pixel lines and dots of a graph.
      p.setRenderHint(QPainter::LosslessImageRendering);
      p.drawImage(QRectF(x, y, e.Szerokosc, e.Wysokosc), w.Obraz);
      return;
    }
    if (w.Styl == TStyl::Kratki) {
      RysujKratki(p, e, x, y);
      return;
    }
    // Text rests on the bottom of its element, so height added in Uloz beyond the text turns into
    // free space above it.
    const qreal gora = y + e.Wysokosc - e.Uklad->boundingRect().height();
    p.setPen(Qt::black);
    e.Uklad->draw(&p, QPointF(x + e.Wciecie, gora));
    if (e.Kratka > 0 && e.Uklad->lineCount() > 0) {
      const QTextLine l = e.Uklad->lineAt(0);
      // The box is centred on half the x-height of the first text line, so an answer that wraps
      // keeps its box beside its beginning.
      const qreal srodek = gora + l.y() + l.ascent() - QFontMetricsF(Czcionka(w.Styl), &u_).xHeight() / 2;
      QPen pioro(Qt::black);
      pioro.setWidthF(Mm(0.3));
      p.setPen(pioro);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(x + Mm(6), srodek - e.Kratka / 2, e.Kratka, e.Kratka));
    }
    if (w.Styl == TStyl::Pole && e.Uklad->lineCount() > 0) {
      const QTextLine l = e.Uklad->lineAt(e.Uklad->lineCount() - 1);
      // The rule to write on runs just below the baseline of the last text line, from 2 mm after
      // the words to the column's right edge.
      const qreal bazowa = gora + l.y() + l.ascent() + Mm(0.8);
      QPen pioro(Qt::black);
      pioro.setWidthF(Mm(0.25));
      p.setPen(pioro);
      p.drawLine(QPointF(x + l.naturalTextWidth() + Mm(2), bazowa), QPointF(x + e.Szerokosc, bazowa));
    }
  }

  // The number, then each letter with its box; the right box filled on the key.
  void RysujKratki(QPainter& p, const TUlozony& e, qreal x, qreal y) const {
    const TWiersz& w = *e.Wiersz;
    const QFont f = Czcionka(w.Styl);
    const QFontMetricsF fm(f, &u_);
    const qreal bok = Mm(KratkaMm);
    const qreal gora = y + e.Wysokosc - bok;
    // Centres the capitals on the height of the box.
    const qreal bazowa = gora + bok / 2 + fm.capHeight() / 2;
    p.setFont(f);
    p.setPen(Qt::black);
    // Right-aligned to end 10 mm from the edge, so that the dots of "9." and "10." stand under
    // each other.
    p.drawText(QPointF(x + Mm(10) - fm.horizontalAdvance(w.Tekst), bazowa), w.Tekst);
    QPen pioro(Qt::black);
    pioro.setWidthF(Mm(0.3));
    for (int k = 0; k < 4; ++k) {
      // The letters stand at 16, 34, 52 and 70 mm and their boxes 5 mm further on, so the last box
      // ends at 81 mm.
      const qreal lx = x + Mm(PoczatekKratekMm + k * KrokKratekMm);
      p.setPen(Qt::black);
      p.drawText(QPointF(lx, bazowa), QString(QChar(u'A' + k)));
      p.setPen(pioro);
      // Zaznaczona counts from 1. With 0 no box matches, which serves both the blank card and a
      // question without a right answer.
      p.setBrush(w.Zaznaczona == k + 1 ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
      p.drawRect(QRectF(lx + Mm(5), gora, bok, bok));
    }
    // The fourth box may have left a black brush, which would fill shapes painted later.
    p.setBrush(Qt::NoBrush);
  }

  // Paints the running header, the rule under it and the page number in the strips that Gora and
  // Dol keep free. The rule lies 1 mm below the header text and the body starts 5 mm below it.
  // Font and pen are set anew, because the painter still holds those of the previous page.
  void RysujStopke(QPainter& p, const QString& naglowek, int strona, int stron) const {
    const QFont f = CzcionkaStopki();
    const QFontMetricsF fm(f, &u_);
    p.setFont(f);
    p.setPen(QColor(64, 64, 64));
    p.drawText(QRectF(0, 0, Szerokosc(), fm.height()), Qt::AlignLeft | Qt::AlignTop, naglowek);
    p.drawText(QRectF(0, 0, Szerokosc(), fm.height()), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("Grafinka"));
    QPen pioro(QColor(64, 64, 64));
    pioro.setWidthF(Mm(0.2));
    p.setPen(pioro);
    p.drawLine(QPointF(0, fm.height() + Mm(1)), QPointF(Szerokosc(), fm.height() + Mm(1)));
    p.drawText(QRectF(0, u_.height() - fm.height(), Szerokosc(), fm.height()),
               Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Strona %1 z %2").arg(strona).arg(stron));
  }

 private:
  QPagedPaintDevice& u_;
  qreal mm_;
};

// Counts from 1, so 1 gives A; LiteraGrupy below counts from 0.
QString Litera(int nr) { return QString(QChar(u'A' + nr - 1)); }

// Turns a number outside 1 to 4 into 0, which the sheet, the key and the count of points read as
// "no right answer".
int Dobra(const TPytanie& p) { return p.NrDobrej >= 1 && p.NrDobrej <= 4 ? p.NrDobrej : 0; }

QString Tekst(const TTekst<250>& t) { return QString::fromStdString(t.Utf8()); }

}  // namespace

// Counts up to the first question with an empty text, so filled questions behind a gap are left
// out: with 1, 2 and 4 filled and 3 empty the result is 2.
int PokazanePytania(const TUstawienia& r) {
  int n = 0;
  while (n < static_cast<int>(r.Pytania.size()) && r.Pytania[static_cast<std::size_t>(n)].Tresc.Dlugosc != 0)
    ++n;
  return n;
}

std::uint32_t ZiarnoTestu(const TUstawienia& r) {
  // FNV-1a over the shown texts: the same test gives the same groups.
  std::uint32_t h = 2166136261u;
  auto dodaj = [&](const std::string& t) {
    for (unsigned char c : t) h = (h ^ c) * 16777619u;
    // The byte 0xFF never occurs in UTF-8, so it marks the end of a text: "ab", "c" and "a", "bc"
    // hash differently.
    h = (h ^ 0xFFu) * 16777619u;
  };
  const int n = PokazanePytania(r);
  for (int q = 0; q < n; ++q) {
    const TPytanie& p = r.Pytania[static_cast<std::size_t>(q)];
    dodaj(p.Tresc.Utf8());
    for (const auto& o : p.Odpowiedzi) dodaj(o.Utf8());
  }
  // Keeps the number to four digits at most, since it is printed on the sheets as the set number.
  // The number of the right answer is not hashed, so correcting it leaves the groups as they were.
  return h % 10000;
}

namespace {

// splitmix64: the same numbers on every platform (std::shuffle is not).
struct TLosowanie {
  // The whole state of the generator: the same starting value gives the same sequence.
  std::uint64_t stan;
  std::uint64_t Nastepna() {
    std::uint64_t z = (stan += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  template <typename T>
  void Tasuj(std::vector<T>& v) {
    // Fisher-Yates from the end: the item at i - 1 swaps with one at 0 to i - 1, possibly itself.
    // A vector with fewer than two items stays as it is and draws no number.
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Nastepna() % i]);
  }
};

}  // namespace

// Gives one order for each group. Pytania holds, for a printed position, the index of the source
// question; Odpowiedzi is indexed by the same printed position and holds the source indexes of its
// answers. With one group or fewer the result is the single unshuffled order and the seed plays no
// part.
std::vector<TKolejnosc> KolejnosciGrup(const TUstawienia& r, int grupy, std::uint32_t ziarno) {
  const int n = PokazanePytania(r);
  TKolejnosc wprost;
  for (int q = 0; q < n; ++q) {
    wprost.Pytania.push_back(q);
    wprost.Odpowiedzi.push_back({0, 1, 2, 3});
  }
  if (grupy <= 1) return {wprost};
  std::vector<TKolejnosc> w;
  for (int g = 0; g < grupy; ++g) {
    // Each group differs from the ones before it (retried with the next numbers).
    for (std::uint64_t proba = 0;; ++proba) {
      // The seed fills the upper 32 bits, the group starts at bit 16 and the attempt stays below
      // it, as it never exceeds 1000. Changing this formula, or the order of the shuffles below,
      // changes the sheets that a known set number gives.
      TLosowanie los{(static_cast<std::uint64_t>(ziarno) << 32) ^ (static_cast<std::uint64_t>(g) << 16) ^
                     proba};
      TKolejnosc k = wprost;
      los.Tasuj(k.Pytania);
      for (auto& o : k.Odpowiedzi) {
        std::vector<int> v(o.begin(), o.end());
        los.Tasuj(v);
        std::copy(v.begin(), v.end(), o.begin());
      }
      const bool powtorzona = std::any_of(w.begin(), w.end(), [&](const TKolejnosc& x) {
        return x.Pytania == k.Pytania && x.Odpowiedzi == k.Odpowiedzi;
      });
      // The limit ends the loop when no new order is left: one question has only 4! = 24 orders of
      // answers, so a 25th group has to repeat one.
      if (!powtorzona || proba >= 1000) {
        w.push_back(std::move(k));
        break;
      }
    }
  }
  return w;
}

// Returns the marks from the best to the worst, each with its range of points.
QStringList SkalaOcen(int mozliwe, const std::array<int, 5>& progi) {
  static const char* const oceny[] = {"niedostateczny (1)", "dopuszczający (2)", "dostateczny (3)",
                                      "dobry (4)",          "bardzo dobry (5)",  "celujący (6)"};
  // The least points of each mark 2..6: the threshold's share, rounded up.
  std::array<int, 7> od{};
  od[0] = 0;
  // Integer division rounded up: 45% of 10 points gives (450 + 99) / 100 = 5, while 40% gives 499
  // / 100 = 4.
  for (int i = 0; i < 5; ++i)
    od[static_cast<std::size_t>(i + 1)] = (progi[static_cast<std::size_t>(i)] * mozliwe + 99) / 100;
  od[6] = std::max(od[5], od[6]);
  QStringList w;
  for (int m = 5; m >= 0; --m) {
    const int dol = od[static_cast<std::size_t>(m)];
    // A mark ends one point below the start of the next one, and the best mark ends at the
    // maximum.
    const int gora = m == 5 ? mozliwe : od[static_cast<std::size_t>(m + 1)] - 1;
    // A dash means that no score gives this mark. With 1 point in all and thresholds of 30% and
    // 50%, both marks start at 1, so the lower one would run from 1 to 0.
    QString zakres = dol > gora    ? QStringLiteral("–")
                     : dol == gora ? QStringLiteral("%1 pkt").arg(dol)
                                   : QStringLiteral("%1–%2 pkt").arg(dol).arg(gora);
    w << QString::fromUtf8(oceny[m]) + QStringLiteral(": ") + zakres;
  }
  return w;
}

namespace {

QString LiteraGrupy(int g) { return QString(QChar(u'A' + g)); }

// The answer sheet (its key when `dobre` is given, with the right boxes
// filled): the same lines at the same places, so the key laid over a pupil's
// sheet shows the right boxes.
TGrupa KartaOdpowiedzi(int n, const QString& tytul, const QString& grupa, const std::vector<int>* dobre) {
  // `dobre` may change only the words and the filled boxes, never the number or the styles of the
  // lines, or the key would no longer lie over the pupil's card. When given, it must hold at least
  // n entries.
  TGrupa g;
  g.NowaStrona = true;
  g.Wiersze.push_back({TStyl::Tytul, QStringLiteral("Karta odpowiedzi: ") + tytul, {}});
  g.Wiersze.push_back(
      {TStyl::Pole, QString::fromUtf8(dobre ? "Imię i nazwisko: KLUCZ" : "Imię i nazwisko:"), {}});
  g.Wiersze.push_back({TStyl::Pole, QStringLiteral("Klasa:"), {}});
  g.Wiersze.push_back({TStyl::Pole, QStringLiteral("Grupa: ") + grupa, {}});
  g.Wiersze.push_back({TStyl::Pytanie,
                       QString::fromUtf8("Przy każdym numerze pytania zamaluj kratkę wybranej odpowiedzi."),
                       {}});
  for (int q = 0; q < n; ++q)
    g.Wiersze.push_back({TStyl::Kratki,
                         QStringLiteral("%1.").arg(q + 1),
                         {},
                         dobre ? (*dobre)[static_cast<std::size_t>(q)] : 0});
  g.Wiersze.push_back({TStyl::Pole, QString::fromUtf8("Uzyskane punkty:"), {}});
  return g;
}

}  // namespace

// Leaves the other options at the defaults of TOpcjeTestu.
TDokument ArkuszTestu(int rodzaj, const TUstawienia& r, bool klucz) {
  TOpcjeTestu o;
  o.Klucz = klucz;
  return ArkuszTestu(rodzaj, r, o);
}

// Lays out the sheets of the groups first, then the blank card, then the key with a filled card
// for each group. The order matters: making the sheets fills `dobre`, which the key reads. A test
// without questions throws EPustyDokument.
TDokument ArkuszTestu(int rodzaj, const TUstawienia& r, const TOpcjeTestu& o) {
  const int n = PokazanePytania(r);
  if (n == 0) throw EPustyDokument("Ten test nie ma jeszcze pytań. Nie ma czego drukować.");
  const QString nazwa = QString::fromUtf8(NazwaRodzaju(rodzaj));
  int mozliwe = 0;
  // A question is worth one point, and one without a valid right answer is worth none, so the
  // maximum can be lower than the number of questions.
  for (int q = 0; q < n; ++q)
    if (Dobra(r.Pytania[static_cast<std::size_t>(q)])) ++mozliwe;
  const int grupy = std::clamp(o.Grupy, 1, 4);
  // A seed given in the options brings back an earlier set; otherwise the number comes from the
  // texts of the test.
  const std::uint32_t ziarno = o.Ziarno.value_or(ZiarnoTestu(r));
  const std::vector<TKolejnosc> kolejnosci = KolejnosciGrup(r, grupy, ziarno);
  // The right letter of each question on each group's sheet (0 none).
  std::vector<std::vector<int>> dobre(static_cast<std::size_t>(grupy));

  TDokument d;
  d.Tytul = QStringLiteral("Test: ") + nazwa;
  d.Naglowek = nazwa + QStringLiteral(" – test");
  for (int g = 0; g < grupy; ++g) {
    const TKolejnosc& k = kolejnosci[static_cast<std::size_t>(g)];
    TGrupa gora;
    gora.NowaStrona = true;
    gora.Wiersze.push_back({TStyl::Tytul, d.Tytul, {}});
    if (grupy > 1)
      gora.Wiersze.push_back(
          {TStyl::Pytanie, QString::fromUtf8("Grupa %1 (zestaw %2)").arg(LiteraGrupy(g)).arg(ziarno), {}});
    gora.Wiersze.push_back({TStyl::Pole, QString::fromUtf8("Imię i nazwisko:"), {}});
    gora.Wiersze.push_back({TStyl::Pole, QStringLiteral("Klasa:"), {}});
    gora.Wiersze.push_back({TStyl::Pole, QStringLiteral("Data:"), {}});
    gora.Wiersze.push_back(
        {TStyl::Pytanie,
         QString::fromUtf8(
             o.Karta ? "Przy każdym pytaniu wybierz jedną odpowiedź i zaznacz ją na karcie odpowiedzi."
                     : "Przy każdym pytaniu zaznacz krzyżykiem jedną odpowiedź."),
         {}});
    gora.Wiersze.push_back({TStyl::Zwykly, QString::fromUtf8("Punktów można uzyskać: %1").arg(mozliwe), {}});
    d.Grupy.push_back(std::move(gora));
    for (int q = 0; q < n; ++q) {
      // q is the printed position and k.Pytania leads from it to the source question. The order of
      // answers below is taken by q itself, not by the source index.
      const TPytanie& p = r.Pytania[static_cast<std::size_t>(k.Pytania[static_cast<std::size_t>(q)])];
      const auto& odp = k.Odpowiedzi[static_cast<std::size_t>(q)];
      TGrupa pg;
      // Lets Rozmiesc put the question in one of two columns.
      pg.Kolumna = true;
      pg.Wiersze.push_back({TStyl::Pytanie, QStringLiteral("%1. ").arg(q + 1) + Tekst(p.Tresc), {}});
      int dobra = 0;
      for (int l = 0; l < 4; ++l) {
        const int zrodlo = odp[static_cast<std::size_t>(l)];
        // Follows the right answer to its new place: if the third is right and the order is 2, 0,
        // 3, 1, source index 2 comes first, so the sheet's right letter is A.
        if (Dobra(p) == zrodlo + 1) dobra = l + 1;
        pg.Wiersze.push_back(
            {TStyl::Odpowiedz,
             Litera(l + 1) + QStringLiteral(". ") + Tekst(p.Odpowiedzi[static_cast<std::size_t>(zrodlo)]),
             {}});
      }
      dobre[static_cast<std::size_t>(g)].push_back(dobra);
      d.Grupy.push_back(std::move(pg));
    }
    // With a card, the line for the points is on the card instead.
    if (!o.Karta) d.Grupy.push_back({{{TStyl::Pole, QString::fromUtf8("Uzyskane punkty:"), {}}}, false});
  }
  // One card serves the groups together: its group name is left blank to be written in.
  if (o.Karta) d.Grupy.push_back(KartaOdpowiedzi(n, d.Tytul, QString(), nullptr));
  if (o.Klucz) {
    TGrupa g;
    g.NowaStrona = true;
    g.Wiersze.push_back({TStyl::Tytul, QString::fromUtf8("Klucz odpowiedzi"), {}});
    g.Wiersze.push_back(
        {TStyl::Zwykly, grupy > 1 ? d.Tytul + QString::fromUtf8(", zestaw %1").arg(ziarno) : d.Tytul, {}});
    if (grupy > 1) {
      QString naglowek = QStringLiteral("Pytanie");
      // The tabs meet the 30 mm stops that Uloz sets for this style, so the letters below stand
      // under their group's heading.
      for (int k = 0; k < grupy; ++k) naglowek += QStringLiteral("\tGrupa ") + LiteraGrupy(k);
      g.Wiersze.push_back({TStyl::Klucz, naglowek, {}});
    }
    for (int q = 0; q < n; ++q) {
      QString w = QStringLiteral("%1.").arg(q + 1);
      for (int k = 0; k < grupy; ++k) {
        // Indexed by group and then by printed position; 0 is printed as "brak".
        const int dobra = dobre[static_cast<std::size_t>(k)][static_cast<std::size_t>(q)];
        w += (grupy > 1 ? QStringLiteral("\t") : QStringLiteral(" ")) +
             (dobra ? Litera(dobra) : QString::fromUtf8("brak"));
      }
      g.Wiersze.push_back({TStyl::Klucz, w, {}});
    }
    g.Wiersze.push_back({TStyl::Pytanie, QString::fromUtf8("Punktów można uzyskać: %1").arg(mozliwe), {}});
    g.Wiersze.push_back({TStyl::Pytanie, QStringLiteral("Skala ocen"), {}});
    g.Wiersze.push_back(
        {TStyl::Zwykly,
         QString::fromUtf8("Progi: %1%, %2%, %3%, %4% i %5% punktów na oceny od dopuszczającej do celującej.")
             .arg(o.Progi[0])
             .arg(o.Progi[1])
             .arg(o.Progi[2])
             .arg(o.Progi[3])
             .arg(o.Progi[4]),
         {}});
    for (const QString& l : SkalaOcen(mozliwe, o.Progi)) g.Wiersze.push_back({TStyl::Klucz, l, {}});
    d.Grupy.push_back(std::move(g));
    // The filled cards have the layout of the blank one, one for each group, because the right
    // letters differ between groups.
    if (o.Karta)
      for (int k = 0; k < grupy; ++k)
        d.Grupy.push_back(KartaOdpowiedzi(n, d.Tytul, grupy > 1 ? LiteraGrupy(k) : QString(),
                                          &dobre[static_cast<std::size_t>(k)]));
  }
  return d;
}

QStringList LinieZadan(const TUstawienia& r) {
  QStringList l;
  for (const auto& z : r.Zadania) l << QString::fromStdString(z.Utf8());
  return l;
}

// Finds the first line that is exactly this word once spaces at its ends are dropped; other letter
// case or a colon after it does not count. Gives -1 when there is none.
qsizetype PoczatekOdpowiedzi(const QStringList& linie) {
  for (qsizetype i = 0; i < linie.size(); ++i)
    if (linie[i].trimmed() == QLatin1String("ODPOWIEDZI")) return i;
  return -1;
}

namespace {

// Paragraphs of lines [od, koniec): a paragraph runs up to an empty line; the
// empty lines stay as they are and go with the paragraph after them.
void DodajAkapity(TDokument& d, const QStringList& linie, qsizetype od, qsizetype koniec, bool nowaStrona) {
  TGrupa akapit;
  akapit.NowaStrona = nowaStrona;
  bool tekstWAkapicie = false;
  for (qsizetype i = od; i < koniec; ++i) {
    const bool pusta = linie[i].trimmed().isEmpty();
    // Only a blank line after some text closes a paragraph: "a", "", "", "b" gives one group with
    // "a" and another with both blanks and "b".
    if (pusta && tekstWAkapicie) {
      d.Grupy.push_back(std::move(akapit));
      // A moved-from group must be replaced before it is used again, and the fresh one does not
      // carry over `nowaStrona`.
      akapit = {};
      tekstWAkapicie = false;
    }
    akapit.Wiersze.push_back({TStyl::Zwykly, linie[i], {}});
    tekstWAkapicie = tekstWAkapicie || !pusta;
  }
  if (!akapit.Wiersze.empty()) d.Grupy.push_back(std::move(akapit));
}

}  // namespace

TDokument ArkuszZadan(int rodzaj, const QStringList& linie, bool klucz) {
  // Blank lines at the end are dropped first, so the emptiness test and the search for the answers
  // see only the part that counts.
  qsizetype koniec = linie.size();
  while (koniec > 0 && linie[koniec - 1].trimmed().isEmpty()) --koniec;
  if (koniec == 0) throw EPustyDokument("Nie ma jeszcze tekstu zadań. Nie ma czego drukować.");
  const QString nazwa = QString::fromUtf8(NazwaRodzaju(rodzaj));
  qsizetype odpowiedzi = PoczatekOdpowiedzi(linie.mid(0, koniec));
  // Without the heading the whole text counts as tasks and the answer part below is skipped.
  if (odpowiedzi < 0) odpowiedzi = koniec;
  TDokument d;
  d.Tytul = QStringLiteral("Zadania: ") + nazwa;
  d.Naglowek = nazwa + QStringLiteral(" – zadania");
  d.Grupy.push_back({{{TStyl::Tytul, d.Tytul, {}}}, false});
  qsizetype tresc = odpowiedzi;
  while (tresc > 0 && linie[tresc - 1].trimmed().isEmpty()) --tresc;
  DodajAkapity(d, linie, 0, tresc, false);
  // Needs at least one line after the heading; the last line before `koniec` is never blank, so
  // there is something to print.
  if (klucz && odpowiedzi + 1 < koniec) {
    d.Grupy.push_back(
        {{{TStyl::Tytul, QString::fromUtf8("Odpowiedzi do zadań"), {}}, {TStyl::Zwykly, d.Tytul, {}}}, true});
    // The heading above has already started the new page, so the answers follow it on the same
    // one.
    DodajAkapity(d, linie, odpowiedzi + 1, koniec, false);
  }
  return d;
}

TDokument ArkuszRysunku(const QString& nazwa, const QImage& rysunek, const QStringList& wzory,
                        const std::function<void(QPainter&)>& wektor) {
  TDokument d;
  d.Tytul = nazwa;
  d.Naglowek = nazwa + QStringLiteral(" – rysunek");
  // Title, picture and captions form one group, so they stay on one page if they fit. The image
  // gives the proportions even when `wektor` does the drawing.
  TGrupa g{{{TStyl::Tytul, nazwa, {}}, {TStyl::Obraz, {}, rysunek, 0, wektor}}, false};
  for (const QString& w : wzory) g.Wiersze.push_back({TStyl::Podpis, w, {}});
  d.Grupy.push_back(std::move(g));
  return d;
}

TDokument Zeszyt(const std::vector<TDokument>& czesci) {
  TDokument d;
  QStringList tytuly;
  for (const TDokument& c : czesci) {
    tytuly << c.Tytul;
    for (std::size_t i = 0; i < c.Grupy.size(); ++i) {
      d.Grupy.push_back(c.Grupy[i]);
      // The first group of each part starts a page and brings the part's own header, which
      // Rozmiesc keeps on the following pages until another group replaces it.
      if (i == 0) {
        d.Grupy.back().NowaStrona = true;
        d.Grupy.back().Naglowek = c.Naglowek;
      }
    }
  }
  d.Tytul = tytuly.join(QStringLiteral("; "));
  d.Naglowek = czesci.empty() ? QString() : czesci.front().Naglowek;
  return d;
}

// The 15 mm margins leave 180 mm of the A4 width for the text.
QPageLayout UkladStrony() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

namespace {

using TStrony = std::vector<std::vector<TUmieszczony>>;

// Places the groups on pages. With `kolumny` the groups marked for it flow
// down two columns side by side (the left one first), each kept whole.
// False when a group cannot be placed that way (taller than a column).
bool Rozmiesc(const TDokument& d, const TSkladacz& s, bool kolumny,
              std::vector<std::unique_ptr<TUlozony>>& elementy, TStrony& strony, QStringList& naglowki) {
  elementy.clear();
  // Starts with one empty page, and `naglowki` has one entry for each page, so the two must grow
  // together.
  strony.assign(1, {});
  naglowki = QStringList{d.Naglowek};
  const qreal gora = s.Gora(), dol = s.Dol();
  const qreal odstepKolumn = s.Mm(8);
  // With 180 mm of text width and an 8 mm gap, a column is 86 mm wide.
  const qreal szerokoscKolumny = (s.Szerokosc() - odstepKolumn) / 2;
  qreal y = gora;
  auto nowaStrona = [&] {
    strony.emplace_back();
    naglowki.push_back(naglowki.back());
    y = gora;
  };
  struct TUlozonaGrupa {
    std::vector<const TUlozony*> Elementy;
    qreal Wysokosc = 0;
  };
  auto Uloz = [&](const TGrupa& g, qreal szerokosc) {
    TUlozonaGrupa u;
    for (const TWiersz& w : g.Wiersze) {
      // The elements are held by pointer, so their addresses stay valid while the vector grows.
      elementy.push_back(s.Uloz(w, szerokosc, kolumny));
      u.Elementy.push_back(elementy.back().get());
    }
    for (std::size_t i = 0; i < u.Elementy.size(); ++i)
      u.Wysokosc += (i ? u.Elementy[i]->Odstep : 0) + u.Elementy[i]->Wysokosc;
    return u;
  };
  for (std::size_t i = 0; i < d.Grupy.size();) {
    const TGrupa& g = d.Grupy[i];
    // An empty page is used as it is, so a document does not begin with a blank one. The header is
    // replaced only after this step, or it would land on the previous page.
    if (g.NowaStrona && !strony.back().empty()) nowaStrona();
    if (!g.Naglowek.isEmpty()) naglowki.back() = g.Naglowek;
    if (kolumny && g.Kolumna) {
      // The run of groups that share the columns, balanced between the two
      // on each page; a group is never split.
      std::vector<TUlozonaGrupa> run;
      std::size_t j = i;
      // A group that asks for a new page ends the run, except the first one, whose request was met
      // above.
      for (; j < d.Grupy.size() && d.Grupy[j].Kolumna && (j == i || !d.Grupy[j].NowaStrona); ++j)
        run.push_back(Uloz(d.Grupy[j], szerokoscKolumny));
      i = j;
      // The height function below reads the first element of each group, so groups without lines
      // must go.
      run.erase(
          std::remove_if(run.begin(), run.end(), [](const TUlozonaGrupa& u) { return u.Elementy.empty(); }),
          run.end());
      const std::size_t n = run.size();
      // Height of groups a to b - 1 stacked in one column. The gap above the first is left out
      // only at the top of a page.
      auto wysokosc = [&](std::size_t a, std::size_t b, bool odGory) {
        qreal w = 0;
        for (std::size_t k = a; k < b; ++k)
          w += (k > a || !odGory ? run[k].Elementy[0]->Odstep : 0) + run[k].Wysokosc;
        return w;
      };
      for (std::size_t a = 0; a < n;) {
        const bool odGory = strony.back().empty();
        const qreal miejsce = dol - y;
        std::size_t m = a, podzial = a;
        // Adds one group at a time and tries each split, keeping the one whose taller column is
        // lowest. With heights 30, 20, 20 and room for 45, gaps aside, the split after the first
        // gives 30 and 40 and fits; after the second it gives 50 and does not.
        for (std::size_t mm = a + 1; mm <= n; ++mm) {
          qreal najlepsza = 0;
          std::size_t najlepszyPodzial = n + 1;
          for (std::size_t p = a; p <= mm; ++p) {
            const qreal h = std::max(wysokosc(a, p, odGory), wysokosc(p, mm, odGory));
            if (h <= miejsce && (najlepszyPodzial > n || h < najlepsza)) {
              najlepsza = h;
              najlepszyPodzial = p;
            }
          }
          // n + 1 stands for "no split fits". More groups only add height, so the search can stop
          // here.
          if (najlepszyPodzial > n) break;
          m = mm;
          podzial = najlepszyPodzial;
        }
        if (m == a) {
          if (odGory) return false;  // taller than a whole column
          // Nothing fits in the rest of this page, so the same groups are tried again on an empty
          // one.
          nowaStrona();
          continue;
        }
        qreal dolKolumn = y;
        for (int kolumna = 0; kolumna < 2; ++kolumna) {
          const std::size_t od = kolumna ? podzial : a, doK = kolumna ? m : podzial;
          const qreal x = kolumna ? szerokoscKolumny + odstepKolumn : 0;
          qreal cy = y;
          for (std::size_t k = od; k < doK; ++k)
            for (std::size_t e = 0; e < run[k].Elementy.size(); ++e) {
              const TUlozony* el = run[k].Elementy[e];
              // The same rule for gaps as in the height function; if they differed, a column could
              // run past the bottom.
              if (e > 0 || k > od || !odGory) cy += el->Odstep;
              strony.back().push_back({el, x, cy});
              cy += el->Wysokosc;
            }
          dolKolumn = std::max(dolKolumn, cy);
        }
        // What follows the columns starts below the longer one.
        y = dolKolumn;
        a = m;
        if (a < n) nowaStrona();
      }
      continue;
    }
    ++i;
    const TUlozonaGrupa u = Uloz(g, s.Szerokosc());
    if (u.Elementy.empty()) continue;
    // A group that fits a page is not split; a longer one flows line by line.
    if (!strony.back().empty() && y + u.Elementy[0]->Odstep + u.Wysokosc > dol && u.Wysokosc <= dol - gora)
      nowaStrona();
    for (const TUlozony* e : u.Elementy) {
      // An empty line only separates paragraphs; a page never starts with one.
      if (strony.back().empty() && e->Wiersz->Styl == TStyl::Zwykly && e->Wiersz->Tekst.trimmed().isEmpty())
        continue;
      qreal odstep = strony.back().empty() ? 0 : e->Odstep;
      // An element is placed on an empty page whatever its height, so the loop moves on even when
      // one is taller than a page.
      if (!strony.back().empty() && y + odstep + e->Wysokosc > dol) {
        nowaStrona();
        odstep = 0;
      }
      strony.back().push_back({e, 0, y + odstep});
      y += odstep + e->Wysokosc;
    }
  }
  return true;
}

}  // namespace

// Returns the number of pages printed and throws EBlad when the device fails. The document must
// stay unchanged until it returns, as the layout points into it.
int Drukuj(const TDokument& d, QPagedPaintDevice& u) {
  const TSkladacz s(u);
  std::vector<std::unique_ptr<TUlozony>> elementy;
  TStrony strony;
  QStringList naglowki;
  // The result can be ignored, because the layout fails only in the two-column case.
  Rozmiesc(d, s, false, elementy, strony, naglowki);
  // Two columns where one would spill onto more pages (a test on one sheet).
  if (std::any_of(d.Grupy.begin(), d.Grupy.end(), [](const TGrupa& g) { return g.Kolumna; })) {
    std::vector<std::unique_ptr<TUlozony>> e2;
    TStrony s2;
    QStringList n2;
    // Columns are taken only if they save a page; with the same number of pages the single column
    // stays.
    if (Rozmiesc(d, s, true, e2, s2, n2) && s2.size() < strony.size()) {
      // Elements and pages must move together, because the pages point to these very elements.
      // Moving the vector leaves the elements at their addresses.
      elementy = std::move(e2);
      strony = std::move(s2);
      naglowki = std::move(n2);
    }
  }

  QPainter p;
  if (!p.begin(&u)) throw EBlad("Nie udało się rozpocząć drukowania.");
  const int stron = static_cast<int>(strony.size());
  for (int i = 0; i < stron; ++i) {
    // Starting the painter opens the first page, so a new one is asked for only from the second
    // on.
    if (i > 0 && !u.newPage()) {
      p.end();
      throw EBlad("Drukowanie przerwane: nie udało się zacząć nowej strony.");
    }
    s.RysujStopke(p, naglowki[i], i + 1, stron);
    for (const TUmieszczony& m : strony[static_cast<std::size_t>(i)]) s.Rysuj(p, *m.Element, m.X, m.Y);
  }
  if (!p.end()) throw EBlad("Drukowanie nie powiodło się.");
  return stron;
}

QByteArray Pdf(const TDokument& d, const QPageLayout& uklad) {
  QByteArray dane;
  QBuffer bufor(&dane);
  bufor.open(QIODevice::WriteOnly);
  {
    // The inner block destroys the writer, which finishes the file, before the buffer is closed
    // and its bytes returned.
    QPdfWriter w(&bufor);
    w.setPageLayout(uklad);
    // Page layout and resolution must be set before Drukuj, which takes its measures from the
    // device at the start.
    w.setResolution(300);
    w.setTitle(d.Tytul);
    w.setCreator(QStringLiteral("Grafinka"));
    Drukuj(d, w);
  }
  bufor.close();
  return dane;
}

QString NazwaPliku(const QString& nazwa) {
  // The two strings match position by position, so a letter added to one needs its partner at the
  // same place in the other.
  static const QString polskie = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  static const QString lacinskie = QStringLiteral("acelnoszzACELNOSZZ");
  QString w;
  for (QChar c : nazwa) {
    const qsizetype i = polskie.indexOf(c);
    if (i >= 0) c = lacinskie[i];
    // Other characters become a single dash, and none at the start: "Żółw 2 (a)" gives "zolw-2-a".
    // The limit of 128 also turns signs such as ² into a dash, though Qt counts them as numbers.
    if (c.isLetterOrNumber() && c.unicode() < 128)
      w += c.toLower();
    else if (!w.isEmpty() && !w.endsWith(u'-'))
      w += u'-';
  }
  while (w.endsWith(u'-')) w.chop(1);
  return w.isEmpty() ? QStringLiteral("rysunek") : w;
}

}  // namespace grafinka::druk
