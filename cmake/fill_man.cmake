# SPDX-License-Identifier: MIT
# Puts the key list into a manual page: the line `.\" @KEYS@` of IN
# becomes a KEYS section holding the roff of KEYS_FILE (made by
# `zelk-batch --keys-roff` from the same table as the Keys window).
# Run as: cmake -DIN=... -DKEYS_FILE=... -DOUT=... -P fill_man.cmake
file(READ ${IN} page)
file(READ ${KEYS_FILE} keys)
string(FIND "${page}" ".\\\" @KEYS@\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${IN} has no .\\\" @KEYS@ line for the key list")
endif()
string(REPLACE ".\\\" @KEYS@\n" ".SH KEYS\n${keys}" page "${page}")
file(WRITE ${OUT}.tmp "${page}")
file(RENAME ${OUT}.tmp ${OUT})
