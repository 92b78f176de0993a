// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OperacjePliku.h"

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "system/System.h"

namespace grafinka {

// Passes the settings store's file calls on to the sys functions, and turns what can go wrong
// around them into messages and EBladPliku errors. The forwarding methods add no checks or
// retries, so results and errno reach the caller as they are. Apart from them, RozwiazBezpiecznie
// resolves a path, OdmowaZapisu judges owners and permissions that the caller has already
// gathered, and BladZErrno translates a failed call's errno.
int TOperacjePliku::Otworz(const char* sciezka, int flagi, mode_t tryb) {
  return sys::open(sciezka, flagi, tryb);
}

// The offset comes with each call, so callers need not track a file position. A short count is
// returned as it is, and the caller has to deal with it.
ssize_t TOperacjePliku::Czytaj(int fd, void* bufor, std::size_t ile, off_t gdzie) {
  return sys::pread(fd, bufor, ile, gdzie);
}

ssize_t TOperacjePliku::Pisz(int fd, const void* bufor, std::size_t ile, off_t gdzie) {
  return sys::pwrite(fd, bufor, ile, gdzie);
}

int TOperacjePliku::Synchronizuj(int fd) { return sys::fsync(fd); }

// A plain rename replaces an existing `na`, so a caller that must not lose that file has to pass
// true.
int TOperacjePliku::ZmienNazwe(const char* z, const char* na, bool bezZastepowania) {
  return bezZastepowania ? sys::rename_noreplace(z, na) : sys::rename(z, na);
}

int TOperacjePliku::Zamknij(int fd) { return sys::close(fd); }

int TOperacjePliku::Usun(const char* sciezka) { return sys::unlink(sciezka); }

int TOperacjePliku::Zablokuj(int fd) { return sys::ZablokujPlik(fd); }

int TOperacjePliku::Dostep(const char* sciezka, int tryb) { return sys::dostep(sciezka, tryb); }

void TOperacjePliku::Odczekaj(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int TOperacjePliku::ZmienTryb(int fd, int tryb) { return sys::fchmod(fd, tryb); }

namespace {

// "0644", "1777".
std::string Osemkowo(unsigned tryb) {
  static const char cyfry[] = "01234567";
  std::string w;
  // Takes three bits at a time from the top, with shifts of 9, 6, 3 and 0: octal 755 gives 0, 7,
  // 5, 5. Bits above these four digits, such as the file type, are dropped.
  for (int i = 3; i >= 0; --i) w += cyfry[(tryb >> (3 * i)) & 7];
  return w;
}

// Who may change it, as the message says it, and how to mend it.
#ifdef _WIN32
std::string Uprawnienia(const sys::TOchrona&) { return "(pozwala na to lista uprawnień)"; }
std::string Napraw(const std::filesystem::path&, const char*, bool katalog) {
  return std::string("Popraw to we właściwościach ") + (katalog ? "katalogu" : "pliku") +
         " (karta Zabezpieczenia): prawo zapisu tylko dla siebie, SYSTEMU i Administratorów.";
}
#else
std::string Uprawnienia(const sys::TOchrona& o) { return "(uprawnienia " + Osemkowo(o.tryb) + ")"; }
// `tryb` is the mode to recommend: OdmowaZapisu passes "700" for a folder, which needs the execute
// bit to be entered, and "600" for a file.
std::string Napraw(const std::filesystem::path& sciezka, const char* tryb, bool) {
  return std::string("Popraw to poleceniem: chmod ") + tryb + " " + sys::Utf8(sciezka);
}
#endif

// `katalog` only picks the Polish word forms; `co` is the noun that opens the sentence.
std::string Obcy(const std::filesystem::path& sciezka, const char* co, const sys::TOchrona& o,
                 const char* tryb, bool katalog) {
  return std::string(co) + " " + sys::Utf8(sciezka) + " należy do innego użytkownika (" + o.nazwa +
         "), więc ten mógłby podmienić plik ustawień. Grafinka nie zapisuje " +
         (katalog ? "w takim katalogu" : "do takiego pliku") +
         ". Nic nie zostało odczytane ani zapisane. Użyj własnego " + (katalog ? "katalogu" : "pliku") +
         " albo niech administrator przekaże ci ten: chown, a potem chmod " + tryb + " " + sys::Utf8(sciezka);
}

std::string Wspolny(const std::filesystem::path& sciezka, const char* co, const sys::TOchrona& o,
                    const char* tryb, bool katalog) {
  return std::string(co) + " " + sys::Utf8(sciezka) + " mogą zmieniać także inni użytkownicy " +
         Uprawnienia(o) + ", więc ktoś mógłby podmienić plik ustawień. Grafinka nie zapisuje " +
         (katalog ? "w takim katalogu" : "do takiego pliku") + ". Nic nie zostało odczytane ani zapisane. " +
         Napraw(sciezka, tryb, katalog);
}

}  // namespace

// The folder is judged before the file, because whoever can write to a folder can replace the
// files in it whatever their own modes are. An empty string means no objection.
std::string OdmowaZapisu(const std::filesystem::path& katalog, const sys::TOchrona& k,
                         const std::filesystem::path& plik, const sys::TOchrona* p) {
  const bool root = sys::geteuid() == 0;
  if (!k.moj && !root) return Obcy(katalog, "Katalog", k, "700", true);
  // Being root lifts only the ownership test above; a folder that others can write to is refused
  // for root too.
  if (k.zapisInnych) return Wspolny(katalog, "Katalog", k, "700", true);
  if (!p) return {};
  // Root keeps a user's file the user's; a third owner has no business there.
  if (!p->moj && !(root && (p->administratora || p->wlasciciel == k.wlasciciel)))
    return Obcy(plik, "Plik ustawień", *p, "600", false);
  if (p->zapisInnych) return Wspolny(plik, "Plik ustawień", *p, "600", false);
  return {};
}

// Both conditions are needed: an item that is not this user's gives false however open its mode
// is.
bool DoZaostrzenia(const sys::TOchrona& o) { return o.moj && o.odczytInnych; }

// At least one of the two modes must be 0 or more, or the sentence is left without its object.
// Masking with 0700 gives the new mode: 0644 becomes 0600, and 0755 becomes 0700.
std::string TekstZaostrzenia(const std::filesystem::path& plik, int plikPrzed,
                             const std::filesystem::path& katalog, int katalogPrzed) {
  std::string co;
  if (plikPrzed >= 0)
    co = "do pliku ustawień " + sys::Utf8(plik) + " (było " + Osemkowo(static_cast<unsigned>(plikPrzed)) +
         ", jest " + Osemkowo(static_cast<unsigned>(plikPrzed) & 0700) + ")";
  if (katalogPrzed >= 0)
    co += (co.empty() ? "do katalogu " : " i do katalogu ") + sys::Utf8(katalog) + " (było " +
          Osemkowo(static_cast<unsigned>(katalogPrzed)) + ", jest " +
          Osemkowo(static_cast<unsigned>(katalogPrzed) & 0700) + ")";
  return "Odebrano innym użytkownikom dostęp " + co + ": plik ustawień zawiera hasło nauczyciela.";
}

std::string TekstObcegoDowiazania(const std::filesystem::path& dowiazanie) {
  return sys::Utf8(dowiazanie) + " jest dowiązaniem symbolicznym w katalogu " +
         sys::Utf8(dowiazanie.parent_path()) +
         ", który należy do innego użytkownika albo w którym mogą pisać inni, więc Grafinka za nim nie "
         "idzie: "
         "ktoś mógłby nim skierować zapis do innego pliku. Nic nie zostało odczytane ani zapisane. Podaj "
         "ścieżkę bez tego dowiązania.";
}

sys::TRozwiazanie RozwiazBezpiecznie(const std::filesystem::path& sciezka) {
  sys::TRozwiazanie w;
  if (sys::Rozwiaz(sciezka, &w) == 0) return w;
  // A non-empty `obce` tells a refused link from a failed system call. It is tested first because
  // the link needs its own message, and errno is then read before another call can change it.
  if (!w.obce.empty()) throw EBladPliku(TekstObcegoDowiazania(w.obce), 5, EPERM, true);
  throw BladZErrno(errno);
}

// A const at namespace scope is normally local to its file; the extern declaration in the header
// is what lets other files link to this one.
const char* const TekstZajety =
    "Plik ustawień jest teraz zajęty: zapisuje go inna kopia Grafinki albo polecenie grafinka-plik. "
    "Spróbuj ponownie za chwilę, wtedy się uda.";

EBladPliku BladZErrno(int e) {
  switch (e) {
    case ENOENT:
      return EBladPliku("File not found", 2, e);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
      return EBladPliku("File access denied", 5, e);
    // A busy lock gets a complete sentence for the user, and the extra `true` marks it as such, as
    // for a refused link.
    case EWOULDBLOCK:
      return EBladPliku(TekstZajety, 5, e, true);
    case EEXIST:
      return EBladPliku("File exists", 80, e);
    case ENOSPC:
    // An exhausted quota is reported like a full disk, since the write fails for lack of space
    // either way.
    case EDQUOT:
      return EBladPliku("Disk full", 101, e);
    default:
      // With no code of its own, an unlisted errno serves as both numbers and appears in the text:
      // 5 gives "I/O error 5".
      return EBladPliku("I/O error " + std::to_string(e), e, e);
  }
}

TOperacjePliku& OperacjeSystemu() {
  // Created on the first call, which C++ makes safe between threads, and shared by all callers.
  static TOperacjePliku op;
  return op;
}

}  // namespace grafinka
