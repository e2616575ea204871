#include "common/AtomicFile.h"

#include "common/TempFileCleanup.h"
#include "text/UiText.h"

#include <cerrno>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace ferrolens {
namespace {

namespace fs = std::filesystem;

// Symbolic links followed before the target counts as a loop (as the system's own limit).
constexpr int kMaxLinks = 40;
constexpr int kTempAttempts = 16;

std::string SystemErrorText(int nError)
{
    return std::generic_category().message(nError);
}

// The file a path names after following the symbolic links of its last component; 0, or
// the system error.
int FollowLinks(const fs::path& path, fs::path& resolved)
{
    resolved = path;
    for (int nLinks = 0; nLinks <= kMaxLinks; ++nLinks) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(resolved, ec)))
            return 0;
        const fs::path link = fs::read_symlink(resolved, ec);
        if (ec)
            return ec.value();
        resolved = link.is_absolute() ? link : resolved.parent_path() / link;
    }
    return ELOOP;
}

// Why an existing file may not be replaced; empty when it may (or does not exist).
std::string WriteProtection(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        return {};
    // The superuser passes every permission check, so a file without any write permission
    // bit counts as write-protected too: the protection then holds for every user.
    const fs::perms writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & writeBits) == fs::perms::none)
        return "the file is read-only";
#ifndef _WIN32
    if (::access(path.c_str(), W_OK) != 0)
        return SystemErrorText(errno);
#endif
    return {};
}

// Recognisably ours and short, so that it fits in a folder whatever the target's name.
fs::path MakeTempName()
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    unsigned nBits = device();
    std::string name = ".ferrolens-";
    for (int i = 0; i < 8; ++i, nBits >>= 4)
        name += kHex[nBits & 0xF];
    name += ".tmp";
    return name;
}

int CreateNewFile(const fs::path& path)
{
#ifdef _WIN32
    int nFd = -1;
    ::_wsopen_s(&nFd, path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    return nFd;
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
#endif
}

// Flushes the file's bytes to the disk so the rename never exposes an empty file.
int SyncFile(int nFd)
{
#ifdef _WIN32
    return ::_commit(nFd) == 0 ? 0 : errno;
#else
    return ::fsync(nFd) == 0 ? 0 : errno;
#endif
}

// Makes the rename itself durable: until the folder is synced, a power loss can bring back
// the old file, or no file at all where there was none.
int SyncFolder(const fs::path& folder)
{
#ifdef _WIN32
    (void)folder;
    return 0;
#else
    const int nFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nFd < 0)
        return errno;
    int nError = ::fsync(nFd) == 0 ? 0 : errno;
    ::close(nFd);
    // Some file systems cannot sync a folder at all; there is nothing more to be done there.
    if (nError == EINVAL)
        nError = 0;
    return nError;
#endif
}

// Keeps the permissions of the file being replaced.
void CopyPermissions(const fs::path& from, int nFd)
{
#ifdef _WIN32
    (void)from;
    (void)nFd;
#else
    struct stat info = {};
    if (::stat(from.c_str(), &info) == 0)
        ::fchmod(nFd, info.st_mode & 07777);
#endif
}

}  // namespace

CAtomicFile::CAtomicFile(fs::path target) : m_target(std::move(target)) {}

CAtomicFile::~CAtomicFile()
{
    if (!m_bCommitted)
        Discard();
}

St_IoResult CAtomicFile::Failure(EIoStatus eStatus, int nError) const
{
    return St_IoResult::Failure(eStatus, m_target.string(), nError ? SystemErrorText(nError) : std::string());
}

St_IoResult CAtomicFile::Open()
{
    const std::string strTarget = m_target.string();
    if (const int nError = FollowLinks(m_target, m_destination))
        return Failure(EIoStatus::CannotCreateFile, nError);
    std::error_code ec;
    if (fs::is_directory(m_destination, ec))
        return St_IoResult::Failure(EIoStatus::CannotCreateFile, strTarget, UiTextNoop("IoResult", "it is a folder"));
    if (std::string reason = WriteProtection(m_destination); !reason.empty())
        return St_IoResult::Failure(EIoStatus::CannotReplaceFile, strTarget, std::move(reason));

    const fs::path folder = m_destination.parent_path();
    for (int nAttempt = 0; nAttempt < kTempAttempts; ++nAttempt) {
        const fs::path temp = folder / MakeTempName();
        // Listed before it is made: a signal between making and listing would leave it behind.
        const fs::path absolute = fs::absolute(temp, ec);
        const int nSlot = RegisterTempFile(ec ? temp : absolute);
        const int nFd = CreateNewFile(temp);
        if (nFd < 0) {
            const int nError = errno;
            UnregisterTempFile(nSlot);
            if (nError == EEXIST)
                continue;
            return Failure(EIoStatus::CannotCreateFile, nError);
        }
        m_temp = temp;
        m_nTempSlot = nSlot;
        m_buffer.Attach(nFd);
        m_stream.clear();
        return {};
    }
    return St_IoResult::Failure(EIoStatus::CannotCreateFile, strTarget,
                                UiTextNoop("IoResult", "no free temporary name"));
}

St_IoResult CAtomicFile::Commit()
{
    if (!m_buffer.IsOpen())
        return St_IoResult::Failure(EIoStatus::WriteFailed, m_target.string(),
                                    UiTextNoop("IoResult", "the file was not opened"));
    if (!m_buffer.Flush() || !m_stream) {
        const St_IoResult result = Failure(EIoStatus::WriteFailed, m_buffer.Error());
        Discard();
        return result;
    }
    CopyPermissions(m_destination, m_buffer.Fd());
    if (const int nError = SyncFile(m_buffer.Fd())) {
        Discard();
        return Failure(EIoStatus::WriteFailed, nError);
    }
    if (!m_buffer.Close()) {
        const St_IoResult result = Failure(EIoStatus::WriteFailed, m_buffer.Error());
        Discard();
        return result;
    }
    std::error_code ec;
    fs::rename(m_temp, m_destination, ec);
    if (ec) {
        Discard();
        return St_IoResult::Failure(EIoStatus::CannotReplaceFile, m_target.string(), ec.message());
    }
    UnregisterTempFile(m_nTempSlot);
    m_nTempSlot = -1;
    m_temp.clear();
    m_bCommitted = true;
    if (const int nError = SyncFolder(m_destination.parent_path()))
        return St_IoResult::Failure(EIoStatus::WriteFailed, m_target.string(),
                                    "the new file is in place, but its folder could not be synced to the disk: " +
                                        SystemErrorText(nError));
    return {};
}

void CAtomicFile::Discard()
{
    m_buffer.Abandon();
    if (!m_temp.empty()) {
        std::error_code ec;
        fs::remove(m_temp, ec);
        m_temp.clear();
    }
    // Off the list only once the file is gone, so a signal in between still removes it.
    UnregisterTempFile(m_nTempSlot);
    m_nTempSlot = -1;
}

St_IoResult WriteFileAtomically(const fs::path& target, std::string_view bytes)
{
    CAtomicFile file(target);
    if (auto result = file.Open(); !result.IsOk())
        return result;
    file.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.Commit();
}

}  // namespace ferrolens
