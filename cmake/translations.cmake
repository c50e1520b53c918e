# SPDX-License-Identifier: MIT
# The window's translations: i18n/zelk.ts is the template (every text the
# window shows, in English) and i18n/zelk_LANG.ts one translation each.
# scripts/update-translations.sh brings them up to date with the code;
# lrelease compiles them into the window as resources :/i18n/zelk_LANG.qm.
file(GLOB ZELK_TRANSLATIONS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/i18n/zelk_*.ts)
if(TARGET zelk_qt)
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
  qt_add_lrelease(zelk_qt TS_FILES ${ZELK_TRANSLATIONS}
    OPTIONS -silent
    QM_FILES_OUTPUT_VARIABLE ZELK_QM_FILES)
  qt_add_resources(zelk_qt zelk_i18n_qrc PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
    FILES ${ZELK_QM_FILES})
endif()
