// SPDX-License-Identifier: GPL-3.0-or-later
// The POSIX half: the system's own calls, retried on EINTR where they can be.
#ifndef _WIN32
#include <pwd.h>
#include <sys/statvfs.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "system/System.h"

namespace grafinka::sys {

namespace {
// Runs f again while it fails with EINTR, that is, while a signal broke the call off before it did
// anything. f must report failure as a negative value with errno set; any other result, a short
// count included, goes back unchanged.
template <typename F>
auto Powtarzaj(F f) {
  decltype(f()) w;
  do {
    w = f();
  } while (w < 0 && errno == EINTR);
  return w;
}
}  // namespace

int open(const char* s, int flagi, int tryb) {
  return Powtarzaj([&] { return ::open(s, flagi, tryb); });
}
// Not run through Powtarzaj: after EINTR the number may already belong to a file another thread
// opened, and a second close would hit that one. EINTR therefore counts as closed.
int close(int fd) {
  // On Linux the descriptor is released even when close reports an error.
  if (::close(fd) < 0 && errno != EINTR) return -1;
  return 0;
}
ssize read(int fd, void* b, std::size_t n) {
  return Powtarzaj([&] { return ::read(fd, b, n); });
}
ssize write(int fd, const void* b, std::size_t n) {
  return Powtarzaj([&] { return ::write(fd, b, n); });
}
ssize pread(int fd, void* b, std::size_t n, offset o) {
  return Powtarzaj([&] { return ::pread(fd, b, n, o); });
}
ssize pwrite(int fd, const void* b, std::size_t n, offset o) {
  return Powtarzaj([&] { return ::pwrite(fd, b, n, o); });
}
int fsync(int fd) {
  return Powtarzaj([&] { return ::fsync(fd); });
}
int fstat(int fd, Stat* st) { return ::fstat(fd, st); }
int stat(const char* s, Stat* st) { return ::stat(s, st); }
int lstat(const char* s, Stat* st) { return ::lstat(s, st); }
// Writes no terminating zero and cuts a long target silently, so a result equal to n may be
// incomplete; Rozwiaz then doubles its buffer and reads again.
ssize readlink(const char* s, char* b, std::size_t n) { return ::readlink(s, b, n); }
int rename(const char* z, const char* na) { return ::rename(z, na); }
int rename_noreplace(const char* z, const char* na) {
  if (::renameat2(AT_FDCWD, z, AT_FDCWD, na, RENAME_NOREPLACE) == 0) return 0;
  // Only these two errors lead to the hard link below; EEXIST and the rest go straight to the
  // caller.
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // File systems without RENAME_NOREPLACE: a hard link fails on an existing name too.
  if (::link(z, na) < 0) return -1;
  ::unlink(z);
  return 0;
}
int unlink(const char* s) { return ::unlink(s); }
int mkdir(const char* s, int tryb) { return ::mkdir(s, static_cast<mode_t>(tryb)); }
int rmdir(const char* s) { return ::rmdir(s); }
int chmod(const char* s, int tryb) { return ::chmod(s, static_cast<mode_t>(tryb)); }
int chdir(const char* s) { return ::chdir(s); }
int fchmod(int fd, int tryb) { return ::fchmod(fd, static_cast<mode_t>(tryb)); }
int fchown(int fd, uid_t u, gid_t g) { return ::fchown(fd, u, g); }
uid_t geteuid() { return ::geteuid(); }
gid_t getegid() { return ::getegid(); }
int getpid() { return static_cast<int>(::getpid()); }
int ZablokujPlik(int fd) {
  // The zeroed l_start and l_len cover the file from its first byte to its end, however far it
  // grows; l_pid has to be 0 for this kind of lock.
  struct flock l {};
  l.l_type = F_WRLCK;
  l.l_whence = SEEK_SET;
  return Powtarzaj([&] { return ::fcntl(fd, F_OFD_SETLK, &l); });
}
int dostep(const char* s, int tryb) { return ::faccessat(AT_FDCWD, s, tryb, AT_EACCESS); }
bool PlikJadra(const char* s) {
#ifdef __linux__
  struct statfs v;
  if (::statfs(s, &v) != 0) return false;
  return v.f_type == PROC_SUPER_MAGIC || v.f_type == SYSFS_MAGIC || v.f_type == DEBUGFS_MAGIC;
#else
  (void)s;
  return false;
#endif
}
namespace {
// Falls back to the number when the account is unknown or its record doesn't fit the buffer.
// pw_name points into b, so the name is copied out before b goes.
std::string NazwaKonta(uid_t u) {
  std::vector<char> b(16384);
  passwd pw{};
  passwd* w = nullptr;
  if (::getpwuid_r(u, &pw, b.data(), b.size(), &w) == 0 && w && w->pw_name) return w->pw_name;
  return std::to_string(u);
}
}  // namespace

int Ochrona(int fd, TOchrona* o) {
  struct ::stat st;
  if (::fstat(fd, &st) < 0) return -1;
  *o = TOchrona{};
  o->wlasciciel = std::to_string(st.st_uid);
  o->moj = st.st_uid == ::geteuid();
  // Asked of the account database (LDAP in a school) only for a message.
  if (!o->moj) o->nazwa = NazwaKonta(st.st_uid);
  o->administratora = st.st_uid == 0;
  o->tryb = st.st_mode & 07777;
  // Write bits of group and others: 0664 & 022 gives 020, so true; 0644 gives 0.
  o->zapisInnych = (st.st_mode & 022) != 0;
  o->odczytInnych = (st.st_mode & 055) != 0;
  return 0;
}

// lstat describes the link itself: Rozwiaz sizes its buffer from this st_size, and WolnoPodazac
// compares this st_uid.
int JestDowiazaniem(const std::filesystem::path& s, Stat* st) {
  if (::lstat(s.c_str(), st) < 0) return -1;
  return S_ISLNK(st->st_mode) ? 1 : 0;
}

bool WolnoPodazac(const std::filesystem::path& katalog, const Stat& d) {
  struct ::stat k;
  if (::stat(katalog.c_str(), &k) != 0) return false;
  const uid_t ja = ::geteuid();
  if (k.st_uid != ja && k.st_uid != 0) return false;
  if (!(k.st_mode & 022)) return true;
  // In a root-owned folder of mode 1777, user 1000 may follow links owned by 1000 or 0, but not by
  // 1001. Without the sticky bit none is followed.
  return (k.st_mode & S_ISVTX) && (d.st_uid == ja || d.st_uid == k.st_uid);
}

std::int64_t MiejsceWolne(const char* s) {
  struct statvfs v;
  if (::statvfs(s, &v) != 0) return -1;
  // Widened before multiplying: 2,000,000 blocks of 4096 bytes make 8,192,000,000, too much for 32
  // bits.
  return static_cast<std::int64_t>(v.f_bavail) * static_cast<std::int64_t>(v.f_frsize);
}
int mkstemp(char* wzor) { return ::mkstemp(wzor); }

std::filesystem::path SciezkaProgramu(int* blad) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (blad) *blad = ec.value();
  return p;
}

std::filesystem::path KatalogDanychUzytkownika() {
  // Relative values are not valid here and are ignored, as desktops do.
  const char* dane = std::getenv("XDG_DATA_HOME");
  if (dane && dane[0] == '/') return dane;
  const char* dom = std::getenv("HOME");
  if (!dom || dom[0] != '/') {
    // The account record stands in when HOME is unset or relative. It lies in storage the next
    // getpwuid call may overwrite, so the path is built from it at once.
    const passwd* pw = ::getpwuid(::getuid());
    dom = pw && pw->pw_dir && pw->pw_dir[0] == '/' ? pw->pw_dir : nullptr;
  }
  if (!dom) return {};
  return std::filesystem::path(dom) / ".local" / "share";
}

std::string Utf8(const std::filesystem::path& p) { return p.native(); }
std::filesystem::path Sciezka(const std::string& utf8) { return utf8; }
std::vector<std::string> Argumenty(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}

void PrzygotujKonsole() {}

}  // namespace grafinka::sys
#endif
