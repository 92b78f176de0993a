// The one header ui may take from liczba, and one of its own.
#include "liczba/Bledy.h"
#include "ui/Plotno.h"
#include "Plotno.h"
