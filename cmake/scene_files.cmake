# The built form of the scene and template files (tools/content/scene_files.py): compact and
# gzip compressed, in ${ZIB_SCENE_FILES_DIR}/scenes, /templates and /languages/<code>/templates. The installed game and the
# page read this form; the game run from the build folder and the tests read the source files.
# Every build writes it (it takes under a second), so a source file that does not parse stops
# the build with its line and column.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ZIB_SCENE_FILES_DIR ${CMAKE_BINARY_DIR}/scene-files)
file(GLOB_RECURSE ZB_SCENE_SOURCES CONFIGURE_DEPENDS
  ${ZIB_CONTENT_SOURCE_DIR}/scenes/* ${ZIB_CONTENT_SOURCE_DIR}/templates/*
  ${ZIB_CONTENT_SOURCE_DIR}/languages/*/templates/*)
# The list of source files, rewritten only when it changes, so a file removed (which leaves no
# newer input behind) also brings the built form up to date.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/scene-files.list CONTENT "${ZB_SCENE_SOURCES}")
add_custom_command(
  OUTPUT ${ZIB_SCENE_FILES_DIR}/.stamp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/content/scene_files.py
          --source ${ZIB_CONTENT_SOURCE_DIR} --out ${ZIB_SCENE_FILES_DIR} --stamp ${ZIB_SCENE_FILES_DIR}/.stamp
  DEPENDS ${ZB_SCENE_SOURCES} ${CMAKE_BINARY_DIR}/scene-files.list ${CMAKE_SOURCE_DIR}/tools/content/scene_files.py
  COMMENT "Scene and template files in their built form"
  VERBATIM)
add_custom_target(scene_files ALL DEPENDS ${ZIB_SCENE_FILES_DIR}/.stamp)
