// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' command-line options: reading them, and what a bad one does.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "app/Aplikacja.h"
#include "app/Opcje.h"
#include "wspolne/Pomoc.h"

namespace grafinka::test {
namespace {

// Checks how command-line options and the QT_SCALE_FACTOR variable turn into a window scale and a
// folder name, first by direct calls and then by launching the built programs. The direct tests
// cover the parser, which takes its own options and leaves the rest for Qt, and the choice of
// scale, where RozmiarTresci gives the content size that SkalaDlaEkranu fits to a screen. A scale
// from the user must be a quarter step from 1 to 4. The launches check what the user meets: code 2
// and a message on the error stream for bad input, code 0 for help and version.
struct PrzypadekSkali {
  const char* tekst;
  double oczekiwana;  // 0 = refused
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the struct's
// namespace; without it a failing case would be printed as raw bytes.
void PrintTo(const PrzypadekSkali& p, std::ostream* os) { *os << '"' << p.tekst << "\" -> " << p.oczekiwana; }

class SkalaZOpcji : public ::testing::TestWithParam<PrzypadekSkali> {};

TEST_P(SkalaZOpcji, PrzyjmujeTylkoKrokiCoCwiercOdJednegoDoCzterech) {
  const auto p = GetParam();
  const auto s = CzytajSkale(p.tekst);
  // 0 can stand for refusal because accepted scales start at 1.
  if (p.oczekiwana == 0) {
    EXPECT_FALSE(s.has_value()) << p.tekst;
  } else {
    ASSERT_TRUE(s.has_value()) << p.tekst;
    // Exact comparison is sound here: multiples of 0.25 have exact binary values.
    EXPECT_EQ(*s, p.oczekiwana);
  }
}

INSTANTIATE_TEST_SUITE_P(Tabela, SkalaZOpcji,
                         ::testing::Values(PrzypadekSkali{"1", 1}, PrzypadekSkali{"1,25", 1.25},
                                           PrzypadekSkali{"1.75", 1.75}, PrzypadekSkali{"4", 4},
                                           PrzypadekSkali{"2,0", 2}, PrzypadekSkali{"0,75", 0},
                                           PrzypadekSkali{"4,25", 0}, PrzypadekSkali{"1,3", 0},
                                           PrzypadekSkali{"", 0}, PrzypadekSkali{"dwa", 0},
                                           PrzypadekSkali{"-2", 0}, PrzypadekSkali{"1e0", 0},
                                           PrzypadekSkali{"2,", 2}, PrzypadekSkali{"1,,5", 0}),
                         [](const auto& info) {
                           // Test names must be unique, non-empty and made of letters, digits and
                           // underscores. The index keeps them unique and gives the empty text a
                           // name, "nr8_".
                           std::string n = "nr" + std::to_string(info.index) + "_";
                           // Punctuation becomes an underscore, so "1,25" at index 1 is named
                           // "nr1_1_25".
                           for (const char* c = info.param.tekst; *c; ++c) n += std::isalnum(*c) ? *c : '_';
                           return n;
                         });

TEST(OpcjeStartu, CzytaSwojeAInneZostawiaDlaQt) {
  // Covers both spellings, a value as the next argument and a value after "=", with a Qt option
  // between them.
  const auto w = CzytajOpcje({"grafinka", "--skala", "2", "-platform", "offscreen", "--katalog=/tmp/x"});
  EXPECT_TRUE(w.blad.empty());
  EXPECT_EQ(w.opcje.skala, 2.0);
  EXPECT_EQ(w.opcje.katalog, "/tmp/x");
  // The program name stays first and the Qt arguments keep their order; --skala, its value and
  // --katalog are taken out.
  EXPECT_EQ(w.reszta, (std::vector<std::string>{"grafinka", "-platform", "offscreen"}));

  const auto k = CzytajOpcje({"grafinka", "--katalog", "K", "--skala=1,5"});
  EXPECT_EQ(k.opcje.katalog, "K");
  EXPECT_EQ(k.opcje.skala, 1.5);
  // Without --skala the scale stays empty, which differs from an explicit 1.
  EXPECT_FALSE(CzytajOpcje({"grafinka"}).opcje.skala.has_value());
}

TEST(OpcjeStartu, BrakWartosciToBlad) {
  EXPECT_EQ(CzytajOpcje({"grafinka", "--katalog"}).blad, "po --katalog podaj nazwę katalogu.");
  // Nothing after "=" counts as a missing value, not as an empty folder name.
  EXPECT_EQ(CzytajOpcje({"grafinka", "--katalog="}).blad, "po --katalog podaj nazwę katalogu.");
  EXPECT_NE(CzytajOpcje({"grafinka", "--skala"}).blad.find("od 1 do 4 co 0,25"), std::string::npos);
}

// The automatic scale: the largest quarter step at which what the edition's
// working window shows fits the available area; 1 on a screen smaller than that.
TEST(SkalaEkranu, NajwiekszyKrokPrzyKtorymOknoSieMiesci) {
  struct Przypadek {
    int w, h;
    double trygonometryczna, pelna;
  };
  // The editions part at 1024 × 768. The full window fits a height of 768 at 1.25, as the 1366 row
  // shows, so width stops it: it is wider than 1024 / 1.25 = 819.2.
  const Przypadek tabela[] = {
      {1024, 768, 1.25, 1},   {1280, 800, 1.25, 1.25},  {1366, 768, 1.25, 1.25}, {1920, 1080, 1.75, 1.75},
      {2560, 1440, 2.5, 2.5}, {3840, 2160, 3.75, 3.75}, {800, 600, 1, 1},        {7680, 4320, 4, 4},
  };
  for (const auto& p : tabela) {
    for (TEdycja e : {TEdycja::trygonometryczna, TEdycja::pelna}) {
      int ow = 0, oh = 0;
      RozmiarTresci(e, ow, oh);
      const double oczekiwana = e == TEdycja::pelna ? p.pelna : p.trygonometryczna;
      EXPECT_EQ(SkalaDlaEkranu(p.w, p.h, ow, oh), oczekiwana)
          << p.w << "x" << p.h << " pelna " << (e == TEdycja::pelna);
      // Above 1 the chosen scale fits and the next step would not.
      if (oczekiwana > 1) {
        EXPECT_LE(ow * oczekiwana, p.w);
        EXPECT_LE(oh * oczekiwana, p.h);
      }
      // At 4 there is no next step to test: 7680 × 4320 has room for more, but the scale is
      // capped.
      if (oczekiwana < 4) {
        // One dimension overflowing is enough to rule out the next step.
        EXPECT_TRUE(ow * (oczekiwana + 0.25) > p.w || oh * (oczekiwana + 0.25) > p.h);
      }
      // The automatic scale never draws the note.
      EXPECT_EQ(UwagaZaDuzejSkali(e, oczekiwana, p.w, p.h), "");
    }
  }
  // Written with a point and no trailing zeros, while the note for the user writes the same scale
  // as 1,75.
  EXPECT_EQ(TekstSkaliQt(1.75), "1.75");
  EXPECT_EQ(TekstSkaliQt(2), "2");
  EXPECT_EQ(TekstSkaliQt(3.25), "3.25");
}

// A scale chosen by the user at which the window does not fit: the note names
// it, the available area and the scale that fits.
TEST(SkalaEkranu, UwagaGdyWybranaSkalaSieNieMiesci) {
  // The suggested 1,75 agrees with the automatic scale for 1920 × 1080 in the table above.
  EXPECT_EQ(
      UwagaZaDuzejSkali(TEdycja::pelna, 4, 1920, 1080),
      "Przy skali 4 okno programu nie mieści się na ekranie (dostępne 1920 × 1080 pikseli), więc część okna "
      "jest niewidoczna. Całe okno mieści się przy skali 1,75 (--skala 1,75).");
  EXPECT_EQ(
      UwagaZaDuzejSkali(TEdycja::trygonometryczna, 2, 1366, 768),
      "Przy skali 2 okno programu nie mieści się na ekranie (dostępne 1366 × 768 pikseli), więc część okna "
      "jest niewidoczna. Całe okno mieści się przy skali 1,25 (--skala 1,25).");
  // The boundary: 2.5 is the largest step that fits 2560 × 1440, so the note first appears at
  // 2.75.
  EXPECT_EQ(UwagaZaDuzejSkali(TEdycja::pelna, 2.5, 2560, 1440), "");
  EXPECT_NE(UwagaZaDuzejSkali(TEdycja::pelna, 2.75, 2560, 1440), "");
}

TEST(OpcjeStartu, ZmiennaSkaliJakSkala) {
  double s = 0;
  EXPECT_EQ(SprawdzZmiennaSkali("1,5", s), "");
  EXPECT_EQ(s, 1.5);
  EXPECT_EQ(SprawdzZmiennaSkali("2.25", s), "");
  EXPECT_EQ(s, 2.25);
  for (const char* zla : {"0", "5", "abc", "1,3", "-2", "0.5"}) {
    // 7 lies outside the accepted range, so a refused value that still wrote to s would show.
    s = 7;
    const std::string b = SprawdzZmiennaSkali(zla, s);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // message begins with this text.
    EXPECT_EQ(b.rfind(std::string("niedozwolona wartość zmiennej QT_SCALE_FACTOR \"") + zla + "\"", 0), 0u)
        << b;
    EXPECT_EQ(s, 7);
  }
}

// The real programs: each bad QT_SCALE_FACTOR ends them with code 2 before
// any window, a valid --skala beside it or not.
TEST(OpcjeStartu, ZlaZmiennaSkaliKodemDwa) {
  KatalogTymczasowy k;
  for (const char* program : {"grafinka", "grafinka-pelna"}) {
    // GRAFINKA_BUDOWA must be a string literal, since it is joined to "/" at compile time.
    const std::string sciezka = std::string(GRAFINKA_BUDOWA "/") + program;
    for (const char* zla : {"0", "5", "abc", "1,3"}) {
      for (bool skala : {false, true}) {
        // Qt's offscreen platform needs no display, so the run does not depend on one even if the
        // program gets as far as a window.
        std::vector<std::string> a = {"-platform", "offscreen"};
        if (skala) a.insert(a.end(), {"--skala", "2"});
        const auto w = UruchomProgram(sciezka, a, {}, {std::string("QT_SCALE_FACTOR=") + zla});
        EXPECT_EQ(w.kod, 2) << program << " " << zla;
        EXPECT_NE(w.bledy.find(std::string("Grafinka: niedozwolona wartość zmiennej QT_SCALE_FACTOR \"") +
                               zla + "\". Dozwolone wartości: od 1 do 4 co 0,25"),
                  std::string::npos)
            << w.bledy;
        EXPECT_TRUE(w.wyjscie.empty());
      }
    }
  }
}

// The real programs: a bad option ends them with code 2 before any window.
TEST(OpcjeStartu, ProgramyOdrzucajaZleOpcjeKodemDwa) {
  KatalogTymczasowy k;
  for (const char* program : {"grafinka", "grafinka-pelna"}) {
    const std::string sciezka = std::string(GRAFINKA_BUDOWA "/") + program;
    // "1,3" is within the range but is not a quarter step.
    for (const char* skala : {"5", "0", "1,3", "abc"}) {
      const auto w = UruchomProgram(sciezka, {"-platform", "offscreen", "--skala", skala});
      EXPECT_EQ(w.kod, 2) << program << " " << skala;
      EXPECT_NE(w.bledy.find("Dozwolone wartości: od 1 do 4 co 0,25"), std::string::npos) << w.bledy;
      EXPECT_TRUE(w.wyjscie.empty());
    }
    // --skal is a prefix of --skala, yet it must be refused as unknown, not completed to the
    // longer name.
    const auto nieznana = UruchomProgram(sciezka, {"-platform", "offscreen", "--skal", "2"});
    EXPECT_EQ(nieznana.kod, 2);
    EXPECT_NE(nieznana.bledy.find("nieznana opcja: --skal"), std::string::npos) << nieznana.bledy;
  }
}

TEST(OpcjeStartu, PomocIWersjaPoPolskuBezOkna) {
  KatalogTymczasowy k;
  const auto pomoc = UruchomProgram(GRAFINKA_BUDOWA "/grafinka", {"--help"});
  EXPECT_EQ(pomoc.kod, 0);
  // Equality proves that nothing else reaches standard output; the searches below pin the wording,
  // which comparing with the program's own function cannot do.
  EXPECT_EQ(pomoc.wyjscie, TekstPomocyOpcji(TEdycja::trygonometryczna));
  EXPECT_NE(pomoc.wyjscie.find("Użycie: grafinka [--skala N]"), std::string::npos);
  // The default working folder as this system names it.
#ifdef _WIN32
  EXPECT_NE(pomoc.wyjscie.find("%APPDATA%\\Grafinka"), std::string::npos) << pomoc.wyjscie;
  EXPECT_EQ(pomoc.wyjscie.find("XDG_DATA_HOME"), std::string::npos) << pomoc.wyjscie;
#else
  EXPECT_NE(pomoc.wyjscie.find("~/.local/share/grafinka"), std::string::npos) << pomoc.wyjscie;
#endif
  const auto wersja = UruchomProgram(GRAFINKA_BUDOWA "/grafinka-pelna", {"--version"});
  EXPECT_EQ(wersja.kod, 0);
  // Only the program name and major version 1 are fixed, so later 1.x numbers pass.
  EXPECT_EQ(wersja.wyjscie.rfind("grafinka-pelna 1.", 0), 0u) << wersja.wyjscie;
}

}  // namespace
}  // namespace grafinka::test
