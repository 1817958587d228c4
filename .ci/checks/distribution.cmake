# checks: a build as Debian's lacks no flag that blhc seeks, passes its tests, stages two files
# needs: dpkg-dev make valgrind time blhc
# A build as Debian's debhelper builds a CMake project: build type None,
# the flags from dpkg-buildflags with every hardening feature, CPPFLAGS
# added to CFLAGS and CXXFLAGS because CMake reads no CPPFLAGS, Unix
# Makefiles, prefix /usr. Its tests pass, blhc, which checks Debian's build
# logs for flags that were not passed, finds none missing from any compile
# or link, a DESTDIR install stages just the program and its page, the
# README's command to remove an install, run as the README shows it with
# DESTDIR unset, removes a staged copy and not the install in place that
# it copies, and the benchmark measures it.
ci_tool(blhc blhc)
ci_tool(buildflags dpkg-buildflags)
# The flags, as dpkg-buildflags gives them in the tree, which its
# -ffile-prefix-map names. Without it, a step that needs it fails alone, and
# the build after it.
set(needs)
if(EXISTS ${buildflags})
    foreach(kind CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
        execute_process(COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${buildflags}
                                --get ${kind}
                        WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE ${kind}
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
else()
    ci_step(dpkg-buildflags TOOLS ${buildflags} COMMAND ${buildflags})
    set(needs NEEDS dpkg-buildflags)
endif()
ci_build(distro ${needs}
    ENV "CFLAGS=${CFLAGS} ${CPPFLAGS}" "CXXFLAGS=${CXXFLAGS} ${CPPFLAGS}" "LDFLAGS=${LDFLAGS}"
    ARGS -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr)
set(distro ${WORK}/distro)
# The steps after the build share its folder, which the benchmark builds in
# again and the installs read, so they run one at a time.
ci_step(blhc NEEDS distro TOOLS ${blhc} SILENT
        SCRIPT blhc ${blhc} ${distro}.build.log)
ci_step(install NEEDS distro LOCKS ${distro} IN ${distro}
        SCRIPT distribution-install ${SOURCE}/README.md
                ${WORK}/install)
ci_step(benchmark NEEDS distro LOCKS ${distro} IN ${SOURCE} COMMAND ${SOURCE}/bench/startup ${distro})
