// SPDX-License-Identifier: GPL-3.0-or-later
// For the layers above that work with Qt's file names: only a header, so the
// platform layer itself stays free of Qt.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace grafinka::sys {

// A Qt file name in the form this layer's calls take: the system's bytes on
// Linux, UTF-8 on Windows.
inline QByteArray NazwaDlaSystemu(const QString& s) {
#ifdef _WIN32
  return s.toUtf8();
#else
  return QFile::encodeName(s);
#endif
}

}  // namespace grafinka::sys
