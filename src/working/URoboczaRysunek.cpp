// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing leaves the screen: copied to the clipboard, saved as PNG,
// printed with the kind's formula as caption. Reached by the right button on
// the drawing area and by Ctrl+C, Ctrl+S, Ctrl+P; like every guarded control
// they do nothing while another action of the window runs, so no dialog ever
// opens inside a running drawing.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextEdit>

#include "druk/Dialogi.h"
#include "druk/Dokument.h"
#include "druk/ZapisPliku.h"
#include "formularz/AplikacjaOkien.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/ObszarRysunku.h"
#include "working/Katalog.h"
#include "working/StrazZajetosci.h"
#include "working/URobocza.h"

namespace grafinka {

namespace {

QString NazwaRodzajuLubPusta(int k) {
  const QString n = NazwaFunkcji(k);
  return n.isEmpty() ? QStringLiteral("Rysunek") : n;
}

QString FolderObrazow() {
  const QString f = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !f.isEmpty() && QDir(f).exists() ? f : QDir::homePath();
}

}  // namespace

void TFRobocza::PolaczRysunek() {
  PRysunek = new QMenu(this);
  struct TPozycja {
    const char* napis;
    QKeySequence klawisze;
    void (TFRobocza::*handler)();
  };
  const TPozycja pozycje[] = {
      {"Kopiuj rysunek", QKeySequence(Qt::CTRL | Qt::Key_C), &TFRobocza::KopiujRysunekClick},
      {"Zapisz rysunek jako…", QKeySequence(Qt::CTRL | Qt::Key_S), &TFRobocza::ZapiszRysunekClick},
      {"Drukuj rysunek…", QKeySequence(Qt::CTRL | Qt::Key_P), &TFRobocza::DrukujRysunekClick},
  };
  for (const TPozycja& p : pozycje) {
    QAction* a = PRysunek->addAction(QString::fromUtf8(p.napis));
    // Shown in the menu only; the window's own shortcut below does the work.
    a->setShortcut(p.klawisze);
    a->setShortcutContext(Qt::WidgetShortcut);
    a->setShortcutVisibleInContextMenu(true);
    auto* skrot = new QShortcut(p.klawisze, this);
    skrot->setContext(Qt::WindowShortcut);
    connect(skrot, &QShortcut::activated, this, [this, h = p.handler] { (this->*h)(); });
  }
  connect(Image1, &ObszarRysunku::wcisniety, this,
          [this](Qt::MouseButton b, QPoint poz) { Image1MouseDown(b, poz); });
}

void TFRobocza::Image1MouseDown(Qt::MouseButton przycisk, QPoint pozycja) {
  Chron([&] {
    if (przycisk != Qt::RightButton) return;
    // A running presentation holds the busy flag: only its hold can be used.
    if (R().Prezentacja.Trwa) {
      UstawMenuRysunku();
      if (PRysunek->exec(Image1->mapToGlobal(pozycja)) == AZatrzymaj) ZatrzymajClick();
      return;
    }
    // Held while the menu is open and while what it chose runs.
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    UstawMenuRysunku();
    const QList<QAction*> a = PRysunek->actions();
    QAction* wybrana = PRysunek->exec(Image1->mapToGlobal(pozycja));
    if (wybrana == AKatyWStopniach)
      KatyWStopniachClick();
    else if (wybrana == a[0])
      WykonajRysunek(TRysunek::kopiuj);
    else if (wybrana == a[1])
      WykonajRysunek(TRysunek::zapisz);
    else if (wybrana == a[2])
      WykonajRysunek(TRysunek::drukuj);
  });
}

void TFRobocza::KopiujRysunekClick() { Rysunek(TRysunek::kopiuj); }
void TFRobocza::ZapiszRysunekClick() { Rysunek(TRysunek::zapisz); }
void TFRobocza::DrukujRysunekClick() { Rysunek(TRysunek::drukuj); }

// The keys belong to a field or table that has the focus (Ctrl+C copies its text).
bool TFRobocza::PoleMaFokus() const {
  const QWidget* f = QApplication::focusWidget();
  if (!f || f->window() != this) return false;
  return qobject_cast<const QLineEdit*>(f) || qobject_cast<const QAbstractItemView*>(f) ||
         qobject_cast<const QComboBox*>(f) || qobject_cast<const QAbstractSpinBox*>(f) ||
         qobject_cast<const QPlainTextEdit*>(f) || qobject_cast<const QTextEdit*>(f);
}

void TFRobocza::Rysunek(TRysunek co) {
  Chron([&] {
    if (PoleMaFokus()) return;
    TStrazZajetosci z(S());
    if (!z.Wzial()) return;
    WykonajRysunek(co);
  });
}

void TFRobocza::WykonajRysunek(TRysunek co) {
  // The off-screen bitmap is what the area shows, at the resolution it was drawn in.
  const QImage rysunek = S().BitmapWykresu.isNull() ? Image1->Obraz() : S().BitmapWykresu;
  const int k = S().NrFunkcji;
  const QString nazwa = NazwaRodzajuLubPusta(k);
  switch (co) {
    case TRysunek::kopiuj:
      QApplication::clipboard()->setImage(rysunek);
      return;
    case TRysunek::zapisz: {
      const QString plik = druk::ZapytajOPlik(
          this, QStringLiteral("Zapisz rysunek jako"),
          FolderObrazow() + QLatin1Char('/') + druk::NazwaPliku(nazwa) + QStringLiteral(".png"),
          QStringLiteral("Obraz PNG (*.png)"), QStringLiteral("png"));
      if (plik.isEmpty()) return;
      QByteArray dane;
      QBuffer bufor(&dane);
      bufor.open(QIODevice::WriteOnly);
      if (!rysunek.save(&bufor, "PNG")) throw EBlad("Nie udało się przygotować obrazu PNG.");
      // The dialog has asked before replacing a file.
      druk::ZapiszPlik(plik, dane, true);
      return;
    }
    case TRysunek::drukuj: {
      const QString wzor =
          k >= 1 && k <= LiczbaRodzajowFunkcji ? QString::fromUtf8(RodzajFunkcji(k).Wzor) : QString();
      druk::DrukujZDialogiem(this, druk::ArkuszRysunku(nazwa, rysunek, wzor),
                             QStringLiteral("rysunek-") + druk::NazwaPliku(nazwa));
      return;
    }
  }
}

}  // namespace grafinka
