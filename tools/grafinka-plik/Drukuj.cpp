// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drukuj.h"

#include <QGuiApplication>
#include <algorithm>
#include <iostream>

#include "Haslo.h"
#include "OpisBledu.h"
#include "Rysunek.h"
#include "Wypisz.h"
#include "druk/Dokument.h"
#include "druk/ZapisPliku.h"
#include "rodzaje/Rodzaje.h"
#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "system/System.h"
#include "ui/Bitmapa.h"

namespace grafinka {

namespace {

// Turns a command line into one PDF: it reads the options, checks how they combine, loads the
// settings file and prints the chosen sheets for one or more kinds. The cheap refusals come first:
// arguments, then the output path, the settings file and its records, then the password, and only
// after them is Qt started. A bad command line ends with code 2 and the usage text, a refusal
// after that with 1, success with 0. The sheets are gathered in memory and written in one call at
// the end, so a kind that fails midway leaves no PDF holding just the earlier ones.
const char* const UzycieDrukuj =
    "Użycie:\n"
    "  grafinka-plik drukuj PLIK RODZAJ... [--test] [--zadania] [--klucz] -o WYJSCIE.pdf [--nadpisz]\n"
    "                [--grupy N] [--zestaw Z] [--karta] [--progi P2,P3,P4,P5,P6] [--rysunek | --uklad]\n"
    "      zapisuje jako PDF test rodzaju 1..11 (domyślnie) albo jego zadania, z --zadania\n"
    "      --test jedno i drugie; kilka rodzajów daje zeszyt, każdy od nowej strony;\n"
    "      --grupy N (2..4) drukuje grupy A, B... z pytaniami i odpowiedziami w innej\n"
    "      kolejności (zestaw Z 0..9999 wybiera inne kolejności; bez niego zestaw wynika\n"
    "      z treści testu); --karta dołącza kartę odpowiedzi (a do klucza jej nakładkę);\n"
    "      --progi to procent punktów na oceny 2..6 w skali ocen klucza (40,55,75,90,100);\n"
    "      --klucz dołącza klucz odpowiedzi testu albo odpowiedzi do zadań (pyta o hasło\n"
    "      nauczyciela, jeśli plik je ma); bez niego zadania nie mają części ODPOWIEDZI;\n"
    "      --rysunek drukuje układ współrzędnych i wykres rodzaju z zapisanych wartości i skali\n"
    "      (kolumna 1; bez zapisanego wyboru proponowane), rodzaje 5..8 ostatnią klatkę pokazu;\n"
    "      --uklad pusty układ współrzędnych z siatką w skali rodzaju, do narysowania wykresu;\n"
    "      obrazki etykiet osi (SX.bmp...) bierze z bieżącego katalogu albo z katalogu PLIKU;\n"
    "      istniejącego pliku WYJSCIE nie zastępuje bez --nadpisz\n";

// Returns the exit code itself, so a check can report and leave in one statement.
int Zle(const std::string& opis) {
  std::cerr << "grafinka-plik: drukuj: " << opis << "\n" << UzycieDrukuj;
  return 2;
}

// For failures met once the arguments were accepted, hence no usage text.
int Blad(const std::string& opis) {
  // A file name may hold anything: it reaches the terminal escaped.
  std::cerr << "grafinka-plik: " << BezpiecznyTekst(opis) << "\n";
  return 1;
}

}  // namespace

int Drukuj(const std::vector<std::string>& a) {
  std::string plik, wyjscie;
  int rodzaj = 0;
  bool test = false, zadania = false, klucz = false, nadpisz = false, rysunek = false, uklad = false;
  druk::TOpcjeTestu opcje;
  bool opcjeTestu = false;
  std::vector<std::string> pozycyjne;
  // A whole number lo..hi, all digits.
  auto liczba = [](const std::string& t, int lo, int hi, int& w) {
    // The digit test refuses signs and spaces, and the limit of five characters keeps std::stoi
    // within int (99999 at most), so it cannot throw. Leading zeros pass: "003" is 3. w is
    // overwritten even when the range test then fails, so callers use it only after true.
    if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    w = std::stoi(t);
    return w >= lo && w <= hi;
  };
  // Options and positional words may be mixed freely, because the positional ones are only
  // collected here and interpreted after the loop. An option with a value moves i past it, so in
  // "-o --test" the second word is the file name.
  for (std::size_t i = 1; i < a.size(); ++i) {
    const std::string& x = a[i];
    if (x == "--test")
      test = true;
    else if (x == "--zadania")
      zadania = true;
    else if (x == "--klucz")
      klucz = true;
    else if (x == "--nadpisz")
      nadpisz = true;
    else if (x == "--rysunek")
      rysunek = true;
    else if (x == "--uklad")
      uklad = true;
    else if (x == "--karta")
      opcje.Karta = opcjeTestu = true;
    else if (x == "--grupy" || x == "--zestaw" || x == "--progi") {
      if (i + 1 >= a.size()) return Zle("po " + x + " podaj wartość");
      const std::string& v = a[++i];
      // Remembers that the option was given, whatever its value, so that it can be refused later
      // when no test is printed.
      opcjeTestu = true;
      int n = 0;
      if (x == "--grupy") {
        if (!liczba(v, 2, 4, n)) return Zle("liczba grup „" + v + "” nie jest liczbą 2..4");
        opcje.Grupy = n;
      } else if (x == "--zestaw") {
        if (!liczba(v, 0, 9999, n)) return Zle("zestaw „" + v + "” nie jest liczbą 0..9999");
        opcje.Ziarno = static_cast<std::uint32_t>(n);
      } else {
        std::size_t od = 0;
        int poprzedni = 0;
        // The first four numbers end at a comma, the fifth at the end of the text. For
        // "40,55,75,90,100" the pieces start at 0, 3, 6, 9 and 12. With four numbers the fourth
        // search finds no comma; with six the last piece still holds one and liczba refuses it.
        for (int k = 0; k < 5; ++k) {
          const std::size_t przecinek = k < 4 ? v.find(',', od) : v.size();
          if (przecinek == std::string::npos || !liczba(v.substr(od, przecinek - od), 1, 100, n) ||
              n <= poprzedni)
            return Zle("progi „" + v + "” to nie pięć rosnących liczb 1..100 po przecinku");
          // poprzedni starts at 0 and takes each accepted number, so an equal or smaller successor
          // is refused: 40,40 fails at the second.
          opcje.Progi[static_cast<std::size_t>(k)] = poprzedni = n;
          od = przecinek + 1;
        }
      }
    } else if (x == "-o") {
      // An empty name is refused here because an empty wyjscie means "no -o yet" to the repeat
      // check and to the final check for a missing output.
      if (i + 1 >= a.size() || a[i + 1].empty()) return Zle("po -o podaj nazwę pliku PDF");
      if (!wyjscie.empty()) return Zle("plik wyjściowy podano dwa razy");
      wyjscie = a[++i];
    } else if (!x.empty() && x[0] == '-')
      return Zle("niezrozumiały argument „" + x + "”");
    else
      pozycyjne.push_back(x);
  }
  if (pozycyjne.size() < 2) return Zle("podaj plik ustawień i rodzaj 1..11");
  plik = pozycyjne[0];
  std::vector<int> rodzaje;
  for (std::size_t i = 1; i < pozycyjne.size(); ++i) {
    const std::string& r = pozycyjne[i];
    // Length and digits are tested before the assignment inside the condition, so std::stoi sees
    // one or two digits only.
    if (r.empty() || r.size() > 2 || r.find_first_not_of("0123456789") != std::string::npos ||
        !JestRodzajem(rodzaj = std::stoi(r)))
      return Zle("rodzaj „" + r + "” nie jest liczbą 1..11");
    // Order and repeats are kept: "5 3 5" prints kind 5 twice.
    rodzaje.push_back(rodzaj);
  }
  if (rysunek && uklad) return Zle("--rysunek i --uklad wykluczają się: wybierz jedno");
  // Nothing chosen: the test; several: each kind's tasks, its test, its drawing.
  if (!zadania && !rysunek && !uklad) test = true;
  // Tested after the default above is applied, so --klucz alone is accepted with the implied test,
  // while --klucz with only --rysunek is refused.
  if (klucz && !test && !zadania) return Zle("--klucz należy do testu albo zadań, nie do rysunku");
  if (uklad)
    for (int k : rodzaje)
      if (RodzajTrygonometryczny(k))
        return Zle("--uklad jest dla rodzajów 1..4 i 9..11; rodzaje 5..8 mają swój pokaz (--rysunek)");
  // --grupy 2 alone passes through the implied test; together with --zadania it needs --test as
  // well.
  if (!test && opcjeTestu) return Zle("--grupy, --zestaw, --karta i --progi należą do testu, nie do zadań");
  if (wyjscie.empty()) return Zle("brak pliku wyjściowego (-o WYJSCIE.pdf)");

  // Refused before the password is asked, with the real cause; the writing checks again.
  try {
    druk::SprawdzCel(QString::fromLocal8Bit(wyjscie.c_str()), nadpisz);
  } catch (const druk::EBladZapisu& e) {
    if (e.Powod == druk::EBladZapisu::TPowod::istnieje)
      return Blad(wyjscie + ": plik już istnieje; aby go zastąpić, dodaj --nadpisz");
    return Blad(e.what());
  }

  // Printing only reads: no lock, nothing created, a read-only backup will do.
  TOdczytPliku o;
  try {
    o = CzytajPlikDoOdczytu(sys::Sciezka(plik));
  } catch (const EBladPliku& e) {
    return Blad(TekstBleduPliku(plik, e));
  }
  // The lookups below index the records with k - 1 and do not check the bound themselves.
  if (o.rekordy.size() < LiczbaRodzajow)
    return Blad(plik + ": plik jest za krótki: nie ma w nim pełnych " + std::to_string(LiczbaRodzajow) +
                " rekordów");
  // An empty text marks an intact record. This comes before the check of single kinds, so a
  // foreign file is reported as such and not as one damaged record.
  if (std::none_of(o.uszkodzenia.begin(), o.uszkodzenia.end(),
                   [](const std::string& u) { return u.empty(); }))
    return Blad(plik +
                ": to nie jest plik ustawień Grafinki: każdy z jego rekordów jest uszkodzony; pliku PDF nie "
                "zapisano");
  // Only the requested kinds matter: damage in record 4 does not stop kind 5 from printing.
  for (int k : rodzaje)
    if (const std::string& u = o.uszkodzenia[static_cast<std::size_t>(k - 1)]; !u.empty())
      return Blad(plik + ": rekord rodzaju " + std::to_string(k) + " (" + NazwaRodzaju(k) +
                  ") jest uszkodzony (" + u + "); pliku PDF nie zapisano");
  // The password is taken from the first record, whichever kinds are printed.
  const std::string hasloPliku = o.rekordy[0].Haslo.Utf8();
  if (klucz && !WolnoEdytowac(plik)) return 1;
  // Without --klucz nothing is asked, and an empty stored password skips the question too.
  if (klucz && !hasloPliku.empty()) {
    const auto haslo = PodajHaslo("Hasło nauczyciela: ");
    if (!haslo) return Blad("nie podano hasła nauczyciela; klucza odpowiedzi nie zapisano");
    if (*haslo != hasloPliku) return Blad("błędne hasło nauczyciela; klucza odpowiedzi nie zapisano");
  }

  // The documents need fonts, hence a GUI application; it never shows a window.
  qputenv("QT_QPA_PLATFORM", druk::PlatformaBezOkien());
  // Qt's own notes (a missing runtime folder and the like) are no concern of the user's.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these locals
  // must be declared before it. The platform variable is set earlier because the constructor reads
  // it.
  int argc = 1;
  char nazwa[] = "grafinka-plik";
  char* argv[] = {nazwa, nullptr};
  QGuiApplication app(argc, argv);
  druk::WczytajCzcionkiProgramu();
  // The label bitmaps missing here are those beside the settings file, as in its working folder.
  if (rysunek || uklad)
    UstawZapasoweObrazki(QString::fromStdString(sys::Utf8(sys::Sciezka(plik).parent_path().empty()
                                                              ? std::filesystem::path(".")
                                                              : sys::Sciezka(plik).parent_path())));

#ifdef _WIN32
  const QString cel = QString::fromStdString(wyjscie);  // the arguments are UTF-8
#else
  const QString cel = QString::fromLocal8Bit(wyjscie.c_str());
#endif
  try {
    // Parts follow the order of the kinds: "5 3 --zadania --test" gives tasks 5, test 5, tasks 3,
    // test 3.
    std::vector<druk::TDokument> czesci;
    for (int k : rodzaje) {
      rodzaj = k;  // named by an error
      const TUstawienia& rekord = o.rekordy[static_cast<std::size_t>(k - 1)];
      if (zadania) czesci.push_back(druk::ArkuszZadan(k, druk::LinieZadan(rekord), klucz));
      if (test) {
        // A copy for each kind, so the parsed options stay as given.
        druk::TOpcjeTestu ot = opcje;
        ot.Klucz = klucz;
        czesci.push_back(druk::ArkuszTestu(k, rekord, ot));
      }
      if (rysunek || uklad) {
        // Caught apart from the outer handlers to explain that the label bitmaps were sought in
        // two folders.
        try {
          czesci.push_back(ArkuszRysunkuRodzaju(k, rekord, uklad));
        } catch (const EBladPliku& e) {
          return Blad(
              plik + ", rodzaj " + std::to_string(k) +
              ": nie można wczytać obrazków etykiet osi (SX.bmp, X.bmp...) ani z bieżącego katalogu, ani "
              "z katalogu pliku (" +
              e.what() + "); pliku PDF nie zapisano");
        }
      }
    }
    // The choice goes by parts, not kinds: one kind with both tasks and test already makes two
    // parts and goes through Zeszyt.
    druk::ZapiszPlik(cel, druk::Pdf(czesci.size() == 1 ? czesci[0] : druk::Zeszyt(czesci)), nadpisz);
  } catch (const druk::EPustyDokument& e) {
    return Blad(plik + ", rodzaj " + std::to_string(rodzaj) + ": " + e.what() + " Pliku PDF nie zapisano.");
  } catch (const druk::EBladZapisu& e) {
    std::string t = e.what();
    // Reached when the target appeared after the early check, for instance during the password
    // prompt.
    if (e.Powod == druk::EBladZapisu::TPowod::istnieje) t += " Aby go zastąpić, dodaj --nadpisz.";
    return Blad(t);
  } catch (const EBladRysunku& e) {
    return Blad(plik + ", rodzaj " + std::to_string(rodzaj) + ": " + e.what() + "; pliku PDF nie zapisano");
  }
  // The first branch is for a drawing or grid alone. Otherwise the text names the tasks and test,
  // and the drawing is appended below: --zadania --klucz --rysunek gives "zadania z odpowiedziami
  // z rysunkiem".
  std::string co = (rysunek || uklad) && !test && !zadania ? (uklad ? "układ współrzędnych" : "rysunek")
                   : zadania && test
                       ? (klucz ? "zadania z odpowiedziami i test z kluczem odpowiedzi" : "zadania i test")
                   : zadania ? (klucz ? "zadania z odpowiedziami" : "zadania")
                   : klucz   ? "test z kluczem odpowiedzi"
                             : "test";
  if ((rysunek || uklad) && (test || zadania)) co += uklad ? " z układem współrzędnych" : " z rysunkiem";
  if (rodzaje.size() == 1) {
    std::cout << "Zapisano " << co << " rodzaju " << rodzaje[0] << " (" << NazwaRodzaju(rodzaje[0])
              << ") do pliku " << wyjscie << ".\n";
  } else {
    std::cout << "Zapisano zeszyt (" << co << ") rodzajów";
    // The first number follows a space, later ones a comma: " 5, 3".
    for (std::size_t i = 0; i < rodzaje.size(); ++i) std::cout << (i ? ", " : " ") << rodzaje[i];
    std::cout << " do pliku " << wyjscie << ".\n";
  }
  return 0;
}

}  // namespace grafinka
