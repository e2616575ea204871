#pragma once

#include <filesystem>

namespace ferrolens {

// Temporary files of saves in progress, removed when the program is ended by SIGTERM,
// SIGINT or SIGHUP so that an interrupted save leaves nothing behind. The list is
// process-wide because a signal handler has no other way to reach it.

// Adds a temporary file; returns its slot, or -1 when the list is full (the file then stays
// behind if a signal ends the program, as after SIGKILL).
int RegisterTempFile(const std::filesystem::path& path);
// Takes a slot from RegisterTempFile off the list; -1 is ignored.
void UnregisterTempFile(int nSlot);

// Installs the handler for SIGTERM, SIGINT and SIGHUP: it removes the listed files and
// ends the program by the same signal. A signal that is ignored or already handled when
// this is called keeps its disposition (a program started with nohup keeps ignoring
// SIGHUP). Does nothing on Windows.
void InstallTempFileCleanup();

}  // namespace ferrolens
