// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for layers that need Qt: a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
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
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    QString d = QDir::tempPath() + "/grafinka-runtime";
    QDir().mkpath(d);
    QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setenv("XDG_RUNTIME_DIR", d.toLocal8Bit().constData(), 1);
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SwiezeSrodowisko);
  return RUN_ALL_TESTS();
}
