# cmake -P emulated.cmake -- PROGRAM WITHOUT EMULATOR: passes where
# PROGRAM, whose link options the EMULATOR, a list, tried, is smaller than
# WITHOUT, linked where none could, and prints the line under the EMULATOR.
# The emulator is one argument, as cmake takes an argument such as -L as its
# own even after --.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(POP_FRONT arguments program without emulator)
string(REPLACE "\\;" ";" emulator "${emulator}")
file(SIZE ${program} with_size)
file(SIZE ${without} without_size)
if(NOT with_size LESS without_size)
    message(FATAL_ERROR "Expected the program whose link options the emulator tried to be the "
                        "smaller; found ${with_size} bytes, against ${without_size} without an "
                        "emulator.")
endif()
execute_process(COMMAND ${emulator} ${program} RESULT_VARIABLE status OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
if(NOT status STREQUAL "0" OR NOT printed STREQUAL "The #5 term in the sequence is 21\n")
    message(FATAL_ERROR "Expected the arm64 program to print the line under the emulator; "
                        "found '${printed}' and exit status ${status}.")
endif()
