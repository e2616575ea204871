#pragma once

#include "common/IoResult.h"
#include "settings/IniDocument.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ferrolens {

inline constexpr std::string_view kSettingsFileName = "RCCONFIG.ini";

// Where the settings are read from and written to, one key at a time.
class CSettingsStore {
public:
    virtual ~CSettingsStore() = default;
    // The text of a key; empty when the key or the whole store is missing.
    virtual std::string ReadSetting(std::string_view section, std::string_view key) const = 0;
    virtual St_IoResult WriteSetting(std::string_view section, std::string_view key, std::string_view value) = 0;
    // Several keys of one section, in order; the same as writing them one by one, but a
    // file store replaces its file once.
    virtual St_IoResult WriteSettings(std::string_view section, const SettingEntries& entries);
};

// Settings held in memory only (tests, and the command line's built-in defaults).
class CMemorySettings : public CSettingsStore {
public:
    std::string ReadSetting(std::string_view section, std::string_view key) const override;
    St_IoResult WriteSetting(std::string_view section, std::string_view key, std::string_view value) override;
    const CIniDocument& Document() const { return m_document; }

private:
    CIniDocument m_document;
};

// The settings file on disk. A missing or unreadable file reads as empty; each write reads
// the file afresh, changes the one key and replaces the file atomically.
class CIniFileSettings : public CSettingsStore {
public:
    explicit CIniFileSettings(std::filesystem::path path);
    const std::filesystem::path& Path() const { return m_path; }
    bool Exists() const;

    std::string ReadSetting(std::string_view section, std::string_view key) const override;
    St_IoResult WriteSetting(std::string_view section, std::string_view key, std::string_view value) override;
    St_IoResult WriteSettings(std::string_view section, const SettingEntries& entries) override;

private:
    const CIniDocument& Current() const;

    std::filesystem::path m_path;
    // Parsed once per version of the file: loading a center reads some eighty keys. The
    // version is the file's text, not its time stamp: a rewrite of the same size within one
    // tick of the file system's clock would look unchanged.
    mutable CIniDocument m_cache;
    mutable std::string m_cacheText;
    mutable bool m_bCached = false;
};

// "RCCONFIG.ini" in the given folder (the working directory for the program).
std::filesystem::path SettingsFilePathIn(const std::filesystem::path& folder);

}  // namespace ferrolens
