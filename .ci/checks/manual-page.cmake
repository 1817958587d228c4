# checks: an install opens the folders it makes to all, and only those; man finds the page; man and mandoc find no fault in it
# needs: man-db mandoc
# An install under a prefix that it makes, by a root whose umask lets no
# one else in, makes folders, the prefix among them, that every user can
# enter and read, and puts the manual page where man finds it once the
# prefix's bin is on PATH. Installs whose prefix passes through a folder
# that was there, by "made/.." or by a link, leave that folder's mode as it
# was. man --warnings and mandoc -T lint find nothing in the page.
ci_tool(man man)
ci_tool(mandoc mandoc)
ci_build(release NO_TESTS ARGS --preset release)
ci_step(install NEEDS release TOOLS ${man}
        SCRIPT manual-page-install ${WORK}/release
                ${WORK}/installs)
ci_step("man --warnings" TOOLS ${man} SILENT IN ${SOURCE}
        COMMAND sh -c "${man} --warnings -l doc/sequence.1 2>&1 >/dev/null")
ci_step("mandoc -T lint" TOOLS ${mandoc} SILENT IN ${SOURCE}
        COMMAND ${mandoc} -T lint doc/sequence.1)
