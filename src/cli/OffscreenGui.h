#pragma once

#include <QGuiApplication>

#include <memory>

namespace ferrolens::cli {

// Fonts and painting need a GUI application object; without a display it runs on the
// offscreen platform. Null when one exists already.
std::unique_ptr<QGuiApplication> MakeGuiApplication();

}  // namespace ferrolens::cli
