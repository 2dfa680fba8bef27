# Set-up for a Windows build (cmake/toolchains/mingw-w64-x86_64.cmake), read
# before the library's targets are made so that every target takes it.

# The C and C++ runtimes and winpthreads go into each program, so that a
# program runs from any folder and imports no DLL beyond Windows' own.
add_link_options(-static)

include(${CMAKE_CURRENT_LIST_DIR}/host-header-packages.cmake)
