// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/KatalogRoboczy.h"

#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "assets/Zasoby.h"
#include "plot/Skala.h"
#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "system/System.h"
#include "ui/Bitmapa.h"
#include "ui/Komunikat.h"

// The data folder relative to the installed programs' folder (bin/ -> share/grafinka).
#ifndef GRAFINKA_DANE_WZGLEDNE
#define GRAFINKA_DANE_WZGLEDNE "../share/grafinka"
#endif

namespace grafinka {

namespace fs = std::filesystem;

namespace {

// Prepares the folder the program works in and makes it the current one. WejdzDoKataloguRoboczego
// chooses the folder, finds the program data from the executable's location, has
// PrzygotujKatalogRoboczy fill the folder and then enters it. The preparation checks its sources
// first, then makes folders, copies pictures and writes the settings file last, leaving existing
// files alone. New files are written under temporary names and renamed when complete, while
// TSprzatanie records what was made and removes it if an exception comes before Zatwierdz.
// Failures found here are thrown by Blad as EKatalogRoboczy and reported in
// WejdzDoKataloguRoboczego.
const char* const PlikUstawien = "Ustawienia.rob";
// Starts with a space because it is appended right after a full stop.
const char* const PonownaInstalacja = " Zainstaluj program ponownie.";

// Returns a fragment without a capital or a full stop; callers put it after a colon and close the
// sentence themselves.
std::string Powod(int e) {
  switch (e) {
    case EACCES:
    case EPERM:
      return "brak uprawnień";
    case EROFS:
      return "system plików jest tylko do odczytu";
    case ENOENT:
      return "nie ma takiego pliku ani katalogu";
    case ENOSPC:
    case EDQUOT:
      return "brak miejsca na dysku";
    case ENOTDIR:
      return "część ścieżki nie jest katalogiem";
    case ENAMETOOLONG:
      return "za długa nazwa";
    case ELOOP:
      return "zapętlone dowiązania symboliczne";
    case EIO:
      return "błąd wejścia-wyjścia";
    default:
      return "błąd systemu " + std::to_string(e) + " (" + std::strerror(e) + ")";
  }
}

}  // namespace

// The real errno behind the store's classic numbers, where it gives one (5
// stands for both EACCES and EIO).
std::string PowodBledu(const EBladPliku& b) {
  if (b.Opisany) {
    std::string t = b.what();
    if (t.ends_with('.')) t.pop_back();
    return t;
  }
  if (b.Kod == 100) return "plik jest za krótki";
  if (b.Przyczyna) return Powod(b.Przyczyna);
  if (b.Kod == 5) return Powod(EACCES);
  if (b.Kod == 101) return Powod(ENOSPC);
  return Powod(b.Kod);
}

namespace {

// The noreturn mark lets NadajNazwe end in a call to it without returning a value.
[[noreturn]] void Blad(const std::string& tekst) { throw EKatalogRoboczy(tekst); }

std::string Nazwa(const fs::path& p) { return sys::Utf8(p); }

bool Istnieje(const fs::path& p, int& blad) {
  sys::Stat st;
  if (sys::lstat(p.c_str(), &st) == 0) return true;
  blad = errno == ENOENT ? 0 : errno;
  return false;
}

// What this start made, removed again unless the preparation went through.
class TSprzatanie {
 public:
  ~TSprzatanie() {
    if (zatwierdzone_) return;
    for (auto p = pliki_.rbegin(); p != pliki_.rend(); ++p) sys::unlink(p->c_str());
    for (auto k = katalogi_.rbegin(); k != katalogi_.rend(); ++k) sys::rmdir(k->c_str());
  }
  void Plik(const fs::path& p) { pliki_.push_back(p); }
  void Zapomnij(const fs::path& p) {
    pliki_.erase(std::remove(pliki_.begin(), pliki_.end(), p), pliki_.end());
  }
  void Katalog(const fs::path& k) { katalogi_.push_back(k); }
  void Zatwierdz() { zatwierdzone_ = true; }

 private:
  std::vector<fs::path> pliki_, katalogi_;
  bool zatwierdzone_ = false;
};

// A new empty file with a hidden temporary name in `katalog`, mode 0600.
fs::path PlikTymczasowy(const fs::path& katalog, const std::string& nazwa, TSprzatanie& s, int& fd) {
  std::string wzor = sys::Utf8(katalog / ("." + nazwa + ".XXXXXX"));
  fd = sys::mkstemp(wzor.data());
  if (fd < 0) Blad("Nie można zapisać w katalogu roboczym " + Nazwa(katalog) + ": " + Powod(errno) + ".");
  const fs::path p = sys::Sciezka(wzor);
  s.Plik(p);
  return p;
}

int Synchronizuj(const fs::path& p) {
  const int fd = sys::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int w = sys::fsync(fd) == 0 ? 0 : errno;
  sys::close(fd);
  return w;
}

// Gives the temporary file its name unless that name is taken by now (another
// copy of the program starting at the same moment): an existing file is never
// replaced. Returns false when the name was taken.
bool NadajNazwe(const fs::path& tymczasowy, const fs::path& cel, TSprzatanie& s) {
  if (sys::rename_noreplace(tymczasowy.c_str(), cel.c_str()) == 0) {
    s.Zapomnij(tymczasowy);
    s.Plik(cel);
    return true;
  }
  const int e = errno;
  if (e == EEXIST) {
    sys::unlink(tymczasowy.c_str());
    s.Zapomnij(tymczasowy);
    return false;
  }
  Blad("Nie można zapisać pliku " + Nazwa(cel) + ": " + Powod(e) + ".");
}

// mkdir -p, each new folder private to the user.
bool UtworzKatalogi(const fs::path& katalog, TSprzatanie& s) {
  std::vector<fs::path> brakujace;
  for (fs::path k = katalog;; k = k.parent_path()) {
    sys::Stat st;
    if (sys::stat(k.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode))
        Blad("Nie można utworzyć katalogu roboczego " + Nazwa(katalog) + ": " + Nazwa(k) +
             " nie jest katalogiem.");
      break;
    }
    if (errno != ENOENT)
      Blad("Nie można utworzyć katalogu roboczego " + Nazwa(katalog) + ": " + Powod(errno) + ".");
    brakujace.push_back(k);
    if (k == k.parent_path()) break;
  }
  for (auto k = brakujace.rbegin(); k != brakujace.rend(); ++k) {
    if (sys::mkdir(k->c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      Blad("Nie można utworzyć katalogu roboczego " + Nazwa(katalog) + ": " + Powod(errno) + ".");
    }
    s.Katalog(*k);
    sys::chmod(k->c_str(), 0700);  // whatever the umask
  }
  return !brakujace.empty();
}

// The numbered lesson files of a folder (lekcje/[0-9]*.txt), in name order.
// `szkolne`: the school's own lessons, whose faults are the school's to mend.
std::vector<TLekcja> LekcjeZKatalogu(const fs::path& katalog, bool szkolne) {
  const std::string rada = szkolne ? " Popraw albo usuń ten plik." : PonownaInstalacja;
  std::vector<fs::path> pliki;
  std::error_code ec;
  for (fs::directory_iterator i(katalog, ec), koniec; !ec && i != koniec; i.increment(ec)) {
    const std::string n = i->path().filename().string();
    if (n.size() > 4 && n[0] >= '0' && n[0] <= '9' && n.ends_with(".txt") && i->is_regular_file())
      pliki.push_back(i->path());
  }
  if (szkolne && (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)) return {};
  if (ec)
    Blad("Nie można odczytać lekcji z katalogu " + Nazwa(katalog) + ": " + Powod(ec.value()) + "." + rada);
  std::sort(pliki.begin(), pliki.end());
  std::vector<TLekcja> lekcje;
  for (const fs::path& p : pliki) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream tekst;
    tekst << f.rdbuf();
    if (!f.is_open() || f.bad()) Blad("Nie można odczytać lekcji " + Nazwa(p) + "." + rada);
    try {
      for (TLekcja& l : CzytajLekcje(tekst.str(), Nazwa(p))) lekcje.push_back(std::move(l));
    } catch (const ELekcja& e) {
      Blad(std::string(szkolne ? "Błąd w lekcji szkoły: " : "Błąd w lekcji dostarczonej z programem: ") +
           e.what() + "." + (szkolne ? rada : ""));
    }
  }
  return lekcje;
}

// The school's lessons, then the shipped ones of every kind the school did not provide.
std::vector<TLekcja> WczytajLekcje(const fs::path& dane, const fs::path& szkola) {
  std::vector<TLekcja> lekcje;
  if (!szkola.empty()) lekcje = LekcjeZKatalogu(szkola / "lekcje", true);
  std::vector<bool> szkolny(LiczbaRodzajow + 1, false);
  for (const TLekcja& l : lekcje) szkolny.at(static_cast<std::size_t>(l.Rodzaj)) = true;
  for (TLekcja& l : LekcjeZKatalogu(dane / "lekcje", false))
    if (!szkolny.at(static_cast<std::size_t>(l.Rodzaj))) lekcje.push_back(std::move(l));
  return lekcje;
}

void SkopiujObrazek(const fs::path& zrodlo, const fs::path& katalog, TSprzatanie& s, int& skopiowane) {
  const fs::path cel = katalog / zrodlo.filename();
  int blad = 0;
  if (Istnieje(cel, blad)) return;
  if (blad) Blad("Nie można zapisać w katalogu roboczym " + Nazwa(katalog) + ": " + Powod(blad) + ".");
  const int we = sys::open(zrodlo.c_str(), O_RDONLY | O_CLOEXEC);
  if (we < 0)
    Blad("Nie można odczytać obrazka " + Nazwa(zrodlo) + ": " + Powod(errno) + "." + PonownaInstalacja);
  int wy = -1;
  const fs::path tymczasowy = PlikTymczasowy(katalog, zrodlo.filename().string(), s, wy);
  int e = 0;
  char bufor[65536];
  for (;;) {
    const ssize_t n = sys::read(we, bufor, sizeof bufor);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) e = errno;
      break;
    }
    for (ssize_t z = 0; z < n && !e;) {
      const ssize_t m = sys::write(wy, bufor + z, static_cast<size_t>(n - z));
      if (m < 0 && errno == EINTR) continue;
      if (m <= 0)
        e = m < 0 ? errno : ENOSPC;
      else
        z += m;
    }
    if (e) break;
  }
  sys::close(we);
  if (!e && sys::fchmod(wy, 0644) != 0) e = errno;
  if (!e && sys::fsync(wy) != 0) e = errno;
  if (sys::close(wy) != 0 && !e) e = errno;
  if (e)
    Blad("Nie można skopiować obrazka " + zrodlo.filename().string() + " do katalogu roboczego " +
         Nazwa(katalog) + ": " + Powod(e) + ".");
  if (NadajNazwe(tymczasowy, cel, s)) ++skopiowane;
}

void UtworzPlikUstawien(const fs::path& katalog, const std::vector<TLekcja>& lekcje, TSprzatanie& s,
                        bool& utworzono) {
  int fd = -1;
  const fs::path tymczasowy = PlikTymczasowy(katalog, PlikUstawien, s, fd);
  sys::close(fd);
  const std::string opis = "Nie można utworzyć pliku ustawień w katalogu roboczym " + Nazwa(katalog) + ": ";
  // The store's lock file of a name nobody else uses goes with the temporary file.
  const fs::path blokada = PlikBlokady(tymczasowy);
  s.Plik(blokada);
  try {
    TMagazynUstawien m(tymczasowy);
    // A file being made: the folder keeps the mode it has.
    m.ZachowajTryby(true);
    // The proposed scale is chosen for every algebraic kind, so a first
    // drawing needs no option clicked first.
    m.ZerujPlik([](int k, TUstawienia& r) {
      if (!RodzajTrygonometryczny(k)) r.OpcjaSkali = 1;
    });
    if (!lekcje.empty()) ImportujLekcje(m, lekcje);
  } catch (const EBladPliku& b) {
    Blad(opis + PowodBledu(b) + ".");
  }
  sys::unlink(blokada.c_str());
  s.Zapomnij(blokada);
  if (const int e = Synchronizuj(tymczasowy)) Blad(opis + Powod(e) + ".");
  utworzono = NadajNazwe(tymczasowy, katalog / PlikUstawien, s);
}

// A folder this user may write, and the settings file in it that he may
// write, are refused when someone else could change them; links on the way
// to the folder are followed only where nobody else could have put them.
void SprawdzOchrone(const fs::path& katalog, bool plikJest) {
  fs::path sciezka = katalog / PlikUstawien;
  try {
    // A settings file that is a link is judged where it leads.
    sciezka = RozwiazBezpiecznie(sciezka).sciezka;
  } catch (const EBladPliku& b) {
    if (b.Opisany) Blad(b.what());
    return;  // a missing folder is made, other causes come out below as ever
  }
  if (sys::dostep(katalog.c_str(), W_OK) != 0) return;
  const int fk = sys::open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fk < 0) return;
  sys::TOchrona k;
  const bool znany = sys::Ochrona(fk, &k) == 0;
  sys::close(fk);
  if (!znany) return;
  sys::TOchrona p;
  bool plik = false;
  if (plikJest && sys::dostep(sciezka.c_str(), W_OK) == 0) {
    const int fp = sys::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fp >= 0) {
      plik = sys::Ochrona(fp, &p) == 0;
      sys::close(fp);
    }
  }
  if (const std::string odmowa = OdmowaZapisu(katalog, k, sciezka, plik ? &p : nullptr); !odmowa.empty())
    Blad(odmowa);
}

}  // namespace

// Tries the installed layout, then the program's own folder. With the default relative path,
// /usr/bin gives /usr/share/grafinka. Both subfolders must be there, and an error while checking
// one counts as its absence.
fs::path ZnajdzDaneProgramu(const fs::path& katalogProgramu) {
  const fs::path kandydaci[] = {(katalogProgramu / GRAFINKA_DANE_WZGLEDNE).lexically_normal(),
                                katalogProgramu};
  for (const fs::path& k : kandydaci) {
    std::error_code ec;
    if (fs::is_directory(k / "lekcje", ec) && fs::is_directory(k / "etykiety", ec)) return k;
  }
  Blad("Brak danych programu (lekcji i obrazków opisów osi) w katalogu " + Nazwa(kandydaci[0]) + "." +
       PonownaInstalacja);
}

fs::path DomyslnyKatalogRoboczy() {
  const fs::path dane = sys::KatalogDanychUzytkownika();
  if (dane.empty())
    Blad(
        "Nie wiadomo, gdzie jest katalog domowy (zmienna HOME jest pusta). Wskaż katalog roboczy opcją "
        "--katalog KATALOG.");
#ifdef _WIN32
  return dane / "Grafinka";
#else
  return dane / "grafinka";
#endif
}

std::vector<fs::path> ObrazkiDoSkopiowania(const fs::path& dane) {
  const fs::path katalog = dane / "etykiety";
  std::vector<std::string> nazwy;
  for (const QString& n : NazwyEtykiet()) nazwy.push_back(n.chopped(4).toStdString());  // without ".bmp"
  std::vector<fs::path> w;
  // Marks only the plain pictures, which are required; scaled variants are copied if present but
  // never demanded.
  std::vector<bool> jest(nazwy.size(), false);
  std::error_code ec;
  for (fs::directory_iterator i(katalog, ec), koniec; !ec && i != koniec; i.increment(ec)) {
    const std::string n = i->path().filename().string();
    if (!n.ends_with(".bmp") || !i->is_regular_file()) continue;
    const std::string rdzen = n.substr(0, n.size() - 4);
    for (std::size_t j = 0; j < nazwy.size(); ++j) {
      if (rdzen == nazwy[j]) {
        jest[j] = true;
        w.push_back(i->path());
        break;
      }
      // NAME@2x, NAME@1.5x: the same picture for a larger interface scale.
      const std::string przedrostek = nazwy[j] + "@";
      if (rdzen.size() > przedrostek.size() + 1 && rdzen.starts_with(przedrostek) && rdzen.back() == 'x' &&
          std::all_of(rdzen.begin() + static_cast<long>(przedrostek.size()), rdzen.end() - 1,
                      [](char c) { return (c >= '0' && c <= '9') || c == '.'; })) {
        w.push_back(i->path());
        break;
      }
    }
  }
  if (ec)
    Blad("Nie można odczytać obrazków opisów osi z katalogu " + Nazwa(katalog) + ": " + Powod(ec.value()) +
         "." + PonownaInstalacja);
  for (std::size_t j = 0; j < nazwy.size(); ++j)
    if (!jest[j])
      Blad("Brak obrazka " + nazwy[j] + ".bmp w katalogu " + Nazwa(katalog) + "." + PonownaInstalacja);
  std::sort(w.begin(), w.end());
  return w;
}

TPrzygotowanie PrzygotujKatalogRoboczy(const fs::path& katalogPodany, const fs::path& dane,
                                       const fs::path& szkola) {
  const fs::path katalog = fs::absolute(katalogPodany).lexically_normal();
  const std::vector<fs::path> obrazki = ObrazkiDoSkopiowania(dane);

  int blad = 0;
  const bool plikJest = Istnieje(katalog / PlikUstawien, blad);
  if (blad && blad != ENOTDIR)
    Blad("Nie można otworzyć katalogu roboczego " + Nazwa(katalog) + ": " + Powod(blad) + ".");
  // Lessons are read only for a new file: a broken lesson must not stop a user who has one.
  std::vector<TLekcja> lekcje;
  if (!plikJest) lekcje = WczytajLekcje(dane, szkola);

  TPrzygotowanie w;
  if (plikJest && sys::dostep(katalog.c_str(), W_OK) != 0 &&
      (errno == EACCES || errno == EPERM || errno == EROFS)) {
    w.tylkoDoOdczytu = true;
    return w;
  }
  SprawdzOchrone(katalog, plikJest);
  TSprzatanie s;
  w.utworzonoKatalog = UtworzKatalogi(katalog, s);
  for (const fs::path& o : obrazki) SkopiujObrazek(o, katalog, s, w.skopiowaneObrazki);
  // Last, so that a settings file never stands in a folder the preparation gave up on.
  if (!plikJest) UtworzPlikUstawien(katalog, lekcje, s, w.utworzonoPlik);
  // The new names on disk too, so that a power cut cannot leave a half-made folder.
  if (w.utworzonoKatalog || w.utworzonoPlik || w.skopiowaneObrazki) Synchronizuj(katalog);
  s.Zatwierdz();
  return w;
}

bool WejdzDoKataloguRoboczego(const std::optional<std::string>& katalogPodany, const fs::path& szkola) {
  try {
    const fs::path katalog = katalogPodany ? sys::Sciezka(*katalogPodany) : DomyslnyKatalogRoboczy();
    int blad = 0;
    const fs::path program = sys::SciezkaProgramu(&blad);
    if (blad) Blad("Nie można ustalić, gdzie jest zainstalowany program: " + Powod(blad) + ".");
    const fs::path dane = ZnajdzDaneProgramu(program.parent_path());
    const TPrzygotowanie w = PrzygotujKatalogRoboczy(katalog, dane, szkola);
    if (w.tylkoDoOdczytu)
      UstawZapasoweObrazki(QString::fromStdString(sys::Utf8(fs::absolute(dane) / "etykiety")));
    const fs::path pelny = fs::absolute(katalog).lexically_normal();
    if (sys::chdir(pelny.c_str()) != 0)
      Blad("Nie można wejść do katalogu roboczego " + Nazwa(pelny) + ": " + Powod(errno) + ".");
    if (w.utworzonoPlik)
      std::cout << "Grafinka: nowy plik ustawień z lekcjami: " << Nazwa(pelny / PlikUstawien) << "\n";
    if (w.tylkoDoOdczytu)
      std::cout << "Grafinka: lekcje tylko do odczytu (nic nie będzie zapisane): " << Nazwa(pelny) << "\n";
    if (w.skopiowaneObrazki > 0)
      std::cout << "Grafinka: obrazki opisów osi skopiowane do " << Nazwa(pelny) << " ("
                << w.skopiowaneObrazki << ")\n";
    std::cout.flush();
    return true;
  } catch (const EKatalogRoboczy& e) {
    std::cerr << "Grafinka: " << e.what() << "\n";
    std::cerr.flush();
    PokazBlad(QString::fromStdString(e.what()));
    return false;
  }
}

}  // namespace grafinka
