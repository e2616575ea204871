#pragma once

#include "analysis/LotAcceptance.h"
#include "charts/Color.h"

#include <string>

namespace ferrolens {

// How a lot judgement is shown wherever it appears (the acceptance dock, the printout, the
// command line): translated names and headings, the pass rate, the rule, the resample advice
// and the verdict colours. The texts go through UiText, so the command line shows them as
// written.

enum class ELotColumn { Class, Members, Points, Inside, PassRate, Beyond, Verdict };

std::string LotColumnText(ELotColumn eColumn);
std::string LotClassText(EMemberClass eClass);
std::string LotVerdictText(ELotVerdict eVerdict);

// The pass rate with two decimals, cut and not rounded: 89.995 % must not read as the 90.00 %
// it failed to reach. "-" for a class without points.
std::string LotPassRateText(const St_LotClass& lot);

// One sentence stating when a class is accepted, resampled or rejected.
std::string LotRuleText();

// What a class judged "Resample" needs next: how many members to add and that both samples
// are judged together.
std::string LotResampleText(const St_LotClass& lot);

// A light background for the verdict; black text stays readable on it, also in grey print.
St_Color LotVerdictColor(ELotVerdict eVerdict);

}  // namespace ferrolens
