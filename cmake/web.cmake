# The browser build (the "web" preset, scripts/web.sh): the browser backend and the page.
add_subdirectory(${CMAKE_SOURCE_DIR}/platform/web ${CMAKE_BINARY_DIR}/platform/web)
add_subdirectory(${CMAKE_SOURCE_DIR}/web ${CMAKE_BINARY_DIR}/web)
