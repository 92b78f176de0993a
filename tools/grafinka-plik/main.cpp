// SPDX-License-Identifier: GPL-3.0-or-later
// grafinka-plik: creates, shows and moves lessons in and out of settings files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Drukuj.h"
#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"

using namespace grafinka;

namespace {

constexpr int Sukces = 0, Niepowodzenie = 1, ZleUzycie = 2;

const char* const Uzycie =
    "Użycie:\n"
    "  grafinka-plik utworz PLIK [--nadpisz]  tworzy nowy plik ustawień z 11 domyślnymi rekordami\n"
    "                                         (istniejącego pliku nie zastępuje bez --nadpisz)\n"
    "  grafinka-plik pokaz PLIK               pokazuje zawartość pliku ustawień\n"
    "  grafinka-plik eksportuj PLIK [RODZAJ]  wypisuje lekcję (zadania i test) rodzaju 1..11\n"
    "                                         albo wszystkich rodzajów jako tekst\n"
    "  grafinka-plik importuj PLIK LEKCJA     wczytuje lekcje z pliku tekstowego LEKCJA do pliku\n"
    "                                         ustawień; zmienia tylko zadania i testy podanych rodzajów\n";

int BladUzycia(const std::string& opis) {
  std::cerr << "grafinka-plik: " << opis << "\n" << Uzycie;
  return ZleUzycie;
}

std::string OpisBledu(const EBladPliku& e) {
  switch (e.Kod) {
    case 2:
      return "nie ma takiego pliku";
    case 5:
      return "brak dostępu (plik tylko do odczytu albo otwarty przez inną kopię programu)";
    case 80:
      return "plik już istnieje; aby go zastąpić, dodaj --nadpisz";
    case 100:
      return "plik jest za krótki: nie ma w nim pełnych 11 rekordów";
    case 101:
      return "brak miejsca na dysku";
    default:
      return "błąd wejścia-wyjścia " + std::to_string(e.Kod);
  }
}

int BladPliku(const std::string& plik, const EBladPliku& e) {
  std::cerr << "grafinka-plik: " << plik << ": " << OpisBledu(e) << " (" << e.what() << ")\n";
  return Niepowodzenie;
}

bool CzyRodzajAlgebraiczny(int k) { return k < 5 || k > 8; }

std::string Lista(const std::array<TLiczba, 10>& w) {
  std::string s;
  for (std::size_t i = 0; i < w.size(); ++i) s += (i ? "; " : "") + TekstOgolny(w[i]);
  return s;
}

std::string Opcja(std::int32_t v, const char* zero, const char* jeden) {
  if (v == -1) return "brak wyboru";
  if (v == 0) return zero;
  if (v == 1) return jeden;
  return "nieznana wartość " + std::to_string(v);
}

void PokazRodzaj(std::ostream& o, int k, const TUstawienia& r) {
  o << "=== Rodzaj " << k << ": " << NazwaRodzaju(k) << " ===\n";
  if (CzyRodzajAlgebraiczny(k)) {
    o << "Własne wartości a: " << Lista(r.WartA) << "\n";
    if (k == 1 || k == 2 || k == 4) o << "Własne wartości b: " << Lista(r.WartB) << "\n";
    if (k == 2 || k == 4) o << "Własne wartości c: " << Lista(r.WartC) << "\n";
    o << "Własna skala: Xmin = " << TekstOgolny(r.Xmin) << ", Xmax = " << TekstOgolny(r.Xmax)
      << ", Ymin = " << TekstOgolny(r.Ymin) << ", Ymax = " << TekstOgolny(r.Ymax) << "\n";
  }
  o << "Tempo: " << r.Tempo << "\n";
  if (CzyRodzajAlgebraiczny(k)) {
    o << "Opcja wartości: " << Opcja(r.OpcjaWartosci, "moje", "proponowane") << "\n";
    o << "Opcja skali: " << Opcja(r.OpcjaSkali, "moja", "proponowana") << "\n";
  }
  bool sa = false;
  for (std::size_t i = 0; i < r.Zadania.size(); ++i) {
    if (r.Zadania[i].Dlugosc == 0) continue;
    if (!sa) o << "Zadania (niepuste linie):\n";
    sa = true;
    o << "  " << (i + 1) << ": " << r.Zadania[i].Utf8() << "\n";
  }
  if (!sa) o << "Zadania: brak\n";
  std::size_t widoczne = 0;
  while (widoczne < r.Pytania.size() && r.Pytania[widoczne].Tresc.Dlugosc != 0) ++widoczne;
  if (widoczne == 0) o << "Test: brak pytań\n";
  for (std::size_t i = 0; i < widoczne; ++i) {
    const TPytanie& p = r.Pytania[i];
    if (i == 0) o << "Test:\n";
    o << "  Pytanie " << (i + 1) << ": " << p.Tresc.Utf8() << "\n";
    for (std::size_t j = 0; j < 4; ++j)
      o << "    " << static_cast<char>('A' + j) << ": " << p.Odpowiedzi[j].Utf8() << "\n";
    if (p.NrDobrej >= 1 && p.NrDobrej <= 4)
      o << "    Dobra odpowiedź: " << static_cast<char>('A' + p.NrDobrej - 1) << "\n";
    else
      o << "    Dobra odpowiedź: brak (NrDobrej = " << p.NrDobrej << ")\n";
  }
  std::string ukryte;
  for (std::size_t i = widoczne; i < r.Pytania.size(); ++i)
    if (r.Pytania[i].Tresc.Dlugosc != 0) ukryte += (ukryte.empty() ? "" : ", ") + std::to_string(i + 1);
  if (!ukryte.empty())
    o << "  Pytania ukryte za pierwszym pustym (test ich nie pokazuje): " << ukryte << "\n";
}

int Utworz(const std::vector<std::string>& a) {
  bool nadpisz = false;
  std::string plik;
  for (std::size_t i = 1; i < a.size(); ++i) {
    if (a[i] == "--nadpisz")
      nadpisz = true;
    else if (plik.empty() && !a[i].empty() && a[i][0] != '-')
      plik = a[i];
    else
      return BladUzycia("utworz: niezrozumiały argument „" + a[i] + "”");
  }
  if (plik.empty()) return BladUzycia("utworz: brak nazwy pliku");
  TMagazynUstawien m(plik);
  try {
    if (nadpisz)
      m.ZerujPlik();
    else
      m.UtworzNowy();
  } catch (const EBladPliku& e) {
    return BladPliku(plik, e);
  }
  std::cout << "Utworzono plik ustawień " << plik << " (11 domyślnych rekordów, " << 11 * RozmiarRekordu
            << " bajtów).\n";
  return Sukces;
}

int Pokaz(const std::vector<std::string>& a) {
  if (a.size() != 2) return BladUzycia("pokaz: podaj dokładnie jeden plik");
  const std::string& plik = a[1];
  TMagazynUstawien m(plik);
  try {
    m.WczytajWszystkie();
  } catch (const EBladPliku& e) {
    return BladPliku(plik, e);
  }
  std::ostringstream o;
  std::error_code ec;
  auto rozmiar = std::filesystem::file_size(plik, ec);
  o << "Plik ustawień: " << plik << "\n";
  if (!ec && rozmiar > 11 * RozmiarRekordu)
    o << "Po jedenastym rekordzie jest jeszcze " << rozmiar - 11 * RozmiarRekordu
      << " bajtów (program ich nie czyta).\n";
  o << "Hasło nauczyciela: " << (m.Rekord(1).Haslo.Dlugosc ? "ustawione" : "nie ustawione") << "\n";
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    o << "\n";
    PokazRodzaj(o, k, m.Rekord(k));
  }
  std::cout << o.str();
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "grafinka-plik: nie udało się wypisać zawartości pliku " << plik << "\n";
    return Niepowodzenie;
  }
  return Sukces;
}

bool CzytajRodzaj(const std::string& t, int& k) {
  if (t.empty() || t.size() > 2) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  k = std::stoi(t);
  return k >= 1 && k <= LiczbaRodzajow;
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
  TMagazynUstawien m(plik);
  try {
    m.WczytajWszystkie();
  } catch (const EBladPliku& e) {
    return BladPliku(plik, e);
  }
  std::string tekst;
  try {
    for (int k : rodzaje) tekst += (tekst.empty() ? "" : "\n") + TekstLekcji(k, m.Rekord(k));
  } catch (const ELekcja& e) {
    std::cerr << "grafinka-plik: " << plik << ": " << e.what() << "\n";
    return Niepowodzenie;
  }
  std::cout << tekst;
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "grafinka-plik: nie udało się wypisać lekcji\n";
    return Niepowodzenie;
  }
  return Sukces;
}

int Importuj(const std::vector<std::string>& a) {
  if (a.size() != 3) return BladUzycia("importuj: podaj plik ustawień i plik lekcji");
  const std::string& plik = a[1];
  const std::string& lekcja = a[2];
  std::ifstream we(lekcja, std::ios::binary);
  if (!we) {
    std::cerr << "grafinka-plik: " << lekcja << ": nie można otworzyć pliku lekcji\n";
    return Niepowodzenie;
  }
  std::ostringstream bufor;
  bufor << we.rdbuf();
  if (we.bad()) {
    std::cerr << "grafinka-plik: " << lekcja << ": błąd odczytu pliku lekcji\n";
    return Niepowodzenie;
  }
  std::vector<TLekcja> lekcje;
  try {
    lekcje = CzytajLekcje(bufor.str(), lekcja);
  } catch (const ELekcja& e) {
    std::cerr << "grafinka-plik: " << e.what() << "\n";
    return Niepowodzenie;
  }
  TMagazynUstawien m(plik);
  try {
    ImportujLekcje(m, lekcje);
  } catch (const EBladPliku& e) {
    return BladPliku(plik, e);
  }
  std::string ktore;
  for (const auto& l : lekcje) ktore += (ktore.empty() ? "" : ", ") + std::to_string(l.Rodzaj);
  std::cout << "Zaimportowano do " << plik << " lekcje rodzajów: " << ktore << ".\n";
  return Sukces;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.empty()) return BladUzycia("brak polecenia");
  if (a[0] == "--pomoc" || a[0] == "-h" || a[0] == "--help") {
    std::cout << Uzycie;
    return Sukces;
  }
  try {
    if (a[0] == "utworz") return Utworz(a);
    if (a[0] == "pokaz") return Pokaz(a);
    if (a[0] == "eksportuj") return Eksportuj(a);
    if (a[0] == "importuj") return Importuj(a);
    if (a[0] == "drukuj") return Drukuj(a);
  } catch (const std::exception& e) {
    std::cerr << "grafinka-plik: " << e.what() << "\n";
    return Niepowodzenie;
  }
  return BladUzycia("nieznane polecenie „" + a[0] + "”");
}
