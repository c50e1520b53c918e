# SPDX-License-Identifier: MIT
# Desktop integration files and the Debian package.
install(FILES data/io.github.zelk.Zelk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/io.github.zelk.zelk.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog go out compressed, as Debian's policy asks:
# gzip -9 without a name or time stamp (-n), so the same sources give the
# same bytes.
set(ZELK_GZIPPED "")
function(zelk_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n < ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}")
  set(ZELK_GZIPPED ${ZELK_GZIPPED} ${output} PARENT_SCOPE)
endfunction()
set(ZELK_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package-files)
file(MAKE_DIRECTORY ${ZELK_PACKAGE_DIR})
# Both pages get their KEYS section from the key table, through zelk-batch.
add_custom_command(OUTPUT ${ZELK_PACKAGE_DIR}/keys.roff
  COMMAND zelk-batch --keys-roff > ${ZELK_PACKAGE_DIR}/keys.roff
  DEPENDS zelk-batch
  COMMENT "Listing the keys for the manual pages")
foreach(page zelk.1 zelk-batch.1)
  add_custom_command(OUTPUT ${ZELK_PACKAGE_DIR}/${page}
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/data/man/${page}
            -DKEYS_FILE=${ZELK_PACKAGE_DIR}/keys.roff -DOUT=${ZELK_PACKAGE_DIR}/${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/fill_man.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/data/man/${page} ${ZELK_PACKAGE_DIR}/keys.roff
            ${PROJECT_SOURCE_DIR}/cmake/fill_man.cmake
    COMMENT "Filling in the keys of ${page}")
  zelk_gzip(${ZELK_PACKAGE_DIR}/${page} ${ZELK_PACKAGE_DIR}/${page}.gz)
endforeach()
zelk_gzip(${PROJECT_SOURCE_DIR}/data/debian/changelog ${ZELK_PACKAGE_DIR}/changelog.gz)
add_custom_target(zelk_gzipped ALL DEPENDS ${ZELK_GZIPPED})
install(FILES ${ZELK_PACKAGE_DIR}/zelk.1.gz ${ZELK_PACKAGE_DIR}/zelk-batch.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A native package's changelog is changelog.gz; the copyright file is in
# Debian's machine-readable format.
install(FILES ${ZELK_PACKAGE_DIR}/changelog.gz data/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME zelk)
set(CPACK_PACKAGE_VENDOR "The Zelk developers")
set(CPACK_PACKAGE_CONTACT "Zelk developers <zelk@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RPN financial calculator with a paper tape")
# The extended description, under the summary: lines of at most 80 columns,
# an empty line between paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zelk is a reverse-Polish financial calculator: a four-level stack with LAST X,
twenty data registers, time value of money with payments at the beginning or
the end of periods, amortization with a schedule, simple interest,
depreciation, two-variable statistics and mathematical functions.

Every number entered and every result goes onto a paper-like tape beside the
keypad that can be scrolled, copied, saved and printed. The package holds the
desktop window, zelk, and zelk-batch, the same calculator for scripts.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Shared-library dependencies are read off the installed programs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's own texts (the standard buttons of the message boxes and file
# dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# What Debian expects of a package's files: programs without their symbols,
# control files 0644 (scripts 0755), directories 0755, all owned by root.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
include(CPack)
