# checks: term_test passes at each -O level, by g++ and clang++, plain and with ASan or UBSan
# needs: clang libclang-rt-dev
# getTerm's tests, built by g++ and by clang++ at -O0, -O1, -O2, -O3, -Os
# and -Og, plain, with AddressSanitizer and with UndefinedBehaviorSanitizer,
# with warnings as errors, pass: main.cpp says why the frame of getTerm's
# recursion, which the compiler sizes anew at each level, matters. Each
# compiler and sanitizer gets one build whose configurations are the
# levels, so that one configure serves them all; only the function's tests
# are built and run, in each configuration. The builds' folders have no
# blank in their paths, where a sanitized Ninja Multi-Config build fails
# to list term_test's cases.
set(levels O0 O1 O2 O3 Os Og)
string(REPLACE ";" "$<SEMICOLON>" configurations "${levels}")
foreach(compiler g++ clang++)
    foreach(sanitizer "" address undefined)
        set(name ${compiler})
        set(sanitizing)
        if(sanitizer)
            string(APPEND name -fsanitize=${sanitizer})
            set(flags "-fsanitize=${sanitizer} -fno-sanitize-recover=all")
            set(sanitizing CXX_FLAGS ${flags} LINK_FLAGS ${flags})
        endif()
        set(options -G "Ninja Multi-Config" -DCMAKE_CXX_COMPILER=${compiler}
            -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "-DCMAKE_CONFIGURATION_TYPES=${configurations}"
            -DCMAKE_CROSS_CONFIGS=all -DCMAKE_DEFAULT_CONFIGS=all)
        foreach(level IN LISTS levels)
            string(TOUPPER ${level} upper)
            list(APPEND options "-DCMAKE_CXX_FLAGS_${upper}=-${level}")
        endforeach()
        ci_build(${name} ${sanitizing} TARGET term_test
            EXCLUDING "^(program|binary|run)$" ARGS ${options})
    endforeach()
endforeach()
