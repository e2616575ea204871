#pragma once

#include "common/AtomicFile.h"

#include <QIODevice>

#include <filesystem>

namespace ferrolens {

// A write-only device over CAtomicFile, for Qt writers (QPdfWriter) that ignore failed
// writes: the file replaces its target on Commit() only when every byte was written, and
// a failure says why.
class CAtomicFileDevice : public QIODevice {
public:
    explicit CAtomicFileDevice(std::filesystem::path target);

    // Opens the temporary file and this device for writing.
    St_IoResult Open();
    St_IoResult Commit();

protected:
    qint64 readData(char* data, qint64 nMaxSize) override;
    qint64 writeData(const char* data, qint64 nSize) override;

private:
    CAtomicFile m_file;
};

}  // namespace ferrolens
