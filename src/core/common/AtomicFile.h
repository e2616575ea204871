#pragma once

#include "common/FileWriteBuffer.h"
#include "common/IoResult.h"

#include <filesystem>
#include <ostream>
#include <string_view>

namespace ferrolens {

// Writes a file beside its target and moves it over the target only on Commit(), so a
// failure at any point leaves the old file as it was. Not committed = temporary removed,
// also when a signal ends the program (see InstallTempFileCleanup).
// A target that is a symbolic link is resolved: the file it points to is replaced and the
// link stays. A target without write permission is refused.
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
    St_IoResult Failure(EIoStatus eStatus, int nError) const;

    std::filesystem::path m_target;       // as given: messages name it
    std::filesystem::path m_destination;  // the file replaced, after following symbolic links
    std::filesystem::path m_temp;
    CFileWriteBuffer m_buffer;
    std::ostream m_stream{&m_buffer};
    int m_nTempSlot = -1;
    bool m_bCommitted = false;
};

// Whole-file helper for texts already in memory.
St_IoResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace ferrolens
