// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of the settings file is one replacement, and a save changes
// only its own part of a record: every I/O step of every writing operation is
// made to fail in turn, and two copies of the program and the lesson tool
// work on one file at once.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <string_view>
#include <thread>

#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "wspolne/PlikUstawien.h"
#include "wspolne/Usterki.h"

namespace grafinka {
namespace {

using namespace test::ustawienia;
using test::Usterka;

// A record that tells its kind apart from every other, with stray bytes past
// its texts' lengths that a save of another part must leave as they are.
Plik RekordRodzaju(int k) {
  TUstawienia r = test::RekordRozpoznawalny(k);
  for (std::size_t q = 0; q < 10; ++q) {
    r.Pytania[q].Tresc.UstawUtf8("Pytanie " + std::to_string(q + 1));
    for (auto& o : r.Pytania[q].Odpowiedzi) o.UstawUtf8("odp");
    r.Pytania[q].NrDobrej = 1 + static_cast<int>(q % 4);
  }
  Plik p = test::BajtyRekordu(r);
  p[364 + 200] = 0xEE;     // past the length of task line 1
  p[R - 1] = 0x77;         // the filler
  p[25464 + 1255] = 0x55;  // the filler of question 1
  return p;
}

// Eleven records.
Plik PlikPoczatkowy() { return PlikRekordow(11, RekordRodzaju); }

std::vector<std::string> Pliki() {
  std::vector<std::string> w;
  // The lock file stays on purpose: removing it could let two copies lock two different files.
  for (const auto& p : std::filesystem::directory_iterator("."))
    if (p.path().filename() != PlikBlokady(Nazwa)) w.push_back(p.path().filename().string());
  std::sort(w.begin(), w.end());
  return w;
}

std::vector<TLekcja> JedenascieLekcji() {
  std::vector<TLekcja> w;
  for (int k = 1; k <= 11; ++k) {
    TLekcja l;
    l.Rodzaj = k;
    l.Zadania[0].UstawUtf8("Zadanie importowane " + std::to_string(k));
    l.Pytania[0].Tresc.UstawUtf8("Pytanie importowane");
    for (auto& o : l.Pytania[0].Odpowiedzi) o.UstawUtf8("tak");
    l.Pytania[0].NrDobrej = 4;
    w.push_back(l);
  }
  return w;
}

struct TOperacja {
  const char* nazwa;
  bool plikJest;  // the file exists before the operation
  // `poczatek`, when given, gets the file as the part run on `op` finds it
  // (an operation that first lets another copy change it).
  std::function<void(TOperacjePliku*, Plik* poczatek)> wykonaj;
  // An earlier version's 0644 file in a 0755 folder, which the change tightens.
  bool stareTryby = false;
};

#ifndef _WIN32
unsigned Tryb(const char* p) {
  struct stat st {};
  stat(p, &st);
  return st.st_mode & 07777;
}
#endif

// A window's save whose fields another copy changed after the window loaded
// them (on a sound disk), the window's version written then on `op`: it asks
// once and writes on the answer "Zapisz z okna".
void ZapisPoZmianieInnejKopii(TMagazynUstawien& m, int k, TWczytanePola& wczytane,
                              const std::function<void(TMagazynUstawien&)>& zmianaInnej,
                              const std::function<TWynikZapisu()>& zapisz, TOperacjePliku* op,
                              Plik* poczatek) {
  {
    TMagazynUstawien inna(Nazwa);
    inna.WczytajWszystkie();
    zmianaInnej(inna);
  }
  if (poczatek) *poczatek = CzytajBajty(Nazwa);
  m.UstawOperacje(op);
  int pytan = 0;
  const bool zapisany = m.ZapiszPytajac(
      k, wczytane, zapisz,
      [&](const std::string&) {
        ++pytan;
        return 1;
      },
      [] { ADD_FAILURE() << "reloaded"; });
  EXPECT_TRUE(zapisany);
  EXPECT_EQ(pytan, 1);
}

// What each writing operation does, the program's loading (when it has one)
// done first on a sound disk.
std::vector<TOperacja> Operacje() {
  return {
      {"Zapisz of the working window", true,
       [](TOperacjePliku* op, Plik*) {
         TMagazynUstawien m(Nazwa);
         m.WczytajWszystkie();
         m.Rekord(5).Tempo = 9;
         m.Rekord(5).WartB[3] = TLiczba{-25000};
         m.UstawOperacje(op);
         m.ZapiszFunkcje(5);
       }},
      {"ZAPISZ of the tasks window", true,
       [](TOperacjePliku* op, Plik*) {
         TMagazynUstawien m(Nazwa);
         m.WczytajWszystkie();
         std::array<TTekst<250>, 100> z;
         z[0].UstawUtf8("Nowa lekcja");
         z[99].UstawUtf8("ostatnia linia");
         m.UstawOperacje(op);
         m.ZapiszZadania(7, z);
       }},
      {"ZAPISZ of the test window", true,
       [](TOperacjePliku* op, Plik*) {
         TMagazynUstawien m(Nazwa);
         m.WczytajWszystkie();
         m.UstawOperacje(op);
         m.ZapiszTest(3, [](TUstawienia& r) {
           r.Pytania[0].Tresc.UstawUtf8("Nowe pytanie");
           r.Pytania[0].NrDobrej = 2;
           r.Pytania[4].Tresc.UstawBajty({});
           r.Pytania[4].NrDobrej = 0;
         });
       }},
      {"the password", true,
       [](TOperacjePliku* op, Plik*) {
         TMagazynUstawien m(Nazwa, op);
         m.ZapiszHaslo("Żaba1");
       }},
      {"import of eleven lessons", true,
       [](TOperacjePliku* op, Plik*) {
         TMagazynUstawien m(Nazwa, op);
         ImportujLekcje(m, JedenascieLekcji());
       }},
      {"Zapisz of the working window over another copy's change", true,
       [](TOperacjePliku* op, Plik* poczatek) {
         TMagazynUstawien m(Nazwa);
         m.WczytajWszystkie();
         m.Rekord(5).Tempo = 9;
         m.Rekord(5).WartB[3] = TLiczba{-25000};
         ZapisPoZmianieInnejKopii(
             m, 5, m.Wczytane(5),
             [](TMagazynUstawien& inna) {
               inna.UstawTempo(5, 3);
               ASSERT_TRUE(inna.ZapiszFunkcje(5).Zapisany());
             },
             [&] { return m.ZapiszFunkcje(5); }, op, poczatek);
       }},
      {"ZAPISZ of the tasks window over another copy's change", true,
       [](TOperacjePliku* op, Plik* poczatek) {
         TMagazynUstawien m(Nazwa);
         TWczytanePola wczytane;
         m.Otworz();
         m.CzytajRekord(7);
         m.Zamknij();
         wczytane.Zapamietaj(m.Rekord(0));
         std::array<TTekst<250>, 100> z;
         z[0].UstawUtf8("Lekcja tego okna");
         ZapisPoZmianieInnejKopii(
             m, 7, wczytane,
             [](TMagazynUstawien& inna) {
               std::array<TTekst<250>, 100> tamta;
               tamta[0].UstawUtf8("Lekcja innej kopii");
               ASSERT_TRUE(inna.ZapiszZadania(7, tamta).Zapisany());
             },
             [&] { return m.ZapiszZadania(7, z, &wczytane); }, op, poczatek);
       }},
      {"ZAPISZ of the test window over an import", true,
       [](TOperacjePliku* op, Plik* poczatek) {
         TMagazynUstawien m(Nazwa);
         TWczytanePola wczytane;
         m.Otworz();
         m.CzytajRekord(3);
         m.Zamknij();
         wczytane.Zapamietaj(m.Rekord(0));
         ZapisPoZmianieInnejKopii(
             m, 3, wczytane, [](TMagazynUstawien& inna) { ImportujLekcje(inna, {JedenascieLekcji()[2]}); },
             [&] {
               return m.ZapiszTest(
                   3, [](TUstawienia& r) { r.Pytania[0].Tresc.UstawUtf8("Pytanie tego okna"); }, &wczytane);
             },
             op, poczatek);
       }},
      {"utworz", false, [](TOperacjePliku* op, Plik*) { TMagazynUstawien(Nazwa, op).UtworzNowy(); }},
      {"utworz --nadpisz", true, [](TOperacjePliku* op, Plik*) { TMagazynUstawien(Nazwa, op).ZerujPlik(); }},
#ifndef _WIN32
      {"the password, an earlier version's 0644 file in a 0755 folder", true,
       [](TOperacjePliku* op, Plik*) {
         TMagazynUstawien m(Nazwa, op);
         m.ZapiszHaslo("Żaba1");
       },
       true},
      {"import, an earlier version's 0644 file in a 0755 folder", true,
       [](TOperacjePliku* op, Plik*) {
         TMagazynUstawien m(Nazwa, op);
         ImportujLekcje(m, JedenascieLekcji());
       },
       true},
#endif
  };
}

// The modes an operation starts from.
void UstawTryby(const TOperacja& o) {
#ifndef _WIN32
  if (!o.stareTryby) return;
  chmod(".", 0755);
  chmod(Nazwa, 0644);
#else
  (void)o;
#endif
}

// The n-th step fails, for n = 1, 2, ... until the operation runs through:
// the file is then either as before or the complete result, nothing is left
// of the temporary file, and the message names the fault. The counts go to
// the output for the record.
TEST(ZapisAtomowy, UsterkaNaKazdymKrokuZostawiaPlikStaryAlboNowy) {
  const Plik przed = PlikPoczatkowy();
  int przebiegow = 0, usterek = 0, mieszanych = 0, zlychKomunikatow = 0, pozostawionych = 0;
  int nieudanychZaostrzen = 0;
  for (const TOperacja& o : Operacje()) {
    Plik wynik, poczatek = o.plikJest ? przed : Plik{};
    {
      KatalogTymczasowy kat;
      if (o.plikJest) ZapiszBajty(Nazwa, przed);
      UstawTryby(o);
      std::ostringstream uwagi;
      std::streambuf* stary = std::cerr.rdbuf(uwagi.rdbuf());
      const std::string blad = Blad([&] { o.wykonaj(nullptr, &poczatek); });
      std::cerr.rdbuf(stary);
      ASSERT_EQ(blad, "") << o.nazwa;
#ifndef _WIN32
      if (o.stareTryby) {
        EXPECT_EQ(Tryb(Nazwa), 0600u);
        EXPECT_EQ(Tryb("."), 0700u);
        const std::string k = std::filesystem::current_path().string();
        EXPECT_EQ(uwagi.str(), "Grafinka: Odebrano innym użytkownikom dostęp do pliku ustawień " + k +
                                   "/Ustawienia.rob (było 0644, jest 0600) i do katalogu " + k +
                                   " (było 0755, jest 0700): plik ustawień zawiera hasło nauczyciela.\n");
      }
#endif
      wynik = CzytajBajty(Nazwa);
      ASSERT_NE(wynik, poczatek) << o.nazwa;
    }
    std::string kroki;
    for (Usterka u : {Usterka::eio, Usterka::enospc, Usterka::krotkiZapis}) {
      SCOPED_TRACE(std::string(o.nazwa) + ", " + test::Nazwa(u));
      const std::string oczekiwany = u == Usterka::eio ? "I/O error 5" : "Disk full";
      for (int n = 1;; ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        ASSERT_LT(n, 200);
        KatalogTymczasowy kat;
        if (o.plikJest) ZapiszBajty(Nazwa, przed);
        UstawTryby(o);
        test::TDyskZUsterka dysk(u, n);
        std::ostringstream uwagi;
        std::streambuf* stary = std::cerr.rdbuf(uwagi.rdbuf());
        std::string blad = Blad([&] { o.wykonaj(&dysk, nullptr); });
        std::cerr.rdbuf(stary);
        ++przebiegow;
        const bool jest = std::filesystem::exists(Nazwa);
        const Plik po = jest ? CzytajBajty(Nazwa) : Plik{};
        const std::vector<std::string> pliki = Pliki();
        const bool pozostawiony =
            pliki != (jest ? std::vector<std::string>{Nazwa} : std::vector<std::string>{});
        pozostawionych += pozostawiony;
        EXPECT_FALSE(pozostawiony) << pliki.size() << " files";
        if (!dysk.Wstrzyknieta()) {
          EXPECT_EQ(blad, "");
          EXPECT_EQ(po, wynik);
          kroki += std::string(kroki.empty() ? "" : ", ") + test::Nazwa(u) + " " + std::to_string(n - 1);
          break;
        }
        ++usterek;
        const std::string e = std::to_string(u == Usterka::eio ? EIO : ENOSPC);
        if (blad.empty()) {
          // Only the folder's sync or its tightening after the rename: the
          // change is in place, said so.
          EXPECT_EQ(po, wynik);
          const bool synchronizacja =
              uwagi.str().find("ale system nie potwierdził zapisu katalogu na dysku (błąd systemu " + e +
                               "), więc może nie przetrwać nagłego wyłączenia zasilania.") !=
              std::string::npos;
          const bool zaostrzenie =
              uwagi.str().find(
                  "Zmiana jest zapisana, ale nie udało się odebrać innym użytkownikom dostępu do "
                  "katalogu " +
                  std::filesystem::current_path().string() + " (błąd systemu " + e +
                  "). Zrób to poleceniem: chmod 700 " + std::filesystem::current_path().string()) !=
              std::string::npos;
          const bool powiedziano = synchronizacja || (o.stareTryby && zaostrzenie);
          zlychKomunikatow += !powiedziano;
          EXPECT_TRUE(powiedziano) << uwagi.str();
          if (zaostrzenie) ++nieudanychZaostrzen;
          continue;
        }
        zlychKomunikatow += !uwagi.str().empty() || blad != oczekiwany;
        EXPECT_EQ(uwagi.str(), "");
        EXPECT_EQ(blad, oczekiwany);
#ifndef _WIN32
        if (o.stareTryby) {
          // A failure before the rename leaves the modes as they were too.
          EXPECT_EQ(Tryb(Nazwa), 0644u);
          EXPECT_EQ(Tryb("."), 0755u);
        }
#endif
        if (po != wynik) {
          // As the faulted part found it (another copy's change made before stays).
          const bool mieszany = jest != o.plikJest || po != poczatek;
          mieszanych += mieszany;
          EXPECT_FALSE(mieszany) << "a file between the old and the new";
        }
      }
    }
    std::cout << "[ fault injection ] " << o.nazwa << ": " << kroki << " steps\n";
  }
  std::cout << "[ fault injection ] " << przebiegow << " runs, " << usterek << " faults; " << mieszanych
            << " mixed files, " << zlychKomunikatow << " wrong messages, " << pozostawionych
            << " temporaries left; " << nieudanychZaostrzen
            << " failed tightenings of the folder, each said\n";
}

// A file system whose lock calls fail: the lock file's open fails once, or
// every lock is refused with one errno.
class TDyskZBlokada : public TOperacjePliku {
 public:
  TDyskZBlokada(bool otwarcie, int blad) : otwarcie_(otwarcie), blad_(blad) {}
  int Otworz(const char* s, int f, mode_t t) override {
    if (otwarcie_ && std::string_view(s).ends_with(".blokada") && !zawiodlo_) {
      zawiodlo_ = true;
      errno = blad_;
      return -1;
    }
    return TOperacjePliku::Otworz(s, f, t);
  }
  int Zablokuj(int fd) override {
    if (otwarcie_) return TOperacjePliku::Zablokuj(fd);
    errno = blad_;
    return -1;
  }
  void Odczekaj(int ms) override { czekano += ms; }
  int czekano = 0;  // a lock held elsewhere is waited for, not given up at once

 private:
  bool otwarcie_;
  int blad_;
  bool zawiodlo_ = false;
};

// Each way the lock can fail, in every writing operation: a file system that
// keeps no locks is written all the same, safely, after one note on standard
// error; a lock held elsewhere or a failing lock file leaves the file as it was.
TEST(ZapisAtomowy, UsterkiBlokadyPrzetrwane) {
  struct TUsterka {
    const char* nazwa;
    bool otwarcie;
    int blad;
    const char* oczekiwany;  // "" when the operation goes through
  };
  const TUsterka usterki[] = {
      {"ENOLCK", false, ENOLCK, ""},
      {"EOPNOTSUPP", false, EOPNOTSUPP, ""},
      {"EINVAL", false, EINVAL, ""},
      {"EAGAIN (held elsewhere)", false, EAGAIN, TekstZajety},
      {"EACCES (held elsewhere)", false, EACCES, TekstZajety},
      {"EIO", false, EIO, "I/O error 5"},
      {"lock file EACCES", true, EACCES, "File access denied"},
      {"lock file EIO", true, EIO, "I/O error 5"},
      {"lock file ENOSPC", true, ENOSPC, "Disk full"},
  };
  const Plik przed = PlikPoczatkowy();
  for (const TOperacja& o : Operacje()) {
    Plik wynik, poczatek = przed;
    {
      KatalogTymczasowy kat;
      if (o.plikJest) ZapiszBajty(Nazwa, przed);
      o.wykonaj(nullptr, &poczatek);
      wynik = CzytajBajty(Nazwa);
    }
    for (const TUsterka& u : usterki) {
      SCOPED_TRACE(std::string(o.nazwa) + ", " + u.nazwa);
      KatalogTymczasowy kat;
      if (o.plikJest) ZapiszBajty(Nazwa, przed);
      TDyskZBlokada dysk(u.otwarcie, u.blad);
      std::ostringstream bledy;
      std::streambuf* stary = std::cerr.rdbuf(bledy.rdbuf());
      const std::string blad = Blad([&] { o.wykonaj(&dysk, nullptr); });
      std::cerr.rdbuf(stary);
      EXPECT_EQ(blad, u.oczekiwany);
      EXPECT_EQ(dysk.czekano, !u.otwarcie && (u.blad == EAGAIN || u.blad == EACCES) ? 2000 : 0);
      const bool jest = std::filesystem::exists(Nazwa);
      EXPECT_EQ(Pliki(), jest ? std::vector<std::string>{Nazwa} : std::vector<std::string>{});
      if (*u.oczekiwany) {
        EXPECT_EQ(jest, o.plikJest);
        if (jest) {
          EXPECT_TRUE(CzytajBajty(Nazwa) == poczatek);
        }
        EXPECT_EQ(bledy.str(), "");
      } else {
        ASSERT_TRUE(jest);
        EXPECT_TRUE(CzytajBajty(Nazwa) == wynik);
        EXPECT_EQ(bledy.str(), std::string("Grafinka: ") + TekstBezBlokady + "\n");
      }
    }
  }
}

// The lock belongs to the open file description: two stores of one process
// exclude each other, and the lock ends with the operation that took it. A
// lock released while the other waits is taken; one held on is given up
// after the wait, with a message that says trying again will work.
TEST(ZapisAtomowy, BlokadaWykluczaDrugiMagazynTegoSamegoProcesu) {
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikPoczatkowy());
  TMagazynUstawien a(Nazwa), b(Nazwa);
  a.Otworz();
  test::TLiczoneCzekanie bezCzekania;
  b.UstawOperacje(&bezCzekania);
  EXPECT_EQ(Blad([&] { b.WczytajHaslo(); }), TekstZajety);
  EXPECT_EQ(bezCzekania.czekano, 2000);
  b.UstawOperacje(nullptr);
  std::thread zwolnienie([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    a.Zamknij();
  });
  EXPECT_EQ(Blad([&] { b.WczytajHaslo(); }), "");
  zwolnienie.join();
  EXPECT_EQ(Blad([&] { b.WczytajHaslo(); }), "");
#ifndef _WIN32  // Windows has no modes
  struct stat st {};
  ASSERT_EQ(stat(PlikBlokady(Nazwa).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
#endif
}

// Bytes [od, do) of record k of a file.
Plik Czesc(const Plik& p, int k, std::size_t od, std::size_t do_) {
  auto a = p.begin() + static_cast<std::ptrdiff_t>((k - 1) * R + od);
  return Plik(a, a + static_cast<std::ptrdiff_t>(do_ - od));
}

// Every byte outside record k's ranges is as in `przed`.
void TylkoTeZakresy(const Plik& przed, const Plik& po, int k,
                    std::vector<std::pair<std::size_t, std::size_t>> z) {
  ASSERT_EQ(po.size(), przed.size());
  for (std::size_t i = 0; i < po.size(); ++i) {
    bool wlasny = false;
    for (auto [od, do_] : z) wlasny |= i >= (k - 1) * R + od && i < (k - 1) * R + do_;
    if (!wlasny) {
      ASSERT_EQ(po[i], przed[i]) << "byte " << i;
    }
  }
}

constexpr std::size_t Tempo = 352, Zadania = 364, Pytania = 25464, Haslo = 38064;

// A lesson imported while the program runs, and a second copy of the program
// on the same folder: each save changes only its own part, the later of two
// saves of one part wins.
TEST(ZapisAtomowy, ImportIDrugaKopiaPrzetrwajaZapisy) {
  KatalogTymczasowy kat;
  const Plik przed = PlikPoczatkowy();
  ZapiszBajty(Nazwa, przed);
  TMagazynUstawien program(Nazwa), drugi(Nazwa);
  program.WczytajWszystkie();
  drugi.WczytajWszystkie();

  // The tool imports kind 5 behind the running program's back.
  {
    TMagazynUstawien narzedzie(Nazwa);
    ImportujLekcje(narzedzie, {JedenascieLekcji()[4]});
  }
  const Plik poImporcie = CzytajBajty(Nazwa);
  ASSERT_NE(poImporcie, przed);

  // The program saves kind 5's own values, then another copy its tasks of kind 5.
  program.Rekord(5).Tempo = 2;
  program.Rekord(5).WartA[1] = TLiczba{70000};
  program.ZapiszFunkcje(5);
  Plik p = CzytajBajty(Nazwa);
  TylkoTeZakresy(poImporcie, p, 5, {{0, 240}, {320, Zadania}});
  EXPECT_EQ(Czesc(p, 5, Zadania, Haslo), Czesc(poImporcie, 5, Zadania, Haslo)) << "the import was undone";
  EXPECT_EQ(program.Rekord(5).Zadania[0].Utf8(), "Zadanie importowane 5");  // the table follows the file

  std::array<TTekst<250>, 100> z;
  z[0].UstawUtf8("Lekcja drugiej kopii");
  drugi.ZapiszZadania(5, z);
  Plik p2 = CzytajBajty(Nazwa);
  // Its tasks replace only the tasks: the tempo the program saved stays,
  // whatever the second copy's table holds.
  ASSERT_NE(drugi.Rekord(5).Tempo, 2);
  TylkoTeZakresy(p, p2, 5, {{Zadania, Pytania}});
  EXPECT_EQ(Czesc(p2, 5, Pytania, Haslo), Czesc(poImporcie, 5, Pytania, Haslo));
  EXPECT_EQ(Czesc(p2, 5, 0, 240), Czesc(p, 5, 0, 240));

  // The first copy's test of kind 5 and the password from the second copy.
  program.ZapiszTest(5, [](TUstawienia& r) { r.Pytania[1].Tresc.UstawUtf8("Drugie pytanie programu"); });
  drugi.ZapiszHaslo("nowe");
  Plik p3 = CzytajBajty(Nazwa);
  TUstawienia r5;
  Deserializuj(std::span<const std::uint8_t, R>(p3.data() + 4 * R, R), r5);
  EXPECT_EQ(r5.Zadania[0].Utf8(), "Lekcja drugiej kopii");
  EXPECT_EQ(r5.Pytania[0].Tresc.Utf8(), "Pytanie importowane");
  EXPECT_EQ(r5.Pytania[1].Tresc.Utf8(), "Drugie pytanie programu");
  EXPECT_EQ(r5.WartA[1].n, 70000);
  EXPECT_EQ(program.WczytajHaslo(), "nowe");
  // The later of two saves of the same part wins.
  z[0].UstawUtf8("Lekcja programu");
  program.ZapiszZadania(5, z);
  TMagazynUstawien kontrola(Nazwa);
  kontrola.WczytajWszystkie();
  EXPECT_EQ(kontrola.Rekord(5).Zadania[0].Utf8(), "Lekcja programu");
  EXPECT_EQ(kontrola.Rekord(5).Pytania[1].Tresc.Utf8(), "Drugie pytanie programu");
  EXPECT_EQ(kontrola.Rekord(1).Haslo.Utf8(), "nowe");
  EXPECT_EQ(Plik(p3.begin() + 11 * R, p3.end()), Plik(przed.begin() + 11 * R, przed.end()));
}

// A save given the fields a window loaded compares its own fields only, by
// what they hold: a change of another part, or other bytes past a text's
// length, is none; a change of its own field is, and then nothing is written
// and the working copy holds the file's record. ZapiszFunkcje names its
// fields in the record's order; the password's reload of every kind makes the
// file's values the loaded ones. Answered "write", a save that meets yet
// another change asks again.
TEST(ZapisAtomowy, ZapisZWczytanymiPolamiWidziTylkoSwojeZmiany) {
  using P = TPoleRekordu;
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikPoczatkowy());
  TMagazynUstawien m(Nazwa);
  m.WczytajWszystkie();
  TWczytanePola zadania, test;
  zadania.Zapamietaj(m.Rekord(4));
  test.Zapamietaj(m.Rekord(4));
  Plik p = CzytajBajty(Nazwa);
  p[3 * R + Zadania + 200] = 0x11;  // past the length of task line 1
  p[3 * R + Pytania + 1] = 'X';     // the first letter of question 1
  ZapiszBajty(Nazwa, p);
  std::array<TTekst<250>, 100> z;
  z[0].UstawUtf8("nowe zadania");
  EXPECT_TRUE(m.ZapiszZadania(4, z, &zadania).Zapisany());
  p = CzytajBajty(Nazwa);
  const TWynikZapisu w = m.ZapiszTest(
      4, [](TUstawienia& r) { r.Pytania[0].Tresc.UstawUtf8("z okna"); }, &test);
  EXPECT_EQ(w.zmienione, std::vector<P>{P::pytania});
  EXPECT_EQ(CzytajBajty(Nazwa), p);
  EXPECT_EQ(m.Rekord(0).Pytania[0].Tresc.Utf8(), "Xytanie 1");
  EXPECT_EQ(m.Rekord(0).Zadania[0].Utf8(), "nowe zadania");

  const auto innaKopia = [](const std::function<void(TMagazynUstawien&)>& zmiana) {
    TMagazynUstawien inna(Nazwa);
    inna.WczytajWszystkie();
    zmiana(inna);
    ASSERT_TRUE(inna.ZapiszFunkcje(4).Zapisany());
  };
  innaKopia([](TMagazynUstawien& inna) {
    inna.UstawOpcjeSkali(4, 1);
    inna.UstawTempo(4, 2);
    inna.UstawWartosc(4, 2, 9, TLiczba{1});
  });
  p = CzytajBajty(Nazwa);
  EXPECT_EQ(m.ZapiszFunkcje(4).zmienione, (std::vector<P>{P::wartosci, P::tempo, P::opcje}));
  EXPECT_EQ(CzytajBajty(Nazwa), p);
  m.ZapiszHaslo("abc");
  EXPECT_EQ(m.Rekord(4).Tempo, 2);
  EXPECT_TRUE(m.ZapiszFunkcje(4).Zapisany());

  innaKopia([](TMagazynUstawien& inna) { inna.UstawTempo(4, 7); });
  m.UstawTempo(4, 8);
  int pytan = 0;
  const bool zapisany = m.ZapiszPytajac(
      4, m.Wczytane(4), [&] { return m.ZapiszFunkcje(4); },
      [&](const std::string&) {
        if (++pytan == 1) innaKopia([](TMagazynUstawien& inna) { inna.UstawTempo(4, 6); });
        return 1;
      },
      [] { ADD_FAILURE() << "reloaded"; });
  EXPECT_TRUE(zapisany);
  EXPECT_EQ(pytan, 2);
  EXPECT_EQ(CzytajBajty(Nazwa)[3 * R + Tempo], 8);
}

// A kind whose load failed is never written from the empty table: a later
// save takes everything but its own part from the file.
TEST(ZapisAtomowy, NiewczytanyRodzajNieNadpisujePliku) {
  KatalogTymczasowy kat;
  TMagazynUstawien m(Nazwa);
  EXPECT_EQ(Blad([&] { m.WczytajWszystkie(); }), "File not found");
  const Plik przed = PlikPoczatkowy();
  ZapiszBajty(Nazwa, przed);  // the file comes back while the program runs
  std::array<TTekst<250>, 100> z;
  z[0].UstawUtf8("Nowe zadania");
  m.ZapiszZadania(6, z);
  Plik p = CzytajBajty(Nazwa);
  TylkoTeZakresy(przed, p, 6, {{Zadania, Pytania}});  // the tempo too is the file's
  m.ZapiszTest(8, [](TUstawienia& r) { r.Pytania[9].Tresc.UstawUtf8("Dziesiąte"); });
  TylkoTeZakresy(p, CzytajBajty(Nazwa), 8, {{Pytania, Haslo}});
  p = CzytajBajty(Nazwa);
  // The working window's values of kind 9 were never the file's: the first
  // save writes nothing and says why, the values typed stay for the next.
  m.UstawWartosc(9, 0, 0, TLiczba{30000});
  try {
    m.ZapiszFunkcje(9);
    ADD_FAILURE() << "saved";
  } catch (const EBlad& e) {
    EXPECT_STREQ(e.what(), TekstNiewczytany);
  }
  EXPECT_EQ(CzytajBajty(Nazwa), p);
  EXPECT_EQ(m.Rekord(9).WartA[0], TLiczba{30000});
  EXPECT_TRUE(m.Wczytany(9));
  EXPECT_FALSE(m.Wczytany(10));
  EXPECT_EQ(Blad([&] { m.WczytajHaslo(); }), "");  // no handle left open
  m.ZapiszFunkcje(9);
  TUstawienia zapisany;
  Deserializuj(std::span<const std::uint8_t, R>(CzytajBajty(Nazwa).data() + 8 * R, R), zapisany);
  EXPECT_EQ(zapisany.WartA[0], TLiczba{30000});
}

// Calls another copy's operation at the moment of the rename.
class TDyskZeSprawdzeniem : public TOperacjePliku {
 public:
  std::string bladInnej;
  int ZmienNazwe(const char* z, const char* na, bool bez) override {
    int w = TOperacjePliku::ZmienNazwe(z, na, bez);
    test::TLiczoneCzekanie bezCzekania;
    bladInnej = Blad([&] { TMagazynUstawien(Nazwa, &bezCzekania).WczytajHaslo(); });
    return w;
  }
};

TEST(ZapisAtomowy, BlokadaTrwaPrzezZamianePliku) {
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikPoczatkowy());
  TDyskZeSprawdzeniem dysk;
  TMagazynUstawien m(Nazwa, &dysk);
  m.ZapiszHaslo("abc");
  EXPECT_EQ(dysk.bladInnej, TekstZajety);
  EXPECT_EQ(TMagazynUstawien(Nazwa).WczytajHaslo(), "abc");
}

// A replacement keeps the file's mode and owner and changes the target of a
// symbolic link, not the link; a new file is private to its owner. Root keeps
// a user's file and folder the user's, with their modes; a user's own file and
// folder of an earlier version become private to him.
TEST(ZapisAtomowy, ZamianaZachowujeTrybWlascicielaIDowiazanie) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: modes, owners and symbolic links";
#else
  KatalogTymczasowy kat;
  std::filesystem::create_directory("kopie");
  ZapiszBajty("kopie/prawdziwy.rob", PlikPoczatkowy());
  ASSERT_EQ(chmod("kopie/prawdziwy.rob", 0640), 0);
  ASSERT_EQ(chmod("kopie", 0750), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown("kopie/prawdziwy.rob", 65534, 65534), 0);
    ASSERT_EQ(chown("kopie", 65534, 65534), 0);
  }
  std::filesystem::create_symlink("kopie/prawdziwy.rob", Nazwa);
  struct stat przed;
  ASSERT_EQ(stat("kopie/prawdziwy.rob", &przed), 0);
  TMagazynUstawien m(Nazwa);
  std::string uwagi;
  m.UstawUwageBezBlokady([&](const std::string& t) { uwagi += t + "\n"; });
  m.ZapiszHaslo("abc");
  EXPECT_TRUE(std::filesystem::is_symlink(Nazwa));
  struct stat po, folder;
  ASSERT_EQ(stat("kopie/prawdziwy.rob", &po), 0);
  ASSERT_EQ(stat("kopie", &folder), 0);
  EXPECT_NE(po.st_ino, przed.st_ino);  // replaced, not written in place
  EXPECT_EQ(po.st_mode & 07777, root ? 0640u : 0600u);
  EXPECT_EQ(folder.st_mode & 07777, root ? 0750u : 0700u);
  EXPECT_EQ(po.st_uid, przed.st_uid);
  EXPECT_EQ(po.st_gid, przed.st_gid);
  EXPECT_EQ(folder.st_uid, przed.st_uid);
  const std::string pelny = (kat.sciezka() / "kopie").string();
  EXPECT_EQ(uwagi, root ? ""
                        : "Odebrano innym użytkownikom dostęp do pliku ustawień " + pelny +
                              "/prawdziwy.rob (było 0640, jest 0600) i do katalogu " + pelny +
                              " (było 0750, jest 0700): plik ustawień zawiera hasło nauczyciela.\n");
  EXPECT_EQ(m.WczytajHaslo(), "abc");

  const mode_t maska = umask(0);
  TMagazynUstawien("Nowy.rob").UtworzNowy();
  umask(maska);
  ASSERT_EQ(stat("Nowy.rob", &po), 0);
  EXPECT_EQ(po.st_mode & 07777, 0600u);
#endif
}

// A file that may not be written is refused before anything is replaced,
// even where its folder would allow a rename over it.
TEST(ZapisAtomowy, PlikNiezmienialnyOdmowionyWCalosci) {
  KatalogTymczasowy kat;
  const Plik przed = PlikPoczatkowy();
  ZapiszBajty(Nazwa, przed);
  if (std::system(("chattr +i " + std::string(Nazwa) + " 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "chattr is not available here";
  TMagazynUstawien m(Nazwa);
  std::array<TTekst<250>, 100> z;
  const std::function<void()> zapisy[] = {
      [&] { m.ZapiszFunkcje(2); },
      [&] { m.ZapiszZadania(2, z); },
      [&] { m.ZapiszHaslo("x"); },
      [&] { m.ZerujPlik(); },
      [&] { ImportujLekcje(m, JedenascieLekcji()); },
  };
  for (const auto& f : zapisy) EXPECT_EQ(Blad(f), "File access denied");
  std::system(("chattr -i " + std::string(Nazwa)).c_str());
  EXPECT_EQ(CzytajBajty(Nazwa), przed);
  EXPECT_EQ(Pliki(), std::vector<std::string>{Nazwa});
}

// A temporary file is never left behind without a word: a removal that fails
// is tried again, one that keeps failing is named, and the old name a rename
// made as a link and an unlink can leave is removed as well.
class TDyskZUsuwaniem : public TOperacjePliku {
 public:
  TDyskZUsuwaniem(int nieudanychUsuniec, bool dowiazanie)
      : nieudane_(nieudanychUsuniec), dowiazanie_(dowiazanie) {}
  int Synchronizuj(int fd) override {
    if (!dowiazanie_ && ++synchronizacji_ == 1) {
      errno = EIO;
      return -1;
    }
    return TOperacjePliku::Synchronizuj(fd);
  }
  int ZmienNazwe(const char* z, const char* na, bool bez) override {
    const int w = TOperacjePliku::ZmienNazwe(z, na, bez);
    std::error_code ec;  // the old name stays, as when the unlink failed
    if (w == 0 && dowiazanie_) std::filesystem::create_hard_link(na, z, ec);
    return w;
  }
  int Usun(const char* s) override {
    ++usuniec;
    if (nieudane_-- > 0) {
      errno = EBUSY;
      return -1;
    }
    return TOperacjePliku::Usun(s);
  }
  int usuniec = 0;

 private:
  int nieudane_;
  bool dowiazanie_;
  int synchronizacji_ = 0;
};

TEST(ZapisAtomowy, PlikTymczasowyNigdyNiePozostajeBezSlowa) {
  struct TPrzypadek {
    const char* nazwa;
    int nieudanychUsuniec;
    bool dowiazanie;
    const char* blad;
    bool zostaje;
  };
  const TPrzypadek przypadki[] = {
      {"the sync fails, the removal at once", 0, false, "I/O error 5", false},
      {"the sync fails, the removal at the third try", 2, false, "I/O error 5", false},
      {"the sync fails, every removal too", 1000, false, "I/O error 5", true},
      {"a rename that leaves the old name", 0, true, "", false},
      {"a rename that leaves the old name, which cannot be removed", 1000, true, "", true},
  };
  const Plik przed = PlikPoczatkowy();
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    KatalogTymczasowy kat;
    ZapiszBajty(Nazwa, przed);
    TDyskZUsuwaniem dysk(p.nieudanychUsuniec, p.dowiazanie);
    std::ostringstream uwagi;
    std::streambuf* stary = std::cerr.rdbuf(uwagi.rdbuf());
    const std::string blad = Blad([&] { TMagazynUstawien(Nazwa, &dysk).ZapiszHaslo("abc"); });
    std::cerr.rdbuf(stary);
    EXPECT_EQ(blad, p.blad);
    EXPECT_EQ(CzytajBajty(Nazwa) == przed, *p.blad != 0);
    const std::vector<std::string> pliki = Pliki();
    if (!p.zostaje) {
      EXPECT_EQ(pliki, std::vector<std::string>{Nazwa});
      EXPECT_EQ(uwagi.str(), "");
      EXPECT_EQ(dysk.usuniec, p.nieudanychUsuniec + 1);
      continue;
    }
    ASSERT_EQ(pliki.size(), 2u);
    const std::string tymczasowy = pliki[0] == Nazwa ? pliki[1] : pliki[0];
    const std::string folder = (std::filesystem::path(".") / "").string();  // "./", on Windows ".\\"
    EXPECT_EQ(uwagi.str(), "Grafinka: Nie udało się usunąć pliku tymczasowego " + folder + tymczasowy +
                               " (błąd systemu " + std::to_string(EBUSY) + "); można go usunąć ręcznie.\n");
    EXPECT_EQ(dysk.usuniec, 3);
  }
}

}  // namespace
}  // namespace grafinka
