/*
 * Turns an EIoStatus into text and builds the message shown to the user from a St_IoResult.
 * DescribeIoStatus gives the wording untranslated. Message translates it and appends the member,
 * byte offset and detail when they are set. IsWarning sets apart the three statuses after which
 * the data read are still kept.
 */
#include "common/IoResult.h"

#include "text/UiText.h"

namespace ferrolens {

std::string_view DescribeIoStatus(EIoStatus eStatus)
{
    switch (eStatus) {
    case EIoStatus::Ok: return UiTextNoop("IoResult", "done");
    case EIoStatus::SizeNotWholeBlocks:
        return UiTextNoop("IoResult", "the file is cut off; its last member is incomplete");
    case EIoStatus::NotADataFile:
        return UiTextNoop("IoResult", "not a data file: it is shorter than the 4096-byte file header");
    case EIoStatus::SettingsNotText: return UiTextNoop("IoResult", "not UTF-8 or UTF-16 text");
    case EIoStatus::CannotOpen: return UiTextNoop("IoResult", "cannot open the file");
    case EIoStatus::ReadFailed: return UiTextNoop("IoResult", "reading the file failed");
    case EIoStatus::MemberTooLong: return UiTextNoop("IoResult", "a member has more records than a block holds (1006)");
    case EIoStatus::InvalidMemberNumber: return UiTextNoop("IoResult", "a member number the file format cannot hold");
    case EIoStatus::ValueOutOfRange: return UiTextNoop("IoResult", "a value the file format cannot hold");
    case EIoStatus::CannotCreateFile: return UiTextNoop("IoResult", "cannot create the file");
    case EIoStatus::CannotCreateFolder: return UiTextNoop("IoResult", "cannot create the folder");
    case EIoStatus::WriteFailed: return UiTextNoop("IoResult", "writing the file failed");
    case EIoStatus::CannotReplaceFile: return UiTextNoop("IoResult", "cannot replace the file");
    case EIoStatus::InvalidSettingValue: return UiTextNoop("IoResult", "a setting value the settings file cannot hold");
    case EIoStatus::InvalidPageSize: return UiTextNoop("IoResult", "the page size of the print settings is not valid");
    case EIoStatus::NoPagesToPrint:
        return UiTextNoop("IoResult", "the print settings choose no pages (diagrams, table and data all off, or no "
                                      "member of a chosen type)");
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    return UiTextNoop("IoResult", "unknown failure");
}

bool St_IoResult::IsWarning() const
{
    // Only these three are warnings; Ok is neither a warning nor a failure, and every other status
    // counts as a failure.
    return eStatus == EIoStatus::SizeNotWholeBlocks || eStatus == EIoStatus::NotADataFile ||
           eStatus == EIoStatus::SettingsNotText;
}

St_IoResult St_IoResult::Failure(EIoStatus eStatus, std::string strPath, std::string strDetail)
{
    // Member and offset stay -1, so Message adds neither.
    St_IoResult result;
    result.eStatus = eStatus;
    result.strPath = std::move(strPath);
    result.strDetail = std::move(strDetail);
    return result;
}

std::string St_IoResult::Message() const
{
    // Example: path a.rbl, SizeNotWholeBlocks, member 4 and offset 70000 give "a.rbl: ", the
    // translated reason, " (member 5) at byte 70000", then the detail after a colon.
    std::string text;
    if (!strPath.empty())
        text = strPath + ": ";
    text += UiTextOf("IoResult", DescribeIoStatus(eStatus));
    // nMember is a zero-based index but is shown counting from 1: index 2 reads as member 3.
    if (nMember >= 0)
        text += UiFormat(UiText("IoResult", " (member %1)"), {std::to_string(nMember + 1)});
    if (nOffset >= 0)
        text += UiFormat(UiText("IoResult", " at byte %1"), {std::to_string(nOffset)});
    // Details of our own are marked where they are made; the system's own words stay as they are.
    if (!strDetail.empty())
        text += ": " + UiTextOf("IoResult", strDetail);
    return text;
}

}  // namespace ferrolens
