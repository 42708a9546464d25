# Run by the layering tests in script mode: a relative include under the probe folder must stop
# the configure.
cmake_minimum_required(VERSION 3.25)
include("${CREEPLINE_CMAKE_DIR}/Creepline.cmake")
creepline_refuse_relative_includes("${CMAKE_CURRENT_LIST_DIR}/relative_probe")
