#pragma once

#include "model/GJData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The items of the control panel's lists, as written, in list order. The type list also
// offers "precast truss", which has no code, and spells the last entry "Others".
const std::vector<std::string_view>& GJTypeListTexts();
const std::vector<std::string_view>& DetectTypeListTexts();
const std::vector<std::string_view>& PathDeviceListTexts();
// A code text (as written, as the member holds it) in the user's language; the member keeps
// the written text, which the reports print and the code lookups above know.
std::string ShownCodeText(std::string_view text);

// Sets the four display texts of the coded fields from their codes, as showing the data
// center does for every member; the reports read these texts.
void SetCodeTexts(St_GJData& member);
void SetCodeTexts(CGJDataCenterRC& center);

}  // namespace ferrolens
