// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1250 by our own table, so that the store needs no library beyond the standard one.
#include <array>
#include <cstdint>

#include "settings/Ustawienia.h"

namespace grafinka {

namespace {

// Unicode of bytes 0x80..0xFF. The five bytes the code page leaves undefined
// (81, 83, 88, 90, 98) map to the C1 controls of the same value, so that every
// byte decodes and encodes back to itself.
constexpr std::array<char16_t, 128> Gorna = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr char Zastepczy = 0x1A;

void DopiszUtf8(std::string& w, char32_t c) {
  if (c < 0x80) {
    w += static_cast<char>(c);
  } else if (c < 0x800) {
    w += static_cast<char>(0xC0 | (c >> 6));
    w += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    w += static_cast<char>(0xE0 | (c >> 12));
    w += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    w += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// One code point of UTF-8 from position i; a malformed sequence yields -1 and
// consumes one byte, so one bad byte costs one character and shifts nothing.
long NastepnyZnakUtf8(std::string_view u, std::size_t& i) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(u[k]); };
  unsigned char c = b(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int dalsze;
  char32_t wartosc;
  char32_t najmniejsza;
  if ((c & 0xE0) == 0xC0) {
    dalsze = 1, wartosc = c & 0x1F, najmniejsza = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    dalsze = 2, wartosc = c & 0x0F, najmniejsza = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    dalsze = 3, wartosc = c & 0x07, najmniejsza = 0x10000;
  } else {
    ++i;
    return -1;
  }
  if (i + static_cast<std::size_t>(dalsze) >= u.size()) {
    ++i;
    return -1;
  }
  for (int k = 1; k <= dalsze; ++k) {
    unsigned char d = b(i + static_cast<std::size_t>(k));
    if ((d & 0xC0) != 0x80) {
      ++i;
      return -1;
    }
    wartosc = (wartosc << 6) | (d & 0x3F);
  }
  if (wartosc < najmniejsza || wartosc > 0x10FFFF || (wartosc >= 0xD800 && wartosc <= 0xDFFF)) {
    ++i;
    return -1;
  }
  i += static_cast<std::size_t>(dalsze) + 1;
  return static_cast<long>(wartosc);
}

std::string Win1250NaUtf8(std::string_view bajty) {
  std::string w;
  w.reserve(bajty.size() * 2);
  for (char z : bajty) {
    unsigned char b = static_cast<unsigned char>(z);
    DopiszUtf8(w, b < 0x80 ? char32_t{b} : char32_t{Gorna[b - 0x80]});
  }
  return w;
}

std::string Utf8NaWin1250(std::string_view utf8, bool* bledny) {
  std::string w;
  w.reserve(utf8.size());
  bool blad = false;
  for (std::size_t i = 0; i < utf8.size();) {
    long c = NastepnyZnakUtf8(utf8, i);
    char bajt = Zastepczy;
    if (c >= 0 && c < 0x80) {
      bajt = static_cast<char>(c);
    } else if (c >= 0) {
      bool znaleziony = false;
      for (std::size_t k = 0; k < Gorna.size(); ++k) {
        if (Gorna[k] == static_cast<char32_t>(c)) {
          bajt = static_cast<char>(0x80 + k);
          znaleziony = true;
          break;
        }
      }
      blad |= !znaleziony;
    } else {
      blad = true;
    }
    w += bajt;
  }
  if (bledny) *bledny = blad;
  return w;
}

}  // namespace grafinka
