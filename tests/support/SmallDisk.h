#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ferrolens::test {

// A small tmpfs mounted on a fresh folder: a disk that fills up for real, so writes fail
// with "No space left on device". Mounting needs the right to (root with CAP_SYS_ADMIN);
// when it is missing, IsMounted() is false and Problem() says why, for GTEST_SKIP.
class CSmallDisk {
public:
    explicit CSmallDisk(std::uint64_t nBytes = 2 * 1024 * 1024);
    ~CSmallDisk();
    CSmallDisk(const CSmallDisk&) = delete;
    CSmallDisk& operator=(const CSmallDisk&) = delete;

    bool IsMounted() const { return m_bMounted; }
    const std::string& Problem() const { return m_problem; }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    std::uint64_t FreeBytes() const;
    // Fills the disk with a file "filler" so that exactly nPages pages of 4096 bytes stay free.
    // False when less than that is free.
    bool LeaveFreePages(std::uint64_t nPages);

    static constexpr std::uint64_t kPageBytes = 4096;

private:
    std::filesystem::path m_path;
    std::string m_problem;
    bool m_bMounted = false;
};

}  // namespace ferrolens::test
