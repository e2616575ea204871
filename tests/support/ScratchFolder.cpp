/*
 * Gives tests a private folder under the system temp folder that is deleted with its contents. It
 * also offers byte-exact helpers to list, read and write files there.
 */
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace ferrolens::test {
namespace fs = std::filesystem;

CScratchFolder::CScratchFolder(std::string_view prefix)
{
    std::random_device device;
    const fs::path base = fs::temp_directory_path();
    // create_directory fails on a name that already exists, so an existing folder is never reused.
    // The loop stops at the first folder it makes, or after 100 random names.
    for (int nAttempt = 0; nAttempt < 100 && m_path.empty(); ++nAttempt) {
        const fs::path candidate = base / (std::string(prefix) + "-" + std::to_string(device()));
        std::error_code ec;
        if (fs::create_directory(candidate, ec))
            m_path = candidate;
    }
    // A non-fatal test failure; Path() stays empty, and the destructor then does nothing.
    if (m_path.empty())
        ADD_FAILURE() << "no scratch folder could be made under " << base;
}

CScratchFolder::~CScratchFolder()
{
    if (m_path.empty())
        return;
    std::error_code ec;
    // Gives the owner full rights back first, so that remove_all can still descend into a folder
    // whose permissions a test took away; errors go to ec and are not raised.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

std::vector<std::string> CScratchFolder::Names() const
{
    return EntryNames(m_path);
}

std::vector<std::string> EntryNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // u8string yields UTF-8 whatever the platform's narrow encoding is; the bytes are copied
        // unchanged into a std::string.
        const std::u8string name = entry.path().filename().u8string();
        names.emplace_back(name.begin(), name.end());
    }
    // Directory iteration order is unspecified, so sorting makes the result comparable in tests.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void WriteFileBytes(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace ferrolens::test
