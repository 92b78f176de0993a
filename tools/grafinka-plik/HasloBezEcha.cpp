// SPDX-License-Identifier: GPL-3.0-or-later
#include "HasloBezEcha.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace grafinka {

// Reads one line into haslo, with echo off while a person types at a terminal. wylaczone records
// whether the switch took effect, so the saved settings are put back only after a real change.
bool CzytajHasloBezEcha(const std::string& zacheta, std::string& haslo) {
  haslo.clear();
  const bool terminal = ::isatty(STDIN_FILENO) == 1;
  termios stary{};
  bool wylaczone = false;
  if (terminal) {
    std::cerr << zacheta << std::flush;
    if (::tcgetattr(STDIN_FILENO, &stary) == 0) {
      termios nowy = stary;
      nowy.c_lflag &= static_cast<tcflag_t>(~ECHO);
      // With ECHO off, ECHONL still shows the Enter key's newline, so later output starts on its
      // own line.
      nowy.c_lflag |= ECHONL;
      wylaczone = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &nowy) == 0;
    }
  }
  // A last line without a newline still counts as read.
  const bool przeczytane = static_cast<bool>(std::getline(std::cin, haslo)) || !haslo.empty();
  if (wylaczone) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &stary);
  if (!haslo.empty() && haslo.back() == '\r') haslo.pop_back();
  return przeczytane;
}

}  // namespace grafinka
