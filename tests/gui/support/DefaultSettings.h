#pragma once

#include "settings/SettingsStore.h"

#include <memory>

namespace ferrolens::test {

// A settings store in memory holding the program's defaults, for a workspace under test.
std::unique_ptr<CSettingsStore> DefaultSettings();

}  // namespace ferrolens::test
