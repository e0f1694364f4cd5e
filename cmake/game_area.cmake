# One area of game code (shell, framework, minigames, online): every .cpp below its folder in an
# object library on top of the UI kit. Game code sees only platform/ headers.
function(zb_game_area name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC zb_ui)
endfunction()
