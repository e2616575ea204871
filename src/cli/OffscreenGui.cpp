/*
 * Creates the QGuiApplication that painting needs, choosing the offscreen platform unless
 * QT_QPA_PLATFORM is set, and passing it static arguments that live as long as the program.
 */
#include "cli/OffscreenGui.h"

namespace ferrolens::cli {

std::unique_ptr<QGuiApplication> MakeGuiApplication()
{
    if (QGuiApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "ferrolens-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace ferrolens::cli
