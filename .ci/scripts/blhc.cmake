# cmake -P blhc.cmake -- BLHC LOG: runs BLHC on the build's LOG, read from
# the line on which dpkg-buildpackage names the architecture that it builds
# for, as blhc reads it; each flag that it finds missing is a line.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
list(POP_FRONT arguments blhc log)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture
                COMMAND_ERROR_IS_FATAL ANY)
file(READ ${log} built)
file(WRITE ${log}.build "dpkg-buildpackage: info: host architecture ${architecture}${built}")
run("blhc to find no flag missing" ${blhc} --all ${log}.build)
