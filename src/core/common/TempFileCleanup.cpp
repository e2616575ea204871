#include "common/TempFileCleanup.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace ferrolens {
namespace {

// Enough for every file that is written at the same time (one per save, export or settings write).
constexpr int kSlots = 32;
constexpr std::size_t kMaxPathBytes = 4096;

enum ESlotState : int { kFree, kFilling, kLive };

// The handler may only read plain memory and lock-free atomics: no allocation, no locks.
struct St_TempSlot {
    std::atomic<int> nState{kFree};
    char szPath[kMaxPathBytes] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);

std::array<St_TempSlot, kSlots> g_slots;

#ifndef _WIN32
extern "C" void RemoveTempFilesAndReraise(int nSignal)
{
    const int nSavedErrno = errno;
    for (St_TempSlot& slot : g_slots) {
        if (slot.nState.load(std::memory_order_acquire) == kLive)
            ::unlink(slot.szPath);
    }
    // Ends the program as the signal would have without this handler.
    ::signal(nSignal, SIG_DFL);
    ::raise(nSignal);
    errno = nSavedErrno;
}
#endif

}  // namespace

int RegisterTempFile(const std::filesystem::path& path)
{
#ifdef _WIN32
    (void)path;
    return -1;  // no signal handler to serve
#else
    const std::string& native = path.native();
    if (native.size() >= kMaxPathBytes)
        return -1;
    for (int nSlot = 0; nSlot < kSlots; ++nSlot) {
        St_TempSlot& slot = g_slots[static_cast<std::size_t>(nSlot)];
        int nExpected = kFree;
        if (!slot.nState.compare_exchange_strong(nExpected, kFilling, std::memory_order_acq_rel))
            continue;
        std::memcpy(slot.szPath, native.c_str(), native.size() + 1);
        slot.nState.store(kLive, std::memory_order_release);
        return nSlot;
    }
    return -1;
#endif
}

void UnregisterTempFile(int nSlot)
{
    if (nSlot < 0 || nSlot >= kSlots)
        return;
    g_slots[static_cast<std::size_t>(nSlot)].nState.store(kFree, std::memory_order_release);
}

void InstallTempFileCleanup()
{
#ifndef _WIN32
    for (const int nSignal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current = {};
        if (::sigaction(nSignal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL)
            continue;
        struct sigaction action = {};
        action.sa_handler = RemoveTempFilesAndReraise;
        sigemptyset(&action.sa_mask);
        ::sigaction(nSignal, &action, nullptr);
    }
#endif
}

}  // namespace ferrolens
