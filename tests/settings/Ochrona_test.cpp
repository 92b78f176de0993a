// SPDX-License-Identifier: GPL-3.0-or-later
// A working folder is kept as a folder of keys is: a folder or file someone
// else could change is refused before anything is read or written, a link
// another user could have planted is never followed, and an earlier
// version's modes open to others become the owner's alone at the first change.
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "wspolne/PlikUstawien.h"
#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

namespace fs = std::filesystem;
using test::CzytajBajty;
using test::KatalogTymczasowy;
using Plik = std::vector<unsigned char>;

using test::ustawienia::Blad;

#ifndef _WIN32
constexpr uid_t Nauczyciel = 65534, Obcy = 65533;  // nobody, and an id with no account

bool Root() { return geteuid() == 0; }

// Runs f in a child process as user `uid` and returns the error text it got.
std::string Jako(uid_t uid, const std::function<void()>& f) { return test::ustawienia::WProcesie(f, uid); }

void Ustaw(const fs::path& p, uid_t uid, mode_t tryb) {
  ASSERT_EQ(::chown(p.c_str(), uid, uid), 0) << p;
  ASSERT_EQ(::chmod(p.c_str(), tryb), 0) << p;
}

// A file of 11 default records, made by the store.
void NowyPlik(const fs::path& p) {
  TMagazynUstawien(p).UtworzNowy();
  fs::remove(PlikBlokady(p));
}

std::string KatalogWspolny(const fs::path& k, const char* tryb) {
  return "Katalog " + k.string() + " mogą zmieniać także inni użytkownicy (uprawnienia " + tryb +
         "), więc ktoś mógłby podmienić plik ustawień. Grafinka nie zapisuje w takim katalogu. Nic nie "
         "zostało "
         "odczytane ani zapisane. Popraw to poleceniem: chmod 700 " +
         k.string();
}
std::string PlikWspolny(const fs::path& p, const char* tryb) {
  return "Plik ustawień " + p.string() + " mogą zmieniać także inni użytkownicy (uprawnienia " + tryb +
         "), więc ktoś mógłby podmienić plik ustawień. Grafinka nie zapisuje do takiego pliku. Nic nie "
         "zostało "
         "odczytane ani zapisane. Popraw to poleceniem: chmod 600 " +
         p.string();
}
std::string KatalogObcy(const fs::path& k, const std::string& kto) {
  return "Katalog " + k.string() + " należy do innego użytkownika (" + kto +
         "), więc ten mógłby podmienić plik ustawień. Grafinka nie zapisuje w takim katalogu. Nic nie "
         "zostało "
         "odczytane ani zapisane. Użyj własnego katalogu albo niech administrator przekaże ci ten: chown, a "
         "potem chmod 700 " +
         k.string();
}
std::string PlikObcy(const fs::path& p, const std::string& kto) {
  return "Plik ustawień " + p.string() + " należy do innego użytkownika (" + kto +
         "), więc ten mógłby podmienić plik ustawień. Grafinka nie zapisuje do takiego pliku. Nic nie "
         "zostało "
         "odczytane ani zapisane. Użyj własnego pliku albo niech administrator przekaże ci ten: chown, a "
         "potem "
         "chmod 600 " +
         p.string();
}
#endif

// Who writes into whose folder: each case the exact refusal, or none; a
// refused operation changes nothing and makes nothing, not even the lock file.
TEST(Ochrona, CudzyAlboOtwartyKatalogIPlikOdmowione) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: owners and modes, users by setuid";
#else
  if (!Root()) GTEST_SKIP() << "needs root to make files of other users";
  struct TPrzypadek {
    const char* nazwa;
    bool root;  // root writes, else the teacher
    uid_t wlascicielKatalogu;
    mode_t trybKatalogu;
    uid_t wlascicielPliku;
    mode_t trybPliku;
    std::function<std::string(const fs::path& k, const fs::path& p)> oczekiwany;
  };
  const TPrzypadek przypadki[] = {
      {"the teacher's 0777 folder, the file replaced by another user", false, Nauczyciel, 0777, Obcy, 0644,
       [](const fs::path& k, const fs::path&) { return KatalogWspolny(k, "0777"); }},
      {"the teacher's 0700 folder, another user's 0644 file (read-only use)", false, Nauczyciel, 0700, Obcy,
       0644, [](const fs::path&, const fs::path&) { return std::string("File access denied"); }},
      {"the teacher's own 0666 file", false, Nauczyciel, 0700, Nauczyciel, 0666,
       [](const fs::path&, const fs::path& p) { return PlikWspolny(p, "0666"); }},
      {"a sticky 1777 folder", false, Nauczyciel, 01777, Nauczyciel, 0600,
       [](const fs::path& k, const fs::path&) { return KatalogWspolny(k, "1777"); }},
      {"another user's folder the teacher's group may write", false, Obcy, 0770, Nauczyciel, 0600,
       [](const fs::path& k, const fs::path&) { return KatalogObcy(k, std::to_string(Obcy)); }},
      {"root in the teacher's 0700 folder and 0600 file", true, Nauczyciel, 0700, Nauczyciel, 0600,
       [](const fs::path&, const fs::path&) { return std::string("OK"); }},
      {"root in the teacher's folder with a third user's file", true, Nauczyciel, 0700, Obcy, 0600,
       [](const fs::path&, const fs::path& p) { return PlikObcy(p, std::to_string(Obcy)); }},
      {"root in a 0757 folder", true, Nauczyciel, 0757, Nauczyciel, 0600,
       [](const fs::path& k, const fs::path&) { return KatalogWspolny(k, "0757"); }},
      {"root's own 0620 file", true, 0, 0700, 0, 0620,
       [](const fs::path&, const fs::path& p) { return PlikWspolny(p, "0620"); }},
  };
  for (const TPrzypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    KatalogTymczasowy kat;
    ::chmod(kat.sciezka().c_str(), 0755);
    const fs::path k = kat.sciezka() / "lekcje", p = k / "Ustawienia.rob";
    fs::create_directory(k);
    NowyPlik(p);
    Ustaw(p, c.wlascicielPliku, c.trybPliku);
    Ustaw(k, c.wlascicielKatalogu, c.trybKatalogu);
    if (c.wlascicielKatalogu == Obcy) ::chown(k.c_str(), Obcy, Nauczyciel);  // the teacher's group
    const Plik przed = CzytajBajty(p);
    struct stat sp {
    }, sk{};
    ASSERT_EQ(stat(p.c_str(), &sp), 0);
    const auto haslo = [&] { TMagazynUstawien(p).ZapiszHaslo("nowe"); };
    const std::string wynik = c.root ? Blad(haslo) : Jako(Nauczyciel, haslo);
    const std::string oczekiwany = c.oczekiwany(k, p);
    EXPECT_EQ(wynik.empty() ? "OK" : wynik, oczekiwany);
    ASSERT_EQ(stat(k.c_str(), &sk), 0);
    struct stat po {};
    ASSERT_EQ(stat(p.c_str(), &po), 0);
    // Whatever the outcome, owners and modes stay as they were.
    EXPECT_EQ(po.st_uid, sp.st_uid);
    EXPECT_EQ(po.st_mode & 07777, sp.st_mode & 07777);
    EXPECT_EQ(sk.st_mode & 07777, c.trybKatalogu);
    if (oczekiwany == "OK") {
      EXPECT_NE(CzytajBajty(p), przed);
      continue;
    }
    EXPECT_EQ(CzytajBajty(p), przed) << "the password reached a file someone else could change";
    EXPECT_EQ(po.st_ino, sp.st_ino);
    EXPECT_EQ(fs::exists(PlikBlokady(p)), oczekiwany.starts_with("Plik"))
        << "only a sound folder gets a lock file";
    // The same refusal before any read, except where the file is only read.
    const std::string odczyt = [&] {
      const auto f = [&] { (void)TMagazynUstawien(p).WczytajHaslo(); };
      return c.root ? Blad(f) : Jako(Nauczyciel, f);
    }();
    EXPECT_EQ(odczyt.empty() ? "OK" : odczyt, oczekiwany == "File access denied" ? "OK" : oczekiwany);
  }
#endif
}

// Root's import through a link another user planted in his own folder: the
// link is not followed, the file it points at stays as it was; read-only use
// refuses it too. A link in root's own folder, or in a sticky folder but of
// its owner, is followed as ever.
TEST(Ochrona, DowiazanieWCudzymKataloguNieJestSledzone) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: symbolic links of other users";
#else
  if (!Root()) GTEST_SKIP() << "needs root to make files of other users";
  KatalogTymczasowy kat;
  ::chmod(kat.sciezka().c_str(), 0755);
  const fs::path cel = kat.sciezka() / "cel.rob", k = kat.sciezka() / "uczen";
  NowyPlik(cel);
  const Plik przed = CzytajBajty(cel);
  fs::create_directory(k);
  Ustaw(k, Nauczyciel, 0755);
  fs::create_symlink(cel, k / "Ustawienia.rob");
  ASSERT_EQ(::lchown((k / "Ustawienia.rob").c_str(), Nauczyciel, Nauczyciel), 0);
  const std::string odmowa = (k / "Ustawienia.rob").string() + " jest dowiązaniem symbolicznym w katalogu " +
                             k.string() +
                             ", który należy do innego użytkownika albo w którym mogą pisać inni, więc "
                             "Grafinka za nim nie idzie: ktoś "
                             "mógłby nim skierować zapis do innego pliku. Nic nie zostało odczytane ani "
                             "zapisane. Podaj ścieżkę bez tego "
                             "dowiązania.";
  TLekcja l;
  l.Rodzaj = 5;
  l.Zadania[0].UstawUtf8("Zadanie");
  EXPECT_EQ(Blad([&] {
              TMagazynUstawien m(k / "Ustawienia.rob");
              ImportujLekcje(m, {l});
            }),
            odmowa);
  EXPECT_EQ(Blad([&] { TMagazynUstawien(k / "Ustawienia.rob").ZerujPlik(); }), odmowa);
  EXPECT_EQ(Blad([&] { (void)CzytajPlikDoOdczytu(k / "Ustawienia.rob"); }), odmowa);
  // A folder on the way that is such a link is refused the same way.
  fs::create_directory(kat.sciezka() / "prawdziwy");
  fs::create_directory_symlink(kat.sciezka() / "prawdziwy", k / "podkatalog");
  ASSERT_EQ(::lchown((k / "podkatalog").c_str(), Nauczyciel, Nauczyciel), 0);
  EXPECT_NE(Blad([&] {
              TMagazynUstawien(k / "podkatalog" / "Ustawienia.rob").UtworzNowy();
            }).find((k / "podkatalog").string() + " jest dowiązaniem symbolicznym w katalogu "),
            std::string::npos);
  EXPECT_FALSE(fs::exists(kat.sciezka() / "prawdziwy" / "Ustawienia.rob"));
  EXPECT_EQ(CzytajBajty(cel), przed);
  EXPECT_TRUE(fs::is_empty(kat.sciezka() / "prawdziwy"));

  // A sticky folder everybody may write: another user's link is refused,
  // one of root's own is followed.
  const fs::path tmp = kat.sciezka() / "tmp";
  fs::create_directory(tmp);
  ::chmod(tmp.c_str(), 01777);
  fs::create_symlink(cel, tmp / "jego.rob");
  ASSERT_EQ(::lchown((tmp / "jego.rob").c_str(), Nauczyciel, Nauczyciel), 0);
  fs::create_symlink(cel, tmp / "moj.rob");
  EXPECT_NE(Blad([&] { (void)TMagazynUstawien(tmp / "jego.rob").WczytajHaslo(); }).find("jest dowiązaniem"),
            std::string::npos);
  EXPECT_EQ(Blad([&] { (void)CzytajPlikDoOdczytu(tmp / "moj.rob"); }), "");
  // A link in root's own folder is followed, and the change lands behind it.
  fs::create_symlink(cel, kat.sciezka() / "dowiazanie.rob");
  TMagazynUstawien(kat.sciezka() / "dowiazanie.rob").ZapiszHaslo("abc");
  EXPECT_TRUE(fs::is_symlink(kat.sciezka() / "dowiazanie.rob"));
  EXPECT_EQ(TMagazynUstawien(cel).WczytajHaslo(), "abc");
#endif
}

// An earlier version's 0644 file in a 0755 folder: reading changes nothing;
// the first change makes both the owner's alone, with one note, and the next
// one says nothing. A folder shared on purpose keeps its modes.
TEST(Ochrona, StareTrybyZaostrzonePrzyPierwszejZmianie) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: modes (Windows keeps its ACLs as they are)";
#else
  for (const bool wspolny : {false, true}) {
    SCOPED_TRACE(wspolny ? "shared on purpose" : "the user's own");
    KatalogTymczasowy kat;
    const fs::path k = kat.sciezka() / "grafinka", p = k / "Ustawienia.rob";
    fs::create_directory(k);
    NowyPlik(p);
    ::chmod(p.c_str(), 0644);
    ::chmod(k.c_str(), 0755);
    TMagazynUstawien m(p);
    m.ZachowajTryby(wspolny);
    std::string uwagi;
    m.UstawUwageBezBlokady([&](const std::string& t) { uwagi += t + "\n"; });
    auto tryb = [](const fs::path& x) {
      struct stat st {};
      stat(x.c_str(), &st);
      return st.st_mode & 07777;
    };
    m.WczytajWszystkie();
    (void)m.WczytajHaslo();
    EXPECT_EQ(tryb(p), 0644u);
    EXPECT_EQ(tryb(k), 0755u);
    m.ZapiszHaslo("abc");
    EXPECT_EQ(tryb(p), wspolny ? 0644u : 0600u);
    EXPECT_EQ(tryb(k), wspolny ? 0755u : 0700u);
    EXPECT_EQ(uwagi, wspolny ? ""
                             : "Odebrano innym użytkownikom dostęp do pliku ustawień " + p.string() +
                                   " (było 0644, jest 0600) i do katalogu " + k.string() +
                                   " (było 0755, jest 0700): plik ustawień zawiera hasło nauczyciela.\n");
    uwagi.clear();
    m.ZapiszFunkcje(5);
    EXPECT_EQ(uwagi, "");
    EXPECT_EQ(m.WczytajHaslo(), "abc");
  }
#endif
}

// A file system that keeps no modes (FAT) refuses even the owner's chmod
// with EPERM: the save goes through, the modes stay as it shows them, and
// nothing is said at every save.
class TBezTrybow : public TOperacjePliku {
 public:
  int ZmienTryb(int fd, int tryb) override {
    if ((tryb & 077) == 0) {
      errno = EPERM;
      return -1;
    }
    return TOperacjePliku::ZmienTryb(fd, tryb);
  }
};

TEST(Ochrona, SystemPlikowBezTrybowNieZatrzymujeZapisu) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: modes";
#else
  KatalogTymczasowy kat;
  const fs::path k = kat.sciezka() / "pendrive", p = k / "Ustawienia.rob";
  fs::create_directory(k);
  NowyPlik(p);
  ::chmod(p.c_str(), 0644);
  ::chmod(k.c_str(), 0755);
  TBezTrybow fat;
  TMagazynUstawien m(p, &fat);
  std::string uwagi;
  m.UstawUwageBezBlokady([&](const std::string& t) { uwagi += t + "\n"; });
  m.ZapiszHaslo("abc");
  EXPECT_EQ(m.WczytajHaslo(), "abc");
  struct stat sp {
  }, sk{};
  ASSERT_EQ(stat(p.c_str(), &sp), 0);
  ASSERT_EQ(stat(k.c_str(), &sk), 0);
  EXPECT_EQ(sp.st_mode & 07777, 0644u);
  EXPECT_EQ(sk.st_mode & 07777, 0755u);
  EXPECT_EQ(uwagi, "");
#endif
}

// Windows: the folder's DACL decides. Under Wine drive Z: is the Unix root,
// and the 1777 mode of /tmp comes as an entry that lets Everyone write.
TEST(Ochrona, KatalogKtoryMozeZmieniacKazdyOdmowionyNaWindows) {
#ifndef _WIN32
  GTEST_SKIP() << "Windows only: the ACL of a folder everybody may write";
#else
  if (!::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
    GTEST_SKIP() << "Wine only: a folder whose ACL lets Everyone write is Wine's /tmp";
  const fs::path tmp = "Z:\\tmp";
  const fs::path p = tmp / ("grafinka-ochrona-" + std::to_string(::GetCurrentProcessId()) + ".rob");
  EXPECT_EQ(
      Blad([&] { TMagazynUstawien(p).UtworzNowy(); }),
      "Katalog Z:\\tmp mogą zmieniać także inni użytkownicy (pozwala na to lista uprawnień), więc ktoś "
      "mógłby "
      "podmienić plik ustawień. Grafinka nie zapisuje w takim katalogu. Nic nie zostało odczytane ani "
      "zapisane. Popraw to we właściwościach katalogu (karta Zabezpieczenia): prawo zapisu tylko dla siebie, "
      "SYSTEMU i Administratorów.");
  EXPECT_FALSE(fs::exists(p));
  EXPECT_FALSE(fs::exists(PlikBlokady(p)));
  // The user's own folders are not refused.
  KatalogTymczasowy kat;
  EXPECT_EQ(Blad([&] { TMagazynUstawien("U.rob").UtworzNowy(); }), "");
  EXPECT_EQ(Blad([&] { TMagazynUstawien("U.rob").ZapiszHaslo("abc"); }), "");
#endif
}

}  // namespace
}  // namespace grafinka
