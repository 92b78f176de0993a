// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer under every writer of files: the few POSIX calls the
// program makes, with the same names and promises on Linux and on Windows.
// Paths are `const char*` in UTF-8 (on Windows also the native `wchar_t*` of
// std::filesystem::path), descriptors are the C library's, files are binary.
// Failures return -1 and set errno, with POSIX meanings on both systems.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <process.h>
// Flags the Windows C library lacks. O_CLOEXEC is its own "not inherited".
#define O_CLOEXEC _O_NOINHERIT
#define O_NONBLOCK 0
#define O_DIRECTORY 0x10000000
#define O_NOFOLLOW 0x20000000
#ifndef S_IFLNK
#define S_IFLNK 0120000
#endif
#ifndef S_ISLNK
#define S_ISLNK(m) (((m)&S_IFMT) == S_IFLNK)
#endif
#ifndef CLOCK_REALTIME_COARSE
#define CLOCK_REALTIME_COARSE CLOCK_REALTIME
#endif
#ifndef W_OK
#define F_OK 0
#define W_OK 2
#define R_OK 4
#endif
#ifndef EDQUOT
#define EDQUOT 200  // never raised on Windows; distinct from ENOSPC for switch tables
#endif
#ifndef ELOOP
#define ELOOP 114
#endif
using uid_t = unsigned;
using gid_t = unsigned;
#else
#include <unistd.h>
#endif

namespace grafinka::sys {

#ifdef _WIN32
// What fstat and stat tell, under the POSIX member names the callers use.
struct Stat {
  std::uint64_t st_dev = 0, st_ino = 0;
  std::int64_t st_size = 0;
  unsigned st_mode = 0;
  uid_t st_uid = 0;
  gid_t st_gid = 0;
  unsigned st_nlink = 0;
  timespec st_mtim{}, st_ctim{};
};
using ssize = std::int64_t;
using offset = std::int64_t;
#else
using Stat = struct ::stat;
using ssize = ::ssize_t;
using offset = ::off_t;
#endif

int open(const char* sciezka, int flagi, int tryb = 0);
int close(int fd);
ssize read(int fd, void* bufor, std::size_t ile);
ssize write(int fd, const void* bufor, std::size_t ile);
ssize pread(int fd, void* bufor, std::size_t ile, offset gdzie);
ssize pwrite(int fd, const void* bufor, std::size_t ile, offset gdzie);
// Data and size on the disk; a folder's descriptor: its entries (on Windows
// the rename's write-through already did that, so it succeeds).
int fsync(int fd);
int fstat(int fd, Stat* st);
int stat(const char* sciezka, Stat* st);
// On Windows a reparse point (a symbolic link, a junction) is a link, and
// readlink gives the final path it leads to. O_NOFOLLOW refuses one with ELOOP.
int lstat(const char* sciezka, Stat* st);
ssize readlink(const char* sciezka, char* bufor, std::size_t ile);
// Replaces `na` in one step (on Windows after the caller closed its handles).
int rename(const char* z, const char* na);
// Fails with EEXIST when `na` exists, decided in the same step.
int rename_noreplace(const char* z, const char* na);
int unlink(const char* sciezka);
int mkdir(const char* sciezka, int tryb);
int rmdir(const char* sciezka);
int chmod(const char* sciezka, int tryb);
int chdir(const char* sciezka);
// Owner and mode: Windows has neither (its rights live in ACLs, which a new
// file inherits from its folder), so both succeed there doing nothing, and
// geteuid is 0 only for an elevated administrator.
int fchmod(int fd, int tryb);
int fchown(int fd, uid_t uid, gid_t gid);
uid_t geteuid();
gid_t getegid();
int getpid();
// A non-blocking exclusive lock on the whole of the open file `fd` (open for
// writing) until its last descriptor closes: an open-file-description record
// lock on Linux, LockFileEx on its first byte on Windows. EAGAIN or EACCES
// while another holds it; ENOLCK, EOPNOTSUPP or EINVAL where the file system
// keeps no locks.
int ZablokujPlik(int fd);
// Whether this user may access `sciezka` in `tryb` (W_OK ...) by the effective
// ids (faccessat AT_EACCESS); on Windows by the read-only attribute and, for a
// folder, by trying to make a file in it.
int dostep(const char* sciezka, int tryb);
// Whether `sciezka` lies on a file system the kernel makes up (/proc, /sys),
// whose files look regular but hold no data of their own.
bool PlikJadra(const char* sciezka);
// Who besides this user may change a file or folder, from its open
// descriptor: on Linux its owner and mode; on Windows its owner's SID and the
// write rights its DACL grants.
struct TOchrona {
  std::string wlasciciel;       // the owner's uid (Windows: SID), for comparing
  std::string nazwa;            // another owner's account name for messages, or the uid
  bool moj = false;             // this user's (the effective uid, the token's user)
  bool administratora = false;  // root's (Windows: SYSTEM's or the Administrators')
  // Someone else may write it: group or others (Windows: an allowed entry
  // that grants a write right to anyone but the owner, SYSTEM and Administrators).
  bool zapisInnych = false;
  // Group or others may read or enter it (Linux; Windows leaves it false).
  bool odczytInnych = false;
  unsigned tryb = 0;  // the permission bits (Linux; 0 on Windows)
};
int Ochrona(int fd, TOchrona* o);
// Whether the symbolic link (on Windows the reparse point) `dowiazanie`
// found in the folder `katalog` may be followed: the folder is this user's or
// root's and nobody else may put names in it, or, in a sticky folder that
// others may write (/tmp), the link is this user's or the folder owner's.
bool WolnoPodazac(const std::filesystem::path& katalog, const Stat& dowiazanie);
// The path with every symbolic link in it followed (each folder's and the
// file's), each only where WolnoPodazac lets it. A path without links comes
// back as given. `istnieje` is false when only its last name is missing. A
// link that may not be followed fails with EPERM and its path in `obce`;
// other failures with their errno (ELOOP after 40 links).
// 1 when `sciezka` is a symbolic link (`st` then its lstat), 0 when it is
// something else, -1 with errno; on Windows one attribute read for all but
// reparse points, so walking a path stays cheap.
int JestDowiazaniem(const std::filesystem::path& sciezka, Stat* st);
struct TRozwiazanie {
  std::filesystem::path sciezka;
  bool istnieje = false;
  std::filesystem::path obce;
};
int Rozwiaz(const std::filesystem::path& sciezka, TRozwiazanie* w);

// Bytes free for this user on the file system of `sciezka`; -1 when unknown.
std::int64_t MiejsceWolne(const char* sciezka);
// A new file of a unique name from a template ending in XXXXXX, opened O_EXCL.
int mkstemp(char* wzor);
// Where the running program is (/proc/self/exe, GetModuleFileNameW).
std::filesystem::path SciezkaProgramu(int* blad);
// The user's folder for program data: ${XDG_DATA_HOME:-$HOME/.local/share}
// or %APPDATA%; empty when unknown.
std::filesystem::path KatalogDanychUzytkownika();
#ifdef _WIN32
// %ProgramData% (the school's settings live there); whether this user's token
// holds the local group of that name.
std::filesystem::path KatalogDanychWspolnych();
bool WGrupie(const std::string& nazwa);
#endif
// UTF-8 of a path on both systems, and the path of UTF-8 (on Linux the bytes as they are).
std::string Utf8(const std::filesystem::path& p);
std::filesystem::path Sciezka(const std::string& utf8);
// The program's arguments after its name in UTF-8 (on Windows from the wide command line).
std::vector<std::string> Argumenty(int argc, char** argv);
// Console output in UTF-8 (the Windows console's code page is set to it) and
// the standard streams binary, so the programs write the bytes Linux writes.
void PrzygotujKonsole();

#ifdef _WIN32
// The native wide paths of std::filesystem::path.
int open(const wchar_t* sciezka, int flagi, int tryb = 0);
int stat(const wchar_t* sciezka, Stat* st);
int lstat(const wchar_t* sciezka, Stat* st);
ssize readlink(const wchar_t* sciezka, char* bufor, std::size_t ile);
int rename(const wchar_t* z, const wchar_t* na);
int rename_noreplace(const wchar_t* z, const wchar_t* na);
int unlink(const wchar_t* sciezka);
int mkdir(const wchar_t* sciezka, int tryb);
int rmdir(const wchar_t* sciezka);
int chmod(const wchar_t* sciezka, int tryb);
int chdir(const wchar_t* sciezka);
int dostep(const wchar_t* sciezka, int tryb);
bool PlikJadra(const wchar_t* sciezka);
#endif

}  // namespace grafinka::sys
