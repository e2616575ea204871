#pragma once

#include "common/IoResult.h"
#include "settings/SettingsGroups.h"
#include "settings/SettingsStore.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens {

inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kPrintSetSection = "PrintSet";
inline constexpr std::string_view kProjectInfoSection = "ProjectInfo";

// Each group reads all of its keys (a missing key gives an empty text, 0 or false) and
// writes all of them in key order. Defaults are what the dialogs' "Default" buttons set.
// A group read from a store reads the store once; to read several groups from one reading,
// read them from the store's document.
St_OptionInfo ReadOptionInfo(const CSettingsStore& store);
St_PrintSetInfo ReadPrintSetInfo(const CSettingsStore& store);
St_ProjectInfo ReadProjectInfo(const CSettingsStore& store);
St_OptionInfo ReadOptionInfo(const CIniDocument& document);
St_PrintSetInfo ReadPrintSetInfo(const CIniDocument& document);
St_ProjectInfo ReadProjectInfo(const CIniDocument& document);

St_IoResult WriteOptionInfo(const St_OptionInfo& info, CSettingsStore& store);
St_IoResult WritePrintSetInfo(const St_PrintSetInfo& info, CSettingsStore& store);
St_IoResult WriteProjectInfo(const St_ProjectInfo& info, CSettingsStore& store);

St_OptionInfo DefaultOptionInfo();
St_PrintSetInfo DefaultPrintSetInfo();
St_ProjectInfo DefaultProjectInfo();

// The title list of the print settings: items joined with "@"; reading stops at the
// first empty item.
std::vector<std::string> ParseTitleList(std::string_view text);
std::string JoinTitleList(const std::vector<std::string>& items);

// Writes the defaults of all three groups (for a program that finds no settings file).
St_IoResult WriteDefaultSettings(CSettingsStore& store);
St_IoResult WriteDefaultSettingsFile(const std::filesystem::path& path);

}  // namespace ferrolens
