#pragma once

#include <QString>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace ferrolens {

// The button row of the settings dialogs: "Default" at the left, "Ok" (the default button)
// and "Cancel" at the right.
struct St_DialogButtons {
    QPushButton* pDefault = nullptr;
    QPushButton* pOk = nullptr;
    QPushButton* pCancel = nullptr;
    QHBoxLayout* pLayout = nullptr;
};
St_DialogButtons MakeDialogButtons(QWidget* parent, const QString& defaultText);

// "Font:" with its family box, then "Size:" with its size box.
QHBoxLayout* MakeFontRow(QWidget* parent, QWidget* pFont, QWidget* pSize);

}  // namespace ferrolens
