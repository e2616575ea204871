/*
 * Connects file paths to the data file reader and writer. A read opens the path as a binary stream
 * and fills the center. A write goes through a CAtomicFile, so the target changes only on Commit.
 * Every result returned here carries the path as text.
 */
#include "datafile/SerializeDataFile.h"

#include "common/AtomicFile.h"
#include "datafile/DataFileReader.h"
#include "datafile/DataFileWriter.h"
#include "text/UiText.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace ferrolens {
namespace {

St_IoResult ReadFromPath(const std::filesystem::path& path, CGJDataCenterRC& center)
{
    const std::string strPath = path.string();
    std::error_code ec;
    // The error code is not inspected: a failed check counts as not a folder, and the open below
    // reports any problem.
    if (std::filesystem::is_directory(path, ec))
        return St_IoResult::Failure(EIoStatus::CannotOpen, strPath, UiTextNoop("IoResult", "it is a folder"));
    // errno is cleared so that only an error set by this open is reported; without one the reason
    // stays empty.
    errno = 0;
    std::ifstream stream(path, std::ios::binary);
    if (!stream.is_open()) {
        const int nError = errno;
        return St_IoResult::Failure(EIoStatus::CannotOpen, strPath,
                                    nError ? std::generic_category().message(nError) : std::string());
    }
    St_IoResult result = ReadDataFile(stream, center);
    result.strPath = strPath;
    // A hard read error replaces whatever ReadDataFile reported, its warnings included.
    if (stream.bad())
        return St_IoResult::Failure(EIoStatus::ReadFailed, strPath);
    return result;
}

St_IoResult WriteToPath(const std::filesystem::path& path, const CGJDataCenterRC& center)
{
    CAtomicFile file(path);
    St_IoResult result = file.Open();
    if (result.IsOk()) {
        result = WriteDataFile(file.Stream(), center);
        // A failed write is reported by Commit(), which knows the system's reason for it.
        if (result.IsOk() || result.eStatus == EIoStatus::WriteFailed)
            result = file.Commit();
    }
    result.strPath = path.string();
    return result;
}

}  // namespace

St_IoResult SerializeDataFile(const std::filesystem::path& path, bool bWrite, CGJDataCenterRC& center)
{
    return bWrite ? WriteToPath(path, center) : ReadFromPath(path, center);
}

}  // namespace ferrolens
