// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/WykresKolejny.h"

#include "plot/Animacja.h"
#include "rodzaje/Rodzaje.h"

namespace grafinka {

// Turns one press of the draw command into either a message about coefficients still at
// BrakWartosci or the next graph. LicznikWykresow in TStanRoboczy carries the place in the red,
// blue, green cycle from one call to the next. RysujKolejny does not check the coefficients
// itself, so its caller has to ask for the message first.
std::optional<std::string> KomunikatWspolczynnikow(int rodzaj, TLiczba a, TLiczba b, TLiczba c) {
  const bool bezA = a == BrakWartosci, bezB = b == BrakWartosci, bezC = c == BrakWartosci;
  const TRodzajFunkcji* r = OpisRodzaju(rodzaj);
  if (!r) return std::nullopt;
  const char* k = nullptr;
  // The message names every missing coefficient the kind's formula uses.
  if (r->UzywaC) {
    // In TabelaRodzajow a kind that uses c (2 and 4) also uses a and b, so all three are tested
    // here.
    if (bezA && bezB && bezC)
      k = "Kliknij najpierw wartości \"a\" , \"b\" i \"c\" !";
    else if (bezA && bezB)
      k = "Kliknij najpierw wartości \"a\" i \"b\"!";
    else if (bezA && bezC)
      k = "Kliknij najpierw wartość \"a\" i \"c\" !";
    else if (bezB && bezC)
      k = "Kliknij najpierw wartość \"b\" i \"c\" !";
    else if (bezA)
      k = "Kliknij najpierw wartość \"a\" !";
    else if (bezB)
      k = "Kliknij najpierw wartość \"b\" !";
    else if (bezC)
      k = "Kliknij najpierw wartość \"c\" !";
  } else if (r->UzywaB) {
    if (bezA && bezB)
      k = "Kliknij najpierw wartości \"a\" i \"b\" !";
    else if (bezA)
      k = "Kliknij najpierw wartość \"a\" !";
    else if (bezB)
      k = "Kliknij najpierw wartość \"b\" !";
  } else if (r->UzywaA) {
    if (bezA) k = "Kliknij najpierw wartość \"a\" !";
  }
  // Trigonometric kinds use no coefficients, so k is still null for them.
  if (!k) return std::nullopt;
  return std::string(k);
}

void RysujKolejny(TStan& stan, TStanRoboczy& r, int pozycjaTempa, const TRysowanieWykresu& rysuj) {
  bool narysowany = false;
  // In "kilka" mode a count of 1 makes this press draw graph 2, in blue.
  if (stan.Przesuniety == TakNie::tak) r.LicznikWykresow = 1;
  if (r.IleWykresow == IleWykresowT::jeden) {
    if (pozycjaTempa != 0) {
      Animuj(stan, r, rysuj);
    } else {
      ZapamietajWykres(stan, r, 1);
      rysuj(1, 1);
      r.LicznikWykresow = 1;
    }
    return;
  }
  if (r.IleWykresow != IleWykresowT::kilka) return;
  if (r.LicznikWykresow == 0) {
    ZapamietajWykres(stan, r, 1);
    rysuj(1, 1);
    r.LicznikWykresow = 1;
    narysowany = true;
  }
  // Without narysowany the count just set to 1 would match here and one press would draw several
  // graphs.
  if (r.LicznikWykresow == 1 && !narysowany) {
    ZapamietajWykres(stan, r, 2);
    rysuj(2, 2);
    r.LicznikWykresow = 2;
    narysowany = true;
  }
  if (r.LicznikWykresow == 2 && !narysowany) {
    ZapamietajWykres(stan, r, 3);
    rysuj(3, 3);
    r.LicznikWykresow = 3;
    narysowany = true;
  }
  if (r.LicznikWykresow == 3 && !narysowany) {
    // Erase while slot 1 still holds the old graph's coefficients.
    rysuj(0, 1);
    rysuj(0, 2);
    rysuj(0, 3);
    ZapamietajWykres(stan, r, 1);
    rysuj(1, 1);
    r.LicznikWykresow = 1;
  }
}

}  // namespace grafinka
