// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture of the application-shell tests: a fresh folder with a settings file
// of default records, messages captured, pauses skipped, and one application
// object made on demand (so a test can prepare the file first).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/Aplikacja.h"
#include "settings/Ustawienia.h"
#include "ui/Komunikat.h"
#include "ui/Zdarzenia.h"
#include "wspolne/Pomoc.h"

namespace grafinka::test {

class Powloka : public ::testing::Test {
 protected:
  void SetUp() override {
    UstawTrybBezPauz(true);
    TMagazynUstawien("Ustawienia.rob").ZerujPlik();
  }
  void TearDown() override {
    app_.reset();
    UstawTrybBezPauz(false);
  }

  TAplikacjaGrafinki& App() {
    if (!app_) app_ = std::make_unique<TAplikacjaGrafinki>(TEdycja::trygonometryczna);
    return *app_;
  }
  // The application object with its title window shown and activated.
  TAplikacjaGrafinki& Uruchom() {
    App().Start();
    QApplication::processEvents();
    return *app_;
  }
  QStringList Komunikaty() const { return komunikaty_.Teksty(); }
  void CzyscKomunikaty() { komunikaty_.Wyczysc(); }

  KatalogTymczasowy katalog_;
  ZbieraczKomunikatow komunikaty_;
  std::unique_ptr<TAplikacjaGrafinki> app_;
};

// Runs `dzialanie` with the modal window that the next step opens, from inside
// that window's own loop. A modal window still open afterwards is closed and
// the test fails, so a wrong step never hangs the run; a step that opened no
// modal window fails the test when the object goes out of scope.
class WModalnym {
 public:
  explicit WModalnym(std::function<void(QWidget*)> dzialanie) : dzialanie_(std::move(dzialanie)) {
    zegar_.setSingleShot(true);
    QObject::connect(&zegar_, &QTimer::timeout, [this] { Uruchom(); });
    zegar_.start(0);
  }
  ~WModalnym() {
    zegar_.stop();
    if (!uruchomiono_) ADD_FAILURE() << "no modal window was opened";
  }
  WModalnym(const WModalnym&) = delete;
  WModalnym& operator=(const WModalnym&) = delete;

  // The window's title as it was when the action ran.
  const QString& Tytul() const { return tytul_; }

 private:
  void Uruchom() {
    QWidget* m = QApplication::activeModalWidget();
    if (!m) return;  // reported by the destructor
    uruchomiono_ = true;
    tytul_ = m->windowTitle();
    dzialanie_(m);
    if (QApplication::activeModalWidget() == m && m->isVisible()) {
      ADD_FAILURE() << "the modal window " << tytul_.toStdString() << " stayed open";
      m->close();
    }
  }

  std::function<void(QWidget*)> dzialanie_;
  QTimer zegar_;
  bool uruchomiono_ = false;
  QString tytul_;
};

}  // namespace grafinka::test
