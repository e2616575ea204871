/*
 * Builds an in-memory settings store, fills it with the defaults, and hands it to the caller.
 */
#include "support/DefaultSettings.h"

#include "settings/SettingsIo.h"

namespace ferrolens::test {

std::unique_ptr<CSettingsStore> DefaultSettings()
{
    auto settings = std::make_unique<CMemorySettings>();
    WriteDefaultSettings(*settings);
    return settings;
}

}  // namespace ferrolens::test
