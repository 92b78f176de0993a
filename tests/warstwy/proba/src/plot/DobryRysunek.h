// A drawing file of plot: it may use the canvas, and the computation beside it.
#include <ui/Plotno.h>
#include "plot/Zly.h"
#include <QString>
