// SPDX-License-Identifier: GPL-3.0-or-later
// The working window's controls as the window and its panels make them: the
// colours, focus and tooltip each kind of control gets.
#pragma once

#include <QColor>
#include <optional>

#include "liczba/Liczba.h"

class QString;
class QWidget;

namespace grafinka {

class PoleEdycji;
class TPrzyciskMyszy;
class GrupaOpcji;
class TabelaWartosci;

// A typed number that does not read as one, in a table or a limit field.
inline constexpr const char* TekstBladLiczby = "Wystąpił błąd w zapisie liczby - przyjęto wartość 0 !";
inline constexpr char16_t ZnakEnter = 0x0D;

// A typed value as edit mode reads it into the record: nothing for a lone "-"
// (a number begun), 0 for an empty text, 0 and `blad` set for a text that is
// no number (the control then shows 0).
std::optional<TLiczba> CzytajWpisana(const QString& tekst, bool& blad);

void Koloruj(QWidget* w, const QColor& tlo, const QColor& tekst);
PoleEdycji* NowePole(QWidget* rodzic, int x, int y, int s, int h, const QColor& tlo, const QColor& tekst,
                     bool tylkoOdczyt, const char* podpowiedz);
TPrzyciskMyszy* NowyPrzycisk(QWidget* rodzic, int x, int y, const char* glif, const char* podpowiedz);
GrupaOpcji* NowaGrupa(QWidget* rodzic, int x, int y, const char* napis, const char* e0, const char* e1,
                      const char* podpowiedz);
TabelaWartosci* NowaTabela(QWidget* rodzic, int x, int y, int s, const char* podpowiedz);

}  // namespace grafinka
