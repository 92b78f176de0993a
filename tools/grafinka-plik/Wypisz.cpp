// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wypisz.h"

namespace grafinka {

namespace {

std::string Hex(unsigned v) {
  const char* h = "0123456789ABCDEF";
  return {h[(v >> 4) & 15], h[v & 15]};
}

// Length of the well-formed UTF-8 sequence at t[i], 0 if it is not one.
std::size_t Sekwencja(std::string_view t, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(t[i]);
  std::size_t n;
  char32_t v, min;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    n = 1, v = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 2, v = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 3, v = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n >= t.size()) return 0;
  for (std::size_t k = 1; k <= n; ++k) {
    unsigned char d = static_cast<unsigned char>(t[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    v = (v << 6) | (d & 0x3F);
  }
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  return n + 1;
}

}  // namespace

std::string BezpiecznyTekst(std::string_view t) {
  std::string w;
  w.reserve(t.size());
  for (std::size_t i = 0; i < t.size();) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    std::size_t n = Sekwencja(t, i);
    if (n == 0) {
      w += "\\x" + Hex(c);
      ++i;
    } else if (c < 0x20 || c == 0x7F) {
      w += "\\x" + Hex(c);
      ++i;
    } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(t[i + 1]) < 0xA0) {
      w += "\\u00" + Hex(static_cast<unsigned char>(t[i + 1]));
      i += 2;
    } else {
      w.append(t.substr(i, n));
      i += n;
    }
  }
  return w;
}

}  // namespace grafinka
