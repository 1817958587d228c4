# checks: shellcheck finds nothing in the shell scripts
# needs: shellcheck
# Nothing is found in the shell scripts of the tree as it stands, bats's
# among them.
ci_tool(shellcheck shellcheck)
ci_step(shellcheck TOOLS ${shellcheck}
        SCRIPT each-file ${SOURCE} scripts ${shellcheck} --external-sources)
