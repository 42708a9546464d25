# Helpers shared by every folder's CMakeLists.txt.

# A folder in the build tree that holds nothing but a link to the source folder FOLDER (a path
# below the repository top, such as "engine" or "game/state"). A target given this include root
# sees the headers of that folder by their usual path and no other folder's.
function(creepline_include_root out folder)
  string(REPLACE "/" "_" key "${folder}")
  set(root "${CMAKE_BINARY_DIR}/include_roots/${key}")
  set(link "${root}/${folder}")
  if(NOT IS_SYMLINK "${link}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# A static library from every .cpp under DIR (recursively). Its users see the headers of the
# folder ROOT (below the repository top) when given, else the whole repository.
function(creepline_library name dir)
  cmake_parse_arguments(ARG "" "ROOT" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(pattern IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})
  if(ARG_ROOT)
    creepline_include_root(root "${ARG_ROOT}")
    target_include_directories(${name} PUBLIC "${root}")
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  creepline_warnings(${name})
endfunction()

# The library game_FOLDER of one game folder (game/FOLDER, its .cpp files recursively; header-only
# folders give an interface library). It sees its own headers, the engine's and those of the
# folders it USES (and theirs in turn: `USES state` brings data, numbers and ui), so an include of
# any other game folder fails to build. A folder's CMakeLists.txt is this one line.
function(creepline_game_folder folder)
  cmake_parse_arguments(ARG "" "" "USES;LIBS" ${ARGN})
  set(target game_${folder})
  creepline_include_root(root "game/${folder}")
  list(TRANSFORM ARG_USES PREPEND game_ OUTPUT_VARIABLE uses)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/game/${folder}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${root}")
    target_link_libraries(${target} PUBLIC ${uses} engine ${ARG_LIBS})
    creepline_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${root}")
    target_link_libraries(${target} INTERFACE ${uses} engine ${ARG_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY CREEPLINE_GAME_FOLDERS ${folder})
  set_property(GLOBAL PROPERTY CREEPLINE_GAME_USES_${folder} ${ARG_USES})
endfunction()

# Stops the configure when a USES line names no game folder, or when the USES lines make a loop:
# static libraries may link in a circle, so two folders that used each other would see each
# other's headers and the layers would be gone without an error.
function(creepline_check_game_layers)
  get_property(folders GLOBAL PROPERTY CREEPLINE_GAME_FOLDERS)
  foreach(folder IN LISTS folders)
    get_property(uses GLOBAL PROPERTY CREEPLINE_GAME_USES_${folder})
    foreach(used IN LISTS uses)
      if(NOT used IN_LIST folders)
        message(FATAL_ERROR "game/${folder}/CMakeLists.txt uses \"${used}\", which is no game folder with a CMakeLists.txt.")
      endif()
    endforeach()
    # Walks what the folder reaches; each step remembers the folder it came from.
    set(reached)
    set(steps)
    foreach(used IN LISTS uses)
      list(APPEND steps "${folder}>${used}")
    endforeach()
    while(steps)
      list(POP_FRONT steps step)
      string(REPLACE ">" ";" ends "${step}")
      list(GET ends 0 from)
      list(GET ends 1 to)
      if(to STREQUAL folder)
        message(FATAL_ERROR "game/${folder} and game/${from} use each other (directly or through other folders): "
                            "move what both need down, into a folder both may use (see game/README.md).")
      endif()
      if(to IN_LIST reached)
        continue()
      endif()
      list(APPEND reached ${to})
      get_property(next GLOBAL PROPERTY CREEPLINE_GAME_USES_${to})
      foreach(used IN LISTS next)
        list(APPEND steps "${to}>${used}")
      endforeach()
    endwhile()
  endforeach()
endfunction()

# A GoogleTest executable from every .cpp in the calling folder, registered with CTest.
function(creepline_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  # Tests may include anything, their own fixtures under tests/ too.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE CREEPLINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  creepline_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# A window test: the given sources on the shared window fixture (tests/game/window/window_fixture.h),
# run against a private Xvfb server. Set CREEPLINE_SHOTS_DIR to keep the screenshots for a look.
function(creepline_window_tests name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE game_window_fixture GTest::gtest_main)
  creepline_warnings(${name})
  add_test(NAME ${name} COMMAND "${PROJECT_SOURCE_DIR}/tests/engine/render/with_xvfb.sh" "$<TARGET_FILE:${name}>")
  set_tests_properties(${name} PROPERTIES LABELS window TIMEOUT ${ARG_TIMEOUT})
endfunction()

# A Google Benchmark executable from the given sources.
function(creepline_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE CREEPLINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  creepline_warnings(${name})
endfunction()

function(creepline_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CREEPLINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds every immediate or nested subfolder of DIR that has a CMakeLists.txt.
function(creepline_add_subfolders dir)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${dir}/*/CMakeLists.txt")
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(folder "${list_file}" DIRECTORY)
    add_subdirectory("${folder}")
  endforeach()
endfunction()
