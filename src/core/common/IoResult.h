#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ferrolens {

enum class EIoStatus {
    Ok,
    // reading a data file: the members that could be read are kept
    SizeNotWholeBlocks,   // warning: the last block is cut off
    NotADataFile,         // shorter than the file header: nothing read
    // reading the settings file: what could be read is kept
    SettingsNotText,      // part of the file is neither UTF-8 nor UTF-16 text
    // hard failures
    CannotOpen,
    ReadFailed,
    MemberTooLong,
    InvalidMemberNumber,
    ValueOutOfRange,
    CannotCreateFile,
    CannotCreateFolder,
    WriteFailed,
    CannotReplaceFile,
    InvalidSettingValue,
    // printing
    InvalidPageSize,      // the print settings' sheet has no size
    NoPagesToPrint,       // the print settings choose no page
};

// Outcome of reading or writing a file: success, a warning, or a failure with its reason.
struct St_IoResult {
    EIoStatus eStatus = EIoStatus::Ok;
    std::string strPath;
    std::string strDetail;     // what was wrong, in words (field name, value, system error)
    int nMember = -1;          // index of the member concerned, -1 when none
    std::int64_t nOffset = -1; // byte offset in the file, -1 when none

    bool IsOk() const { return eStatus == EIoStatus::Ok; }
    // Warnings leave the data usable; anything else means the operation failed.
    bool IsWarning() const;
    bool IsFailure() const { return !IsOk() && !IsWarning(); }
    // In the user's language (see UiText.h).
    std::string Message() const;

    static St_IoResult Failure(EIoStatus eStatus, std::string strPath, std::string strDetail = {});
};

// The reason as written; Message() shows it translated.
std::string_view DescribeIoStatus(EIoStatus eStatus);

}  // namespace ferrolens
