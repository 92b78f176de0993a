// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fails on request, for the settings store's file operations.
#pragma once

#include <cerrno>

#include "settings/OperacjePliku.h"

namespace grafinka::test {

enum class Usterka { eio, enospc, krotkiZapis };

inline const char* Nazwa(Usterka u) {
  return u == Usterka::eio ? "EIO" : u == Usterka::enospc ? "ENOSPC" : "short write";
}

// Counts the store's calls and makes the n-th fail (counted over every open,
// read, write, fsync, rename and close; a short write counts writes only). A
// short write puts half the bytes down and the disk is full at the next write.
class TDyskZUsterka : public TOperacjePliku {
 public:
  TDyskZUsterka(Usterka u, int ktory) : usterka_(u), ktory_(ktory) {}

  bool Wstrzyknieta() const { return wstrzyknieta_; }
  int Wywolan() const { return wywolan_; }

  int Otworz(const char* s, int f, mode_t t) override {
    return Teraz(false) ? Zawiedz() : TOperacjePliku::Otworz(s, f, t);
  }
  ssize_t Czytaj(int fd, void* b, std::size_t n, off_t g) override {
    return Teraz(false) ? Zawiedz() : TOperacjePliku::Czytaj(fd, b, n, g);
  }
  ssize_t Pisz(int fd, const void* b, std::size_t n, off_t g) override {
    if (pelny_) {
      errno = ENOSPC;
      return -1;
    }
    if (!Teraz(true)) return TOperacjePliku::Pisz(fd, b, n, g);
    if (usterka_ != Usterka::krotkiZapis || n < 2) return Zawiedz();
    pelny_ = true;
    return TOperacjePliku::Pisz(fd, b, n / 2, g);
  }
  int Synchronizuj(int fd) override { return Teraz(false) ? Zawiedz() : TOperacjePliku::Synchronizuj(fd); }
  int ZmienNazwe(const char* z, const char* na, bool bez) override {
    return Teraz(false) ? Zawiedz() : TOperacjePliku::ZmienNazwe(z, na, bez);
  }
  int ZmienTryb(int fd, int tryb) override {
    return Teraz(false) ? Zawiedz() : TOperacjePliku::ZmienTryb(fd, tryb);
  }
  int Zamknij(int fd) override {
    if (!Teraz(false)) return TOperacjePliku::Zamknij(fd);
    TOperacjePliku::Zamknij(fd);  // a failed close releases the descriptor all the same
    return Zawiedz();
  }

 private:
  bool Teraz(bool zapis) {
    if (usterka_ == Usterka::krotkiZapis && !zapis) return false;
    if (++wywolan_ != ktory_) return false;
    wstrzyknieta_ = true;
    return true;
  }
  int Zawiedz() {
    errno = usterka_ == Usterka::eio ? EIO : ENOSPC;
    return -1;
  }
  Usterka usterka_;
  int ktory_;
  int wywolan_ = 0;
  bool wstrzyknieta_ = false;
  bool pelny_ = false;
};

// The real calls, but a wait for a lock another copy holds only counted, so
// a test sees the whole wait without sleeping through it.
class TLiczoneCzekanie : public TOperacjePliku {
 public:
  void Odczekaj(int ms) override { czekano += ms; }
  int czekano = 0;
};

}  // namespace grafinka::test
