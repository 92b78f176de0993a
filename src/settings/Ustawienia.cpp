// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Ustawienia.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

EBladPliku BladZErrno(int e) {
  switch (e) {
    case ENOENT:
      return EBladPliku("File not found", 2);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EWOULDBLOCK:
      return EBladPliku("File access denied", 5);
    case EEXIST:
      return EBladPliku("File exists", 80);
    case ENOSPC:
    case EDQUOT:
      return EBladPliku("Disk full", 101);
    default:
      return EBladPliku("I/O error " + std::to_string(e), e);
  }
}

EBladPliku KoniecPliku() { return EBladPliku("Read beyond end of file", 100); }
EBladPliku NieOtwarty() { return EBladPliku("I/O error 103", 103); }

void SprawdzRodzaj(int k) {
  if (k < 1 || k > LiczbaRodzajow) throw std::out_of_range("record number outside 1..11");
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

// ---------------------------------------------------------------------------

struct TMagazynUstawien::Uchwyt {
  int fd = -1;
};

TMagazynUstawien::TMagazynUstawien(std::filesystem::path plik)
    : plik_(std::move(plik)),
      tabela_(std::make_unique<std::array<TUstawienia, 12>>()),
      uchwyt_(std::make_unique<Uchwyt>()) {}

TMagazynUstawien::~TMagazynUstawien() {
  if (uchwyt_->fd >= 0) ::close(uchwyt_->fd);
}

TUstawienia& TMagazynUstawien::Rekord(int k) {
  if (k < 0 || k > LiczbaRodzajow) throw std::out_of_range("record index outside 0..11");
  return (*tabela_)[static_cast<std::size_t>(k)];
}
const TUstawienia& TMagazynUstawien::Rekord(int k) const {
  if (k < 0 || k > LiczbaRodzajow) throw std::out_of_range("record index outside 0..11");
  return (*tabela_)[static_cast<std::size_t>(k)];
}

// A handle left open by a failed operation is closed first; its own failure
// was already reported, so an error of that close is not raised again.
void TMagazynUstawien::ZamknijPozostawiony() {
  if (uchwyt_->fd >= 0) {
    ::close(uchwyt_->fd);
    uchwyt_->fd = -1;
  }
}

// Opens (optionally creating) the file and takes a non-blocking exclusive
// advisory lock: Linux has no share mode, and the lock keeps two running
// copies of the program from writing at once. A lock held elsewhere counts
// as a sharing failure of the open itself, so no handle stays open then.
void TMagazynUstawien::OtworzZ(int flagi) {
  ZamknijPozostawiony();
  int fd;
  do {
    fd = ::open(plik_.c_str(), O_RDWR | O_CLOEXEC | flagi, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) throw BladZErrno(errno);
  int w;
  do {
    w = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (w < 0 && errno == EINTR);
  if (w < 0) {
    int e = errno;
    ::close(fd);
    throw BladZErrno(e);
  }
  uchwyt_->fd = fd;
}

void TMagazynUstawien::Otworz() { OtworzZ(0); }

void TMagazynUstawien::CzytajSurowy(int k, std::span<std::uint8_t, RozmiarRekordu> bufor) {
  SprawdzRodzaj(k);
  if (uchwyt_->fd < 0) throw NieOtwarty();
  std::size_t jest = 0;
  while (jest < RozmiarRekordu) {
    ssize_t n = ::pread(uchwyt_->fd, bufor.data() + jest, RozmiarRekordu - jest,
                        Polozenie(k) + static_cast<off_t>(jest));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw BladZErrno(errno);
    }
    if (n == 0) throw KoniecPliku();
    jest += static_cast<std::size_t>(n);
  }
}

void TMagazynUstawien::CzytajRekord(int k) {
  std::array<std::uint8_t, RozmiarRekordu> bufor;
  CzytajSurowy(k, bufor);
  Deserializuj(bufor, (*tabela_)[0]);
}

void TMagazynUstawien::ZapiszSurowy(int k, std::span<const std::uint8_t, RozmiarRekordu> bufor) {
  SprawdzRodzaj(k);
  if (uchwyt_->fd < 0) throw NieOtwarty();
  // Positioning past the end of the file fails, so a short file never grows a
  // gap of invented records.
  struct stat st;
  if (::fstat(uchwyt_->fd, &st) < 0) throw BladZErrno(errno);
  if (S_ISREG(st.st_mode) && Polozenie(k) > st.st_size) throw KoniecPliku();
  std::size_t jest = 0;
  while (jest < RozmiarRekordu) {
    ssize_t n = ::pwrite(uchwyt_->fd, bufor.data() + jest, RozmiarRekordu - jest,
                         Polozenie(k) + static_cast<off_t>(jest));
    if (n < 0) {
      if (errno == EINTR) continue;
      throw BladZErrno(errno);
    }
    if (n == 0) throw BladZErrno(ENOSPC);
    jest += static_cast<std::size_t>(n);
  }
}

void TMagazynUstawien::ZapiszRekord(int k) {
  SprawdzRodzaj(k);
  std::array<std::uint8_t, RozmiarRekordu> bufor;
  Serializuj((*tabela_)[0], bufor);
  ZapiszSurowy(k, bufor);
}

void TMagazynUstawien::Zamknij() {
  if (uchwyt_->fd < 0) throw NieOtwarty();
  int fd = uchwyt_->fd;
  uchwyt_->fd = -1;  // on Linux the descriptor is gone even when close fails
  if (::close(fd) < 0 && errno != EINTR) throw BladZErrno(errno);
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
  }
  Zamknij();
}

void TMagazynUstawien::ZapiszFunkcje(int k) {
  SprawdzRodzaj(k);
  (*tabela_)[0] = (*tabela_)[static_cast<std::size_t>(k)];
  Otworz();
  ZapiszRekord(k);
  Zamknij();
}

void TMagazynUstawien::ZapiszHaslo(std::string_view utf8) {
  WczytajWszystkie();
  Otworz();
  (*tabela_)[1].Haslo.UstawUtf8(utf8);  // keeps the first 5 characters
  (*tabela_)[0] = (*tabela_)[1];
  ZapiszRekord(1);
  Zamknij();
}

void TMagazynUstawien::CzyscHaslo() {
  WczytajWszystkie();
  Otworz();
  (*tabela_)[1].Haslo.UstawBajty({});
  (*tabela_)[0] = (*tabela_)[1];
  ZapiszRekord(1);
  Zamknij();
}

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

void TMagazynUstawien::UtworzNowy() {
  UstawDomyslne();
  Utworz(true);
}

// Creates the file anew. It is truncated only once the lock is held, so a
// copy of the program that has it open never sees it emptied under it.
void TMagazynUstawien::Utworz(bool tylkoNowy) {
  OtworzZ(O_CREAT | (tylkoNowy ? O_EXCL : 0));
  struct stat st;
  if (::fstat(uchwyt_->fd, &st) < 0) throw BladZErrno(errno);
  if (S_ISREG(st.st_mode) && ::ftruncate(uchwyt_->fd, 0) < 0) throw BladZErrno(errno);
  for (int k = 1; k <= LiczbaRodzajow; ++k) ZapiszRekord(k);
  Zamknij();
}

}  // namespace grafinka
