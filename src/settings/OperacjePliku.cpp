// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OperacjePliku.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace grafinka {

int TOperacjePliku::Otworz(const char* sciezka, int flagi, mode_t tryb) {
  int fd;
  do {
    fd = ::open(sciezka, flagi, tryb);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

ssize_t TOperacjePliku::Czytaj(int fd, void* bufor, std::size_t ile, off_t gdzie) {
  ssize_t n;
  do {
    n = ::pread(fd, bufor, ile, gdzie);
  } while (n < 0 && errno == EINTR);
  return n;
}

ssize_t TOperacjePliku::Pisz(int fd, const void* bufor, std::size_t ile, off_t gdzie) {
  ssize_t n;
  do {
    n = ::pwrite(fd, bufor, ile, gdzie);
  } while (n < 0 && errno == EINTR);
  return n;
}

int TOperacjePliku::Synchronizuj(int fd) {
  int w;
  do {
    w = ::fsync(fd);
  } while (w < 0 && errno == EINTR);
  return w;
}

int TOperacjePliku::ZmienNazwe(const char* z, const char* na, bool bezZastepowania) {
  if (!bezZastepowania) return ::rename(z, na);
  if (::renameat2(AT_FDCWD, z, AT_FDCWD, na, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // File systems without RENAME_NOREPLACE: a hard link fails on an existing name too.
  if (::link(z, na) < 0) return -1;
  ::unlink(z);
  return 0;
}

int TOperacjePliku::Zamknij(int fd) {
  // On Linux the descriptor is released even when close reports an error.
  if (::close(fd) < 0 && errno != EINTR) return -1;
  return 0;
}

int TOperacjePliku::Zablokuj(int fd) {
  struct flock l {};
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  int w;
  do {
    w = ::fcntl(fd, F_OFD_SETLK, &l);
  } while (w < 0 && errno == EINTR);
  return w;
}

int TOperacjePliku::Dostep(const char* sciezka, int tryb) {
  return ::faccessat(AT_FDCWD, sciezka, tryb, AT_EACCESS);
}

EBladPliku BladZErrno(int e) {
  switch (e) {
    case ENOENT:
      return EBladPliku("File not found", 2, e);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EWOULDBLOCK:
      return EBladPliku("File access denied", 5, e);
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
