# checks: clang-tidy finds nothing, the release's and the newest that apt offers
# needs: clang clang-tidy clang-tidy-*
# clang-tidy, with the checks of .clang-tidy, finds nothing in the C and C++
# sources of the tree as it stands, nor in the project's headers that they
# include. It reads the compile commands of the clang preset's build, which
# has none for the sources that only configure builds, such as
# tests/heap_check.cpp: clang-tidy gives those the flags of a source of the
# build in the same folder, -std=gnu++17 among them. The benchmark's C
# programs are read with the flags that bench/startup builds them with. Both
# the release's clang-tidy and the newest, which .ci/run installs as the
# newest that apt offers, run, as the newest has the checks that the next
# releases bring; each file is a step of its own for each, and so the files
# are those that the tree held as CI's project was configured, which the
# step "sources" holds the tree to as it stands. Its findings are made
# errors, so that its exit decides.
ci_tool(release_tidy clang-tidy)
set(numbered)
string(REPLACE ":" ";" path "$ENV{PATH}")
foreach(folder IN LISTS path)
    file(GLOB found ${folder}/clang-tidy-[0-9]*)
    list(FILTER found INCLUDE REGEX "/clang-tidy-[0-9]+$")
    list(APPEND numbered ${found})
endforeach()
list(TRANSFORM numbered REPLACE ".*/" "")
list(SORT numbered COMPARE NATURAL)
set(newest clang-tidy-N)
if(numbered)
    list(GET numbered -1 newest)
endif()
ci_tool(newest_tidy ${newest})
ci_build(clang NO_BUILD ARGS --preset clang)
ci_files(sources sources)
string(REPLACE ";" "$<SEMICOLON>" listed "${sources}")
ci_step(sources SCRIPT same-files ${SOURCE} sources ${listed})
foreach(tidy IN ITEMS ${release_tidy} ${newest_tidy})
    get_filename_component(name ${tidy} NAME)
    foreach(file IN LISTS sources)
        set(flags -p ${WORK}/clang)
        if(file MATCHES "^bench/")
            set(flags -- -O2)
        endif()
        ci_step("${name} ${file}" NEEDS clang TOOLS ${tidy} IN ${SOURCE}
                SCRIPT tidy ${tidy} --quiet --warnings-as-errors=* ${file} ${flags})
    endforeach()
endforeach()
