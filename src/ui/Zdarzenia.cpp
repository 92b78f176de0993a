// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Zdarzenia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

#include "ui/Srodowisko.h"

namespace grafinka {

namespace {

// The record is for tests; a long lesson must not grow it without end.
constexpr std::size_t NajwiecejZapisanychPauz = 10000;

// Without an environment (a program that only draws once) nothing is recorded
// and the pause simply waits.
TSrodowisko::TZdarzenia* Stan() {
  TSrodowisko* s = TSrodowisko::Biezace();
  return s ? &s->Zdarzenia : nullptr;
}

void Przetworz() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A local loop woken by a timer: events (clicks, repaints, the tempo bar)
// keep flowing during the wait, and quitting the application ends it too.
void Czekaj(int ms) {
  if (!QCoreApplication::instance()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  QEventLoop petla;
  QTimer zegar;
  zegar.setSingleShot(true);
  zegar.setTimerType(Qt::PreciseTimer);
  QObject::connect(&zegar, &QTimer::timeout, &petla, &QEventLoop::quit);
  zegar.start(ms);
  TSrodowisko::TZdarzenia* z = Stan();
  if (!z) {
    petla.exec();
    return;
  }
  QEventLoop* poprzednia = z->petlaPauzy;
  z->petlaPauzy = &petla;
  petla.exec();
  // The environment cannot end during the wait: its owner is further down the stack.
  z->petlaPauzy = poprzednia;
}

}  // namespace

void PrzetworzZdarzenia() {
  if (auto* z = Stan()) ++z->przetworzenia;
  Przetworz();
}

void Pauza(int ms) {
  TSrodowisko::TZdarzenia* z = Stan();
  if (z) {
    ++z->licznikPauz;
    if (z->pauzy.size() < NajwiecejZapisanychPauz) z->pauzy.push_back(ms);
    if (z->sluchacz) {
      auto s = z->sluchacz;  // the listener may replace itself
      s(ms);
    }
  }
  if ((z && z->bezPauz) || ms <= 0) {
    Przetworz();
    return;
  }
  Czekaj(ms);
}

void CzekajNaKlatke(double odswiezanieHz) {
  const TSrodowisko::TZdarzenia* z = Stan();
  if (!z || z->bezPauz || !z->ostatniaKlatka.isValid()) return;
  if (!(odswiezanieHz >= 1.0 && odswiezanieHz <= 1000.0)) odswiezanieHz = 60.0;
  const double okresNs = 1.0e9 / odswiezanieHz;
  const double zostalo = okresNs - static_cast<double>(z->ostatniaKlatka.nsecsElapsed());
  if (zostalo <= 0.0) return;
  Czekaj(static_cast<int>(std::ceil(zostalo / 1.0e6)));
}

void KlatkaPokazana() {
  if (auto* z = Stan()) z->ostatniaKlatka.start();
}

void PrzerwijPauze() {
  if (auto* z = Stan(); z && z->petlaPauzy) z->petlaPauzy->quit();
}

void UstawTrybBezPauz(bool wlaczony) {
  if (auto* z = Stan()) z->bezPauz = wlaczony;
}
bool TrybBezPauz() {
  const auto* z = Stan();
  return z && z->bezPauz;
}
int LicznikPauz() {
  const auto* z = Stan();
  return z ? z->licznikPauz : 0;
}
const std::vector<int>& OstatniePauzy() {
  static const std::vector<int> zadne;
  const auto* z = Stan();
  return z ? z->pauzy : zadne;
}
void ZerujLicznikPauz() {
  if (auto* z = Stan()) {
    z->pauzy.clear();
    z->licznikPauz = 0;
  }
}
int LicznikPrzetworzen() {
  const auto* z = Stan();
  return z ? z->przetworzenia : 0;
}
void ZerujLicznikPrzetworzen() {
  if (auto* z = Stan()) z->przetworzenia = 0;
}
void UstawSluchaczaPauzy(std::function<void(int)> s) {
  if (auto* z = Stan()) z->sluchacz = std::move(s);
}

}  // namespace grafinka
