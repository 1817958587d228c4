# checks: the tests pass in a locale that translates the tools' words, however it is set, and in one that is not installed
# needs: locales
# tests/environment says why the locale matters. Turkish translates the
# tools' words; each build makes it for its tests, so that they have it
# whatever the machine has, and sets it in LC_ALL, in LANG and in
# LC_MESSAGES alone. xx_XX, of no language, is not installed, whatever the
# machine has.
foreach(variable LC_ALL LANG LC_MESSAGES)
    ci_build("Turkish in ${variable}" LOCALES tr_TR.ISO-8859-9 ENV ${variable}=tr_TR.ISO-8859-9
        ARGS --preset test)
endforeach()
ci_build("xx_XX, not installed" ENV LC_ALL=xx_XX.UTF-8 ARGS --preset test)
