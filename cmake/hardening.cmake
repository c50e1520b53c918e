# SPDX-License-Identifier: MIT
# Debian's hardening for optimised builds (the release preset and the
# package): what `dpkg-buildflags` gives with hardening=+all on amd64, by
# hand so that a plain cmake build gets it too. Fortify needs the
# optimiser, and the sanitizers and the fuzzer bring guards of their own.
option(ZELK_HARDEN "Build optimised programs with Debian's hardening flags" ON)
if(ZELK_HARDEN AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
   AND NOT ZELK_SANITIZE AND NOT ZELK_FUZZ)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                      -Wformat -Werror=format-security)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  # Full RELRO: relocations done at start, then the tables made read-only.
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()

# The compiler's version notes (.comment) are of no use in an installed
# program; a stripped install drops them as Debian's dh_strip does.
function(zelk_install_without_comment target)
  if(CMAKE_OBJCOPY)
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\")
    endif()")
  endif()
endfunction()
