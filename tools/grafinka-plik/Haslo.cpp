// SPDX-License-Identifier: GPL-3.0-or-later
#include "Haslo.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "Wypisz.h"
#include "settings/Szkola.h"

namespace grafinka {

namespace {

struct termios zapamietane;
volatile std::sig_atomic_t przywroc = 0;
constexpr int Sygnaly[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

extern "C" void PrzywrocIZakoncz(int sygnal) {
  if (przywroc) ::tcsetattr(STDIN_FILENO, TCSANOW, &zapamietane);
  ::signal(sygnal, SIG_DFL);
  ::raise(sygnal);
}

std::optional<std::string> CzytajLinie() {
  std::string w;
  for (;;) {
    char c;
    ssize_t n = ::read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (w.empty()) return std::nullopt;
      break;
    }
    if (c == '\n') break;
    w += c;
  }
  if (!w.empty() && w.back() == '\r') w.pop_back();
  return w;
}

void Pisz(const std::string& t) {
  for (std::size_t od = 0; od < t.size();) {
    ssize_t n = ::write(STDERR_FILENO, t.data() + od, t.size() - od);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    od += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::optional<std::string> PodajHaslo(const std::string& zacheta) {
  if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &zapamietane) != 0) return CzytajLinie();
  struct sigaction stare[std::size(Sygnaly)];
  struct sigaction nowa {};
  nowa.sa_handler = PrzywrocIZakoncz;
  sigemptyset(&nowa.sa_mask);
  for (std::size_t i = 0; i < std::size(Sygnaly); ++i) ::sigaction(Sygnaly[i], &nowa, &stare[i]);
  struct termios bez = zapamietane;
  bez.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK);
  bez.c_lflag |= ECHONL;
  przywroc = 1;
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &bez);
  // The prompt comes only once echo is off, so nothing typed after it is shown.
  Pisz(zacheta);
  auto w = CzytajLinie();
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &zapamietane);
  przywroc = 0;
  for (std::size_t i = 0; i < std::size(Sygnaly); ++i) ::sigaction(Sygnaly[i], &stare[i], nullptr);
  if (!w) Pisz("\n");
  return w;
}

bool WolnoEdytowac(const std::string& plik) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return true;
  const TUstawieniaSzkoly u = CzytajUstawieniaSzkoly(KatalogSzkoly(program.parent_path()));
  if (MozeEdytowac(u)) return true;
  std::cerr << "grafinka-plik: " << BezpiecznyTekst(plik) << ": " << TekstBezPrawaEdycji(u)
            << " Plik nie został zmieniony ani odczytany.\n";
  return false;
}

}  // namespace grafinka
