#include "app/EditionSwitch.h"

#include "app/PathConversion.h"

#include <QDir>
#include <QProcess>

#include <system_error>

namespace ferrolens {

CEditionSwitch::CEditionSwitch(EEdition eEdition) : m_eEdition(eEdition)
{
    startProgram = [](const std::filesystem::path& program) {
        // An empty working folder lets the edition inherit ours, where "Config.txt" and
        // "RCCONFIG.ini" are; Qt detaches it, so it outlives this program.
        return QProcess::startDetached(QDir::current().absoluteFilePath(QStringFromPath(program)), {}, QString());
    };
}

bool CEditionSwitch::Request()
{
    m_bRequested = true;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return !error && WriteEditionConfig(folder, Target());
}

bool CEditionSwitch::StartTargetIfRequested()
{
    if (!m_bRequested)
        return true;
    return startProgram && startProgram(EditionProgram(Target()));
}

}  // namespace ferrolens
