// SPDX-License-Identifier: GPL-3.0-or-later
#include "druk/ZapisPliku.h"

#include <QFileInfo>
#include <cerrno>
#include <random>

#include "settings/OperacjePliku.h"
#include "system/NazwaQt.h"
#include "system/System.h"

namespace grafinka::druk {

namespace {

using TPowod = EBladZapisu::TPowod;

std::string Cudzyslow(const QString& s) { return "„" + s.toStdString() + "”"; }

// Turns an errno value into an EBladZapisu with a Polish message and a TPowod. It throws in every
// case, so callers need no return after it; a code without a case of its own ends up as
// TPowod::inny with its number in the text.
[[noreturn]] void Zglos(int blad, const QString& sciezka) {
  const QString folder = QFileInfo(sciezka).absolutePath();
  const std::string plik = Cudzyslow(sciezka);
  switch (blad) {
    case EEXIST:
      throw EBladZapisu("Plik " + plik + " już istnieje.", TPowod::istnieje);
    case EACCES:
    case EPERM:
    case EROFS:
      throw EBladZapisu(
          "Nie można zapisać pliku " + plik + ": brak prawa zapisu w folderze " + Cudzyslow(folder) + ".",
          TPowod::brakDostepu);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      throw EBladZapisu("Nie można zapisać pliku " + plik + ": brak miejsca na dysku.", TPowod::brakMiejsca);
    case ENOENT:
    case ENOTDIR:
      throw EBladZapisu(
          "Nie można zapisać pliku " + plik + ": brak katalogu docelowego " + Cudzyslow(folder) + ".",
          TPowod::brakFolderu);
    default:
      throw EBladZapisu(
          "Nie można zapisać pliku " + plik + ": błąd wejścia-wyjścia " + std::to_string(blad) + ".",
          TPowod::inny);
  }
}

// Opens a new hidden file beside the target; O_EXCL makes the name ours alone.
int OtworzTymczasowy(const QByteArray& folder, const QByteArray& nazwa, QByteArray& tymczasowy) {
  std::random_device los;
  for (int proba = 0; proba < 100; ++proba) {
    // The temporary file stands in the target's own folder, so the later rename stays within one
    // file system and copies no data.
    tymczasowy = folder + "/." + nazwa + "." + QByteArray::number(los(), 36) + ".tmp";
    int fd = sys::open(tymczasowy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a name already taken is worth another draw; any other error, such as a missing right to
    // write, goes back at once with errno intact for Zglos.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// A single write may take only part of the data, so the loop moves p on by what was accepted: of
// 10 bytes with 4 taken, the next call gets the remaining 6. On false, errno holds the reason.
bool PiszWszystko(int fd, const QByteArray& dane) {
  const char* p = dane.constData();
  qsizetype zostalo = dane.size();
  while (zostalo > 0) {
    const sys::ssize n = sys::write(fd, p, static_cast<size_t>(zostalo));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that takes nothing sets no errno and would keep the loop turning forever, so it is
    // reported as a full disk.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    p += n;
    zostalo -= n;
  }
  return true;
}

// Gives the finished file its name without replacing anything that exists.
bool NadajNazweBezZastepowania(const char* tymczasowy, const char* cel) {
  if (sys::rename_noreplace(tymczasowy, cel) == 0) return true;
  // Only these codes lead to the fallback below; the rest, EEXIST among them, go to the caller
  // through errno.
  if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
  // Neither (FAT sticks): check, then rename; the gap is the user's own.
  sys::Stat st;
  if (sys::lstat(cel, &st) == 0) {
    errno = EEXIST;
    return false;
  }
  return sys::rename(tymczasowy, cel) == 0;
}

}  // namespace

void SprawdzCel(const QString& sciezka, bool nadpisz) {
  const QFileInfo info(sciezka);
  const QByteArray cel = sys::NazwaDlaSystemu(info.absoluteFilePath());
  auto nieZwykly = [&](const char* co) {
    throw EBladZapisu("Nie można zapisać do " + Cudzyslow(sciezka) + ": " + co + ".", TPowod::nieZwykly);
  };
  sys::Stat st;
  // lstat looks at the link itself, where stat would report on the file it points to and the
  // symlink test below could not match. ENOENT is the normal case of a new file.
  if (sys::lstat(cel.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) nieZwykly("to jest katalog");
    if (S_ISLNK(st.st_mode)) nieZwykly("to nie jest zwykły plik, tylko dowiązanie symboliczne");
    if (!S_ISREG(st.st_mode)) nieZwykly("to nie jest zwykły plik");
    if (!nadpisz) Zglos(EEXIST, sciezka);
  } else if (errno != ENOENT) {
    Zglos(errno, sciezka);
  }
  const QByteArray folder = sys::NazwaDlaSystemu(info.absolutePath());
  // Links on the way only where nobody else could have put them.
  try {
    // The resolved path is not used; the call matters only for what it throws. An error without
    // Opisany is passed over here, and the folder test below decides.
    RozwiazBezpiecznie(sys::Sciezka(folder.toStdString()));
  } catch (const EBladPliku& e) {
    if (e.Opisany) throw EBladZapisu(e.what(), TPowod::nieZwykly);
  }
  sys::Stat sf;
  if (sys::stat(folder.constData(), &sf) != 0 || !S_ISDIR(sf.st_mode)) Zglos(ENOENT, sciezka);
  // This catches only a disk with nothing left; too little room for the data shows up later, as
  // ENOSPC from writing.
  if (sys::MiejsceWolne(folder.constData()) == 0) Zglos(ENOSPC, sciezka);
}

// Writes and syncs the data under a temporary name, then renames it to the target, so a failed
// write leaves an existing file as it was.
void ZapiszPlik(const QString& sciezka, const QByteArray& dane, bool nadpisz) {
  SprawdzCel(sciezka, nadpisz);
  const QFileInfo info(sciezka);
  const QByteArray cel = sys::NazwaDlaSystemu(info.absoluteFilePath());
  QByteArray tymczasowy;
  int fd = OtworzTymczasowy(sys::NazwaDlaSystemu(info.absolutePath()), sys::NazwaDlaSystemu(info.fileName()),
                            tymczasowy);
  if (fd < 0) Zglos(errno, sciezka);
  // Holds the first error, because close and unlink may change errno before Zglos reads it.
  int blad = 0;
  if (!PiszWszystko(fd, dane) || sys::fsync(fd) != 0) blad = errno;
  // The descriptor is closed even after a failed write, and a failed close counts as a failed
  // save.
  if (sys::close(fd) != 0 && blad == 0) blad = errno;
  if (blad == 0) {
    bool nazwany = nadpisz ? sys::rename(tymczasowy.constData(), cel.constData()) == 0
                           : NadajNazweBezZastepowania(tymczasowy.constData(), cel.constData());
    if (!nazwany) blad = errno;
  }
  if (blad != 0) {
    sys::unlink(tymczasowy.constData());
    Zglos(blad, sciezka);
  }
}

}  // namespace grafinka::druk
