// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the tool by its tests, to give it failures a test cannot
// make with a real disk: GRAFINKA_USTERKA_OTWARCIE=N makes every open for
// writing fail with errno N, GRAFINKA_USTERKA_FSYNC=N every fsync,
// GRAFINKA_USTERKA_BLOKADA=N every record lock taken (a file system without
// locks: ENOLCK, EOPNOTSUPP; one held elsewhere: EAGAIN).
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>

namespace {

int Usterka(const char* zmienna) {
  const char* v = std::getenv(zmienna);
  return v ? std::atoi(v) : 0;
}

template <typename F>
F Prawdziwa(const char* nazwa) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, nazwa));
}

bool DoZapisu(int flagi) { return (flagi & (O_WRONLY | O_RDWR)) != 0; }

mode_t Tryb(int flagi, va_list& a) { return (flagi & (O_CREAT | O_TMPFILE)) ? va_arg(a, mode_t) : 0; }

bool Zawiedz(int flagi) {
  int e = Usterka("GRAFINKA_USTERKA_OTWARCIE");
  if (!e || !DoZapisu(flagi)) return false;
  errno = e;
  return true;
}

}  // namespace

extern "C" {

int open(const char* s, int f, ...) {
  va_list a;
  va_start(a, f);
  mode_t t = Tryb(f, a);
  va_end(a);
  return Zawiedz(f) ? -1 : Prawdziwa<int (*)(const char*, int, ...)>("open")(s, f, t);
}

int open64(const char* s, int f, ...) {
  va_list a;
  va_start(a, f);
  mode_t t = Tryb(f, a);
  va_end(a);
  return Zawiedz(f) ? -1 : Prawdziwa<int (*)(const char*, int, ...)>("open64")(s, f, t);
}

int openat(int d, const char* s, int f, ...) {
  va_list a;
  va_start(a, f);
  mode_t t = Tryb(f, a);
  va_end(a);
  return Zawiedz(f) ? -1 : Prawdziwa<int (*)(int, const char*, int, ...)>("openat")(d, s, f, t);
}

// Both names of fcntl: a lock call fails with the chosen errno, every other
// command goes to the real function of that name.
static int Fcntl(const char* nazwa, int fd, int polecenie, void* argument) {
  const int e = Usterka("GRAFINKA_USTERKA_BLOKADA");
  if (e && (polecenie == F_OFD_SETLK || polecenie == F_SETLK || polecenie == F_OFD_SETLKW)) {
    errno = e;
    return -1;
  }
  return Prawdziwa<int (*)(int, int, ...)>(nazwa)(fd, polecenie, argument);
}

int fcntl(int fd, int polecenie, ...) {
  va_list a;
  va_start(a, polecenie);
  void* argument = va_arg(a, void*);
  va_end(a);
  return Fcntl("fcntl", fd, polecenie, argument);
}

int fcntl64(int fd, int polecenie, ...) {
  va_list a;
  va_start(a, polecenie);
  void* argument = va_arg(a, void*);
  va_end(a);
  return Fcntl("fcntl64", fd, polecenie, argument);
}

int fsync(int fd) {
  if (int e = Usterka("GRAFINKA_USTERKA_FSYNC")) {
    errno = e;
    return -1;
  }
  struct stat st;
  if (int e = Usterka("GRAFINKA_USTERKA_FSYNC_KATALOGU"); e && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = e;
    return -1;
  }
  return Prawdziwa<int (*)(int)>("fsync")(fd);
}
}
