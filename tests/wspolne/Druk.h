// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the printing tests: the working-window fixture with the print
// dialogs answered through TOdpowiedziDialogow, the right-button menu of the
// drawing area, Ctrl shortcuts and the clipboard.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QTimer>
#include <functional>
#include <string>

#include "druk/Dialogi.h"
#include "ui/ObszarRysunku.h"
#include "ui/Zdarzenia.h"
#include "wspolne/Robocza.h"

namespace grafinka::test {

inline bool Zawiera(const std::string& t, const char* f) { return t.find(f) != std::string::npos; }

class Druk : public Robocza {
 protected:
  QString Sciezka(const char* nazwa) const {
    return QString::fromStdString((katalog_.sciezka() / nazwa).string());
  }

  // The printer's answer of a user who picks "print to file" with this name.
  static std::function<bool(QPrinter&)> DoPdf(const QString& plik) {
    return [plik](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(plik);
      return true;
    };
  }

  // A right-button press on the drawing area; in the menu it opens (its items
  // returned, the enabled ones in `dostepne`) the item `wybor` is chosen, or
  // the menu is closed unused.
  QStringList Menu(const QString& wybor = {}, QStringList* dostepne = nullptr) {
    return MenuPo([this] { QTest::mousePress(W().Image1, Qt::RightButton, {}, QPoint(300, 200)); }, wybor,
                  dostepne);
  }
  // The same for a menu that `otworz` opens (a key, a press); the texts of
  // its entries without the separators, empty when none opened.
  QStringList MenuPo(const std::function<void()>& otworz, const QString& wybor = {},
                     QStringList* dostepne = nullptr) {
    QStringList napisy;
    QTimer::singleShot(0, [&] {
      auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!m) return;
      QAction* cel = nullptr;
      for (QAction* a : m->actions()) {
        if (a->isSeparator()) continue;
        napisy << a->text();
        if (dostepne && a->isEnabled() && !a->isSeparator()) *dostepne << a->text();
        if (!wybor.isEmpty() && a->text() == wybor && a->isEnabled()) cel = a;
      }
      if (cel) {
        m->setActiveAction(cel);
        QTest::keyClick(m, Qt::Key_Return);
      } else {
        m->close();
      }
    });
    otworz();
    QApplication::processEvents();
    return napisy;
  }
  // Ctrl+key typed in the working window, the active window (as it is again
  // once a menu closes; the offscreen platform does not say so by itself).
  void Skrot(Qt::Key k) {
    QApplication::setActiveWindow(&W());
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &W();
    QTest::keyClick(cel, k, Qt::ControlModifier);
    QApplication::processEvents();
  }
  static QImage Schowek() { return QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32); }

  druk::TOdpowiedziDialogow odpowiedzi_;
};

}  // namespace grafinka::test
