// SPDX-License-Identifier: GPL-3.0-or-later
// Start values of the program-wide and the working-window state: what a fresh
// application object hands to its windows before any of them is activated.
// The yes/no flags start "never set" except the one the title window reads on
// its first activation; numbers start at 0, never at the no-value marker.
#include <gtest/gtest.h>

#include <string>

#include "stan/Stan.h"

namespace grafinka {
namespace {

const char* Nazwa(TakNie t) {
  switch (t) {
    case TakNie::puste:
      return "puste";
    case TakNie::tak:
      return "tak";
    case TakNie::nie:
      return "nie";
  }
  return "?";
}

template <typename S>
struct TFlaga {
  const char* nazwa;
  TakNie S::*pole;
  TakNie start;
};

const TFlaga<TStan> FlagiStanu[] = {
    {"Zajety", &TStan::Zajety, TakNie::puste},
    {"RoboczaZamknieta", &TStan::RoboczaZamknieta, TakNie::nie},
    {"UkladNarysowany", &TStan::UkladNarysowany, TakNie::puste},
    {"Przesuniety", &TStan::Przesuniety, TakNie::puste},
    {"Przesuwanie", &TStan::Przesuwanie, TakNie::puste},
    {"ZnakDozwolony", &TStan::ZnakDozwolony, TakNie::puste},
};

const TFlaga<TStanRoboczy> FlagiRoboczej[] = {
    {"ZmianaSkali", &TStanRoboczy::ZmianaSkali, TakNie::puste},
    {"ZmianaPodzialki", &TStanRoboczy::ZmianaPodzialki, TakNie::puste},
    {"TrybEdycji", &TStanRoboczy::TrybEdycji, TakNie::puste},
    {"GornaPolowa", &TStanRoboczy::GornaPolowa, TakNie::puste},
    {"DolnaPolowa", &TStanRoboczy::DolnaPolowa, TakNie::puste},
};

template <typename S>
struct TLiczbowe {
  const char* nazwa;
  int S::*pole;
};

// Counters and the plot frame start at 0: the title window and
// the first coordinate system set them.
const TLiczbowe<TStan> LiczboweStanu[] = {
    {"NrFunkcji", &TStan::NrFunkcji},
    {"LicznikTytulu", &TStan::LicznikTytulu},
    {"LicznikRoboczej", &TStan::LicznikRoboczej},
    {"LewaKrawedz", &TStan::LewaKrawedz},
    {"PrawaKrawedz", &TStan::PrawaKrawedz},
    {"DolnaKrawedz", &TStan::DolnaKrawedz},
    {"GornaKrawedz", &TStan::GornaKrawedz},
};

const TLiczbowe<TStanRoboczy> LiczboweRoboczej[] = {
    {"LicznikWykresow", &TStanRoboczy::LicznikWykresow},
    {"Opoznienie", &TStanRoboczy::Opoznienie},
    {"PozycjaObrazuX", &TStanRoboczy::PozycjaObrazuX},
    {"PozycjaObrazuY", &TStanRoboczy::PozycjaObrazuY},
};

template <typename S>
struct TLiczbaStanu {
  const char* nazwa;
  TLiczba S::*pole;
};

const TLiczbaStanu<TStan> WybraneStanu[] = {
    {"WybraneA", &TStan::WybraneA}, {"WybraneB", &TStan::WybraneB}, {"WybraneC", &TStan::WybraneC}};
const TLiczbaStanu<TStanRoboczy> PunktyRoboczej[] = {
    {"WierzcholekX", &TStanRoboczy::WierzcholekX},
    {"WierzcholekY", &TStanRoboczy::WierzcholekY},
    {"SrodekX", &TStanRoboczy::SrodekX},
    {"SrodekY", &TStanRoboczy::SrodekY},
};

TEST(StanStartowy, ProgramuFlagiLiczbyIWybraneWspolczynniki) {
  const TStan s;
  for (const auto& f : FlagiStanu) EXPECT_EQ(Nazwa(s.*f.pole), std::string(Nazwa(f.start))) << f.nazwa;
  for (const auto& l : LiczboweStanu) EXPECT_EQ(s.*l.pole, 0) << l.nazwa;
  // 0 until the working window's first activation sets the no-value marker.
  for (const auto& w : WybraneStanu) {
    EXPECT_EQ((s.*w.pole).n, 0) << w.nazwa;
    EXPECT_NE(s.*w.pole, BrakWartosci) << w.nazwa;
  }
  EXPECT_EQ(s.FazaWyboru, FazaT::puste);
  EXPECT_TRUE(s.HasloTytulu.empty());
  EXPECT_FALSE(s.Zamykanie);
}

// Every title-window button's flag (1..13) starts never set, so no button
// counts as pressed before the first press.
TEST(StanStartowy, ZadenPrzyciskTytuluNieJestWybrany) {
  const TStan s;
  ASSERT_EQ(s.Wybrany.size(), 14u);
  for (std::size_t i = 1; i < s.Wybrany.size(); ++i)
    EXPECT_STREQ(Nazwa(s.Wybrany[i]), "puste") << "Wybrany[" << i << "]";
}

// The title window creates the bitmap; the state alone holds none, and the
// proposals of a kind are all 0 until a record is read.
TEST(StanStartowy, BezBitmapyIZPropozycjamiZero) {
  const TStan s;
  EXPECT_TRUE(s.BitmapWykresu.isNull());
  for (const auto* tablica : {&s.ProponowaneA, &s.ProponowaneB, &s.ProponowaneC})
    for (std::size_t i = 0; i < tablica->size(); ++i) EXPECT_EQ((*tablica)[i].n, 0) << i;
  for (std::size_t i = 0; i < s.ProponowanaSkala.size(); ++i) EXPECT_EQ(s.ProponowanaSkala[i].n, 0) << i;
}

TEST(StanStartowy, RoboczejFlagiLiczbyIPunkty) {
  const TStanRoboczy r;
  EXPECT_EQ(r.IleWykresow, IleWykresowT::puste);
  for (const auto& f : FlagiRoboczej) EXPECT_EQ(Nazwa(r.*f.pole), std::string(Nazwa(f.start))) << f.nazwa;
  for (const auto& l : LiczboweRoboczej) EXPECT_EQ(r.*l.pole, 0) << l.nazwa;
  for (const auto& p : PunktyRoboczej) {
    EXPECT_EQ((r.*p.pole).n, 0) << p.nazwa;
    EXPECT_NE(r.*p.pole, BrakWartosci) << p.nazwa;
  }
  EXPECT_FALSE(r.PrzerwijRysowanie);
}

// No graph slot is filled before the first drawing.
TEST(StanStartowy, RoboczejSlotyWykresuPuste) {
  const TStanRoboczy r;
  for (std::size_t k = 0; k < r.WspWykresu.size(); ++k) EXPECT_EQ(r.WspWykresu[k], TWspWykresu{}) << k;
}

// A value-initialised flag (the arrays above) is "never set" and equals
// neither answer, the rule every reader of a flag relies on.
TEST(StanStartowy, NieustawionaFlagaToAniTakAniNie) {
  EXPECT_NE(TakNie{}, TakNie::tak);
  EXPECT_NE(TakNie{}, TakNie::nie);
  EXPECT_NE(IleWykresowT{}, IleWykresowT::jeden);
  EXPECT_NE(IleWykresowT{}, IleWykresowT::kilka);
  EXPECT_NE(FazaT{}, FazaT::poczatek);
  EXPECT_NE(FazaT{}, FazaT::koniec);
}

}  // namespace
}  // namespace grafinka
