# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Grafinka as a desktop program, and its Debian package.
#
#   cmake --install build [--prefix DIR]     (DESTDIR is honoured)
#   cmake --build build --target package     (grafinka_<version>_amd64.deb)
#
# The programs find their data relative to themselves (bin/../share/grafinka),
# so an installed tree works from any prefix; run from the build folder they
# find the same layout there (build/lekcje, build/etykiety).

set(GRAFINKA_STRONA "https://grafinka.example.org" CACHE STRING
    "Home page named in the package, the copyright file and the AppStream metainfo")
set(GRAFINKA_OPIEKUN "Grafinka authors <grafinka@example.org>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")
# A school that rebuilds the package (with its own changes) sets this higher,
# so that apt installs the rebuilt package over the one already there.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1 CACHE STRING "Debian revision of the package (the part after the version)")
set(GRAFINKA_WERSJA_DEB "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")

include(GNUInstallDirs)
set(dane_grafinki ${CMAKE_INSTALL_DATADIR}/grafinka)
set(dokumentacja ${CMAKE_INSTALL_DATADIR}/doc/grafinka)  # Debian's place, whatever the project's name
file(RELATIVE_PATH dane_wzgledne ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/grafinka)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/app/KatalogRoboczy.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/src
             APPEND PROPERTY COMPILE_DEFINITIONS GRAFINKA_DANE_WZGLEDNE="${dane_wzgledne}")

include(${PROJECT_SOURCE_DIR}/cmake/Lekcje.cmake)
# Qt's Polish translation of its dialogs, the programs' own fallback (cmake/Lekcje.cmake).
if(GRAFINKA_QTBASE_PL)
  install(FILES ${PROJECT_BINARY_DIR}/tlumaczenia/qtbase_pl.qm DESTINATION ${dane_grafinki}/tlumaczenia)
endif()

# Texts with the version, the data folder and the home page filled in; manual
# pages and the Debian changelog compressed as Debian wants them (gzip -9n).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(katalog_pakietu ${PROJECT_BINARY_DIR}/instalacja)
configure_file(${PROJECT_SOURCE_DIR}/assets/instalacja/pl.grafinka.Grafinka.metainfo.xml.in
               ${katalog_pakietu}/pl.grafinka.Grafinka.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/assets/instalacja/copyright.in ${katalog_pakietu}/copyright @ONLY)
# The manual pages in English (man1, the default) and in Polish (pl/man1).
set(spakowane "")
foreach(t grafinka.1 grafinka-plik.1 changelog.Debian pl/grafinka.1 pl/grafinka-plik.1)
  configure_file(${PROJECT_SOURCE_DIR}/assets/instalacja/${t}.in ${katalog_pakietu}/${t} @ONLY)
  add_custom_command(OUTPUT ${katalog_pakietu}/${t}.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${katalog_pakietu}/${t}
    DEPENDS ${katalog_pakietu}/${t} VERBATIM)
  list(APPEND spakowane ${katalog_pakietu}/${t}.gz)
endforeach()
file(CREATE_LINK grafinka.1.gz ${katalog_pakietu}/grafinka-pelna.1.gz SYMBOLIC)
file(CREATE_LINK grafinka.1.gz ${katalog_pakietu}/pl/grafinka-pelna.1.gz SYMBOLIC)
add_custom_target(grafinka_teksty_instalacji ALL DEPENDS ${spakowane})

install(TARGETS grafinka grafinka-pelna grafinka-plik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${lekcje} ${PROJECT_SOURCE_DIR}/lekcje/README.md DESTINATION ${dane_grafinki}/lekcje)
# Every label bitmap the generator made, with its @2x/@3x variants.
install(DIRECTORY ${GRAFINKA_KATALOG_ETYKIET}/ DESTINATION ${dane_grafinki}/etykiety
        FILES_MATCHING PATTERN "*.bmp")
install(FILES ${PROJECT_SOURCE_DIR}/assets/instalacja/pl.grafinka.Grafinka.desktop
              ${PROJECT_SOURCE_DIR}/assets/instalacja/pl.grafinka.GrafinkaPelna.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${katalog_pakietu}/pl.grafinka.Grafinka.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(r IN LISTS GRAFINKA_ROZMIARY_IKON)
  install(FILES ${GRAFINKA_KATALOG_IKON}/${r}x${r}/grafinka.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${r}x${r}/apps)
endforeach()
install(FILES ${GRAFINKA_KATALOG_IKON}/scalable/grafinka.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps OPTIONAL)
install(FILES ${katalog_pakietu}/grafinka.1.gz ${katalog_pakietu}/grafinka-pelna.1.gz
              ${katalog_pakietu}/grafinka-plik.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${katalog_pakietu}/pl/grafinka.1.gz ${katalog_pakietu}/pl/grafinka-pelna.1.gz
              ${katalog_pakietu}/pl/grafinka-plik.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/pl/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${katalog_pakietu}/copyright
              ${katalog_pakietu}/changelog.Debian.gz
        DESTINATION ${dokumentacja})

# The Debian package. Its dependencies are computed from the binaries
# (dpkg-shlibdeps); the fonts keep the designed look of the windows.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME grafinka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Grafinka authors")
set(CPACK_PACKAGE_CONTACT "${GRAFINKA_OPIEKUN}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graphs of functions for school mathematics lessons")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Grafinka is a teaching aid for mathematics lessons with a Polish user
interface. Pupils watch how the graphs of sine, cosine, tangent and
cotangent arise from the unit circle, compute y for a typed x, read the
lesson and take a ten-question test; a teacher protects editing of the
lessons and tests with a password.
.
The full edition (grafinka-pelna) adds linear, quadratic, hyperbola,
circle, power, exponential and logarithmic functions. The tool
grafinka-plik moves lessons between computers.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GRAFINKA_STRONA}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/pakiet)
include(CPack)
