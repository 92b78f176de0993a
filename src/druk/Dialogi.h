// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs through which documents and pictures leave the program: the
// system's print dialog (which also offers printing to a PDF file) and the
// save dialog. Tests answer them through TOdpowiedziDialogow instead.
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace grafinka::druk {

struct TDokument;

// While an instance lives, the dialogs are not shown: the innermost instance
// answers them and counts the questions. Instances nest.
class TOdpowiedziDialogow {
 public:
  TOdpowiedziDialogow();
  ~TOdpowiedziDialogow();
  TOdpowiedziDialogow(const TOdpowiedziDialogow&) = delete;
  TOdpowiedziDialogow& operator=(const TOdpowiedziDialogow&) = delete;

  // The file chosen for a proposed path; empty means the user cancelled.
  std::function<QString(const QString& proponowany)> Plik = [](const QString&) { return QString(); };
  // Sets the printer up as the user would; false means the user cancelled.
  std::function<bool(QPrinter&)> Drukarka = [](QPrinter&) { return false; };
  int PytaniaOPlik = 0;
  int PytaniaODrukarke = 0;
  QString OstatniProponowany;

  static TOdpowiedziDialogow* Biezacy();

 private:
  TOdpowiedziDialogow* poprzedni_;
};

// The save dialog, starting at `proponowany` (folder and name), adding
// `rozszerzenie` to a name typed without one; it asks before replacing a
// file. Empty when cancelled.
QString ZapytajOPlik(QWidget* rodzic, const QString& tytul, const QString& proponowany, const QString& filtr,
                     const QString& rozszerzenie);

// The print dialog, then the document printed where the user chose: on a
// printer, or into a PDF file written whole or not at all. False when the
// user cancelled. Throws EBlad (EBladZapisu for the file) on failure.
bool DrukujZDialogiem(QWidget* rodzic, const TDokument& d, const QString& nazwaDokumentu);

}  // namespace grafinka::druk
