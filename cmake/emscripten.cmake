# Set-up for a build with emscripten, read before the library's targets
# are made so that every target takes it.

# emcc runs its JavaScript parts with node, and needs Debian's node modules
# when the machine's node is not Debian's. A linker launcher sets the path
# for every link, however the build is started.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

include(${CMAKE_CURRENT_LIST_DIR}/host-header-packages.cmake)
