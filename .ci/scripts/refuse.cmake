# cmake -DPROBLEM=TEXT -P refuse.cmake: fails, saying TEXT, for a build that
# .ci/CMakeLists.txt cannot declare.
message(FATAL_ERROR "${PROBLEM}")
