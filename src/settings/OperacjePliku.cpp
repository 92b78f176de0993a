// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OperacjePliku.h"

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "system/System.h"

namespace grafinka {

int TOperacjePliku::Otworz(const char* sciezka, int flagi, mode_t tryb) {
  return sys::open(sciezka, flagi, tryb);
}

ssize_t TOperacjePliku::Czytaj(int fd, void* bufor, std::size_t ile, off_t gdzie) {
  return sys::pread(fd, bufor, ile, gdzie);
}

ssize_t TOperacjePliku::Pisz(int fd, const void* bufor, std::size_t ile, off_t gdzie) {
  return sys::pwrite(fd, bufor, ile, gdzie);
}

int TOperacjePliku::Synchronizuj(int fd) { return sys::fsync(fd); }

int TOperacjePliku::ZmienNazwe(const char* z, const char* na, bool bezZastepowania) {
  return bezZastepowania ? sys::rename_noreplace(z, na) : sys::rename(z, na);
}

int TOperacjePliku::Zamknij(int fd) { return sys::close(fd); }

int TOperacjePliku::Usun(const char* sciezka) { return sys::unlink(sciezka); }

int TOperacjePliku::Zablokuj(int fd) { return sys::ZablokujPlik(fd); }

int TOperacjePliku::Dostep(const char* sciezka, int tryb) { return sys::dostep(sciezka, tryb); }

void TOperacjePliku::Odczekaj(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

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
    case EWOULDBLOCK:
      return EBladPliku(TekstZajety, 5, e, true);
    case EEXIST:
      return EBladPliku("File exists", 80, e);
    case ENOSPC:
    case EDQUOT:
      return EBladPliku("Disk full", 101, e);
    default:
      return EBladPliku("I/O error " + std::to_string(e), e, e);
  }
}

TOperacjePliku& OperacjeSystemu() {
  static TOperacjePliku op;
  return op;
}

}  // namespace grafinka
