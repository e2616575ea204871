/*
 * Wraps CAtomicFile as an unbuffered, write-only QIODevice: Open opens the temporary file first,
 * writes go straight to its stream, and Commit closes the device before committing.
 */
#include "render/AtomicFileDevice.h"

namespace ferrolens {

CAtomicFileDevice::CAtomicFileDevice(std::filesystem::path target) : m_file(std::move(target)) {}

St_IoResult CAtomicFileDevice::Open()
{
    St_IoResult result = m_file.Open();
    if (result.IsOk())
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return result;
}

St_IoResult CAtomicFileDevice::Commit()
{
    close();
    return m_file.Commit();
}

qint64 CAtomicFileDevice::readData(char*, qint64)
{
    return -1;
}

qint64 CAtomicFileDevice::writeData(const char* data, qint64 nSize)
{
    std::ostream& stream = m_file.Stream();
    stream.write(data, static_cast<std::streamsize>(nSize));
    // -1 tells the Qt writer that the write failed.
    return stream ? nSize : -1;
}

}  // namespace ferrolens
