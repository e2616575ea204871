/*
 * Acts only on QEvent::ToolTip: shows the text for the pointer at its global position, or hides
 * the tooltip and ignores the event when empty; both count as handled.
 */
#include "graph/PointerToolTip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace ferrolens {

bool HandlePointerToolTip(QWidget& widget, QEvent& event, const std::function<QString(const QPoint&)>& textAt)
{
    if (event.type() != QEvent::ToolTip)
        return false;
    const auto& help = static_cast<QHelpEvent&>(event);
    const QString text = textAt(help.pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event.ignore();
    } else {
        QToolTip::showText(help.globalPos(), text, &widget);
    }
    return true;
}

}  // namespace ferrolens
