#pragma once

#include <memory>
#include <ostream>

namespace ferrolens::cli {

class CDescriptorBuffer;

// Standard output for the length of a command, written straight to descriptor 1 so that the
// reason of a failed write is known. On creation it also occupies a closed stdin, stdout or
// stderr with a descriptor that cannot be written: no file the command opens takes its
// number and receives output meant for it, and writing to it fails as to a closed stream.
class CStandardOutput {
public:
    CStandardOutput();
    ~CStandardOutput();
    CStandardOutput(const CStandardOutput&) = delete;
    CStandardOutput& operator=(const CStandardOutput&) = delete;

    // Flushes stdout and checks that everything written to it was delivered (a full disk,
    // /dev/full, a closed stdout lose it). When it was not, says so on `err` and returns
    // kExitFailed (or the failing nExit it was given); otherwise returns nExit.
    int Check(int nExit, std::ostream& err);

private:
    std::unique_ptr<CDescriptorBuffer> m_buffer;
    std::streambuf* m_pPrevious = nullptr;
};

}  // namespace ferrolens::cli
