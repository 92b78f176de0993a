// SPDX-License-Identifier: GPL-3.0-or-later
// The trigonometric presentation: layout, frames, trace thinning, zeros.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include <QFile>
#include <QTimer>

#include "Zasoby.h"
#include "liczba/Bledy.h"
#include "plot/Prezentacja.h"
#include "plot/PrezentacjaTryg.h"
#include "ui/Zdarzenia.h"
#include "wspolne/Etykiety.h"
#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

TUkladPrezentacji Uklad(int k) { return ObliczUkladPrezentacji(k, 40, 730, 180, 555, 19, 120); }

// All 100 frames of one kind, computed in order.
struct TCalyPrzebieg {
  std::vector<TKlatka> Klatki;  // frame i at index i - 1
  TWynikiPrezentacji Start, Koniec;
};
TCalyPrzebieg Przebieg(int k) {
  TPrzebiegPrezentacji p(Uklad(k));
  TCalyPrzebieg w;
  w.Start = p.Wyniki();
  for (int i = 1; i <= LiczbaKlatek; ++i) w.Klatki.push_back(p.Klatka(i));
  w.Koniec = p.Zakoncz();
  return w;
}

template <class T>
std::vector<T> Elementy(const TKlatka& f) {
  std::vector<T> w;
  for (const auto& e : f.Elementy)
    if (auto* p = std::get_if<T>(&e)) w.push_back(*p);
  return w;
}

// --- Layout ------------------------------------------------------------------

struct TOczekiwanyUklad {
  int k;
  int xl, xr, yt, yb, x0, y0;
  std::int64_t Rs4;  // Rs times 10000
  int r, cx, cy;
  std::int64_t dx4;
  int q;
  std::map<std::string, TPunktPx> obrazki;
};

void PrintTo(const TOczekiwanyUklad& u, std::ostream* os) { *os << "rodzaj " << u.k; }

class UkladPrezentacji : public ::testing::TestWithParam<TOczekiwanyUklad> {};

TEST_P(UkladPrezentacji, ZgodnyZTabela) {
  const TOczekiwanyUklad& o = GetParam();
  const TUkladPrezentacji u = Uklad(o.k);
  EXPECT_EQ(u.xl, o.xl);
  EXPECT_EQ(u.xr, o.xr);
  EXPECT_EQ(u.yt, o.yt);
  EXPECT_EQ(u.yb, o.yb);
  EXPECT_EQ(u.x0, o.x0);
  EXPECT_EQ(u.y0, o.y0);
  EXPECT_EQ(std::llround(u.Rs * 10000), o.Rs4);
  EXPECT_EQ(u.r, o.r);
  EXPECT_EQ(u.cx, o.cx);
  EXPECT_EQ(u.cy, o.cy);
  EXPECT_EQ(std::llround(u.dx * 10000), o.dx4);
  EXPECT_EQ(u.q, o.q);
  std::map<std::string, TPunktPx> miejsca;
  for (const auto& m : u.Obrazki) miejsca[m.Plik] = m.Miejsce;
  EXPECT_EQ(miejsca, o.obrazki);
}

const std::map<std::string, TPunktPx> ObrazkiSinCos = {
    {"Pi0.bmp", {198, 253}}, {"PiPrzez2.bmp", {327, 248}}, {"Pi.bmp", {456, 253}}, {"Pi32.bmp", {584, 248}},
    {"Pi2.bmp", {709, 248}}, {"Pi1.bmp", {195, 146}},      {"SX.bmp", {736, 240}}, {"X.bmp", {733, 229}},
    {"SY.bmp", {185, 28}},   {"Y.bmp", {203, 28}}};
const std::map<std::string, TPunktPx> ObrazkiTgCtg = {
    {"Pi0.bmp", {236, 243}},  {"PiPrzez2.bmp", {318, 238}}, {"Pi.bmp", {400, 243}},
    {"Pi32.bmp", {481, 238}}, {"Pi2.bmp", {559, 238}},      {"SX.bmp", {586, 230}},
    {"X.bmp", {583, 219}},    {"SY.bmp", {223, 28}},        {"Y.bmp", {241, 28}}};

INSTANTIATE_TEST_SUITE_P(
    Rodzaje, UkladPrezentacji,
    ::testing::Values(
        TOczekiwanyUklad{5, 21, 711, 60, 435, 193, 248, 824423, 82, 111, 248, 51800, 129, ObrazkiSinCos},
        TOczekiwanyUklad{6, 21, 711, 60, 435, 193, 248, 824423, 82, 111, 248, 51800, 129, ObrazkiSinCos},
        TOczekiwanyUklad{7, 121, 561, 40, 435, 231, 238, 525211, 53, 178, 238, 33000, 82, ObrazkiTgCtg},
        TOczekiwanyUklad{8, 121, 561, 40, 435, 231, 238, 525211, 53, 178, 238, 33000, 82, ObrazkiTgCtg}));

TEST(UkladPrezentacjiPolozenie, PrzesuniecieObszaruPrzesuwaCalyUklad) {
  // Moving the drawing area moves every area coordinate the other way.
  const TUkladPrezentacji a = Uklad(5);
  const TUkladPrezentacji b = ObliczUkladPrezentacji(5, 40, 730, 180, 555, 9, 100);
  EXPECT_EQ(b.x0, a.x0 + 10);
  EXPECT_EQ(b.y0, a.y0 + 20);
  EXPECT_EQ(b.r, a.r);
  EXPECT_EQ(b.q, a.q);
}

TEST(UkladPrezentacjiPolozenie, ObrazkiWKolejnosciRysowania) {
  std::vector<std::string> sc, tc;
  for (const auto& m : Uklad(6).Obrazki) sc.push_back(m.Plik);
  for (const auto& m : Uklad(8).Obrazki) tc.push_back(m.Plik);
  EXPECT_EQ(sc, (std::vector<std::string>{"Pi0.bmp", "PiPrzez2.bmp", "Pi.bmp", "Pi32.bmp", "Pi2.bmp",
                                          "Pi1.bmp", "SX.bmp", "X.bmp", "SY.bmp", "Y.bmp"}));
  EXPECT_EQ(tc, (std::vector<std::string>{"Pi0.bmp", "PiPrzez2.bmp", "Pi.bmp", "Pi32.bmp", "Pi2.bmp",
                                          "SX.bmp", "X.bmp", "SY.bmp", "Y.bmp"}));
}

// --- Result texts and the frames of the zeros -----------------------------

TEST(TekstyWynikow, PostacOgolnaPietnasciuCyfr) {
  EXPECT_EQ(TekstPi(), "3,14159265358979");
  EXPECT_EQ(TekstPiPrzez2(), "1,5707963267949");
  EXPECT_EQ(TekstTrzyPiPrzez2(), "4,71238898038469");
  EXPECT_EQ(TekstDwaPi(), "6,28318530717959");
}

struct TOczekiwaneZera {
  int k;
  QString DlaZeraStart, DlaZeraPoKlatce1;
  int klatkaZerowe1;  // first frame after which Zerowe1E is not empty
  QString Zerowe1;
  int klatkaZerowe2;  // first frame after which Zerowe2E is not empty; 0: only after the end
  QString Zerowe2;
};

void PrintTo(const TOczekiwaneZera& z, std::ostream* os) { *os << "rodzaj " << z.k; }

class ZeraPrezentacji : public ::testing::TestWithParam<TOczekiwaneZera> {};

TEST_P(ZeraPrezentacji, KlatkiITeksty) {
  const TOczekiwaneZera& o = GetParam();
  const TCalyPrzebieg p = Przebieg(o.k);
  EXPECT_EQ(p.Start.DlaZeraE, o.DlaZeraStart);
  EXPECT_TRUE(p.Start.Zerowe1E.isEmpty());
  EXPECT_TRUE(p.Start.Zerowe2E.isEmpty());
  EXPECT_EQ(p.Klatki[0].Wyniki.DlaZeraE, o.DlaZeraPoKlatce1);

  int z1 = 0, z2 = 0;
  for (const TKlatka& f : p.Klatki) {
    if (!z1 && !f.Wyniki.Zerowe1E.isEmpty()) z1 = f.Nr;
    if (!z2 && !f.Wyniki.Zerowe2E.isEmpty()) z2 = f.Nr;
  }
  EXPECT_EQ(z1, o.klatkaZerowe1);
  EXPECT_EQ(z2, o.klatkaZerowe2);
  EXPECT_EQ(p.Koniec.Zerowe1E, o.Zerowe1);
  EXPECT_EQ(p.Koniec.Zerowe2E, o.Zerowe2);
  EXPECT_EQ(p.Koniec.DlaZeraE, o.DlaZeraPoKlatce1);

  // The frame that writes Zerowe1E draws a blue filled dot on the x axis at its own graph x.
  const TKlatka& f = p.Klatki[o.klatkaZerowe1 - 1];
  const TUkladPrezentacji u = Uklad(o.k);
  const TKropkaKlatki zero{{f.gx, u.y0}, KolorNiebieski, KolorNiebieski};
  const auto kropki = Elementy<TKropkaKlatki>(f);
  EXPECT_NE(std::find(kropki.begin(), kropki.end(), zero), kropki.end());
  // ... and the frame before it none on the axis.
  for (const auto& d : Elementy<TKropkaKlatki>(p.Klatki[o.klatkaZerowe1 - 2]))
    EXPECT_FALSE(d.Wypelnienie == KolorNiebieski && d.Srodek.y == u.y0) << d.Srodek.x;
}

const QString Puste;
INSTANTIATE_TEST_SUITE_P(Rodzaje, ZeraPrezentacji,
                         ::testing::Values(
                             // Sine: zero at frame 50; 2pi only after the last frame.
                             TOczekiwaneZera{5, Puste, "0", 50, "3,14159265358979", 0, "6,28318530717959"},
                             TOczekiwaneZera{6, Puste, "1", 25, "1,5707963267949", 75, "4,71238898038469"},
                             TOczekiwaneZera{7, Puste, "0", 50, "3,14159265358979", 0, "6,28318530717959"},
                             TOczekiwaneZera{8, "nie ma", "nie ma", 25, "1,5707963267949", 75,
                                             "4,71238898038469"}));

// --- Frames ------------------------------------------------------------------

TEST(KlatkiPrezentacji, PunktNaOkreguIWykresieSinusa) {
  // Independent of the code's path: the circle point is the angle's, the graph
  // point is its height carried to gx.
  const TCalyPrzebieg p = Przebieg(5);
  const TUkladPrezentacji u = Uklad(5);
  for (const TKlatka& f : p.Klatki) {
    const long double th = f.Nr * 0.0628L;
    EXPECT_NEAR(f.pxI, u.cx + u.Rs * std::cos(th), 1.0) << f.Nr;
    EXPECT_NEAR(f.pyI, u.cy - u.Rs * std::sin(th), 1.0) << f.Nr;
    EXPECT_EQ(f.gx, u.x0 + std::lround(std::nearbyint(f.Nr * 5.18L))) << f.Nr;
    EXPECT_EQ(f.PunktWazny, TakNie::tak);
    EXPECT_EQ(f.G, (TPunktPx{f.gx, f.pyI}));
  }
  EXPECT_EQ(p.Klatki.back().gx, u.xr);
  // 75 * 5.18 = 388.5 goes to the even neighbour.
  EXPECT_EQ(p.Klatki[74].gx, 193 + 388);
}

TEST(KlatkiPrezentacji, CosinusBierzeWysokoscCosTheta) {
  const TCalyPrzebieg p = Przebieg(6);
  const TUkladPrezentacji u = Uklad(6);
  for (const TKlatka& f : p.Klatki) {
    const long double th = f.Nr * 0.0628L;
    EXPECT_NEAR(f.G.y, u.y0 - u.Rs * std::cos(th), 1.0) << f.Nr;
  }
}

// Frames whose tangent point lies outside yt..yb, predicted from y0 - r*f(theta).
TEST(KlatkiPrezentacji, PunktStycznejIJegoWaznosc) {
  for (int k : {7, 8}) {
    const TCalyPrzebieg p = Przebieg(k);
    const TUkladPrezentacji u = Uklad(k);
    for (const TKlatka& f : p.Klatki) {
      const long double th = f.Nr * 0.0628L;
      const long double t = k == 7 ? std::tan(th) : 1 / std::tan(th);
      const long double ty = u.y0 - u.r * t;
      if (ty < u.yt - 1 || ty > u.yb + 1) {
        EXPECT_EQ(f.StycznaWazna, TakNie::nie) << k << " " << f.Nr;
      } else if (ty > u.yt + 1 && ty < u.yb - 1) {
        ASSERT_EQ(f.StycznaWazna, TakNie::tak) << k << " " << f.Nr;
        EXPECT_NEAR(f.tyI, ty, 1.0) << k << " " << f.Nr;
        EXPECT_EQ(f.G, (TPunktPx{f.gx, f.tyI}));
      }
      EXPECT_EQ(f.PunktWazny, f.StycznaWazna);
    }
  }
}

TEST(KlatkiPrezentacji, NieudanyPunktStycznejNieZatrzymuje) {
  // A frame only 250 pixels wide leaves no room: the circle shrinks to a point,
  // every tangent computation divides by zero and only marks the point invalid.
  const TUkladPrezentacji u = ObliczUkladPrezentacji(7, 40, 290, 180, 555, 19, 120);
  ASSERT_EQ(u.r, 0);
  TPrzebiegPrezentacji p(u);
  for (int i = 1; i <= LiczbaKlatek; ++i) {
    const TKlatka f = p.Klatka(i);
    EXPECT_EQ(f.StycznaWazna, TakNie::nie) << i;
    EXPECT_TRUE(f.NarysowaneSlady.empty()) << i;
  }
  EXPECT_TRUE(p.Zakoncz().Zerowe1E.isEmpty());
}

struct TLuka {
  int k;
  std::vector<int> bezZnaku;  // frames that record no mark
};
void PrintTo(const TLuka& l, std::ostream* os) { *os << "rodzaj " << l.k; }
class LukiSladu : public ::testing::TestWithParam<TLuka> {};
TEST_P(LukiSladu, BrakZnakuWPoblizuAsymptot) {
  const TCalyPrzebieg p = Przebieg(GetParam().k);
  TPrzebiegPrezentacji pp(Uklad(GetParam().k));
  for (int i = 1; i <= LiczbaKlatek; ++i) pp.Klatka(i);
  for (int i : GetParam().bezZnaku) {
    EXPECT_EQ(p.Klatki[i - 1].PunktWazny, TakNie::nie) << i;
    EXPECT_EQ(pp.Slad()[i].Flaga, TakNie::nie) << i;
    EXPECT_EQ(pp.Slad()[i].Punkt, (TPunktPx{0, 0})) << i;
  }
  // Every frame with a valid point left its mark.
  for (int i = 1; i <= LiczbaKlatek; ++i)
    if (p.Klatki[i - 1].PunktWazny == TakNie::tak) {
      EXPECT_EQ(pp.Slad()[i].Punkt, p.Klatki[i - 1].G);
    }
}
INSTANTIATE_TEST_SUITE_P(Rodzaje, LukiSladu,
                         ::testing::Values(TLuka{7, {23, 24, 25, 26, 27, 73, 74, 75, 76, 77}},
                                           TLuka{8, {1, 2, 3, 48, 49, 50, 51, 52, 98, 99, 100}}));

TEST(KlatkiPrezentacji, LinieRzutuTylkoPrzedOstatniaKlatka) {
  for (int k = 5; k <= 8; ++k) {
    const TCalyPrzebieg p = Przebieg(k);
    auto czerwoneKropkowane = [](const TKlatka& f) {
      int n = 0;
      for (const auto& l : Elementy<TLiniaKlatki>(f))
        if (l.Pioro.Kolor == KolorCzerwony && l.Pioro.Styl == StylLinii::kropkowana) ++n;
      return n;
    };
    // Frame 99 has a valid point for every kind except the cotangent.
    EXPECT_EQ(czerwoneKropkowane(p.Klatki[98]), k == 8 ? 0 : 2) << k;
    EXPECT_EQ(czerwoneKropkowane(p.Klatki[49]), (k == 8) ? 0 : 2) << k;
    EXPECT_EQ(czerwoneKropkowane(p.Klatki[99]), 0) << k;
    // The red projection ends on the x axis under the graph point.
    for (const auto& l : Elementy<TLiniaKlatki>(p.Klatki[10]))
      if (l.Pioro.Kolor == KolorCzerwony && l.B.y == Uklad(k).y0) {
        EXPECT_EQ(l.B.x, p.Klatki[10].gx) << k;
      }
  }
}

TEST(KlatkiPrezentacji, OsXNiebieskaDoGxISzaraDalej) {
  const TCalyPrzebieg p = Przebieg(7);
  const TUkladPrezentacji u = Uklad(7);
  for (int i : {1, 40, 100}) {
    const TKlatka& f = p.Klatki[i - 1];
    const auto linie = Elementy<TLiniaKlatki>(f);
    auto jest = [&](TPunktPx a, TPunktPx b, QRgb kolor) {
      for (const auto& l : linie)
        if (l.A == a && l.B == b && l.Pioro.Kolor == kolor && l.Pioro.Styl == StylLinii::ciagla) return true;
      return false;
    };
    EXPECT_TRUE(jest({u.x0, u.y0}, {f.gx, u.y0}, KolorNiebieski)) << i;
    EXPECT_TRUE(jest({f.gx, u.y0}, {u.xr, u.y0}, KolorSzary)) << i;
    EXPECT_TRUE(jest({u.xr, u.y0}, {u.xr + 26, u.y0}, KolorNiebieski)) << i;
    EXPECT_TRUE(jest({u.x0, u.yb - 20}, {u.x0, 30}, KolorBordowy)) << i;
  }
}

TEST(KlatkiPrezentacji, LukKatowyOdPoczatkuKataDoPunktu) {
  struct {
    int k;
    bool odPunktu;  // the arc starts at P and ends at the top of the circle
  } przypadki[] = {{5, false}, {6, false}, {7, false}, {8, true}};
  for (auto [k, odPunktu] : przypadki) {
    const TUkladPrezentacji u = Uklad(k);
    TPrzebiegPrezentacji p(u);
    const TKlatka f = p.Klatka(10);
    const auto luki = Elementy<TLukKlatki>(f);
    ASSERT_EQ(luki.size(), 1u);
    const TLukKlatki& l = luki[0];
    EXPECT_EQ(l.x1, u.cx - u.r);
    EXPECT_EQ(l.y2, u.cy + u.r);
    const TPunktPx P{f.pxI, f.pyI};
    const TPunktPx start = k == 5 || k == 7 ? TPunktPx{u.cx + u.r, u.cy} : TPunktPx{u.cx, u.cy - u.r};
    EXPECT_EQ(l.Poczatek, odPunktu ? P : start) << k;
    EXPECT_EQ(l.Koniec, odPunktu ? start : P) << k;
  }
}

TEST(KlatkiPrezentacji, ObrazkiNaKazdejKlatce) {
  for (int k = 5; k <= 8; ++k) {
    TPrzebiegPrezentacji p(Uklad(k));
    const TKlatka f = p.Klatka(1);
    EXPECT_EQ(Elementy<TObrazekKlatki>(f).size(), k <= 6 ? 10u : 9u) << k;
    ASSERT_FALSE(f.Elementy.empty());
    EXPECT_TRUE(std::holds_alternative<TTloKlatki>(f.Elementy.front())) << k;
  }
}

TEST(KlatkiPrezentacji, KropkaPunktuPrzeciecieZOY) {
  struct {
    int k;
    int dy;  // y of the y-intercept dot relative to y0; 1: none
  } przypadki[] = {{5, 0}, {6, -82}, {7, 0}, {8, 1}};
  for (auto [k, dy] : przypadki) {
    const TUkladPrezentacji u = Uklad(k);
    TPrzebiegPrezentacji p(u);
    int bordowePelne = 0;
    for (const auto& d : Elementy<TKropkaKlatki>(p.Klatka(30)))
      if (d.Pioro == KolorBordowy && d.Wypelnienie == KolorBordowy) {
        ++bordowePelne;
        EXPECT_EQ(d.Srodek, (TPunktPx{u.x0, u.y0 + dy})) << k;
      }
    EXPECT_EQ(bordowePelne, dy == 1 ? 0 : 1) << k;
  }
}

// --- Thinning ----------------------------------------------------------------

TEST(PrzerzedzanieSladu, SinusCoTrzeciaKlatkaZZeremIKoncem) {
  const TUkladPrezentacji u = Uklad(5);
  TPrzebiegPrezentacji p(u);
  TKlatka ostatnia;
  for (int i = 1; i <= LiczbaKlatek; ++i) ostatnia = p.Klatka(i);
  std::vector<int> oczekiwane;
  for (int i = 1; i <= 49; i += 3) oczekiwane.push_back(i);
  for (int i = 50; i <= 98; i += 3) oczekiwane.push_back(i);
  oczekiwane.push_back(99);
  oczekiwane.push_back(100);
  EXPECT_EQ(ostatnia.NarysowaneSlady, oczekiwane);
  // Blue on the axis (50 and 100), red elsewhere.
  for (int m : ostatnia.NarysowaneSlady) {
    const TPunktPx s = p.Slad()[m].Punkt;
    EXPECT_EQ(s.y == u.y0, m == 50 || m == 100) << m;
  }
}

TEST(PrzerzedzanieSladu, WczesneKlatkiWidzaTylkoSwojeZnaki) {
  TPrzebiegPrezentacji p(Uklad(5));
  EXPECT_EQ(p.Klatka(1).NarysowaneSlady, (std::vector<int>{1}));
  EXPECT_EQ(p.Klatka(2).NarysowaneSlady, (std::vector<int>{1}));
  EXPECT_EQ(p.Klatka(3).NarysowaneSlady, (std::vector<int>{1}));
  EXPECT_EQ(p.Klatka(4).NarysowaneSlady, (std::vector<int>{1, 4}));
}

TEST(PrzerzedzanieSladu, TangensGesciejNaStromychOdcinkach) {
  // The steep part just before a gap gets marks closer than three frames apart.
  for (int k : {7, 8}) {
    TPrzebiegPrezentacji p(Uklad(k));
    TKlatka f;
    for (int i = 1; i <= LiczbaKlatek; ++i) f = p.Klatka(i);
    bool gesto = false;
    for (std::size_t n = 1; n < f.NarysowaneSlady.size(); ++n) {
      const int a = f.NarysowaneSlady[n - 1], b = f.NarysowaneSlady[n];
      if (b - a < 3 && b != 99 && b != 100) gesto = true;
      EXPECT_EQ(p.Slad()[b].Flaga, TakNie::tak);
    }
    EXPECT_TRUE(gesto) << k;
  }
}

// Synthetic tables: each case is a list of (frame, x, y) marks set to "tak".
struct TPrzypadekPrzerzedzania {
  const char* opis;
  std::vector<std::array<int, 3>> znaki;
  std::vector<int> narysowane;
};
void PrintTo(const TPrzypadekPrzerzedzania& p, std::ostream* os) { *os << p.opis; }
class PrzerzedzanieTabela : public ::testing::TestWithParam<TPrzypadekPrzerzedzania> {};
TEST_P(PrzerzedzanieTabela, Przypadek) {
  TTabelaSladu t{};
  for (auto [i, x, y] : GetParam().znaki) t[i] = {{x, y}, TakNie::tak};
  EXPECT_EQ(PrzerzedzSlad(t, 200), GetParam().narysowane) << GetParam().opis;
}
std::vector<std::array<int, 3>> Rowno(int od, int doo, int krokX, int y) {
  std::vector<std::array<int, 3>> w;
  for (int i = od; i <= doo; ++i) w.push_back({i, 100 + i * krokX, y});
  return w;
}
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PrzerzedzanieTabela,
    ::testing::Values(
        TPrzypadekPrzerzedzania{"pusta tabela", {}, {}},
        TPrzypadekPrzerzedzania{"tylko znak 100", {{100, 500, 150}}, {100}},
        TPrzypadekPrzerzedzania{"99 bez znaku, 100 ze znakiem", {{1, 100, 150}, {100, 500, 150}}, {1, 100}},
        // 13 pixels apart is more than 12; 12 is not.
        TPrzypadekPrzerzedzania{"prog 12 pikseli w x", {{1, 100, 150}, {2, 112, 150}, {3, 113, 150}}, {1, 3}},
        TPrzypadekPrzerzedzania{"prog 12 pikseli w y", {{1, 100, 150}, {2, 100, 162}, {3, 100, 137}}, {1, 3}},
        // Zeros are drawn even right next to the last dot.
        TPrzypadekPrzerzedzania{"zero zawsze", {{1, 100, 150}, {2, 101, 200}, {3, 102, 200}}, {1, 2, 3}},
        // A missing first mark counts from (0, 0): the next real mark is far away.
        TPrzypadekPrzerzedzania{"pierwszy bez znaku", {{5, 100, 150}, {6, 101, 150}}, {5}},
        TPrzypadekPrzerzedzania{"krok 1 piksel", Rowno(1, 30, 1, 150), {1, 14, 27}},
        TPrzypadekPrzerzedzania{"98 i 99 blisko, 99 i tak", Rowno(95, 99, 1, 150), {95, 99}}));

// --- On screen ---------------------------------------------------------------

// Copies the ten label pictures into a fresh current folder and records what
// the presentation hands to the window.
class PrezentacjaNaEkranie : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(test::SkopiujEtykiety());
    UstawTrybBezPauz(true);
    ZerujLicznikPauz();
    ZerujLicznikPrzetworzen();
    stan.LewaKrawedz = 40;
    stan.PrawaKrawedz = 730;
    stan.GornaKrawedz = 180;
    stan.DolnaKrawedz = 555;
    stan.BitmapWykresu = QImage(SzerokoscBitmapy, WysokoscBitmapy, QImage::Format_RGB32);
    stan.BitmapWykresu.fill(Qt::white);
  }
  void TearDown() override {
    UstawSluchaczaPauzy({});
    UstawTrybBezPauz(false);
  }

  TOknoPrezentacji Okno() {
    TOknoPrezentacji o;
    o.Obszar.Pokaz = [this](const QImage& b) {
      ++pokazane;
      EXPECT_EQ(&b, &stan.BitmapWykresu);
      ostatnioPokazany = b.copy();
      if (pokazane == 1) pierwszy = ostatnioPokazany;
      if (pokazane == 50) piecdziesiaty = ostatnioPokazany;
    };
    o.Wyniki = [this](const TWynikiPrezentacji& w) { wyniki.push_back({pokazane, w}); };
    o.OknoIstnieje = [this] { return oknoIstnieje; };
    return o;
  }
  WynikPrezentacji Uruchom(int k) {
    stan.NrFunkcji = k;
    return PrezentacjaTryg(stan, roboczy, Okno());
  }

  test::KatalogTymczasowy katalog;
  TStan stan;
  TStanRoboczy roboczy;
  bool oknoIstnieje = true;
  int pokazane = 0;
  QImage ostatnioPokazany, pierwszy, piecdziesiaty;
  std::vector<std::pair<int, TWynikiPrezentacji>> wyniki;  // frames shown before the call, texts
};

// A pixel of colour c within d pixels of (x, y).
bool KolorWPoblizu(const QImage& obraz, int x, int y, int d, QRgb c) {
  for (int yy = y - d; yy <= y + d; ++yy)
    for (int xx = x - d; xx <= x + d; ++xx)
      if (obraz.valid(xx, yy) && obraz.pixel(xx, yy) == c) return true;
  return false;
}

class PrezentacjaRodzaju : public PrezentacjaNaEkranie, public ::testing::WithParamInterface<int> {};

TEST_P(PrezentacjaRodzaju, StoKlatekIObrazOstatniej) {
  const int k = GetParam();
  roboczy.Opoznienie = 30;
  EXPECT_EQ(Uruchom(k), WynikPrezentacji::zakonczona);
  EXPECT_EQ(pokazane, LiczbaKlatek);
  EXPECT_EQ(LicznikPrzetworzen(), LiczbaKlatek);
  EXPECT_EQ(OstatniePauzy(), std::vector<int>(LiczbaKlatek, 30));
  EXPECT_EQ(roboczy.PozycjaObrazuX, 19);
  EXPECT_EQ(roboczy.PozycjaObrazuY, 120);

  // The fields are emptied before the first frame and end with the kind's texts.
  ASSERT_FALSE(wyniki.empty());
  EXPECT_EQ(wyniki.front().first, 0);
  EXPECT_TRUE(wyniki.front().second.Zerowe1E.isEmpty());
  EXPECT_TRUE(wyniki.front().second.Zerowe2E.isEmpty());
  const TCalyPrzebieg oczekiwany = Przebieg(k);
  EXPECT_EQ(wyniki.back().second, oczekiwany.Koniec);

  const TUkladPrezentacji u = Uklad(k);
  const QImage& o = ostatnioPokazany;
  ASSERT_FALSE(o.isNull());
  // Yellow frame, silver background.
  EXPECT_EQ(o.pixel(0, 0), KolorZolty);
  EXPECT_EQ(o.pixel(760, 435), KolorZolty);
  EXPECT_EQ(o.pixel(10, 10), KolorSrebrny);
  // The traced x axis is blue all the way in the last frame, gray beyond gx midway.
  for (int x : {u.x0 + 50, u.xr - 10}) EXPECT_EQ(o.pixel(x, u.y0), KolorNiebieski) << k << " x " << x;
  EXPECT_EQ(piecdziesiaty.pixel(u.xr - 10, u.y0), KolorSzary) << k;
  // The unit circle: gray on its upper left in frame 1, covered by the blue
  // angle arc at the end; silver inside.
  const int cx45 = u.cx - std::lround(u.r * 0.7071), cy45 = u.cy - std::lround(u.r * 0.7071);
  EXPECT_TRUE(KolorWPoblizu(pierwszy, cx45, cy45, 2, KolorSzary)) << k;
  EXPECT_FALSE(KolorWPoblizu(pierwszy, cx45, cy45, 2, KolorNiebieski)) << k;
  EXPECT_TRUE(KolorWPoblizu(o, cx45, cy45, 2, KolorNiebieski)) << k;
  EXPECT_EQ(o.pixel(cx45 + 10, cy45 + 10), KolorSrebrny) << k;
  // The maroon y-intercept dot beside the axes' crossing (cosine: at height 1).
  const int yDot = k == 6 ? u.y0 - u.r : u.y0;
  EXPECT_EQ(o.pixel(u.x0 + 1, yDot + 1) == KolorBordowy, k != 8) << k;
  // Sine and tangent end with the filled blue zero at 2*pi; the others show
  // only the hollow blue dot of the moving graph x there.
  EXPECT_EQ(o.pixel(u.xr, u.y0 + 1), (k == 5 || k == 7) ? KolorNiebieski : KolorSrebrny) << k;
  // The y axis starts at yb - 20 (painted) and runs up.
  EXPECT_EQ(o.pixel(u.x0, 415), KolorBordowy) << k;
  EXPECT_EQ(o.pixel(u.x0, 416), KolorSrebrny) << k;
  EXPECT_EQ(o.pixel(u.x0, 100), KolorBordowy) << k;
}

INSTANTIATE_TEST_SUITE_P(Rodzaje, PrezentacjaRodzaju, ::testing::Values(5, 6, 7, 8));

TEST_F(PrezentacjaNaEkranie, ZeraWpisywaneWKlatkachPojawienia) {
  // The cosine's zeros reach the fields with frames 25 and 75, before those frames are shown.
  EXPECT_EQ(Uruchom(6), WynikPrezentacji::zakonczona);
  int z1 = -1, z2 = -1;
  for (const auto& [ile, w] : wyniki) {
    if (z1 < 0 && w.Zerowe1E == "1,5707963267949") z1 = ile;
    if (z2 < 0 && w.Zerowe2E == "4,71238898038469") z2 = ile;
  }
  EXPECT_EQ(z1, 24);
  EXPECT_EQ(z2, 74);
}

TEST_F(PrezentacjaNaEkranie, TempoZmienianeWTrakcie) {
  roboczy.Opoznienie = 50;
  UstawSluchaczaPauzy([this](int) {
    if (LicznikPauz() == 20) roboczy.Opoznienie = 0;
  });
  EXPECT_EQ(Uruchom(5), WynikPrezentacji::zakonczona);
  std::vector<int> oczekiwane(20, 50);
  oczekiwane.resize(LiczbaKlatek, 0);
  EXPECT_EQ(OstatniePauzy(), oczekiwane);
}

TEST_F(PrezentacjaNaEkranie, ZdarzeniaObslugiwaneOdPierwszejKlatki) {
  int pokazaneGdyZegar = -1;
  QTimer::singleShot(0, [&] { pokazaneGdyZegar = pokazane; });
  Uruchom(7);
  EXPECT_EQ(pokazaneGdyZegar, 0);
}

// Closing stops the run within the frame in progress: nothing more is shown.
struct TZamkniecie {
  const char* opis;
  bool zamykanieProgramu;  // otherwise the working window goes away
};
void PrintTo(const TZamkniecie& z, std::ostream* os) { *os << z.opis; }
class ZamkniecieWTrakcie : public PrezentacjaNaEkranie, public ::testing::WithParamInterface<TZamkniecie> {};
TEST_P(ZamkniecieWTrakcie, KonczySieWJednejKlatce) {
  UstawSluchaczaPauzy([this](int) {
    if (LicznikPauz() == 10)
      (GetParam().zamykanieProgramu ? stan.Zamykanie : oknoIstnieje) = GetParam().zamykanieProgramu;
  });
  EXPECT_EQ(Uruchom(5), WynikPrezentacji::przerwana) << GetParam().opis;
  EXPECT_EQ(pokazane, 9);
  EXPECT_EQ(LicznikPauz(), 10);
  // No texts of the end of the run.
  EXPECT_TRUE(wyniki.back().second.Zerowe2E.isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Sposoby, ZamkniecieWTrakcie,
                         ::testing::Values(TZamkniecie{"zamykanie programu", true},
                                           TZamkniecie{"okno robocze zamkniete", false}));

TEST_F(PrezentacjaNaEkranie, OknoZamknietePrzedStartemNicNieRysuje) {
  oknoIstnieje = false;
  const QImage przed = stan.BitmapWykresu.copy();
  EXPECT_EQ(Uruchom(6), WynikPrezentacji::przerwana);
  EXPECT_EQ(pokazane, 0);
  EXPECT_EQ(stan.BitmapWykresu, przed);
}

TEST_F(PrezentacjaNaEkranie, RamkaNieustalonaNiePsujeRysowania) {
  // Before the title window's first activation the frame edges are all 0.
  stan.LewaKrawedz = stan.PrawaKrawedz = stan.GornaKrawedz = stan.DolnaKrawedz = 0;
  for (int k = 5; k <= 8; ++k) {
    pokazane = 0;
    EXPECT_EQ(Uruchom(k), WynikPrezentacji::zakonczona) << k;
    EXPECT_EQ(pokazane, LiczbaKlatek) << k;
  }
}

TEST_F(PrezentacjaNaEkranie, RodzajAlgebraicznyNieUruchamia) {
  const QImage przed = stan.BitmapWykresu.copy();
  EXPECT_EQ(Uruchom(2), WynikPrezentacji::zakonczona);
  EXPECT_EQ(pokazane, 0);
  EXPECT_TRUE(wyniki.empty());
  EXPECT_EQ(stan.BitmapWykresu, przed);
}

// Each picture missing from the start: the first frame fails with the file
// error and is never shown; the tangent does not use "Pi1.bmp" at all.
class BrakObrazka : public PrezentacjaNaEkranie, public ::testing::WithParamInterface<const char*> {};
TEST_P(BrakObrazka, PrzerywaZBledemPliku) {
  ASSERT_TRUE(QFile::remove(GetParam()));
  for (int k : {5, 7}) {
    pokazane = 0;
    wyniki.clear();
    const bool uzywany = !(k == 7 && std::string(GetParam()) == "Pi1.bmp");
    if (uzywany) {
      try {
        Uruchom(k);
        ADD_FAILURE() << "no error for " << GetParam() << " kind " << k;
      } catch (const EBladPliku& e) {
        EXPECT_STREQ(e.what(), "File not found");
        EXPECT_EQ(e.Kod, 2);
      }
      EXPECT_EQ(pokazane, 0) << k;
      // Only the emptied fields of the start were written.
      ASSERT_EQ(wyniki.size(), 1u);
      EXPECT_TRUE(wyniki[0].second.Zerowe1E.isEmpty());
    } else {
      EXPECT_EQ(Uruchom(k), WynikPrezentacji::zakonczona);
      EXPECT_EQ(pokazane, LiczbaKlatek);
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Pliki, BrakObrazka,
                         ::testing::Values("Pi0.bmp", "PiPrzez2.bmp", "Pi.bmp", "Pi32.bmp", "Pi2.bmp",
                                           "Pi1.bmp", "SX.bmp", "X.bmp", "SY.bmp", "Y.bmp"));

TEST_F(PrezentacjaNaEkranie, ObrazekUsunietyWTrakcie) {
  // Removed during the pause of frame 30: frame 31 fails; the area keeps frame 30.
  QImage trzydziesty;
  UstawSluchaczaPauzy([&](int) {
    if (LicznikPauz() == 30) QFile::remove("Y.bmp");
  });
  TOknoPrezentacji o = Okno();
  auto pokaz = o.Obszar.Pokaz;
  o.Obszar.Pokaz = [&](const QImage& b) {
    pokaz(b);
    if (pokazane == 30) trzydziesty = stan.BitmapWykresu.copy();
  };
  stan.NrFunkcji = 8;
  EXPECT_THROW(PrezentacjaTryg(stan, roboczy, o), EBladPliku);
  EXPECT_EQ(pokazane, 30);
  EXPECT_EQ(ostatnioPokazany, trzydziesty);
  // The half-painted frame 31 stays in the bitmap only.
  EXPECT_NE(stan.BitmapWykresu, trzydziesty);
}

TEST_F(PrezentacjaNaEkranie, KlatkaNarysowanaZgodnieZOpisem) {
  // A dot of the trace and the dotted red projection of frame 41 of the sine
  // (mark 41 itself is not drawn by the thinning).
  TPrzebiegPrezentacji p(Uklad(5));
  TKlatka f;
  for (int i = 1; i <= 41; ++i) f = p.Klatka(i);
  ASSERT_EQ(f.NarysowaneSlady.back(), 40);
  RysujKlatke(stan.BitmapWykresu, f);
  const QImage& o = stan.BitmapWykresu;
  // The graph point G is a red hollow dot: red ring, silver centre.
  EXPECT_EQ(o.pixel(f.G.x, f.G.y), KolorSrebrny);
  EXPECT_TRUE(KolorWPoblizu(o, f.G.x, f.G.y, 3, KolorCzerwony));
  // A thinned mark is a filled red dot.
  const TPunktPx m = p.Slad()[f.NarysowaneSlady[1]].Punkt;
  EXPECT_EQ(o.pixel(m.x, m.y), KolorCzerwony);
  // The red projection from G down to the axis is dotted: both red and silver
  // pixels along the column, away from the dots.
  int czerwone = 0, srebrne = 0;
  const int y0 = Uklad(5).y0;
  for (int y = std::min(f.G.y, y0) + 5; y < std::max(f.G.y, y0) - 5; ++y) {
    if (o.pixel(f.gx, y) == KolorCzerwony) ++czerwone;
    if (o.pixel(f.gx, y) == KolorSrebrny) ++srebrne;
  }
  EXPECT_GT(czerwone, 3);
  EXPECT_GT(srebrne, 3);
}

}  // namespace
}  // namespace grafinka
