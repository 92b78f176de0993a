// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>

#include "ui/Tlumaczenia.h"
#include "wspolne/Pomoc.h"

namespace grafinka {
namespace {

std::string Anuluj() {
  QDialogButtonBox b(QDialogButtonBox::Cancel);
  return b.button(QDialogButtonBox::Cancel)->text().toStdString();
}

// Qt's own buttons speak Polish from the system's translation or, where the
// system has none, from the copy the program ships; nothing loads: English.
TEST(Tlumaczenia, PrzyciskiQtPoPolskuZSystemuAlboZKopii) {
  const QString systemowy = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(systemowy + "/qtbase_pl.qm"))
    GTEST_SKIP() << "no qtbase_pl.qm here: scripts/pakiety.sh installs qt6-translations-l10n";
  struct TPrzywroc {
    ~TPrzywroc() { ZaladujTlumaczeniaQt({}, QStringLiteral("/brak")); }
  } przywroc;
  EXPECT_EQ(ZaladujTlumaczeniaQt(QStringLiteral("/brak")), systemowy + "/qtbase_pl.qm");
  EXPECT_EQ(Anuluj(), "Anuluj");
  test::KatalogTymczasowy kat;
  ASSERT_TRUE(QFile::copy(systemowy + "/qtbase_pl.qm", "qtbase_pl.qm"));
  const QString kopia = QString::fromStdString(kat.sciezka().string());
  EXPECT_EQ(ZaladujTlumaczeniaQt(kopia, QStringLiteral("/brak")), kopia + "/qtbase_pl.qm");
  EXPECT_EQ(Anuluj(), "Anuluj");
  EXPECT_EQ(ZaladujTlumaczeniaQt({}, QStringLiteral("/brak")), QString());
  EXPECT_EQ(Anuluj(), "Cancel");
}

}  // namespace
}  // namespace grafinka
