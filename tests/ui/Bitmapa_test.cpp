// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Bitmapa.h"
#include "system/System.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif
#include <sys/stat.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "assets/Zasoby.h"
#include "liczba/Bledy.h"
#include "wspolne/Etykiety.h"
#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

using test::KatalogTymczasowy;

void ZapiszObraz(const QString& nazwa, QImage obraz, const char* format = "BMP") {
  ASSERT_TRUE(obraz.save(nazwa, format));
}

QImage Wzor(int w, int h) {
  QImage i(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) i.setPixel(x, y, qRgb(x * 20, y * 30, 192));
  return i;
}

QImage Jednolity(int w, int h, QRgb kolor) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(kolor);
  return i;
}

timespec Teraz() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return t;
}

// An hour ago: a file as installed, long unchanged.
timespec Dawno() {
  timespec t = Teraz();
  t.tv_sec -= 3600;
  return t;
}

void UstawCzas(const char* nazwa, timespec t) {
#ifdef _WIN32
  // 100 ns since 1601.
  const std::uint64_t u =
      (std::uint64_t(t.tv_sec) + 11644473600ULL) * 10000000ULL + std::uint64_t(t.tv_nsec) / 100;
  const FILETIME f{static_cast<DWORD>(u), static_cast<DWORD>(u >> 32)};
  HANDLE h = ::CreateFileW(QString::fromUtf8(nazwa).toStdWString().c_str(), FILE_WRITE_ATTRIBUTES,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << nazwa;
  EXPECT_TRUE(::SetFileTime(h, nullptr, &f, &f)) << nazwa;
  ::CloseHandle(h);
#else
  const timespec czasy[2] = {t, t};
  ASSERT_EQ(utimensat(AT_FDCWD, nazwa, czasy, 0), 0) << nazwa;
#endif
}

sys::Stat Stat(const char* nazwa) {
  sys::Stat st{};
  EXPECT_EQ(sys::stat(nazwa, &st), 0) << nazwa;
  return st;
}

// What loading gives: the error text, or "" for a picture.
std::string Blad(const char* nazwa) {
  try {
    WczytajBitmape(nazwa);
    return "";
  } catch (const EBlad& e) {
    return e.what();
  }
}

TEST(Bitmapa, WczytujeZBiezacegoFolderuJakoRgb32PrzyKazdymWywolaniu) {
  KatalogTymczasowy k;
  ZapiszObraz("SX.bmp", Wzor(7, 5));
  QImage a = WczytajBitmape("SX.bmp");
  EXPECT_EQ(a.format(), QImage::Format_RGB32);
  EXPECT_EQ(a.size(), QSize(7, 5));
  EXPECT_EQ(a.pixel(3, 2), qRgb(60, 60, 192));
  // Replaced on disk: the next use sees the new picture.
  QImage b(3, 3, QImage::Format_RGB32);
  b.fill(qRgb(255, 0, 0));
  ZapiszObraz("SX.bmp", b);
  EXPECT_EQ(WczytajBitmape("SX.bmp").size(), QSize(3, 3));
}

// A bare name missing from the current folder comes from the fallback folder
// (the program's data, for a read-only working folder); one present here wins.
TEST(Bitmapa, BrakujacaZFolderuZapasowego) {
  KatalogTymczasowy k;
  QDir().mkdir("dane");
  ZapiszObraz("dane/SX.bmp", Wzor(7, 5));
  ZapiszObraz("dane/SY.bmp", Wzor(2, 2));
  ZapiszObraz("SY.bmp", Wzor(3, 3));
  EXPECT_EQ(Blad("SX.bmp"), "File not found");
  struct TPrzywroc {
    ~TPrzywroc() { UstawZapasoweObrazki({}); }
  } przywroc;
  UstawZapasoweObrazki(QDir::current().absoluteFilePath("dane"));
  EXPECT_EQ(WczytajBitmape("SX.bmp").size(), QSize(7, 5));
  EXPECT_EQ(WczytajBitmape("SY.bmp").size(), QSize(3, 3));
  EXPECT_EQ(Blad("X.bmp"), "File not found");
  EXPECT_EQ(Blad("./SX.bmp"), "File not found");
}

TEST(Bitmapa, BitmapaZPaletaWracaJakoRgb32) {
  KatalogTymczasowy k;
  QImage p = Wzor(4, 4).convertToFormat(QImage::Format_Indexed8);
  ZapiszObraz("Pi.bmp", p);
  QImage w = WczytajBitmape("Pi.bmp");
  EXPECT_EQ(w.format(), QImage::Format_RGB32);
  EXPECT_EQ(w.pixel(1, 1), p.pixel(1, 1));
}

TEST(Bitmapa, NiepowodzeniaZglaszajaTekstyBleduPliku) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: a symbolic link loop, a FIFO and mode 0000 among the cases";
#else
  KatalogTymczasowy k;
  QDir().mkdir("Folder.bmp");
  {
    QFile f("Tekst.bmp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("to nie jest obrazek");
  }
  ZapiszObraz("Png.bmp", Wzor(4, 4), "PNG");
  ASSERT_EQ(mkfifo("Rura.bmp", 0644), 0);
  {
    ZapiszObraz("Pelny.bmp", Wzor(20, 20));
    QFile f("Pelny.bmp");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QFile g("Uciety.bmp");
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(b.left(40));
  }
  struct Przypadek {
    const char* nazwa;
    const char* tekst;
    int kod;  // -1: not a file error
  };
  const Przypadek przypadki[] = {
      {"Brak.bmp", "File not found", 2},
      {"", "File not found", 2},
      {"Folder.bmp", "File access denied", 5},
      {"Rura.bmp", "File access denied", 5},  // a pipe nobody writes to must not hang
      {"Tekst.bmp", "Bitmap image is not valid", -1},
      {"Png.bmp", "Bitmap image is not valid", -1},
      {"Uciety.bmp", "Bitmap image is not valid", -1},
  };
  for (const auto& p : przypadki) {
    try {
      WczytajBitmape(p.nazwa);
      ADD_FAILURE() << p.nazwa << " loaded";
    } catch (const EBladPliku& e) {
      EXPECT_EQ(p.kod, e.Kod) << p.nazwa;
      EXPECT_STREQ(e.what(), p.tekst) << p.nazwa;
    } catch (const EBlad& e) {
      EXPECT_EQ(p.kod, -1) << p.nazwa;
      EXPECT_STREQ(e.what(), p.tekst) << p.nazwa;
    }
  }
#endif
}

// Root reads everything: the unreadable files are tried by a child that has
// given up its rights. Z.bmp was loaded (and kept) before it lost its rights.
TEST(Bitmapa, NieczytelnyPlikToOdmowaDostepu) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: file modes, owners, chattr or symbolic links (Windows keeps rights in ACLs)";
#else
  KatalogTymczasowy k;
  ZapiszObraz("Y.bmp", Wzor(3, 3));
  ZapiszObraz("Z.bmp", Wzor(3, 3));
  UstawCzas("Z.bmp", Dawno());
  ASSERT_EQ(WczytajBitmape("Z.bmp").pixel(1, 1), qRgb(20, 30, 192));
  ASSERT_EQ(WczytajBitmape("Z.bmp").pixel(1, 1), qRgb(20, 30, 192));
  ASSERT_EQ(chmod(".", 0755), 0);
  ASSERT_EQ(chmod("Y.bmp", 0000), 0);
  ASSERT_EQ(chmod("Z.bmp", 0000), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    int kod = 0;
    for (const char* n : {"Y.bmp", "Z.bmp"}) {
      try {
        WczytajBitmape(n);
        kod |= 1;
      } catch (const EBladPliku& e) {
        if (e.Kod != 5 || std::string(e.what()) != "File access denied") kod |= 1;
      } catch (...) {
        kod |= 1;
      }
      kod <<= 1;
    }
    _exit(kod);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "bit 2: Y.bmp, bit 1: Z.bmp, 3: could not drop rights";
  chmod("Y.bmp", 0644);
  chmod("Z.bmp", 0644);
#endif
}

// The same size, so only the file's identity tells the new picture from the old.
TEST(Bitmapa, PodmienionyPlikTejSamejWielkosciWidacOdRazu) {
  enum class Jak { wMiejscu, przemianowanie };
  struct Przypadek {
    const char* nazwa;
    Jak jak;
    bool tenSamCzas;  // the new content gets the old modification time back
    bool stary;       // the first version was long unchanged when loaded
  };
  const Przypadek przypadki[] = {
      {"rewritten in place", Jak::wMiejscu, false, true},
      {"renamed over, same time", Jak::przemianowanie, true, true},
      // Same inode, size and time: a second write within one clock tick.
      {"rewritten in place within the same tick", Jak::wMiejscu, true, false},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    KatalogTymczasowy k;
    ZapiszObraz("SX.bmp", Jednolity(6, 4, qRgb(0, 0, 255)));
    const timespec czas = p.stary ? Dawno() : Teraz();
    UstawCzas("SX.bmp", czas);
    ASSERT_EQ(WczytajBitmape("SX.bmp").pixel(2, 2), qRgb(0, 0, 255));
    ASSERT_EQ(WczytajBitmape("SX.bmp").pixel(2, 2), qRgb(0, 0, 255));
    const sys::Stat przed = Stat("SX.bmp");
    if (p.jak == Jak::wMiejscu) {
      ZapiszObraz("SX.bmp", Jednolity(6, 4, qRgb(255, 0, 0)));
    } else {
      ZapiszObraz("Nowy.bmp", Jednolity(6, 4, qRgb(255, 0, 0)));
      ASSERT_EQ(sys::rename("Nowy.bmp", "SX.bmp"), 0);
    }
    if (p.tenSamCzas) UstawCzas("SX.bmp", czas);
    const sys::Stat po = Stat("SX.bmp");
    ASSERT_EQ(po.st_size, przed.st_size);
    ASSERT_EQ(po.st_ino == przed.st_ino, p.jak == Jak::wMiejscu);
    EXPECT_EQ(WczytajBitmape("SX.bmp").pixel(2, 2), qRgb(255, 0, 0));
  }
}

#ifndef _WIN32
// The error a user dropped to "nobody" gets for the file ("" for a picture);
// root reads everything.
std::string BladJakoNikt(const char* nazwa) {
  int rura[2];
  if (pipe(rura) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid < 0) return "no fork";
  if (pid == 0) {
    close(rura[0]);
    std::string tekst = "could not drop rights";
    if (geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0)) tekst = Blad(nazwa);
    if (write(rura[1], tekst.data(), tekst.size()) < 0) _exit(1);
    _exit(0);
  }
  close(rura[1]);
  std::string tekst;
  char bufor[256];
  for (ssize_t n; (n = read(rura[0], bufor, sizeof bufor)) > 0;) tekst.append(bufor, static_cast<size_t>(n));
  close(rura[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return tekst;
}
#endif

// A picture is kept only for a file whose status last changed before the
// clock tick of its read; a later write (even with the old time put back), a new time or a
// chmod changes that again, and the next use reads the file.
TEST(Bitmapa, ZapamietanyObrazekUstepujeKazdejZmianiePliku) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: chmod and a forked child as user nobody";
#else
  KatalogTymczasowy k;
  ASSERT_EQ(chmod(".", 0755), 0);
  ZapiszObraz("X.bmp", Jednolity(5, 5, qRgb(0, 128, 0)));
  ZapiszObraz("Y.bmp", Wzor(3, 3));
  timespec czas = Dawno();
  czas.tv_nsec = 500;
  UstawCzas("X.bmp", czas);
  UstawCzas("Y.bmp", czas);
  // Their status changed clock ticks before the reads.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(WczytajBitmape("X.bmp").pixel(1, 1), qRgb(0, 128, 0));
    ASSERT_EQ(WczytajBitmape("Y.bmp").pixel(1, 1), qRgb(20, 30, 192));
  }
  // Other bytes behind the same inode, size and modification time.
  ZapiszObraz("X.bmp", Jednolity(5, 5, qRgb(255, 255, 0)));
  UstawCzas("X.bmp", czas);
  ASSERT_EQ(Stat("X.bmp").st_mtim.tv_nsec, 500);
  EXPECT_EQ(WczytajBitmape("X.bmp").pixel(1, 1), qRgb(255, 255, 0));
  czas.tv_nsec += 1;
  ZapiszObraz("X.bmp", Jednolity(5, 5, qRgb(0, 0, 255)));
  UstawCzas("X.bmp", czas);
  EXPECT_EQ(WczytajBitmape("X.bmp").pixel(1, 1), qRgb(0, 0, 255));
  // Only its rights change: whoever may no longer read it is told so at once.
  ASSERT_EQ(BladJakoNikt("Y.bmp"), "");
  ASSERT_EQ(chmod("Y.bmp", 0000), 0);
  EXPECT_EQ(BladJakoNikt("Y.bmp"), "File access denied");
  ASSERT_EQ(chmod("Y.bmp", 0644), 0);
  EXPECT_EQ(BladJakoNikt("Y.bmp"), "");
#endif
}

// A file copied a moment ago (the first start, a teacher's own label) is read
// once and then served from memory: every later use gets the same picture.
TEST(Bitmapa, SwiezoSkopiowanyPlikCzytanyRaz) {
  KatalogTymczasowy k;
  ZapiszObraz("Nowy.bmp", Wzor(6, 6));
  ASSERT_TRUE(QFile::copy("Nowy.bmp", "SX.bmp"));
  ASSERT_EQ(chmod("SX.bmp", 0644), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const QImage pierwszy = WczytajBitmape("SX.bmp");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(WczytajBitmape("SX.bmp").cacheKey(), pierwszy.cacheKey()) << i;
  // Changed again: read again, and then kept again.
  ZapiszObraz("SX.bmp", Jednolity(6, 6, qRgb(255, 0, 0)));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const QImage drugi = WczytajBitmape("SX.bmp");
  EXPECT_EQ(drugi.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(WczytajBitmape("SX.bmp").cacheKey(), drugi.cacheKey());
}

// A kept picture never stands in for a file that is gone or spoilt.
TEST(Bitmapa, ZapamietanyObrazekNieUkrywaBledu) {
#ifdef _WIN32
  GTEST_SKIP() << "Linux only: chmod 000, a FIFO and a symbolic link among the cases";
#else
  struct Przypadek {
    const char* nazwa;
    void (*zepsuj)();
    const char* tekst;
  };
  const Przypadek przypadki[] = {
      {"removed", [] { ASSERT_TRUE(QFile::remove("Pi.bmp")); }, "File not found"},
      {"replaced by a folder",
       [] {
         ASSERT_TRUE(QFile::remove("Pi.bmp"));
         ASSERT_TRUE(QDir().mkdir("Pi.bmp"));
       },
       "File access denied"},
      {"replaced by a pipe",
       [] {
         ASSERT_TRUE(QFile::remove("Pi.bmp"));
         ASSERT_EQ(mkfifo("Pi.bmp", 0644), 0);
       },
       "File access denied"},
      {"overwritten with text",
       [] {
         QFile f("Pi.bmp");
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("BM zepsuty");
       },
       "Bitmap image is not valid"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    KatalogTymczasowy k;
    ZapiszObraz("Pi.bmp", Wzor(4, 4));
    UstawCzas("Pi.bmp", Dawno());
    ASSERT_EQ(Blad("Pi.bmp"), "");
    ASSERT_EQ(Blad("Pi.bmp"), "");
    ASSERT_NO_FATAL_FAILURE(p.zepsuj());
    EXPECT_EQ(Blad("Pi.bmp"), p.tekst);
    EXPECT_EQ(Blad("Pi.bmp"), p.tekst) << "second try";
  }
#endif
}

// The same name, size and time in another folder is another picture.
TEST(Bitmapa, KazdyFolderMaWlasneObrazki) {
  const timespec czas = Dawno();
  KatalogTymczasowy a;
  ZapiszObraz("Y.bmp", Jednolity(4, 4, qRgb(0, 0, 255)));
  UstawCzas("Y.bmp", czas);
  ASSERT_EQ(WczytajBitmape("Y.bmp").pixel(0, 0), qRgb(0, 0, 255));
  {
    KatalogTymczasowy b;
    ZapiszObraz("Y.bmp", Jednolity(4, 4, qRgb(255, 0, 0)));
    UstawCzas("Y.bmp", czas);
    EXPECT_EQ(WczytajBitmape("Y.bmp").pixel(0, 0), qRgb(255, 0, 0));
  }
  EXPECT_EQ(WczytajBitmape("Y.bmp").pixel(0, 0), qRgb(0, 0, 255));
}

// Painting on a loaded label must not reach the picture the next use gets.
TEST(Bitmapa, ZmianaWczytanegoOpisuNieRuszaNastepnegoWczytania) {
  KatalogTymczasowy k;
  ASSERT_NO_FATAL_FAILURE(test::SkopiujEtykiety());
  for (const QString& n : NazwyEtykiet()) {
    SCOPED_TRACE(n.toStdString());
    UstawCzas(QFile::encodeName(n).constData(), Dawno());
    const QImage plik = QImage(n).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(plik.isNull());
    QImage a = WczytajBitmape(n);
    EXPECT_EQ(a, plik);
    a.fill(qRgb(1, 2, 3));
    EXPECT_EQ(WczytajBitmape(n), plik);
  }
}

}  // namespace
}  // namespace grafinka
