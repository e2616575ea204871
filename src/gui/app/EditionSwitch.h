#pragma once

#include "app/Edition.h"

#include <filesystem>
#include <functional>

namespace ferrolens {

// The hand-over to the other edition. The View menu's "Chinese" (in the Chinese edition
// "English") records the choice in "Config.txt" for the launcher's next start and asks the
// main window to close; the close, once the save questions let it go ahead, starts the other
// edition. A close cancelled at a save question keeps the choice, so a later close still hands
// over.
class CEditionSwitch {
public:
    explicit CEditionSwitch(EEdition eEdition);

    // Starts a program given relative to the working directory, which it inherits, without
    // waiting for it. Returns whether it started. Tests replace it to record the start.
    std::function<bool(const std::filesystem::path& program)> startProgram;

    EEdition Target() const { return OtherEdition(m_eEdition); }

    // The command: from now on a close hands over. "Config.txt" in the working directory is
    // written when it exists; returns whether it was.
    bool Request();

    // The main window is closing: starts the other edition when the switch was chosen.
    // Returns false only when it was chosen and could not be started.
    bool StartTargetIfRequested();

private:
    EEdition m_eEdition;
    bool m_bRequested = false;
};

}  // namespace ferrolens
