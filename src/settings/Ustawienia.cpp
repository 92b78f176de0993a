// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Ustawienia.h"

#include "settings/Lekcja.h"

#include "system/System.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

namespace grafinka {

namespace {

// Offsets of the record's fields.
constexpr std::size_t OffWartA = 0, OffWartB = 80, OffWartC = 160, OffRezerwa = 240;
constexpr std::size_t OffXmin = 320, OffXmax = 328, OffYmin = 336, OffYmax = 344;
constexpr std::size_t OffTempo = 352, OffOpcjaWartosci = 356, OffOpcjaSkali = 360;
constexpr std::size_t OffZadania = 364, RozmiarLinii = 251;
constexpr std::size_t OffPytania = 25464, RozmiarPytania = 1260;
constexpr std::size_t OffOdpowiedzi = 251, OffNrDobrej = 1256;
constexpr std::size_t OffHaslo = 38064;
static_assert(OffZadania + 100 * RozmiarLinii == OffPytania);
static_assert(OffPytania + 10 * RozmiarPytania == OffHaslo);
static_assert(OffHaslo + 6 + 2 == RozmiarRekordu);

void PiszU64(std::uint8_t* p, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint64_t CzytajU64(const std::uint8_t* p) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= std::uint64_t{p[i]} << (8 * i);
  return v;
}
void PiszI32(std::uint8_t* p, std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}
std::int32_t CzytajI32(const std::uint8_t* p) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t{p[i]} << (8 * i);
  return static_cast<std::int32_t>(v);
}
void PiszLiczbe(std::uint8_t* p, TLiczba x) { PiszU64(p, static_cast<std::uint64_t>(x.n)); }
TLiczba CzytajLiczbeZ(const std::uint8_t* p) { return TLiczba{static_cast<std::int64_t>(CzytajU64(p))}; }

// Only the first Dlugosc characters are written; the rest of the field is 0,
// so no character of an older, longer text survives in the file.
template <std::size_t N>
void PiszTekst(std::uint8_t* p, const TTekst<N>& t) {
  std::size_t l = t.Dlugosc < N ? t.Dlugosc : N;
  p[0] = static_cast<std::uint8_t>(l);
  std::copy_n(t.Znaki.begin(), l, p + 1);
  std::fill(p + 1 + l, p + 1 + N, std::uint8_t{0});
}
template <std::size_t N>
void CzytajTekst(const std::uint8_t* p, TTekst<N>& t) {
  std::size_t l = p[0] < N ? p[0] : N;  // a damaged length byte never reaches past the field
  t.Dlugosc = static_cast<std::uint8_t>(l);
  std::copy_n(p + 1, l, t.Znaki.begin());
  std::fill(t.Znaki.begin() + static_cast<std::ptrdiff_t>(l), t.Znaki.end(), std::uint8_t{0});
}

EBladPliku KoniecPliku() { return EBladPliku("Read beyond end of file", 100); }
EBladPliku NieOtwarty() { return EBladPliku("I/O error 103", 103); }

void SprawdzRodzaj(int k) {
  if (!JestRodzajem(k)) throw std::out_of_range("record number outside 1..11");
}

off_t Polozenie(int k) { return static_cast<off_t>(k - 1) * static_cast<off_t>(RozmiarRekordu); }

}  // namespace

void Serializuj(const TUstawienia& r, std::span<std::uint8_t, RozmiarRekordu> b) {
  std::uint8_t* p = b.data();
  std::fill(b.begin(), b.end(), std::uint8_t{0});
  for (std::size_t i = 0; i < 10; ++i) {
    PiszLiczbe(p + OffWartA + 8 * i, r.WartA[i]);
    PiszLiczbe(p + OffWartB + 8 * i, r.WartB[i]);
    PiszLiczbe(p + OffWartC + 8 * i, r.WartC[i]);
    PiszLiczbe(p + OffRezerwa + 8 * i, r.Rezerwa[i]);
  }
  PiszLiczbe(p + OffXmin, r.Xmin);
  PiszLiczbe(p + OffXmax, r.Xmax);
  PiszLiczbe(p + OffYmin, r.Ymin);
  PiszLiczbe(p + OffYmax, r.Ymax);
  PiszI32(p + OffTempo, r.Tempo);
  PiszI32(p + OffOpcjaWartosci, r.OpcjaWartosci);
  PiszI32(p + OffOpcjaSkali, r.OpcjaSkali);
  for (std::size_t i = 0; i < 100; ++i) PiszTekst(p + OffZadania + RozmiarLinii * i, r.Zadania[i]);
  for (std::size_t i = 0; i < 10; ++i) {
    std::uint8_t* q = p + OffPytania + RozmiarPytania * i;
    const TPytanie& t = r.Pytania[i];
    PiszTekst(q, t.Tresc);
    for (std::size_t j = 0; j < 4; ++j) PiszTekst(q + OffOdpowiedzi + RozmiarLinii * j, t.Odpowiedzi[j]);
    PiszI32(q + OffNrDobrej, t.NrDobrej);
  }
  PiszTekst(p + OffHaslo, r.Haslo);
}

void Deserializuj(std::span<const std::uint8_t, RozmiarRekordu> b, TUstawienia& r) {
  const std::uint8_t* p = b.data();
  for (std::size_t i = 0; i < 10; ++i) {
    r.WartA[i] = CzytajLiczbeZ(p + OffWartA + 8 * i);
    r.WartB[i] = CzytajLiczbeZ(p + OffWartB + 8 * i);
    r.WartC[i] = CzytajLiczbeZ(p + OffWartC + 8 * i);
    r.Rezerwa[i] = CzytajLiczbeZ(p + OffRezerwa + 8 * i);
  }
  r.Xmin = CzytajLiczbeZ(p + OffXmin);
  r.Xmax = CzytajLiczbeZ(p + OffXmax);
  r.Ymin = CzytajLiczbeZ(p + OffYmin);
  r.Ymax = CzytajLiczbeZ(p + OffYmax);
  r.Tempo = CzytajI32(p + OffTempo);
  r.OpcjaWartosci = CzytajI32(p + OffOpcjaWartosci);
  r.OpcjaSkali = CzytajI32(p + OffOpcjaSkali);
  for (std::size_t i = 0; i < 100; ++i) CzytajTekst(p + OffZadania + RozmiarLinii * i, r.Zadania[i]);
  for (std::size_t i = 0; i < 10; ++i) {
    const std::uint8_t* q = p + OffPytania + RozmiarPytania * i;
    TPytanie& t = r.Pytania[i];
    CzytajTekst(q, t.Tresc);
    for (std::size_t j = 0; j < 4; ++j) CzytajTekst(q + OffOdpowiedzi + RozmiarLinii * j, t.Odpowiedzi[j]);
    t.NrDobrej = CzytajI32(q + OffNrDobrej);
  }
  CzytajTekst(p + OffHaslo, r.Haslo);
}

namespace {

template <std::size_t N>
std::string UszkodzonyTekst(const std::uint8_t* p, const std::string& nazwa) {
  if (p[0] > N)
    return nazwa + ": długość " + std::to_string(p[0]) + ", a pole mieści " + std::to_string(N) + " znaków";
  for (std::size_t i = 0; i < p[0]; ++i) {
    const std::uint8_t c = p[1 + i];
    if (c < 0x20 && c != '\t') {
      static const char cyfry[] = "0123456789ABCDEF";
      return nazwa + ": znak sterujący 0x" + cyfry[c >> 4] + cyfry[c & 15] + " na pozycji " +
             std::to_string(i + 1);
    }
  }
  return {};
}

}  // namespace

std::string UszkodzonePole(std::span<const std::uint8_t, RozmiarRekordu> b) {
  const std::uint8_t* p = b.data();
  for (std::size_t i = 0; i < 100; ++i) {
    std::string u =
        UszkodzonyTekst<250>(p + OffZadania + RozmiarLinii * i, "linia zadań " + std::to_string(i + 1));
    if (!u.empty()) return u;
  }
  for (std::size_t i = 0; i < 10; ++i) {
    const std::uint8_t* q = p + OffPytania + RozmiarPytania * i;
    const std::string pytanie = "pytanie " + std::to_string(i + 1);
    std::string u = UszkodzonyTekst<250>(q, pytanie + ", treść");
    for (std::size_t j = 0; j < 4 && u.empty(); ++j)
      u = UszkodzonyTekst<250>(q + OffOdpowiedzi + RozmiarLinii * j,
                               pytanie + ", odpowiedź " + std::to_string(j + 1));
    if (!u.empty()) return u;
  }
  return UszkodzonyTekst<5>(p + OffHaslo, "hasło");
}

EUszkodzonyRekord::EUszkodzonyRekord(int k, const std::string& pole)
    : EBlad("Rekord rodzaju " + std::to_string(k) + " (" + NazwaRodzaju(k) +
            ") w pliku ustawień jest uszkodzony (" + pole + "). Nie pokazano niczego z niego.") {}

// ---------------------------------------------------------------------------

namespace {

// The parts of a record that the saves own.
constexpr TZakres ZakresWartosci{OffWartA, OffRezerwa};     // WartA, WartB, WartC
constexpr TZakres ZakresGranicIOpcji{OffXmin, OffZadania};  // limits, Tempo, both options
constexpr TZakres ZakresZadan{OffZadania, OffPytania};
constexpr TZakres ZakresPytan{OffPytania, OffHaslo};
constexpr TZakres ZakresHasla{OffHaslo, RozmiarRekordu};  // with the filler after it

using Bajty = std::vector<std::uint8_t>;

// The working window's fields: own values, limits, options and tempo.
void KopiujWlasne(const TUstawienia& z, TUstawienia& na) {
  na.WartA = z.WartA;
  na.WartB = z.WartB;
  na.WartC = z.WartC;
  na.Xmin = z.Xmin;
  na.Xmax = z.Xmax;
  na.Ymin = z.Ymin;
  na.Ymax = z.Ymax;
  na.OpcjaWartosci = z.OpcjaWartosci;
  na.OpcjaSkali = z.OpcjaSkali;
  na.Tempo = z.Tempo;
}

TZakres ZakresPola(TPoleRekordu p) {
  switch (p) {
    case TPoleRekordu::wartosci:
      return ZakresWartosci;
    case TPoleRekordu::granice:
      return {OffXmin, OffTempo};
    case TPoleRekordu::tempo:
      return {OffTempo, OffOpcjaWartosci};
    case TPoleRekordu::opcje:
      return {OffOpcjaWartosci, OffZadania};
    case TPoleRekordu::zadania:
      return ZakresZadan;
    case TPoleRekordu::pytania:
      break;
  }
  return ZakresPytan;
}

const char* NazwaPola(TPoleRekordu p) {
  switch (p) {
    case TPoleRekordu::wartosci:
      return "własne wartości a, b, c";
    case TPoleRekordu::granice:
      return "granice osi";
    case TPoleRekordu::tempo:
      return "tempo animacji";
    case TPoleRekordu::opcje:
      return "wybór wartości i skali (moje lub proponowane)";
    case TPoleRekordu::zadania:
      return "zadania";
    case TPoleRekordu::pytania:
      break;
  }
  return "pytania testu";
}

[[noreturn]] void Rzuc(int e) { throw BladZErrno(e); }

// Where a change must land: the final target of a chain of symbolic links,
// so the link stays a link, and whether that target exists.
struct TCel {
  std::filesystem::path sciezka;
  bool istnieje = false;
  std::filesystem::path Katalog() const {
    auto k = sciezka.parent_path();
    return k.empty() ? std::filesystem::path(".") : k;
  }
};

// Links are followed only where nobody else could have put them.
TCel Rozwiaz(const std::filesystem::path& plik, bool mozeNieIstniec) {
  const sys::TRozwiazanie r = RozwiazBezpiecznie(plik);
  if (!r.istnieje && !mozeNieIstniec) Rzuc(ENOENT);
  return {r.sciezka, r.istnieje};
}

// A path for messages: whole, without "." or a trailing separator.
std::filesystem::path Pelna(const std::filesystem::path& p) {
  std::error_code ec;
  std::filesystem::path a = std::filesystem::absolute(p, ec).lexically_normal();
  if (ec) return p;
  if (!a.has_filename() && a.has_relative_path()) a = a.parent_path();
  return a;
}

void CzytajWszystko(TOperacjePliku& op, int fd, std::uint8_t* bufor, std::size_t ile, off_t od,
                    std::size_t* przeczytane = nullptr) {
  std::size_t jest = 0;
  while (jest < ile) {
    ssize_t n = op.Czytaj(fd, bufor + jest, ile - jest, od + static_cast<off_t>(jest));
    if (n < 0) Rzuc(errno);
    if (n == 0) {
      if (przeczytane) break;
      throw KoniecPliku();
    }
    jest += static_cast<std::size_t>(n);
  }
  if (przeczytane) *przeczytane = jest;
}

void PiszWszystko(TOperacjePliku& op, int fd, const std::uint8_t* bufor, std::size_t ile, off_t od) {
  std::size_t jest = 0;
  while (jest < ile) {
    ssize_t n = op.Pisz(fd, bufor + jest, ile - jest, od + static_cast<off_t>(jest));
    if (n < 0) Rzuc(errno);
    if (n == 0) Rzuc(ENOSPC);
    jest += static_cast<std::size_t>(n);
  }
}

std::filesystem::path NazwaTymczasowa(const TCel& cel) {
  static std::minstd_rand los(static_cast<unsigned>(sys::getpid()) ^ static_cast<unsigned>(::time(nullptr)) ^
                              static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&los)));
  const char znaki[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string koniec = ".";
  for (int i = 0; i < 8; ++i) koniec += znaki[los() % 36];
  std::filesystem::path s = ".";
  s += cel.sciezka.filename();
  s += koniec;
  return cel.Katalog() / s;
}

// A temporary file removed, tried again when the first attempt fails; one
// that stays is named in `uwagi`.
void UsunTymczasowy(TOperacjePliku& op, const std::filesystem::path& nazwa, std::vector<std::string>& uwagi) {
  int e = 0;
  for (int proba = 0; proba < 3; ++proba) {
    if (op.Usun(nazwa.c_str()) == 0 || errno == ENOENT) return;
    e = errno;
  }
  uwagi.push_back("Nie udało się usunąć pliku tymczasowego " + sys::Utf8(nazwa) + " (błąd systemu " +
                  std::to_string(e) + "); można go usunąć ręcznie.");
}

// How a replacement leaves the modes: the file's own mode or this user's part
// of it, and the folder's mode tightened after the rename (-1: left as it is).
struct TTryby {
  bool zaostrzPlik = false;
  int katalog = -1;
};

// An earlier version's modes, open to other users, become this user's alone
// at the first change of its file, except in a folder shared on purpose. A
// new file is made 0600 and leaves its folder as it is.
TTryby TrybyZmiany(const sys::TOchrona& katalog, const sys::TOchrona& plik, bool wspolny) {
  TTryby t;
  if (wspolny) return t;
  t.zaostrzPlik = DoZaostrzenia(plik);
  if (DoZaostrzenia(katalog)) t.katalog = static_cast<int>(katalog.tryb);
  return t;
}

// Replaces the target by `tresc` in one rename. `stary` gives the mode and
// owner to keep (nullptr: a new file, 0600). Any failure before the rename
// removes the temporary file and leaves the target as it was. A failure after
// the rename does not undo the change: it becomes a warning in `uwagi`, as
// does the tightening of the folder's mode and its failure.
void Zastap(TOperacjePliku& op, const TCel& cel, int fdKatalogu, const Bajty& tresc, const sys::Stat* stary,
            bool bezZastepowania, std::vector<std::string>& uwagi, const TTryby& tryby = {}) {
  // Removes the temporary file on every way out before the rename.
  struct Tymczasowy {
    TOperacjePliku& op;
    std::vector<std::string>& uwagi;
    std::filesystem::path nazwa;
    int fd = -1;
    bool przemianowany = false;
    ~Tymczasowy() {
      if (fd >= 0) sys::close(fd);
      if (!przemianowany && !nazwa.empty()) UsunTymczasowy(op, nazwa, uwagi);
    }
  } t{op, uwagi, {}};
  bool zaostrzony = tryby.zaostrzPlik;
  for (int proba = 0; proba < 100 && t.fd < 0; ++proba) {
    std::filesystem::path nazwa = NazwaTymczasowa(cel);
    t.fd = op.Otworz(nazwa.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (t.fd < 0 && errno != EEXIST) Rzuc(errno);
    if (t.fd >= 0) t.nazwa = nazwa;
  }
  if (t.fd < 0) Rzuc(EEXIST);
  if (stary) {
    // A file whose owner cannot be kept is not replaced by one of ours.
    if ((stary->st_uid != sys::geteuid() || stary->st_gid != sys::getegid()) &&
        sys::fchown(t.fd, stary->st_uid, stary->st_gid) < 0)
      Rzuc(errno == EPERM ? EACCES : errno);
    const int tryb = static_cast<int>(stary->st_mode & (tryby.zaostrzPlik ? 07700 : 07777));
    if (op.ZmienTryb(t.fd, tryb) < 0) {
      // Only a file system that keeps no modes (FAT) refuses its owner a
      // chmod: the file keeps the mode it shows there.
      if (!tryby.zaostrzPlik || errno != EPERM) Rzuc(errno);
      zaostrzony = false;
      if (op.ZmienTryb(t.fd, static_cast<int>(stary->st_mode & 07777)) < 0) Rzuc(errno);
    }
  }
  PiszWszystko(op, t.fd, tresc.data(), tresc.size(), 0);
  if (op.Synchronizuj(t.fd) < 0) Rzuc(errno);
  int fd = t.fd;
  t.fd = -1;
  if (op.Zamknij(fd) < 0) Rzuc(errno);
  if (op.ZmienNazwe(t.nazwa.c_str(), cel.sciezka.c_str(), bezZastepowania) < 0) Rzuc(errno);
  t.przemianowany = true;
  // A rename made as a hard link and an unlink may leave the old name behind.
  sys::Stat st;
  if (sys::lstat(t.nazwa.c_str(), &st) == 0) UsunTymczasowy(op, t.nazwa, uwagi);
  const int plikPrzed = stary && zaostrzony ? static_cast<int>(stary->st_mode & 0777) : -1;
  int katalogPrzed = -1;
  if (tryby.katalog >= 0) {
    if (op.ZmienTryb(fdKatalogu, tryby.katalog & 07700) == 0)
      katalogPrzed = tryby.katalog & 0777;
    else if (errno != EPERM)  // EPERM: a file system that keeps no modes
      uwagi.push_back(
          "Zmiana jest zapisana, ale nie udało się odebrać innym użytkownikom dostępu do katalogu " +
          sys::Utf8(Pelna(cel.Katalog())) + " (błąd systemu " + std::to_string(errno) +
          "). Zrób to poleceniem: chmod 700 " + sys::Utf8(Pelna(cel.Katalog())));
  }
  if (plikPrzed >= 0 || katalogPrzed >= 0)
    uwagi.push_back(TekstZaostrzenia(Pelna(cel.sciezka), plikPrzed, Pelna(cel.Katalog()), katalogPrzed));
  // The new name must survive a power cut as well.
  if (op.Synchronizuj(fdKatalogu) < 0)
    uwagi.push_back("Zmiana jest zapisana w pliku " + sys::Utf8(cel.sciezka) +
                    ", ale system nie potwierdził zapisu katalogu na dysku (błąd systemu " +
                    std::to_string(errno) + "), więc może nie przetrwać nagłego wyłączenia zasilania.");
}

bool Odmowa(int e) { return e == EACCES || e == EPERM || e == EROFS; }

// The file or (for a regular file, which a change replaces in its folder) its
// folder refuses this user's writes. Other failures are left to the open,
// which reports them as it always has.
// Gives the refusal's errno (EACCES, EPERM of an immutable file, EROFS), or 0.
int BezZapisu(TOperacjePliku& op, const TCel& cel) {
  if (op.Dostep(cel.sciezka.c_str(), W_OK) < 0 && Odmowa(errno)) return errno;
  sys::Stat st;
  if (sys::stat(cel.sciezka.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return 0;
  if (op.Dostep(cel.Katalog().c_str(), W_OK) < 0 && Odmowa(errno)) return errno;
  return 0;
}

// The folder of `fd` described in `o`; refused when another user owns it or
// may write it.
void SprawdzKatalog(int fd, const TCel& cel, sys::TOchrona& o) {
  if (sys::Ochrona(fd, &o) < 0) Rzuc(errno);
  if (const std::string odmowa = OdmowaZapisu(Pelna(cel.Katalog()), o, {}, nullptr); !odmowa.empty())
    throw EBladPliku(odmowa, 5, EACCES, true);
}

// A folder this user may write is one he would write into, whether or not
// the file itself is writable: checked before read-only use is decided.
void SprawdzZapisywalnyKatalog(TOperacjePliku& op, const TCel& cel) {
  if (op.Dostep(cel.Katalog().c_str(), W_OK) < 0) return;
  const int fd = sys::open(cel.Katalog().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the operation reports its own cause
  sys::TOchrona o;
  try {
    SprawdzKatalog(fd, cel, o);
  } catch (...) {
    sys::close(fd);
    throw;
  }
  sys::close(fd);
}

// How long a lock another copy holds is waited for, in steps, in milliseconds.
constexpr int CzekanieNaBlokade = 2000, KrokCzekania = 50;

// "1 bajt", "2 bajty", "5 bajtów".
std::string Bajtow(std::uint64_t n) {
  const std::uint64_t j = n % 10, d = n % 100;
  const char* slowo = n == 1 ? " bajt" : (j >= 2 && j <= 4 && (d < 12 || d > 14)) ? " bajty" : " bajtów";
  return std::to_string(n) + slowo;
}

// A settings file is a regular file of at most the 11 records: a device, a
// pipe or a file the kernel makes up (a folder is refused by the open) is refused before it is opened for
// reading, and a larger file before anything of it is read (a save would
// otherwise hold all of it in memory).
// `nazwa` is the path as given, for the message; `sciezka` the file itself.
void SprawdzPlik(const std::filesystem::path& nazwa, const std::filesystem::path& sciezka,
                 const sys::Stat& st, bool rozmiar) {
  if (S_ISDIR(st.st_mode)) return;  // refused by the open, as ever
  if (!S_ISREG(st.st_mode) || sys::PlikJadra(sciezka.c_str()))
    throw EBladPliku("Plik ustawień " + sys::Utf8(nazwa) +
                         " nie jest zwykłym plikiem (to urządzenie, potok albo plik systemowy). Nic nie "
                         "zostało odczytane ani zapisane.",
                     5, EINVAL, true);
  const auto najwyzej = static_cast<std::uint64_t>(LiczbaRodzajow) * RozmiarRekordu;
  if (rozmiar && static_cast<std::uint64_t>(st.st_size) > najwyzej)
    throw EBladPliku("Plik ustawień " + sys::Utf8(nazwa) + " ma " +
                         Bajtow(static_cast<std::uint64_t>(st.st_size)) + ", a może mieć najwyżej " +
                         Bajtow(najwyzej) + " (" + std::to_string(LiczbaRodzajow) + " rekordów po " +
                         Bajtow(RozmiarRekordu) +
                         "); to nie jest plik ustawień Grafinki. Nic nie zostało odczytane ani zapisane.",
                     5, EFBIG, true);
}

// The same before the open, for a file that exists.
void SprawdzPlik(const std::filesystem::path& nazwa, const TCel& cel, bool rozmiar) {
  sys::Stat st;
  if (cel.istnieje && sys::stat(cel.sciezka.c_str(), &st) == 0) SprawdzPlik(nazwa, cel.sciezka, st, rozmiar);
}

// A lock a file system does not keep, as opposed to one another copy holds.
bool BrakBlokad(int e) { return e == ENOLCK || e == EOPNOTSUPP || e == ENOTSUP || e == EINVAL; }

}  // namespace

const char* const TekstBezBlokady =
    "Ten system plików nie pozwala zablokować pliku ustawień. Grafinka działa dalej, ale dwie kopie "
    "programu (albo program i grafinka-plik) nie mogą wtedy zapisywać lekcji w tym samym czasie.";

void TWczytanePola::Zapamietaj(const TUstawienia& r) {
  auto b = std::make_shared<std::array<std::uint8_t, RozmiarRekordu>>();
  Serializuj(r, *b);
  bajty_ = std::move(b);
}

std::vector<TPoleRekordu> TWczytanePola::Zmienione(const TUstawienia& r,
                                                   std::initializer_list<TPoleRekordu> pola) const {
  std::vector<TPoleRekordu> w;
  if (!bajty_) return w;
  std::array<std::uint8_t, RozmiarRekordu> teraz;
  Serializuj(r, teraz);
  for (TPoleRekordu p : pola) {
    const TZakres z = ZakresPola(p);
    if (!std::equal(teraz.begin() + static_cast<std::ptrdiff_t>(z.od),
                    teraz.begin() + static_cast<std::ptrdiff_t>(z.do_),
                    bajty_->begin() + static_cast<std::ptrdiff_t>(z.od)))
      w.push_back(p);
  }
  return w;
}

void TWczytanePola::Odczytaj(TUstawienia& r) const {
  if (bajty_)
    Deserializuj(*bajty_, r);
  else
    r = TUstawienia{};
}

std::string TekstZmianyWPliku(int k, const std::vector<TPoleRekordu>& zmienione) {
  const bool jedna = zmienione.size() == 1;
  std::string w =
      "Od wczytania w tym oknie plik ustawień zmienił się (zapisała go inna kopia programu albo "
      "grafinka-plik). W rodzaju " +
      std::to_string(k) + " (" + NazwaRodzaju(k) + ") zmieniono:\n";
  for (TPoleRekordu p : zmienione) w += std::string("– ") + NazwaPola(p) + "\n";
  w += jedna ? "Zapis z okna nadpisałby tę zmianę." : "Zapis z okna nadpisałby te zmiany.";
  w += std::string("\n\n„") + OdpowiedziNaZmiane[0] +
       "”: okno pokaże to, co jest teraz w pliku, a zmiany zrobione w oknie przepadną.\n„" +
       OdpowiedziNaZmiane[1] + "”: do pliku trafi to, co pokazuje okno, a " +
       (jedna ? "zmiana w pliku przepadnie." : "zmiany w pliku przepadną.");
  return w;
}

const char* const OdpowiedziNaZmiane[2] = {"Wczytaj z pliku", "Zapisz z okna"};

const char* const TekstNiewczytany =
    "Nic nie zostało zapisane. Wcześniejsze wczytanie pliku ustawień się nie udało, więc okno nie "
    "pokazywało zapisanych w nim wartości tego rodzaju, a zapis mógłby je nadpisać. Wartości wpisane w "
    "oknie zostają: naciśnij Zapisz jeszcze raz, aby zapisać je w pliku zamiast tamtych.";

std::filesystem::path PlikBlokady(const std::filesystem::path& cel) {
  std::filesystem::path nazwa = ".";
  nazwa += cel.filename();
  nazwa += ".blokada";
  return cel.parent_path() / nazwa;
}

struct TMagazynUstawien::Uchwyt {
  int fd = -1;
  int fdKatalogu = -1;  // for syncing the folder after a rename
  int fdBlokady = -1;   // holds the lock
  int tylkoOdczyt = 0;  // read-only: why the file may not be changed
  TCel cel;
  // Who may change the folder and the file, for the checks before a change
  // and the tightening of an earlier version's modes.
  sys::TOchrona katalog, plik;
  sys::Stat st{};
  std::map<int, Bajty> zmiany;  // records written since the open
  std::optional<Bajty> calosc;  // or a whole new content

  void Zwolnij() {
    if (fd >= 0) sys::close(fd);
    if (fdKatalogu >= 0) sys::close(fdKatalogu);
    if (fdBlokady >= 0) sys::close(fdBlokady);
    fd = fdKatalogu = fdBlokady = -1;
    tylkoOdczyt = 0;
    katalog = plik = sys::TOchrona{};
    zmiany.clear();
    calosc.reset();
  }

  // The file opened for reading and writing, so that one the program may not
  // write is refused before anything is read; on failure all is released.
  void OtworzDoZapisu(TOperacjePliku& op) {
    fd = op.Otworz(cel.sciezka.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0);
    if (fd < 0) {
      int e = errno;
      Zwolnij();
      Rzuc(e);
    }
    // The file just opened, not the name: one another user owns or may
    // write is refused before anything of it is read.
    std::string odmowa;
    if (sys::Ochrona(fd, &plik) < 0) {
      int e = errno;
      Zwolnij();
      Rzuc(e);
    }
    odmowa = OdmowaZapisu(Pelna(cel.Katalog()), katalog, Pelna(cel.sciezka), &plik);
    if (!odmowa.empty()) {
      Zwolnij();
      throw EBladPliku(odmowa, 5, EACCES, true);
    }
  }
};

TMagazynUstawien::TMagazynUstawien(std::filesystem::path plik, TOperacjePliku* op)
    : plik_(std::move(plik)),
      op_(op),
      tabela_(std::make_unique<std::array<TUstawienia, LiczbaRodzajow + 1>>()),
      uchwyt_(std::make_unique<Uchwyt>()) {}

TMagazynUstawien::~TMagazynUstawien() { uchwyt_->Zwolnij(); }

TOperacjePliku& TMagazynUstawien::Op() const { return op_ ? *op_ : OperacjeSystemu(); }
void TMagazynUstawien::UstawOperacje(TOperacjePliku* op) { op_ = op; }

TUstawienia& TMagazynUstawien::Rekord(int k) {
  if (!JestRekordem(k)) throw std::out_of_range("record index outside 0..11");
  return (*tabela_)[static_cast<std::size_t>(k)];
}
const TUstawienia& TMagazynUstawien::Rekord(int k) const {
  if (!JestRekordem(k)) throw std::out_of_range("record index outside 0..11");
  return (*tabela_)[static_cast<std::size_t>(k)];
}
void TMagazynUstawien::UstawOpcjeWartosci(int k, std::int32_t opcja) { Rekord(k).OpcjaWartosci = opcja; }
void TMagazynUstawien::UstawOpcjeSkali(int k, std::int32_t opcja) { Rekord(k).OpcjaSkali = opcja; }
void TMagazynUstawien::UstawTempo(int k, std::int32_t tempo) { Rekord(k).Tempo = tempo; }
void TMagazynUstawien::UstawWartosc(int k, int wspolczynnik, int i, TLiczba v) {
  TUstawienia& r = Rekord(k);
  std::array<TLiczba, 10>& w = wspolczynnik == 0 ? r.WartA : wspolczynnik == 1 ? r.WartB : r.WartC;
  w.at(static_cast<std::size_t>(i)) = v;
}
void TMagazynUstawien::UstawGranice(int k, TGranica g, TLiczba v) {
  TUstawienia& r = Rekord(k);
  (g == TGranica::Xmin ? r.Xmin : g == TGranica::Xmax ? r.Xmax : g == TGranica::Ymin ? r.Ymin : r.Ymax) = v;
}
bool TMagazynUstawien::Wczytany(int k) const {
  return JestRodzajem(k) && wczytany_[static_cast<std::size_t>(k)];
}

TWczytanePola& TMagazynUstawien::Wczytane(int k) {
  SprawdzRodzaj(k);
  return wczytane_[static_cast<std::size_t>(k)];
}

void TMagazynUstawien::PrzyjmijWlasne(int k, const TUstawienia& r) {
  KopiujWlasne(r, Rekord(k));
  wczytane_[static_cast<std::size_t>(k)].Zapamietaj(r);
}

const std::string& TMagazynUstawien::Uszkodzenie(int k) const {
  if (!JestRekordem(k)) throw std::out_of_range("record number outside 0..11");
  return uszkodzenie_[static_cast<std::size_t>(k)];
}

void TMagazynUstawien::SprawdzOdczytany(int k) const {
  if (!uszkodzenie_[0].empty()) throw EUszkodzonyRekord(k, uszkodzenie_[0]);
}

// A handle left open by a failed operation is closed first; its own failure
// was already reported, so an error of that close is not raised again, and
// the writes it collected are dropped.
void TMagazynUstawien::ZamknijPozostawiony() { uchwyt_->Zwolnij(); }

// Linux has no share mode: a non-blocking exclusive lock keeps two running
// copies of the program from changing the file at once. It is taken on a
// lock file of its own, because the settings file is replaced by each change,
// and that file is opened for reading and writing, because network file
// systems (NFS, SMB) lock only such descriptors. The lock belongs to the open
// file description, so two stores of one process exclude each other as two
// processes do. A lock held elsewhere counts as a sharing failure of the open
// itself; a file system that keeps no locks is written without one.
void TMagazynUstawien::Zablokuj() {
  Uchwyt& u = *uchwyt_;
  const int fd = Op().Otworz(u.cel.Katalog().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) Rzuc(errno);
  // A folder another user owns or may write is refused before anything is
  // made in it, even the lock file.
  try {
    SprawdzKatalog(fd, u.cel, u.katalog);
  } catch (...) {
    sys::close(fd);
    throw;
  }
  const std::filesystem::path plik = PlikBlokady(u.cel.Katalog() / u.cel.sciezka.filename());
  const int fb = Op().Otworz(plik.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fb < 0) {
    const int e = errno;
    sys::close(fd);
    Rzuc(e);
  }
  // Root working in a user's folder leaves the lock file to the folder's
  // owner, whose next lock would otherwise be refused.
  sys::Stat sk, sb;
  if (sys::geteuid() == 0 && sys::fstat(fd, &sk) == 0 && sys::fstat(fb, &sb) == 0 && sb.st_uid != sk.st_uid) {
    [[maybe_unused]] const int w = sys::fchown(fb, sk.st_uid, sk.st_gid);
  }
  // Another copy holds the lock only while it writes: waited for a while
  // before the open gives up.
  int e = 0;
  for (int czekano = 0;; czekano += KrokCzekania) {
    if (Op().Zablokuj(fb) == 0) {
      e = 0;
      break;
    }
    e = errno;
    if ((e != EACCES && e != EAGAIN && e != EWOULDBLOCK) || czekano >= CzekanieNaBlokade) break;
    Op().Odczekaj(KrokCzekania);
  }
  if (e != 0) {
    sys::close(fb);
    if (!BrakBlokad(e)) {
      sys::close(fd);
      // EAGAIN and EWOULDBLOCK are one number on Linux, two on Windows.
      Rzuc(e == EACCES || e == EAGAIN ? EWOULDBLOCK : e);
    }
    if (!bezBlokadyZgloszono_) {
      bezBlokadyZgloszono_ = true;
      Uwaga(TekstBezBlokady);
    }
    u.fdKatalogu = fd;
    return;
  }
  u.fdKatalogu = fd;
  u.fdBlokady = fb;
}

void TMagazynUstawien::Uwaga(const std::string& tekst) {
  if (uwagaBezBlokady_)
    uwagaBezBlokady_(tekst);
  else
    std::cerr << "Grafinka: " << tekst << "\n";
}

void TMagazynUstawien::Uwagi(const std::vector<std::string>& uwagi) {
  for (const std::string& t : uwagi) Uwaga(t);
}

void TMagazynUstawien::Otworz() {
  ZamknijPozostawiony();
  Uchwyt& u = *uchwyt_;
  u.cel = Rozwiaz(plik_, false);
  SprawdzPlik(plik_, u.cel, true);
  if (const int odmowa = BezZapisu(Op(), u.cel)) {
    // A file this user may not write, in a folder he may: the lock below,
    // which checks the folder, is not taken.
    SprawdzZapisywalnyKatalog(Op(), u.cel);
    u.fd = Op().Otworz(u.cel.sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0);
    if (u.fd < 0) {
      const int e = errno;
      u.Zwolnij();
      Rzuc(e);
    }
    u.tylkoOdczyt = odmowa;
  } else {
    Zablokuj();
    // As a share-mode open would, a file the program may not write is refused.
    u.OtworzDoZapisu(Op());
  }
  try {
    if (sys::fstat(u.fd, &u.st) < 0) Rzuc(errno);
    // Replaced by something else since the check above.
    SprawdzPlik(plik_, u.cel.sciezka, u.st, true);
  } catch (...) {
    u.Zwolnij();
    throw;
  }
}

// A save on lessons this user may only read stops here, before the table
// takes anything from the file.
void TMagazynUstawien::OtworzDoZmiany() {
  Otworz();
  if (const int odmowa = uchwyt_->tylkoOdczyt) {
    uchwyt_->Zwolnij();
    Rzuc(odmowa);
  }
}

bool TMagazynUstawien::TylkoDoOdczytu() const {
  try {
    const TCel cel = Rozwiaz(plik_, false);
    return BezZapisu(Op(), cel) != 0 && Op().Dostep(cel.sciezka.c_str(), R_OK) == 0;
  } catch (const EBladPliku&) {
    return false;
  }
}

void TMagazynUstawien::ZachowajTryby(bool zachowaj) { wspolny_ = zachowaj; }

void TMagazynUstawien::UstawUwageBezBlokady(std::function<void(const std::string&)> uwaga) {
  uwagaBezBlokady_ = std::move(uwaga);
}

void TMagazynUstawien::CzytajSurowy(int k, std::span<std::uint8_t, RozmiarRekordu> bufor) {
  SprawdzRodzaj(k);
  if (uchwyt_->fd < 0) throw NieOtwarty();
  CzytajWszystko(Op(), uchwyt_->fd, bufor.data(), RozmiarRekordu, Polozenie(k));
}

void TMagazynUstawien::CzytajRekord(int k) {
  std::array<std::uint8_t, RozmiarRekordu> bufor;
  CzytajSurowy(k, bufor);
  Deserializuj(bufor, (*tabela_)[0]);
  uszkodzenie_[0] = UszkodzonePole(bufor);
}

void TMagazynUstawien::ZapiszSurowy(int k, std::span<const std::uint8_t, RozmiarRekordu> bufor) {
  SprawdzRodzaj(k);
  Uchwyt& u = *uchwyt_;
  if (u.fd < 0) throw NieOtwarty();
  if (u.tylkoOdczyt) Rzuc(u.tylkoOdczyt);
  // Positioning past the end of the file fails, so a short file never grows a
  // gap of invented records.
  if (S_ISREG(u.st.st_mode)) {
    off_t koniec = u.st.st_size;
    for (const auto& [r, b] : u.zmiany)
      koniec = std::max(koniec, Polozenie(r) + static_cast<off_t>(RozmiarRekordu));
    if (Polozenie(k) > koniec) throw KoniecPliku();
  }
  u.zmiany[k] = Bajty(bufor.begin(), bufor.end());
}

void TMagazynUstawien::ZapiszRekord(int k) {
  SprawdzRodzaj(k);
  std::array<std::uint8_t, RozmiarRekordu> bufor;
  Serializuj((*tabela_)[0], bufor);
  ZapiszSurowy(k, bufor);
}

// Puts the collected writes (or a whole new content) into the file: for a
// regular file the new content replaces the old one at once. Any failure
// releases the handle and the lock.
void TMagazynUstawien::Zatwierdz() {
  Uchwyt& u = *uchwyt_;
  const bool zwykly = S_ISREG(u.st.st_mode);
  std::vector<std::string> uwagi;
  try {
    Bajty tresc;
    if (u.calosc) {
      tresc = std::move(*u.calosc);
      if (!zwykly) PiszWszystko(Op(), u.fd, tresc.data(), tresc.size(), 0);
    } else if (!zwykly) {
      for (const auto& [k, b] : u.zmiany) PiszWszystko(Op(), u.fd, b.data(), b.size(), Polozenie(k));
    } else {
      tresc.resize(static_cast<std::size_t>(u.st.st_size));
      std::size_t jest = 0;
      CzytajWszystko(Op(), u.fd, tresc.data(), tresc.size(), 0, &jest);
      tresc.resize(jest);
      for (const auto& [k, b] : u.zmiany) {
        auto od = static_cast<std::size_t>(Polozenie(k));
        if (tresc.size() < od + b.size()) tresc.resize(od + b.size());
        std::copy(b.begin(), b.end(), tresc.begin() + static_cast<std::ptrdiff_t>(od));
      }
    }
    int fd = u.fd;
    u.fd = -1;
    if (Op().Zamknij(fd) < 0) Rzuc(errno);
    if (zwykly)
      Zastap(Op(), u.cel, u.fdKatalogu, tresc, &u.st, false, uwagi, TrybyZmiany(u.katalog, u.plik, wspolny_));
  } catch (...) {
    u.Zwolnij();
    Uwagi(uwagi);
    throw;
  }
  u.Zwolnij();
  Uwagi(uwagi);
}

void TMagazynUstawien::Zamknij() {
  Uchwyt& u = *uchwyt_;
  if (u.fd < 0) throw NieOtwarty();
  if (!u.zmiany.empty() || u.calosc) return Zatwierdz();
  int fd = u.fd;
  u.fd = -1;
  int w = Op().Zamknij(fd);
  int e = errno;
  u.Zwolnij();
  if (w < 0) Rzuc(e);
}

std::string TMagazynUstawien::WczytajHaslo() {
  Otworz();
  CzytajRekord(1);
  std::string haslo = (*tabela_)[0].Haslo.Utf8();
  Zamknij();
  return haslo;
}

void TMagazynUstawien::WczytajWszystkie() {
  Otworz();
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    CzytajRekord(k);
    (*tabela_)[static_cast<std::size_t>(k)] = (*tabela_)[0];
    wczytany_[static_cast<std::size_t>(k)] = true;
    wczytane_[static_cast<std::size_t>(k)].Zapamietaj((*tabela_)[0]);
    uszkodzenie_[static_cast<std::size_t>(k)] = uszkodzenie_[0];
  }
  Zamknij();
}

// One save: under the lock, record k as the file holds it gets the operation's
// own ranges and nothing else, unless its fields (`pola`) there changed since
// `wczytane` was taken. The working copy ends as what was written (or as the
// file's record); the table's kind takes the file's tasks, test, password and
// reserve, and keeps the fields the working window holds (saved now, or edits
// not saved yet).
TWynikZapisu TMagazynUstawien::ZapiszCzesc(int k, std::initializer_list<TZakres> zakresy, bool robocze,
                                           std::initializer_list<TPoleRekordu> pola, TWczytanePola* wczytane,
                                           const std::function<void(TUstawienia&)>& wpisz) {
  SprawdzRodzaj(k);
  auto& t = *tabela_;
  auto kk = static_cast<std::size_t>(k);
  OtworzDoZmiany();
  std::array<std::uint8_t, RozmiarRekordu> surowy, nowy;
  CzytajSurowy(k, surowy);
  TUstawienia& r = t[0];
  Deserializuj(surowy, r);
  if (!wczytany_[kk]) {
    wczytany_[kk] = true;
    wczytane_[kk].Zapamietaj(r);
    if (robocze) {
      // The working window's values of a kind whose load failed were never
      // the file's: nothing is written this time, and they stay as typed.
      ZamknijPozostawiony();
      throw EBlad(TekstNiewczytany);
    }
    // Nothing of a record the program never read is written.
    t[kk] = r;
  }
  if (wczytane) {
    TWynikZapisu w{wczytane->Zmienione(r, pola)};
    if (!w.Zapisany()) {
      uszkodzenie_[0] = UszkodzonePole(surowy);
      Zamknij();
      return w;
    }
  }
  if (robocze) KopiujWlasne(t[kk], r);
  if (wpisz) wpisz(r);
  Serializuj(r, nowy);
  for (const TZakres& z : zakresy)
    std::copy(nowy.begin() + static_cast<std::ptrdiff_t>(z.od),
              nowy.begin() + static_cast<std::ptrdiff_t>(z.do_),
              surowy.begin() + static_cast<std::ptrdiff_t>(z.od));
  ZapiszSurowy(k, surowy);
  Zamknij();
  Deserializuj(surowy, r);
  if (wczytane) wczytane->Zapamietaj(r);
  t[kk].Zadania = r.Zadania;
  t[kk].Pytania = r.Pytania;
  t[kk].Haslo = r.Haslo;
  t[kk].Rezerwa = r.Rezerwa;
  return {};
}

TWynikZapisu TMagazynUstawien::ZapiszFunkcje(int k) {
  return ZapiszCzesc(
      k, {ZakresWartosci, ZakresGranicIOpcji}, true,
      {TPoleRekordu::wartosci, TPoleRekordu::granice, TPoleRekordu::tempo, TPoleRekordu::opcje}, &Wczytane(k),
      {});
}

// The tasks and test saves write their own fields only: the tempo is the
// working window's, so another copy's saved tempo is never put back by them.
TWynikZapisu TMagazynUstawien::ZapiszZadania(int k, const std::array<TTekst<250>, 100>& zadania,
                                             TWczytanePola* wczytane) {
  return ZapiszCzesc(k, {ZakresZadan}, false, {TPoleRekordu::zadania}, wczytane,
                     [&](TUstawienia& r) { r.Zadania = zadania; });
}

TWynikZapisu TMagazynUstawien::ZapiszTest(int k, const std::function<void(TUstawienia&)>& wpisz,
                                          TWczytanePola* wczytane) {
  return ZapiszCzesc(k, {ZakresPytan}, false, {TPoleRekordu::pytania}, wczytane, wpisz);
}

bool TMagazynUstawien::ZapiszPytajac(int k, TWczytanePola& wczytane,
                                     const std::function<TWynikZapisu()>& zapisz,
                                     const std::function<int(const std::string&)>& zapytaj,
                                     const std::function<void()>& wczytaj) {
  for (;;) {
    const TWynikZapisu w = zapisz();
    if (w.Zapisany()) return true;
    wczytane.Zapamietaj((*tabela_)[0]);
    const int odpowiedz = zapytaj(TekstZmianyWPliku(k, w.zmienione));
    if (odpowiedz == 0) wczytaj();
    if (odpowiedz != 1) return false;
  }
}

// Loads every kind, as setting the password always has, and writes record 1
// with the new password, all under one lock.
void TMagazynUstawien::ZapiszHasloBajty(std::string_view bajty) {
  auto& t = *tabela_;
  OtworzDoZmiany();
  std::array<std::uint8_t, RozmiarRekordu> surowy, pierwszy, nowy;
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    CzytajSurowy(k, surowy);
    if (k == 1) pierwszy = surowy;
    Deserializuj(surowy, t[0]);
    t[static_cast<std::size_t>(k)] = t[0];
    wczytany_[static_cast<std::size_t>(k)] = true;
    wczytane_[static_cast<std::size_t>(k)].Zapamietaj(t[0]);
  }
  t[1].Haslo.UstawBajty(bajty);
  t[0] = t[1];
  Serializuj(t[0], nowy);
  std::copy(nowy.begin() + ZakresHasla.od, nowy.end(), pierwszy.begin() + ZakresHasla.od);
  ZapiszSurowy(1, pierwszy);
  Zamknij();
}

void TMagazynUstawien::ZapiszHaslo(std::string_view utf8) {
  ZapiszHasloBajty(Utf8NaWin1250(utf8));  // keeps the first 5 characters
}

void TMagazynUstawien::CzyscHaslo() { ZapiszHasloBajty({}); }

void TMagazynUstawien::UstawDomyslne() {
  TUstawienia& r = (*tabela_)[0];
  for (auto* t : {&r.WartA, &r.WartB, &r.WartC, &r.Rezerwa}) t->fill(TLiczba{});
  r.Xmin = r.Xmax = r.Ymin = r.Ymax = TLiczba{};
  r.Tempo = 5;
  r.OpcjaWartosci = -1;
  r.OpcjaSkali = -1;
  for (auto& z : r.Zadania) z.Dlugosc = 0;
  for (auto& p : r.Pytania) {
    p.Tresc.Dlugosc = 0;
    for (auto& o : p.Odpowiedzi) o.Dlugosc = 0;
    p.NrDobrej = 0;
  }
  r.Haslo.Dlugosc = 0;
}

void TMagazynUstawien::ZerujPlik() {
  UstawDomyslne();
  Utworz(false);
}

void TMagazynUstawien::ZerujPlik(const std::function<void(int, TUstawienia&)>& zmiana) {
  UstawDomyslne();
  Utworz(false, zmiana);
}

void TMagazynUstawien::UtworzNowy() {
  UstawDomyslne();
  Utworz(true);
}

// Creates the file anew as one replacement, so a failure leaves no file (or
// the old one) behind, never a part of one.
void TMagazynUstawien::Utworz(bool tylkoNowy, const std::function<void(int, TUstawienia&)>& zmiana) {
  ZamknijPozostawiony();
  Uchwyt& u = *uchwyt_;
  u.cel = Rozwiaz(plik_, true);
  std::array<std::uint8_t, RozmiarRekordu> rekord;
  Serializuj((*tabela_)[0], rekord);
  Bajty tresc;
  for (int k = 1; k <= LiczbaRodzajow; ++k) {
    if (zmiana) {
      auto r = std::make_unique<TUstawienia>((*tabela_)[0]);
      zmiana(k, *r);
      Serializuj(*r, rekord);
    }
    tresc.insert(tresc.end(), rekord.begin(), rekord.end());
  }
  if (u.cel.istnieje && tylkoNowy) Rzuc(EEXIST);
  SprawdzPlik(plik_, u.cel, false);
  // Lessons this user may only read are refused before anything is made; the
  // lock checks the folder otherwise.
  if (const int odmowa = u.cel.istnieje ? BezZapisu(Op(), u.cel) : 0) {
    SprawdzZapisywalnyKatalog(Op(), u.cel);
    Rzuc(odmowa);
  }
  Zablokuj();
  if (!u.cel.istnieje) {
    std::vector<std::string> uwagi;
    try {
      Zastap(Op(), u.cel, u.fdKatalogu, tresc, nullptr, tylkoNowy, uwagi);
    } catch (...) {
      u.Zwolnij();
      Uwagi(uwagi);
      throw;
    }
    u.Zwolnij();
    Uwagi(uwagi);
    return;
  }
  if (tylkoNowy) {
    u.Zwolnij();
    Rzuc(EEXIST);
  }
  // An existing file: opened for writing first, so one that may not be
  // written is refused, then replaced whole.
  u.OtworzDoZapisu(Op());
  if (sys::fstat(u.fd, &u.st) < 0) {
    int e = errno;
    u.Zwolnij();
    Rzuc(e);
  }
  u.calosc = std::move(tresc);
  Zatwierdz();
}

TOdczytPliku CzytajPlikDoOdczytu(const std::filesystem::path& plik) {
  TOdczytPliku w;
  const TCel cel = Rozwiaz(plik, true);
  SprawdzPlik(plik, cel, true);
  int fd;
  do {
    fd = sys::open(cel.sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) Rzuc(errno);
  sys::Stat st;
  if (sys::fstat(fd, &st) < 0) {
    int e = errno;
    sys::close(fd);
    Rzuc(e);
  }
  if (S_ISDIR(st.st_mode)) {
    sys::close(fd);
    Rzuc(EISDIR);
  }
  w.zwykly = S_ISREG(st.st_mode);
  w.bajtow = w.zwykly ? static_cast<std::uint64_t>(st.st_size) : 0;
  std::array<std::uint8_t, RozmiarRekordu> bufor;
  try {
    for (int k = 1; k <= LiczbaRodzajow; ++k) {
      std::size_t jest = 0;
      CzytajWszystko(OperacjeSystemu(), fd, bufor.data(), RozmiarRekordu, Polozenie(k), &jest);
      if (jest < RozmiarRekordu) break;
      w.rekordy.emplace_back();
      Deserializuj(bufor, w.rekordy.back());
      w.uszkodzenia.push_back(UszkodzonePole(bufor));
    }
  } catch (...) {
    sys::close(fd);
    throw;
  }
  sys::close(fd);
  return w;
}

}  // namespace grafinka
