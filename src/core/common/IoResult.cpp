#include "common/IoResult.h"

namespace ferrolens {

std::string_view DescribeIoStatus(EIoStatus eStatus)
{
    switch (eStatus) {
    case EIoStatus::Ok: return "done";
    case EIoStatus::SizeNotWholeBlocks: return "the file is cut off; its last member is incomplete";
    case EIoStatus::NotADataFile: return "not a data file: it is shorter than the 4096-byte file header";
    case EIoStatus::SettingsNotText: return "not UTF-8 or UTF-16 text";
    case EIoStatus::CannotOpen: return "cannot open the file";
    case EIoStatus::ReadFailed: return "reading the file failed";
    case EIoStatus::MemberTooLong: return "a member has more records than a block holds (1006)";
    case EIoStatus::InvalidMemberNumber: return "a member number the file format cannot hold";
    case EIoStatus::ValueOutOfRange: return "a value the file format cannot hold";
    case EIoStatus::CannotCreateFile: return "cannot create the file";
    case EIoStatus::CannotCreateFolder: return "cannot create the folder";
    case EIoStatus::WriteFailed: return "writing the file failed";
    case EIoStatus::CannotReplaceFile: return "cannot replace the file";
    case EIoStatus::InvalidSettingValue: return "a setting value the settings file cannot hold";
    case EIoStatus::InvalidPageSize: return "the page size of the print settings is not valid";
    case EIoStatus::NoPagesToPrint:
        return "the print settings choose no pages (diagrams, table and data all off, or no member of a chosen type)";
    }
    return "unknown failure";
}

bool St_IoResult::IsWarning() const
{
    return eStatus == EIoStatus::SizeNotWholeBlocks || eStatus == EIoStatus::NotADataFile ||
           eStatus == EIoStatus::SettingsNotText;
}

St_IoResult St_IoResult::Failure(EIoStatus eStatus, std::string strPath, std::string strDetail)
{
    St_IoResult result;
    result.eStatus = eStatus;
    result.strPath = std::move(strPath);
    result.strDetail = std::move(strDetail);
    return result;
}

std::string St_IoResult::Message() const
{
    std::string text;
    if (!strPath.empty())
        text = strPath + ": ";
    text += DescribeIoStatus(eStatus);
    if (nMember >= 0)
        text += " (member " + std::to_string(nMember + 1) + ")";
    if (nOffset >= 0)
        text += " at byte " + std::to_string(nOffset);
    if (!strDetail.empty())
        text += ": " + strDetail;
    return text;
}

}  // namespace ferrolens
