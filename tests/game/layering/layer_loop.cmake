# Run by the layering tests in script mode: the USES lines of three folders, shell and rewards
# naming each other, must stop the configure.
cmake_minimum_required(VERSION 3.25)
include("${CREEPLINE_CMAKE_DIR}/Creepline.cmake")
set_property(GLOBAL PROPERTY CREEPLINE_GAME_FOLDERS state shell rewards)
set_property(GLOBAL PROPERTY CREEPLINE_GAME_USES_shell state rewards)
set_property(GLOBAL PROPERTY CREEPLINE_GAME_USES_rewards state shell)
creepline_check_game_layers()
