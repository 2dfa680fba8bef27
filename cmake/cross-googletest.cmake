# GoogleTest for a cross build, compiled for the target from Debian's
# sources (googletest), never the build machine's libgtest. It defines the
# same GTest::gtest, GTest::gtest_main and GTest::gmock targets as
# find_package(GTest).
set(TARNVIK_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${TARNVIK_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources not found in ${TARNVIK_GOOGLETEST_SOURCE} (install googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${TARNVIK_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Its own code keeps its own warning flags; ours are for our code.
set_property(TARGET gtest gtest_main PROPERTY COMPILE_OPTIONS -ffp-contract=off -fno-fast-math)
