#include "DetachedStart.h"

#include <csignal>
#include <spawn.h>
#include <sys/types.h>

extern char** environ;

namespace ferrolens::launcher {

int StartDetached(const std::string& program, char* const argv[])
{
    posix_spawnattr_t attributes;
    if (const int nError = posix_spawnattr_init(&attributes); nError != 0)
        return nError;
    short nFlags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#ifdef POSIX_SPAWN_SETSID
    // Its own session: closing the terminal that started us does not hang it up.
    nFlags |= POSIX_SPAWN_SETSID;
#endif
    // Default signal handling and nothing blocked, whatever our parent left us.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int nSignal : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGCHLD})
        sigaddset(&defaults, nSignal);
    int nError = posix_spawnattr_setflags(&attributes, nFlags);
    if (nError == 0)
        nError = posix_spawnattr_setsigmask(&attributes, &none);
    if (nError == 0)
        nError = posix_spawnattr_setsigdefault(&attributes, &defaults);
    pid_t child = 0;
    // We exit right after: the child passes to init (or a subreaper), which reaps it, so it never
    // lingers as a zombie and nothing waits for it.
    if (nError == 0)
        nError = posix_spawn(&child, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return nError;
}

}  // namespace ferrolens::launcher
