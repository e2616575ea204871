#pragma once

#include "model/GJData.h"

#include <optional>
#include <string>
#include <string_view>

namespace ferrolens {

class CGJDataCenterRC;

// The texts a member's coded fields are shown and reported by (the control panel's lists),
// and their codes back. Unlike the instrument's own names (GJCodes.h) these are lower case.
std::string StrengthText(int nStrength);
std::string_view GJTypeText(int nGJType);
std::string_view DetectTypeText(int nDetectType);
std::string_view PathDeviceText(int nPathDevice);
// Codes of texts typed or chosen; empty for a text that has no code.
std::optional<int> GJTypeCode(std::string_view text);
std::optional<int> DetectTypeCode(std::string_view text);
std::optional<int> PathDeviceCode(std::string_view text);

// Sets the four display texts of the coded fields from their codes, as showing the data
// center does for every member; the reports read these texts.
void SetCodeTexts(St_GJData& member);
void SetCodeTexts(CGJDataCenterRC& center);

}  // namespace ferrolens
