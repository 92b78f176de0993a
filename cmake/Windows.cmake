# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows edition: a portable folder with the programs side by side and
# their data beside them (lekcje/, etykiety/, fonts/). scripts/windows/paczka.sh
# adds Qt's and MinGW's libraries and makes the zip and the installer.
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/KatalogRoboczy.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src
             APPEND PROPERTY COMPILE_DEFINITIONS GRAFINKA_DANE_WZGLEDNE=".")

include(${PROJECT_SOURCE_DIR}/cmake/Lekcje.cmake)

install(TARGETS grafinka grafinka-pelna grafinka-plik RUNTIME DESTINATION .)
install(FILES ${lekcje} ${PROJECT_SOURCE_DIR}/lekcje/README.md DESTINATION lekcje)
install(DIRECTORY ${GRAFINKA_KATALOG_ETYKIET}/ DESTINATION etykiety FILES_MATCHING PATTERN "*.bmp")
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
