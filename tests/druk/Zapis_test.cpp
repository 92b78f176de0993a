// SPDX-License-Identifier: GPL-3.0-or-later
// The notation of the lessons as paper shows it: every rule, and the words
// that only look like one.
#include <gtest/gtest.h>

#include <QTextCharFormat>

#include "druk/Zapis.h"

namespace grafinka::druk {
namespace {

// The result written back with markers: ^{raised}, _{lowered}, ‾{under a bar}.
QString Znaczniki(const TZapis& z) {
  auto Stan = [&](qsizetype i) {
    bool kreska = false, gora = false, dol = false;
    for (const auto& f : z.Formaty) {
      if (i < f.start || i >= f.start + f.length) continue;
      kreska = kreska || f.format.fontOverline();
      gora = gora || f.format.verticalAlignment() == QTextCharFormat::AlignSuperScript;
      dol = dol || f.format.verticalAlignment() == QTextCharFormat::AlignSubScript;
    }
    return QString::fromUtf8(kreska ? "‾" : "") + (gora ? "^" : "") + (dol ? "_" : "");
  };
  QString w, otwarte;
  for (qsizetype i = 0; i <= z.Tekst.size(); ++i) {
    const QString s = i < z.Tekst.size() ? Stan(i) : QString();
    while (!otwarte.isEmpty() && !s.startsWith(otwarte)) {
      w += u'}';
      otwarte.chop(1);
    }
    for (qsizetype k = otwarte.size(); k < s.size(); ++k) {
      w += s[k];
      w += u'{';
      otwarte += s[k];
    }
    if (i < z.Tekst.size()) w += z.Tekst[i];
  }
  return w;
}

struct TPrzypadek {
  const char* zapis;
  const char* papier;
};

void PrintTo(const TPrzypadek& p, std::ostream* o) { *o << p.zapis; }

class ZapisMatematycznyT : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(ZapisMatematycznyT, JakNaPapierze) {
  const TPrzypadek& p = GetParam();
  EXPECT_EQ(Znaczniki(ZapisMatematyczny(QString::fromUtf8(p.zapis))).toStdString(), p.papier) << p.zapis;
}

INSTANTIATE_TEST_SUITE_P(
    Reguly, ZapisMatematycznyT,
    ::testing::Values(
        // pi, alone or with numbers and operators; never inside a word
        TPrzypadek{"pi/2, 2pi, 3pi/2, k*pi", "π/2, 2π, 3π/2, k·π"},
        TPrzypadek{"pierwiastek, pisz, wpisz, najpierw, pionowa, Pi",
                   "pierwiastek, pisz, wpisz, najpierw, pionowa, Pi"},
        // powers: a digit, a letter, a decimal, a bracketed group (brackets dropped)
        TPrzypadek{"y = 40x^2", "y = 40x^{2}"},
        TPrzypadek{"x^(n+1), x^(-2), x^(1/4)", "x^{n+1}, x^{−2}, x^{1/4}"},
        TPrzypadek{"2^x. 0,5^0,5 i a^x, sin^2 x", "2^{x}. 0,5^{0,5} i a^{x}, sin^{2} x"},
        TPrzypadek{"(x - 1)^2 + (y + 2)^2 = 9", "(x − 1)^{2} + (y + 2)^{2} = 9"},
        TPrzypadek{"e^(2pi)", "e^{2π}"}, TPrzypadek{"x^ y, x^()", "x^ y, x^()"},
        // roots: the radicand under a bar, converted itself
        TPrzypadek{"pierw(3)/2", "√‾{3}/2"}, TPrzypadek{"(-1 - pierw(x^2 + 1))", "(−1 − √‾{x^{2} + 1})"},
        TPrzypadek{"pierw(3, pierw(), pierw4, najpierw(x)", "pierw(3, pierw(), pierw4, najpierw(x)"},
        TPrzypadek{"pierw4(x), pierw3(8) = 2", "^{4}√‾{x}, ^{3}√‾{8} = 2"},
        // subscripts of logarithms
        TPrzypadek{"log_2 8 = 3, log_(0,5) x, log_a x, log_10 100, log_2(x)",
                   "log_{2} 8 = 3, log_{0,5} x, log_{a} x, log_{10} 100, log_{2}(x)"},
        // intervals, closed or half-open, and what only looks like one
        TPrzypadek{"<0; 2pi>, <-pi/2; pi/2>, <0; 1), (0; 1>", "⟨0; 2π⟩, ⟨−π/2; π/2⟩, ⟨0; 1), (0; 1⟩"},
        TPrzypadek{"x < 0; y > 1, (0; 1)", "x < 0; y > 1, (0; 1)"},
        // minus: before and between numbers, before a letter in a formula;
        // the hyphen inside a word and a row of hyphens stay
        TPrzypadek{"y = -2x + 3, x - 3, tg(-x), -0,5, od -2 do 2",
                   "y = −2x + 3, x − 3, tg(−x), −0,5, od −2 do 2"},
        TPrzypadek{"biało-czerwony, --- TEST ---, x-y", "biało-czerwony, --- TEST ---, x−y"},
        // products, ellipsis, comparisons, infinity; degrees kept
        TPrzypadek{"a*b, 3,14159...", "a·b, 3,14159…"},
        TPrzypadek{"x >= 0, x <= 1, x ‹= 2, x › 3", "x ≥ 0, x ≤ 1, x ≤ 2, x › 3"},
        TPrzypadek{"(-nieskonczonosc; 0), nieskończoność, nieskonczonosci",
                   "(−∞; 0), nieskończoność, nieskonczonosci"},
        TPrzypadek{"90°, 90 st., pi/2 – 90°", "90°, 90 st., π/2 – 90°"},
        TPrzypadek{"Imię i nazwisko:", "Imię i nazwisko:"}));

}  // namespace
}  // namespace grafinka::druk
