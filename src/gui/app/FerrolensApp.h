#pragma once

#include <QApplication>

#include <filesystem>
#include <vector>

namespace ferrolens {

// The application: settings file, workspace, prompts and the main window. Files named on
// the command line are opened as File Open would.
class CFerrolensApp {
public:
    CFerrolensApp(int& argc, char** argv);
    int Run();

private:
    QApplication m_application;
    std::vector<std::filesystem::path> m_files;  // named on the command line, as bytes
};

}  // namespace ferrolens
