# The Windows downloads: a per-user installer (NSIS, makensis) and a
# portable zip, both holding the programs, the user guide as HTML and the
# licence, from one staging folder.
#
#   cmake --build --preset windows --target windows-packages
#
# gives build/windows/tarnvik-<version>-windows-x64-setup.exe and
# tarnvik-<version>-windows-x64.zip. Read after apps/, so that every
# program target exists: the window, the target `tarnvik` (tarnvik.exe),
# is taken wherever the build defines it.
find_program(TARNVIK_MAKENSIS makensis)
find_program(TARNVIK_STRIP ${TARNVIK_MINGW_TRIPLE}-strip)
# Debian's python3, which has python3-markdown.
find_program(TARNVIK_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT TARNVIK_MAKENSIS OR NOT TARNVIK_STRIP OR NOT TARNVIK_DEBIAN_PYTHON)
  message(STATUS "windows-packages: needs makensis (nsis), ${TARNVIK_MINGW_TRIPLE}-strip and /usr/bin/python3 (python3-markdown); not made")
  return()
endif()

set(base tarnvik-${PROJECT_VERSION}-windows-x64)
set(stage ${CMAKE_BINARY_DIR}/packages/${base})
set(installer ${CMAKE_BINARY_DIR}/${base}-setup.exe)
set(zip ${CMAKE_BINARY_DIR}/${base}.zip)

set(programs tarnvik-calc)
if(TARGET tarnvik)
  list(APPEND programs tarnvik)
endif()

set(staged)
set(strip_commands)
foreach(program IN LISTS programs)
  list(APPEND staged ${stage}/${program}.exe)
  list(APPEND strip_commands
       COMMAND ${TARNVIK_STRIP} -o ${stage}/${program}.exe $<TARGET_FILE:${program}>)
endforeach()
set(guide ${PROJECT_SOURCE_DIR}/docs/user-guide.md)
set(guide_script ${PROJECT_SOURCE_DIR}/packaging/windows/guide_html.py)
list(APPEND staged "${stage}/User guide.html" ${stage}/LICENSE.txt)

add_custom_command(
  OUTPUT ${staged}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
  ${strip_commands}
  COMMAND ${TARNVIK_DEBIAN_PYTHON} ${guide_script} ${guide} "${stage}/User guide.html"
          ${PROJECT_VERSION}
  # Line ends as Notepad has always shown them.
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/LICENSE -DOUT=${stage}/LICENSE.txt
          -P ${PROJECT_SOURCE_DIR}/packaging/windows/crlf.cmake
  DEPENDS ${programs} ${guide} ${guide_script} ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_SOURCE_DIR}/packaging/windows/crlf.cmake
  COMMENT "Staging the Windows programs, guide and licence"
  VERBATIM)

set(nsis_script ${PROJECT_SOURCE_DIR}/packaging/windows/tarnvik.nsi)
add_custom_command(
  OUTPUT ${installer}
  COMMAND ${TARNVIK_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSTAGE=${stage}
          -DOUTFILE=${installer} ${nsis_script}
  DEPENDS ${staged} ${nsis_script}
  COMMENT "Making ${base}-setup.exe"
  VERBATIM)

add_custom_command(
  OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${base}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packages
  DEPENDS ${staged}
  COMMENT "Making ${base}.zip"
  VERBATIM)

add_custom_target(windows-packages DEPENDS ${installer} ${zip})
