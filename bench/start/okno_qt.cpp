// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the title window's size, for comparison with the
// program's start: the least a Qt Widgets program takes to show a window here.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget okno;
  okno.setWindowTitle(QStringLiteral("Okno"));
  okno.setGeometry(0, 0, 800, 560);
  okno.setStyleSheet(QStringLiteral("background: rgb(0, 128, 128)"));
  okno.showMaximized();
  return app.exec();
}
