# cmake -P no-core.cmake -- FOLDER: passes where the tests of the build in
# FOLDER left no core file.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
if(NOT IS_DIRECTORY "${arguments}")
    message(FATAL_ERROR "Expected a build's folder; found '${arguments}'.")
endif()
file(GLOB_RECURSE cores LIST_DIRECTORIES false ${arguments}/core*)
if(cores)
    message(FATAL_ERROR "Expected the tests to leave no core file; found ${cores}.")
endif()
