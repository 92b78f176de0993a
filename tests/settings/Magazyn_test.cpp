// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#ifndef _WIN32
#include <sys/file.h>
#endif
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <functional>

#include "settings/Ustawienia.h"
#include "wspolne/PlikUstawien.h"
#include "wspolne/Usterki.h"

namespace grafinka {
namespace {

using namespace test::ustawienia;

// A record that tells its kind apart from every other.
TUstawienia Rozpoznawalny(int k) {
  // NrDobrej repeats after four kinds (3 gives 4, 4 gives 1), so it is the question's text that
  // tells all kinds apart.
  TUstawienia r = test::RekordRozpoznawalny(k);
  r.Pytania[2].Tresc.UstawUtf8("Pytanie " + std::to_string(k));
  r.Pytania[2].NrDobrej = 1 + k % 4;
  return r;
}

Plik Rekord(const TUstawienia& r) { return test::BajtyRekordu(r); }

// A file of n records; kinds past 11 get recognisable bytes as well.
Plik PlikRekordow(int n) {
  return test::ustawienia::PlikRekordow(n, [](int k) { return Rekord(Rozpoznawalny(k)); });
}

TUstawienia Odczytany(const Plik& p, int k) {
  TUstawienia r;
  // k counts from 1, and p must hold at least k * R bytes: the span is built from a bare pointer
  // and does not check it.
  Deserializuj(std::span<const std::uint8_t, R>(p.data() + (k - 1) * R, R), r);
  return r;
}

bool UchwytOtwarty() {
#ifdef _WIN32
  // No /proc/self/fd: a handle of ours shows as a refused exclusive open.
  HANDLE h = ::CreateFileW((std::filesystem::current_path() / Nazwa).c_str(), GENERIC_READ, 0, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_SHARING_VIOLATION;
  ::CloseHandle(h);
  return false;
#endif
  std::filesystem::path cel = std::filesystem::current_path() / Nazwa;
  for (const auto& w : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (std::filesystem::read_symlink(w.path(), ec) == cel) return true;
  }
  return false;
}

TEST(Magazyn, ZerujPlikTworzyJedenascieDomyslnychRekordow) {
  KatalogTymczasowy kat;
  TMagazynUstawien m;
  m.Rekord(3) = Rozpoznawalny(3);
  m.Rekord(0) = Rozpoznawalny(7);  // leftovers in the working copy must not reach the file
  m.ZerujPlik();
  Plik p = CzytajBajty(Nazwa);
  ASSERT_EQ(p.size(), 418792u);
  // The expected record is built by hand from the offsets, independently of Serializuj. Numbers
  // are little-endian, so a Tempo of 5 is one byte at 352 followed by zeros, and two 32-bit values
  // of -1 are eight bytes of 0xFF.
  Plik wzor(R, 0);
  wzor[352] = 5;                                           // Tempo
  for (std::size_t i = 356; i < 364; ++i) wzor[i] = 0xFF;  // both options -1
  for (int k = 0; k < 11; ++k)
    ASSERT_TRUE(std::equal(wzor.begin(), wzor.end(), p.begin() + k * static_cast<std::ptrdiff_t>(R))) << k;
  EXPECT_EQ(m.Rekord(3), Rozpoznawalny(3));  // the table keeps its kinds
}

// Resetting clears the numbers but only shortens the texts. The old characters stay in memory, yet
// the test above shows that ZerujPlik writes zeros in their place.
TEST(Magazyn, UstawDomyslneZostawiaZnakiTekstowWPamieci) {
  TMagazynUstawien m;
  m.Rekord(0) = Rozpoznawalny(1);
  m.UstawDomyslne();
  const TUstawienia& r = m.Rekord(0);
  EXPECT_EQ(r.Tempo, 5);
  EXPECT_EQ(r.OpcjaWartosci, -1);
  EXPECT_EQ(r.OpcjaSkali, -1);
  EXPECT_EQ(r.WartA[0].n, 0);
  EXPECT_EQ(r.Rezerwa[9].n, 0);
  EXPECT_EQ(r.Pytania[2].NrDobrej, 0);
  EXPECT_EQ(r.Zadania[0].Dlugosc, 0);
  EXPECT_EQ(r.Haslo.Dlugosc, 0);
  EXPECT_EQ(r.Zadania[0].Znaki[0], 'R');  // only the length goes to 0
}

TEST(Magazyn, ZerujPlikSkracaDluzszyPlikDoJedenastu) {
  KatalogTymczasowy kat;
  // Starts with three records too many; overwriting the first eleven without cutting the file
  // would leave them behind.
  ZapiszBajty(Nazwa, PlikRekordow(14));
  TMagazynUstawien m;
  m.ZerujPlik();
  EXPECT_EQ(CzytajBajty(Nazwa).size(), 11 * R);
}

TEST(Magazyn, WczytajWszystkieKazdyRodzajNaSwojeMiejsce) {
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikRekordow(11));
  TMagazynUstawien m;
  m.WczytajWszystkie();
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(m.Rekord(k), Rozpoznawalny(k)) << k;
  EXPECT_EQ(m.Rekord(0), Rozpoznawalny(11));  // the last record read
  // The password comes from record 1 of the file, although the working copy holds record 11 at
  // this point.
  EXPECT_EQ(m.WczytajHaslo(), "tajne");
  EXPECT_EQ(m.Rekord(1).Zadania[0].Utf8(), "Rodzaj 1 łódź");
}

TEST(Magazyn, BrakPlikuWKazdejOperacji) {
  struct Operacja {
    const char* nazwa;
    std::function<void(TMagazynUstawien&)> f;
  };
  // ZerujPlik is not in the list because it creates the file when there is none. The other
  // operations must fail and leave the folder empty.
  const Operacja operacje[] = {
      {"WczytajHaslo", [](TMagazynUstawien& m) { m.WczytajHaslo(); }},
      {"WczytajWszystkie", [](TMagazynUstawien& m) { m.WczytajWszystkie(); }},
      {"ZapiszFunkcje", [](TMagazynUstawien& m) { m.ZapiszFunkcje(4); }},
      {"ZapiszHaslo", [](TMagazynUstawien& m) { m.ZapiszHaslo("abc"); }},
      {"CzyscHaslo", [](TMagazynUstawien& m) { m.CzyscHaslo(); }},
      {"Otworz", [](TMagazynUstawien& m) { m.Otworz(); }},
  };
  KatalogTymczasowy kat;
  for (const auto& o : operacje) {
    TMagazynUstawien m;
    // Kind 4 is set beforehand to show that a failed open leaves the table alone, even in the
    // operations that would reload it.
    m.Rekord(4) = Rozpoznawalny(4);
    int kod = 0;
    EXPECT_EQ(Blad([&] { o.f(m); }, &kod), "File not found") << o.nazwa;
    EXPECT_EQ(kod, 2) << o.nazwa;
    EXPECT_FALSE(std::filesystem::exists(Nazwa)) << o.nazwa << " created the file";
    EXPECT_EQ(m.Rekord(4), Rozpoznawalny(4)) << o.nazwa;
  }
}

TEST(Magazyn, KrotkiPlikWypelniaCoSieDaIZglaszaKoniecPliku) {
  struct Przypadek {
    std::size_t bajtow;
    int wczytane;  // kinds filled before the failure
  };
  // A record counts only when it is complete: R - 1 bytes fill nothing, R bytes fill kind 1, and
  // 11 * R - 1 bytes fill ten kinds and fail on the last.
  const Przypadek przypadki[] = {{0, 0}, {R - 1, 0}, {R, 1}, {10 * R, 10}, {11 * R - 1, 10}};
  KatalogTymczasowy kat;
  for (const auto& p : przypadki) {
    Plik plik = PlikRekordow(11);
    plik.resize(p.bajtow);
    ZapiszBajty(Nazwa, plik);
    TMagazynUstawien m;
    TUstawienia wczesniej = Rozpoznawalny(2);
    // Without this change kind 2 would look the same before and after loading, and the check could
    // not tell whether it was read.
    wczesniej.Tempo = 99;
    for (int k = 1; k <= 11; ++k) m.Rekord(k) = wczesniej;
    int kod = 0;
    EXPECT_EQ(Blad([&] { m.WczytajWszystkie(); }, &kod), "Read beyond end of file") << p.bajtow;
    EXPECT_EQ(kod, 100);
    for (int k = 1; k <= 11; ++k) {
      if (k <= p.wczytane)
        EXPECT_EQ(m.Rekord(k), Rozpoznawalny(k)) << p.bajtow << " kind " << k;
      else
        EXPECT_EQ(m.Rekord(k), wczesniej) << p.bajtow << " kind " << k;
    }
    // The password sits at the end of record 1, and that whole record is needed to get it.
    if (p.wczytane == 0) {
      EXPECT_EQ(Blad([&] { m.WczytajHaslo(); }), "Read beyond end of file") << p.bajtow;
    }
    EXPECT_EQ(CzytajBajty(Nazwa), plik) << "reading changed the file";
  }
}

// The handle of a failed operation stays open until the next operation,
// which closes it first: otherwise its own lock would refuse it.
TEST(Magazyn, UchwytPoBledzieZamykaNastepnaOperacja) {
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikRekordow(10));
  TMagazynUstawien m;
  EXPECT_EQ(Blad([&] { m.WczytajWszystkie(); }), "Read beyond end of file");
  EXPECT_TRUE(UchwytOtwarty());
  TMagazynUstawien inny;
  test::TLiczoneCzekanie szybko;
  inny.UstawOperacje(&szybko);
  EXPECT_EQ(Blad([&] { inny.WczytajHaslo(); }), TekstZajety);  // still held
  EXPECT_EQ(m.WczytajHaslo(), "tajne");
  EXPECT_FALSE(UchwytOtwarty());
  EXPECT_EQ(inny.WczytajHaslo(), "tajne");
}

TEST(Magazyn, ZapiszFunkcjeZmieniaTylkoSwojRekord) {
  KatalogTymczasowy kat;
  Plik przed = PlikRekordow(11);
  ZapiszBajty(Nazwa, przed);
  TMagazynUstawien m;
  m.WczytajWszystkie();
  m.Rekord(5).Tempo = 9;
  m.Rekord(5).WartA[9] = TLiczba::z(-2.5L);
  m.Rekord(5).Zadania[42].UstawUtf8("Nowa linia z ł");  // not the working window's part: the file's stays
  m.ZapiszFunkcje(5);
  Plik po = CzytajBajty(Nazwa);
  ASSERT_EQ(po.size(), przed.size());
  const std::size_t od = 152288;
  EXPECT_TRUE(std::equal(po.begin(), po.begin() + od, przed.begin()));
  EXPECT_TRUE(std::equal(po.begin() + od + R, po.end(), przed.begin() + od + R));
  TUstawienia wzor = Rozpoznawalny(5);
  wzor.Tempo = 9;
  wzor.WartA[9] = TLiczba::z(-2.5L);
  EXPECT_EQ(Plik(po.begin() + od, po.begin() + od + R), Rekord(wzor));
  EXPECT_EQ(m.Rekord(0), wzor);
  EXPECT_EQ(m.Rekord(5), wzor);
}

// A file larger than the format is refused before anything of it is read
// (a save would otherwise hold all of it in memory), its size in the message;
// only making the file anew replaces it.
TEST(Magazyn, PlikDluzszyNizJedenascieRekordowOdrzucony) {
  const std::pair<std::size_t, const char*> rozmiary[] = {
      {11 * R + 1, "418793 bajty"}, {12 * R, "456864 bajty"}, {14 * R + 3, "533011 bajtów"}};
  for (const auto& [rozmiar, tekst] : rozmiary) {
    SCOPED_TRACE(rozmiar);
    KatalogTymczasowy kat;
    Plik przed = PlikRekordow(15);
    przed.resize(rozmiar);
    ZapiszBajty(Nazwa, przed);
    const std::string blad = std::string("Plik ustawień Ustawienia.rob ma ") + tekst +
                             ", a może mieć najwyżej 418792 bajty (11 rekordów po 38072 bajty); to nie "
                             "jest plik ustawień Grafinki. Nic nie zostało odczytane ani zapisane.";
    TMagazynUstawien m;
    m.Rekord(2) = Rozpoznawalny(9);
    EXPECT_EQ(Blad([&] { m.WczytajWszystkie(); }), blad);
    EXPECT_EQ(Blad([&] { m.WczytajHaslo(); }), blad);
    EXPECT_EQ(Blad([&] { m.ZapiszFunkcje(2); }), blad);
    EXPECT_EQ(Blad([&] { m.ZapiszHaslo("nowe"); }), blad);
    EXPECT_EQ(Blad([&] { CzytajPlikDoOdczytu(Nazwa); }), blad);
    EXPECT_EQ(CzytajBajty(Nazwa), przed);
    EXPECT_FALSE(UchwytOtwarty());
    m.ZerujPlik();
    EXPECT_EQ(CzytajBajty(Nazwa).size(), 11 * R);
  }
}

TEST(Magazyn, ZapisPozaKoncemKrotkiegoPlikuOdmowiony) {
  KatalogTymczasowy kat;
  Plik przed = PlikRekordow(3);
  ZapiszBajty(Nazwa, przed);
  TMagazynUstawien m;
  // The file ends after record 3. Writing record 5 would leave a gap in place of record 4, so the
  // save has to fail before it changes the length.
  m.Rekord(5) = Rozpoznawalny(5);
  EXPECT_EQ(Blad([&] { m.ZapiszFunkcje(5); }), "Read beyond end of file");
  EXPECT_EQ(CzytajBajty(Nazwa), przed);
  // Nor the record right after the last one: the program never read it, so
  // nothing of it is written.
  m.Rekord(4) = Rozpoznawalny(4);
  EXPECT_EQ(Blad([&] { m.ZapiszFunkcje(4); }), "Read beyond end of file");
  EXPECT_EQ(CzytajBajty(Nazwa), przed);
}

TEST(Magazyn, ZapiszHasloPierwszePiecZnakowIOdrzucaNiezapisaneZmiany) {
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikRekordow(11));
  TMagazynUstawien m;
  m.WczytajWszystkie();
  m.Rekord(6).Tempo = 0;  // not saved: the password's load drops it
  // The limit is five characters, not bytes: in UTF-8 the first five letters take seven bytes, but
  // one byte each once stored.
  m.ZapiszHaslo("łąka123");
  // The value is 6 again because ZapiszHaslo loads the whole file before it changes the password.
  EXPECT_EQ(m.Rekord(6).Tempo, 6);
  EXPECT_EQ(m.Rekord(1).Haslo.Utf8(), "łąka1");
  EXPECT_EQ(m.WczytajHaslo(), "łąka1");
  Plik p = CzytajBajty(Nazwa);
  // The field is a length byte, five characters in Windows-1250 and two zero bytes that complete
  // the record.
  EXPECT_EQ(Plik(p.begin() + 38064, p.begin() + 38072), (Plik{5, 0xB3, 0xB9, 'k', 'a', '1', 0, 0}));
  // Record 1 other than the password is as in the file.
  TUstawienia r1 = Odczytany(p, 1);
  TUstawienia wzor = Rozpoznawalny(1);
  wzor.Haslo.UstawUtf8("łąka1");
  EXPECT_EQ(r1, wzor);
  // The temporary file image lives until the end of the full expression, so the iterator into it
  // is still valid while the comparison runs.
  EXPECT_TRUE(std::equal(p.begin() + R, p.end(), PlikRekordow(11).begin() + R));
}

TEST(Magazyn, SkroconeIWyczyszczoneHasloNieZostawiaStarychZnakow) {
  KatalogTymczasowy kat;
  Plik plik = PlikRekordow(11);
  plik[38064] = 2;  // a file whose password field holds stale bytes past its length
  // Fills the rest of the field with a visible letter. A save that wrote just the length and the
  // new characters would leave some of them in the file.
  for (std::size_t i = 38065; i < 38072; ++i) plik[i] = 'S';
  ZapiszBajty(Nazwa, plik);
  TMagazynUstawien m;
  m.ZapiszHaslo("xy");
  Plik p = CzytajBajty(Nazwa);
  EXPECT_EQ(Plik(p.begin() + 38064, p.begin() + 38072), (Plik{2, 'x', 'y', 0, 0, 0, 0, 0}));
  m.CzyscHaslo();
  p = CzytajBajty(Nazwa);
  EXPECT_EQ(Plik(p.begin() + 38064, p.begin() + 38072), Plik(8, 0));
  EXPECT_EQ(m.WczytajHaslo(), "");
}

// Kind 1 shares its record with the password, so saving the function writes the password as well.
// ZapiszHaslo has to bring the table's record 1 up to date, or the next save of kind 1 would
// restore the old password.
TEST(Magazyn, ZapisRekorduJedenZawieraHasloZTabeli) {
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikRekordow(11));
  TMagazynUstawien m;
  m.WczytajWszystkie();
  m.ZapiszFunkcje(1);
  EXPECT_EQ(m.WczytajHaslo(), "tajne");
  m.ZapiszHaslo("nowe");
  m.Rekord(1).Tempo = 3;
  m.ZapiszFunkcje(1);
  EXPECT_EQ(m.WczytajHaslo(), "nowe");
  EXPECT_EQ(Odczytany(CzytajBajty(Nazwa), 1).Tempo, 3);
}

TEST(Magazyn, ZablokowanyPrzezInnaKopieProgramu) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: the other copy is a forked child; Windows: "
                  "ZapisAtomowy.BlokadaWykluczaDrugiMagazynTegoSamegoProcesu";
#else
  KatalogTymczasowy kat;
  Plik przed = PlikRekordow(11);
  ZapiszBajty(Nazwa, przed);
  // Another running copy holds the file (a separate process with its own lock).
  int rura[2];
  ASSERT_EQ(pipe(rura), 0);
  int zwolnij[2];
  ASSERT_EQ(pipe(zwolnij), 0);
  pid_t dziecko = fork();
  ASSERT_GE(dziecko, 0);
  if (dziecko == 0) {
    TMagazynUstawien drugi;
    drugi.Otworz();
    char c = 'x';
    if (write(rura[1], &c, 1) != 1) _exit(1);
    if (read(zwolnij[0], &c, 1) != 1) _exit(1);
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(rura[0], &c, 1), 1);
  TMagazynUstawien m;
  m.Rekord(2) = Rozpoznawalny(9);
  int kod = 0;
  EXPECT_EQ(Blad([&] { m.ZapiszFunkcje(2); }, &kod), TekstZajety);
  EXPECT_EQ(kod, 5);
  test::TLiczoneCzekanie szybko;
  m.UstawOperacje(&szybko);
  EXPECT_EQ(Blad([&] { m.WczytajHaslo(); }), TekstZajety);
  EXPECT_EQ(Blad([&] { m.ZerujPlik(); }), TekstZajety);
  EXPECT_EQ(szybko.czekano, 2 * 2000);
  m.UstawOperacje(nullptr);
  EXPECT_EQ(CzytajBajty(Nazwa), przed);  // in particular ZerujPlik emptied nothing
  ASSERT_EQ(write(zwolnij[1], "x", 1), 1);
  int status = 0;
  waitpid(dziecko, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(m.WczytajHaslo(), "tajne");  // free again once the other copy ends
  for (int f : {rura[0], rura[1], zwolnij[0], zwolnij[1]}) close(f);
#endif
}

#ifndef _WIN32
// Runs f in a child process as user nobody (when running as root) and returns
// the error text it got.
std::string JakoNobody(const std::function<void()>& f) {
  return WProcesie(f, geteuid() == 0 ? std::optional<uid_t>(65534) : std::nullopt);
}
#endif

#ifndef _WIN32
// Lessons this user may read but not change: the file 0444, the folder 0555,
// another user's 0644 file, a read-only mount. Everything that reads works,
// takes no lock and makes nothing; every write is refused and the file, its
// times and the folder stay as they were.
struct TPrzypadekOdczytu {
  const char* nazwa;
  // Prepares folder "d" holding the file; returns a reason to skip, or "".
  std::function<std::string()> przygotuj;
  std::function<void()> sprzatnij = [] {};
};
#endif

#ifndef _WIN32
bool Root() { return geteuid() == 0; }

#ifndef _WIN32
std::string Wlasciciel(const char* sciezka, uid_t u) {
  if (Root() && chown(sciezka, u, u) != 0) return "chown failed";
  return "";
}
#endif
#endif

#ifndef _WIN32
std::vector<TPrzypadekOdczytu> PrzypadkiOdczytu() {
  const uid_t nobody = 65534;  // the child of JakoNobody runs as this user when root
  return {
      {"file 0444",
       [=] {
         chmod("d", 0755);
         chmod("d/Ustawienia.rob", 0444);
         return Wlasciciel("d", nobody) + Wlasciciel("d/Ustawienia.rob", nobody);
       }},
      {"folder 0555",
       [=] {
         chmod("d/Ustawienia.rob", 0644);
         std::string w = Wlasciciel("d", nobody) + Wlasciciel("d/Ustawienia.rob", nobody);
         chmod("d", 0555);
         return w;
       }},
      {"another user's 0644 file",
       [] {
         if (!Root()) return std::string("needs root for a second user");
         chmod("d", 0755);
         chmod("d/Ustawienia.rob", 0644);
         return std::string();
       }},
      {"read-only mount",
       [] {
         if (!Root()) return std::string("needs root to mount");
         std::filesystem::rename("d", "zrodlo");
         std::filesystem::create_directory("d");
         chmod("d", 0777);
         chmod("zrodlo", 0755);  // the writes above left it root's alone
         chmod("zrodlo/Ustawienia.rob", 0666);
         if (std::system("mount --bind zrodlo d && mount -o remount,ro,bind d") != 0)
           return std::string("mount --bind is not allowed here");
         return std::string();
       },
       [] { std::system("umount d 2>/dev/null"); }},
  };
}
#endif

#ifndef _WIN32
struct TStanPliku {
  Plik bajty;
  timespec zmiana, status;
  std::vector<std::string> folder;
  bool operator==(const TStanPliku& o) const {
    return bajty == o.bajty && zmiana.tv_sec == o.zmiana.tv_sec && zmiana.tv_nsec == o.zmiana.tv_nsec &&
           status.tv_sec == o.status.tv_sec && status.tv_nsec == o.status.tv_nsec && folder == o.folder;
  }
};
#endif

#ifndef _WIN32
TStanPliku StanPliku() {
  TStanPliku w;
  w.bajty = CzytajBajty("d/Ustawienia.rob");
  struct stat st {};
  stat("d/Ustawienia.rob", &st);
  w.zmiana = st.st_mtim;
  w.status = st.st_ctim;
  for (const auto& e : std::filesystem::directory_iterator("d")) w.folder.push_back(e.path().filename());
  std::sort(w.folder.begin(), w.folder.end());
  return w;
}
#endif

TEST(Magazyn, LekcjeTylkoDoOdczytuCzytaSieANicNieZapisuje) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: modes, owners and a read-only bind mount";
#else
  const char* const plik = "d/Ustawienia.rob";
  for (const TPrzypadekOdczytu& p : PrzypadkiOdczytu()) {
    SCOPED_TRACE(p.nazwa);
    KatalogTymczasowy kat;
    std::filesystem::permissions(kat.sciezka(), std::filesystem::perms::all);
    std::filesystem::create_directory("d");
    TMagazynUstawien zapis(plik);
    zapis.ZerujPlik();
    for (int k = 1; k <= 11; ++k) {
      zapis.Rekord(0) = Rozpoznawalny(k);
      zapis.Otworz();
      zapis.ZapiszRekord(k);
      zapis.Zamknij();
    }
    zapis.ZapiszHaslo("tajne");
    std::filesystem::remove(PlikBlokady(plik));
    const std::string pomin = p.przygotuj();
    if (!pomin.empty()) {
      p.sprzatnij();
      std::cout << "[ skipped ] " << p.nazwa << ": " << pomin << "\n";
      continue;
    }
    const TStanPliku przed = StanPliku();
    const std::string wynik = JakoNobody([&] {
      TMagazynUstawien m(plik);
      auto sprawdz = [](bool ok, const char* co) {
        if (!ok) throw EBladPliku(co, 0);
      };
      sprawdz(m.TylkoDoOdczytu(), "not read-only");
      sprawdz(m.WczytajHaslo() == "tajne", "password");
      m.WczytajWszystkie();
      for (int k = 1; k <= 11; ++k) {
        TUstawienia r = Rozpoznawalny(k);
        if (k == 1) r.Haslo.UstawUtf8("tajne");
        sprawdz(m.Rekord(k) == r, "records");
      }
      std::array<TTekst<250>, 100> z;
      const std::function<void()> zapisy[] = {
          [&] { m.ZapiszFunkcje(2); },
          [&] { m.ZapiszZadania(2, z); },
          [&] { m.ZapiszTest(2, [](TUstawienia& r) { r.Pytania[0].NrDobrej = 4; }); },
          [&] { m.ZapiszHaslo("x"); },
          [&] { m.CzyscHaslo(); },
          [&] { m.ZerujPlik(); },
          [&] { m.UtworzNowy(); },
      };
      for (const auto& f : zapisy)
        sprawdz(Blad(f) == "File access denied" || Blad(f) == "File exists", "a write");
      sprawdz(m.Rekord(2) == Rozpoznawalny(2), "the table after refused saves");
    });
    EXPECT_EQ(wynik, "OK");
    EXPECT_TRUE(StanPliku() == przed) << "the file, its times or the folder changed";
    p.sprzatnij();
    chmod("d", 0755);
  }
#endif
}

// A file that can be neither read nor written is refused at every operation.
TEST(Magazyn, PlikBezOdczytuIZapisuOdmowiony) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: mode 0000 as user nobody";
#else
  KatalogTymczasowy kat;
  Plik przed = PlikRekordow(11);
  ZapiszBajty(Nazwa, przed);
  // The child's own folder (a folder others may write is refused before any file in it).
  if (Root()) {
    ASSERT_EQ(Wlasciciel(kat.sciezka().c_str(), 65534), "");
  }
  chmod(kat.sciezka().c_str(), 0700);
  chmod(Nazwa, Root() ? 0600 : 0);
  const std::function<void()> operacje[] = {
      [] { TMagazynUstawien().WczytajHaslo(); },   [] { TMagazynUstawien().WczytajWszystkie(); },
      [] { TMagazynUstawien().ZapiszFunkcje(1); }, [] { TMagazynUstawien().ZapiszHaslo("a"); },
      [] { TMagazynUstawien().ZerujPlik(); },
  };
  for (const auto& o : operacje) EXPECT_EQ(JakoNobody(o), "File access denied");
  EXPECT_FALSE(TMagazynUstawien().TylkoDoOdczytu());
  // The same child can use a file it may write: the refusal comes from the
  // permission (its own folder and file, as a shared one is refused).
  std::filesystem::create_directory("wlasny");
  ZapiszBajty("wlasny/Inny.rob", przed);
  chmod("wlasny", 0700);
  chmod("wlasny/Inny.rob", 0600);
  if (Root()) {
    ASSERT_EQ(Wlasciciel("wlasny", 65534) + Wlasciciel("wlasny/Inny.rob", 65534), "");
  }
  EXPECT_EQ(JakoNobody([] {
              TMagazynUstawien m("wlasny/Inny.rob");
              (void)m.WczytajHaslo();
            }),
            "OK");
  EXPECT_EQ(CzytajBajty(Nazwa), przed);
#endif
}

// A disk that refuses every write as full.
class TPelnyDysk : public TOperacjePliku {
 public:
  ssize_t Pisz(int, const void*, std::size_t, off_t) override {
    errno = ENOSPC;
    return -1;
  }
};

TEST(Magazyn, PelnyDyskZgloszonyAOdczytDziala) {
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikRekordow(11));
  TPelnyDysk dysk;
  TMagazynUstawien m(Nazwa, &dysk);
  EXPECT_EQ(m.WczytajHaslo(), "tajne");
  m.WczytajWszystkie();
  m.Rekord(3) = Rozpoznawalny(5);
  int kod = 0;
  EXPECT_EQ(Blad([&] { m.ZapiszFunkcje(3); }, &kod), "Disk full");
  EXPECT_EQ(kod, 101);
  EXPECT_EQ(Blad([&] { m.ZerujPlik(); }), "Disk full");
  EXPECT_EQ(Blad([&] { m.ZapiszHaslo("abc"); }), "Disk full");
  EXPECT_EQ(m.Rekord(1).Haslo.Utf8(), "abc");  // what was done before the failure stays done
  EXPECT_EQ(m.Rekord(3), Rozpoznawalny(3));    // and every kind was loaded first
  EXPECT_EQ(CzytajBajty(Nazwa), PlikRekordow(11));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // and the lock file
}

// A path that is not a regular file is refused without being opened for
// reading: a pipe with no writer would wait for ever, a device gives endless
// zeros or swallows every write, a file of /proc holds no data of its own.
TEST(Magazyn, NieZwyklyPlikOdmowionyBezOtwarcia) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: devices, pipes, /proc";
#else
  KatalogTymczasowy kat;
  ASSERT_EQ(mkfifo("potok.rob", 0600), 0);
  std::filesystem::create_symlink("/dev/zero", "zera.rob");
  const char* const sciezki[] = {"potok.rob", "zera.rob", "/dev/full", "/proc/self/status"};
  for (const char* s : sciezki) {
    SCOPED_TRACE(s);
    const std::string blad = std::string("Plik ustawień ") + s +
                             " nie jest zwykłym plikiem (to urządzenie, potok albo plik systemowy). Nic nie "
                             "zostało odczytane ani zapisane.";
    TMagazynUstawien m(s);
    int kod = 0;
    EXPECT_EQ(Blad([&] { m.WczytajWszystkie(); }, &kod), blad);
    EXPECT_EQ(kod, 5);
    EXPECT_EQ(Blad([&] { m.ZapiszFunkcje(1); }), blad);
    EXPECT_EQ(Blad([&] { m.ZerujPlik(); }), blad);
    EXPECT_EQ(Blad([&] { m.UtworzNowy(); }), "File exists");
    EXPECT_EQ(Blad([&] { CzytajPlikDoOdczytu(s); }), blad);
    EXPECT_FALSE(m.Wczytany(1));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // no lock file made
#endif
}

TEST(Magazyn, InneBledySystemuZNumerem) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: device files, symbolic link loops";
#else
  KatalogTymczasowy kat;
  struct Przypadek {
    const char* opis;
    std::function<void()> przygotuj;
    const char* plik;
    const char* tekst;
    int kod;
  };
  const Przypadek przypadki[] = {
      {"symlink loop", [] { std::filesystem::create_symlink("petla.rob", "petla.rob"); }, "petla.rob",
       "I/O error 40", 40},
      {"folder in the path is a file", [] { ZapiszBajty("zwykly", {1}); }, "zwykly/Ustawienia.rob",
       "I/O error 20", 20},
      {"a folder of that name", [] { std::filesystem::create_directory("katalog.rob"); }, "katalog.rob",
       "File access denied", 5},
  };
  for (const auto& p : przypadki) {
    p.przygotuj();
    TMagazynUstawien m(p.plik);
    int kod = 0;
    EXPECT_EQ(Blad([&] { m.WczytajWszystkie(); }, &kod), p.tekst) << p.opis;
    EXPECT_EQ(kod, p.kod) << p.opis;
  }
#endif
}

TEST(Magazyn, KrokiBezOtwarciaIZlyNumerRekordu) {
  KatalogTymczasowy kat;
  ZapiszBajty(Nazwa, PlikRekordow(11));
  TMagazynUstawien m;
  // The single steps do not open the file themselves: between Otworz and Zamknij they work on the
  // open handle, and outside that pair they report 103.
  EXPECT_EQ(Blad([&] { m.CzytajRekord(1); }), "I/O error 103");
  EXPECT_EQ(Blad([&] { m.ZapiszRekord(1); }), "I/O error 103");
  EXPECT_EQ(Blad([&] { m.Zamknij(); }), "I/O error 103");
  m.Otworz();
  // Number 0 is valid for Rekord, where it means the working copy, but the file has no such
  // record; its numbers run from 1 to 11.
  EXPECT_THROW(m.CzytajRekord(0), std::out_of_range);
  EXPECT_THROW(m.CzytajRekord(12), std::out_of_range);
  EXPECT_THROW(m.ZapiszFunkcje(12), std::out_of_range);
  EXPECT_THROW(m.Rekord(12), std::out_of_range);
  EXPECT_THROW(m.Rekord(-1), std::out_of_range);
  // The refused numbers have not disturbed the open file, and the record read lands in the working
  // copy.
  m.CzytajRekord(7);
  EXPECT_EQ(m.Rekord(0), Rozpoznawalny(7));
  m.Zamknij();
  EXPECT_FALSE(UchwytOtwarty());
}

TEST(Magazyn, UtworzNowyNieNadpisuje) {
  KatalogTymczasowy kat;
  TMagazynUstawien m;
  m.UtworzNowy();
  Plik nowy = CzytajBajty(Nazwa);
  // Zeroing straight after creation changes no byte, so both ways of starting give the same
  // default file.
  m.ZerujPlik();
  EXPECT_EQ(CzytajBajty(Nazwa), nowy);
  ZapiszBajty(Nazwa, PlikRekordow(11));
  int kod = 0;
  // Unlike ZerujPlik, UtworzNowy refuses a file that is already there, with code 80, and leaves
  // its contents alone.
  EXPECT_EQ(Blad([&] { m.UtworzNowy(); }, &kod), "File exists");
  EXPECT_EQ(kod, 80);
  EXPECT_EQ(CzytajBajty(Nazwa), PlikRekordow(11));
}

}  // namespace
}  // namespace grafinka
