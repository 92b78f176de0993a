// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Tlumaczenia.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace grafinka {

// Tries two folders in turn and keeps the translator of the first one that both loads and
// installs.
QString ZaladujTlumaczeniaQt(const QString& zapasowy, const QString& systemowy) {
  // One translator for the process, kept until it ends (Qt holds a pointer).
  static std::unique_ptr<QTranslator> zainstalowany;
  // Done before the search, so when neither folder works no earlier translation remains.
  if (zainstalowany) QCoreApplication::removeTranslator(zainstalowany.get());
  zainstalowany.reset();
  const QString katalogi[] = {
      systemowy.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : systemowy, zapasowy};
  for (const QString& k : katalogi) {
    if (k.isEmpty()) continue;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qtbase_pl"), k) || !QCoreApplication::installTranslator(t.get())) continue;
    // The move hands over ownership only; the translator keeps its address, so the pointer Qt
    // holds stays valid.
    zainstalowany = std::move(t);
    return QDir(k).filePath(QStringLiteral("qtbase_pl.qm"));
  }
  return {};
}

}  // namespace grafinka
