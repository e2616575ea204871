/*
 * Points std::cout, for the lifetime of a CStandardOutput, at a CDescriptorBuffer that writes
 * descriptor 1 with write() and records the first errno, so Check can report why output was lost.
 * Construction first fills any closed standard descriptors and only then swaps the stream buffer.
 * Destruction flushes and then restores the previous buffer.
 */
#include "cli/StandardOutput.h"

#include "cli/CliContext.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

#include <fcntl.h>
#include <unistd.h>

namespace ferrolens::cli {

// A buffer over a descriptor that remembers why its first write failed; later output is dropped.
class CDescriptorBuffer : public std::streambuf {
public:
    explicit CDescriptorBuffer(int fd) : m_fd(fd) { setp(m_bytes.data(), m_bytes.data() + m_bytes.size()); }

    int Error() const { return m_nError; }

protected:
    int_type overflow(int_type c) override
    {
        // The put area is full, so it is drained, and the pending character becomes the first byte
        // of the emptied buffer.
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        // not_eof keeps a successful call that was asked only to flush from returning eof.
        return traits_type::not_eof(c);
    }

    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const char* pNext = pbase();
        // A short write advances and tries again, and EINTR also retries. Any other error stops
        // the loop and is kept as m_nError, and the bytes not yet sent are dropped.
        while (m_nError == 0 && pNext < pptr()) {
            const ssize_t nWritten = ::write(m_fd, pNext, static_cast<std::size_t>(pptr() - pNext));
            if (nWritten > 0)
                pNext += nWritten;
            else if (nWritten < 0 && errno != EINTR)
                m_nError = errno;
        }
        // The buffer is reset even after an error, so later output refills it and the next Drain
        // discards it at once, because m_nError stays set.
        setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
        return m_nError == 0;
    }

    int m_fd;
    int m_nError = 0;
    std::array<char, 65536> m_bytes;
};

namespace {

void HoldStandardDescriptors()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Only a descriptor that fcntl reports as EBADF, meaning it is closed, is filled; an open
        // descriptor or any other fcntl error is left alone.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is this one: the lower ones are held.
        const int held = ::open("/dev/null", O_RDONLY);
        // A number other than fd is not the descriptor being held, so it is closed again.
        if (held != fd && held >= 0)
            ::close(held);
    }
}

}  // namespace

CStandardOutput::CStandardOutput()
{
    HoldStandardDescriptors();
    m_buffer = std::make_unique<CDescriptorBuffer>(STDOUT_FILENO);
    m_pPrevious = std::cout.rdbuf(m_buffer.get());
}

CStandardOutput::~CStandardOutput()
{
    std::cout.flush();
    std::cout.rdbuf(m_pPrevious);
}

int CStandardOutput::Check(int nExit, std::ostream& err)
{
    std::cout.flush();
    // Both the stream state and the buffer's errno are checked, because the stream can be in a
    // failed state without any recorded errno.
    if (std::cout && m_buffer->Error() == 0)
        return nExit;
    err << "error: writing to standard output failed";
    if (m_buffer->Error() != 0)
        err << ": " << std::strerror(m_buffer->Error());
    err << "; the output is incomplete\n";
    // A run that had already failed keeps its own exit code; only a success is turned into
    // kExitFailed.
    return nExit == kExitOk ? kExitFailed : nExit;
}

}  // namespace ferrolens::cli
