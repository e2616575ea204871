#pragma once

#include "reports/OfficeBridge.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ferrolens::test {

// Answers the report bridge's questions from a script and records what it was told and asked.
class CScriptedOfficePrompts : public IOfficePrompts {
public:
    void ShowStop(std::string_view strText) override { vecShown.emplace_back(strText); }
    bool AskOkCancel(std::string_view strText) override
    {
        vecAsked.emplace_back(strText);
        return bReplace;
    }
    std::optional<std::filesystem::path> ChooseWorkbookPath() override
    {
        ++nSaveDialogs;
        return chosenPath;
    }
    // Nothing was shown or asked: a report made from scratch needs no answer.
    bool Silent() const { return vecShown.empty() && vecAsked.empty() && nSaveDialogs == 0; }

    bool bReplace = true;
    std::optional<std::filesystem::path> chosenPath;
    std::vector<std::string> vecShown;
    std::vector<std::string> vecAsked;
    int nSaveDialogs = 0;
};

}  // namespace ferrolens::test
