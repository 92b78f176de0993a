// A tasks window that reaches the working window, in angle brackets.
#include "formularz/Panel.h"
#include <working/URobocza.h>
