// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing leaves the screen: copied to the clipboard, saved as PNG or
// SVG, printed (vector, on white) with the kind's formula as caption. Like
// every guarded control these do nothing while another action of the window
// runs, so no dialog ever opens inside a running drawing. Then degrees or
// radians and the teacher's hold on a running presentation.
#include "working/MenuRysunku.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextEdit>
#include <cmath>

#include "druk/Dialogi.h"
#include "druk/Dokument.h"
#include "druk/ZapisPliku.h"
#include "formularz/AplikacjaOkien.h"
#include "plot/Prezentacja.h"
#include "settings/Preferencje.h"
#include "settings/Ustawienia.h"
#include "stan/Stan.h"
#include "ui/GranicaBledow.h"
#include "ui/Kolory.h"
#include "ui/Komunikat.h"
#include "ui/Ksztalty.h"
#include "ui/ObszarRysunku.h"
#include "ui/PoleEdycji.h"
#include "ui/Zdarzenia.h"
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

const QString KomunikatNicDoDruku = QString::fromUtf8(
    "Na obszarze rysunku nic jeszcze nie narysowano. Naciśnij „Rysuj wykres”, a potem wydrukuj rysunek.");

// The area as it is before a drawing and after clearing: silver inside its frame.
bool RysunekPusty(const QImage& obraz) {
  if (obraz.isNull()) return true;
  const int brzeg = static_cast<int>(std::ceil(4 * obraz.devicePixelRatio())) + 1;
  const QRgb tlo = kolor::srebrny;
  for (int y = brzeg; y < obraz.height() - brzeg; ++y) {
    const auto* linia = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
    for (int x = brzeg; x < obraz.width() - brzeg; ++x)
      if ((linia[x] | 0xFF000000u) != tlo) return false;
  }
  return true;
}

}  // namespace

TMenuRysunku::TMenuRysunku(TFRobocza& okno, TAplikacjaOkien& app) : okno_(okno), app_(app) {
  PRysunek = new QMenu(&okno);
  struct TPozycja {
    const char* napis;
    QKeySequence klawisze;
    TRysunek co;
    void (TMenuRysunku::*handler)();
  };
  const TPozycja pozycje[] = {
      {"Kopiuj rysunek", QKeySequence(Qt::CTRL | Qt::Key_C), TRysunek::kopiuj,
       &TMenuRysunku::KopiujRysunekClick},
      {"Zapisz rysunek jako…", QKeySequence(Qt::CTRL | Qt::Key_S), TRysunek::zapisz,
       &TMenuRysunku::ZapiszRysunekClick},
      {"Drukuj rysunek…", QKeySequence(Qt::CTRL | Qt::Key_P), TRysunek::drukuj,
       &TMenuRysunku::DrukujRysunekClick},
  };
  for (const TPozycja& p : pozycje) {
    QAction* a = PRysunek->addAction(QString::fromUtf8(p.napis));
    // Shown in the menu only; the window's own shortcut below does the work.
    a->setShortcut(p.klawisze);
    a->setShortcutContext(Qt::WidgetShortcut);
    a->setShortcutVisibleInContextMenu(true);
    // The menu holds the busy flag while what it chose runs.
    connect(a, &QAction::triggered, this, [this, co = p.co] { Chron([&] { WykonajRysunek(co); }); });
    auto* skrot = new QShortcut(p.klawisze, &okno);
    skrot->setContext(Qt::WindowShortcut);
    connect(skrot, &QShortcut::activated, this, [this, h = p.handler] { (this->*h)(); });
  }
  // Below the separator: the presentation's entries. An entry marked with
  // DostepnaWTrakcie(a) stays enabled while a drawing runs; the menu then
  // opens with only such entries enabled (and not at all without one).
  PRysunek->addSeparator();
  AKatyWStopniach = PRysunek->addAction(QStringLiteral("Kąty w stopniach"));
  AKatyWStopniach->setCheckable(true);
  connect(AKatyWStopniach, &QAction::triggered, this, [this] { KatyWStopniachClick(); });
  APrzeksztalcenia = PRysunek->addAction(QStringLiteral("Przekształcenia…"));
  connect(APrzeksztalcenia, &QAction::triggered, this,
          [this] { okno_.Przeksztalcenia().PrzeksztalceniaClick(); });
  AZatrzymaj = PRysunek->addAction(QStringLiteral("Zatrzymaj"));
  DostepnaWTrakcie(AZatrzymaj);
  connect(AZatrzymaj, &QAction::triggered, this, [this] { ZatrzymajClick(); });

  connect(okno.Image1, &ObszarRysunku::wcisniety, this,
          [this](Qt::MouseButton b, QPoint poz) { Image1MouseDown(b, poz); });
  okno.Image1->UstawObslugeKlawiszy(
      [this](int klawisz, Qt::KeyboardModifiers m) { return m == Qt::NoModifier && Image1KeyDown(klawisz); });
}

void TMenuRysunku::DostepnaWTrakcie(QAction* pozycja) { pozycja->setProperty("wTrakcie", true); }

void TMenuRysunku::Image1MouseDown(Qt::MouseButton przycisk, QPoint pozycja) {
  Chron([&] {
    if (przycisk != Qt::RightButton) return;
    // Held while the menu is open and while what it chose runs; without it
    // (a drawing runs) only the entries that belong to a running drawing act.
    TStrazZajetosci z(app_.Stan());
    const QList<QAction*> pozycje = PRysunek->actions();
    bool jakas = z.Wzial();
    for (QAction* a : pozycje) {
      if (a->isSeparator()) continue;
      // The presentation's hold only while a presentation runs.
      const bool czynna = a == AZatrzymaj ? app_.StanRoboczy().Prezentacja.Trwa
                                          : z.Wzial() || a->property("wTrakcie").toBool();
      a->setEnabled(czynna);
      jakas = jakas || czynna;
    }
    if (!jakas) return;
    UstawMenuRysunku();
    PRysunek->exec(okno_.Image1->mapToGlobal(pozycja));
  });
}

void TMenuRysunku::KopiujRysunekClick() { Rysunek(TRysunek::kopiuj); }
void TMenuRysunku::ZapiszRysunekClick() { Rysunek(TRysunek::zapisz); }
void TMenuRysunku::DrukujRysunekClick() { Rysunek(TRysunek::drukuj); }

// The keys belong to a text being edited (Ctrl+C copies a field's text); a
// table or an option group with the focus leaves them to the drawing, a
// table's cell editor is a line edit of its own.
bool TMenuRysunku::PoleMaFokus() const {
  const QWidget* f = QApplication::focusWidget();
  if (!f || f->window() != &okno_) return false;
  return qobject_cast<const QLineEdit*>(f) || qobject_cast<const QComboBox*>(f) ||
         qobject_cast<const QAbstractSpinBox*>(f) || qobject_cast<const QPlainTextEdit*>(f) ||
         qobject_cast<const QTextEdit*>(f);
}

void TMenuRysunku::Rysunek(TRysunek co) {
  Chron([&] {
    if (PoleMaFokus()) return;
    TStrazZajetosci z(app_.Stan());
    if (!z.Wzial()) return;
    WykonajRysunek(co);
  });
}

void TMenuRysunku::WykonajRysunek(TRysunek co) {
  const TStan& stan = app_.Stan();
  // The off-screen bitmap is what the area shows, at the resolution it was drawn in.
  const QImage rysunek = stan.BitmapWykresu.isNull() ? okno_.Image1->Obraz() : stan.BitmapWykresu;
  const int k = stan.NrFunkcji;
  const QString nazwa = NazwaRodzajuLubPusta(k);
  // The same drawing as shapes, when they hold all of it (a very long session
  // of graphs over one another outgrows them: the bitmap then stands in).
  std::shared_ptr<const TZapisRysunku> ksztalty = stan.ZapisWykresu;
  if (ksztalty && !ksztalty->Pelny(rysunek)) ksztalty.reset();
  switch (co) {
    case TRysunek::kopiuj:
      QApplication::clipboard()->setImage(rysunek);
      return;
    case TRysunek::zapisz: {
      // The dialog opens where the last drawing of this session went.
      const QString folder =
          !folderRysunkow_.isEmpty() && QDir(folderRysunkow_).exists() ? folderRysunkow_ : FolderObrazow();
      const QString plik =
          druk::ZapytajOPlik(&okno_, QStringLiteral("Zapisz rysunek jako"),
                             folder + QLatin1Char('/') + druk::NazwaPliku(nazwa) + QStringLiteral(".png"),
                             GRAFINKA_SVG ? QStringLiteral("Obraz PNG (*.png);;Rysunek SVG (*.svg)")
                                          : QStringLiteral("Obraz PNG (*.png)"),
                             QStringLiteral("png"));
      if (plik.isEmpty()) return;
      QByteArray dane;
      if (QFileInfo(plik).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        dane = ksztalty ? ksztalty->Svg(nazwa, TWygladKsztaltow::papier) : SvgZObrazu(rysunek, nazwa);
      } else {
        QBuffer bufor(&dane);
        bufor.open(QIODevice::WriteOnly);
        if (!rysunek.save(&bufor, "PNG")) throw EBlad("Nie udało się przygotować obrazu PNG.");
      }
      // The dialog has asked before replacing a file.
      druk::ZapiszPlik(plik, dane, true);
      folderRysunkow_ = QFileInfo(plik).absolutePath();
      return;
    }
    case TRysunek::drukuj: {
      // An empty frame is no worksheet.
      if (RysunekPusty(rysunek)) {
        PokazKomunikat(KomunikatNicDoDruku);
        return;
      }
      druk::DrukujZDialogiem(
          &okno_,
          druk::ArkuszRysunku(nazwa, rysunek, WzoryRysunku(stan, app_.StanRoboczy(), okno_.PierwszyWykres()),
                              WektorRysunku(ksztalty)),
          QStringLiteral("rysunek-") + druk::NazwaPliku(nazwa));
      return;
    }
  }
}

void TMenuRysunku::UstawMenuRysunku() {
  const TStan& stan = app_.Stan();
  const TSterowaniePrezentacji& p = app_.StanRoboczy().Prezentacja;
  AZatrzymaj->setText(p.Trwa && p.Zatrzymana ? QStringLiteral("Wznów") : QStringLiteral("Zatrzymaj"));
  AKatyWStopniach->setChecked(stan.KatyWStopniach);
  // Only the trigonometric kinds have transformations.
  if (!RodzajTrygonometryczny(stan.NrFunkcji)) APrzeksztalcenia->setEnabled(false);
}

void TMenuRysunku::KatyWStopniachClick() {
  Chron([&] {
    TStan& stan = app_.Stan();
    stan.KatyWStopniach = !stan.KatyWStopniach;
    AKatyWStopniach->setChecked(stan.KatyWStopniach);
    okno_.ZmienionaJednostkaKatow();
    // Lessons used read-only: the choice holds for this run only.
    TMagazynUstawien& m = app_.Magazyn();
    if (m.TylkoDoOdczytu()) return;
    try {
      ZapiszPreferencje(PlikPreferencji(m.Plik()), TPreferencje{stan.KatyWStopniach});
    } catch (const EBladPliku& e) {
      if (!BladTylkoDoOdczytu(e.Przyczyna)) throw;
    }
  });
}

void TMenuRysunku::ZatrzymajClick() {
  Chron([&] {
    TSterowaniePrezentacji& p = app_.StanRoboczy().Prezentacja;
    if (!p.Trwa) return;
    p.Zatrzymana = !p.Zatrzymana;
    p.Cel = p.Klatka;
    // The frame loop looks at once instead of after its pause.
    PrzerwijPauze();
  });
}

bool TMenuRysunku::Image1KeyDown(int klawisz) {
  TSterowaniePrezentacji& p = app_.StanRoboczy().Prezentacja;
  if (!p.Trwa) return false;
  switch (klawisz) {
    case Qt::Key_Space:
      ZatrzymajClick();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      if (!p.Zatrzymana) return true;
      p.Cel = klawisz == Qt::Key_Left    ? std::max(1, p.Cel - 1)
              : klawisz == Qt::Key_Right ? std::min(LiczbaKlatek, p.Cel + 1)
              : klawisz == Qt::Key_Home  ? 1
                                         : LiczbaKlatek;
      PrzerwijPauze();
      return true;
    default:
      return false;
  }
}

}  // namespace grafinka
