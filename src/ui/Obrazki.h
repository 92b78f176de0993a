// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures for the screen's device pixel ratio. Every picture has its designed
// size in logical pixels; on a screen of ratio 2 or 3 its "name@2x" or
// "name@3x" variant (2 or 3 times the pixels) is drawn in the same place.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace grafinka {

// The device pixel ratio the program draws for (1 without a Qt application).
qreal StosunekPikseli();

// "SX.bmp", 2 -> "SX@2x.bmp"; ":/grafinka/tytul.png", 3 -> ":/grafinka/tytul@3x.png",
// 1.25 -> ":/grafinka/tytul@1.25x.png".
QString NazwaWariantu(const QString& nazwa, qreal krotnosc);

// A picture of the program's resource, in the variant for the ratio when it
// exists (with its device pixel ratio set), otherwise the picture itself. A
// variant made for exactly the ratio (the title picture has one for every
// interface scale) comes first, then @3x (ratios above 2) and @2x.
QPixmap ObrazekZasobu(const QString& sciezka, qreal stosunek = StosunekPikseli());
// The same as a QImage (for pictures drawn on before they are shown).
QImage ObrazZasobu(const QString& sciezka, qreal stosunek = StosunekPikseli());

// Starts decoding the picture for the ratio on a thread of its own, so that
// the start-up does the rest meanwhile; the next ObrazekZasobu or ObrazZasobu
// of that picture and ratio, on the GUI thread, takes the result. Only once
// the Qt application exists (while it is being made, the image reader's
// plugin lookup races its setup). Once per picture.
void PrzygotujObrazZasobu(const QString& sciezka, qreal stosunek);

// Waits for every picture still being prepared and drops it: called before
// the Qt application ends, so that no decoding thread outlives it.
void PorzucPrzygotowaneObrazy();

// A label bitmap for a canvas of the given ratio. The file of the bare name is
// opened first and raises what WczytajBitmape raises, whatever variants lie
// beside it; then the variant (ratio set) is taken when it exists, reads and
// has the bare picture's size times its factor; otherwise the bare picture,
// which the canvas then draws smoothly scaled.
QImage WczytajEtykiete(const QString& nazwa, qreal stosunek);

// The device size of w x h logical pixels at the ratio: exactly the device
// pixels the canvas maps them to (logical x covers round(x d) .. round((x+1) d) - 1),
// so no device column is left over (761 x 436 at 1.25: 951 x 545).
QSize RozmiarUrzadzenia(int w, int h, qreal stosunek);
// A Format_RGB32 picture of w x h logical pixels at the ratio.
QImage NowaBitmapa(int w, int h, qreal stosunek);
// The logical size of a picture; of one that NowaBitmapa made at a ratio of
// at least 1, exactly its w x h.
QSize RozmiarLogiczny(const QImage& obraz);
// Whether the picture is the canvas bitmap of w x h logical pixels at its own
// ratio, as NowaBitmapa makes it.
bool JestBitmapa(const QImage& obraz, int w, int h);

}  // namespace grafinka
