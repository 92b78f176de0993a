// A plot computation file that reaches up into a window, into ui beyond the
// palette and into the drawing part of its own folder.
#include "stan/Stan.h"
#include "working/URobocza.h"
#include <ui/TabelaWartosci.h>
#include "ui/Kolory.h"
#include "plot/DobryRysunek.h"
