// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls through which the settings store reads and changes files.
// Each returns what the call returns and leaves errno set on failure, so a
// test can stand in for the disk and make any one step fail.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "liczba/Bledy.h"
#include "system/System.h"

namespace grafinka {

class TOperacjePliku {
 public:
  virtual ~TOperacjePliku() = default;
  virtual int Otworz(const char* sciezka, int flagi, mode_t tryb);
  virtual ssize_t Czytaj(int fd, void* bufor, std::size_t ile, off_t gdzie);
  virtual ssize_t Pisz(int fd, const void* bufor, std::size_t ile, off_t gdzie);
  virtual int Synchronizuj(int fd);
  // Without replacing: fails with EEXIST when `na` exists, decided atomically.
  virtual int ZmienNazwe(const char* z, const char* na, bool bezZastepowania);
  virtual int Zamknij(int fd);
  virtual int Usun(const char* sciezka);
  // A non-blocking exclusive lock on the whole of `fd` (open for writing),
  // owned by its open file description: EAGAIN or EACCES while another holds
  // it; ENOLCK, EOPNOTSUPP or EINVAL where the file system keeps no locks.
  virtual int Zablokuj(int fd);
  // Whether this user may access `sciezka` in `tryb` (W_OK ...), by the
  // effective ids, as the file system will decide (EROFS on a read-only mount).
  virtual int Dostep(const char* sciezka, int tryb);
  // Waits `ms` milliseconds before the next try of a lock another copy holds.
  virtual void Odczekaj(int ms);
  // fchmod: the mode a replacement keeps, and the tightening of an old
  // file's or folder's mode to its owner alone.
  virtual int ZmienTryb(int fd, int tryb);
#ifdef _WIN32
  // The native wide paths of std::filesystem::path, as UTF-8.
  int Otworz(const wchar_t* sciezka, int flagi, mode_t tryb) {
    return Otworz(sys::Utf8(sciezka).c_str(), flagi, tryb);
  }
  int ZmienNazwe(const wchar_t* z, const wchar_t* na, bool bezZastepowania) {
    return ZmienNazwe(sys::Utf8(z).c_str(), sys::Utf8(na).c_str(), bezZastepowania);
  }
  int Dostep(const wchar_t* sciezka, int tryb) { return Dostep(sys::Utf8(sciezka).c_str(), tryb); }
  int Usun(const wchar_t* sciezka) { return Usun(sys::Utf8(sciezka).c_str()); }
#endif
};

// The real system calls.
TOperacjePliku& OperacjeSystemu();

// The file error for a failed call's errno ("File not found", "File access
// denied", "File exists", "Disk full", "I/O error N"); a lock another copy
// holds (EWOULDBLOCK) is TekstZajety.
EBladPliku BladZErrno(int e);

// A lock another copy or the tool still held after the wait.
extern const char* const TekstZajety;

// Whether this user may write into the folder `katalog` (described by `k`)
// and replace the file `plik` in it (`p`; nullptr when there is none yet):
// the folder must be this user's (root: anybody's) and the file this user's
// (root: root's or the folder owner's), and neither writable by anyone else.
// Gives the refusal as a complete Polish message that says how to mend it
// (chmod 700 / chmod 600 with the path), or "" when writing is safe.
std::string OdmowaZapisu(const std::filesystem::path& katalog, const sys::TOchrona& k,
                         const std::filesystem::path& plik, const sys::TOchrona* p);
// A file or folder of this user's that others may still read or enter
// (left so by an earlier version): its mode for this user alone.
bool DoZaostrzenia(const sys::TOchrona& o);
// The one-line note after tightening; `plikPrzed`/`katalogPrzed` the old
// modes, or -1 for what was not tightened.
std::string TekstZaostrzenia(const std::filesystem::path& plik, int plikPrzed,
                             const std::filesystem::path& katalog, int katalogPrzed);
// A path whose symbolic link `dowiazanie` lies where another user could have
// put it: the refusal, complete and in Polish (for Opisany errors).
std::string TekstObcegoDowiazania(const std::filesystem::path& dowiazanie);
// sys::Rozwiaz for a path the programs read or write: its result, or throws
// EBladPliku (Opisany for a link that may not be followed, otherwise the errno).
sys::TRozwiazanie RozwiazBezpiecznie(const std::filesystem::path& sciezka);

}  // namespace grafinka
