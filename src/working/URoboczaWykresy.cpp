// SPDX-License-Identifier: GPL-3.0-or-later
// The working window's graphs of the algebraic kinds: the draw command after
// the first press, the check of the picked coefficients, the next graph by the
// mode, one graph with its result fields, and the shift by one grid step.
#include "formularz/AplikacjaOkien.h"
#include "plot/Przesuniecie.h"
#include "plot/Uklad.h"
#include "plot/Wykres.h"
#include "plot/WykresKolejny.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/Komunikat.h"
#include "ui/PoleEdycji.h"
#include "ui/Suwak.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {

const QString KomunikatSkali =
    QString::fromUtf8("Wartości wyznaczające skalę osi są zapisane nieprawidłowo ! Sprawdź i popraw !");

}  // namespace

void TFRobocza::RysujAlgebraicznie() {
  if (S().UkladNarysowany == TakNie::nie) {
    // The first press draws the axes only and forgets any picked coefficients.
    UstawSkaleZPol(S().NrFunkcji);
    if (app_.Skala().BladSkali == TakNie::tak) {
      PokazKomunikat(KomunikatSkali);
      return;
    }
    RysujUklad(S(), R(), app_.Skala(), Obszar());
    S().Przesuniety = TakNie::nie;
    S().WybraneA = S().WybraneB = S().WybraneC = BrakWartosci;
    R().LicznikWykresow = 0;
    S().UkladNarysowany = TakNie::tak;
  } else if (R().TrybEdycji == TakNie::nie && S().UkladNarysowany == TakNie::tak) {
    if (SprawdzWspolczynniki()) {
      // A graph drawn after a shift starts on a cleared area.
      const bool poPrzesunieciu = S().Przesuniety == TakNie::tak;
      RysujKolejny();
      if (poPrzesunieciu || R().LicznikWykresow <= 1) pierwszyWykres_ = std::max(R().LicznikWykresow, 1);
      S().Przesuniety = TakNie::nie;
    }
  }
}

bool TFRobocza::SprawdzWspolczynniki() {
  const auto k = KomunikatWspolczynnikow(S().NrFunkcji, S().WybraneA, S().WybraneB, S().WybraneC);
  if (k) PokazKomunikat(QString::fromStdString(*k));
  return !k;
}

void TFRobocza::RysujKolejny() {
  grafinka::RysujKolejny(S(), R(), TempoE->Pozycja(), [this](int t, int n) { RysujFunkcje(t, n); });
}

void TFRobocza::RysujFunkcje(int tryb, int nrWykresu) {
  TWykres w{S(), R(), app_.Skala(), Obszar(),
            [this](TPoleWyniku p, const std::string& t) { wyniki_->Wpisz(p, QString::fromStdString(t)); }};
  znaczniki_ = grafinka::RysujFunkcje(w, tryb, nrWykresu).Znaczniki;
}

void TFRobocza::Przesun(TKierunek k) {
  const TSkala& s = app_.Skala();
  grafinka::Przesun(S(), R(), k, s.SkokX, s.SkokY, [this](int t, int n) { RysujFunkcje(t, n); });
}

}  // namespace grafinka
