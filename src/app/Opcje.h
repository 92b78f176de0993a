// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' own command-line options. They are read before the Qt
// application exists, because the interface scale must be known by then.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace grafinka {

enum class TEdycja;  // formularz/AplikacjaOkien.h

struct TOpcjeStartu {
  std::optional<double> skala;         // --skala N: 1..4 in steps of 0.25
  std::optional<std::string> katalog;  // --katalog DIR: the working folder
  bool pomoc = false;                  // -h, --help
  bool wersja = false;                 // --version
};

struct TWynikOpcji {
  TOpcjeStartu opcje;
  // Arguments that are not ours, in their order (argv[0] first): they are left
  // to Qt, which takes its own (-platform, -style ...); what Qt leaves is an error.
  std::vector<std::string> reszta;
  std::string blad;  // empty when the arguments were read
};

// Reads argv; never exits and prints nothing.
TWynikOpcji CzytajOpcje(const std::vector<std::string>& argumenty);

// "1,5" or "1.5" -> 1.5; nullopt unless a step of 0.25 in 1..4.
std::optional<double> CzytajSkale(const std::string& tekst);

// A QT_SCALE_FACTOR given by the user, checked as --skala is; empty when it
// is one, else the message naming the variable. `skala` gets the value.
std::string SprawdzZmiennaSkali(const std::string& wartosc, double& skala);

// The interface scale at which a window of okno logical pixels fits an area of
// dostepne pixels: the largest step of 0.25 from 1 to 4; 1 when even that does
// not fit (a screen smaller than the window keeps the designed size).
double SkalaDlaEkranu(int szerokoscDostepna, int wysokoscDostepna, int szerokoscOkna, int wysokoscOkna);

// What must be on the screen of the edition's largest window (its working
// window): the bounding box of its controls from the window's origin. The
// designed client size only adds an empty margin below and to the right.
void RozmiarTresci(TEdycja edycja, int& szerokosc, int& wysokosc);

// A chosen scale at which the edition's windows do not fit an available area
// of the given device pixels: the note saying so, with the scale that fits;
// empty when they fit, and at scale 1.
std::string UwagaZaDuzejSkali(TEdycja edycja, double skala, int szerokoscDostepna, int wysokoscDostepna);

// The text QT_SCALE_FACTOR gets for a scale: "1.75".
std::string TekstSkaliQt(double skala);

// The texts of --help and --version, in Polish, ending in a newline.
std::string TekstPomocyOpcji(TEdycja edycja);
std::string TekstWersji(TEdycja edycja);

// Exit codes of the start-up: bad options, and a start that failed.
inline constexpr int KodZlychOpcji = 2;
inline constexpr int KodBleduStartu = 1;

}  // namespace grafinka
