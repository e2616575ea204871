#include "settings/SettingsStore.h"

#include "common/AtomicFile.h"

#include <fstream>
#include <sstream>

namespace ferrolens {
namespace {

St_IoResult CheckValue(std::string_view key, std::string_view value)
{
    if (CIniDocument::ValueFitsLine(value))
        return {};
    St_IoResult result;
    result.eStatus = EIoStatus::InvalidSettingValue;
    result.strDetail = std::string(key) + " holds a line break";
    return result;
}

}  // namespace

St_IoResult CSettingsStore::WriteSettings(std::string_view section, const SettingEntries& entries)
{
    // A group is written whole or not at all.
    for (const auto& [key, value] : entries)
        if (auto result = CheckValue(key, value); !result.IsOk())
            return result;
    for (const auto& [key, value] : entries)
        if (auto result = WriteSetting(section, key, value); !result.IsOk())
            return result;
    return {};
}

std::string CMemorySettings::ReadSetting(std::string_view section, std::string_view key) const
{
    return m_document.GetValue(section, key).value_or(std::string());
}

St_IoResult CMemorySettings::WriteSetting(std::string_view section, std::string_view key, std::string_view value)
{
    if (auto result = CheckValue(key, value); !result.IsOk())
        return result;
    m_document.SetValue(section, key, value);
    return {};
}

CIniFileSettings::CIniFileSettings(std::filesystem::path path) : m_path(std::move(path)) {}

bool CIniFileSettings::Exists() const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(m_path, ec);
}

const CIniDocument& CIniFileSettings::Current() const
{
    std::string text;
    if (Exists()) {
        std::ifstream in(m_path, std::ios::binary);
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    if (m_bCached && text == m_cacheText)
        return m_cache;
    m_cache = CIniDocument::Parse(text);
    m_cacheText = std::move(text);
    m_bCached = true;
    return m_cache;
}

std::string CIniFileSettings::ReadSetting(std::string_view section, std::string_view key) const
{
    return Current().GetValue(section, key).value_or(std::string());
}

St_IoResult CIniFileSettings::WriteSetting(std::string_view section, std::string_view key, std::string_view value)
{
    return WriteSettings(section, {{std::string(key), std::string(value)}});
}

St_IoResult CIniFileSettings::WriteSettings(std::string_view section, const SettingEntries& entries)
{
    for (const auto& [key, value] : entries) {
        if (auto result = CheckValue(key, value); !result.IsOk()) {
            result.strPath = m_path.string();
            return result;
        }
    }
    m_bCached = false;  // always start from what is on disk now
    CIniDocument document = Current();
    for (const auto& [key, value] : entries)
        document.SetValue(section, key, value);
    St_IoResult result = WriteFileAtomically(m_path, document.ToText());
    m_bCached = false;
    return result;
}

std::filesystem::path SettingsFilePathIn(const std::filesystem::path& folder)
{
    return folder / std::string(kSettingsFileName);
}

}  // namespace ferrolens
