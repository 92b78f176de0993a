// liczba beyond its error types.
#include "liczba/Liczba.h"
