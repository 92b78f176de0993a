// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Bitmapa.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string>

#include "liczba/Bledy.h"
#include "system/NazwaQt.h"
#include "system/System.h"
#include "ui/Pamiec.h"
#include "ui/Srodowisko.h"

namespace grafinka {
namespace {

// A picture as it was decoded, with the identity of the file it came from.
struct TZapamietana {
  decltype(sys::Stat::st_dev) urzadzenie;
  decltype(sys::Stat::st_ino) wezel;
  sys::offset rozmiar;
  timespec zmiana;                    // modification time
  timespec status;                    // status-change time: any write, chmod, chown, utimens or link change
  decltype(sys::Stat::st_mode) tryb;  // a chmod within the same clock tick still shows here
  uid_t wlasciciel;
  gid_t grupa;
  bool pewna;  // its status-change time lay before the clock tick of the read
  QImage obraz;
};

// The program uses ten names; tests walk through many folders.
constexpr std::size_t NajwiecejZapamietanych = 32;
// File times come from the kernel's coarse clock: a change made in the same
// tick as the read may leave every time as it was. On a file system of whole
// seconds (a status time without nanoseconds) a tick is taken as 2 s.
constexpr std::int64_t SekundyPliku = 2'000'000'000;

// By the bare name: the identity of the file tells whether the name still
// means the same file, in whatever folder is current.
struct TPamiecBitmap : TPamiec<std::string, TZapamietana> {
  TPamiecBitmap() : TPamiec(NajwiecejZapamietanych) {}
};

// The current environment's; without one nothing is kept.
TPamiecBitmap* Pamiec() {
  TSrodowisko* s = TSrodowisko::Biezace();
  return s ? &s->Pamiec<TPamiecBitmap>(TRodzajPamieci::bitmapy) : nullptr;
}

std::int64_t Ns(const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

// Whether no later change of the file can keep the status time it had when it
// was read at `odczyt` (the coarse clock, taken before the file's status): any
// later change stamps at least that time.
bool ZmianaBylaWczesniej(const timespec& status, const timespec& odczyt) {
  if (status.tv_nsec == 0) return Ns(status) + SekundyPliku <= Ns(odczyt);
  return Ns(status) < Ns(odczyt);
}

bool TenSamCzas(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool TenSamPlik(const TZapamietana& z, const sys::Stat& st) {
  return z.urzadzenie == st.st_dev && z.wezel == st.st_ino && z.rozmiar == st.st_size &&
         TenSamCzas(z.zmiana, st.st_mtim) && TenSamCzas(z.status, st.st_ctim) && z.tryb == st.st_mode &&
         z.wlasciciel == st.st_uid && z.grupa == st.st_gid;
}

[[noreturn]] void BladOtwarcia(int blad) {
  if (blad == ENOENT || blad == ENOTDIR || blad == ENAMETOOLONG || blad == ELOOP)
    throw EBladPliku("File not found", 2);
  throw EBladPliku("File access denied", 5);
}

class TDeskryptor {
 public:
  explicit TDeskryptor(int fd) : fd_(fd) {}
  ~TDeskryptor() {
    if (fd_ >= 0) sys::close(fd_);
  }
  TDeskryptor(const TDeskryptor&) = delete;
  TDeskryptor& operator=(const TDeskryptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

QByteArray CzytajWszystko(int fd, sys::offset rozmiar) {
  QByteArray bajty;
  // A label is a few kilobytes; a huge file of that name must not reserve its size up front.
  bajty.reserve(static_cast<qsizetype>(std::min<sys::offset>(rozmiar, 1 << 20)) + 1);
  char bufor[65536];
  for (;;) {
    const sys::ssize n = sys::read(fd, bufor, sizeof bufor);
    if (n == 0) return bajty;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EBladPliku("File access denied", 5);
    }
    bajty.append(bufor, static_cast<qsizetype>(n));
  }
}

void Zapamietaj(const std::string& klucz, const sys::Stat& st, const timespec& odczyt, const QImage& obraz) {
  if (TPamiecBitmap* p = Pamiec())
    p->Wstaw(klucz, TZapamietana{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim, st.st_mode,
                                 st.st_uid, st.st_gid, ZmianaBylaWczesniej(st.st_ctim, odczyt), obraz});
}

void Zapomnij(const std::string& klucz) {
  if (TPamiecBitmap* p = Pamiec()) p->Zapomnij(klucz);
}

QString& ZapasoweObrazki() {
  static QString katalog;
  return katalog;
}

}  // namespace

void UstawZapasoweObrazki(const QString& katalog) { ZapasoweObrazki() = katalog; }

QImage WczytajBitmape(const QString& nazwa, qreal stosunek) {
  if (nazwa.isEmpty()) throw EBladPliku("File not found", 2);
  QByteArray plik = sys::NazwaDlaSystemu(nazwa);

  // A label in use costs one stat: unchanged, its kept picture serves.
  sys::Stat st{};
  if (sys::stat(plik.constData(), &st) != 0) {
    const int e = errno;
    if (e != ENOENT || ZapasoweObrazki().isEmpty() || nazwa.contains(QLatin1Char('/'))) BladOtwarcia(e);
    plik = sys::NazwaDlaSystemu(ZapasoweObrazki() + QLatin1Char('/') + nazwa);
    if (sys::stat(plik.constData(), &st) != 0) BladOtwarcia(e);
  }
  const std::string klucz = plik.toStdString();
  if (!S_ISREG(st.st_mode)) throw EBladPliku("File access denied", 5);
  if (TPamiecBitmap* p = Pamiec())
    if (TZapamietana* z = p->Znajdz(klucz); z && z->pewna && TenSamPlik(*z, st)) {
      if (z->obraz.devicePixelRatio() != stosunek) z->obraz.setDevicePixelRatio(stosunek);
      return z->obraz;
    }

  // New or changed: read it. Non-blocking, so that a pipe put in its place
  // since the stat cannot hang the program.
  const TDeskryptor d(sys::open(plik.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (d.fd() < 0) BladOtwarcia(errno);
  timespec teraz{};
  ::clock_gettime(CLOCK_REALTIME_COARSE, &teraz);
  if (sys::fstat(d.fd(), &st) != 0 || !S_ISREG(st.st_mode)) throw EBladPliku("File access denied", 5);

  const QByteArray bajty = CzytajWszystko(d.fd(), st.st_size);
  // Only a real BMP is accepted, whatever else Qt could decode under that name.
  QImage obraz;
  if (!bajty.startsWith("BM") || !obraz.loadFromData(bajty, "BMP") || obraz.isNull()) {
    Zapomnij(klucz);
    throw EBlad("Bitmap image is not valid");
  }
  obraz = obraz.convertToFormat(QImage::Format_RGB32);
  obraz.setDevicePixelRatio(stosunek);
  Zapamietaj(klucz, st, teraz, obraz);
  return obraz;
}

}  // namespace grafinka
