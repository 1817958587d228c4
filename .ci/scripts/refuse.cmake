# cmake -DPROBLEM=TEXT -P refuse.cmake: fails, saying TEXT, for a check
# that declares no test of its own.
message(FATAL_ERROR "${PROBLEM}")
