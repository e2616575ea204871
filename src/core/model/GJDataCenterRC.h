#pragma once

#include "model/GJData.h"
#include "common/IoResult.h"
#include "settings/SettingsGroups.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ferrolens {

class CSettingsStore;

// The data center: the members read from the opened data files and the settings that
// apply to them.
class CGJDataCenterRC {
public:
    // Loads the three settings groups from one reading of `settings`: Options, PrintSet,
    // ProjectInfo.
    explicit CGJDataCenterRC(const CSettingsStore& settings);
    virtual ~CGJDataCenterRC() = default;
    CGJDataCenterRC(const CGJDataCenterRC&) = default;
    CGJDataCenterRC& operator=(const CGJDataCenterRC&) = default;
    CGJDataCenterRC(CGJDataCenterRC&&) = default;
    CGJDataCenterRC& operator=(CGJDataCenterRC&&) = default;

    std::string strFilePath;
    std::vector<std::int32_t> vecWaveLevel;
    std::vector<St_GJData> vecGJData;
    St_ProjectInfo stProjectInfo;
    St_OptionInfo stOptionInfo;
    bool bBmpCurGJ = false;
    bool bBmpAllGJ = true;
    bool bBmpOrdinary = true;
    bool bBmpProfile = true;
    bool bBmpGrid = true;
    bool bBmpWave = true;
    St_PrintSetInfo stPrintSetInfo;
    std::int32_t nCurGJ = -1;
    std::int32_t nCurLine = -1;
};

// The settings groups of a center, read from and written to a settings store.
void LoadOptionSettings(CGJDataCenterRC& center, const CSettingsStore& settings);
void LoadPrintSettings(CGJDataCenterRC& center, const CSettingsStore& settings);
void LoadProjectSettings(CGJDataCenterRC& center, const CSettingsStore& settings);
St_IoResult SaveOptionSettings(const CGJDataCenterRC& center, CSettingsStore& settings);
St_IoResult SavePrintSettings(const CGJDataCenterRC& center, CSettingsStore& settings);
St_IoResult SaveProjectSettings(const CGJDataCenterRC& center, CSettingsStore& settings);
void DefaultOptionSettings(CGJDataCenterRC& center);
void DefaultPrintSettings(CGJDataCenterRC& center);
void DefaultProjectSettings(CGJDataCenterRC& center);

}  // namespace ferrolens
