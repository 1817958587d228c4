# shellcheck shell=bash
# What the checks share. .ci/run loads this into the bash that runs each
# check, from the top of the tree, with errexit, nounset and pipefail on,
# with WORK naming a new folder of the check's own and CODENAME the
# release's.
# needs: cmake ninja-build g++ libgtest-dev bats strace git
# The packages above are installed for every check: the helpers below run
# them, and so does nearly every check, through the project's build.

# header FIELD FILE: what a file's header line "# FIELD: ..." says.
header() { sed -n "s/^# $1: //p" "$2"; }

# report EXPECTED FOUND: says what a check expected and what it found.
report() { echo "FAILED: expected $1; found $2" >&2; }
# fail EXPECTED FOUND: reports, and ends the check.
fail() {
    report "$1" "$2"
    exit 1
}

# report_errors: has a command that fails outside the helpers below report
# itself as they do, before errexit ends the shell that ran it. Only this
# shell reports, not the subshells of the command substitutions in it,
# whose failures the commands that hold them report.
report_errors() {
    reporter=$BASHPID
    trap 'report_failed $? "$BASH_COMMAND" "${BASH_SOURCE[0]}:$LINENO"' ERR
}
report_failed() {
    ((BASHPID != reporter)) || report "$2 to succeed ($3)" "exit status $1"
}

# expect EXPECTED COMMAND...: runs COMMAND, and fails the check if it fails.
expect() {
    local expected=$1 status=0
    shift
    "$@" || status=$?
    ((status == 0)) || fail "$expected" "exit status $status"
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
build_preset() {
    expect "the $1 preset to build" logged "$WORK/$1-preset.log" configure_and_build "$1"
}

# copy FOLDER: copies the tree's files that git tracks into a new FOLDER.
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

# each_row FUNCTION [ARGUMENT...]: calls FUNCTION with the ARGUMENTs for
# each row of .ci/builds, with the row's fields in the associative array
# row, by name. A field that goes on over further lines, each indented,
# holds one item a line.
each_row() {
    local line key=
    declare -gA row=()
    while IFS= read -r line || [[ -n $line ]]; do
        case $line in
        '#'*) ;;
        '')
            ((${#row[@]} == 0)) || "$@"
            row=()
            ;;
        [[:blank:]]*)
            line=${line#"${line%%[![:blank:]]*}"}
            row[$key]+=${row[$key]:+$'\n'}$line
            ;;
        *)
            key=${line%%:*}
            line=${line#*:}
            row[$key]=${line#"${line%%[![:blank:]]*}"}
            ;;
        esac
    done <.ci/builds
    ((${#row[@]} == 0)) || "$@"
}

# make_builds CHECK: makes each build of .ci/builds that CHECK makes, each
# to its end even where one before it failed, and fails the check if any
# did.
make_builds() {
    failed_builds=()
    each_row make_build_of "$1"
    ((${#failed_builds[@]} == 0)) ||
        fail "every build to pass" "$(and "${failed_builds[@]}"), which did not"
}

# make_build_of CHECK: makes the row's build if CHECK makes it, in a
# subshell of its own that errexit ends, and adds its name to failed_builds
# if it fails. The subshell runs apart, as errexit is off in one that runs
# as a condition.
make_build_of() {
    [[ ${row[Check]} == "$1" ]] || return 0
    (report_errors && make_build) &
    wait $! || failed_builds+=("${row[Build]}")
}

# The fields that a row may have, beside "Needs on CODENAME".
fields='Build Check Needs Flags C++-Flags Link-Flags Configure Source Stops Machine Tests Locales
    Environment Stack Skips'
fields=${fields//$'\n'/ }

# words FIELD: the row's FIELD on one line, its items one word each.
words() { echo "${row[$1]//$'\n'/ }"; }

# make_build: makes the build of the row, as .ci/builds says.
make_build() {
    local name=${row[Build]} folder=$WORK/${row[Build]} source=. log configure wanted
    local message skipped expected key
    for key in "${!row[@]}"; do
        [[ " $fields " == *" $key "* || $key == "Needs on "* ]] ||
            fail "every field of the $name build to be one that .ci/builds describes" "$key"
    done
    log=$folder.log
    echo "$name build"
    if [[ ${row[Source]-} == copy ]]; then
        source="$WORK/$name source"
        copy "$source"
    fi
    set -f
    # shellcheck disable=SC2206 # word-splitting is what the table asks for
    configure=(${row[Configure]-})
    set +f
    set -- env CFLAGS="$(words Flags)" CXXFLAGS="$(words Flags) $(words C++-Flags)" \
        LDFLAGS="$(words Link-Flags)" cmake -S "$source" -B "$folder" "${configure[@]}"
    if [[ -n ${row[Stops]-} ]]; then
        ! "$@" >"$log" 2>&1 || fail "the $name build to stop at configure" "that it configured"
        # CMake wraps the message, so it is read as one line.
        message=$(tr -s ' \n' '  ' <"$log")
        while IFS= read -r wanted; do
            [[ $message == *"$wanted"* ]] ||
                fail "the $name build's configure to name $wanted" "$message"
        done <<<"${row[Stops]}"
        echo "$name build: stopped at configure, as expected"
        return
    fi
    expect "the $name build to configure" logged "$log" "$@"
    expect "the $name build to build" logged "$log" cmake --build "$folder" --parallel "$(nproc)"
    if [[ -n ${row[Machine]-} ]]; then
        readelf --file-header "$folder/sequence" | grep -q "Machine: *${row[Machine]}" ||
            fail "the $name build's program to be for ${row[Machine]}" \
                "$(readelf --file-header "$folder/sequence" | grep Machine)"
    fi
    [[ ${row[Tests]-} != none ]] || return 0
    mkdir "$folder/locales"
    for locale in ${row[Locales]-}; do
        localedef --inputfile "${locale%%.*}" --charmap "${locale#*.}" "$folder/locales/$locale"
    done
    # shellcheck disable=SC2086 # one word a variable
    expect "the $name build to pass its tests" logged "$log" \
        run_tests "$folder" ${row[Environment]-}
    skipped=$(sed -n 's/^ok [0-9]* \(.*\) # skip .*/\1/p' "$folder/Testing/Temporary/LastTest.log" |
        sort)
    expected=$(sed '/^$/d' <<<"${row[Skips]-}" | sort)
    if [[ $skipped != "$expected" ]]; then
        comm -13 <(echo "$expected") <(echo "$skipped") | sed '/^$/d; s/^/skipped, not named: /' >&2
        comm -23 <(echo "$expected") <(echo "$skipped") | sed '/^$/d; s/^/named, not skipped: /' >&2
        fail "the $name build to skip the cases that .ci/builds names, and no others" \
            "the cases above"
    fi
}

# run_tests FOLDER [VARIABLE=VALUE...]: runs all of FOLDER's tests, under
# the row's stack limit, with these in the environment; where they are
# given, the locales in FOLDER/locales are the only ones installed.
run_tests() (
    folder=$1
    shift
    [[ -z ${row[Stack]-} ]] || ulimit -s "${row[Stack]}"
    env ${1+LOCPATH="$folder/locales"} "$@" \
        ctest --test-dir "$folder" --output-on-failure --force-new-ctest-process --no-tests=error
)
