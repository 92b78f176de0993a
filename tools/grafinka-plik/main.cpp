// SPDX-License-Identifier: GPL-3.0-or-later
// grafinka-plik: creates, shows and moves lessons in and out of settings files.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Drukuj.h"
#include "Haslo.h"
#include "OpisBledu.h"
#include "Wypisz.h"
#include "rodzaje/Rodzaje.h"
#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "system/System.h"

using namespace grafinka;

namespace {

// 1 does not mean that nothing came out: pokaz and eksportuj write what they could read and still
// return it when a record was damaged or absent.
constexpr int Sukces = 0, Niepowodzenie = 1, ZleUzycie = 2;

// 10 485 760 bytes. CzytajPlikLekcji holds a file to this twice, by its stated size and again
// while reading.
constexpr std::size_t NajwiekszaLekcja = 10 * 1024 * 1024;

const char* const Uzycie =
    "Użycie:\n"
    "  grafinka-plik utworz PLIK [--nadpisz]  tworzy nowy plik ustawień z 11 domyślnymi rekordami\n"
    "                                         (istniejącego pliku nie zastępuje bez --nadpisz)\n"
    "  grafinka-plik pokaz PLIK [--klucz]     pokazuje zawartość pliku ustawień; dobre odpowiedzi\n"
    "                                         testów tylko z --klucz (po podaniu hasła)\n"
    "  grafinka-plik eksportuj PLIK [RODZAJ]  wypisuje lekcję (zadania i test) rodzaju 1..11\n"
    "                                         albo wszystkich rodzajów jako tekst\n"
    "  grafinka-plik importuj PLIK LEKCJA     wczytuje lekcje z pliku tekstowego LEKCJA do pliku\n"
    "                                         ustawień; zmienia tylko zadania i testy podanych rodzajów\n"
    "  grafinka-plik haslo PLIK               zmienia albo usuwa hasło nauczyciela\n"
    "  grafinka-plik haslo --zeruj PLIK       usuwa hasło bez pytania o nie (tylko root)\n"
    "  grafinka-plik drukuj PLIK RODZAJ [--test|--zadania] [--klucz] -o WYJSCIE.pdf [--nadpisz]\n"
    "                                         zapisuje test (domyślnie) albo zadania rodzaju 1..11\n"
    "                                         jako PDF; --klucz dołącza klucz odpowiedzi testu\n"
    "                                         albo odpowiedzi do zadań\n"
    "       [--grupy N] [--zestaw Z] [--karta] [--progi P2,P3,P4,P5,P6]\n"
    "                                         grupy A..D testu, karta odpowiedzi, progi ocen\n"
    "       [--rysunek | --uklad]             układ współrzędnych z wykresem rodzaju albo pusty\n"
    "  grafinka-plik --version                wypisuje wersję\n"
    "Gdy plik ma hasło, importuj, eksportuj, haslo, utworz --nadpisz, pokaz --klucz i drukuj\n"
    "--klucz pytają o nie (bez wyświetlania wpisywanych znaków); gdy wejście nie jest\n"
    "terminalem, czytają je z wejścia.\n";

// Every message goes out escaped: it may quote a file name or a file's text.
void Blad(const std::string& opis) { std::cerr << "grafinka-plik: " << BezpiecznyTekst(opis) << "\n"; }

// Returns the exit code so that a command can report misuse and leave in one statement. The usage
// text is the program's own and needs no escaping.
int BladUzycia(const std::string& opis) {
  Blad(opis);
  std::cerr << Uzycie;
  return ZleUzycie;
}

int BladPliku(const std::string& plik, const EBladPliku& e) {
  Blad(TekstBleduPliku(plik, e));
  return Niepowodzenie;
}

// The characters the title window lets a teacher type into a password.
bool ZnakHasla(char32_t c) {
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // Polish letters are compared as whole code points, so the text must be decoded first: in UTF-8
  // "ą" is two bytes and would match nothing here.
  for (char32_t p : std::u32string(U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"))
    if (c == p) return true;
  return false;
}

// Decoded UTF-8, or nullopt when it is not well-formed.
std::optional<std::u32string> Znaki(const std::string& t) {
  std::u32string w;
  // The loop has no step of its own because NastepnyZnakUtf8 moves `i` past the character it
  // returns. One malformed sequence makes the whole text nullopt.
  for (std::size_t i = 0; i < t.size();) {
    long c = NastepnyZnakUtf8(t, i);
    if (c < 0) return std::nullopt;
    w += static_cast<char32_t>(c);
  }
  return w;
}

// The password of record 1 as the file holds it now; "" when none is set or
// the file has no first record to hold one.
std::string HasloPliku(const std::string& plik) {
  // A file that cannot be read throws EBladPliku from here; the callers decide whether that
  // matters.
  TOdczytPliku o = CzytajPlikDoOdczytu(sys::Sciezka(plik));
  return o.rekordy.empty() ? std::string() : o.rekordy[0].Haslo.Utf8();
}

// Asks for the file's password when it has one. False (with the message
// given) when the answer does not match.
bool SprawdzHaslo(const std::string& plik, const std::string& haslo) {
  if (haslo.empty()) return true;
  // The prompt is written raw by PodajHaslo, so the file name is escaped here. Blad escapes its
  // whole text, so below the name goes in as it is.
  auto podane = PodajHaslo("Hasło nauczyciela pliku " + BezpiecznyTekst(plik) + ": ");
  if (podane && *podane == haslo) return true;
  Blad(plik + (podane ? ": złe hasło nauczyciela" : ": nie podano hasła nauczyciela") +
       "; plik nie został zmieniony ani odczytany");
  return false;
}

std::string Lista(const std::array<TLiczba, 10>& w) {
  std::string s;
  for (std::size_t i = 0; i < w.size(); ++i) s += (i ? "; " : "") + TekstOgolny(w[i]);
  return s;
}

std::string Opcja(std::int32_t v, const char* zero, const char* jeden) {
  // -1 is the stored form of "nothing chosen yet". A value outside -1..1 is shown as a number
  // instead of being taken for one of the choices: 7 gives "nieznana wartość 7".
  if (v == -1) return "brak wyboru";
  if (v == 0) return zero;
  if (v == 1) return jeden;
  return "nieznana wartość " + std::to_string(v);
}

// Writes to the stream it is given and never straight to the terminal, so Pokaz can gather the
// whole listing first. Text taken from the record passes through BezpiecznyTekst.
void PokazRodzaj(std::ostream& o, int k, const TUstawienia& r, bool klucz) {
  o << "=== Rodzaj " << k << ": " << NazwaRodzaju(k) << " ===\n";
  const TRodzajFunkcji* rodzaj = OpisRodzaju(k);
  if (RodzajAlgebraiczny(k)) {
    // Coefficient a is shown for each algebraic kind, b and c only where the kind uses them.
    o << "Własne wartości a: " << Lista(r.WartA) << "\n";
    if (rodzaj->UzywaB) o << "Własne wartości b: " << Lista(r.WartB) << "\n";
    if (rodzaj->UzywaC) o << "Własne wartości c: " << Lista(r.WartC) << "\n";
    o << "Własna skala: Xmin = " << TekstOgolny(r.Xmin) << ", Xmax = " << TekstOgolny(r.Xmax)
      << ", Ymin = " << TekstOgolny(r.Ymin) << ", Ymax = " << TekstOgolny(r.Ymax) << "\n";
  }
  o << "Tempo: " << r.Tempo << "\n";
  if (RodzajAlgebraiczny(k)) {
    o << "Opcja wartości: " << Opcja(r.OpcjaWartosci, "moje", "proponowane") << "\n";
    o << "Opcja skali: " << Opcja(r.OpcjaSkali, "moja", "proponowana") << "\n";
  }
  // Turns true at the first line that is not empty, so the heading appears once and only when
  // something follows it. Lines keep their own numbers: with only 1 and 4 filled, the list shows 1
  // and 4.
  bool sa = false;
  for (std::size_t i = 0; i < r.Zadania.size(); ++i) {
    if (r.Zadania[i].Dlugosc == 0) continue;
    if (!sa) o << "Zadania (niepuste linie):\n";
    sa = true;
    o << "  " << (i + 1) << ": " << BezpiecznyTekst(r.Zadania[i].Utf8()) << "\n";
  }
  if (!sa) o << "Zadania: brak\n";
  // The test ends at its first empty question, so only the unbroken run from the start counts.
  // With questions 1, 2 and 5 filled this stops at 2, and 5 is listed below as hidden.
  std::size_t widoczne = 0;
  while (widoczne < r.Pytania.size() && r.Pytania[widoczne].Tresc.Dlugosc != 0) ++widoczne;
  if (widoczne == 0) o << "Test: brak pytań\n";
  for (std::size_t i = 0; i < widoczne; ++i) {
    const TPytanie& p = r.Pytania[i];
    if (i == 0) o << "Test:\n";
    o << "  Pytanie " << (i + 1) << ": " << BezpiecznyTekst(p.Tresc.Utf8()) << "\n";
    for (std::size_t j = 0; j < 4; ++j)
      o << "    " << static_cast<char>('A' + j) << ": " << BezpiecznyTekst(p.Odpowiedzi[j].Utf8()) << "\n";
    if (!klucz) continue;
    // Answers are numbered from 1: 3 gives 'A' + 3 - 1, which is C. Any other number cannot name
    // an answer, so it is printed as stored.
    if (p.NrDobrej >= 1 && p.NrDobrej <= 4)
      o << "    Dobra odpowiedź: " << static_cast<char>('A' + p.NrDobrej - 1) << "\n";
    else
      o << "    Dobra odpowiedź: brak (NrDobrej = " << p.NrDobrej << ")\n";
  }
  // Collects filled questions behind the first empty one, so a teacher can see that they are in
  // the file although the test does not reach them.
  std::string ukryte;
  for (std::size_t i = widoczne; i < r.Pytania.size(); ++i)
    if (r.Pytania[i].Tresc.Dlugosc != 0) ukryte += (ukryte.empty() ? "" : ", ") + std::to_string(i + 1);
  if (!ukryte.empty())
    o << "  Pytania ukryte za pierwszym pustym (test ich nie pokazuje): " << ukryte << "\n";
}

int Utworz(const std::vector<std::string>& a) {
  bool nadpisz = false;
  std::string plik;
  // The option may stand before or after the file name. A second name, an empty argument or
  // another word starting with a dash is misuse, so a file called "-x" has to be given as "./-x".
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (a[i] == "--nadpisz")
      nadpisz = true;
    else if (plik.empty() && !a[i].empty() && a[i][0] != '-')
      plik = a[i];
    else
      return BladUzycia("utworz: niezrozumiały argument „" + a[i] + "”");
  }
  if (plik.empty()) return BladUzycia("utworz: brak nazwy pliku");
  TMagazynUstawien m(sys::Sciezka(plik));
  // Has to be set before the store writes anything below.
  m.ZachowajTryby(WKataloguSzkoly(plik));
  try {
    if (nadpisz) {
      // A file that cannot be read has no password to protect; replacing it is
      // refused by the store if it may not be written.
      std::string haslo;
      try {
        haslo = HasloPliku(plik);
      } catch (const EBladPliku&) {
      }
      // The right to edit is checked first, so a user without it is turned away without being
      // asked for a password.
      if (!WolnoEdytowac(plik) || !SprawdzHaslo(plik, haslo)) return Niepowodzenie;
      m.ZerujPlik();
    } else {
      // No password is asked for on this path because it only creates: a file that already exists
      // is not replaced.
      m.UtworzNowy();
    }
  } catch (const EBladPliku& e) {
    return BladPliku(plik, e);
  }
  std::cout << "Utworzono plik ustawień " << BezpiecznyTekst(plik) << " (" << LiczbaRodzajow
            << " domyślnych rekordów, " << LiczbaRodzajow * RozmiarRekordu << " bajtów).\n";
  return Sukces;
}

// The file's records without a lock and without writing; a short file gives
// what it holds and a warning naming what is missing.
bool CzytajDoOdczytu(const std::string& plik, TOdczytPliku& o) {
  try {
    // A short file is not a failure at this point. Callers must compare a kind with rekordy.size()
    // before they use its record.
    o = CzytajPlikDoOdczytu(sys::Sciezka(plik));
  } catch (const EBladPliku& e) {
    BladPliku(plik, e);
    return false;
  }
  return true;
}

// With 7 full records the message says that kinds 1..7 are complete and 8..11 were not read.
void OstrzezenieKrotki(const std::string& plik, const TOdczytPliku& o) {
  std::size_t n = o.rekordy.size();
  std::string opis = plik + ": plik jest za krótki: ";
  // Byte counts are given only for a regular file.
  if (o.zwykly)
    opis += "ma " + std::to_string(o.bajtow) + " bajtów, a pełne " + std::to_string(LiczbaRodzajow) +
            " rekordów to " + std::to_string(LiczbaRodzajow * RozmiarRekordu) + "; ";
  if (n == 0)
    opis += "nie ma w nim ani jednego pełnego rekordu";
  else
    opis += "pełne są tylko rekordy rodzajów 1.." + std::to_string(n) + ", rodzaje " + std::to_string(n + 1) +
            ".." + std::to_string(LiczbaRodzajow) + " nie zostały odczytane";
  Blad(opis);
}

// Nothing of a damaged record is shown: it names the record and its field.
std::string OpisUszkodzenia(const std::string& plik, int k, const std::string& pole) {
  return plik + ": rekord rodzaju " + std::to_string(k) + " (" + NazwaRodzaju(k) + ") jest uszkodzony (" +
         pole + "); niczego z niego nie pokazano";
}

bool Uszkodzony(const TOdczytPliku& o, int k) {
  // Kinds count from 1 and the list from 0, hence k - 1. An empty description means the record is
  // sound. A kind beyond the list answers false as well, so an absent record has to be handled
  // separately.
  return static_cast<std::size_t>(k) <= o.uszkodzenia.size() &&
         !o.uszkodzenia[static_cast<std::size_t>(k - 1)].empty();
}

// A file none of whose records could have been written by the program.
bool NieJestPlikiemUstawien(const std::string& plik, const TOdczytPliku& o) {
  // One sound record is enough for the file to pass. A file without any full record passes too,
  // and is left to the callers, which treat it as too short.
  if (o.rekordy.empty() ||
      std::any_of(o.uszkodzenia.begin(), o.uszkodzenia.end(), [](const std::string& u) { return u.empty(); }))
    return false;
  Blad(plik + ": to nie jest plik ustawień Grafinki: każdy z jego " + std::to_string(o.rekordy.size()) +
       " rekordów jest uszkodzony (rodzaj 1: " + o.uszkodzenia[0] + ")");
  return true;
}

bool Wypisz(const std::string& tekst, const char* co) {
  std::cout << tekst;
  // Flushed before the test because a full disk or a closed pipe may show only when the buffered
  // text really goes out.
  std::cout.flush();
  if (!std::cout) {
    Blad(std::string("nie udało się wypisać ") + co);
    return false;
  }
  return true;
}

// The right answers only with --klucz and the file's password, as printing
// the key asks for it; a file without a password is said to give its key to
// anyone who can read it.
int Pokaz(const std::vector<std::string>& a) {
  std::string plik;
  bool klucz = false;
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (a[i] == "--klucz")
      klucz = true;
    else if (plik.empty() && !a[i].empty() && a[i][0] != '-')
      plik = a[i];
    else
      return BladUzycia("pokaz: niezrozumiały argument „" + a[i] + "”");
  }
  if (plik.empty()) return BladUzycia("pokaz: podaj dokładnie jeden plik");
  TOdczytPliku f;
  if (!CzytajDoOdczytu(plik, f)) return Niepowodzenie;
  // Remembered for the end: the records that are there are shown first, then the warning follows
  // and the exit code is 1.
  const bool pelny = f.rekordy.size() == LiczbaRodzajow;
  if (f.rekordy.empty()) {
    OstrzezenieKrotki(plik, f);
    return Niepowodzenie;
  }
  if (NieJestPlikiemUstawien(plik, f)) return Niepowodzenie;
  const bool haslo = f.rekordy[0].Haslo.Dlugosc != 0;
  // Both checks run before any of the listing is built, so a refusal prints nothing from the file.
  // Without --klucz neither is needed, as PokazRodzaj then leaves the right answers out.
  if (klucz && (!WolnoEdytowac(plik) || !SprawdzHaslo(plik, f.rekordy[0].Haslo.Utf8()))) return Niepowodzenie;
  // Gathered in memory and written in one go by Wypisz, which can then tell whether all of it went
  // out.
  std::ostringstream o;
  o << "Plik ustawień: " << BezpiecznyTekst(plik) << "\n";
  if (f.zwykly && f.bajtow > LiczbaRodzajow * RozmiarRekordu)
    o << "Po jedenastym rekordzie jest jeszcze " << f.bajtow - LiczbaRodzajow * RozmiarRekordu
      << " bajtów (program ich nie czyta).\n";
  o << "Hasło nauczyciela: "
    << (Uszkodzony(f, 1) ? "nieznane (rekord rodzaju 1 jest uszkodzony)"
        : haslo          ? "ustawione"
                         : "nie ustawione")
    << "\n";
  // A damaged record 1 says nothing reliable about the password, so this note is left out then.
  if (!haslo && !Uszkodzony(f, 1))
    o << "Uwaga: plik nie ma hasła, więc klucz odpowiedzi jego testów może zobaczyć każdy, kto może go "
         "czytać.\n";
  if (!klucz) o << "Klucz odpowiedzi: pominięty (pokazuje go opcja --klucz).\n";
  // A damaged record is mentioned twice: in its place in the listing, and after the listing on
  // standard error, for someone who sends the listing to a file.
  std::vector<std::string> uszkodzone;
  for (std::size_t k = 1; k <= f.rekordy.size(); ++k) {
    const int r = static_cast<int>(k);
    o << "\n";
    if (Uszkodzony(f, r)) {
      o << "=== Rodzaj " << k << ": " << NazwaRodzaju(r) << " ===\nRekord uszkodzony ("
        << f.uszkodzenia[k - 1] << "); nie pokazano niczego z niego.\n";
      uszkodzone.push_back(OpisUszkodzenia(plik, r, f.uszkodzenia[k - 1]));
      continue;
    }
    PokazRodzaj(o, r, f.rekordy[k - 1], klucz);
  }
  if (!Wypisz(o.str(), "zawartości pliku")) return Niepowodzenie;
  for (const std::string& u : uszkodzone) Blad(u);
  if (!pelny) {
    OstrzezenieKrotki(plik, f);
    return Niepowodzenie;
  }
  return uszkodzone.empty() ? Sukces : Niepowodzenie;
}

bool CzytajRodzaj(const std::string& t, int& k) {
  // At most two digits, so std::stoi can neither fail nor overflow: "07" is 7, while "007", "+7"
  // and "7a" are refused. `k` is set before the range is tested, so it means something only when
  // the answer is true.
  if (t.empty() || t.size() > 2) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  k = std::stoi(t);
  return JestRodzajem(k);
}

int Eksportuj(const std::vector<std::string>& a) {
  if (a.size() < 2 || a.size() > 3) return BladUzycia("eksportuj: podaj plik i ewentualnie rodzaj 1..11");
  const std::string& plik = a[1];
  std::vector<int> rodzaje;
  if (a.size() == 3) {
    int k = 0;
    if (!CzytajRodzaj(a[2], k)) return BladUzycia("eksportuj: rodzaj „" + a[2] + "” nie jest liczbą 1..11");
    rodzaje.push_back(k);
  } else {
    for (int k = 1; k <= LiczbaRodzajow; ++k) rodzaje.push_back(k);
  }
  if (!WolnoEdytowac(plik)) return Niepowodzenie;
  TOdczytPliku f;
  if (!CzytajDoOdczytu(plik, f)) return Niepowodzenie;
  if (NieJestPlikiemUstawien(plik, f)) return Niepowodzenie;
  // The password is kept in record 1. A file with no full record has none to ask for, and nothing
  // to export either: the loop below then finds every requested kind absent.
  if (!f.rekordy.empty() && !SprawdzHaslo(plik, f.rekordy[0].Haslo.Utf8())) return Niepowodzenie;
  // Each kind on its own: one that cannot be written as text, or is missing
  // from a short file, is reported and the others still come out.
  std::string tekst;
  // `brakuje` is kept apart from `wszystkie` so that a short file brings one warning at the end,
  // not one for each absent kind. Exporting all kinds from a file with 7 records writes the sound
  // ones, warns once and returns 1.
  bool wszystkie = true, brakuje = false;
  for (int k : rodzaje) {
    if (static_cast<std::size_t>(k) > f.rekordy.size()) {
      brakuje = true;
      continue;
    }
    if (Uszkodzony(f, k)) {
      Blad(OpisUszkodzenia(plik, k, f.uszkodzenia[static_cast<std::size_t>(k - 1)]));
      wszystkie = false;
      continue;
    }
    try {
      std::string l = TekstLekcji(k, f.rekordy[static_cast<std::size_t>(k - 1)]);
      // The line break goes only between lessons, so a single exported kind comes out exactly as
      // TekstLekcji made it.
      tekst += (tekst.empty() ? "" : "\n") + l;
    } catch (const ELekcja& e) {
      Blad(plik + ": " + e.what());
      wszystkie = false;
    }
  }
  if (!Wypisz(tekst, "lekcji")) return Niepowodzenie;
  if (brakuje) {
    OstrzezenieKrotki(plik, f);
    wszystkie = false;
  }
  return wszystkie ? Sukces : Niepowodzenie;
}

// The lesson file, refused before reading when it is larger than any lesson
// can be (a device or a wrong file given by mistake).
bool CzytajPlikLekcji(const std::string& lekcja, std::string& tresc) {
  // Links only where nobody else could have put them: root's import must not
  // read a file another user's link points at.
  std::filesystem::path sciezka = sys::Sciezka(lekcja);
  try {
    sciezka = RozwiazBezpiecznie(sciezka).sciezka;
  } catch (const EBladPliku& e) {
    // Only an error with a complete message of its own ends the reading here. After any other,
    // such as a file that does not exist, the path stays as given and opening it below reports the
    // cause.
    if (e.Opisany) {
      Blad(e.what());
      return false;
    }
  }
  // A pipe with no writer would wait for ever, a device never ends: neither is opened.
  if (sys::Stat przed; sys::stat(sciezka.c_str(), &przed) == 0 &&
                       (!S_ISREG(przed.st_mode) || sys::PlikJadra(sciezka.c_str()))) {
    Blad(lekcja +
         ": to nie jest zwykły plik (to katalog, urządzenie, potok albo plik systemowy), więc nie "
         "może być plikiem lekcji");
    return false;
  }
  // The file could have changed since the check above: O_NONBLOCK keeps a pipe from holding up the
  // opening, and O_NOFOLLOW refuses a link as the last part of the path.
  int fd = sys::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    // Copied at once, because building the message may call something that changes errno.
    int e = errno;
    Blad(lekcja + ": nie można otworzyć pliku lekcji (" + std::strerror(e) + ")");
    return false;
  }
  sys::Stat st;
  // Closes the descriptor before it reports, so a caller has to return its result straight away
  // and not touch `fd` again.
  auto zaDuzy = [&](const std::string& ile) {
    sys::close(fd);
    Blad(lekcja + ": plik lekcji " + ile + ", a może mieć najwyżej " + std::to_string(NajwiekszaLekcja) +
         " bajtów (10 MB); to nie jest plik lekcji?");
    return false;
  };
  // Turns an oversized regular file away before a single byte is read.
  if (sys::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<std::uint64_t>(st.st_size) > NajwiekszaLekcja)
    return zaDuzy("ma " + std::to_string(st.st_size) + " bajtów");
  tresc.clear();
  char bufor[65536];
  for (;;) {
    const sys::ssize n = sys::read(fd, bufor, sizeof bufor);
    // A read interrupted by a signal has lost nothing and is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int e = errno;
      sys::close(fd);
      Blad(lekcja + ": błąd odczytu pliku lekcji (" + std::strerror(e) + ")");
      return false;
    }
    if (n == 0) break;
    tresc.append(bufor, static_cast<std::size_t>(n));
    // Counted again here because the file may grow while it is read. The text can exceed the limit
    // by one buffer (65 536 bytes) at most before the reading stops.
    if (tresc.size() > NajwiekszaLekcja)
      return zaDuzy("jest dłuższy niż " + std::to_string(NajwiekszaLekcja) + " bajtów");
  }
  sys::close(fd);
  return true;
}

int Importuj(const std::vector<std::string>& a) {
  if (a.size() != 3) return BladUzycia("importuj: podaj plik ustawień i plik lekcji");
  const std::string& plik = a[1];
  const std::string& lekcja = a[2];
  std::string tresc;
  // The lesson is read and parsed completely before the settings file is opened or a password
  // asked for, so a mistake in the lesson text costs nothing and changes nothing.
  if (!CzytajPlikLekcji(lekcja, tresc)) return Niepowodzenie;
  std::vector<TLekcja> lekcje;
  try {
    lekcje = CzytajLekcje(tresc, lekcja);
  } catch (const ELekcja& e) {
    Blad(e.what());
    return Niepowodzenie;
  }
  TMagazynUstawien m(sys::Sciezka(plik));
  m.ZachowajTryby(WKataloguSzkoly(plik));
  try {
    // The right to edit, then the password, then the change: each step is reached only when the
    // one before it succeeded.
    if (!WolnoEdytowac(plik) || !SprawdzHaslo(plik, HasloPliku(plik))) return Niepowodzenie;
    ImportujLekcje(m, lekcje);
  } catch (const EBladPliku& e) {
    return BladPliku(plik, e);
  }
  std::string ktore;
  for (const auto& l : lekcje) ktore += (ktore.empty() ? "" : ", ") + std::to_string(l.Rodzaj);
  std::cout << "Zaimportowano do " << BezpiecznyTekst(plik) << " lekcje rodzajów: " << ktore << ".\n";
  return Sukces;
}

// Root's way back into a file whose password nobody knows (a pupil may have
// set one in his own account): cleared without asking for it.
int ZerujHaslo(const std::string& plik) {
  // The effective user is what counts, so running the command through sudo is enough.
  if (sys::geteuid() != 0) {
    Blad(plik + ": haslo --zeruj może wykonać tylko administrator (root); plik nie został zmieniony");
    return Niepowodzenie;
  }
  // Printed before the attempt, so the warning is seen even when clearing the password then fails.
  std::cerr << "grafinka-plik: uwaga: hasło nauczyciela pliku " << BezpiecznyTekst(plik)
            << " zostanie usunięte bez pytania o nie; kto uruchomi program z tym plikiem, będzie mógł "
               "ustawić nowe.\n";
  try {
    TMagazynUstawien m(sys::Sciezka(plik));
    m.ZachowajTryby(WKataloguSzkoly(plik));
    m.CzyscHaslo();
  } catch (const EBladPliku& e) {
    return BladPliku(plik, e);
  }
  std::cout << "Usunięto hasło nauczyciela z " << BezpiecznyTekst(plik) << ".\n";
  return Sukces;
}

int Haslo(const std::vector<std::string>& a) {
  // Accepts --zeruj on either side of the file name; the other argument is the file.
  if (a.size() == 3 && (a[1] == "--zeruj" || a[2] == "--zeruj"))
    return ZerujHaslo(a[1] == "--zeruj" ? a[2] : a[1]);
  if (a.size() != 2) return BladUzycia("haslo: podaj dokładnie jeden plik");
  const std::string& plik = a[1];
  TMagazynUstawien m(sys::Sciezka(plik));
  m.ZachowajTryby(WKataloguSzkoly(plik));
  try {
    // Up to three lines are read in turn: the old password (only if one is set), the new one and
    // its repetition. A script therefore sends three lines for a file with a password and two for
    // a file without.
    if (!WolnoEdytowac(plik) || !SprawdzHaslo(plik, HasloPliku(plik))) return Niepowodzenie;
    auto nowe = PodajHaslo("Nowe hasło (do 5 liter lub cyfr; puste usuwa hasło): ");
    // The end of input is not the same as an empty line: the first gives the change up, the second
    // asks for the password to be removed.
    if (!nowe) {
      Blad(plik + ": nie podano nowego hasła; plik nie został zmieniony");
      return Niepowodzenie;
    }
    auto znaki = Znaki(*nowe);
    // The limit counts characters, not bytes: "żółty" has 5 characters in 8 bytes and is accepted.
    // An empty password passes as well.
    bool dobre = znaki && znaki->size() <= 5;
    // `znaki` may be looked into only when the decoding succeeded, which `dobre` already includes.
    if (dobre)
      for (char32_t c : *znaki) dobre = dobre && ZnakHasla(c);
    if (!dobre) {
      Blad(plik +
           ": hasło może mieć najwyżej 5 znaków, samych liter (także polskich) lub cyfr; "
           "plik nie został zmieniony");
      return Niepowodzenie;
    }
    auto powtorzone = PodajHaslo("Powtórz nowe hasło: ");
    // The raw bytes are compared, so the repetition must match exactly, including upper and lower
    // case.
    if (!powtorzone || *powtorzone != *nowe) {
      Blad(plik + ": powtórzone hasło jest inne; plik nie został zmieniony");
      return Niepowodzenie;
    }
    // The only write in this command; every refusal above returns before it, which is why their
    // messages can say that the file was not changed.
    m.ZapiszHaslo(*nowe);
    if (nowe->empty())
      std::cout << "Usunięto hasło nauczyciela z " << BezpiecznyTekst(plik)
                << " (program poprosi o nowe przy następnym uruchomieniu).\n";
    else
      std::cout << "Zmieniono hasło nauczyciela w " << BezpiecznyTekst(plik) << ".\n";
  } catch (const EBladPliku& e) {
    return BladPliku(plik, e);
  }
  return Sukces;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before anything is printed, so that the messages about misuse below already go to a
  // prepared console.
  sys::PrzygotujKonsole();
  std::vector<std::string> a = sys::Argumenty(argc, argv);
  // The list starts with the command, not the program's name, so an empty list means that no
  // command was given.
  if (a.empty()) return BladUzycia("brak polecenia");
  if (a[0] == "--pomoc" || a[0] == "-h" || a[0] == "--help") {
    std::cout << Uzycie;
    return Sukces;
  }
  if (a[0] == "--version" || a[0] == "--wersja") {
    std::cout << "grafinka-plik " GRAFINKA_WERSJA "\n";
    return Sukces;
  }
  // The commands report expected file errors themselves. What arrives here is the rest, turned
  // into a message and exit code 1 instead of an abrupt end. bad_alloc has to be caught first,
  // because it is a std::exception too and the general handler would take it.
  try {
    if (a[0] == "utworz") return Utworz(a);
    if (a[0] == "pokaz") return Pokaz(a);
    if (a[0] == "eksportuj") return Eksportuj(a);
    if (a[0] == "importuj") return Importuj(a);
    if (a[0] == "drukuj") return Drukuj(a);
    if (a[0] == "haslo") return Haslo(a);
  } catch (const std::bad_alloc&) {
    Blad("za mało pamięci, aby wykonać polecenie; nic nie zostało zapisane");
    return Niepowodzenie;
  } catch (const std::exception& e) {
    Blad(e.what());
    return Niepowodzenie;
  }
  // Reached only when no name matched, since each command above returns its own exit code.
  return BladUzycia("nieznane polecenie „" + a[0] + "”");
}
