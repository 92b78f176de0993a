// SPDX-License-Identifier: GPL-3.0-or-later
#include "wspolne/Pomoc.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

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

TWynikNarzedzia UruchomGrafinkaPlik(std::vector<std::string> argumenty, const std::string& wejscie) {
  {
    std::ofstream we(".wejscie", std::ios::binary | std::ios::trunc);
    we << wejscie;
  }
  argumenty.insert(argumenty.begin(), GRAFINKA_BUDOWA "/grafinka-plik");
  std::vector<char*> argv;
  for (auto& a : argumenty) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t akcje;
  posix_spawn_file_actions_init(&akcje);
  posix_spawn_file_actions_addopen(&akcje, 0, ".wejscie", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&akcje, 1, ".wyjscie", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&akcje, 2, ".bledy", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  TWynikNarzedzia w;
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ) == 0) {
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

}  // namespace grafinka::test
