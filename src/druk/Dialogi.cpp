// SPDX-License-Identifier: GPL-3.0-or-later
#include "druk/Dialogi.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "druk/Dokument.h"
#include "druk/ZapisPliku.h"

namespace grafinka::druk {

namespace {
TOdpowiedziDialogow* biezacy = nullptr;
}

// Pushes this object: with A alive, creating B stores A in B.poprzedni_ and makes B the one that
// answers. The initialiser must read biezacy before the body overwrites it.
TOdpowiedziDialogow::TOdpowiedziDialogow() : poprzedni_(biezacy) { biezacy = this; }
// Pops this object, so A answers again once B is gone. Instances must be destroyed in the reverse
// order of their creation, as local objects are; otherwise the pointer could end up at a destroyed
// object.
TOdpowiedziDialogow::~TOdpowiedziDialogow() { biezacy = poprzedni_; }
// Null while no instance lives, so callers must check it.
TOdpowiedziDialogow* TOdpowiedziDialogow::Biezacy() { return biezacy; }

QString ZapytajOPlik(QWidget* rodzic, const QString& tytul, const QString& proponowany, const QString& filtr,
                     const QString& rozszerzenie) {
  if (TOdpowiedziDialogow* o = biezacy) {
    // The count and the proposed path are recorded before the callback runs, so they are there for
    // the callback to read and also stand when it answers with a cancel.
    ++o->PytaniaOPlik;
    o->OstatniProponowany = proponowany;
    // The answer is returned as it is: the filter, the default extension and the question about
    // replacing a file belong to the real dialog alone.
    return o->Plik(proponowany);
  }
  QFileDialog d(rodzic, tytul);
  d.setAcceptMode(QFileDialog::AcceptSave);
  // Allows a name that does not exist yet, which saving under a new name needs.
  d.setFileMode(QFileDialog::AnyFile);
  d.setNameFilter(filtr);
  // Applies to names without an extension: with "pdf", "wykres" becomes "wykres.pdf", while a name
  // that already has an extension is kept.
  d.setDefaultSuffix(rozszerzenie);
  d.selectFile(proponowany);
  // An accepted dialog with no file counts as a cancel, so callers have just the empty string to
  // test, and constFirst() never meets an empty list.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

// The result separates two outcomes: false means the user cancelled, while a failure leaves as an
// exception. Callers should not report false as an error.
bool DrukujZDialogiem(QWidget* rodzic, const TDokument& dokument, const QString& nazwaDokumentu) {
  QPrinter drukarka(QPrinter::HighResolution);
  // Set before the dialog opens, so it is the starting layout; the user may change it there, which
  // is why the PDF branch reads the layout back from the printer.
  drukarka.setPageLayout(UkladStrony());
  drukarka.setDocName(nazwaDokumentu);
  drukarka.setCreator(QStringLiteral("Grafinka"));
  bool wybrana = false;
  if (TOdpowiedziDialogow* o = biezacy) {
    ++o->PytaniaODrukarke;
    // The callback may set the output format and file name on the printer, as the dialog would,
    // and so choose between the PDF and the printing branch below.
    wybrana = o->Drukarka(drukarka);
  } else {
    QPrintDialog d(&drukarka, rodzic);
    d.setWindowTitle(QStringLiteral("Drukuj"));
    // The whole document always prints; page ranges and selections have no meaning here.
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Keeps the file choice on offer; a PDF chosen this way is handled by the PDF branch below.
    d.setOption(QAbstractPrintDialog::PrintToFile, true);
    wybrana = d.exec() == QDialog::Accepted;
  }
  // Leaves before any output is started, so a cancel writes and prints nothing.
  if (!wybrana) return false;
  // Both conditions are needed: without a file name there is no path to write to, and the document
  // goes through Drukuj instead.
  if (drukarka.outputFormat() == QPrinter::PdfFormat && !drukarka.outputFileName().isEmpty()) {
    // Qt would write the file as it goes; a failure halfway would leave half a PDF.
    // The dialog has already asked before replacing an existing file.
    ZapiszPlik(drukarka.outputFileName(), Pdf(dokument, drukarka.pageLayout()), true);
    // The file is already complete here, so the document must not go through Drukuj as well.
    return true;
  }
  Drukuj(dokument, drukarka);
  // The printer's state is checked after Drukuj has returned, since a job can fail or be aborted
  // while it runs; both cases become the same error for the user.
  if (drukarka.printerState() == QPrinter::Error || drukarka.printerState() == QPrinter::Aborted)
    throw EBlad("Drukowanie nie powiodło się. Sprawdź drukarkę i spróbuj ponownie.");
  // Reached when the printer reports neither an error nor an abort; it does not prove that the
  // paper has come out, as the system may still hold the job in its queue.
  return true;
}

}  // namespace grafinka::druk
