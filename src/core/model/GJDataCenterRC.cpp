/*
 * Builds a data center with the default wave levels and the three settings groups, then loads,
 * saves or resets each group on its own. Each Load, Save or Default function touches only its own
 * group and leaves the members, the other groups and the print flags as they are. Save passes the
 * writer's St_IoResult back unchanged.
 */
#include "model/GJDataCenterRC.h"

#include "model/WaveLevels.h"
#include "settings/SettingsIo.h"

namespace ferrolens {

// vecWaveLevel starts from the default levels; nothing here reads them from the settings.
CGJDataCenterRC::CGJDataCenterRC(const CSettingsStore& settings) : vecWaveLevel(DefaultWaveLevels())
{
    // One reading of the store serves the three groups: a settings file is read once per center.
    const std::shared_ptr<const CIniDocument> document = settings.ReadDocument();
    stOptionInfo = ReadOptionInfo(*document);
    stPrintSetInfo = ReadPrintSetInfo(*document);
    stProjectInfo = ReadProjectInfo(*document);
}

void LoadOptionSettings(CGJDataCenterRC& center, const CSettingsStore& settings)
{
    // Replaces the whole options group with what the store yields.
    center.stOptionInfo = ReadOptionInfo(settings);
}

void LoadPrintSettings(CGJDataCenterRC& center, const CSettingsStore& settings)
{
    center.stPrintSetInfo = ReadPrintSetInfo(settings);
}

void LoadProjectSettings(CGJDataCenterRC& center, const CSettingsStore& settings)
{
    center.stProjectInfo = ReadProjectInfo(settings);
}

St_IoResult SaveOptionSettings(const CGJDataCenterRC& center, CSettingsStore& settings)
{
    return WriteOptionInfo(center.stOptionInfo, settings);
}

St_IoResult SavePrintSettings(const CGJDataCenterRC& center, CSettingsStore& settings)
{
    return WritePrintSetInfo(center.stPrintSetInfo, settings);
}

St_IoResult SaveProjectSettings(const CGJDataCenterRC& center, CSettingsStore& settings)
{
    return WriteProjectInfo(center.stProjectInfo, settings);
}

void DefaultOptionSettings(CGJDataCenterRC& center)
{
    center.stOptionInfo = DefaultOptionInfo();
}

void DefaultPrintSettings(CGJDataCenterRC& center)
{
    center.stPrintSetInfo = DefaultPrintSetInfo();
}

void DefaultProjectSettings(CGJDataCenterRC& center)
{
    center.stProjectInfo = DefaultProjectInfo();
}

}  // namespace ferrolens
