// SPDX-License-Identifier: GPL-3.0-or-later
// State shared across windows and the plot engine. One instance of each struct,
// owned by the application object and handed around by reference.
#pragma once

#include <QImage>
#include <array>
#include <string>

#include "liczba/Liczba.h"

namespace grafinka {

// Yes/no flags keep "never set" apart from both answers.
enum class TakNie { puste, tak, nie };
enum class IleWykresowT { puste, jeden, kilka };
enum class FazaT { puste, poczatek, koniec };

inline constexpr int SzerokoscBitmapy = 761;
inline constexpr int WysokoscBitmapy = 436;

// Program-wide state.
struct TStan {
  int NrFunkcji = 0;
  TakNie Zajety = TakNie::puste;
  TakNie RoboczaZamknieta = TakNie::nie;
  TakNie UkladNarysowany = TakNie::puste;
  std::array<TakNie, 14> Wybrany{};  // flags 1..13; index 0 unused
  std::string HasloTytulu;           // UTF-8
  int LicznikTytulu = 0;
  int LicznikRoboczej = 0;
  int LewaKrawedz = 0, PrawaKrawedz = 0, DolnaKrawedz = 0, GornaKrawedz = 0;
  QImage BitmapWykresu;  // 761 x 436, RGB32, created by the title window

  FazaT FazaWyboru = FazaT::puste;
  TLiczba WybraneA{}, WybraneB{}, WybraneC{};
  TakNie Przesuniety = TakNie::puste;
  TakNie Przesuwanie = TakNie::puste;
  TakNie ZnakDozwolony = TakNie::puste;

  // Proposals of the current kind (columns 1..10 at 0..9; Xmin, Xmax, Ymin, Ymax).
  std::array<TLiczba, 10> ProponowaneA{}, ProponowaneB{}, ProponowaneC{};
  std::array<TLiczba, 4> ProponowanaSkala{};

  // Set when the main window closes: long drawings stop at the next frame.
  bool Zamykanie = false;
};

// State of the working window shared with the plot engine.
struct TStanRoboczy {
  IleWykresowT IleWykresow = IleWykresowT::puste;
  int LicznikWykresow = 0;
  TakNie ZmianaSkali = TakNie::puste;
  TakNie ZmianaPodzialki = TakNie::puste;
  int Opoznienie = 0;  // ms
  TakNie TrybEdycji = TakNie::puste;
  TLiczba WierzcholekX{}, WierzcholekY{}, SrodekX{}, SrodekY{};
  TakNie GornaPolowa = TakNie::puste;
  TakNie DolnaPolowa = TakNie::puste;
  FazaT FazaAktywacji = FazaT::puste;
  TakNie PoleDostepne = TakNie::puste;
};

}  // namespace grafinka
