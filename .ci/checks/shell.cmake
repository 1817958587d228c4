# checks: shellcheck finds nothing in the shell scripts
# needs: shellcheck
# Nothing is found in the scripts that git tracks: those of CI, the
# benchmark and the tests.
ci_tool(shellcheck shellcheck)
ci_files(scripts .ci/run bench/startup tests/environment tests/memcheck *.bats *.bash)
ci_step(shellcheck TOOLS ${shellcheck} IN ${SOURCE}
        COMMAND ${shellcheck} --external-sources ${scripts})
