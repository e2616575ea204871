#pragma once

#include <string>

namespace ferrolens::launcher {

// Starts program (a path, relative ones against the working directory, which the program
// inherits) with the given argument vector (argv[0] first, null-terminated), in a session of
// its own, so that it neither waits on us nor ends with our terminal. Returns 0, or the errno
// value of the failure.
int StartDetached(const std::string& program, char* const argv[]);

}  // namespace ferrolens::launcher
