#pragma once

#include "common/IoResult.h"
#include "settings/IniDocument.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace ferrolens {

inline constexpr std::string_view kSettingsFileName = "RCCONFIG.ini";

// Where the settings are read from and written to.
class CSettingsStore {
public:
    virtual ~CSettingsStore() = default;
    // Every key as the store holds it now, in one reading (a file store reads its file once):
    // whoever needs many keys, as loading a group does, reads them from this.
    virtual std::shared_ptr<const CIniDocument> ReadDocument() const = 0;
    // The text of one key; empty when the key or the whole store is missing.
    std::string ReadSetting(std::string_view section, std::string_view key) const;

    St_IoResult WriteSetting(std::string_view section, std::string_view key, std::string_view value);
    // Several keys of one section, in order: the same as writing them one by one, but all or
    // none are written, and a file store reads and replaces its file once.
    virtual St_IoResult WriteSettings(std::string_view section, const SettingEntries& entries) = 0;
};

// Settings held in memory only: tests, the command line's built-in defaults, and a settings
// file read once.
class CMemorySettings : public CSettingsStore {
public:
    CMemorySettings() = default;
    explicit CMemorySettings(CIniDocument document);

    std::shared_ptr<const CIniDocument> ReadDocument() const override { return m_document; }
    St_IoResult WriteSettings(std::string_view section, const SettingEntries& entries) override;
    const CIniDocument& Document() const { return *m_document; }

private:
    // Shared with copies of the store and with readers; a write changes a copy of its own
    // when the document is shared, so what others hold stays as they read it.
    std::shared_ptr<CIniDocument> m_document = std::make_shared<CIniDocument>();
};

// A settings file read whole, with what may be wrong with it.
struct St_SettingsRead {
    CIniDocument document;
    // Ok, or a warning naming the file: it could not be read, or part of it is not text, so
    // some settings may read as empty or wrong.
    St_IoResult stResult;
};

// The settings file on disk. A missing file reads as empty, and so does one that cannot be
// read (ReadFile tells why). Every reading reads the file afresh; a write reads it once,
// changes its keys and replaces it once, atomically, in the encoding and with the line ends
// it had.
class CIniFileSettings : public CSettingsStore {
public:
    explicit CIniFileSettings(std::filesystem::path path);
    const std::filesystem::path& Path() const { return m_path; }
    bool Exists() const;

    St_SettingsRead ReadFile() const;
    std::shared_ptr<const CIniDocument> ReadDocument() const override;
    St_IoResult WriteSettings(std::string_view section, const SettingEntries& entries) override;

private:
    std::filesystem::path m_path;
};

// "RCCONFIG.ini" in the given folder (the working directory for the program).
std::filesystem::path SettingsFilePathIn(const std::filesystem::path& folder);

}  // namespace ferrolens
