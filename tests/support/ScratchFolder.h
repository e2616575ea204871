#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens::test {

// A fresh folder under the system's temporary folder, removed with everything in it (also
// when a test took away its permissions).
class CScratchFolder {
public:
    explicit CScratchFolder(std::string_view prefix = "ferrolens-test");
    ~CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
    // Names of the entries, sorted, as UTF-8.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path m_path;
};

// Names of the entries of a folder, sorted, as UTF-8.
std::vector<std::string> EntryNames(const std::filesystem::path& folder);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace ferrolens::test
