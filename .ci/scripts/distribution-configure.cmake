# cmake -P distribution-configure.cmake -- TREE FOLDER: configures the
# project in TREE into FOLDER as Debian's debhelper does.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(POP_FRONT arguments tree folder)
set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
foreach(kind CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
    execute_process(COMMAND dpkg-buildflags --get ${kind} OUTPUT_VARIABLE ${kind}
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
unset(ENV{DEB_BUILD_MAINT_OPTIONS})
set(ENV{CFLAGS} "${CFLAGS} ${CPPFLAGS}")
set(ENV{CXXFLAGS} "${CXXFLAGS} ${CPPFLAGS}")
set(ENV{LDFLAGS} "${LDFLAGS}")
run("a distribution's configure to succeed" ${CMAKE_COMMAND} -S ${tree} -B ${folder}
    -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr)
