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
    // Hints (more than one main category, as the desktop menu rules want for maths) are not faults.
    EXPECT_EQ(w.wyjscie.find("error"), std::string::npos) << w.wyjscie;
    EXPECT_EQ(w.wyjscie.find("warning"), std::string::npos) << w.wyjscie;
    const std::string t = Tresc(Usr() / "share/applications" / p);
    for (const char* klucz :
         {"\nName=", "\nGenericName[pl]=", "\nComment[pl]=", "\nComment=",
          "\nCategories=Education;Math;Science;\n", "\nKeywords[pl]=", "\nIcon=grafinka\n"})
      EXPECT_NE(t.find(klucz), std::string::npos) << p << ": " << klucz;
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

TEST_F(Instalacja, StronyPodrecznikaCzytajaSieBezOstrzezen) {
  for (const char* s : {"grafinka.1.gz", "grafinka-pelna.1.gz", "grafinka-plik.1.gz"}) {
    const TWynik w =
        Wykonaj({"man", "--warnings", "-E", "UTF-8", "-l", (Usr() / "share/man/man1" / s).string()},
                {"MANWIDTH=80", "HOME=/nonexistent"});
    EXPECT_EQ(w.kod, 0) << s;
    EXPECT_NE(w.wyjscie.find("NAZWA"), std::string::npos) << s;
    // Warnings of groff come as "<standard input>:LINE: warning ...".
    EXPECT_EQ(w.wyjscie.find("warning"), std::string::npos) << s << "\n" << w.wyjscie;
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

  w = Wykonaj({"lintian", "--fail-on", "error", deb[0].string()}, {"HOME=" + katalog_->sciezka().string()});
  EXPECT_EQ(w.kod, 0) << w.wyjscie;
  EXPECT_EQ(w.wyjscie.find("\nE: "), std::string::npos) << w.wyjscie;
  EXPECT_FALSE(w.wyjscie.starts_with("E: ")) << w.wyjscie;
}

}  // namespace
}  // namespace grafinka::test
