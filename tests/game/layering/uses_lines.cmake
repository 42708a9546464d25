# Run by the layering tests in script mode: two folders whose USES lines are not what their files
# include (raid includes the shell unnamed, ranking names the shell and includes none of it) must
# stop the configure.
cmake_minimum_required(VERSION 3.25)
include("${CREEPLINE_CMAKE_DIR}/Creepline.cmake")
set_property(GLOBAL PROPERTY CREEPLINE_GAME_FOLDERS raid ranking)
set_property(GLOBAL PROPERTY CREEPLINE_GAME_USES_raid state)
set_property(GLOBAL PROPERTY CREEPLINE_GAME_USES_ranking shell state)
foreach(folder raid ranking)
  set_property(GLOBAL PROPERTY CREEPLINE_GAME_DIR_${folder} "${CMAKE_CURRENT_LIST_DIR}/uses_probe/${folder}")
endforeach()
creepline_check_game_uses()
