// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rysunek.h"

#include <array>

#include "liczba/Bledy.h"
#include "plot/PrezentacjaTryg.h"
#include "plot/Propozycje.h"
#include "plot/Skala.h"
#include "plot/Uklad.h"
#include "plot/Wykres.h"
#include "plot/WykresKolejny.h"
#include "plot/Wzor.h"
#include "settings/Lekcja.h"
#include "stan/Stan.h"
#include "ui/Ksztalty.h"

namespace grafinka {

// Sets by hand the state the plot engine works on, lets the engine draw with an empty drawing
// area, then builds the page from the bitmap and the recorded shapes left in `stan`.
druk::TDokument ArkuszRysunkuRodzaju(int k, const TUstawienia& rekord, bool bezWykresu) {
  TStan stan;
  TStanRoboczy roboczy;
  TSkala skala;
  const TObszarRysunku obszar;  // nothing to show it on
  // The plot frame of the title window.
  stan.LewaKrawedz = 40;
  // The frame is 690 wide (730 - 40) and 375 high (555 - 180).
  stan.PrawaKrawedz = 730;
  stan.GornaKrawedz = 180;
  stan.DolnaKrawedz = 555;
  stan.NrFunkcji = k;
  stan.Przesuwanie = stan.Przesuniety = TakNie::nie;
  roboczy.IleWykresow = IleWykresowT::jeden;
  roboczy.GornaPolowa = roboczy.DolnaPolowa = TakNie::nie;
  roboczy.WierzcholekX = roboczy.WierzcholekY = roboczy.SrodekX = roboczy.SrodekY = BrakWartosci;
  roboczy.Opoznienie = 0;
  const QString nazwa = QString::fromUtf8(NazwaRodzaju(k));

  // These kinds take neither scale nor coefficients from `rekord`; the presentation draws
  // everything by itself.
  if (RodzajTrygonometryczny(k)) {
    if (bezWykresu) throw EBladRysunku("układ bez wykresu jest tylko dla rodzajów 1–4 i 9–11");
    TOknoPrezentacji okno;
    okno.Obszar = obszar;
    PrezentacjaTryg(stan, roboczy, okno);
  } else {
    const TPropozycje& p = PropozycjeRodzaju(k);
    // Only 0 selects the stored limits; 1 (proposed) and -1 (no choice) both lead to the proposed
    // ones.
    const std::array<TLiczba, 4> g =
        rekord.OpcjaSkali == 0 ? std::array<TLiczba, 4>{rekord.Xmin, rekord.Xmax, rekord.Ymin, rekord.Ymax}
                               : p.Skala;
    UstawSkale(skala, stan, k, TekstOgolny(g[0]), TekstOgolny(g[1]), TekstOgolny(g[2]), TekstOgolny(g[3]),
               PodzialkaStartowa(k));
    // Refused limits are reported through this flag, so it has to be looked at before anything is
    // drawn on the scale.
    if (skala.BladSkali == TakNie::tak)
      throw EBladRysunku("zapisana skala (" + TekstOgolny(g[0]) + "; " + TekstOgolny(g[1]) + ") × (" +
                         TekstOgolny(g[2]) + "; " + TekstOgolny(g[3]) + ") nie daje układu współrzędnych");
    RysujUklad(stan, roboczy, skala, obszar);
    if (!bezWykresu) {
      // Chosen apart from the scale, so stored coefficients may be drawn on the proposed scale and
      // the other way round. Index 0 is column 1.
      const bool moje = rekord.OpcjaWartosci == 0;
      stan.WybraneA = moje ? rekord.WartA[0] : p.A[0];
      stan.WybraneB = moje ? rekord.WartB[0] : p.B[0];
      stan.WybraneC = moje ? rekord.WartC[0] : p.C[0];
      TWykres w{stan, roboczy, skala, obszar, {}};
      RysujKolejny(stan, roboczy, 0, [&w](int tryb, int nr) { RysujFunkcje(w, tryb, nr); });
    }
  }
  // The formula with the coefficients drawn, as under the window's printed drawing.
  QStringList podpis;
  // The blank system gets the line to write on, a graph its formula; a kind whose formula comes
  // out empty gets no caption at all.
  if (bezWykresu)
    podpis << QString::fromUtf8(LiniaUkladu);
  else if (const QString wzor = WzorZWspolczynnikami(k, roboczy.WspWykresu[1]); !wzor.isEmpty())
    podpis << wzor;
  return druk::ArkuszRysunku(nazwa, stan.BitmapWykresu, podpis, WektorRysunku(stan.ZapisWykresu));
}

}  // namespace grafinka
