# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped lessons beside the programs of the build folder, as installed.
file(GLOB lekcje CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/lekcje/[0-9]*.txt)
set(lekcje_w_budowie "")
foreach(l IN LISTS lekcje)
  get_filename_component(n ${l} NAME)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/lekcje/${n}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${l} ${PROJECT_BINARY_DIR}/lekcje/${n}
    DEPENDS ${l} VERBATIM)
  list(APPEND lekcje_w_budowie ${PROJECT_BINARY_DIR}/lekcje/${n})
endforeach()
# Qt's Polish translation, copied beside the lessons as the programs' own
# fallback for machines without qt6-translations-l10n.
find_file(GRAFINKA_QTBASE_PL qtbase_pl.qm
          PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS} /usr/share/qt6/translations NO_DEFAULT_PATH)
if(GRAFINKA_QTBASE_PL)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/tlumaczenia/qtbase_pl.qm
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GRAFINKA_QTBASE_PL} ${PROJECT_BINARY_DIR}/tlumaczenia/qtbase_pl.qm
    DEPENDS ${GRAFINKA_QTBASE_PL} VERBATIM)
  list(APPEND lekcje_w_budowie ${PROJECT_BINARY_DIR}/tlumaczenia/qtbase_pl.qm)
else()
  message(WARNING "qtbase_pl.qm not found (Debian: qt6-translations-l10n): the programs ship no copy")
endif()
add_custom_target(grafinka_lekcje ALL DEPENDS ${lekcje_w_budowie})
foreach(p grafinka grafinka-pelna)
  if(TARGET ${p})
    add_dependencies(${p} grafinka_lekcje grafinka_pliki_obrazow)
  endif()
endforeach()
