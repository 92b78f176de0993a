// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own dialogs (file, print, "already exists" ...) in Polish, as the
// rest of the program: Qt's translation qtbase_pl.qm from the system's
// translations folder, or the copy shipped with the program.
#pragma once

#include <QString>

namespace grafinka {

// Installs the first qtbase_pl.qm that loads: from `systemowy` (Qt's
// translations folder when empty), else from `zapasowy`. Returns the file
// installed, empty when neither loads. Later calls replace the translation
// installed before. Needs the application object.
QString ZaladujTlumaczeniaQt(const QString& zapasowy, const QString& systemowy = {});

}  // namespace grafinka
