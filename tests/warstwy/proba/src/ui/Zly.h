// liczba beyond its error types, and a header of its own folder reached beside it.
#include "liczba/Liczba.h"
#include "Dobry.h"
#include <sys/stat.h>
