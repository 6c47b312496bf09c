# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(IDCALC_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${IDCALC_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${IDCALC_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${IDCALC_MINGW_TRIPLE}-windres)

# The target's headers and libraries; programs (moc, uic, lrelease...) come from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${IDCALC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
