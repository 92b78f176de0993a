// A help window that reaches the application object.
#include "formularz/AplikacjaOkien.h"
#include "app/Aplikacja.h"
