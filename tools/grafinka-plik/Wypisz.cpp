// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wypisz.h"

#include "settings/Ustawienia.h"

namespace grafinka {

namespace {

// Makes text fit for a terminal by decoding it one UTF-8 character at a time: ordinary characters
// are copied unchanged, while controls and undecodable bytes become two-digit hex escapes. An ESC
// byte comes out as \x1B.
std::string Hex(unsigned v) {
  const char* h = "0123456789ABCDEF";
  return {h[(v >> 4) & 15], h[v & 15]};
}

}  // namespace

std::string BezpiecznyTekst(std::string_view t) {
  std::string w;
  w.reserve(t.size());
  for (std::size_t i = 0; i < t.size();) {
    const std::size_t od = i;
    const long c = NastepnyZnakUtf8(t, i);
    if (c < 0 || c < 0x20 || c == 0x7F)
      w += "\\x" + Hex(static_cast<unsigned char>(t[od]));
    else if (c >= 0x80 && c < 0xA0)
      w += "\\u00" + Hex(static_cast<unsigned>(c));
    else
      w.append(t.substr(od, i - od));
  }
  return w;
}

}  // namespace grafinka
