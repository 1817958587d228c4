# cmake -P tidy.cmake -- COMMAND...: runs COMMAND, a clang-tidy, and passes
# where it succeeds. What it writes is shown without the count of the
# warnings that it hid, which some releases print beside a finding even
# with --quiet, as every header's warnings are counted.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
execute_process(COMMAND ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
string(REGEX REPLACE "(^|\n)[0-9]+ warnings?( and [0-9]+ errors?)? generated\\.(\n|$)" "\\1"
       output "${output}")
message("${output}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "Expected clang-tidy to find nothing; found exit status ${status}.")
endif()
