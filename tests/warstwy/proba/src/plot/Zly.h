// A plot file that reaches up into a window.
#include "stan/Stan.h"
#include "working/URobocza.h"
