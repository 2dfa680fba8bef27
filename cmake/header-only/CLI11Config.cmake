# CLI11 for a cross build: the host's headers, linked into the build
# folder by cmake/host-header-packages.cmake.
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${TARNVIK_HOST_HEADERS})
endif()
