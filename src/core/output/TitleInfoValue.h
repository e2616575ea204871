#pragma once

#include "model/GJData.h"
#include "settings/SettingsGroups.h"

#include <string>
#include <string_view>

namespace ferrolens {

// The text of a title-information value cell for the item `item` of the print settings'
// title list (UTF-8). Items are matched exactly; an unknown item gives "".
std::string GetTitleInfoValue(std::string_view item, const St_GJData& member, const St_ProjectInfo& project);
// The label an item is printed and offered under, in the user's language; the settings keep
// the item's written name.
std::string TitleItemLabel(std::string_view item);

}  // namespace ferrolens
