#pragma once

#include <cstdio>
#include <cstdlib>

// A violated property must end the run, so the fuzzer keeps the input as a crash.
#define FUZZ_CHECK(condition, what)                                                          \
    do {                                                                                     \
        if (!(condition)) {                                                                  \
            std::fprintf(stderr, "%s:%d: property violated: %s (%s)\n", __FILE__, __LINE__, \
                         what, #condition);                                                  \
            std::abort();                                                                    \
        }                                                                                    \
    } while (false)
