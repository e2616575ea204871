/*
 * Mounts a size-limited tmpfs on a fresh temp folder so tests can hit a real full disk. If the
 * mount fails, Problem() says why. The filler file then consumes free space down to a chosen
 * number of pages.
 */
#include "support/SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/statvfs.h>
#endif

namespace ferrolens::test {
namespace fs = std::filesystem;

CSmallDisk::CSmallDisk(std::uint64_t nBytes)
{
#ifdef _WIN32
    (void)nBytes;
    m_problem = "no tmpfs on Windows";
#else
    m_path = fs::temp_directory_path() / ("ferrolens-small-disk-" + std::to_string(std::random_device{}()));
    std::error_code ec;
    // Clearing the path keeps the destructor from touching anything.
    if (!fs::create_directory(m_path, ec)) {
        m_problem = "cannot make the mount point " + m_path.string();
        m_path.clear();
        return;
    }
    const std::string options = "size=" + std::to_string(nBytes) + ",mode=0755";
    // On failure the empty folder stays in m_path, so the destructor still removes it.
    if (::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        m_problem = std::string("cannot mount a tmpfs to fill up (") + std::strerror(errno) +
                    "); it needs root with CAP_SYS_ADMIN";
        return;
    }
    m_bMounted = true;
#endif
}

CSmallDisk::~CSmallDisk()
{
#ifndef _WIN32
    if (m_bMounted)
        ::umount2(m_path.c_str(), MNT_DETACH);
#endif
    std::error_code ec;
    if (!m_path.empty())
        fs::remove_all(m_path, ec);
}

std::uint64_t CSmallDisk::FreeBytes() const
{
#ifdef _WIN32
    return 0;
#else
    struct statvfs info = {};
    if (::statvfs(m_path.c_str(), &info) != 0)
        return 0;
    // Space available to unprivileged writers in bytes; 0 on error, which LeaveFreePages treats as
    // a full disk.
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
#endif
}

bool CSmallDisk::LeaveFreePages(std::uint64_t nPages)
{
    const std::uint64_t nFree = FreeBytes();
    const std::uint64_t nKeep = nPages * kPageBytes;
    if (nFree < nKeep)
        return false;
    std::ofstream filler(m_path / "filler", std::ios::binary | std::ios::app);
    const std::string page(kPageBytes, 'f');
    // With 40960 bytes free and nPages 2, nKeep is 8192, so (40960 - 8192) / 4096 = 8 pages are
    // appended; app mode makes a second call extend the same filler.
    for (std::uint64_t nFill = (nFree - nKeep) / kPageBytes; nFill > 0; --nFill)
        filler.write(page.data(), static_cast<std::streamsize>(page.size()));
    filler.close();
    // True only if every write succeeded and the measured free space is exactly nKeep; a remainder
    // that is not a whole page makes it false.
    return static_cast<bool>(filler) && FreeBytes() == nKeep;
}

}  // namespace ferrolens::test
