#include "common/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ferrolens {
namespace {

std::string SystemErrorText(int nError)
{
    return std::generic_category().message(nError);
}

std::filesystem::path MakeTempPath(const std::filesystem::path& target, unsigned nAttempt)
{
    std::random_device device;
    const auto suffix = std::to_string(device() ^ (nAttempt * 2654435761u));
    auto name = target.filename();
    name += ".tmp-" + suffix;
    return target.parent_path() / name;
}

// Flushes the written bytes to the disk so the rename never exposes an empty file.
bool SyncToDisk(const std::filesystem::path& path)
{
#ifdef _WIN32
    (void)path;
    return true;
#else
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool bOk = ::fsync(fd) == 0;
    ::close(fd);
    return bOk;
#endif
}

}  // namespace

CAtomicFile::CAtomicFile(std::filesystem::path target) : m_target(std::move(target)) {}

CAtomicFile::~CAtomicFile()
{
    if (!m_bCommitted)
        Discard();
}

St_IoResult CAtomicFile::Open()
{
    const std::string strTarget = m_target.string();
    std::error_code ec;
    if (std::filesystem::is_directory(m_target, ec))
        return St_IoResult::Failure(EIoStatus::CannotCreateFile, strTarget, "it is a folder");
    for (unsigned nAttempt = 0; nAttempt < 16; ++nAttempt) {
        m_temp = MakeTempPath(m_target, nAttempt);
        if (std::filesystem::exists(m_temp, ec))
            continue;
        errno = 0;
        m_stream.open(m_temp, std::ios::binary | std::ios::out | std::ios::trunc);
        if (m_stream.is_open())
            return {};
        const int nError = errno;
        m_temp.clear();
        return St_IoResult::Failure(EIoStatus::CannotCreateFile, strTarget,
                                    nError ? SystemErrorText(nError) : std::string("the folder is not writable"));
    }
    m_temp.clear();
    return St_IoResult::Failure(EIoStatus::CannotCreateFile, strTarget, "no free temporary name");
}

St_IoResult CAtomicFile::Commit()
{
    const std::string strTarget = m_target.string();
    m_stream.flush();
    const bool bWritten = static_cast<bool>(m_stream);
    m_stream.close();
    if (!bWritten || m_stream.fail() || !SyncToDisk(m_temp)) {
        const int nError = errno;
        Discard();
        return St_IoResult::Failure(EIoStatus::WriteFailed, strTarget,
                                    nError ? SystemErrorText(nError) : std::string());
    }
    std::error_code ec;
    // Keep the permissions of the file being replaced.
    const auto status = std::filesystem::status(m_target, ec);
    if (!ec && std::filesystem::exists(status))
        std::filesystem::permissions(m_temp, status.permissions(), ec);
    std::filesystem::rename(m_temp, m_target, ec);
    if (ec) {
        Discard();
        return St_IoResult::Failure(EIoStatus::CannotReplaceFile, strTarget, ec.message());
    }
    m_bCommitted = true;
    return {};
}

void CAtomicFile::Discard()
{
    if (m_stream.is_open())
        m_stream.close();
    if (!m_temp.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_temp, ec);
        m_temp.clear();
    }
}

St_IoResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes)
{
    CAtomicFile file(target);
    if (auto result = file.Open(); !result.IsOk())
        return result;
    file.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.Commit();
}

}  // namespace ferrolens
