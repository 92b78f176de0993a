// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Bitmapa.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "liczba/Bledy.h"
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

TEST(Bitmapa, LoadsFromTheCurrentFolderAsRgb32AtEveryCall) {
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

TEST(Bitmapa, PalettedBitmapComesBackAsRgb32) {
  KatalogTymczasowy k;
  QImage p = Wzor(4, 4).convertToFormat(QImage::Format_Indexed8);
  ZapiszObraz("Pi.bmp", p);
  QImage w = WczytajBitmape("Pi.bmp");
  EXPECT_EQ(w.format(), QImage::Format_RGB32);
  EXPECT_EQ(w.pixel(1, 1), p.pixel(1, 1));
}

TEST(Bitmapa, FailuresRaiseTheFileErrorTexts) {
  KatalogTymczasowy k;
  QDir().mkdir("Folder.bmp");
  {
    QFile f("Tekst.bmp");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("to nie jest obrazek");
  }
  ZapiszObraz("Png.bmp", Wzor(4, 4), "PNG");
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
}

// Root reads everything: the unreadable file is tried by a child that has
// given up its rights.
TEST(Bitmapa, UnreadableFileIsAccessDenied) {
  KatalogTymczasowy k;
  ZapiszObraz("Y.bmp", Wzor(3, 3));
  ASSERT_EQ(chmod(".", 0755), 0);
  ASSERT_EQ(chmod("Y.bmp", 0000), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    int kod = 1;
    try {
      WczytajBitmape("Y.bmp");
    } catch (const EBladPliku& e) {
      if (e.Kod == 5 && std::string(e.what()) == "File access denied") kod = 0;
    } catch (...) {
    }
    _exit(kod);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  chmod("Y.bmp", 0644);
}

}  // namespace
}  // namespace grafinka
