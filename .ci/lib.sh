# shellcheck shell=bash
# What the checks share. .ci/run loads this into the bash that runs each
# check, in a copy of the tree of the check's own, with errexit, errtrace,
# nounset and pipefail on, WORK naming a new folder of the check's own
# outside the copy, and FAILED a file in it.
# needs: cmake ninja-build g++ libgtest-dev bats strace git
# The packages above are installed for every check: nearly every check
# builds the project, and copy runs git.

# header FIELD FILE: what a file's header line "# FIELD: ..." says.
header() { sed -n "s/^# $1: //p" "$2"; }

# where: the line that called report, fail or the ERR trap, and each
# caller's call in turn, up to the check's own line, as FILE:LINE.
where() {
    local i=1 at
    while [[ ${FUNCNAME[i]} == @(report|fail|report_failed) ]]; do
        i=$((i + 1))
    done
    at="${BASH_SOURCE[i]}:${BASH_LINENO[i - 1]}"
    while ((i + 1 < ${#FUNCNAME[@]})) && [[ ${FUNCNAME[i]} != @(main|source) ]]; do
        at+=", called at ${BASH_SOURCE[i + 1]}:${BASH_LINENO[i]}"
        i=$((i + 1))
    done
    echo "$at"
}

# report EXPECTED FOUND: says what a check expected, what it found and
# where, and marks the check failed: the run fails it however the shell
# that reported ends, a subshell's too.
report() {
    echo "FAILED: expected $1; found $2 (at $(where))" >&2
    echo "$1" >>"$FAILED"
}
# fail EXPECTED FOUND: reports, and ends the shell that it runs in.
fail() {
    report "$1" "$2"
    exit 1
}

# report_errors: has every command that fails where errexit would end the
# shell report itself, before it does: in a function, and in a command
# substitution too, wherever it stands, whose status bash would otherwise
# lose in an argument or a for list. Of a pipeline, it names each command
# that failed, where the line holds the pipeline alone.
report_errors() {
    shopt -s inherit_errexit extglob
    trap 'report_failed "$?" "${PIPESTATUS[*]}" "$BASH_COMMAND"' ERR
}
report_failed() {
    local status=$1 command=$3 statuses commands line i part
    read -ra statuses <<<"$2"
    if ((${#statuses[@]} > 1)); then
        line=$(sed -n "${BASH_LINENO[0]}p" "${BASH_SOURCE[1]}")
        line=${line//||/$'\x1f'}
        mapfile -t commands < <(tr '|' '\n' <<<"$line" | sed $'s/\x1f/||/g')
        if ((${#commands[@]} == ${#statuses[@]})); then
            command='' status=
            for i in "${!statuses[@]}"; do
                ((statuses[i] == 0)) && continue
                # Less the blanks around it, and a substitution's own marks.
                part=${commands[i]#*\$\(}
                part=${part%\)*}
                part=${part#"${part%%[![:blank:]]*}"}
                command+="${command:+ and }${part%"${part##*[![:blank:]]}"}"
                status+="${status:+, }${statuses[i]}"
            done
        fi
    fi
    echo "FAILED: expected $command to succeed; found exit status $status (at $(where))" >&2
    echo "$command" >>"$FAILED"
}

# logged LOG COMMAND...: runs COMMAND with its output added to LOG, and
# shows LOG only if COMMAND fails.
logged() {
    local log=$1 status=0
    shift
    "$@" >>"$log" 2>&1 || status=$?
    ((status == 0)) || cat "$log" >&2
    return "$status"
}

# expect EXPECTED COMMAND...: runs COMMAND with its output in a log of its
# own, and fails the check, showing the log, if it fails.
expect() {
    local expected=$1 status=0 log
    shift
    log=$(mktemp "$WORK/log.XXXXXX")
    logged "$log" "$@" || status=$?
    ((status == 0)) || fail "$expected" "exit status $status, and the output above"
}

# expect_silent EXPECTED COMMAND...: runs COMMAND, and fails the check if it
# fails or writes anything, as a lint tool does with each finding.
expect_silent() {
    local expected=$1 output status=0 lines
    shift
    output=$("$@" 2>&1) || status=$?
    if [[ -n $output ]]; then
        printf '%s\n' "$output" >&2
        lines=$(wc -l <<<"$output")
        ((lines == 1)) && lines="the line above" || lines="the $lines lines above"
        fail "$expected" "$lines, and exit status $status"
    fi
    ((status == 0)) || fail "$expected" "exit status $status"
}

# build_preset PRESET: configures and builds PRESET's folder, for a check
# that needs what it holds.
configure_and_build() { cmake --preset "$1" && cmake --build --preset "$1"; }
build_preset() { expect "the $1 preset to build" configure_and_build "$1"; }

# copy FOLDER: copies the tree's files that git tracks, as they are, into a
# new FOLDER.
copy() {
    mkdir "$1"
    git ls-files -z | xargs -0 cp --parents --target-directory="$1"
}

# and WORD...: the words, as a list in English.
and() {
    local list=$1 i
    for ((i = 2; i < $#; i++)); do
        list+=", ${!i}"
    done
    (($# < 2)) || list+=" and ${!#}"
    echo "$list"
}

# The cases that builds of a kind skip, each list under the name that a
# build's --skips gives it, and why they skip.
declare -A cases=(
    # The program or the fault library takes memory before the fault can
    # fail it, or it serves the allocators itself.
    [without-memory]='writes the line to a file when no memory can be allocated
reports a full device when no memory can be allocated
reports a closed standard output when no memory can be allocated'
    # What instrumentation writes as a program ends: allocate's memory, and
    # the trace's descriptor 1.
    [profiled]='allocation_fails makes each allocator fail as it makes malloc fail
allocation_fails writes the count however the program ends
writes the line in one write, then closes standard output and writes nothing more'
    # A sanitizer's runtime is a library of its own.
    [sanitized]='needs no library but the C library and its loader'
)

# build NAME [OPTION...] [-- CMAKE-ARGUMENT...]: configures a build into
# WORK/NAME with cmake -S, -B and the CMAKE-ARGUMENTs, builds it and runs
# its tests, as the options say:
#   --flags FLAGS       CFLAGS and CXXFLAGS
#   --c++-flags FLAGS   added to CXXFLAGS alone
#   --link-flags FLAGS  LDFLAGS
#   --from-copy         from a copy of the tree whose path, like the build
#                       folder's, is NAME with a blank and "source"
#   --stops TEXT        configure is to stop, with a message that holds TEXT
#   --machine NAME      the program is for NAME, as readelf names it
#   --no-tests          the tests are not run
#   --locale LOCALE     installed for the tests, where the locales given are
#                       the only ones installed, as LANGUAGE_TERRITORY.CHARMAP
#   --env VARIABLE=VALUE  in the environment of the configure, the build
#                       and the tests
#   --stack KIB         the limit of the tests' stack, as ulimit -s sets it
#   --skips CASES       the cases that are to skip: a list of cases above by
#                       its name, or one case by its own
# The options that take more than one value are given once for each. The
# tests run with core files as large as the system allows, and fail where
# one is left. A
# build is also to run every case that term_test has, each as a test of
# its own, and to skip the cases that --skips names and no others. A build
# that fails says why, and the check goes on to its next build; the check
# fails once it ends.
build() {
    local name=$1
    shift
    local -A single=()
    local stops=() locales=() environment=() skips=() configure=() option
    while (($#)); do
        option=$1
        case $option in
        --flags | --c++-flags | --link-flags | --machine | --stack | --from-copy | --no-tests)
            [[ -z ${single[$option]+given} ]] || fail "build $name to give $option once" "it twice"
            if [[ $option == --from-copy || $option == --no-tests ]]; then
                single[$option]=
                shift
                continue
            fi
            ;&
        --stops | --locale | --env | --skips)
            (($# >= 2)) || fail "build $name to give $option a value" "none"
            case $option in
            --stops) stops+=("$2") ;;
            --locale) locales+=("$2") ;;
            --env) environment+=("$2") ;;
            --skips) skips+=("$2") ;;
            # A value may go on over lines, as flags do.
            *) single[$option]=$(tr -s ' \n' '  ' <<<"$2" | sed 's/^ //; s/ $//') ;;
            esac
            shift 2
            ;;
        --)
            shift
            configure=("$@")
            break
            ;;
        *) fail "build $name to give only the options that build describes" "$option" ;;
        esac
    done
    local folder=$WORK/$name
    [[ ! -e $folder ]] || fail "each build of a check to have a name of its own" "two named $name"
    mkdir "$folder"
    # In a subshell of its own that errexit ends, as errexit is off in one
    # that runs as a condition.
    (report_errors && make_build) &
    wait $! || echo "$name build: FAILED"
}

# make_build: makes the build that build has read the options of.
make_build() {
    local log=$folder.log source=. message wanted locale expected skipped item cores
    if [[ -n ${single[--from-copy]+given} ]]; then
        source="$folder source"
        copy "$source"
    fi
    set -- env "${environment[@]}" CFLAGS="${single[--flags]-}" \
        CXXFLAGS="${single[--flags]-}${single[--c++-flags]+ ${single[--c++-flags]}}" \
        LDFLAGS="${single[--link-flags]-}" cmake -S "$source" -B "$folder" "${configure[@]}"
    if ((${#stops[@]})); then
        ! "$@" >"$log" 2>&1 || fail "the $name build to stop at configure" "that it configured"
        # CMake wraps the message, so it is read as one line.
        message=$(tr -s ' \n' '  ' <"$log")
        for wanted in "${stops[@]}"; do
            [[ $message == *"$wanted"* ]] ||
                fail "the $name build's configure to name $wanted" "$message"
        done
        echo "$name build: stopped at configure, as expected"
        return
    fi
    expect "the $name build to configure" "$@"
    expect "the $name build to build" \
        env "${environment[@]}" cmake --build "$folder" --parallel "$(nproc)"
    if [[ -n ${single[--machine]+given} ]]; then
        readelf --file-header "$folder/sequence" | grep -q "Machine: *${single[--machine]}" ||
            fail "the $name build's program to be for ${single[--machine]}" \
                "$(readelf --file-header "$folder/sequence" | grep Machine)"
    fi
    if [[ -n ${single[--no-tests]+given} ]]; then
        echo "$name build: built, as expected, without its tests"
        return
    fi
    mkdir "$folder/locales"
    for locale in "${locales[@]}"; do
        localedef --inputfile "${locale%%.*}" --charmap "${locale#*.}" "$folder/locales/$locale"
    done
    expect "the $name build to pass its tests" run_tests
    cores=$(find "$folder" -name 'core*' -type f | tr '\n' ' ')
    [[ -z $cores ]] || fail "the $name build's tests to leave no core file" "$cores"
    every_case_ran
    skipped=$(sed -n 's/^ok [0-9]* \(.*\) # skip .*/\1/p' "$folder/Testing/Temporary/LastTest.log" |
        sort)
    expected=$(for item in "${skips[@]}"; do echo "${cases[$item]-$item}"; done | sort)
    if [[ $skipped != "$expected" ]]; then
        comm -13 <(echo "$expected") <(echo "$skipped") | sed '/^$/d; s/^/skipped, not named: /' >&2
        comm -23 <(echo "$expected") <(echo "$skipped") | sed '/^$/d; s/^/named, not skipped: /' >&2
        fail "the $name build to skip the cases that its --skips name, and no others" \
            "the cases above"
    fi
    echo "$name build: passed"
}

# run_tests: runs all of the build's tests, under its stack limit, with core
# files as large as the system allows and with its environment; where
# locales are given, those are the only ones installed.
run_tests() (
    [[ -z ${single[--stack]+given} ]] || ulimit -s "${single[--stack]}"
    ulimit -c "$(ulimit -H -c)"
    ((${#locales[@]} == 0)) || environment+=(LOCPATH="$folder/locales")
    env "${environment[@]}" \
        ctest --test-dir "$folder" --output-on-failure --force-new-ctest-process --no-tests=error
)

# every_case_ran: fails the build unless ctest ran each case that term_test
# lists, in an environment of nothing but PATH, and each of them ran a test,
# as the tests' log says.
every_case_ran() {
    local tested=$folder/Testing/Temporary/LastTest.log listed tests empty
    listed=$(env -i -C "$folder" PATH="$PATH" "$folder/tests/term_test" --gtest_list_tests |
        awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' | sort)
    tests=$(sed -n 's/^[0-9]*\/[0-9]* Testing: //p' "$tested" | grep -vx 'program\|binary' | sort)
    [[ $tests == "$listed" ]] ||
        fail "the $name build's tests to be every case that term_test lists" \
            "$({ diff <(echo "$listed") <(echo "$tests") || true; } | grep '^[<>]' | tr '\n' ' ')"
    empty=$(grep -c '^\[==========\] Running 0 tests' "$tested" || true)
    ((empty == 0)) || fail "each of the $name build's cases to run its test" "$empty that ran none"
}
