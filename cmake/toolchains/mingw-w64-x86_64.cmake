# Cross-building the library, the command line and the tests for 64-bit
# Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64).
#
# The posix thread model: its libstdc++ has std::thread, which the long
# number checks use; winpthreads is linked statically with the rest, so
# the programs still import only Windows' own DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TARNVIK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TARNVIK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TARNVIK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TARNVIK_MINGW_TRIPLE}-windres)

# Headers and libraries come only from the mingw-w64 tree; programs such
# as python3 and makensis from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TARNVIK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs (gtest's discovery, add_test) run under wine in the
# project's own prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine.sh)
