// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help/TekstyPomocy.h"

namespace grafinka {

// Each text is written to fit its window: the box is the client area less the margins and the
// "Zamknij" button, with an 11-pixel font.
const std::array<TOpisPomocy, 31> OpisyPomocy = {{
    {"FInfZapisz", "Zapisz ustawienia", 320, 215,
     "Klikając ten przycisk zapisujesz w pliku „Ustawienia.rob” ustawienia wybranej funkcji: "
     "Twoje wartości a, b, c (opcja „moje”), Twoje wartości min i max osi (opcja „moja”), "
     "tempo animacji oraz wybrane opcje. Przed zapisaniem program sprawdza pola Xmin, Xmax, Ymin "
     "i Ymax. Jeżeli któreś pole jest puste, zawiera błędną liczbę, minimum jest większe od "
     "maksimum albo oba krańce osi są równe 0, ustawienia nie zostaną zapisane, a Ty zobaczysz "
     "komunikat. Ustawienia innych funkcji się nie zmieniają."},
    {"FInfZamknij", "Zamknij okno lub program", 236, 127,
     "Kliknij ten przycisk, aby zakończyć pracę z programem. Program zapyta, czy na pewno chcesz "
     "go zamknąć. Niezapisane ustawienia nie zostaną zachowane."},
    {"FInfZadania", "Instrukcje i zadania", 220, 127,
     "Otwiera okno z instrukcją i zadaniami do wybranej funkcji. Nauczyciel, który zna hasło, "
     "może ten tekst zmienić i zapisać. „DRUKUJ” drukuje zadania, Escape zamyka okno."},
    {"FInfCzysc", "Czyść obszar wykresu", 313, 136,
     "Przycisku tego używasz, gdy chcesz zacząć rysowanie od nowa, na przykład gdy na obszarze "
     "jest kilka wykresów albo wykres przesunięty. Kliknięcie zawsze czyści obszar wykresu. "
     "Następne kliknięcie przycisku „Rysuj wykres” narysuje najpierw nowy układ współrzędnych."},
    {"FInfWLewo", "Przesuń wykres w lewo", 283, 131,
     "Klikając ten przycisk przesuwasz wykres w lewo o jedną działkę osi OX. Działa to dla "
     "funkcji liniowej, kwadratowej i dla okręgu. Obserwuj, jak zmieniają się wartości "
     "w polach wyników."},
    {"FInfWGore", "Przesuń wykres w górę", 288, 128,
     "Klikając ten przycisk przesuwasz wykres w górę o jedną działkę osi OY. Działa to dla "
     "funkcji liniowej, kwadratowej i dla okręgu. Obserwuj, jak zmieniają się wartości "
     "w polach wyników."},
    {"FInfWPrawo", "Przesuń wykres w prawo", 283, 129,
     "Klikając ten przycisk przesuwasz wykres w prawo o jedną działkę osi OX. Działa to dla "
     "funkcji liniowej, kwadratowej i dla okręgu. Obserwuj, jak zmieniają się wartości "
     "w polach wyników."},
    {"FInfWDol", "Przesuń wykres w dół", 288, 125,
     "Klikając ten przycisk przesuwasz wykres w dół o jedną działkę osi OY. Działa to dla "
     "funkcji liniowej, kwadratowej i dla okręgu. Obserwuj, jak zmieniają się wartości "
     "w polach wyników."},
    {"FInfTest", "Sprawdź swoje wiadomości", 313, 128,
     "Otwiera test do wybranej funkcji: dziesięć pytań, a do każdego cztery odpowiedzi, z których "
     "tylko jedna jest prawidłowa. Zaznacz po jednej odpowiedzi w każdym pytaniu (myszą albo "
     "strzałkami i spacją) i kliknij „SPRAWDŹ”. Escape zamyka okno."},
    {"FInfEdit", "Edycja - możliwa", 327, 162,
     "Po kliknięciu tego przycisku będzie możliwe wprowadzenie Twoich wartości a, b, c do tabel "
     "(po wyborze opcji „moje”) oraz Twoich wartości min i max osi (po wyborze opcji „moja”). "
     "Wpisywać możesz cyfry, minus i przecinek. Dla funkcji trygonometrycznych edycja nie jest "
     "możliwa. Wykres narysujesz dopiero po wyłączeniu edycji przyciskiem „Edycja - stop”."},
    {"FInfEditStop", "Edycja - stop", 313, 138,
     "Klikając ten przycisk blokujesz możliwość edycji Twoich wartości a, b, c oraz wartości min "
     "i max osi. Wyłącz edycję przed rysowaniem, bo w czasie edycji wykres nie zostanie "
     "narysowany. Aby zachować wpisane wartości, zapisz ustawienia."},
    {"FInfRysujWykres", "Rysuj wykres", 412, 274,
     "Kliknij ten przycisk, aby narysować wykres wybranej funkcji.\n"
     "Dla sinusa, cosinusa, tangensa i cotangensa punkt obiega okrąg jednostkowy, a jego "
     "wysokość (dla tangensa i cotangensa punkt na stycznej do okręgu) przenoszona jest na "
     "wykres od 0 do 2π; potem w polach po prawej zobaczysz miejsca zerowe i punkt przecięcia "
     "z osią OY. Kliknij obszar rysunku: spacja zatrzymuje i wznawia animację, a strzałki, "
     "Home i End przechodzą o klatkę, na początek i na koniec.\n"
     "Menu obszaru rysunku (prawy przycisk myszy albo Shift+F10) kopiuje rysunek do schowka, "
     "zapisuje go i drukuje; „Kąty w stopniach” opisuje osie i liczy w stopniach, "
     "a „Przekształcenia…” otwiera panel, w którym „Rysuj” rysuje y = a·f(b·x + c) + d nad "
     "wykresem y = f(x).\n"
     "Dla pozostałych funkcji pierwsze kliknięcie rysuje układ współrzędnych; potem kliknij "
     "a, b, c w tabelach i ten przycisk. Przy opcji „jeden” nowy wykres powstaje z poprzedniego "
     "w animacji, przy „kilka” zobaczysz do trzech wykresów."},
    {"FInfWartA", "Wartości \"a\"", 313, 215,
     "W tej tabeli pokazane są wartości współczynnika a ze wzoru funkcji (dla okręgu jest to "
     "pierwsza współrzędna środka). Po wyborze opcji „moje” widzisz Twoje wartości, a po wyborze "
     "„proponowane” wartości przygotowane przez program. Kliknij wybraną wartość, a potem "
     "przycisk „Rysuj wykres”. Aby wpisać własne wartości, wybierz „moje” i włącz edycję; "
     "wpisuj cyfry, minus i przecinek. Dalsze komórki zobaczysz, przesuwając pasek pod tabelą. "
     "Wpisane wartości zachowasz, zapisując ustawienia."},
    {"FInfWartB", "Wartości \"b\"", 313, 217,
     "W tej tabeli pokazane są wartości współczynnika b, który występuje we wzorze funkcji "
     "liniowej i kwadratowej (dla okręgu jest to druga współrzędna środka). Po wyborze opcji "
     "„moje” widzisz Twoje wartości, a po wyborze „proponowane” wartości przygotowane przez "
     "program. Kliknij wybraną wartość, a potem przycisk „Rysuj wykres”. Aby wpisać własne "
     "wartości, wybierz „moje” i włącz edycję. Dalsze komórki zobaczysz, przesuwając pasek pod "
     "tabelą. Wpisane wartości zachowasz, zapisując ustawienia."},
    {"FInfWartC", "Wartości \"c\"", 313, 204,
     "W tej tabeli pokazane są wartości współczynnika c, który występuje we wzorze funkcji "
     "kwadratowej (dla okręgu jest to promień). Po wyborze opcji „moje” widzisz Twoje wartości, "
     "a po wyborze „proponowane” wartości przygotowane przez program. Kliknij wybraną wartość, "
     "a potem przycisk „Rysuj wykres”. Aby wpisać własne wartości, wybierz „moje” i włącz "
     "edycję. Wpisane wartości zachowasz, zapisując ustawienia."},
    {"FInfWybierzFunkcje", "Wybierz wykres", 290, 112,
     "Z tej listy wybierasz funkcję, której wykres chcesz poznać: sinus, cosinus, tangens "
     "lub cotangens, a w pełnym wydaniu także funkcje algebraiczne. Po zmianie funkcji obszar "
     "wykresu zostaje wyczyszczony."},
    {"FInfWykres", "Wykresy", 313, 238,
     "Po wyborze opcji „jeden” na obszarze widać zawsze jeden wykres. Każdy nowy wykres "
     "powstaje z poprzedniego w animacji, w której współczynniki zmieniają się stopniowo: "
     "prosta funkcji liniowej najpierw się obraca, potem przesuwa, a wykresy innych funkcji "
     "zmieniają się płynnie, wszystkie współczynniki naraz. Tempo ustawisz suwakiem; ustawiony "
     "całkiem przy napisie „min” wyłącza animację. Po wyborze opcji „kilka” możesz porównać "
     "do trzech wykresów: pierwszy jest czerwony, drugi niebieski, trzeci zielony, a czwarty "
     "zastępuje wszystkie trzy. Funkcje trygonometryczne pokazywane są zawsze jako jeden wykres."},
    {"FInfWartosciABC", "Wartości a, b, c", 327, 160,
     "A, b, c są wielkościami znajdującymi się we wzorze funkcji; spójrz na wzór, aby zobaczyć, "
     "które z nich są potrzebne. Opcja „moje” pokazuje w tabelach Twoje wartości, które możesz "
     "wpisać po włączeniu edycji, a opcja „proponowane” wartości przygotowane przez program. "
     "Wybraną opcję i Twoje wartości zachowasz, zapisując ustawienia."},
    {"FInfSkalaOsi", "Skala osi OX i OY", 313, 242,
     "Skalę osi wyznaczają współrzędne skrajnych punktów osi: Xmin i Xmax dla osi OX oraz Ymin "
     "i Ymax dla osi OY. Opcja „proponowana” wpisuje wartości dobrane przez program, a po "
     "wyborze opcji „moja” i włączeniu edycji wpiszesz własne. Przykład: dla Xmin = -15 "
     "i Xmax = 5 oś OX biegnie od -15 do 5, oś OY przecina ją w trzech czwartych jej długości "
     "od lewej strony, a odstęp linii siatki wynosi 1,5, czyli jedną dziesiątą dłuższej części "
     "osi. Żadne pole nie może być puste, minimum nie może być większe od maksimum, a oba "
     "krańce jednej osi nie mogą być równe 0."},
    {"FInfPodzialkaOsi", "Podziałka osi", 313, 187,
     "Po wyborze opcji „różna” każda oś ma własną skalę: wartości min i max wypełniają całą "
     "długość osi OX i osi OY, więc jednostka na osi OX może mieć inną długość niż na osi OY. "
     "Po wyborze opcji „jednakowa” jednostka ma tę samą długość na obu osiach, a kratki siatki "
     "są kwadratami; okrąg rysowany jest tylko w tej podziałce. Wybór podziałki nie jest "
     "zapisywany."},
    {"FInfTempo", "Tempo animacji", 313, 109,
     "Przesuwając suwak w stronę napisu „max”, przyspieszasz animację, a w stronę „min” "
     "zwalniasz ją. Tempo jest zapamiętywane osobno dla każdej funkcji. Animację zatrzymasz "
     "i wznowisz spacją po kliknięciu obszaru rysunku."},
    {"FInfYmax", "Wpisz wartość maksymalną osi OY", 313, 155,
     "Po wybraniu opcji „moja” w ramce „Skala osi OX i OY” i włączeniu edycji wpisz tu "
     "największą wartość na osi OY (Ymax). Możesz użyć cyfr, minusa i przecinka. Ymax nie może "
     "być mniejsze od Ymin. Klawisz Enter przenosi do następnego pola. Wartość zachowasz, "
     "zapisując ustawienia."},
    {"FInfYmin", "Wpisz wartość minimalną osi OY", 313, 152,
     "Po wybraniu opcji „moja” w ramce „Skala osi OX i OY” i włączeniu edycji wpisz tu "
     "najmniejszą wartość na osi OY (Ymin). Możesz użyć cyfr, minusa i przecinka. Ymin nie może "
     "być większe od Ymax. Klawisz Enter przenosi do następnego pola. Wartość zachowasz, "
     "zapisując ustawienia."},
    {"FInfXmin", "Wpisz wartość minimalną osi OX", 313, 153,
     "Po wybraniu opcji „moja” w ramce „Skala osi OX i OY” i włączeniu edycji wpisz tu "
     "najmniejszą wartość na osi OX (Xmin). Możesz użyć cyfr, minusa i przecinka. Xmin nie może "
     "być większe od Xmax. Klawisz Enter przenosi do następnego pola. Wartość zachowasz, "
     "zapisując ustawienia."},
    {"FInfXmax", "Wpisz wartość maksymalną osi OX", 313, 161,
     "Po wybraniu opcji „moja” w ramce „Skala osi OX i OY” i włączeniu edycji wpisz tu "
     "największą wartość na osi OX (Xmax). Możesz użyć cyfr, minusa i przecinka. Xmax nie może "
     "być mniejsze od Xmin. Klawisz Enter przenosi do następnego pola. Wartość zachowasz, "
     "zapisując ustawienia."},
    {"FInfZerowe1", "Miejsce zerowe", 313, 95,
     "Tu pojawia się miejsce zerowe funkcji: x, w którym wykres ma punkt wspólny z osią OX, "
     "czyli przecina ją albo jest do niej styczny (jak parabola, gdy Δ = 0)."},
    {"FInfZerowe2", "Miejsce zerowe", 313, 94,
     "Tu pojawia się drugie miejsce zerowe. Napis „nie ma” oznacza, że drugiego nie ma."},
    {"FInfDlaZera", "Współrzędna y punktu przecięcia się wykresu z osią OY", 394, 112,
     "W tym polu pojawia się współrzędna y punktu, w którym wykres przecina oś OY, czyli "
     "wartość funkcji dla x = 0. Napis „nie ma” oznacza, że wykres nie przecina osi OY, jak "
     "wykres cotangensa."},
    {"FInfWartosciDodatkowe", "Wartości charakterystyczne", 382, 125,
     "Pokazywane są tutaj dodatkowe wartości występujące we wzorze funkcji. Dla funkcji "
     "kwadratowej są to wyróżnik Δ = b² − 4ac oraz liczby p i q z postaci kanonicznej "
     "y = a(x − p)² + q. Przesuwając wykres, obserwuj, jak te wartości się zmieniają."},
    {"FInfArgX", "Wpisz wartość x", 313, 169,
     "Wpisz tu wartość x, a w polu obok od razu zobaczysz wartość y wybranej funkcji dla tego x. "
     "Możesz użyć cyfr, minusa i przecinka, na przykład -1,5. Dla funkcji trygonometrycznych "
     "x podajesz w radianach (3,1416 zamiast π), a po zaznaczeniu „Kąty w stopniach” w menu "
     "obszaru rysunku w stopniach (180). Liczą się cztery cyfry po przecinku i najwyżej 15 "
     "przed nim. Klawisz Enter przenosi do pola y."},
    {"FInfWartY", "Wartość y dla podanego x", 313, 171,
     "Tu zobaczysz wartość y wybranej funkcji dla x wpisanego w polu obok, z dokładnością do "
     "czterech cyfr po przecinku. Napis „brak” oznacza, że dla tego x funkcja nie ma wartości "
     "(na przykład cotangens dla x = 0) albo że y ma więcej niż 15 cyfr przed przecinkiem. Puste "
     "pole oznacza, że wpisany x nie jest poprawną liczbą albo ma więcej niż 15 cyfr przed "
     "przecinkiem. Enter przenosi do pola x."},
}};

// Adjacent literals join into one string, so a piece whose sentence runs on must end with a space,
// or two words fuse. Lines break only at a written \n, and a piece holding just \n leaves a blank
// line between paragraphs. Unlike the entries of OpisyPomocy, this text carries no width or
// height, so a longer version has to be checked where it is shown. It also repeats facts kept in
// code: the seven algebraic functions are kinds 1 to 4 and 9 to 11 (4 + 3 = 7), and --skala is a
// start-up option, so a change there needs one here.
const char* const TekstOProgramie =
    "GRAFINKA – jak powstają wykresy funkcji\n"
    "\n"
    "Punkt obiega okrąg jednostkowy, a program przenosi jego wysokość (dla tangensa "
    "i cotangensa punkt na stycznej do okręgu) na wykres rysowany od 0 do 2π i podaje miejsca "
    "zerowe oraz punkt przecięcia z osią OY. Pełne wydanie rysuje też siedem funkcji "
    "algebraicznych. Do każdej funkcji jest lekcja i test.\n"
    "\n"
    "W oknie tytułowym wybierz funkcję, a w oknie roboczym kliknij „Rysuj wykres” (suwak ustawia "
    "tempo). Pod listą funkcji wpisz x, a obok odczytasz y. Po "
    "kliknięciu obszaru rysunku spacja zatrzymuje i wznawia prezentację, a strzałki, Home i End "
    "przechodzą o klatkę, na początek i na koniec. Menu obszaru rysunku (prawy przycisk myszy, "
    "Shift+F10 albo klawisz menu) kopiuje rysunek do schowka, zapisuje go i drukuje; "
    "„Kąty w stopniach” przełącza opis osi, kalkulator i pola wyników na stopnie, "
    "a „Przekształcenia…” rysuje y = a·f(b·x + c) + d nad wykresem y = f(x). „DRUKUJ” drukuje "
    "zadania i test albo zapisuje je jako PDF.\n"
    "Klawiatura: Tab i Shift+Tab przechodzą między polami, Enter albo spacja naciska przycisk, "
    "strzałki i spacja zaznaczają odpowiedzi testu, Escape zamyka okno zadań i testu, F1 "
    "pokazuje pomoc. Powiększenie dobiera się do ekranu; inne ustawisz opcją --skala.\n"
    "\n"
    "Dla nauczyciela: w oknie tytułowym zapisujesz hasło (do 5 liter lub cyfr); polecenie "
    "„grafinka-plik haslo” je zmienia albo usuwa. Hasło chroni edycję lekcji i testów "
    "(„EDYTUJ”) i drukowany klucz odpowiedzi, ale nie sam plik „Ustawienia.rob”: "
    "kto może uruchomić lekcje, może też odczytać z niego dobre odpowiedzi. Test na ocenę lepiej "
    "więc wydrukować albo dać uczniom z folderu nauczyciela tylko do odczytu.\n"
    "\n"
    "Grafinka jest wolnym oprogramowaniem: możesz ją rozpowszechniać i zmieniać na warunkach "
    "licencji GNU General Public License w wersji 3 lub, według Twojego wyboru, dowolnej "
    "późniejszej. Program rozpowszechniany jest BEZ JAKIEJKOLWIEK GWARANCJI, nawet domyślnej "
    "gwarancji przydatności handlowej albo do określonego celu (szczegóły w pliku LICENSE).\n"
    "\n"
    "Autorzy programu Grafinka życzą udanych lekcji!";

}  // namespace grafinka
