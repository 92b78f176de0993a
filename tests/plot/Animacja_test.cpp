// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Animacja.h"

#include <gtest/gtest.h>

#include <vector>

#include "WykresPomoc.h"
#include "liczba/Bledy.h"
#include "ui/Zdarzenia.h"

using namespace grafinka;
using namespace grafinka::test;

namespace {

// The animation with a recorder in place of the drawing.
class AnimacjaTest : public ::testing::Test {
 protected:
  // The pause mode and counter are set through free functions, not through the fixture, so each
  // test sets them afresh. Kind 1 is the default; tests of other kinds change NrFunkcji
  // themselves.
  void SetUp() override {
    UstawTrybBezPauz(true);
    ZerujLicznikPauz();
    stan.NrFunkcji = 1;
    r.Opoznienie = 0;
  }
  void TearDown() override {
    UstawTrybBezPauz(false);
    // A listener may have captured this fixture, so it is removed before the fixture is destroyed.
    UstawSluchaczaPauzy({});
  }
  // Sets the target of the animation, while Pokazany sets its starting point.
  void Wybierz(const char* a, const char* b, const char* c = "0") {
    stan.WybraneA = L(a);
    stan.WybraneB = L(b);
    stan.WybraneC = L(c);
  }
  // Puts the starting graph in slot 1 and counts it as the only one drawn.
  void Pokazany(const char* a, const char* b, const char* c = "0") {
    r.WspWykresu[1] = TWspWykresu{L(a), L(b), L(c)};
    r.LicznikWykresow = 1;
  }
  // Runs the animation with a callback that stores the coefficients of slot 1 instead of drawing.
  // The callback is always expected to be asked for graph 1 of 1.
  void Animuj() {
    grafinka::Animuj(stan, r, [this](int t, int n) {
      EXPECT_EQ(t, 1);
      EXPECT_EQ(n, 1);
      // At every frame the chosen coefficients are those of the graph drawn;
      // the linear kind's b is the new one already while the slope turns.
      EXPECT_EQ(stan.WybraneA, r.WspWykresu[1].A);
      if (stan.NrFunkcji != 1) {
        EXPECT_EQ(stan.WybraneB, r.WspWykresu[1].B);
        EXPECT_EQ(stan.WybraneC, r.WspWykresu[1].C);
      }
      // Stored before awaria is called, so a frame that fails is still counted in klatki.
      klatki.push_back(r.WspWykresu[1]);
      if (awaria) awaria(static_cast<int>(klatki.size()));
    });
  }
  TStan stan;
  TStanRoboczy r;
  std::vector<TWspWykresu> klatki;
  // Called with the frame number, counted from 1. It may throw, as a failed drawing would, or
  // change the state between frames.
  std::function<void(int)> awaria;
};

// A linear change of both coefficients takes two phases of 50 frames: a moves while b keeps its
// old value, then b moves while a is already new.
TEST_F(AnimacjaTest, LiniowaNajpierwSieObracaPotemPrzesuwa) {
  Pokazany("1", "0");
  Wybierz("2", "1");
  Animuj();
  ASSERT_EQ(klatki.size(), 100u);
  for (int i = 0; i < 50; ++i) {
    // The raw number counts ten-thousandths: 10200 is 1,02, and the last frame of the phase has
    // 10200 + 200 * 49 = 20000, which is 2.
    EXPECT_EQ(klatki[i].A, TLiczba::surowa(10200 + 200 * i)) << i;  // 1,02 ... 2 through (0, 0)
    EXPECT_EQ(klatki[i].B, L("0")) << i;
    EXPECT_EQ(klatki[50 + i].A, L("2")) << i;
    EXPECT_EQ(klatki[50 + i].B, TLiczba::surowa(200 + 200 * i)) << i;  // 0,02 ... 1
  }
  EXPECT_EQ(LicznikPauz(), 100);
  EXPECT_EQ(r.LicznikWykresow, 1);
  EXPECT_EQ(stan.WybraneA, L("2"));
  EXPECT_EQ(stan.WybraneB, L("1"));
}

// A phase whose coefficient does not change is left out whole, so the rows expect 50 frames for
// one change and none for equal graphs.
TEST_F(AnimacjaTest, LiniowaPrzebiegaTylkoFazyKtoreSieZmieniaja) {
  const struct {
    const char *a0, *b0, *a1, *b1;
    std::size_t klatek;
  } przypadki[] = {{"1", "0", "1", "3", 50},
                   {"1", "2", "-1", "2", 50},
                   {"1", "2", "1", "2", 0},
                   {"1", "0", "1,0001", "0", 50}};
  for (const auto& p : przypadki) {
    klatki.clear();
    Pokazany(p.a0, p.b0);
    Wybierz(p.a1, p.b1);
    Animuj();
    EXPECT_EQ(klatki.size(), p.klatek) << p.a1 << " " << p.b1;
    if (!klatki.empty()) {
      EXPECT_EQ(klatki.back().A, L(p.a1));
      EXPECT_EQ(klatki.back().B, L(p.b1));
    }
    EXPECT_EQ(r.LicznikWykresow, 1);
  }
  // A change that rounds to a step of 0 shows the new value in all 50 frames.
  for (const auto& k : klatki) EXPECT_EQ(k.A, L("1,0001"));
}

// Outside the linear kind there is a single phase: all the coefficients move in the same 50
// frames.
TEST_F(AnimacjaTest, WspolczynnikiKwadratowejZmieniajaSieRazem) {
  stan.NrFunkcji = 2;
  Pokazany("1", "0", "0");
  Wybierz("2", "4", "0");
  Animuj();
  ASSERT_EQ(klatki.size(), 50u);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(klatki[i].A, TLiczba::surowa(10200 + 200 * i)) << i;  // step 0,02
    EXPECT_EQ(klatki[i].B, TLiczba::surowa(800 + 800 * i)) << i;    // step 0,08
    EXPECT_EQ(klatki[i].C, L("0")) << i;                            // step 0
  }
}

// With no earlier graph there is nothing to start from, so the new one is drawn once and without a
// pause. A second call with the same coefficients draws nothing.
TEST_F(AnimacjaTest, PierwszyWykresOdRazuANiezmienionyWcale) {
  stan.NrFunkcji = 3;
  r.LicznikWykresow = 0;
  Wybierz("5", "0");
  Animuj();
  ASSERT_EQ(klatki.size(), 1u);
  EXPECT_EQ(klatki[0].A, L("5"));
  EXPECT_EQ(LicznikPauz(), 0);
  EXPECT_EQ(r.LicznikWykresow, 1);
  Animuj();
  EXPECT_EQ(klatki.size(), 1u);
  EXPECT_EQ(r.LicznikWykresow, 1);
}

// With several graphs shown the start is the slot that LicznikWykresow points to: from 2 to 3 the
// step is 0,02, so the first frame has 2,02. Afterwards one graph is left in the count.
TEST_F(AnimacjaTest, ZaczynaOdOstatniegoWykresuWTrybieKilku) {
  stan.NrFunkcji = 10;
  r.WspWykresu[1] = TWspWykresu{L("1"), {}, {}};
  r.WspWykresu[2] = TWspWykresu{L("2"), {}, {}};
  r.LicznikWykresow = 2;
  Wybierz("3", "0");
  Animuj();
  ASSERT_EQ(klatki.size(), 50u);
  EXPECT_EQ(klatki[0].A, L("2,02"));  // from the blue graph of slot 2
  EXPECT_EQ(r.LicznikWykresow, 1);
  // The same coefficients as the last graph: nothing drawn, one graph counted.
  klatki.clear();
  r.WspWykresu[3] = TWspWykresu{L("3"), {}, {}};
  r.LicznikWykresow = 3;
  Animuj();
  EXPECT_TRUE(klatki.empty());
  EXPECT_EQ(r.LicznikWykresow, 1);
}

// An overflow while drawing costs the failed frame and the one after it, but the animation goes
// on.
TEST_F(AnimacjaTest, KlatkaNieDoNarysowaniaJestPomijana) {
  stan.NrFunkcji = 2;
  Pokazany("0", "0", "0");
  Wybierz("5", "0", "0");  // step 0,1
  awaria = [](int n) {
    if (n == 10) throw EPrzepelnienie();
  };
  Animuj();
  // Frame 10 failed, frame 11 was left out, the rest drawn.
  ASSERT_EQ(klatki.size(), 49u);
  // The failed frame 10 (10 * 0,1 = 1) was stored before the throw. Frame 11 is missing, so the
  // next entry is frame 12 with 1,2.
  EXPECT_EQ(klatki[9].A, L("1"));
  EXPECT_EQ(klatki[10].A, L("1,2"));
  EXPECT_EQ(klatki.back().A, L("5"));
  EXPECT_EQ(LicznikPauz(), 49);

  // A failure on the last frame ends the animation on the new values.
  klatki.clear();
  // Only the starting graph is set again; the chosen a is still 5 from the first run.
  Pokazany("0", "0", "0");
  awaria = [](int n) {
    if (n == 50) throw EPrzepelnienie();
  };
  Animuj();
  EXPECT_EQ(klatki.size(), 50u);
  EXPECT_EQ(stan.WybraneA, L("5"));
  EXPECT_EQ(r.WspWykresu[1].A, L("5"));
}

// Unlike an overflow, a file error is not swallowed: it leaves Animuj at the third frame. Both the
// linear kind and the others are tried, because the linear one runs in separate phases.
TEST_F(AnimacjaTest, BladPlikuKonczyAnimacje) {
  for (int rodzaj : {1, 2}) {
    stan.NrFunkcji = rodzaj;
    klatki.clear();
    Pokazany("0", "0", "0");
    Wybierz("5", "0", "0");
    awaria = [](int n) {
      if (n == 3) throw EBladPliku("File not found", 2);
    };
    EXPECT_THROW(Animuj(), EBladPliku) << rodzaj;
    EXPECT_EQ(klatki.size(), 3u);
  }
}

// The delay is read again for each pause, so a new tempo works at once in a running animation.
TEST_F(AnimacjaTest, PauzaIdzieZaTempemWTrakcieAnimacji) {
  stan.NrFunkcji = 9;
  Pokazany("1", "0");
  Wybierz("3", "0");
  r.Opoznienie = 450;
  UstawSluchaczaPauzy([this](int) {
    // The 20th pause, p[19], already has its length of 450 when the listener runs; the change is
    // first seen in p[20].
    if (LicznikPauz() == 20) r.Opoznienie = 50;
  });
  Animuj();
  const auto& p = OstatniePauzy();
  ASSERT_EQ(p.size(), 50u);
  EXPECT_EQ(p[0], 450);
  EXPECT_EQ(p[19], 450);
  EXPECT_EQ(p[20], 50);
  EXPECT_EQ(p[49], 50);
}

// The closing flag set during frame 5 stops the animation before frame 6, although 100 frames were
// due. The state still ends on the new coefficients, not on those of the last frame.
TEST_F(AnimacjaTest, ZamykanieProgramuZatrzymujeNaNastepnejKlatce) {
  Pokazany("1", "0");
  Wybierz("2", "1");
  awaria = [this](int n) {
    if (n == 5) stan.Zamykanie = true;
  };
  Animuj();
  EXPECT_EQ(klatki.size(), 5u);
  EXPECT_EQ(stan.WybraneA, L("2"));
  EXPECT_EQ(r.WspWykresu[1].A, L("2"));
}

// A missing coefficient is copied like any other value, and the slots beside the chosen one stay
// untouched.
TEST(ZapamietajWykres, KopiujeWszystkieTrzyDoMiejsca) {
  TStan s;
  TStanRoboczy r;
  s.WybraneA = L("1");
  s.WybraneB = L("2");
  s.WybraneC = BrakWartosci;
  ZapamietajWykres(s, r, 3);
  EXPECT_EQ(r.WspWykresu[3], (TWspWykresu{L("1"), L("2"), BrakWartosci}));
  EXPECT_EQ(r.WspWykresu[1], TWspWykresu{});
}

// The step is the change divided by 50 in ten-thousandths, rounded half to even: 25 / 50 = 0,5
// gives 0 and 75 / 50 = 1,5 gives 2.
TEST(KrokAnimacji, PiecdziesiataCzescZmianyPolowkiDoParzystej) {
  const struct {
    long long nowa, stara, krok;
  } przypadki[] = {{20000, 10000, 200}, {0, 10000, -200}, {25, 0, 0}, {75, 0, 2}, {-75, 0, -2}, {1, 0, 0}};
  for (const auto& p : przypadki)
    EXPECT_EQ(KrokAnimacji(TLiczba::surowa(p.nowa), TLiczba::surowa(p.stara)).n, p.krok) << p.nowa;
  // A frame's value is counted back from the target: 2 - 49 * 0,02 = 1,02. With 0 frames left it
  // is exactly the target, so a rounded step leaves no error at the end.
  EXPECT_EQ(WartoscKlatki(L("2"), 49, L("0,02")), L("1,02"));
  EXPECT_EQ(WartoscKlatki(L("2"), 0, L("0,02")), L("2"));
}

}  // namespace
