// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "settings/Ustawienia.h"

namespace grafinka {
namespace {

using Bajty = std::array<std::uint8_t, RozmiarRekordu>;

// The 0xCC fill makes a skipped byte show up in the comparisons, where a zeroed buffer would pass
// for a written zero.
Bajty Zapisany(const TUstawienia& r) {
  Bajty b;
  b.fill(0xCC);  // Serializuj must overwrite every byte
  Serializuj(r, b);
  return b;
}

// There is no bounds check, so od + ile must not exceed RozmiarRekordu.
std::vector<std::uint8_t> Wycinek(const Bajty& b, std::size_t od, std::size_t ile) {
  return {b.begin() + static_cast<std::ptrdiff_t>(od), b.begin() + static_cast<std::ptrdiff_t>(od + ile)};
}

TEST(UkladRekordu, LiczbyToLicznikDziesieciotysiecznychLittleEndian) {
  auto r = std::make_unique<TUstawienia>();
  // -2.5 is stored as the count -25000, whose two's complement ends in 0x9E58, so the low bytes
  // come out as 58 9E and the rest is sign extension.
  r->WartA[0] = TLiczba::z(-2.5L);
  // The fifth decimal is rounded, not cut: 12345.6 becomes 12346, or 0x303A, and line-up with slot
  // 3 puts it at byte 104.
  r->WartB[3] = TLiczba::z(1.23456L);
  Bajty b = Zapisany(*r);
  EXPECT_EQ(Wycinek(b, 0, 8), (std::vector<std::uint8_t>{0x58, 0x9E, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Wycinek(b, 80 + 3 * 8, 8), (std::vector<std::uint8_t>{0x3A, 0x30, 0, 0, 0, 0, 0, 0}));  // 12346
  TUstawienia z;
  Deserializuj(b, z);
  // The comparison has no tolerance, and the value read back is the rounded one, not the 1.23456
  // that went in.
  EXPECT_EQ(z.WartB[3].wartosc(), 1.2346L);
}

// Every field gets its own marker; each marker must land at the field's offset.
TEST(UkladRekordu, KazdePoleNaSwoimMiejscu) {
  auto r = std::make_unique<TUstawienia>();
  for (std::size_t i = 0; i < 10; ++i) {
    // The high byte tells the array and the low byte the index, so WartA[9] is 0x0109 and must
    // appear as 09 01 at offset 72.
    r->WartA[i] = TLiczba{0x0100 + static_cast<std::int64_t>(i)};
    r->WartB[i] = TLiczba{0x0200 + static_cast<std::int64_t>(i)};
    r->WartC[i] = TLiczba{0x0300 + static_cast<std::int64_t>(i)};
    r->Rezerwa[i] = TLiczba{0x0400 + static_cast<std::int64_t>(i)};
  }
  r->Xmin = TLiczba{0x0501};
  r->Xmax = TLiczba{0x0502};
  r->Ymin = TLiczba{0x0503};
  r->Ymax = TLiczba{-2};
  r->Tempo = 7;
  r->OpcjaWartosci = -1;
  // Four different bytes expose any wrong byte order, which -1 in the field before cannot do.
  r->OpcjaSkali = 0x01020304;
  r->Zadania[0].UstawBajty("A");
  // The last line checks the stride of 251, a length byte plus 250 characters: 364 + 99 * 251 =
  // 25213, and the questions start 251 bytes later.
  r->Zadania[99].UstawBajty("Zz");
  r->Pytania[0].Tresc.UstawBajty("Q");
  r->Pytania[0].Odpowiedzi[0].UstawBajty("a");
  r->Pytania[0].Odpowiedzi[3].UstawBajty("d");
  // Five texts of 251 bytes take 1255, and one filler byte moves this number to 1256, making a
  // question 1260 bytes long.
  r->Pytania[0].NrDobrej = 4;
  r->Pytania[9].Tresc.UstawBajty("X");
  r->Pytania[9].NrDobrej = 2;
  r->Haslo.UstawBajty("kot");
  Bajty b = Zapisany(*r);

  struct Pole {
    std::size_t offset;
    std::vector<std::uint8_t> bajty;
  };
  const Pole pola[] = {
      {0, {0x00, 0x01, 0, 0, 0, 0, 0, 0}},
      {72, {0x09, 0x01, 0, 0, 0, 0, 0, 0}},
      {80, {0x00, 0x02, 0, 0, 0, 0, 0, 0}},
      {160, {0x00, 0x03, 0, 0, 0, 0, 0, 0}},
      {240, {0x00, 0x04, 0, 0, 0, 0, 0, 0}},
      {312, {0x09, 0x04, 0, 0, 0, 0, 0, 0}},
      {320, {0x01, 0x05, 0, 0, 0, 0, 0, 0}},
      {328, {0x02, 0x05, 0, 0, 0, 0, 0, 0}},
      {336, {0x03, 0x05, 0, 0, 0, 0, 0, 0}},
      {344, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {352, {7, 0, 0, 0}},
      {356, {0xFF, 0xFF, 0xFF, 0xFF}},
      {360, {0x04, 0x03, 0x02, 0x01}},
      {364, {1, 'A', 0}},
      {364 + 99 * 251, {2, 'Z', 'z', 0}},
      {25464, {1, 'Q', 0}},
      {25464 + 251, {1, 'a', 0}},
      {25464 + 1004, {1, 'd', 0}},
      {25464 + 1255, {0, 4, 0, 0, 0}},  // filler, then NrDobrej
      {25464 + 9 * 1260, {1, 'X', 0}},
      {25464 + 9 * 1260 + 1256, {2, 0, 0, 0}},
      {38064, {3, 'k', 'o', 't', 0, 0, 0, 0}},  // password, then the two fillers
  };
  for (const auto& p : pola)
    EXPECT_EQ(Wycinek(b, p.offset, p.bajty.size()), p.bajty) << "offset " << p.offset;

  auto z = std::make_unique<TUstawienia>();
  Deserializuj(b, *z);
  // Whole-record equality also covers what the table leaves out, such as the middle array
  // elements.
  EXPECT_EQ(*z, *r);
}

TEST(UkladRekordu, ZnakiZaDlugosciaIWypelnieniaSaZerami) {
  auto r = std::make_unique<TUstawienia>();
  r->Haslo.UstawBajty("abcde");
  r->Haslo.Dlugosc = 2;  // shortened in place: the old characters must not reach the file
  r->Zadania[5].Znaki.fill('x');
  r->Zadania[5].Dlugosc = 1;
  Bajty b = Zapisany(*r);
  EXPECT_EQ(Wycinek(b, 38064, 8), (std::vector<std::uint8_t>{2, 'a', 'b', 0, 0, 0, 0, 0}));
  auto linia = Wycinek(b, 364 + 5 * 251, 251);
  EXPECT_EQ(linia[0], 1);
  EXPECT_EQ(linia[1], 'x');
  for (std::size_t i = 2; i < linia.size(); ++i) ASSERT_EQ(linia[i], 0) << i;
}

TEST(UkladRekordu, UszkodzonaDlugoscCzytanaJakoPojemnosc) {
  Bajty b{};
  // A reader that trusted 255 would run five bytes past the 250 characters, into the next line.
  b[364] = 255;  // Text[250] with length 255
  for (std::size_t i = 0; i < 250; ++i) b[365 + i] = 'a';
  b[365 + 250] = 9;  // the next line's length byte
  b[38064] = 200;    // Text[5] with length 200
  for (std::size_t i = 0; i < 5; ++i) b[38065 + i] = static_cast<std::uint8_t>('1' + i);
  b[38070] = 'X';  // filler
  auto r = std::make_unique<TUstawienia>();
  Deserializuj(b, *r);
  EXPECT_EQ(r->Zadania[0].Bajty(), std::string(250, 'a'));
  // The 9 survives only if reading advances by the fixed field size, whatever the length byte
  // says.
  EXPECT_EQ(r->Zadania[1].Dlugosc, 9);
  EXPECT_EQ(r->Haslo.Bajty(), "12345");
  // The length kept in memory is the capped one too, not the 200 from the file.
  EXPECT_EQ(r->Haslo.Dlugosc, 5);
}

// Capacity counts code-page bytes, not UTF-8 bytes: the six Polish letters take twelve bytes in
// UTF-8, yet five of them fit into five places.
TEST(UkladRekordu, TekstDluzszyNizPojemnoscSkracany) {
  TTekst<250> linia;
  linia.UstawUtf8(std::string(300, 'q'));
  EXPECT_EQ(linia.Bajty(), std::string(250, 'q'));
  TTekst<5> haslo;
  haslo.UstawUtf8("żółćęś");
  EXPECT_EQ(haslo.Utf8(), "żółćę");
}

TEST(Win1250, PolskieLiteryIZnakSpozaStronyKodowej) {
  struct Przypadek {
    const char* utf8;
    const char* bajty;
    bool bledny;
  };
  // A valid character outside the code page costs one 0x1A however long its sequence is, while in
  // the malformed rows each bad byte costs one. Split literals keep a following letter such as b
  // from being read as part of the hex escape.
  const Przypadek przypadki[] = {
      {"ł", "\xB3", false},
      {"ą", "\xB9", false},
      {"Ż", "\xAF", false},
      {"ś", "\x9C", false},
      {"ĄĆĘŁŃÓŚŹŻ", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF", false},
      {"ąćęłńóśźż", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF", false},
      {"€„”–", "\x80\x84\x94\x96", false},
      {"a\u03C0b",
       "a\x1A"
       "b",
       true},                                  // π has no place: one substitute, nothing shifts
      {"x\u00B2\u221Ay", "x\x1A\x1Ay", true},  // ² and √
      {"\U0001F600!", "\x1A!", true},          // four-byte sequence
      {"a\xC3", "a\x1A", true},                // cut sequence
      {"\xFF"
       "z",
       "\x1Az", true},                         // invalid lead byte
      {"\xC0\xAF", "\x1A\x1A", true},          // overlong form
      {"\xED\xA0\x80", "\x1A\x1A\x1A", true},  // a surrogate
      {"", "", false},
  };
  for (const auto& p : przypadki) {
    // Starting from the opposite of the expected answer proves that the call sets the flag in both
    // cases.
    bool bledny = !p.bledny;
    EXPECT_EQ(Utf8NaWin1250(p.utf8, &bledny), p.bajty) << p.utf8;
    EXPECT_EQ(bledny, p.bledny) << p.utf8;
  }
}

// The range includes the zero byte and the codes Windows-1250 leaves unassigned, so these need a
// reversible mapping as well.
TEST(Win1250, KazdyBajtWracaDoSiebie) {
  std::string wszystkie;
  for (int b = 0; b < 256; ++b) wszystkie += static_cast<char>(b);
  std::string utf8 = Win1250NaUtf8(wszystkie);
  bool bledny = true;
  EXPECT_EQ(Utf8NaWin1250(utf8, &bledny), wszystkie);
  EXPECT_FALSE(bledny);
  // Two conversions with the same mistake would still pass the round trip, so fixed letters pin
  // the actual mapping.
  EXPECT_EQ(Win1250NaUtf8("\xB3\xB9\xAF\x9C\x80"), "łąŻś€");
}

}  // namespace
}  // namespace grafinka
