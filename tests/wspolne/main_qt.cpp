// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for layers that need Qt: a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <cstdlib>
#include <memory>

#include "ui/Srodowisko.h"

namespace {

// Every test starts with nothing left by another: pauses on, no pause
// listener, no message collector, no kept pictures.
class SwiezeSrodowisko : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { s_ = std::make_unique<grafinka::TSrodowisko>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { s_.reset(); }
  std::unique_ptr<grafinka::TSrodowisko> s_;
};

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Under Wine the QT_* variables of the test's environment come this way
  // (scripts/windows/wine.sh); on Windows itself they arrive as they are.
  for (const QString& z : qEnvironmentVariable("GRAFINKA_ZMIENNE_QT").split(u';', Qt::SkipEmptyParts))
    if (const qsizetype r = z.indexOf(u'='); r > 0)
      qputenv(z.left(r).toUtf8().constData(), z.mid(r + 1).toUtf8());
#endif
  if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    QString d = QDir::tempPath() + "/grafinka-runtime";
    QDir().mkpath(d);
    QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", d.toLocal8Bit());
  }
  QApplication app(argc, argv);
  // The fonts a Windows build keeps beside its programs (none on Linux, whose
  // offscreen platform finds the system's).
  const QDir czcionki(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& f : czcionki.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
    QFontDatabase::addApplicationFont(czcionki.filePath(f));
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SwiezeSrodowisko);
  return RUN_ALL_TESTS();
}
