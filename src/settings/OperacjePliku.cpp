// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OperacjePliku.h"

#include <cerrno>

#include "system/System.h"

namespace grafinka {

int TOperacjePliku::Otworz(const char* sciezka, int flagi, mode_t tryb) { return sys::open(sciezka, flagi, tryb); }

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

int TOperacjePliku::Zablokuj(int fd) { return sys::ZablokujPlik(fd); }

int TOperacjePliku::Dostep(const char* sciezka, int tryb) { return sys::dostep(sciezka, tryb); }

TOperacjePliku& OperacjeSystemu() {
  static TOperacjePliku op;
  return op;
}

}  // namespace grafinka
