// A plot computation file that reaches up into a window, into ui beyond the
// palette, into the drawing part of its own folder, and out of its folder by a
// relative path, which the compiler finds beside the file.
#include "stan/Stan.h"
#include "working/URobocza.h"
#include <ui/TabelaWartosci.h>
#include "ui/Kolory.h"
#include "plot/DobryRysunek.h"
#include "../ui/Plotno.h"
