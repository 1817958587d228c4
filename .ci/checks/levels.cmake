# checks: term_test passes at each -O level, by g++ and clang++, plain and with ASan or UBSan
# needs: clang libclang-rt-dev
# getTerm's tests, built by g++ and by clang++ at -O0, -O1, -O2, -O3, -Os
# and -Og, plain, with AddressSanitizer and with UndefinedBehaviorSanitizer,
# with warnings as errors, pass: main.cpp says why the frame of getTerm's
# recursion, which the compiler sizes anew at each level, matters. Each is a
# build of its own, whose build type is the level, as a configure tries
# what it builds in each configuration, so that one folder for all the
# levels would configure as long as all the builds do, and one after the
# other; only the function's tests, of two sources, are built and run, in
# two jobs.
foreach(compiler g++ clang++)
    foreach(sanitizer "" address undefined)
        set(name ${compiler})
        set(sanitizing)
        if(sanitizer)
            string(APPEND name -fsanitize=${sanitizer})
            set(flags "-fsanitize=${sanitizer} -fno-sanitize-recover=all")
            set(sanitizing CXX_FLAGS ${flags} LINK_FLAGS ${flags})
        endif()
        foreach(level O0 O1 O2 O3 Os Og)
            string(TOUPPER ${level} upper)
            ci_build("${name},-${level}" ${sanitizing} JOBS 2 TARGET term_test
                EXCLUDING "^(program|binary|run)$"
                ARGS -G Ninja -DCMAKE_CXX_COMPILER=${compiler} -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
                    -DCMAKE_BUILD_TYPE=${level} "-DCMAKE_CXX_FLAGS_${upper}=-${level}")
        endforeach()
    endforeach()
endforeach()
