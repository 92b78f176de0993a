// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Bitmapa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "liczba/Bledy.h"

namespace grafinka {

QImage WczytajBitmape(const QString& nazwa) {
  const QFileInfo info(QDir::current(), nazwa);
  if (nazwa.isEmpty() || !info.exists()) throw EBladPliku("File not found", 2);
  if (info.isDir()) throw EBladPliku("File access denied", 5);
  QFile plik(info.filePath());
  if (!plik.open(QIODevice::ReadOnly)) throw EBladPliku("File access denied", 5);
  const QByteArray bajty = plik.readAll();
  if (plik.error() != QFileDevice::NoError) throw EBladPliku("File access denied", 5);
  // Only a real BMP is accepted, whatever else Qt could decode under that name.
  QImage obraz;
  if (!bajty.startsWith("BM") || !obraz.loadFromData(bajty, "BMP") || obraz.isNull())
    throw EBlad("Bitmap image is not valid");
  return obraz.convertToFormat(QImage::Format_RGB32);
}

}  // namespace grafinka
