// SPDX-License-Identifier: GPL-3.0-or-later
// The working window's controls as the window and its panels make them: the
// colours, focus and tooltip each kind of control gets.
#pragma once

#include <QColor>

class QWidget;

namespace grafinka {

class PoleEdycji;
class TPrzyciskMyszy;
class GrupaOpcji;
class TabelaWartosci;

void Koloruj(QWidget* w, const QColor& tlo, const QColor& tekst);
PoleEdycji* NowePole(QWidget* rodzic, int x, int y, int s, int h, const QColor& tlo, const QColor& tekst,
                     bool tylkoOdczyt, const char* podpowiedz);
TPrzyciskMyszy* NowyPrzycisk(QWidget* rodzic, int x, int y, const char* glif, const char* podpowiedz);
GrupaOpcji* NowaGrupa(QWidget* rodzic, int x, int y, const char* napis, const char* e0, const char* e1,
                      const char* podpowiedz);
TabelaWartosci* NowaTabela(QWidget* rodzic, int x, int y, int s, const char* podpowiedz);

}  // namespace grafinka
