# CLI11 and nlohmann/json for a cross build (WebAssembly, Windows).
#
# Both are header-only: the command line compiles them for the target from
# the build machine's copies. Only their own folders are linked into the
# build folder, never the whole /usr/include, whose C library headers would
# shadow the target's (emscripten's or mingw-w64's) and break the build.
# find_package() in apps/cli then finds the packages in cmake/header-only.
set(TARNVIK_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
foreach(header CLI/CLI.hpp nlohmann/json.hpp)
  get_filename_component(folder ${header} DIRECTORY)
  find_path(host_${folder} ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
  if(NOT host_${folder})
    message(FATAL_ERROR "${header} not found in /usr/include (install libcli11-dev and nlohmann-json3-dev)")
  endif()
  file(MAKE_DIRECTORY ${TARNVIK_HOST_HEADERS})
  file(CREATE_LINK ${host_${folder}}/${folder} ${TARNVIK_HOST_HEADERS}/${folder} SYMBOLIC)
endforeach()
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/header-only CACHE PATH "nlohmann/json from the build machine's headers" FORCE)
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/header-only CACHE PATH "CLI11 from the build machine's headers" FORCE)
