// SPDX-License-Identifier: GPL-3.0-or-later
// The one owner of what the windows and the drawing share beyond their own
// state: the pauses and event processing with their test hooks, the frame
// pacing, the message collector in use and the pictures kept for reuse.
// The application object makes one (unless one is already current, as a test
// makes for itself); the test main makes a fresh one for every test; a
// benchmark program makes one. The free functions of ui/Zdarzenia.h,
// ui/Komunikat.h and the caches act on the current one.
#pragma once

#include <QElapsedTimer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace grafinka {

class ZbieraczKomunikatow;

// Every cache of the program, and its one rule (ui/Pamiec.h keeps it):
// - the key holds everything the kept picture depends on, so a kept picture
//   made from a key alone is never checked again;
// - a picture read from a file is checked against the file at every use
//   (its identity is part of what it depends on) and read again when changed;
// - each cache keeps at most its number of pictures; when full, the one used
//   least recently goes;
// - all of them end with the environment that owns them.
enum class TRodzajPamieci {
  bitmapy,    // label bitmaps by bare file name (ui/Bitmapa.cpp)
  stemple,    // small ellipses by size, pen, brush and ratio (ui/Plotno.cpp)
  opisy,      // number labels by text, font and colours (plot/Uklad.cpp)
  skalowane,  // bitmaps scaled for a canvas, by the picture's identity and device size (ui/Plotno.cpp)
};
inline constexpr std::size_t LiczbaPamieci = 4;

// Unlinks `ten` from a chain of nested instances (innermost in `biezacy`,
// each pointing to the one it covered) wherever it stands: instances may end
// out of order, and a dangling link must not stay behind.
template <class T>
void Odlacz(T*& biezacy, T* ten, T* T::*poprzedni) {
  if (biezacy == ten) {
    biezacy = ten->*poprzedni;
    return;
  }
  for (T* z = biezacy; z; z = z->*poprzedni)
    if (z->*poprzedni == ten) {
      z->*poprzedni = ten->*poprzedni;
      return;
    }
}

class TSrodowisko {
 public:
  // Becomes the current environment; the previous one is current again when
  // this one ends (environments nest).
  TSrodowisko();
  ~TSrodowisko();
  TSrodowisko(const TSrodowisko&) = delete;
  TSrodowisko& operator=(const TSrodowisko&) = delete;

  // The innermost living environment, or nullptr (a tool that draws nothing).
  static TSrodowisko* Biezace();

  // Pauses and event processing (ui/Zdarzenia.h).
  struct TZdarzenia {
    bool bezPauz = false;
    std::vector<int> pauzy;
    int licznikPauz = 0;
    int przetworzenia = 0;
    std::function<void(int)> sluchacz;
    QEventLoop* petlaPauzy = nullptr;  // the pause waiting now
    QElapsedTimer ostatniaKlatka;      // since the last frame reached the screen
  };
  TZdarzenia Zdarzenia;

  // The innermost living message collector (ui/Komunikat.h), or nullptr.
  ZbieraczKomunikatow* Zbieracz = nullptr;

  // The cache of one kind, made on first use by the file that owns its type.
  template <class T>
  T& Pamiec(TRodzajPamieci rodzaj) {
    auto& p = pamieci_[static_cast<std::size_t>(rodzaj)];
    if (!p) p = std::make_shared<T>();
    return *static_cast<T*>(p.get());
  }

 private:
  // shared_ptr<void> ends each cache with the deleter of its own type.
  std::array<std::shared_ptr<void>, LiczbaPamieci> pamieci_;
  TSrodowisko* poprzednie_;
};

}  // namespace grafinka
