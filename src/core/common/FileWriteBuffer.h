#pragma once

#include <streambuf>
#include <vector>

namespace ferrolens {

// A stream buffer over an open file descriptor that keeps the error of the first failed
// write, so a failed save can say why (a full disk, a file size limit) and not only that it
// failed. After a failure nothing more is written.
class CFileWriteBuffer : public std::streambuf {
public:
    CFileWriteBuffer();
    ~CFileWriteBuffer() override;
    CFileWriteBuffer(const CFileWriteBuffer&) = delete;
    CFileWriteBuffer& operator=(const CFileWriteBuffer&) = delete;

    // Takes over nFd; it is closed by Close() or the destructor.
    void Attach(int nFd);
    int Fd() const { return m_nFd; }
    bool IsOpen() const { return m_nFd >= 0; }
    // Writes out what is buffered; false when any write so far failed.
    bool Flush();
    // Flushes and closes; false when a write or the close failed.
    bool Close();
    // Closes without writing out what is buffered, for a file about to be removed.
    void Abandon();
    // The system error of the first failure, 0 when none.
    int Error() const { return m_nError; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize nSize) override;
    int sync() override;

private:
    bool WriteAll(const char* data, std::size_t nSize);
    void ResetPutArea();

    std::vector<char> m_buffer;
    int m_nFd = -1;
    int m_nError = 0;
};

}  // namespace ferrolens
