#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace ferrolens {

// A widget's tooltip that depends on what lies under the pointer. For a QEvent::ToolTip it
// shows textAt(pointer) or hides the tooltip when that is empty, and returns true; for any
// other event it returns false and the widget handles the event itself.
bool HandlePointerToolTip(QWidget& widget, QEvent& event, const std::function<QString(const QPoint&)>& textAt);

}  // namespace ferrolens
