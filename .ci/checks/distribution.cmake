# checks: a build as Debian's is PIE, lacks no flag that blhc seeks, passes, stages two files
# needs: dpkg-dev make valgrind time blhc
# A build as Debian's debhelper builds a CMake project: build type None,
# the flags from dpkg-buildflags with every hardening feature, CPPFLAGS
# added to CFLAGS and CXXFLAGS because CMake reads no CPPFLAGS, Unix
# Makefiles, prefix /usr. Its tests pass, each executable that it links is
# position-independent, blhc, which checks Debian's build logs for flags
# that were not passed, finds none missing from any compile or link, a
# DESTDIR install stages just the program and its page, the README's
# command to remove an install, run as the README shows it with DESTDIR
# unset, removes a staged copy and not the install in place that it copies,
# and the benchmark measures it.
ci_tool(blhc blhc)
ci_tool(buildflags dpkg-buildflags)
set(distro ${WORK}/distro)
# The steps after the build share its folder, which the benchmark builds in
# again and the installs read, so they run one at a time.
ci_step(configure TOOLS ${buildflags}
        SCRIPT distribution-configure ${SOURCE} ${distro})
ci_step(build NEEDS configure PROCESSORS ${CI_JOBS}
        SCRIPT logged ${distro}.log
                ${CMAKE_COMMAND} --build ${distro} --parallel ${CI_JOBS} --verbose)
ci_step(blhc NEEDS build TOOLS ${blhc} SILENT
        SCRIPT blhc ${blhc} ${distro}.log)
ci_step(tests NEEDS build LOCKS ${distro} PROCESSORS ${CI_JOBS} LAUNCHER ${LIMITS} -
        COMMAND ctest --test-dir ${distro} --output-on-failure --no-tests=error
                --parallel ${CI_JOBS})
ci_step(position-independent NEEDS build LOCKS ${distro}
        SCRIPT position-independent ${distro})
ci_step(install NEEDS build LOCKS ${distro} IN ${distro}
        SCRIPT distribution-install ${SOURCE}/README.md
                ${WORK}/install)
ci_step(benchmark NEEDS build LOCKS ${distro} IN ${SOURCE} COMMAND ${SOURCE}/bench/startup ${distro})
