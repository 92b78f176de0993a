# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition: a portable folder with the programs side by side and
# their data beside them (lekcje/, etykiety/, fonts/). scripts/windows/paczka.sh
# adds Qt's and MinGW's libraries and makes the zip and the installer.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/KatalogRoboczy.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src
             APPEND PROPERTY COMPILE_DEFINITIONS GRAFINKA_DANE_WZGLEDNE=".")

include(${PROJECT_SOURCE_DIR}/cmake/Lekcje.cmake)

# The fonts the drawings and the PDFs name, beside the programs and the tests
# (WczytajCzcionkiProgramu loads fonts/ of the program's folder).
set(czcionki "")
foreach(f Sans-Regular Sans-Bold Sans-Italic Sans-BoldItalic Serif-Regular Serif-Bold Serif-Italic
          Serif-BoldItalic Mono-Regular Mono-Bold Mono-Italic Mono-BoldItalic)
  list(APPEND czcionki /usr/share/fonts/truetype/liberation/Liberation${f}.ttf)
endforeach()
list(APPEND czcionki /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
file(COPY ${czcionki} DESTINATION ${PROJECT_BINARY_DIR}/fonts)

install(TARGETS grafinka grafinka-pelna grafinka-plik RUNTIME DESTINATION .)
install(FILES ${lekcje} ${PROJECT_SOURCE_DIR}/lekcje/README.md DESTINATION lekcje)
install(DIRECTORY ${GRAFINKA_KATALOG_ETYKIET}/ DESTINATION etykiety FILES_MATCHING PATTERN "*.bmp")
install(FILES ${czcionki} DESTINATION fonts)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
