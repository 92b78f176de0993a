// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpisBledu.h"

#include <cerrno>
#include <cstring>

namespace grafinka {

// The real cause, from the system's error number behind the classic text.
std::string OpisBledu(const EBladPliku& e) {
  if (e.Opisany) return e.what();
  // Tested before Przyczyna, so a file that is too short gets this text whatever system error the
  // exception carries.
  if (e.Kod == 100) return "plik jest za krótki: nie ma w nim pełnych 11 rekordów";
  switch (e.Przyczyna) {
    case ENOENT:
      return "nie ma takiego pliku";
    case EACCES:
      return "brak uprawnień do pliku albo do jego katalogu";
    case EPERM:
      return "operacja niedozwolona (plik albo katalog jest niezmienialny lub brak uprawnień)";
    case EROFS:
      return "system plików jest tylko do odczytu";
    case EISDIR:
      return "to jest katalog, a nie plik ustawień";
    case ETXTBSY:
      return "plik jest w użyciu";
    case EEXIST:
      return "plik już istnieje; aby go zastąpić, dodaj --nadpisz";
    case ENOSPC:
      return "brak miejsca na dysku";
    case EDQUOT:
      return "przekroczony przydział miejsca na dysku";
    case EIO:
      return "błąd wejścia-wyjścia 5: nośnik nie dał się odczytać albo zapisać (uszkodzony lub odłączony?)";
    case ELOOP:
      return "błąd wejścia-wyjścia 40: za dużo dowiązań symbolicznych (pętla?)";
    case ENOTDIR:
      return "błąd wejścia-wyjścia 20: część ścieżki nie jest katalogiem";
    default:
      break;
  }
  // For causes without a sentence of their own. When no system error was recorded, Kod stands in
  // for it: Przyczyna 0 with Kod 5 is reported as error 5, followed by the system's own text for
  // that number.
  int n = e.Przyczyna ? e.Przyczyna : e.Kod;
  return "błąd wejścia-wyjścia " + std::to_string(n) + " (" + std::strerror(n) + ")";
}

std::string TekstBleduPliku(const std::string& plik, const EBladPliku& e) {
  // A message written whole is what OpisBledu would return as well, so the form below would print
  // the same text twice.
  if (e.Opisany) return plik + ": " + e.what();
  return plik + ": " + OpisBledu(e) + " (" + e.what() + ")";
}

}  // namespace grafinka
