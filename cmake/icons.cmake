# SPDX-License-Identifier: MIT
# The application icon. data/icons/io.github.zelk.Zelk.svg is the drawing;
# 16 and 32 pixels are hand-tuned pictures (data/icons/16.png, 32.png), the
# larger sizes are rendered from the drawing at build time, installed in the
# hicolor theme and compiled into the window for its own icon.
set(ZELK_ICON_SVG ${PROJECT_SOURCE_DIR}/data/icons/io.github.zelk.Zelk.svg)
set(ZELK_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(ZELK_DRAWN_ICON_SIZES 48 64 128 256)

find_program(ZELK_RSVG_CONVERT rsvg-convert)
if(NOT ZELK_RSVG_CONVERT)
  if(TARGET zelk_qt)
    message(FATAL_ERROR "rsvg-convert (librsvg2-bin) is needed to render the icons")
  endif()
  message(STATUS "No rsvg-convert: the icons rendered from the drawing are left out")
  return()
endif()

set(ZELK_ICON_PNGS "")
foreach(size 16 32)
  configure_file(${PROJECT_SOURCE_DIR}/data/icons/${size}.png ${ZELK_ICON_DIR}/${size}.png COPYONLY)
  list(APPEND ZELK_ICON_PNGS ${ZELK_ICON_DIR}/${size}.png)
endforeach()
foreach(size ${ZELK_DRAWN_ICON_SIZES})
  add_custom_command(OUTPUT ${ZELK_ICON_DIR}/${size}.png
    COMMAND ${ZELK_RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio
            --output=${ZELK_ICON_DIR}/${size}.png ${ZELK_ICON_SVG}
    DEPENDS ${ZELK_ICON_SVG}
    COMMENT "Rendering the ${size} x ${size} icon")
  list(APPEND ZELK_ICON_PNGS ${ZELK_ICON_DIR}/${size}.png)
endforeach()
add_custom_target(zelk_icons ALL DEPENDS ${ZELK_ICON_PNGS})

foreach(size 16 32 ${ZELK_DRAWN_ICON_SIZES})
  install(FILES ${ZELK_ICON_DIR}/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME io.github.zelk.Zelk.png)
endforeach()
install(FILES ${ZELK_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The window's icon: every size, as resources :/icons/SIZE.png.
if(TARGET zelk_qt)
  qt_add_resources(zelk_qt zelk_icons_qrc PREFIX /icons BASE ${ZELK_ICON_DIR} FILES ${ZELK_ICON_PNGS})
endif()
