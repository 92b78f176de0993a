// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Uklad.h"

#include <QHash>
#include <QPoint>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "ui/Bitmapa.h"
#include "ui/Ksztalty.h"
#include "ui/Obrazki.h"
#include "ui/Pamiec.h"
#include "ui/Plotno.h"
#include "ui/Srodowisko.h"

namespace grafinka {

namespace {

void Ramka(Plotno& p, const QColor& kolor) {
  // The brush is hollow here so that the frame does not cover graphs kept from earlier drawings.
  // Afterwards the pen and brush are left thin and silver for whatever is painted next.
  p.Pedzel.Pusty = true;
  p.Pioro = TPioro{kolor, 4, StylPiora::ciagly};
  p.Prostokat(0, 0, SzerokoscBitmapy, WysokoscBitmapy);
  p.Pioro = TPioro{QColor(kolor::srebrny), 1, StylPiora::ciagly};
  p.Pedzel = TPedzel{QColor(kolor::srebrny), false};
}

void Pokaz(Plotno& p, const TObszarRysunku& obszar) {
  // Painting is finished before the image is handed out, so this is the last step of a drawing. An
  // area without a Pokaz function is simply not copied.
  p.Zakoncz();
  if (obszar.Pokaz) obszar.Pokaz(p.Obraz());
}

// Round((a - b) * skala) for four-decimal values, halves to even.
int Odcinek(TLiczba a, TLiczba b, TLiczba skala) {
  // Subtracting in long double avoids integer overflow for limits far apart. Both factors are in
  // ten-thousandths, hence 1.0e8: a length of 5 at 40 pixels per unit is 50000 · 400000 / 1.0e8 =
  // 200 pixels.
  long double d = static_cast<long double>(a.n) - static_cast<long double>(b.n);
  return ZaokraglijPiksel(d * static_cast<long double>(skala.n) / 1.0e8L);
}

// Window position -> bitmap position.
struct Przesuniecie {
  int x, y;
  // Copies the position at construction, so PozycjaObrazuX/Y must already be set for the current
  // area.
  explicit Przesuniecie(const TStanRoboczy& r) : x(r.PozycjaObrazuX), y(r.PozycjaObrazuY) {}
};

void Etykieta(Plotno& p, const Przesuniecie& o, const char* plik, int x, int y) {
  QImage b = WczytajEtykiete(QString::fromLatin1(plik), p.Stosunek());
  p.RysujBitmape(x - o.x, y - o.y, b, QString::fromLatin1(plik));
}

// A label as the canvas draws it: its opaque box and any glyph pixels that
// fall outside the box. Rendered once per text and colour, then replayed;
// aliased text at an integer offset gives the same pixels wherever it is drawn.
// On a scaled bitmap the label is rendered at the ratio with its corner on a
// device pixel and replayed there from the device pixel of its corner: the
// text as if drawn at the nearest device pixel.
struct TObrazOpisu {
  QImage pudelko;
  std::vector<std::pair<QPoint, QRgb>> poza;  // offsets from the box's top-left
  QImage urzadzenia;                          // on a scaled bitmap: every pixel drawn, the rest Znacznik
  QPoint przesuniecie;                        // its top-left in device pixels from the label's corner
};

constexpr QRgb Znacznik = 0xFF010203u;

struct TKluczOpisu {
  QString tekst, rodzina;
  QRgb kolor, tlo;
  int piksele;
  int czwartkiStosunku;  // 4 x the ratio
  bool operator==(const TKluczOpisu&) const = default;
};

struct SkrotOpisu {
  std::size_t operator()(const TKluczOpisu& k) const {
    return qHashMulti(0, k.tekst, k.rodzina, k.kolor, k.tlo, k.piksele, k.czwartkiStosunku);
  }
};

// The distinct labels of a long session are bounded.
struct TPamiecOpisow : TPamiec<TKluczOpisu, TObrazOpisu, SkrotOpisu> {
  TPamiecOpisow() : TPamiec(1000) {}
};

// Without an environment a label is rendered for its one use.
const TObrazOpisu& ObrazOpisu(const Plotno& wzor, const QString& tekst,
                              std::optional<TObrazOpisu>& bezPamieci) {
  TSrodowisko* s = TSrodowisko::Biezace();
  TPamiecOpisow* pamiec = s ? &s->Pamiec<TPamiecOpisow>(TRodzajPamieci::opisy) : nullptr;
  const qreal d = wzor.Stosunek();
  const TKluczOpisu klucz{tekst,
                          wzor.Czcionka.Rodzina,
                          wzor.Czcionka.Kolor.rgb(),
                          wzor.Pedzel.Kolor.rgb(),
                          wzor.Czcionka.WysokoscPikseli(),
                          static_cast<int>(std::lround(d * 4))};
  if (pamiec)
    if (const TObrazOpisu* o = pamiec->Znajdz(klucz)) return *o;

  constexpr int M = 8;  // at every ratio in steps of 0.25 a whole number of device pixels
  const QSize r = wzor.RozmiarTekstu(tekst);
  // The label drawn at (M, M) on the marker colour, at the canvas's ratio.
  QImage obraz = NowaBitmapa(r.width() + 2 * M, r.height() + 2 * M, d);
  obraz.fill(Znacznik);
  {
    Plotno q(obraz);
    q.Czcionka = wzor.Czcionka;
    q.Pedzel = wzor.Pedzel;
    q.Tekst(M, M, tekst);
  }
  if (d != 1) {
    QRect uzyte;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x)
        if (obraz.pixel(x, y) != Znacznik) uzyte |= QRect(x, y, 1, 1);
    TObrazOpisu o;
    const int Md = static_cast<int>(std::lround(M * d));
    o.urzadzenia = obraz.copy(uzyte);
    o.urzadzenia.setDevicePixelRatio(1);
    o.przesuniecie = uzyte.topLeft() - QPoint(Md, Md);
    return pamiec ? pamiec->Wstaw(klucz, std::move(o)) : bezPamieci.emplace(std::move(o));
  }
  TObrazOpisu o;
  o.pudelko = obraz.copy(M, M, r.width(), r.height());
  const QRect pudelko(M, M, r.width(), r.height());
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (!pudelko.contains(x, y) && obraz.pixel(x, y) != Znacznik)
        o.poza.push_back({QPoint(x - M, y - M), obraz.pixel(x, y)});
  return pamiec ? pamiec->Wstaw(klucz, std::move(o)) : bezPamieci.emplace(std::move(o));
}

// The rows y1..y2-1 (exclusive) a vertical line from y1 to y2 paints: its end is left out.
std::pair<int, int> Pionowy(int y1, int y2) {
  // From 10 to 14 the rows are 10..13, returned as {10, 14}; from 14 to 10 they are 14..11,
  // returned as {11, 15}. Equal ends paint nothing.
  if (y2 > y1) return {y1, y2};
  if (y2 < y1) return {y2 + 1, y1 + 1};
  return {y1, y1};
}

void Opis(Plotno& p, int x, int y, TLiczba v) {
  const qreal d = p.Stosunek();
  // A ratio off the quarter steps has no device pixel at the margin's corner: drawn directly.
  if (d != 1 && std::abs(d * 4 - std::round(d * 4)) > 1e-9) {
    p.Tekst(x, y, TekstOpisu(v));
    return;
  }
  std::optional<TObrazOpisu> bezPamieci;
  const QString tekst = TekstOpisu(v);
  const TObrazOpisu& o = ObrazOpisu(p, tekst, bezPamieci);
  p.TekstZObrazu(x, y, tekst);
  if (d != 1) {
    p.NalozPiksele(x, y, o.przesuniecie, o.urzadzenia, Znacznik);
  } else {
    p.RysujBitmape(x, y, o.pudelko);
    for (const auto& [d, k] : o.poza) p.UstawPiksel(x + d.x(), y + d.y(), QColor::fromRgb(k));
  }
  p.KoniecTekstuZObrazu();
}

}  // namespace

QString TekstOpisu(TLiczba v) {
  // The decimals follow the fraction of the count, never a floating difference.
  const long long f = std::llabs(v.n % 10000);
  int d = 0;
  if (f == 0)
    d = 0;
  else if (f >= 1000)
    d = 1;
  else if (f >= 100)
    d = 2;
  else
    d = 3;
  return QString::fromStdString(TekstStaly(v, d));
}

QImage& PrzygotowanaBitmapa(TStan& stan) {
  QImage& b = stan.BitmapWykresu;
  if (!JestBitmapa(b, SzerokoscBitmapy, WysokoscBitmapy)) {
    b = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, StosunekPikseli());
    b.fill(QColor(kolor::srebrny));
    ZapisWykresu(stan)->Wyczysc(b, kolor::srebrny);
  }
  return b;
}

TZapisRysunku* ZapisWykresu(TStan& stan) {
  if (!stan.ZapisWykresu) stan.ZapisWykresu = std::make_shared<TZapisRysunku>();
  return stan.ZapisWykresu.get();
}

void CzyscObszar(TStan& stan, TStanRoboczy& roboczy, const TObszarRysunku& obszar) {
  roboczy.PozycjaObrazuX = obszar.Lewa;
  roboczy.PozycjaObrazuY = obszar.Gorna;
  {
    QImage& bitmapa = PrzygotowanaBitmapa(stan);
    WypelnijPiksele(bitmapa, bitmapa.rect(), kolor::srebrny);
    ZapisWykresu(stan)->Wyczysc(bitmapa, kolor::srebrny);
    Plotno p(stan.BitmapWykresu, ZapisWykresu(stan));
    Ramka(p, KolorTlaPodpowiedzi());
    Pokaz(p, obszar);
  }
  roboczy.LicznikWykresow = 0;
  stan.Przesuniety = TakNie::nie;
  stan.UkladNarysowany = TakNie::nie;
  stan.WybraneA = stan.WybraneB = stan.WybraneC = BrakWartosci;
}

void RysujUklad(TStan& stan, TStanRoboczy& roboczy, const TSkala& skala, const TObszarRysunku& obszar,
                TPokazanie pokazanie) {
  roboczy.PozycjaObrazuX = obszar.Lewa;
  roboczy.PozycjaObrazuY = obszar.Gorna;
  QImage& bitmapa = PrzygotowanaBitmapa(stan);
  const bool czysc = roboczy.IleWykresow == IleWykresowT::jeden || stan.Przesuniety == TakNie::tak ||
                     (roboczy.IleWykresow == IleWykresowT::kilka && roboczy.LicznikWykresow == 0) ||
                     roboczy.ZmianaSkali == TakNie::tak || roboczy.ZmianaPodzialki == TakNie::tak ||
                     roboczy.TrybEdycji == TakNie::tak;
  if (czysc) {
    WypelnijPiksele(bitmapa, bitmapa.rect(), kolor::srebrny);
    ZapisWykresu(stan)->Wyczysc(bitmapa, kolor::srebrny);
  }
  Plotno p(bitmapa, ZapisWykresu(stan));
  Ramka(p, QColor(kolor::zolty));
  RysujSiatke(p, roboczy, skala);
  RysujOpisy(p, roboczy, skala);
  RysujKreski(p, roboczy, skala);
  RysujOsX(p, roboczy, skala, stan);
  RysujOsY(p, roboczy, skala, stan);
  if (pokazanie == TPokazanie::zPokazaniem) Pokaz(p, obszar);
}

TSiatkaUkladu SiatkaUkladu(const TSkala& s) {
  const int OX = s.PrzecieciePxX, OY = s.PrzecieciePxY;
  TSiatkaUkladu g;
  g.SiatkaLewa = s.ZakresXmin.n >= 0 ? OX : OX - std::abs(Odcinek(s.PrzeciecieX, s.ZakresXmin, s.SkalaX));
  g.SiatkaPrawa = s.ZakresXmax.n > 0 ? OX + Odcinek(s.ZakresXmax, s.PrzeciecieX, s.SkalaX) : OX;
  g.SiatkaDolna = s.ZakresYmin.n >= 0 ? OY : OY + std::abs(Odcinek(s.PrzeciecieY, s.ZakresYmin, s.SkalaY));
  g.SiatkaGorna = s.ZakresYmax.n > 0 ? OY - Odcinek(s.ZakresYmax, s.PrzeciecieY, s.SkalaY) : OY;
  return g;
}

void RysujSiatke(Plotno& p, const TStanRoboczy& r, const TSkala& s) {
  const int OX = s.PrzecieciePxX, OY = s.PrzecieciePxY;
  const TSiatkaUkladu g = SiatkaUkladu(s);
  const Przesuniecie o(r);
  const int L = g.SiatkaLewa - o.x, P = g.SiatkaPrawa - o.x;
  const int D = g.SiatkaDolna - o.y, G = g.SiatkaGorna - o.y;
  p.Pioro = TPioro{QColor(kolor::szary), 1, StylPiora::ciagly};
  p.PrzesunDo(L, D);
  p.LiniaDo(L, G);
  p.LiniaDo(P, G);
  p.LiniaDo(P, D);
  p.LiniaDo(L, D);

  // Grid lines stop short of the axes. The vertical ones share their two
  // spans and their colour, so they are filled together, row by row.
  const int ox = OX - o.x, oy = OY - o.y;
  std::vector<int> xs;
  for (int i = 0; i < RozmiarListySiatki && s.LinieXPx[i] != 0; ++i)
    if (s.LinieXPx[i] != OX) xs.push_back(s.LinieXPx[i] - o.x);
  for (const auto& [y1, y2] : {std::pair{D, oy + 4}, std::pair{oy - 5, G}}) {
    const auto [gora, dol] = Pionowy(y1, y2);
    p.WypelnijKolumny(xs, gora, dol, p.Pioro.Kolor);
  }
  if (!xs.empty()) p.PrzesunDo(xs.back(), G);
  for (int i = 0; i < RozmiarListySiatki && s.LinieYPx[i] != 0; ++i) {
    if (s.LinieYPx[i] == OY) continue;
    const int y = s.LinieYPx[i] - o.y;
    p.Linia(L, y, ox - 5, y);
    p.Linia(ox + 5, y, P, y);
  }
}

void RysujOpisy(Plotno& p, const TStanRoboczy& r, const TSkala& s) {
  const Przesuniecie o(r);
  const int OX = s.PrzecieciePxX, OY = s.PrzecieciePxY;
  p.Czcionka.Rodzina = QStringLiteral("MS Sans Serif");
  p.Czcionka.Rozmiar = 10;
  p.Czcionka.Wysokosc = 0;
  p.Czcionka.Pogrubiona = false;
  p.Pedzel = TPedzel{QColor(kolor::srebrny), false};

  p.Czcionka.Kolor = QColor(kolor::niebieski);
  for (int i = 0; i < RozmiarListySiatki && s.LinieXPx[i] != 0; ++i) {
    const int x = s.LinieXPx[i];
    // The label at the crossing is drawn even when it is 0, moved right to clear the axis and its
    // 5-pixel ticks. Elsewhere 0 means "no label": the scale stores it for odd steps, so every
    // second line is labelled.
    if (x == OX)
      Opis(p, x + 7 - o.x, OY - 20 - o.y, s.OpisyX[i]);
    else if (s.OpisyX[i].n != 0)
      Opis(p, x - 4 - o.x, OY - 20 - o.y, s.OpisyX[i]);
  }
  p.Czcionka.Kolor = QColor(kolor::bordowy);
  for (int i = 0; i < RozmiarListySiatki && s.LinieYPx[i] != 0; ++i) {
    const int y = s.LinieYPx[i];
    // At the crossing the label goes just below the OX axis, while the OX label for the same point
    // starts 20 pixels above it.
    if (y == OY)
      Opis(p, OX + 7 - o.x, y + 2 - o.y, s.OpisyY[i]);
    else if (s.OpisyY[i].n != 0)
      Opis(p, OX + 7 - o.x, y - 8 - o.y, s.OpisyY[i]);
  }
}

void RysujKreski(Plotno& p, const TStanRoboczy& r, const TSkala& s) {
  const Przesuniecie o(r);
  const int OX = s.PrzecieciePxX, OY = s.PrzecieciePxY;
  p.Pioro = TPioro{QColor(kolor::niebieski), 1, StylPiora::ciagly};
  for (int i = 0; i < RozmiarListySiatki && s.LinieXPx[i] != 0; ++i) {
    const int x = s.LinieXPx[i];
    // The crossing gets no tick, as the axis itself passes there; negative pixels are skipped
    // without ending the list.
    if (x > 0 && x != OX) p.Linia(x - o.x, OY - 5 - o.y, x - o.x, OY + 5 - o.y);
  }
  p.Pioro = TPioro{QColor(kolor::bordowy), 1, StylPiora::ciagly};
  for (int i = 0; i < RozmiarListySiatki && s.LinieYPx[i] != 0; ++i) {
    const int y = s.LinieYPx[i];
    if (y > 0 && y != OY) p.Linia(OX - 5 - o.x, y - o.y, OX + 5 - o.x, y - o.y);
  }
}

void RysujOsX(Plotno& p, const TStanRoboczy& r, const TSkala& s, const TStan& stan) {
  const Przesuniecie o(r);
  const int OY = s.PrzecieciePxY;
  Etykieta(p, o, "SX.bmp", stan.PrawaKrawedz + 25, OY - 8);
  Etykieta(p, o, "X.bmp", stan.PrawaKrawedz + 22, OY - 19);
  p.Pioro = TPioro{QColor(kolor::niebieski), 1, StylPiora::ciagly};
  // Uses the frame edges rather than the grid limits, so the axis reaches beyond the grid. It is
  // drawn after the pictures because it runs up to the left edge of SX.bmp.
  p.Linia(stan.LewaKrawedz - 5 - o.x, OY - o.y, stan.PrawaKrawedz + 26 - o.x, OY - o.y);
}

void RysujOsY(Plotno& p, const TStanRoboczy& r, const TSkala& s, const TStan& stan) {
  const Przesuniecie o(r);
  const int OX = s.PrzecieciePxX;
  Etykieta(p, o, "SY.bmp", OX - 8, stan.GornaKrawedz - 32);
  Etykieta(p, o, "Y.bmp", OX + 10, stan.GornaKrawedz - 32);
  p.Pioro = TPioro{QColor(kolor::bordowy), 1, StylPiora::ciagly};
  // Drawn last for the same reason: it ends 30 pixels above the frame, and SY.bmp starts 32 above
  // it.
  p.Linia(OX - o.x, stan.DolnaKrawedz + 5 - o.y, OX - o.x, stan.GornaKrawedz - 30 - o.y);
}

}  // namespace grafinka
