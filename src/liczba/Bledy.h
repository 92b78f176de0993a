// SPDX-License-Identifier: GPL-3.0-or-later
// Errors that end one event handler. The window layer's error boundary shows
// what() in the error box titled "Grafinka"; the texts are the user-visible ones.
#pragma once

#include <stdexcept>
#include <string>

namespace grafinka {

// Base of every error a handler may raise on purpose.
struct EBlad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A failed file operation: "File not found", "File access denied",
// "Read beyond end of file", "Disk full", "I/O error N".
struct EBladPliku : EBlad {
  EBladPliku(const std::string& tekst, int kod, int przyczyna = 0, bool opisany = false)
      : EBlad(tekst), Kod(kod), Przyczyna(przyczyna), Opisany(opisany) {}
  int Kod;        // the classic I/O error number (2, 5, 100, 101, or errno)
  int Przyczyna;  // the system's errno behind it (0 when none), for messages that name the real cause
  bool Opisany;   // what() is the whole cause in Polish, for every message to use as it is
};

// A text that does not convert to a number: "'TEXT' is not a valid floating point value".
struct EBladKonwersji : EBlad {
  explicit EBladKonwersji(const std::string& tekst)
      : EBlad("'" + tekst + "' is not a valid floating point value") {}
};

// A computed value outside the range of TLiczba.
struct EPrzepelnienie : EBlad {
  EPrzepelnienie() : EBlad("Floating point overflow") {}
};

}  // namespace grafinka
