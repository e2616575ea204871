/*
 * Buffers stream output in a 64 KiB put area and drains it to a file descriptor through WriteAll,
 * which loops over partial writes. The stream calls overflow, xsputn and sync. The owner calls
 * Attach first, then Close to keep the file or Abandon to drop it. The first system error is kept
 * in m_nError and turns every later write into a failure until Attach starts over.
 */
#include "common/FileWriteBuffer.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ferrolens {
namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;

long long WriteSome(int nFd, const char* data, std::size_t nSize)
{
#ifdef _WIN32
    // The Windows write takes an unsigned count, so each call is capped at 2^30 bytes, and
    // WriteAll calls again for the rest.
    const unsigned nChunk = nSize > 0x40000000u ? 0x40000000u : static_cast<unsigned>(nSize);
    return ::_write(nFd, data, nChunk);
#else
    return ::write(nFd, data, nSize);
#endif
}

int CloseFd(int nFd)
{
#ifdef _WIN32
    return ::_close(nFd);
#else
    return ::close(nFd);
#endif
}

}  // namespace

CFileWriteBuffer::CFileWriteBuffer() : m_buffer(kBufferBytes)
{
    ResetPutArea();
}

CFileWriteBuffer::~CFileWriteBuffer()
{
    if (m_nFd >= 0)
        CloseFd(m_nFd);
}

void CFileWriteBuffer::Attach(int nFd)
{
    if (m_nFd >= 0)
        CloseFd(m_nFd);
    m_nFd = nFd;
    m_nError = 0;
    ResetPutArea();
}

void CFileWriteBuffer::ResetPutArea()
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool CFileWriteBuffer::WriteAll(const char* data, std::size_t nSize)
{
    if (m_nError != 0)
        return false;
    if (m_nFd < 0) {
        m_nError = EBADF;
        return false;
    }
    while (nSize > 0) {
        const long long nWritten = WriteSome(m_nFd, data, nSize);
        if (nWritten < 0) {
            // A write interrupted by a signal before taking anything is retried, not reported.
            if (errno == EINTR)
                continue;
            m_nError = errno;
            return false;
        }
        // A write that takes nothing without an error would loop forever; the disk is full.
        if (nWritten == 0) {
            m_nError = ENOSPC;
            return false;
        }
        data += nWritten;
        nSize -= static_cast<std::size_t>(nWritten);
    }
    return true;
}

bool CFileWriteBuffer::Flush()
{
    const std::size_t nPending = static_cast<std::size_t>(pptr() - pbase());
    const bool bOk = WriteAll(pbase(), nPending);
    // The put area is emptied even when the write failed, so the buffered bytes are dropped, not
    // kept for another try.
    ResetPutArea();
    return bOk && m_nError == 0;
}

bool CFileWriteBuffer::Close()
{
    bool bOk = Flush();
    if (m_nFd >= 0) {
        // Some file systems (network ones) report a failed write only when the file is closed.
        if (CloseFd(m_nFd) != 0 && m_nError == 0) {
            m_nError = errno;
            bOk = false;
        }
        m_nFd = -1;
    }
    return bOk;
}

void CFileWriteBuffer::Abandon()
{
    ResetPutArea();
    if (m_nFd >= 0)
        CloseFd(m_nFd);
    m_nFd = -1;
}

CFileWriteBuffer::int_type CFileWriteBuffer::overflow(int_type ch)
{
    if (!Flush())
        return traits_type::eof();
    // Flush left the put area empty, so there is room for the one character that did not fit; eof
    // only asks for a flush.
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

std::streamsize CFileWriteBuffer::xsputn(const char* data, std::streamsize nSize)
{
    // Example: with 60 KiB buffered the room is 4 KiB, so a 3 KiB text is copied in, while a 10
    // KiB text first writes the 60 KiB out and then goes to the descriptor directly, bypassing the
    // buffer.
    const std::streamsize nRoom = epptr() - pptr();
    if (nSize <= nRoom) {
        traits_type::copy(pptr(), data, static_cast<std::size_t>(nSize));
        pbump(static_cast<int>(nSize));
        return nSize;
    }
    // Larger than the room left: write out the buffer, then the data directly.
    if (!Flush() || !WriteAll(data, static_cast<std::size_t>(nSize)))
        return 0;
    return nSize;
}

int CFileWriteBuffer::sync()
{
    // A -1 here makes std::ostream::flush set badbit, so a failed flush shows on the stream.
    return Flush() ? 0 : -1;
}

}  // namespace ferrolens
