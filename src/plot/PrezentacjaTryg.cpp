// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/PrezentacjaTryg.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "ui/Bitmapa.h"
#include "ui/Obrazki.h"
#include "ui/Plotno.h"
#include "ui/Zdarzenia.h"

namespace grafinka {

namespace {

void UstawPioro(Plotno& p, const TPioroKlatki& pioro) {
  p.Pioro.Kolor = QColor(pioro.Kolor);
  p.Pioro.Grubosc = pioro.Szerokosc;
  p.Pioro.Styl = pioro.Styl == StylLinii::kropkowana ? StylPiora::kropkowany : StylPiora::ciagly;
}

void UstawPioro(Plotno& p, QRgb kolor) { UstawPioro(p, TPioroKlatki{kolor, 1, StylLinii::ciagla}); }

}  // namespace

void RysujKlatke(QImage& bitmapa, const TKlatka& f, TZapisRysunku* zapis) {
  // The labels are loaded for the bitmap's own pixel ratio; everything else is left to the
  // overload below.
  const qreal stosunek = bitmapa.devicePixelRatio();
  RysujKlatke(
      bitmapa, f, [stosunek](const QString& nazwa) { return WczytajEtykiete(nazwa, stosunek); }, zapis);
}

void RysujKlatke(QImage& bitmapa, const TKlatka& f, const TWczytywanieObrazka& wczytaj,
                 TZapisRysunku* zapis) {
  Plotno p(bitmapa, zapis);
  // A solid 1-pixel vertical line: its column and the rows y1..y2-1 it
  // paints (its end left out).
  struct TPionowa {
    int x = 0, y1 = 0, y2 = 0;
    QRgb kolor = 0;
  };
  auto pionowa = [](const TElementKlatki& e, TPionowa& w) {
    const auto* l = std::get_if<TLiniaKlatki>(&e);
    // A line of no length paints nothing and must be refused here, since the formula below would
    // give it one row. The output is written only on success.
    if (!l || l->A.x != l->B.x || l->A.y == l->B.y || l->Pioro.Szerokosc > 1 ||
        l->Pioro.Styl != StylLinii::ciagla)
      return false;
    // The end point is left out in both directions: from 10 down to 20 the rows are 10..19, from
    // 20 up to 10 they are 11..20, held as y1 = 11 and y2 = 21.
    w = {l->A.x, std::min(l->A.y, l->B.y + 1), std::max(l->B.y, l->A.y + 1), l->Pioro.Kolor};
    return true;
  };
  const std::vector<TElementKlatki>& elementy = f.Elementy;
  std::vector<int> kolumny;
  for (std::size_t i = 0; i < elementy.size(); ++i) {
    // Neighbouring vertical lines of one colour over the same rows (the guide
    // lines, the ticks) are filled together, row by row: the same pixels.
    TPionowa a, b;
    // Looks at the element after the current i and leaves its column in b. The bounds test comes
    // first, so the end of the list is never passed.
    auto dalej = [&] {
      return i + 1 < elementy.size() && pionowa(elementy[i + 1], b) && b.y1 == a.y1 && b.y2 == a.y2 &&
             b.kolor == a.kolor;
    };
    // At least two matching lines are needed; a single one is drawn by the general branch below.
    // The grid lines of RysujOsie form one such group and its ticks another, as their colour and
    // rows differ.
    if (pionowa(elementy[i], a) && dalej()) {
      kolumny.assign(1, a.x);
      do {
        kolumny.push_back(b.x);
        ++i;
      } while (dalej());
      // Now i is the last line of the group, and the loop's own increment steps past it. The pen
      // and the position are left as that line would set them, so the canvas continues as if the
      // lines had been drawn one by one.
      const auto& ostatnia = std::get<TLiniaKlatki>(elementy[i]);
      UstawPioro(p, ostatnia.Pioro);
      p.WypelnijKolumny(kolumny, a.y1, a.y2, QColor(a.kolor));
      p.PrzesunDo(ostatnia.B.x, ostatnia.B.y);
      continue;
    }
    const TElementKlatki& e = elementy[i];
    std::visit(
        [&p, &wczytaj](const auto& el) {
          using T = std::decay_t<decltype(el)>;
          if constexpr (std::is_same_v<T, TTloKlatki>) {
            p.WypelnijProstokat(0, 0, SzerokoscBitmapy, WysokoscBitmapy, QColor(KolorSrebrny));
            UstawPioro(p, TPioroKlatki{KolorZolty, 4, StylLinii::ciagla});
            // The brush is emptied for the outline, which would otherwise cover the silver just
            // filled in, and is set back to solid silver afterwards.
            p.Pedzel.Pusty = true;
            p.Prostokat(0, 0, SzerokoscBitmapy, WysokoscBitmapy);
            UstawPioro(p, KolorSrebrny);
            p.Pedzel = TPedzel{QColor(KolorSrebrny), false};
          } else if constexpr (std::is_same_v<T, TObrazekKlatki>) {
            // Loaded at each use and released at once, like every label picture.
            const QString plik = QString::fromLatin1(el.Obrazek.Plik);
            const QImage obrazekOpisu = wczytaj(plik);
            p.RysujBitmape(el.Obrazek.Miejsce.x, el.Obrazek.Miejsce.y, obrazekOpisu, plik);
          } else if constexpr (std::is_same_v<T, TLiniaKlatki>) {
            UstawPioro(p, el.Pioro);
            p.Linia(el.A.x, el.A.y, el.B.x, el.B.y);
          } else if constexpr (std::is_same_v<T, TOkragKlatki>) {
            UstawPioro(p, el.Kolor);
            // The empty brush stays in force after the circle, so the dot branch sets a whole new
            // brush instead of only a colour.
            p.Pedzel.Pusty = true;
            p.Elipsa(el.x1, el.y1, el.x2, el.y2);
          } else if constexpr (std::is_same_v<T, TLukKlatki>) {
            UstawPioro(p, el.Kolor);
            p.Luk(el.x1, el.y1, el.x2, el.y2, el.Poczatek.x, el.Poczatek.y, el.Koniec.x, el.Koniec.y);
          } else if constexpr (std::is_same_v<T, TKropkaKlatki>) {
            UstawPioro(p, el.Pioro);
            p.Pedzel = TPedzel{QColor(el.Wypelnienie), false};
            p.Elipsa(el.Srodek.x - 3, el.Srodek.y - 3, el.Srodek.x + 3, el.Srodek.y + 3);
          }
        },
        e);
  }
  p.Zakoncz();
}

namespace {

bool Przerwane(const TStan& stan, const TStanRoboczy& roboczy, const TOknoPrezentacji& okno) {
  // Three things end a run: the program closing, a request to break off the drawing, or the window
  // gone. Without a window check the window counts as present.
  return stan.Zamykanie || roboczy.PrzerwijRysowanie || (okno.OknoIstnieje && !okno.OknoIstnieje());
}

// The bitmap to paint into, the area's place and the layout of the kind.
TUkladPrezentacji PrzygotujUklad(TStan& stan, TStanRoboczy& roboczy, const TOknoPrezentacji& okno) {
  // The bitmap normally exists from the title window's creation; a missing or
  // foreign one would make every frame paint into nothing.
  if (!JestBitmapa(stan.BitmapWykresu, SzerokoscBitmapy, WysokoscBitmapy))
    stan.BitmapWykresu = NowaBitmapa(SzerokoscBitmapy, WysokoscBitmapy, StosunekPikseli());
  // The position has to be stored before the layout is computed, since the layout subtracts it
  // from the plot frame's edges.
  roboczy.PozycjaObrazuX = okno.Obszar.Lewa;
  roboczy.PozycjaObrazuY = okno.Obszar.Gorna;
  return ObliczUkladPrezentacji(stan.NrFunkcji, stan.LewaKrawedz, stan.PrawaKrawedz, stan.GornaKrawedz,
                                stan.DolnaKrawedz, roboczy.PozycjaObrazuX, roboczy.PozycjaObrazuY,
                                stan.KatyWStopniach);
}

}  // namespace

WynikPrezentacji PrezentacjaTryg(TStan& stan, TStanRoboczy& roboczy, const TOknoPrezentacji& okno) {
  if (!RodzajTrygonometryczny(stan.NrFunkcji)) return WynikPrezentacji::zakonczona;
  auto przerwana = [&] { return Przerwane(stan, roboczy, okno); };
  auto piszWyniki = [&](const TWynikiPrezentacji& w) {
    if (okno.Wyniki) okno.Wyniki(w);
  };
  auto odczyt = [&](const QString& t) {
    if (okno.Odczyt) okno.Odczyt(t);
  };
  if (przerwana()) return WynikPrezentacji::przerwana;
  const TUkladPrezentacji uklad = PrzygotujUklad(stan, roboczy, okno);
  TPrzebiegPrezentacji przebieg(uklad);
  // Remembers the texts last written, so the fields are touched only on a change. The first write
  // clears what an earlier run left there.
  TWynikiPrezentacji pokazane = przebieg.Wyniki();
  piszWyniki(pokazane);

  // The teacher's hold ends with the run, however it ends.
  TSterowaniePrezentacji& ster = roboczy.Prezentacja;
  // The destructor resets the controls on every way out, including an exception from a missing
  // label picture.
  struct TKoniecSterowania {
    TSterowaniePrezentacji& s;
    ~TKoniecSterowania() { s = TSterowaniePrezentacji{}; }
  } koniecSterowania{ster};
  // Starting from a fresh state keeps an old stop or target from acting on this run.
  ster = TSterowaniePrezentacji{};
  ster.Trwa = true;

  // Paints into the bitmap and updates the texts, but does not copy to the window; the caller does
  // that separately, after its checks.
  auto pokaz = [&](const TKlatka& f) {
    RysujKlatke(stan.BitmapWykresu, f, ZapisWykresu(stan));
    if (f.Wyniki != pokazane) {
      pokazane = f.Wyniki;
      piszWyniki(pokazane);
    }
  };

  for (int i = 1; i <= LiczbaKlatek; ++i) {
    PrzetworzZdarzenia();
    // Handling events may close the window or request a stop, so the state is tested again before
    // painting, and once more after the pause, before copying.
    if (przerwana()) return WynikPrezentacji::przerwana;
    pokaz(przebieg.Klatka(i));
    // Read every frame: the tempo slider may move while the presentation runs.
    Pauza(roboczy.Opoznienie);
    if (przerwana()) return WynikPrezentacji::przerwana;
    if (okno.Obszar.Pokaz) okno.Obszar.Pokaz(stan.BitmapWykresu);
    // The target is set equal to the frame shown, so a later difference means that another frame
    // was asked for while stopped.
    ster.Klatka = ster.Cel = i;
    if (!ster.Zatrzymana) continue;

    odczyt(TekstOdczytu(stan.NrFunkcji, ster.Klatka));
    while (ster.Zatrzymana) {
      Pauza(PauzaZatrzymania);
      if (przerwana()) {
        odczyt(QString());
        return WynikPrezentacji::przerwana;
      }
      // Targets outside the run are brought to its nearest end: 0 shows frame 1 and 140 shows
      // frame 100.
      const int cel = std::clamp(ster.Cel, 1, LiczbaKlatek);
      if (cel == ster.Klatka) continue;
      // The trace and the texts of frame `cel` are those of frames 1..cel.
      przebieg = TPrzebiegPrezentacji(uklad);
      for (int j = 1; j < cel; ++j) przebieg.Klatka(j);
      pokaz(przebieg.Klatka(cel));
      if (okno.Obszar.Pokaz) okno.Obszar.Pokaz(stan.BitmapWykresu);
      ster.Klatka = ster.Cel = cel;
      odczyt(TekstOdczytu(stan.NrFunkcji, cel));
    }
    odczyt(QString());
    // The loop's increment then continues after the frame shown: released at 40 the run goes on
    // with 41, and released at 100 it ends.
    i = ster.Klatka;
  }
  // Reached only by a completed run. It settles the second zero, and the fields are rewritten only
  // if that changed a text.
  const TWynikiPrezentacji& koniec = przebieg.Zakoncz();
  if (koniec != pokazane) piszWyniki(koniec);
  return WynikPrezentacji::zakonczona;
}

WynikPrezentacji AnimujPrzeksztalcenie(TStan& stan, TStanRoboczy& roboczy, const TOknoPrezentacji& okno,
                                       const TPrzeksztalcenie& cel) {
  if (!RodzajTrygonometryczny(stan.NrFunkcji)) return WynikPrezentacji::zakonczona;
  auto przerwana = [&] { return Przerwane(stan, roboczy, okno); };
  if (przerwana()) return WynikPrezentacji::przerwana;
  const TUkladPrezentacji uklad = PrzygotujUklad(stan, roboczy, okno);
  std::vector<TPrzeksztalcenie> kroki = PrzejsciePrzeksztalcenia(cel);
  // With no steps to pass through, the target itself is shown as a single frame, so the bitmap is
  // always painted at least once unless the run is broken off.
  if (kroki.empty()) kroki.push_back(cel);
  for (const TPrzeksztalcenie& krok : kroki) {
    PrzetworzZdarzenia();
    if (przerwana()) return WynikPrezentacji::przerwana;
    // Each frame is computed from the layout, the step and the target alone, with no state carried
    // over as in TPrzebiegPrezentacji. No recorder is passed, so these shapes are not noted.
    RysujKlatke(stan.BitmapWykresu, KlatkaPrzeksztalcenia(uklad, krok, cel));
    Pauza(roboczy.Opoznienie);
    if (przerwana()) return WynikPrezentacji::przerwana;
    if (okno.Obszar.Pokaz) okno.Obszar.Pokaz(stan.BitmapWykresu);
  }
  // The texts describe the target, not the steps on the way, so a run broken off earlier leaves
  // the fields untouched.
  if (okno.Wyniki) okno.Wyniki(WynikiPrzeksztalcenia(stan.NrFunkcji, cel, stan.KatyWStopniach));
  return WynikPrezentacji::zakonczona;
}

}  // namespace grafinka
