// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Zdarzenia.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

namespace grafinka {

namespace {

bool bezPauz = false;
std::vector<int> pauzy;
int licznikPauz = 0;
// The record is for tests; a long lesson must not grow it without end.
constexpr std::size_t NajwiecejZapisanychPauz = 10000;
int przetworzenia = 0;
std::function<void(int)> sluchacz;
QEventLoop* petlaPauzy = nullptr;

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
  QEventLoop* poprzednia = petlaPauzy;
  petlaPauzy = &petla;
  petla.exec();
  petlaPauzy = poprzednia;
}

QElapsedTimer& OstatniaKlatka() {
  static QElapsedTimer t;
  return t;
}

}  // namespace

void PrzetworzZdarzenia() {
  ++przetworzenia;
  Przetworz();
}

void Pauza(int ms) {
  ++licznikPauz;
  if (pauzy.size() < NajwiecejZapisanychPauz) pauzy.push_back(ms);
  if (sluchacz) {
    auto s = sluchacz;  // the listener may replace itself
    s(ms);
  }
  if (bezPauz || ms <= 0) {
    Przetworz();
    return;
  }
  Czekaj(ms);
}

void CzekajNaKlatke(double odswiezanieHz) {
  const QElapsedTimer& t = OstatniaKlatka();
  if (bezPauz || !t.isValid()) return;
  if (!(odswiezanieHz >= 1.0 && odswiezanieHz <= 1000.0)) odswiezanieHz = 60.0;
  const double okresNs = 1.0e9 / odswiezanieHz;
  const double zostalo = okresNs - static_cast<double>(t.nsecsElapsed());
  if (zostalo <= 0.0) return;
  Czekaj(static_cast<int>(std::ceil(zostalo / 1.0e6)));
}

void KlatkaPokazana() { OstatniaKlatka().start(); }

void PrzerwijPauze() {
  if (petlaPauzy) petlaPauzy->quit();
}

void UstawTrybBezPauz(bool wlaczony) { bezPauz = wlaczony; }
bool TrybBezPauz() { return bezPauz; }
int LicznikPauz() { return licznikPauz; }
const std::vector<int>& OstatniePauzy() { return pauzy; }
void ZerujLicznikPauz() {
  pauzy.clear();
  licznikPauz = 0;
}
int LicznikPrzetworzen() { return przetworzenia; }
void ZerujLicznikPrzetworzen() { przetworzenia = 0; }
void UstawSluchaczaPauzy(std::function<void(int)> s) { sluchacz = std::move(s); }

}  // namespace grafinka
