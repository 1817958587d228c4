# checks: the tests pass in a locale that translates the tools' words, however it is set, and in one that is not installed
# needs: locales
# tests/environment says why the locale matters. Turkish translates the
# tools' words; it is the only locale installed, and set in LC_ALL, in LANG
# and in LC_MESSAGES alone. German is not installed: its build's tests
# look for locales in an empty folder alone, as the C library then reads no
# locale that the machine has.
foreach(variable LC_ALL LANG LC_MESSAGES)
    ci_build("Turkish in ${variable}" LOCALES tr_TR.ISO-8859-9 ENV ${variable}=tr_TR.ISO-8859-9
        ARGS --preset test)
endforeach()
file(MAKE_DIRECTORY ${WORK}/no-locales)
ci_build("German, not installed" ENV LC_ALL=de_DE.UTF-8 LOCPATH=${WORK}/no-locales
    ARGS --preset test)
