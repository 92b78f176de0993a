// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Opcje.h"

#include <cmath>
#include <cstdlib>

#include "app/Aplikacja.h"
#include "working/URobocza.h"

#ifndef GRAFINKA_WERSJA
// Reads the start-up options from argv and handles the interface scale: checking it, fitting it to
// a screen and turning it back into text. CzytajOpcje passes each argument to WezWartosc, which
// splits off a value, and CzytajSkale judges scale values both for the option and for
// QT_SCALE_FACTOR. Scales are compared as whole quarters, 4 to 16, so no rounding enters the
// fitting. Failures come back as Polish text for the caller to show, and an empty text means
// success. Nothing here keeps state between calls.
#define GRAFINKA_WERSJA "1.0"
#endif

namespace grafinka {

namespace {

// Display text only: CzytajSkale enforces the range, and SkalaDlaEkranu and the help text repeat
// its limits, so a new range must be changed in all of them.
const std::string kDozwoloneSkale = "1, 1,25, 1,5, 1,75, 2, ... 3,75, 4";

std::string NazwaProgramu(TEdycja edycja) { return edycja == TEdycja::pelna ? "grafinka-pelna" : "grafinka"; }

// "--name=value" -> value; "--name value" takes the next argument.
bool WezWartosc(const std::vector<std::string>& a, size_t& i, const std::string& nazwa, std::string& wartosc,
                bool& jest) {
  const std::string& arg = a[i];
  if (arg == nazwa) {
    // A name that ends the list still returns true, with `jest` left false, so the caller can
    // report the missing value instead of passing the name on to Qt.
    jest = i + 1 < a.size();
    // Moves the caller's loop index, so the value is not read again as an option. The next
    // argument is taken whatever it looks like: "--skala --help" gives the value "--help".
    if (jest) wartosc = a[++i];
    return true;
  }
  // "--katalog=" counts as given but empty; the caller must check for that.
  if (arg.rfind(nazwa + "=", 0) == 0) {
    wartosc = arg.substr(nazwa.size() + 1);
    jest = true;
    return true;
  }
  return false;
}

}  // namespace

std::optional<double> CzytajSkale(const std::string& tekst) {
  if (tekst.empty() || tekst.size() > 8) return std::nullopt;
  std::string t = tekst;
  // Lets only digits and dots through, so signs, spaces, exponents and words such as "inf" never
  // reach strtod.
  for (char& c : t) {
    if (c == ',')
      c = '.';
    else if ((c < '0' || c > '9') && c != '.')
      return std::nullopt;
  }
  char* koniec = nullptr;
  // strtod follows the numeric locale; the dot is its separator in the "C" locale that a program
  // starts in.
  const double v = std::strtod(t.c_str(), &koniec);
  // Refuses partly read text: "1.5.2" stops at the second dot, and a lone "." converts nothing.
  if (koniec != t.c_str() + t.size()) return std::nullopt;
  // Quarters are exact in binary, so the test needs no tolerance: 1.75 gives 7 and passes, 1.3
  // gives about 5.2 and fails.
  const double czwartki = v * 4;
  if (czwartki != std::floor(czwartki) || v < 1 || v > 4) return std::nullopt;
  return v;
}

TWynikOpcji CzytajOpcje(const std::vector<std::string>& argumenty) {
  TWynikOpcji w;
  if (!argumenty.empty()) w.reszta.push_back(argumenty[0]);
  for (size_t i = 1; i < argumenty.size(); ++i) {
    const std::string& arg = argumenty[i];
    std::string wartosc;
    bool jest = false;
    // Reading goes on after help or version, so a later bad option still sets `blad`.
    if (arg == "-h" || arg == "--help") {
      w.opcje.pomoc = true;
    } else if (arg == "--version") {
      w.opcje.wersja = true;
    } else if (WezWartosc(argumenty, i, "--skala", wartosc, jest)) {
      const auto s = jest ? CzytajSkale(wartosc) : std::nullopt;
      if (!s) {
        w.blad = (jest ? "niedozwolona skala \"" + wartosc + "\"" : std::string("po --skala podaj skalę")) +
                 ". Dozwolone wartości: od 1 do 4 co 0,25 (" + kDozwoloneSkale + ").";
        // Stops at the first error; `reszta` then lacks the arguments not yet reached.
        return w;
      }
      // A repeated option overwrites the earlier value, so the last one wins.
      w.opcje.skala = s;
    } else if (WezWartosc(argumenty, i, "--katalog", wartosc, jest)) {
      if (!jest || wartosc.empty()) {
        w.blad = "po --katalog podaj nazwę katalogu.";
        return w;
      }
      w.opcje.katalog = wartosc;
    } else {
      w.reszta.push_back(arg);
    }
  }
  return w;
}

double SkalaDlaEkranu(int szerokoscDostepna, int wysokoscDostepna, int szerokoscOkna, int wysokoscOkna) {
  if (szerokoscOkna <= 0 || wysokoscOkna <= 0) return 1;
  // Whole quarters, so that 617 x 1.75 = 1079.75 fits 1080 exactly as it should.
  int czwartki = 16;
  // Both sides are multiplied by 4 and compared as 64-bit integers. An 800 x 600 window on 1920 x
  // 1080 stops at 7 quarters, 1.75: 600 * 8 = 4800 exceeds 4320, while 600 * 7 = 4200 and 800 * 7
  // = 5600 fit.
  while (czwartki > 4 && (static_cast<long long>(szerokoscOkna) * czwartki > 4LL * szerokoscDostepna ||
                          static_cast<long long>(wysokoscOkna) * czwartki > 4LL * wysokoscDostepna))
    --czwartki;
  return czwartki / 4.0;
}

void RozmiarTresci(TEdycja edycja, int& szerokosc, int& wysokosc) {
  const bool pelna = edycja == TEdycja::pelna;
  szerokosc = pelna ? TFRobocza::SzerokoscTresciPelnej : TFRobocza::SzerokoscTresciTrygonometrycznej;
  wysokosc = TFRobocza::WysokoscTresci;
}

std::string SprawdzZmiennaSkali(const std::string& wartosc, double& skala) {
  // On refusal `skala` keeps the value the caller had in it.
  const auto s = CzytajSkale(wartosc);
  if (!s)
    return "niedozwolona wartość zmiennej QT_SCALE_FACTOR \"" + wartosc +
           "\". Dozwolone wartości: od 1 do 4 co 0,25 (" + kDozwoloneSkale +
           "); bez tej zmiennej program sam " + "dobiera skalę albo przyjmuje --skala.";
  skala = *s;
  return {};
}

std::string UwagaZaDuzejSkali(TEdycja edycja, double skala, int szerokoscDostepna, int wysokoscDostepna) {
  int w = 0, h = 0;
  RozmiarTresci(edycja, w, h);
  const int czwartki = static_cast<int>(std::lround(skala * 4));
  // Scale 1 is the designed size, which a smaller screen keeps as it is.
  if (czwartki <= 4) return {};
  // The same comparison as in SkalaDlaEkranu, so a scale above 1 chosen there for the same area
  // and content size gets no note. Change the two together.
  if (static_cast<long long>(w) * czwartki <= 4LL * szerokoscDostepna &&
      static_cast<long long>(h) * czwartki <= 4LL * wysokoscDostepna)
    return {};
  // Polish text takes a decimal comma; CzytajSkale accepts it, so the suggested option can be
  // typed as shown.
  auto polski = [](double v) {
    std::string t = TekstSkaliQt(v);
    for (char& c : t)
      if (c == '.') c = ',';
    return t;
  };
  const double pasuje = SkalaDlaEkranu(szerokoscDostepna, wysokoscDostepna, w, h);
  return "Przy skali " + polski(skala) + " okno programu nie mieści się na ekranie (dostępne " +
         std::to_string(szerokoscDostepna) + " × " + std::to_string(wysokoscDostepna) +
         " pikseli), więc część okna jest niewidoczna. Całe okno mieści się przy skali " + polski(pasuje) +
         " (--skala " + polski(pasuje) + ").";
}

std::string TekstSkaliQt(double skala) {
  // Built from integers, so the separator is a dot in any locale: 1.75 becomes 7 quarters, 7 / 4 =
  // 1 and remainder 3 adds ".75"; 2 becomes plain "2".
  const int czwartki = static_cast<int>(std::lround(skala * 4));
  std::string t = std::to_string(czwartki / 4);
  if (czwartki % 4) t += czwartki % 4 == 2 ? ".5" : czwartki % 4 == 1 ? ".25" : ".75";
  return t;
}

std::string TekstPomocyOpcji(TEdycja edycja) {
  const bool pelna = edycja == TEdycja::pelna;
  return "Użycie: " + NazwaProgramu(edycja) +
         " [--skala N] [--katalog KATALOG]\n"
         "\n" +
         (pelna ? "Grafinka, pełne wydanie: wykresy jedenastu rodzajów funkcji,\n"
                  "lekcje i testy dla każdego z nich.\n"
                : "Grafinka: jak wykresy funkcji sinus, cosinus, tangens i cotangens\n"
                  "powstają z okręgu jednostkowego; lekcje i testy.\n") +
         "\n"
         "  --skala N          powiększenie całego programu: od 1 do 4 co 0,25\n"
         "                     (domyślnie największe, przy którym okno mieści się\n"
         "                     na ekranie; zmienna QT_SCALE_FACTOR ma pierwszeństwo)\n"
         "  --katalog KATALOG  katalog roboczy z plikiem \"Ustawienia.rob\" (lekcje,\n"
         "                     testy, hasło nauczyciela) i obrazkami opisów osi;\n"
#ifdef _WIN32
         "                     domyślnie %APPDATA%\\Grafinka; brakujący katalog\n"
         "                     i plik ustawień program tworzy przy pierwszym\n"
         "                     uruchomieniu\n"
#else
         "                     domyślnie $XDG_DATA_HOME/grafinka, zwykle\n"
         "                     ~/.local/share/grafinka; brakujący katalog i plik\n"
         "                     ustawień program tworzy przy pierwszym uruchomieniu\n"
#endif
         "  -h, --help         ta pomoc\n"
         "  --version          wersja programu\n";
}

// The version is joined to its neighbours as adjacent literals, so a build that defines
// GRAFINKA_WERSJA must give it as a quoted string.
std::string TekstWersji(TEdycja edycja) { return NazwaProgramu(edycja) + " " GRAFINKA_WERSJA "\n"; }

}  // namespace grafinka
