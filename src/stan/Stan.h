// SPDX-License-Identifier: GPL-3.0-or-later
// State shared across windows and the plot engine. One instance of each struct,
// owned by the application object and handed around by reference.
#pragma once

#include <QImage>
#include <array>
#include <memory>
#include <string>

#include "liczba/Liczba.h"
#include "rodzaje/Rodzaje.h"

namespace grafinka {

// The drawing's shapes (ui/Ksztalty.h), held here without being known.
class TZapisRysunku;

// Yes/no flags keep "never set" apart from both answers.
enum class TakNie { puste, tak, nie };
enum class IleWykresowT { puste, jeden, kilka };
enum class FazaT { puste, poczatek, koniec };

// The title window's button flags after the kinds' own 1..11.
inline constexpr int FlagaZamknij = LiczbaRodzajowFunkcji + 1;
inline constexpr int FlagaOProgramie = LiczbaRodzajowFunkcji + 2;

inline constexpr int SzerokoscBitmapy = 761;
inline constexpr int WysokoscBitmapy = 436;

// Coefficients of one graph slot.
struct TWspWykresu {
  TLiczba A{}, B{}, C{};
  bool operator==(const TWspWykresu&) const = default;
};

// Program-wide state.
struct TStan {
  int NrFunkcji = 0;
  TakNie Zajety = TakNie::puste;
  TakNie RoboczaZamknieta = TakNie::nie;
  TakNie UkladNarysowany = TakNie::puste;
  std::array<TakNie, FlagaOProgramie + 1> Wybrany{};  // flags 1..13; index 0 unused
  std::string HasloTytulu;                            // UTF-8
  int LicznikTytulu = 0;
  int LicznikRoboczej = 0;
  int LewaKrawedz = 0, PrawaKrawedz = 0, DolnaKrawedz = 0, GornaKrawedz = 0;
  QImage BitmapWykresu;  // 761 x 436, RGB32, created by the title window
  // What the plot engine drew into BitmapWykresu since its last whole fill, as
  // shapes (for SVG and vector print); made at the engine's first drawing.
  std::shared_ptr<TZapisRysunku> ZapisWykresu;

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

  // The angles of the trigonometric kinds in degrees (the presentation's x
  // axis and zeros, the calculator's x); the preferences file keeps it.
  bool KatyWStopniach = false;
};

// A trigonometric presentation the teacher stops and steps: the window's keys
// and menu change it, the presentation's frame loop follows it.
struct TSterowaniePrezentacji {
  bool Trwa = false;        // a presentation is running, stopped or not
  bool Zatrzymana = false;  // waiting at frame Klatka
  int Klatka = 0;           // the frame shown last (1..100)
  int Cel = 0;              // while stopped: the frame asked for (1..100)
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

  // Drawing area's left and top in the window, copied by each coordinate-system
  // drawing; a window pixel (x, y) is painted at (x - PozycjaObrazuX, y - PozycjaObrazuY).
  int PozycjaObrazuX = 0, PozycjaObrazuY = 0;
  // Set when the working window closes: a presentation or animation still
  // running stops at its next frame; the next drawing starts afresh.
  bool PrzerwijRysowanie = false;
  TSterowaniePrezentacji Prezentacja;

  // Graph slots 1..3 (index 0 unused): the coefficients each graph is drawn from.
  std::array<TWspWykresu, 4> WspWykresu{};
};

}  // namespace grafinka
