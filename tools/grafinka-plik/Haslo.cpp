// SPDX-License-Identifier: GPL-3.0-or-later
#include "Haslo.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#define STDIN_FILENO 0
#define STDERR_FILENO 2
#else
#include <signal.h>
#include <termios.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "Wypisz.h"
#include "settings/Szkola.h"

#include "system/System.h"

namespace grafinka {

namespace {

#ifndef _WIN32
// Kept at file scope because a signal handler receives nothing but the signal number, so it has to
// find the terminal's old settings here.
struct termios zapamietane;
// Set to 1 just before echo goes off and back to 0 just after it returns. The handler touches the
// terminal only in between, when zapamietane holds real settings.
volatile std::sig_atomic_t przywroc = 0;
constexpr int Sygnaly[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

// After putting echo back it raises the same signal again with the default action, so the process
// ends or stops as that signal would have made it, and its parent sees the usual status.
extern "C" void PrzywrocIZakoncz(int sygnal) {
  if (przywroc) ::tcsetattr(STDIN_FILENO, TCSANOW, &zapamietane);
  ::signal(sygnal, SIG_DFL);
  ::raise(sygnal);
}
#endif

// Reads byte by byte so that nothing beyond the line end is taken: when a script pipes several
// passwords, the next call still finds its own line.
std::optional<std::string> CzytajLinie() {
  std::string w;
  for (;;) {
    char c;
    const sys::ssize n = sys::read(STDIN_FILENO, &c, 1);
    // Text cut off by the end of input still counts as a line: "abc" without a line end gives
    // "abc". An empty line gives "", not nullopt.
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
  // A write may take only part of the text, so the loop goes on from `od`; after a failure the
  // rest of the prompt is dropped.
  for (std::size_t od = 0; od < t.size();) {
    const sys::ssize n = sys::write(STDERR_FILENO, t.data() + od, t.size() - od);
    if (n <= 0) return;
    od += static_cast<std::size_t>(n);
  }
}

#ifdef _WIN32
// A Windows console: its input mode without echo, the line read as UTF-16 so
// that Polish letters arrive whatever the code page; Ctrl+C puts echo back.
HANDLE konsola = INVALID_HANDLE_VALUE;
DWORD trybKonsoli = 0;

BOOL WINAPI PrzywrocKonsole(DWORD) {
  ::SetConsoleMode(konsola, trybKonsoli);
  // FALSE passes the event on to the next handler, by default the one that ends the process.
  return FALSE;
}
#endif

}  // namespace

#ifdef _WIN32
std::optional<std::string> PodajHaslo(const std::string& zacheta) {
  konsola = ::GetStdHandle(STD_INPUT_HANDLE);
  // This fails when the input is not a console, and the line is then read as plain bytes.
  if (!::GetConsoleMode(konsola, &trybKonsoli)) return CzytajLinie();
  ::SetConsoleCtrlHandler(PrzywrocKonsole, TRUE);
  ::SetConsoleMode(konsola,
                   (trybKonsoli | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT) & ~DWORD(ENABLE_ECHO_INPUT));
  Pisz(zacheta);
  std::wstring linia;
  bool koniec = false;
  for (;;) {
    wchar_t b[256];
    DWORD n = 0;
    if (!::ReadConsoleW(konsola, b, 256, &n, nullptr) || n == 0) {
      koniec = true;
      break;
    }
    linia.append(b, n);
    if (linia.find(L'\n') != std::wstring::npos) break;
  }
  ::SetConsoleMode(konsola, trybKonsoli);
  ::SetConsoleCtrlHandler(PrzywrocKonsole, FALSE);
  Pisz("\n");
  if (koniec && linia.empty()) return std::nullopt;
  if (auto k = linia.find(L'\n'); k != std::wstring::npos) linia.resize(k);
  if (!linia.empty() && linia.back() == L'\r') linia.pop_back();
  return sys::Utf8(std::filesystem::path(linia));
}
#else
std::optional<std::string> PodajHaslo(const std::string& zacheta) {
  if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &zapamietane) != 0) return CzytajLinie();
  struct sigaction stare[std::size(Sygnaly)];
  struct sigaction nowa {};
  nowa.sa_handler = PrzywrocIZakoncz;
  sigemptyset(&nowa.sa_mask);
  for (std::size_t i = 0; i < std::size(Sygnaly); ++i) ::sigaction(Sygnaly[i], &nowa, &stare[i]);
  struct termios bez = zapamietane;
  bez.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK);
  // The Enter that ends the password is still echoed as a new line. At the end of input there is
  // no Enter, so the code below writes one itself.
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
#endif

bool WolnoEdytowac(const std::string& plik) {
  int blad = 0;
  const std::filesystem::path program = sys::SciezkaProgramu(&blad);
  if (blad) return true;
  const TUstawieniaSzkoly u = CzytajUstawieniaSzkoly(KatalogSzkoly(program.parent_path()));
  if (MozeEdytowac(u)) return true;
  std::cerr << "grafinka-plik: " << BezpiecznyTekst(plik) << ": " << TekstBezPrawaEdycji(u)
            << " Plik nie został zmieniony ani odczytany.\n";
  return false;
}

bool WKataloguSzkoly(const std::string& plik) {
  int blad = 0;
  const std::filesystem::path program = sys::SciezkaProgramu(&blad);
  if (blad) return false;
  std::error_code ec;
  // A bare file name has an empty parent path, so the path is made absolute before its folder is
  // compared.
  const std::filesystem::path p = std::filesystem::absolute(sys::Sciezka(plik), ec);
  return !ec && WspolnyKatalog(CzytajUstawieniaSzkoly(KatalogSzkoly(program.parent_path())), p.parent_path());
}

}  // namespace grafinka
