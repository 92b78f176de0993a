// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program: `cmake --install` into a staging folder, the menu
// entries and metainfo as the desktop's own validators see them, the
// installed grafinka starting on a virtual screen from a fresh home, and the
// Debian package with its contents and lintian's verdict.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "settings/Lekcja.h"
#include "settings/Ustawienia.h"
#include "wspolne/Drzewo.h"
#include "wspolne/Pomoc.h"

namespace grafinka::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Tresc(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

struct TWynik {
  int kod = -1;
  std::string wyjscie;  // stdout and stderr together
};

// A started process; `wyjscie` collects its stdout and stderr.
struct TProces {
  pid_t pid = -1;
  fs::path wyjscie;

  int Czekaj() {
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid) {
      pid = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return -1;
  }
  bool Dziala() {
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, WNOHANG) == 0;
  }
  void Zakoncz() {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    Czekaj();
  }
};

// Starts argv[0] (looked up in PATH) with exactly the environment `env`,
// optionally as user nobody.
TProces Uruchom(std::vector<std::string> argv, const std::vector<std::string>& env, const fs::path& wyjscie,
                bool jakoNobody = false) {
  std::vector<char*> a, e;
  for (auto& s : argv) a.push_back(s.data());
  a.push_back(nullptr);
  std::vector<std::string> kopia = env;
  for (auto& s : kopia) e.push_back(s.data());
  e.push_back(nullptr);
  TProces p;
  p.wyjscie = wyjscie;
  p.pid = ::fork();
  if (p.pid == 0) {
    const int fd = ::open(wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) ::_exit(126);
    ::close(fd);
    ::setpgid(0, 0);
    if (jakoNobody && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
    ::execvpe(a[0], a.data(), e.data());
    ::_exit(127);
  }
  return p;
}

const std::string Sciezka = "PATH=/usr/local/bin:/usr/bin:/bin";

TWynik Wykonaj(std::vector<std::string> argv, std::vector<std::string> env = {}) {
  if (std::none_of(env.begin(), env.end(), [](const std::string& z) { return z.starts_with("PATH="); }))
    env.push_back(Sciezka);
  env.push_back("LC_ALL=C.UTF-8");
  const fs::path plik = fs::temp_directory_path() / ("grafinka-wyjscie-" + std::to_string(::getpid()));
  TProces p = Uruchom(std::move(argv), env, plik);
  TWynik w;
  w.kod = p.Czekaj();
  w.wyjscie = Tresc(plik);
  fs::remove(plik);
  return w;
}

// The build installed once for all tests, as a package would lay it out.
class Instalacja : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    katalog_ = new KatalogTymczasowy(false);
    fs::permissions(katalog_->sciezka(), fs::perms(0755));  // user nobody runs the installed program too
    const TWynik w = Wykonaj({"cmake", "--install", GRAFINKA_BUDOWA, "--prefix", "/usr"},
                             {"DESTDIR=" + Korzen().string(), "HOME=" + katalog_->sciezka().string()});
    instalacja_ = w.kod == 0 ? "" : w.wyjscie;
  }
  static void TearDownTestSuite() {
    delete katalog_;
    katalog_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(instalacja_, "") << "cmake --install failed"; }

  static fs::path Korzen() { return katalog_->sciezka() / "korzen"; }
  static fs::path Usr() { return Korzen() / "usr"; }

  static KatalogTymczasowy* katalog_;
  static std::string instalacja_;
};
KatalogTymczasowy* Instalacja::katalog_ = nullptr;
std::string Instalacja::instalacja_;

// What an installed Grafinka consists of (paths under the prefix).
const char* const Pliki[] = {
    "bin/grafinka",
    "bin/grafinka-pelna",
    "bin/grafinka-plik",
    "share/applications/pl.grafinka.Grafinka.desktop",
    "share/applications/pl.grafinka.GrafinkaPelna.desktop",
    "share/metainfo/pl.grafinka.Grafinka.metainfo.xml",
    "share/icons/hicolor/48x48/apps/grafinka.png",
    "share/icons/hicolor/64x64/apps/grafinka.png",
    "share/icons/hicolor/128x128/apps/grafinka.png",
    "share/icons/hicolor/256x256/apps/grafinka.png",
    "share/icons/hicolor/scalable/apps/grafinka.svg",
    "share/man/man1/grafinka.1.gz",
    "share/man/man1/grafinka-pelna.1.gz",
    "share/man/man1/grafinka-plik.1.gz",
    "share/man/pl/man1/grafinka.1.gz",
    "share/man/pl/man1/grafinka-pelna.1.gz",
    "share/man/pl/man1/grafinka-plik.1.gz",
    "share/doc/grafinka/README.md",
    "share/doc/grafinka/LICENSE",
    "share/doc/grafinka/copyright",
    "share/doc/grafinka/changelog.Debian.gz",
    "share/grafinka/lekcje/README.md",
    "share/grafinka/lekcje/01-liniowa.txt",
    "share/grafinka/lekcje/05-sinusoida.txt",
    "share/grafinka/lekcje/11-logarytmiczna.txt",
    "share/grafinka/etykiety/SX.bmp",
    "share/grafinka/etykiety/Pi1.bmp",
    "share/grafinka/tlumaczenia/qtbase_pl.qm",
};

TEST_F(Instalacja, KladzieProgramyDaneWpisyMenuIkonyIDokumentacje) {
  for (const char* p : Pliki) EXPECT_TRUE(fs::exists(Usr() / p)) << p;
  // Every label bitmap of the build goes, with any larger-scale variant.
  for (const auto& e : fs::directory_iterator(fs::path(GRAFINKA_BUDOWA) / "etykiety"))
    if (e.path().extension() == ".bmp") {
      EXPECT_EQ(Tresc(Usr() / "share/grafinka/etykiety" / e.path().filename()), Tresc(e.path()))
          << e.path().filename();
    }
  // The icon files have the size their folder names.
  for (int bok : {48, 64, 128, 256}) {
    const std::string png = Tresc(Usr() / "share/icons/hicolor" /
                                  (std::to_string(bok) + "x" + std::to_string(bok)) / "apps/grafinka.png");
    ASSERT_GT(png.size(), 24u);
    auto liczba = [&](size_t od) {
      return (static_cast<unsigned char>(png[od]) << 24) | (static_cast<unsigned char>(png[od + 1]) << 16) |
             (static_cast<unsigned char>(png[od + 2]) << 8) | static_cast<unsigned char>(png[od + 3]);
    };
    EXPECT_EQ(liczba(16), static_cast<unsigned>(bok));
    EXPECT_EQ(liczba(20), static_cast<unsigned>(bok));
  }
  // The full edition's manual page is the trigonometric edition's.
  EXPECT_EQ(fs::read_symlink(Usr() / "share/man/man1/grafinka-pelna.1.gz"), "grafinka.1.gz");
}

TEST_F(Instalacja, WpisyMenuIMetainfoPrzechodzaWalidatoryPulpitu) {
  for (const char* p : {"pl.grafinka.Grafinka.desktop", "pl.grafinka.GrafinkaPelna.desktop"}) {
    const TWynik w = Wykonaj({"desktop-file-validate", (Usr() / "share/applications" / p).string()});
    EXPECT_EQ(w.kod, 0) << w.wyjscie;
    // Not even a hint: one main category, so the entry sits in one menu only.
    EXPECT_EQ(w.wyjscie, "") << w.wyjscie;
    const std::string t = Tresc(Usr() / "share/applications" / p);
    for (const char* klucz : {"\nName=", "\nGenericName[pl]=", "\nComment[pl]=", "\nComment=",
                              "\nCategories=Education;Math;\n", "\nKeywords[pl]=", "\nIcon=grafinka\n"})
      EXPECT_NE(t.find(klucz), std::string::npos) << p << ": " << klucz;
    // The window's class as the platform gives it is the program's own name (WM_CLASS "grafinka",
    // "Grafinka").
    const auto exec = t.find("\nExec=");
    ASSERT_NE(exec, std::string::npos);
    const std::string program = t.substr(exec + 6, t.find('\n', exec + 1) - exec - 6);
    EXPECT_NE(t.find("\nStartupWMClass=" + program + "\n"), std::string::npos) << p;
  }
  const fs::path meta = Usr() / "share/metainfo/pl.grafinka.Grafinka.metainfo.xml";
  const TWynik w = Wykonaj({"appstreamcli", "validate", "--no-net", meta.string()});
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  const std::string m = Tresc(meta);
  EXPECT_NE(m.find("<p xml:lang=\"pl\">"), std::string::npos);
  EXPECT_NE(m.find("<screenshot type=\"default\">"), std::string::npos);
  for (const char* wpis : {"pl.grafinka.Grafinka.desktop", "pl.grafinka.GrafinkaPelna.desktop"})
    EXPECT_NE(m.find(std::string("<launchable type=\"desktop-id\">") + wpis), std::string::npos) << wpis;
}

// English by default, naming the Polish pages; both tell of every command and option.
TEST_F(Instalacja, StronyPodrecznikaCzytajaSieBezOstrzezen) {
  struct TJezyk {
    const char* katalog;
    const char* naglowek;
  };
  for (const TJezyk j : {TJezyk{"share/man/man1", "NAME"}, TJezyk{"share/man/pl/man1", "NAZWA"}}) {
    for (const char* s : {"grafinka.1.gz", "grafinka-pelna.1.gz", "grafinka-plik.1.gz"}) {
      SCOPED_TRACE(std::string(j.katalog) + "/" + s);
      const TWynik w = Wykonaj({"man", "--warnings", "-E", "UTF-8", "-l", (Usr() / j.katalog / s).string()},
                               {"MANWIDTH=200", "HOME=/nonexistent"});
      EXPECT_EQ(w.kod, 0);
      EXPECT_NE(w.wyjscie.find(j.naglowek), std::string::npos);
      // Warnings of groff come as "<standard input>:LINE: warning ...".
      EXPECT_EQ(w.wyjscie.find("warning"), std::string::npos) << w.wyjscie;
      const bool narzedzie = std::string(s) == "grafinka-plik.1.gz";
      const std::vector<std::string> musi =
          narzedzie ? std::vector<std::string>{"pokaz FILE [--klucz]", "haslo --zeruj", "drukuj", "--version",
                                               "/etc/grafinka/grafinka.conf"}
                    : std::vector<std::string>{"--katalog", "--skala", "/etc/grafinka/lekcje/",
                                               "grafinka.conf", ".Ustawienia.rob.blokada"};
      for (std::string m : musi) {
        if (std::string(j.naglowek) == "NAZWA" && m.starts_with("pokaz FILE")) m = "pokaz PLIK [--klucz]";
        EXPECT_NE(w.wyjscie.find(m), std::string::npos) << m;
      }
      if (std::string(j.naglowek) == "NAME") {
        EXPECT_NE(w.wyjscie.find(narzedzie ? "man -L pl grafinka-plik" : "man -L pl grafinka"),
                  std::string::npos);
      }
    }
  }
}

// A virtual screen for the installed program; the tests look for its windows
// the way a user would see them.
class Ekran {
 public:
  Ekran() {
    int rura[2];
    if (::pipe(rura) != 0) return;
    const std::string fd = std::to_string(rura[1]);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(rura[0]);
      const int nic = ::open("/dev/null", O_WRONLY);
      ::dup2(nic, 1);
      ::dup2(nic, 2);
      // -noreset: without it the server resets when its last client leaves, and
      // a program started in that moment cannot connect.
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
               "-ac", "-noreset", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(rura[1]);
    std::string nr;
    char c;
    while (::read(rura[0], &c, 1) == 1 && c != '\n') nr += c;
    ::close(rura[0]);
    if (!nr.empty()) ekran_ = ":" + nr;
  }
  ~Ekran() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Nazwa() const { return ekran_; }

  // Visible windows titled exactly `tytul`, in stacking order.
  std::vector<std::string> Okna(const std::string& tytul) const {
    const TWynik w =
        Wykonaj({"xdotool", "search", "--onlyvisible", "--name", "^" + tytul + "$"}, {"DISPLAY=" + ekran_});
    std::vector<std::string> okna;
    std::istringstream s(w.wyjscie);
    for (std::string l; std::getline(s, l);)
      if (!l.empty() && std::all_of(l.begin(), l.end(), ::isdigit)) okna.push_back(l);
    return okna;
  }
  std::string Rozmiar(const std::string& okno) const {
    const TWynik w = Wykonaj({"xdotool", "getwindowgeometry", okno}, {"DISPLAY=" + ekran_});
    const auto i = w.wyjscie.find("Geometry: ");
    return i == std::string::npos ? "" : w.wyjscie.substr(i + 10, w.wyjscie.find('\n', i) - i - 10);
  }
  void Klawisz(const std::string& okno, const std::string& klawisz) const {
    Wykonaj({"xdotool", "key", "--window", okno, klawisz}, {"DISPLAY=" + ekran_});
  }

 private:
  pid_t pid_ = -1;
  std::string ekran_;
};

class ZainstalowanyProgram : public Instalacja {
 protected:
  void SetUp() override {
    Instalacja::SetUp();
    ASSERT_FALSE(ekran_.Nazwa().empty()) << "Xvfb did not start";
    dom_ = katalog_->sciezka() /
           ("dom-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directory(dom_);
    fs::create_directory(dom_ / "run");
    fs::permissions(dom_ / "run", fs::perms(0700));
  }
  void TearDown() override { program_.Zakoncz(); }

  // A user's session on the screen: a fresh home, no XDG_DATA_HOME.
  std::vector<std::string> Srodowisko() const {
    return {Sciezka,
            "HOME=" + dom_.string(),
            "DISPLAY=" + ekran_.Nazwa(),
            "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + (dom_ / "run").string(),
            "LANG=C.UTF-8"};
  }

  // Waits until a window titled "Grafinka" shows, or the program ends.
  std::vector<std::string> CzekajNaOkno(size_t ile = 1) {
    for (auto koniec = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < koniec;) {
      const auto okna = ekran_.Okna("Grafinka");
      if (okna.size() >= ile || !program_.Dziala()) return okna;
      std::this_thread::sleep_for(100ms);
    }
    return {};
  }

  Ekran ekran_;
  fs::path dom_;
  TProces program_;
};

TEST_F(ZainstalowanyProgram, PierwszyStartZMenuPrzygotowujeKatalogADrugiNicNieZmienia) {
  const fs::path k = dom_ / ".local/share/grafinka";
  program_ = Uruchom({(Usr() / "bin/grafinka").string()}, Srodowisko(), dom_ / "wyjscie1");
  const auto okna = CzekajNaOkno();
  ASSERT_EQ(okna.size(), 1u) << Tresc(dom_ / "wyjscie1");
  // 800 x 560 at the automatic scale of a 1280 x 800 screen, 1.25.
  EXPECT_EQ(ekran_.Rozmiar(okna[0]), "1000x700") << "the title window";
  program_.Zakoncz();

  struct stat st;
  ASSERT_EQ(::stat(k.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  ASSERT_EQ(::stat((k / "Ustawienia.rob").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  // The eleven installed lessons, each in its kind's record; no password.
  TMagazynUstawien m(k / "Ustawienia.rob");
  m.WczytajWszystkie();
  EXPECT_EQ(m.Rekord(1).Haslo.Dlugosc, 0);
  std::set<int> rodzaje;
  for (const auto& e : fs::directory_iterator(Usr() / "share/grafinka/lekcje")) {
    if (e.path().extension() != ".txt") continue;
    for (const TLekcja& l : CzytajLekcje(Tresc(e.path()), e.path().string())) {
      rodzaje.insert(l.Rodzaj);
      EXPECT_TRUE(m.Rekord(l.Rodzaj).Zadania == l.Zadania) << e.path().filename();
      EXPECT_TRUE(m.Rekord(l.Rodzaj).Pytania == l.Pytania) << e.path().filename();
    }
  }
  EXPECT_EQ(rodzaje.size(), 11u);
  for (const auto& e : fs::directory_iterator(Usr() / "share/grafinka/etykiety"))
    EXPECT_EQ(Tresc(k / e.path().filename()), Tresc(e.path())) << e.path().filename();

  // The second start, of the other edition, finds everything and writes nothing.
  const auto przed = StanDrzewa(dom_ / ".local");
  program_ = Uruchom({(Usr() / "bin/grafinka-pelna").string()}, Srodowisko(), dom_ / "wyjscie2");
  ASSERT_EQ(CzekajNaOkno().size(), 1u) << Tresc(dom_ / "wyjscie2");
  program_.Zakoncz();
  EXPECT_TRUE(StanDrzewa(dom_ / ".local") == przed);
  EXPECT_EQ(Tresc(dom_ / "wyjscie2"), "");
}

// A folder the user cannot write: the reason on stderr and in a box on the
// screen, exit code 1 once the box is closed, and the folder as it was.
TEST_F(ZainstalowanyProgram, KatalogTylkoDoOdczytuKonczyStartKodemJeden) {
  const fs::path k = dom_ / "tylko-do-odczytu";
  fs::create_directory(k);
  fs::permissions(k, fs::perms(0555));
  fs::permissions(dom_, fs::perms(0755));
  fs::permissions(dom_ / "run", fs::perms(0777));
  program_ = Uruchom({(Usr() / "bin/grafinka").string(), "--katalog", k.string()}, Srodowisko(),
                     dom_ / "wyjscie", true);
  const auto okna = CzekajNaOkno();
  ASSERT_EQ(okna.size(), 1u) << Tresc(dom_ / "wyjscie");
  EXPECT_NE(ekran_.Rozmiar(okna[0]), "1000x700") << "a message box, not the title window";
  ekran_.Klawisz(okna[0], "Return");
  EXPECT_EQ(program_.Czekaj(), 1);
  const std::string wyjscie = Tresc(dom_ / "wyjscie");
  EXPECT_NE(
      wyjscie.find("Grafinka: Nie można zapisać w katalogu roboczym " + k.string() + ": brak uprawnień.\n"),
      std::string::npos)
      << wyjscie;
  EXPECT_TRUE(fs::is_empty(k));
}

// The Debian package: built by CPack from this build, holding the installed
// files, with no error from lintian.
TEST_F(Instalacja, PakietDebianaMaPlikiIPrzechodziLintiana) {
  const fs::path out = katalog_->sciezka() / "pakiet";
  TWynik w = Wykonaj({"cpack", "--config", GRAFINKA_BUDOWA "/CPackConfig.cmake", "-B", out.string()},
                     {"HOME=" + katalog_->sciezka().string()});
  ASSERT_EQ(w.kod, 0) << w.wyjscie;
  std::vector<fs::path> deb;
  for (const auto& e : fs::directory_iterator(out))
    if (e.path().extension() == ".deb") deb.push_back(e.path());
  ASSERT_EQ(deb.size(), 1u);
  EXPECT_TRUE(deb[0].filename().string().starts_with("grafinka_")) << deb[0];
  EXPECT_TRUE(deb[0].filename().string().ends_with("_amd64.deb")) << deb[0];

  w = Wykonaj({"dpkg-deb", "--contents", deb[0].string()});
  ASSERT_EQ(w.kod, 0) << w.wyjscie;
  for (const char* p : Pliki) EXPECT_NE(w.wyjscie.find(std::string(" ./usr/") + p), std::string::npos) << p;

  w = Wykonaj({"dpkg-deb", "--field", deb[0].string(), "Depends"});
  for (const char* zaleznosc : {"libqt6widgets6", "libc6", "fonts-liberation"})
    EXPECT_NE(w.wyjscie.find(zaleznosc), std::string::npos) << w.wyjscie;

  w = Wykonaj({"dpkg-deb", "--field", deb[0].string(), "Recommends"});
  EXPECT_NE(w.wyjscie.find("qt6-translations-l10n"), std::string::npos) << w.wyjscie;

  w = Wykonaj({"lintian", "--fail-on", "error", deb[0].string()}, {"HOME=" + katalog_->sciezka().string()});
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_EQ(w.wyjscie.find("\nE: "), std::string::npos) << w.wyjscie;
  EXPECT_FALSE(w.wyjscie.starts_with("E: ")) << w.wyjscie;
}

// --- The computer room: real accounts --------------------------------------

// Where useradd, groupadd and dpkg's helpers (ldconfig) are; Wykonaj's PATH comes after it.
const std::string SciezkaAdministratora = "PATH=/usr/local/sbin:/usr/sbin:/sbin:/usr/local/bin:/usr/bin:/bin";

// A user or group made for one test, with a name no other run uses (several
// worktrees run the suite at once), removed again however the test ends.
class TKonto {
 public:
  // A group when `grupa` is true; otherwise a user in `grupy` (comma-separated
  // names, may be empty) with the home `dom`, made from `szkielet` when given.
  TKonto(const std::string& rola, bool grupa, const std::string& grupy = {}, const fs::path& dom = {},
         const fs::path& szkielet = {}) {
    static int licznik = 0;
    nazwa_ = "g25" + rola + std::to_string(::getpid() % 100000) + "x" + std::to_string(++licznik);
    grupa_ = grupa;
    std::vector<std::string> a;
    if (grupa) {
      a = {"groupadd", nazwa_};
    } else {
      a = {"useradd", "-d", dom.string(), "-s", "/usr/sbin/nologin", "-U"};
      if (!grupy.empty()) a.insert(a.end(), {"-G", grupy});
      if (!szkielet.empty()) a.insert(a.end(), {"-m", "-k", szkielet.string()});
      a.push_back(nazwa_);
    }
    const TWynik w = Wykonaj(a, {SciezkaAdministratora});
    blad_ = w.kod == 0 ? "" : w.wyjscie;
    if (!grupa && blad_.empty()) {
      const TWynik id = Wykonaj({"id", "-u", nazwa_});
      uid_ = std::stoi(id.wyjscie);
      gid_ = std::stoi(Wykonaj({"id", "-g", nazwa_}).wyjscie);
      if (szkielet.empty()) {
        fs::create_directories(dom);
        ::chown(dom.c_str(), uid_, gid_);
        ::chmod(dom.c_str(), 0700);
      }
    }
  }
  ~TKonto() {
    if (blad_.empty()) Wykonaj({grupa_ ? "groupdel" : "userdel", nazwa_}, {SciezkaAdministratora});
  }
  TKonto(const TKonto&) = delete;
  TKonto& operator=(const TKonto&) = delete;
  const std::string& Nazwa() const { return nazwa_; }
  const std::string& Blad() const { return blad_; }
  uid_t Uid() const { return uid_; }
  gid_t Gid() const { return gid_; }
  // argv run as this user, with the groups the system gives the user.
  std::vector<std::string> Jako(std::vector<std::string> argv) const {
    argv.insert(argv.begin(), {"setpriv", "--reuid=" + std::to_string(uid_),
                               "--regid=" + std::to_string(gid_), "--init-groups"});
    return argv;
  }

 private:
  std::string nazwa_, blad_;
  bool grupa_ = false;
  uid_t uid_ = 0;
  gid_t gid_ = 0;
};

const char* const LekcjaSzkoly =
    "=== RODZAJ 5: Sinusoida ===\n--- ZADANIA ---\nLekcja naszej szkoły.\n--- TEST ---\n"
    "PYTANIE: Ile wynosi sin 90°?\nA: 0\nB: 1\nC: -1\nD: 2\nDOBRA: B\n";

class Pracownia : public ZainstalowanyProgram {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "accounts are made with useradd, which needs root";
    if (Wykonaj({"sh", "-c", "command -v useradd && command -v setpriv"}, {SciezkaAdministratora}).kod != 0)
      GTEST_SKIP() << "useradd or setpriv is missing";
    ZainstalowanyProgram::SetUp();
    fs::permissions(dom_, fs::perms(0755));
    szkola_ = Korzen() / "etc/grafinka";
    fs::create_directories(szkola_ / "lekcje");
  }
  void TearDown() override {
    ZainstalowanyProgram::TearDown();
    std::error_code ec;
    fs::remove_all(Korzen() / "etc", ec);
  }
  // A user's session of `konto` with home `dom`.
  std::vector<std::string> Sesja(const TKonto& konto, const fs::path& dom) const {
    fs::create_directories(dom / "run");
    ::chown(dom.c_str(), konto.Uid(), konto.Gid());
    ::chown((dom / "run").c_str(), konto.Uid(), konto.Gid());
    ::chmod((dom / "run").c_str(), 0700);
    std::vector<std::string> e = Srodowisko();
    for (auto& z : e) {
      if (z.starts_with("HOME=")) z = "HOME=" + dom.string();
      if (z.starts_with("XDG_RUNTIME_DIR=")) z = "XDG_RUNTIME_DIR=" + (dom / "run").string();
    }
    return e;
  }
  // Starts the installed program as `konto`, waits for its title window and
  // says whether exactly that one window (no box) is on the screen.
  std::string Start(const TKonto& konto, const fs::path& dom, const std::string& wyjscie,
                    std::vector<std::string> opcje = {}) {
    std::vector<std::string> a = {(Usr() / "bin/grafinka").string(), "--skala", "1"};
    a.insert(a.end(), opcje.begin(), opcje.end());
    program_ = Uruchom(konto.Jako(a), Sesja(konto, dom), dom_ / wyjscie);
    const auto okna = CzekajNaOkno();
    std::this_thread::sleep_for(500ms);  // a box would come right after the window
    const auto teraz = ekran_.Okna("Grafinka");
    if (okna.size() != 1 || teraz.size() != 1)
      return "windows titled Grafinka: " + std::to_string(teraz.size()) + "\n" + Tresc(dom_ / wyjscie);
    okno_ = teraz[0];
    return "";
  }
  TWynik Narzedzie(const TKonto& konto, std::vector<std::string> a, const std::string& wejscie = {}) {
    a.insert(a.begin(), (Usr() / "bin/grafinka-plik").string());
    const fs::path we = dom_ / "wejscie";
    std::ofstream(we) << wejscie;
    std::string polecenie;
    for (const auto& x : konto.Jako(a)) polecenie += "'" + x + "' ";
    return Wykonaj({"sh", "-c", polecenie + "< '" + we.string() + "'"});
  }

  fs::path szkola_;
  std::string okno_;
};

// Routes 1 and 2 with a teacher in the editing group and a pupil outside it:
// the school's lesson reaches the shared folder at the teacher's first start;
// the pupil runs it read-only with no box and nothing written, sees no key by
// any route of the tool, and the teacher still edits.
TEST_F(Pracownia, UczenNaWspolnymKatalogu) {
  const TKonto nauczyciele("n", true);
  ASSERT_EQ(nauczyciele.Blad(), "");
  const TKonto nauczyciel("t", false, nauczyciele.Nazwa(), dom_ / "nauczyciel");
  const TKonto uczen("u", false, {}, dom_ / "uczen");
  ASSERT_EQ(nauczyciel.Blad(), "");
  ASSERT_EQ(uczen.Blad(), "");
  const fs::path klasa = dom_ / "klasa";
  fs::create_directory(klasa);
  ::chown(klasa.c_str(), nauczyciel.Uid(), nauczyciel.Gid());
  ::chmod(klasa.c_str(), 0755);
  std::ofstream(szkola_ / "lekcje/05-sinusoida.txt") << LekcjaSzkoly;
  std::ofstream(szkola_ / "grafinka.conf")
      << "katalog = " << klasa.string() << "\nedycja = " << nauczyciele.Nazwa() << "\n";

  ASSERT_EQ(Start(nauczyciel, dom_ / "nauczyciel", "t1"), "");
  program_.Zakoncz();
  const fs::path plik = klasa / "Ustawienia.rob";
  {
    TMagazynUstawien m(plik);
    m.WczytajWszystkie();
    EXPECT_EQ(m.Rekord(5).Zadania[0].Utf8(), "Lekcja naszej szkoły.");
    EXPECT_EQ(m.Rekord(5).Pytania[0].Tresc.Utf8(), "Ile wynosi sin 90°?");
  }
  ASSERT_EQ(Narzedzie(nauczyciel, {"haslo", plik.string()}, "abc\nabc\n").kod, 0);
  ::chmod(plik.c_str(), 0644);  // shared on purpose

  const auto przed = StanDrzewa(klasa);
  Sesja(uczen, dom_ / "uczen");
  auto domUcznia = StanDrzewa(dom_ / "uczen");
  // The whole lesson and test on read-only lessons are the window tests' (offscreen); here the real start.
  ASSERT_EQ(Start(uczen, dom_ / "uczen", "u1"), "");
  program_.Zakoncz();
  EXPECT_NE(Tresc(dom_ / "u1").find("lekcje tylko do odczytu"), std::string::npos) << Tresc(dom_ / "u1");

  const std::string odmowa =
      "Lekcje i hasło może tu zmieniać tylko nauczyciel (członek grupy „" + nauczyciele.Nazwa() + "”).";
  for (const std::vector<std::string>& a : std::vector<std::vector<std::string>>{
           {"pokaz", plik.string(), "--klucz"},
           {"eksportuj", plik.string(), "5"},
           {"drukuj", plik.string(), "5", "--klucz", "-o", (dom_ / "uczen/k.pdf").string()},
           {"haslo", plik.string()}}) {
    const TWynik w = Narzedzie(uczen, a, "abc\nabc\n");
    EXPECT_EQ(w.kod, 1) << a[0];
    EXPECT_NE(w.wyjscie.find(odmowa), std::string::npos) << a[0] << ": " << w.wyjscie;
    EXPECT_EQ(w.wyjscie.find("Dobra odpowiedź"), std::string::npos) << a[0];
  }
  const TWynik p = Narzedzie(uczen, {"pokaz", plik.string()});
  EXPECT_EQ(p.kod, 0) << p.wyjscie;
  EXPECT_EQ(p.wyjscie.find("Dobra odpowiedź"), std::string::npos);
  EXPECT_TRUE(StanDrzewa(klasa) == przed) << "the pupil changed the shared folder";
  // Nothing of Grafinka's in the pupil's home (the runtime folder and D-Bus's are the desktop's).
  auto poSesji = StanDrzewa(dom_ / "uczen");
  for (auto* stan : {&domUcznia, &poSesji})
    std::erase_if(*stan, [](const auto& w) {
      return w.first == "." || w.first.starts_with("run") || w.first.starts_with(".dbus");
    });
  std::string roznice;
  for (const auto& [n, w] : poSesji)
    if (!domUcznia.count(n) || !(domUcznia.at(n) == w)) roznice += n + " ";
  EXPECT_EQ(roznice, "") << "the pupil's session wrote into his home";

  const fs::path nowa = dom_ / "nowa.txt";
  std::ofstream(nowa) << LekcjaSzkoly;
  ::chmod(nowa.c_str(), 0644);
  EXPECT_EQ(Narzedzie(nauczyciel, {"importuj", plik.string(), nowa.string()}, "abc\n").kod, 0);
  EXPECT_EQ(Narzedzie(nauczyciel, {"pokaz", plik.string(), "--klucz"}, "abc\n").kod, 0);
}

// Route 3, /etc/skel (a skeleton folder of the test's own): the teacher's file
// reaches a new account; a password the pupil sets there locks out neither
// root's reset nor root's import, and the file stays the pupil's.
TEST_F(Pracownia, SzkieletKontaIResetRoota) {
  const fs::path szkielet = dom_ / "skel";
  fs::create_directories(szkielet / ".local/share/grafinka");
  {
    TMagazynUstawien m(szkielet / ".local/share/grafinka/Ustawienia.rob");
    m.ZerujPlik();
    ImportujLekcje(m, CzytajLekcje(LekcjaSzkoly, "szkola"));
    m.ZapiszHaslo("nauk");
  }
  fs::remove(PlikBlokady(szkielet / ".local/share/grafinka/Ustawienia.rob"));
  const TKonto uczen("s", false, {}, dom_ / "uczen2", szkielet);
  ASSERT_EQ(uczen.Blad(), "");
  const fs::path plik = dom_ / "uczen2/.local/share/grafinka/Ustawienia.rob";
  ASSERT_TRUE(fs::exists(plik));
  ASSERT_EQ(Start(uczen, dom_ / "uczen2", "s1"), "");
  program_.Zakoncz();
  TMagazynUstawien m(plik);
  m.WczytajWszystkie();
  EXPECT_EQ(m.Rekord(5).Zadania[0].Utf8(), "Lekcja naszej szkoły.");

  // The pupil replaces the password with his own.
  ASSERT_EQ(Narzedzie(uczen, {"haslo", plik.string()}, "nauk\nmoje\nmoje\n").kod, 0);
  const fs::path lekcja = dom_ / "lekcja.txt";
  std::ofstream(lekcja) << LekcjaSzkoly;
  TWynik w = Wykonaj({(Usr() / "bin/grafinka-plik").string(), "haslo", "--zeruj", plik.string()});
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_NE(w.wyjscie.find("zostanie usunięte bez pytania o nie"), std::string::npos) << w.wyjscie;
  w = Wykonaj({(Usr() / "bin/grafinka-plik").string(), "importuj", plik.string(), lekcja.string()});
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  for (const fs::path& f : {plik, PlikBlokady(plik)}) {
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
    EXPECT_EQ(st.st_uid, uczen.Uid()) << f;
  }
  EXPECT_EQ(Narzedzie(uczen, {"haslo", plik.string()}, "\n\n").kod, 0) << "the pupil's file is his again";
}

// The school's folder in /etc is no file of the package: an upgrade to a
// higher Debian revision, a removal and a purge leave its lessons as they are.
TEST_F(Instalacja, LekcjeSzkolyPrzetrwajaAktualizacjeIUsuniecie) {
  if (::geteuid() != 0) GTEST_SKIP() << "dpkg --root needs root";
  const fs::path korzen = katalog_->sciezka() / "dpkg";
  for (const char* k :
       {"var/lib/dpkg/info", "var/lib/dpkg/updates", "var/lib/dpkg/triggers", "etc/grafinka/lekcje"})
    fs::create_directories(korzen / k);
  std::ofstream(korzen / "var/lib/dpkg/status") << "";
  std::ofstream(korzen / "etc/grafinka/lekcje/05-sinusoida.txt") << LekcjaSzkoly;
  std::ofstream(korzen / "etc/grafinka/grafinka.conf") << "edycja = wszyscy\n";
  const auto szkola = StanDrzewa(korzen / "etc/grafinka");
  std::vector<fs::path> pakiety;
  for (const char* rewizja : {"1", "2"}) {
    const fs::path out = katalog_->sciezka() / ("rewizja" + std::string(rewizja));
    const TWynik w = Wykonaj({"cpack", "--config", GRAFINKA_BUDOWA "/CPackConfig.cmake", "-B", out.string(),
                              "-D", std::string("CPACK_DEBIAN_PACKAGE_RELEASE=") + rewizja},
                             {"HOME=" + katalog_->sciezka().string()});
    ASSERT_EQ(w.kod, 0) << w.wyjscie;
    for (const auto& e : fs::directory_iterator(out))
      if (e.path().extension() == ".deb") pakiety.push_back(e.path());
  }
  ASSERT_EQ(pakiety.size(), 2u);
  EXPECT_NE(pakiety[1].filename().string().find("-2_amd64.deb"), std::string::npos) << pakiety[1];
  auto dpkg = [&](std::vector<std::string> a) {
    a.insert(a.begin(), {"dpkg", "--root=" + korzen.string(), "--force-depends", "--force-not-root"});
    return Wykonaj(a, {SciezkaAdministratora});
  };
  ASSERT_EQ(dpkg({"-i", pakiety[0].string()}).kod, 0);
  const TWynik aktualizacja = dpkg({"-i", pakiety[1].string()});
  EXPECT_EQ(aktualizacja.kod, 0) << aktualizacja.wyjscie;
  EXPECT_NE(aktualizacja.wyjscie.find("Unpacking grafinka (1.0-2) over (1.0-1)"), std::string::npos)
      << aktualizacja.wyjscie;
  EXPECT_TRUE(StanDrzewa(korzen / "etc/grafinka") == szkola) << "the upgrade";
  EXPECT_EQ(dpkg({"-r", "grafinka"}).kod, 0);
  EXPECT_TRUE(StanDrzewa(korzen / "etc/grafinka") == szkola) << "the removal";
  EXPECT_EQ(dpkg({"-P", "grafinka"}).kod, 0);
  EXPECT_TRUE(StanDrzewa(korzen / "etc/grafinka") == szkola) << "the purge";
  EXPECT_FALSE(fs::exists(korzen / "usr/bin/grafinka"));
}

}  // namespace
}  // namespace grafinka::test
