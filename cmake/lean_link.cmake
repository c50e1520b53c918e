# SPDX-License-Identifier: MIT
# Optimised programs start a little sooner when they carry only the code
# they call and a compact table of their own relocations: each function and
# object in a section of its own, unused sections dropped at link time, and
# the relative relocations packed (DT_RELR, read by glibc 2.36 and later).
include(CheckLinkerFlag)
set(ZELK_LEAN_LINK_OPTIONS "")
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$" AND NOT ZELK_SANITIZE AND NOT ZELK_FUZZ)
  add_compile_options(-ffunction-sections -fdata-sections)
  list(APPEND ZELK_LEAN_LINK_OPTIONS -Wl,--gc-sections)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" ZELK_HAVE_RELR)
  if(ZELK_HAVE_RELR)
    list(APPEND ZELK_LEAN_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
  endif()
endif()

function(zelk_lean_link target)
  if(ZELK_LEAN_LINK_OPTIONS)
    target_link_options(${target} PRIVATE ${ZELK_LEAN_LINK_OPTIONS})
  endif()
endfunction()
