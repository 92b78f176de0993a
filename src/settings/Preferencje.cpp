// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preferencje.h"

#include <cerrno>
#include <random>
#include <string>
#include <string_view>

#include "settings/OperacjePliku.h"
#include "system/System.h"

namespace grafinka {

namespace {

// Keeps one choice, the angle unit, as a line of text and turns it back into TPreferencje. Tresc
// and Interpretuj are the two directions and share the words below, so changing a word makes files
// already written fall back to the default. Reading starts from the defaults and reports no I/O
// error, while writing builds a temporary file beside the target and throws on failures up to the
// rename.
constexpr std::string_view KluczKatow = "katy";
constexpr std::string_view Stopnie = "stopnie";
constexpr std::string_view Radiany = "radiany";
constexpr std::size_t NajwiekszyPlik = 4096;

std::string Tresc(const TPreferencje& p) {
  return std::string(KluczKatow) + "=" + std::string(p.KatyWStopniach ? Stopnie : Radiany) + "\n";
}

// Later lines win: "katy=stopnie" followed by "katy=radiany" ends as false. Matching is exact, so
// "katy = stopnie" has the key "katy " and is skipped, and an unknown value leaves p unchanged.
void Interpretuj(std::string_view tekst, TPreferencje& p) {
  while (!tekst.empty()) {
    const std::size_t koniec = tekst.find('\n');
    std::string_view linia = tekst.substr(0, koniec);
    // A last line without '\n' needs its own case: npos + 1 wraps to 0, which would give the same
    // text again without end.
    tekst = koniec == std::string_view::npos ? std::string_view() : tekst.substr(koniec + 1);
    if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
    const std::size_t rowna = linia.find('=');
    if (rowna == std::string_view::npos || linia.substr(0, rowna) != KluczKatow) continue;
    const std::string_view wartosc = linia.substr(rowna + 1);
    if (wartosc == Stopnie) p.KatyWStopniach = true;
    if (wartosc == Radiany) p.KatyWStopniach = false;
  }
}

}  // namespace

std::filesystem::path PlikPreferencji(const std::filesystem::path& plikUstawien) {
  return plikUstawien.parent_path() / NazwaPlikuPreferencji;
}

TPreferencje CzytajPreferencje(const std::filesystem::path& plik) {
  TPreferencje p;
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the type is checked
  // afterwards on the descriptor, so the file checked is the file read.
  const int fd = sys::open(plik.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return p;
  sys::Stat st{};
  if (sys::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= static_cast<off_t>(NajwiekszyPlik)) {
    std::string tekst(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t jest = 0;
    while (jest < tekst.size()) {
      const sys::ssize n = sys::read(fd, tekst.data() + jest, tekst.size() - jest);
      if (n < 0 && errno == EINTR) continue;
      // Zero means the file became shorter after fstat; the bytes that did arrive are still
      // interpreted.
      if (n <= 0) break;
      jest += static_cast<std::size_t>(n);
    }
    tekst.resize(jest);
    Interpretuj(tekst, p);
  }
  sys::close(fd);
  return p;
}

void ZapiszPreferencje(const std::filesystem::path& plik, const TPreferencje& p) {
  TOperacjePliku& op = OperacjeSystemu();
  const std::filesystem::path folder = plik.parent_path().empty() ? "." : plik.parent_path();
  // Something other than a file or a link under that name is left alone.
  sys::Stat st{};
  if (sys::lstat(plik.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
    throw BladZErrno(EISDIR);
  std::random_device los;
  std::filesystem::path tymczasowy;
  int fd = -1;
  for (int proba = 0; proba < 100 && fd < 0; ++proba) {
    std::filesystem::path nazwa = ".";
    nazwa += plik.filename();
    nazwa += ".";  // apart: GCC 12 at -O3 warns falsely (-Wrestrict) on "." + std::string
    nazwa += std::to_string(los());
    tymczasowy = folder / nazwa;
    fd = op.Otworz(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) throw BladZErrno(errno);
  }
  if (fd < 0) throw BladZErrno(EEXIST);
  // The error number comes in as an argument because the close and unlink here may change errno.
  // It throws on each call, so no step after a failure runs.
  auto porzuc = [&](int e) {
    if (fd >= 0) op.Zamknij(fd);
    sys::unlink(tymczasowy.c_str());
    throw BladZErrno(e);
  };
  // The umask could have taken bits away, never added them; 0600 exactly.
  if (sys::fchmod(fd, 0600) < 0) porzuc(errno);
  const std::string tresc = Tresc(p);
  std::size_t jest = 0;
  while (jest < tresc.size()) {
    const ssize_t n = op.Pisz(fd, tresc.data() + jest, tresc.size() - jest, static_cast<off_t>(jest));
    if (n < 0) porzuc(errno);
    if (n == 0) porzuc(ENOSPC);
    jest += static_cast<std::size_t>(n);
  }
  // Synced before the rename, or a power cut could leave the final name on a file whose contents
  // never reached the disk.
  if (op.Synchronizuj(fd) < 0) porzuc(errno);
  const int zamykany = fd;
  // Cleared before the close, so porzuc cannot close the same descriptor number twice.
  fd = -1;
  if (op.Zamknij(zamykany) < 0) porzuc(errno);
  // rename replaces a symbolic link itself, never the file it points to.
  if (op.ZmienNazwe(tymczasowy.c_str(), plik.c_str(), false) < 0) porzuc(errno);
  // The replacement is already done here, so a failure to open or sync the folder is not raised.
  const int fdFolderu = sys::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdFolderu >= 0) {
    op.Synchronizuj(fdFolderu);
    sys::close(fdFolderu);
  }
}

bool BladTylkoDoOdczytu(int e) { return e == EACCES || e == EPERM || e == EROFS; }

}  // namespace grafinka
