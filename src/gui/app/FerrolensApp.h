#pragma once

#include <QApplication>

namespace ferrolens {

// The application: settings file, workspace, prompts and the main window. Files named on
// the command line are opened as File Open would.
class CFerrolensApp {
public:
    CFerrolensApp(int& argc, char** argv);
    int Run();

private:
    QApplication m_application;
};

}  // namespace ferrolens
