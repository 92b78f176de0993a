// SPDX-License-Identifier: GPL-3.0-or-later
#include "druk/Dokument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <memory>

#include "druk/Zapis.h"
#include "settings/Lekcja.h"

namespace grafinka::druk {

void WczytajCzcionkiProgramu() {
  const QDir katalog(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& plik : katalog.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
    QFontDatabase::addApplicationFont(katalog.filePath(plik));
}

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

QFont Czcionka(TStyl s) {
  QFont f(Rodzina);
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
    default:
      break;
  }
  return f;
}

QFont CzcionkaStopki() {
  QFont f(Rodzina);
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

struct TUlozony {
  const TWiersz* Wiersz;
  std::unique_ptr<QTextLayout> Uklad;  // null for a picture
  qreal Odstep = 0;
  qreal Wysokosc = 0;
  qreal Wciecie = 0;  // where the text starts
  qreal Kratka = 0;   // side of the box to tick (answers)
};

struct TUmieszczony {
  const TUlozony* Element;
  qreal Y;
};

class TSkladacz {
 public:
  explicit TSkladacz(QPagedPaintDevice& u) : u_(u), mm_(u.logicalDpiY() / 25.4) {}

  qreal Mm(qreal mm) const { return mm * mm_; }
  qreal Szerokosc() const { return u_.width(); }

  // Area for the body between the running header and the page number.
  qreal Gora() const { return QFontMetricsF(CzcionkaStopki(), &u_).height() + Mm(5); }
  qreal Dol() const { return u_.height() - QFontMetricsF(CzcionkaStopki(), &u_).height() - Mm(4); }

  std::unique_ptr<TUlozony> Uloz(const TWiersz& w) const {
    auto e = std::make_unique<TUlozony>();
    e->Wiersz = &w;
    e->Odstep = Mm(OdstepMm(w.Styl));
    if (w.Styl == TStyl::Obraz) {
      const QSizeF logiczny = w.Obraz.deviceIndependentSize();
      e->Wysokosc = logiczny.width() > 0 ? Szerokosc() * logiczny.height() / logiczny.width() : 0;
      return e;
    }
    const QFont f = Czcionka(w.Styl);
    const QFontMetricsF fm(f, &u_);
    if (w.Styl == TStyl::Odpowiedz) {
      e->Kratka = fm.height() * 0.8;
      e->Wciecie = Mm(6) + e->Kratka + Mm(2.5);
    } else if (w.Styl == TStyl::Klucz) {
      e->Wciecie = Mm(6);
    }
    // Paper shows the notation as mathematics (π, x², √3), the screen as stored.
    const TZapis zapis = ZapisMatematyczny(w.Tekst);
    e->Uklad = std::make_unique<QTextLayout>(zapis.Tekst, f, &u_);
    e->Uklad->setFormats(zapis.Formaty);
    QTextOption opcje;
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (w.Styl == TStyl::Podpis) opcje.setAlignment(Qt::AlignHCenter);
    e->Uklad->setTextOption(opcje);
    e->Uklad->setCacheEnabled(true);
    e->Uklad->beginLayout();
    qreal y = 0;
    while (true) {
      QTextLine l = e->Uklad->createLine();
      if (!l.isValid()) break;
      l.setLineWidth(Szerokosc() - e->Wciecie);
      l.setPosition(QPointF(0, y));
      y += l.height();
    }
    e->Uklad->endLayout();
    e->Wysokosc = std::max(y, fm.height());
    // Room to write by hand above the line.
    if (w.Styl == TStyl::Pole) e->Wysokosc = std::max(e->Wysokosc, Mm(8));
    if (w.Styl == TStyl::Tytul) e->Wysokosc += Mm(2);
    return e;
  }

  void Rysuj(QPainter& p, const TUlozony& e, qreal y) const {
    const TWiersz& w = *e.Wiersz;
    if (w.Styl == TStyl::Obraz) {
      // JPEG would blur the one-pixel lines and dots of a graph.
      p.setRenderHint(QPainter::LosslessImageRendering);
      p.drawImage(QRectF(0, y, Szerokosc(), e.Wysokosc), w.Obraz);
      return;
    }
    const qreal gora = y + e.Wysokosc - e.Uklad->boundingRect().height();
    p.setPen(Qt::black);
    e.Uklad->draw(&p, QPointF(e.Wciecie, gora));
    if (e.Kratka > 0 && e.Uklad->lineCount() > 0) {
      const QTextLine l = e.Uklad->lineAt(0);
      const qreal srodek = gora + l.y() + l.ascent() - QFontMetricsF(Czcionka(w.Styl), &u_).xHeight() / 2;
      QPen pioro(Qt::black);
      pioro.setWidthF(Mm(0.3));
      p.setPen(pioro);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(Mm(6), srodek - e.Kratka / 2, e.Kratka, e.Kratka));
    }
    if (w.Styl == TStyl::Pole && e.Uklad->lineCount() > 0) {
      const QTextLine l = e.Uklad->lineAt(e.Uklad->lineCount() - 1);
      const qreal bazowa = gora + l.y() + l.ascent() + Mm(0.8);
      QPen pioro(Qt::black);
      pioro.setWidthF(Mm(0.25));
      p.setPen(pioro);
      p.drawLine(QPointF(l.naturalTextWidth() + Mm(2), bazowa), QPointF(Szerokosc(), bazowa));
    }
  }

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

QString Litera(int nr) { return QString(QChar(u'A' + nr - 1)); }

int Dobra(const TPytanie& p) { return p.NrDobrej >= 1 && p.NrDobrej <= 4 ? p.NrDobrej : 0; }

QString Tekst(const TTekst<250>& t) { return QString::fromStdString(t.Utf8()); }

}  // namespace

int PokazanePytania(const TUstawienia& r) {
  int n = 0;
  while (n < static_cast<int>(r.Pytania.size()) && r.Pytania[static_cast<std::size_t>(n)].Tresc.Dlugosc != 0)
    ++n;
  return n;
}

TDokument ArkuszTestu(int rodzaj, const TUstawienia& r, bool klucz) {
  const int n = PokazanePytania(r);
  if (n == 0) throw EPustyDokument("Ten test nie ma jeszcze pytań. Nie ma czego drukować.");
  const QString nazwa = QString::fromUtf8(NazwaRodzaju(rodzaj));
  int mozliwe = 0;
  for (int q = 0; q < n; ++q)
    if (Dobra(r.Pytania[static_cast<std::size_t>(q)])) ++mozliwe;

  TDokument d;
  d.Tytul = QStringLiteral("Test: ") + nazwa;
  d.Naglowek = nazwa + QStringLiteral(" – test");
  TGrupa gora;
  gora.Wiersze = {
      {TStyl::Tytul, d.Tytul, {}},
      {TStyl::Pole, QString::fromUtf8("Imię i nazwisko:"), {}},
      {TStyl::Pole, QStringLiteral("Klasa:"), {}},
      {TStyl::Pole, QStringLiteral("Data:"), {}},
      {TStyl::Pytanie, QString::fromUtf8("Przy każdym pytaniu zaznacz krzyżykiem jedną odpowiedź."), {}},
      {TStyl::Zwykly, QString::fromUtf8("Punktów można uzyskać: %1").arg(mozliwe), {}}};
  d.Grupy.push_back(std::move(gora));
  for (int q = 0; q < n; ++q) {
    const TPytanie& p = r.Pytania[static_cast<std::size_t>(q)];
    TGrupa g;
    g.Wiersze.push_back({TStyl::Pytanie, QStringLiteral("%1. ").arg(q + 1) + Tekst(p.Tresc), {}});
    for (int k = 1; k <= 4; ++k)
      g.Wiersze.push_back(
          {TStyl::Odpowiedz,
           Litera(k) + QStringLiteral(". ") + Tekst(p.Odpowiedzi[static_cast<std::size_t>(k - 1)]),
           {}});
    d.Grupy.push_back(std::move(g));
  }
  d.Grupy.push_back({{{TStyl::Pole, QString::fromUtf8("Uzyskane punkty:"), {}}}, false});
  if (klucz) {
    TGrupa g;
    g.NowaStrona = true;
    g.Wiersze.push_back({TStyl::Tytul, QString::fromUtf8("Klucz odpowiedzi"), {}});
    g.Wiersze.push_back({TStyl::Zwykly, d.Tytul, {}});
    for (int q = 0; q < n; ++q) {
      const int dobra = Dobra(r.Pytania[static_cast<std::size_t>(q)]);
      g.Wiersze.push_back(
          {TStyl::Klucz,
           QStringLiteral("%1. ").arg(q + 1) + (dobra ? Litera(dobra) : QString::fromUtf8("brak")),
           {}});
    }
    g.Wiersze.push_back({TStyl::Pytanie, QString::fromUtf8("Punktów można uzyskać: %1").arg(mozliwe), {}});
    d.Grupy.push_back(std::move(g));
  }
  return d;
}

QStringList LinieZadan(const TUstawienia& r) {
  QStringList l;
  for (const auto& z : r.Zadania) l << QString::fromStdString(z.Utf8());
  return l;
}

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
    if (pusta && tekstWAkapicie) {
      d.Grupy.push_back(std::move(akapit));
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
  qsizetype koniec = linie.size();
  while (koniec > 0 && linie[koniec - 1].trimmed().isEmpty()) --koniec;
  if (koniec == 0) throw EPustyDokument("Nie ma jeszcze tekstu zadań. Nie ma czego drukować.");
  const QString nazwa = QString::fromUtf8(NazwaRodzaju(rodzaj));
  qsizetype odpowiedzi = PoczatekOdpowiedzi(linie.mid(0, koniec));
  if (odpowiedzi < 0) odpowiedzi = koniec;
  TDokument d;
  d.Tytul = QStringLiteral("Zadania: ") + nazwa;
  d.Naglowek = nazwa + QStringLiteral(" – zadania");
  d.Grupy.push_back({{{TStyl::Tytul, d.Tytul, {}}}, false});
  qsizetype tresc = odpowiedzi;
  while (tresc > 0 && linie[tresc - 1].trimmed().isEmpty()) --tresc;
  DodajAkapity(d, linie, 0, tresc, false);
  if (klucz && odpowiedzi + 1 < koniec) {
    d.Grupy.push_back({{{TStyl::Tytul, QString::fromUtf8("Odpowiedzi do zadań"), {}},
                        {TStyl::Zwykly, d.Tytul, {}}},
                       true});
    DodajAkapity(d, linie, odpowiedzi + 1, koniec, false);
  }
  return d;
}

TDokument ArkuszRysunku(const QString& nazwa, const QImage& rysunek, const QStringList& wzory) {
  TDokument d;
  d.Tytul = nazwa;
  d.Naglowek = nazwa + QStringLiteral(" – rysunek");
  TGrupa g{{{TStyl::Tytul, nazwa, {}}, {TStyl::Obraz, {}, rysunek}}, false};
  for (const QString& w : wzory) g.Wiersze.push_back({TStyl::Podpis, w, {}});
  d.Grupy.push_back(std::move(g));
  return d;
}

QPageLayout UkladStrony() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

int Drukuj(const TDokument& d, QPagedPaintDevice& u) {
  const TSkladacz s(u);
  std::vector<std::unique_ptr<TUlozony>> elementy;
  std::vector<std::vector<TUmieszczony>> strony(1);
  const qreal gora = s.Gora(), dol = s.Dol();
  qreal y = gora;
  auto nowaStrona = [&] {
    strony.emplace_back();
    y = gora;
  };
  for (const TGrupa& g : d.Grupy) {
    std::vector<const TUlozony*> grupa;
    for (const TWiersz& w : g.Wiersze) {
      elementy.push_back(s.Uloz(w));
      grupa.push_back(elementy.back().get());
    }
    if (grupa.empty()) continue;
    if (g.NowaStrona && !strony.back().empty()) nowaStrona();
    qreal wysokosc = 0;
    for (std::size_t i = 0; i < grupa.size(); ++i)
      wysokosc += (i ? grupa[i]->Odstep : 0) + grupa[i]->Wysokosc;
    // A group that fits a page is not split; a longer one flows line by line.
    if (!strony.back().empty() && y + grupa[0]->Odstep + wysokosc > dol && wysokosc <= dol - gora)
      nowaStrona();
    for (const TUlozony* e : grupa) {
      // An empty line only separates paragraphs; a page never starts with one.
      if (strony.back().empty() && e->Wiersz->Styl == TStyl::Zwykly && e->Wiersz->Tekst.trimmed().isEmpty())
        continue;
      qreal odstep = strony.back().empty() ? 0 : e->Odstep;
      if (!strony.back().empty() && y + odstep + e->Wysokosc > dol) {
        nowaStrona();
        odstep = 0;
      }
      strony.back().push_back({e, y + odstep});
      y += odstep + e->Wysokosc;
    }
  }

  QPainter p;
  if (!p.begin(&u)) throw EBlad("Nie udało się rozpocząć drukowania.");
  const int stron = static_cast<int>(strony.size());
  for (int i = 0; i < stron; ++i) {
    if (i > 0 && !u.newPage()) {
      p.end();
      throw EBlad("Drukowanie przerwane: nie udało się zacząć nowej strony.");
    }
    s.RysujStopke(p, d.Naglowek, i + 1, stron);
    for (const TUmieszczony& m : strony[static_cast<std::size_t>(i)]) s.Rysuj(p, *m.Element, m.Y);
  }
  if (!p.end()) throw EBlad("Drukowanie nie powiodło się.");
  return stron;
}

QByteArray Pdf(const TDokument& d, const QPageLayout& uklad) {
  QByteArray dane;
  QBuffer bufor(&dane);
  bufor.open(QIODevice::WriteOnly);
  {
    QPdfWriter w(&bufor);
    w.setPageLayout(uklad);
    w.setResolution(300);
    w.setTitle(d.Tytul);
    w.setCreator(QStringLiteral("Grafinka"));
    Drukuj(d, w);
  }
  bufor.close();
  return dane;
}

QString NazwaPliku(const QString& nazwa) {
  static const QString polskie = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
  static const QString lacinskie = QStringLiteral("acelnoszzACELNOSZZ");
  QString w;
  for (QChar c : nazwa) {
    const qsizetype i = polskie.indexOf(c);
    if (i >= 0) c = lacinskie[i];
    if (c.isLetterOrNumber() && c.unicode() < 128)
      w += c.toLower();
    else if (!w.isEmpty() && !w.endsWith(u'-'))
      w += u'-';
  }
  while (w.endsWith(u'-')) w.chop(1);
  return w.isEmpty() ? QStringLiteral("rysunek") : w;
}

}  // namespace grafinka::druk
