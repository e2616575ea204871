/*
 * Builds the shared pieces of the settings dialogs' layouts as free functions, translating under
 * the "DialogRows" context because they have no class of their own for tr. The returned layouts
 * have no parent. The caller must insert them into its dialog's layout, which then owns them.
 */
#include "dialogs/DialogRows.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace ferrolens {

St_DialogButtons MakeDialogButtons(QWidget* parent, const QString& defaultText)
{
    St_DialogButtons buttons;
    buttons.pDefault = new QPushButton(defaultText, parent);
    buttons.pOk = new QPushButton(QCoreApplication::translate("DialogRows", "Ok"), parent);
    buttons.pCancel = new QPushButton(QCoreApplication::translate("DialogRows", "Cancel"), parent);
    buttons.pDefault->setObjectName(QStringLiteral("default"));
    buttons.pOk->setObjectName(QStringLiteral("ok"));
    buttons.pCancel->setObjectName(QStringLiteral("cancel"));
    // Enter goes to Ok even while the Default button has focus, instead of triggering Default.
    buttons.pDefault->setAutoDefault(false);
    buttons.pOk->setDefault(true);
    buttons.pLayout = new QHBoxLayout;
    buttons.pLayout->addWidget(buttons.pDefault);
    buttons.pLayout->addStretch();
    buttons.pLayout->addWidget(buttons.pOk);
    buttons.pLayout->addWidget(buttons.pCancel);
    return buttons;
}

QHBoxLayout* MakeFontRow(QWidget* parent, QWidget* pFont, QWidget* pSize)
{
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(new QLabel(QCoreApplication::translate("DialogRows", "Font:"), parent));
    pRow->addWidget(pFont, 1);
    pRow->addSpacing(12);
    pRow->addWidget(new QLabel(QCoreApplication::translate("DialogRows", "Size:"), parent));
    pRow->addWidget(pSize);
    return pRow;
}

}  // namespace ferrolens
