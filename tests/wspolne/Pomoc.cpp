// SPDX-License-Identifier: GPL-3.0-or-later
#include "wspolne/Pomoc.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace grafinka::test {

KatalogTymczasowy::KatalogTymczasowy(bool wejdz) : wszedl_(wejdz) {
  std::string wzor = (std::filesystem::temp_directory_path() / "grafinka-XXXXXX").string();
  if (!mkdtemp(wzor.data())) throw std::runtime_error("mkdtemp failed");
  sciezka_ = wzor;
  if (wszedl_) {
    poprzedni_ = std::filesystem::current_path();
    std::filesystem::current_path(sciezka_);
  }
}

KatalogTymczasowy::~KatalogTymczasowy() {
  std::error_code ec;
  if (wszedl_) std::filesystem::current_path(poprzedni_, ec);
  std::filesystem::remove_all(sciezka_, ec);
}

namespace {
std::string TrescPliku(const char* plik) {
  std::ifstream f(plik, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
}  // namespace

TWynikNarzedzia UruchomGrafinkaPlik(std::vector<std::string> argumenty, const std::string& wejscie,
                                    const std::vector<std::string>& srodowisko) {
  return UruchomProgram(GRAFINKA_BUDOWA "/grafinka-plik", std::move(argumenty), wejscie, srodowisko);
}

TWynikNarzedzia UruchomProgram(const std::string& program, std::vector<std::string> argumenty,
                               const std::string& wejscie, const std::vector<std::string>& srodowisko) {
  {
    std::ofstream we(".wejscie", std::ios::binary | std::ios::trunc);
    we << wejscie;
  }
  argumenty.insert(argumenty.begin(), program);
  std::vector<char*> argv;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 0, ".wejscie", O_RDONLY, 0);
  std::vector<std::string> zmienne(srodowisko);
  for (char** e = environ; *e; ++e) zmienne.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& z : zmienne) envp.push_back(z.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_addopen(&akcje, 1, ".wyjscie", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&akcje, 2, ".bledy", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  TWynikNarzedzia w;
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&akcje);
  w.wyjscie = TrescPliku(".wyjscie");
  w.bledy = TrescPliku(".bledy");
  return w;
}

std::vector<unsigned char> CzytajBajty(const std::filesystem::path& plik) {
  std::ifstream f(plik, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void ZapiszBajty(const std::filesystem::path& plik, const std::vector<unsigned char>& bajty) {
  std::ofstream f(plik, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bajty.data()), static_cast<std::streamsize>(bajty.size()));
}

namespace {
// Output of a command run by the shell; the exit code in `kod`.
std::string Wyjscie(const std::string& polecenie, int* kod = nullptr) {
  std::string w;
  if (FILE* p = popen(polecenie.c_str(), "r")) {
    char bufor[4096];
    std::size_t n;
    while ((n = fread(bufor, 1, sizeof bufor, p)) > 0) w.append(bufor, n);
    int s = pclose(p);
    if (kod) *kod = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
  return w;
}
std::string Cytuj(const std::filesystem::path& p) {
  std::string w = "'";
  for (char c : p.string()) w += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return w + "'";
}
}  // namespace

std::string TekstPdf(const std::filesystem::path& pdf, int strona) {
  std::string zakres = strona > 0 ? " -f " + std::to_string(strona) + " -l " + std::to_string(strona) : "";
  return Wyjscie("pdftotext -enc UTF-8" + zakres + " " + Cytuj(pdf) + " - 2>/dev/null");
}

std::string ObrazyPdf(const std::filesystem::path& pdf) {
  std::string t = Wyjscie("pdfimages -list " + Cytuj(pdf) + " 2>&1");
  for (int i = 0; i < 2; ++i) t.erase(0, t.find('\n') == std::string::npos ? t.size() : t.find('\n') + 1);
  return t;
}

int StronyPdf(const std::filesystem::path& pdf) {
  std::istringstream s(Wyjscie("pdfinfo " + Cytuj(pdf) + " 2>/dev/null"));
  std::string linia;
  while (std::getline(s, linia))
    if (linia.rfind("Pages:", 0) == 0) return std::stoi(linia.substr(6));
  return -1;
}

bool CzcionkiOsadzone(const std::filesystem::path& pdf) {
  int kod = -1;
  std::istringstream s(Wyjscie("pdffonts " + Cytuj(pdf) + " 2>/dev/null", &kod));
  std::string linia;
  int czcionki = 0;
  for (int nr = 0; std::getline(s, linia); ++nr) {
    if (nr < 2) continue;  // the header and its underline
    std::istringstream pola(linia);
    std::vector<std::string> p{std::istream_iterator<std::string>(pola), {}};
    // name, type words..., encoding, emb, sub, uni, object, ID
    if (p.size() < 7 || p[p.size() - 5] != "yes") return false;
    ++czcionki;
  }
  return kod == 0 && czcionki > 0;
}

FolderBezZapisu::FolderBezZapisu(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (geteuid() == 0) {
    int kod = -1;
    Wyjscie("chattr +i " + Cytuj(folder_) + " 2>&1", &kod);
    czynny_ = chattr_ = kod == 0;
  } else {
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms(0555), ec);
    czynny_ = !ec;
  }
}

FolderBezZapisu::~FolderBezZapisu() {
  if (chattr_)
    Wyjscie("chattr -i " + Cytuj(folder_) + " 2>&1");
  else if (czynny_) {
    std::error_code ec;
    std::filesystem::permissions(folder_, std::filesystem::perms(0755), ec);
  }
}

int Tymczasowe(const std::filesystem::path& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) n += e.path().extension() == ".tmp";
  return n;
}

}  // namespace grafinka::test
