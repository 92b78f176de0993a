// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Animacja.h"

#include <cstdint>

#include "plot/RegulyRodzajow.h"
#include "ui/Zdarzenia.h"

namespace grafinka {

namespace {

TWspWykresu& Slot(TStanRoboczy& r, int n) { return r.WspWykresu[static_cast<std::size_t>(n)]; }

bool Rozne(const TStan& s, const TWspWykresu& w) {
  return s.WybraneA != w.A || s.WybraneB != w.B || s.WybraneC != w.C;
}

// Pending events, then the pause of the current tempo; false when the program is closing.
// The program or the working window is closing: the animation stops.
bool Koniec(const TStan& stan, const TStanRoboczy& r) { return stan.Zamykanie || r.PrzerwijRysowanie; }

// Pending events, then the pause of the current tempo; false when the animation must stop.
bool Przerwa(const TStan& stan, const TStanRoboczy& r) {
  if (Koniec(stan, r)) return false;
  PrzetworzZdarzenia();
  Pauza(r.Opoznienie);
  return !Koniec(stan, r);
}

// Phase of the linear animation for one coefficient (A or B).
void FazaLiniowa(TStan& stan, TStanRoboczy& r, const TRysowanieWykresu& rysuj, TLiczba TStan::*wybrany,
                 TLiczba TWspWykresu::*wsp, TLiczba krok) {
  const TLiczba nowa = stan.*wybrany;
  for (int klatka = KlatkiAnimacji; klatka > 0;) {
    --klatka;
    if (!Przerwa(stan, r)) klatka = 0;
    stan.*wybrany = WartoscKlatki(nowa, klatka, krok);
    Slot(r, 1).*wsp = stan.*wybrany;
    if (Koniec(stan, r)) return;
    rysuj(1, 1);
  }
}

void UstawKlatke(TStan& stan, TStanRoboczy& r, const TWspWykresu& nowe, int klatka, TLiczba ka, TLiczba kb,
                 TLiczba kc) {
  stan.WybraneA = WartoscKlatki(nowe.A, klatka, ka);
  stan.WybraneB = WartoscKlatki(nowe.B, klatka, kb);
  stan.WybraneC = WartoscKlatki(nowe.C, klatka, kc);
  Slot(r, 1) = TWspWykresu{stan.WybraneA, stan.WybraneB, stan.WybraneC};
}

}  // namespace

void Animuj(TStan& stan, TStanRoboczy& r, const TRysowanieWykresu& rysuj) {
  if (r.LicznikWykresow == 0) {
    ZapamietajWykres(stan, r, 1);
    rysuj(1, 1);
    r.LicznikWykresow = 1;
    return;
  }
  bool zmiana = false;
  if (r.LicznikWykresow == 1) {
    zmiana = Rozne(stan, Slot(r, 1));
  } else if (r.LicznikWykresow == 2 || r.LicznikWykresow == 3) {
    // Left over from several-graph mode: start from the graph drawn last.
    const TWspWykresu& ostatni = Slot(r, r.LicznikWykresow);
    if (Rozne(stan, ostatni)) {
      Slot(r, 1) = ostatni;
      zmiana = true;
    }
  }
  if (!zmiana) {
    r.LicznikWykresow = 1;
    return;
  }
  const TLiczba ka = KrokAnimacji(stan.WybraneA, Slot(r, 1).A);
  const TLiczba kb = KrokAnimacji(stan.WybraneB, Slot(r, 1).B);
  const TLiczba kc = KrokAnimacji(stan.WybraneC, Slot(r, 1).C);

  if (const TRegulyRodzaju* k = RegulyRodzaju(stan.NrFunkcji); k && k->ObrotPrzesuniecie) {
    // The line turns about its point on OY, then moves parallel to itself.
    if (stan.WybraneA != Slot(r, 1).A) FazaLiniowa(stan, r, rysuj, &TStan::WybraneA, &TWspWykresu::A, ka);
    if (!Koniec(stan, r) && stan.WybraneB != Slot(r, 1).B)
      FazaLiniowa(stan, r, rysuj, &TStan::WybraneB, &TWspWykresu::B, kb);
  } else {
    const TWspWykresu nowe{stan.WybraneA, stan.WybraneB, stan.WybraneC};
    for (int klatka = KlatkiAnimacji; klatka > 0;) {
      --klatka;
      if (!Przerwa(stan, r)) klatka = 0;
      UstawKlatke(stan, r, nowe, klatka, ka, kb, kc);
      if (Koniec(stan, r)) break;
      try {
        rysuj(1, 1);
      } catch (const EPrzepelnienie&) {
        // A frame that cannot be drawn is skipped; the next one goes on.
        if (klatka > 0) {
          --klatka;
          UstawKlatke(stan, r, nowe, klatka, ka, kb, kc);
        }
      }
    }
  }
  r.LicznikWykresow = 1;
}

}  // namespace grafinka
