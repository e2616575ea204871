/*
 * Reads and writes settings either in memory or in a file on disk. Both stores use one check that
 * refuses a whole group when any of its values holds a line break. A file read decodes the bytes,
 * reports the first part that is not text as a warning and still parses what it got. A file write
 * rereads the file, changes one section's keys and replaces the file atomically in its old
 * encoding.
 */
#include "settings/SettingsStore.h"

#include "common/AtomicFile.h"
#include "settings/SettingsFileText.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace ferrolens {
namespace {

// A group is written whole or not at all: every value is checked before any is written.
St_IoResult CheckEntries(const SettingEntries& entries)
{
    for (const auto& [key, value] : entries) {
        if (!CIniDocument::ValueFitsLine(value)) {
            St_IoResult result;
            result.eStatus = EIoStatus::InvalidSettingValue;
            result.strDetail = key + " holds a line break";
            return result;
        }
    }
    return {};
}

// The file's text; a missing file has none.
St_IoResult ReadSettingsText(const std::filesystem::path& path, St_SettingsText& text)
{
    // Cleared first, so a missing file leaves empty text with the default encoding and no bad
    // offset.
    text = {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return St_IoResult::Failure(EIoStatus::CannotOpen, path.string(), std::strerror(errno));
    std::string bytes;
    // Reads as many bytes as the size says, then trims to what was actually read; when the size
    // cannot be taken, bytes stay empty and the append below reads the whole file.
    if (const auto nSize = std::filesystem::file_size(path, ec); !ec) {
        bytes.resize(static_cast<std::size_t>(nSize));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // Whatever was added since the size was taken.
    if (!in.eof())
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad())
        return St_IoResult::Failure(EIoStatus::ReadFailed, path.string());
    text = DecodeSettingsText(std::move(bytes));
    return {};
}

}  // namespace

std::string CSettingsStore::ReadSetting(std::string_view section, std::string_view key) const
{
    return ReadDocument()->GetValue(section, key).value_or(std::string());
}

St_IoResult CSettingsStore::WriteSetting(std::string_view section, std::string_view key, std::string_view value)
{
    return WriteSettings(section, {{std::string(key), std::string(value)}});
}

CMemorySettings::CMemorySettings(CIniDocument document)
    : m_document(std::make_shared<CIniDocument>(std::move(document)))
{
}

St_IoResult CMemorySettings::WriteSettings(std::string_view section, const SettingEntries& entries)
{
    if (auto result = CheckEntries(entries); !result.IsOk())
        return result;
    // Copy on write: a document already handed out by ReadDocument, or shared with a copied store,
    // is left unchanged.
    if (m_document.use_count() > 1)
        m_document = std::make_shared<CIniDocument>(*m_document);
    m_document->SetValues(section, entries);
    return {};
}

CIniFileSettings::CIniFileSettings(std::filesystem::path path) : m_path(std::move(path)) {}

bool CIniFileSettings::Exists() const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(m_path, ec);
}

St_SettingsRead CIniFileSettings::ReadFile() const
{
    St_SettingsRead read;
    St_SettingsText text;
    read.stResult = ReadSettingsText(m_path, text);
    if (!read.stResult.IsOk())
        return read;
    // A file that is partly not text is still parsed, so the caller gets both the document and the
    // warning with its offset.
    if (text.nBadOffset >= 0) {
        read.stResult = St_IoResult::Failure(EIoStatus::SettingsNotText, m_path.string(), text.strBadReason);
        read.stResult.nOffset = text.nBadOffset;
    }
    read.document = CIniDocument::Parse(std::move(text.strText));
    return read;
}

std::shared_ptr<const CIniDocument> CIniFileSettings::ReadDocument() const
{
    // Drops the warning; callers that need it use ReadFile.
    return std::make_shared<const CIniDocument>(ReadFile().document);
}

St_IoResult CIniFileSettings::WriteSettings(std::string_view section, const SettingEntries& entries)
{
    if (auto result = CheckEntries(entries); !result.IsOk()) {
        result.strPath = m_path.string();
        return result;
    }
    // Start from what is on disk now; a file that cannot be read is not replaced.
    St_SettingsText text;
    // The text keeps the encoding and odd byte found on reading, so EncodeSettingsText writes the
    // file back in that form with only this section's keys changed.
    if (auto result = ReadSettingsText(m_path, text); !result.IsOk())
        return result;
    CIniDocument document = CIniDocument::Parse(std::move(text.strText));
    document.SetValues(section, entries);
    text.strText = document.ToText();
    return WriteFileAtomically(m_path, EncodeSettingsText(std::move(text)));
}

std::filesystem::path SettingsFilePathIn(const std::filesystem::path& folder)
{
    return folder / std::string(kSettingsFileName);
}

}  // namespace ferrolens
