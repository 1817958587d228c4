# checks: clang-format would lay out no line otherwise
# needs: clang-format
# Every C and C++ file of the tree as it stands is laid out as
# .clang-format says; clang-format -i FILE... lays one out so.
ci_tool(clang_format clang-format)
ci_step(clang-format TOOLS ${clang_format}
        SCRIPT each-file ${SOURCE} code ${clang_format} --dry-run --Werror)
