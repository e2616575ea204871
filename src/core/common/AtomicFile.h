#pragma once

#include "common/IoResult.h"

#include <filesystem>
#include <fstream>

namespace ferrolens {

// Writes a file beside its target and moves it over the target only on Commit(), so a
// failure at any point leaves the old file as it was. Not committed = temporary removed.
class CAtomicFile {
public:
    explicit CAtomicFile(std::filesystem::path target);
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    St_IoResult Open();
    std::ostream& Stream() { return m_stream; }
    St_IoResult Commit();

private:
    void Discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    std::ofstream m_stream;
    bool m_bCommitted = false;
};

// Whole-file helper for texts already in memory.
St_IoResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace ferrolens
