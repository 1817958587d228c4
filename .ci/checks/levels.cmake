# checks: term_test passes at each -O level, by g++ and clang++, plain and with ASan or UBSan
# needs: clang libclang-rt-dev
# getTerm's tests, built by g++ and by clang++ at -O0, -O1, -O2, -O3, -Os and
# -Og, plain, with AddressSanitizer and with UndefinedBehaviorSanitizer,
# with warnings as errors, pass: main.cpp
# says why the frame of getTerm's recursion, which the compiler sizes anew at
# each level, matters. Each compiler and sanitizer gets one folder whose
# configurations are the levels, so that one configure serves them all;
# only the function's tests are built, and each level's run is a step.
set(levels O0 O1 O2 O3 Os Og)
string(REPLACE ";" "$<SEMICOLON>" configurations "${levels}")
foreach(compiler g++ clang++)
    foreach(sanitizer "" address undefined)
        set(name ${compiler})
        set(folder ${WORK}/${compiler})
        set(sanitizing)
        if(sanitizer)
            string(APPEND name " -fsanitize=${sanitizer}")
            string(APPEND folder -${sanitizer})
            set(sanitizing "-fsanitize=${sanitizer} -fno-sanitize-recover=all")
        endif()
        set(options -G "Ninja Multi-Config" -DCMAKE_CXX_COMPILER=${compiler}
            -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "-DCMAKE_CONFIGURATION_TYPES=${configurations}"
            -DCMAKE_CROSS_CONFIGS=all -DCMAKE_DEFAULT_CONFIGS=all)
        foreach(level IN LISTS levels)
            string(TOUPPER ${level} upper)
            list(APPEND options "-DCMAKE_CXX_FLAGS_${upper}=-${level}")
        endforeach()
        ci_step("${name}/configure" ENV "CXXFLAGS=${sanitizing}" "LDFLAGS=${sanitizing}"
                COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${folder} ${options})
        ci_step("${name}/build" NEEDS "${name}/configure" PROCESSORS ${CI_JOBS}
                COMMAND ${CMAKE_COMMAND} --build ${folder} --target term_test
                        --parallel ${CI_JOBS})
        foreach(level IN LISTS levels)
            ci_step("${name}/-${level}" NEEDS "${name}/build"
                    COMMAND ${folder}/tests/${level}/term_test --gtest_brief=1)
        endforeach()
    endforeach()
endforeach()
