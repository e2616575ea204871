/*
 * Builds a fixed-size About box from the application's window icon, the version text and a line
 * naming the settings file or the built-in defaults, closed by a single Ok button.
 */
#include "dialogs/AboutDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace ferrolens {

CAboutDlg::CAboutDlg(const QString& strSettingsFile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Ferrolens"));

    QIcon icon = QApplication::windowIcon();
    // When the application has no window icon, the style's information icon stands in.
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    auto* pIcon = new QLabel(this);
    pIcon->setObjectName(QStringLiteral("icon"));
    pIcon->setPixmap(icon.pixmap(32, 32));
    auto* pText = new QLabel(kAboutText, this);
    pText->setObjectName(QStringLiteral("text"));
    pText->setMinimumWidth(180);
    auto* pSettings = new QLabel(strSettingsFile.isEmpty()
                                     ? tr("Settings: the built-in defaults (no settings file)")
                                     : tr("Settings file: %1").arg(strSettingsFile),
                                 this);
    pSettings->setObjectName(QStringLiteral("settingsFile"));
    pSettings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Plain text, so a path containing characters such as < or & is shown literally rather than
    // read as markup. It is selectable so the path can be copied.
    pSettings->setTextFormat(Qt::PlainText);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* pRow = new QHBoxLayout;
    pRow->addWidget(pIcon, 0, Qt::AlignTop);
    pRow->addSpacing(12);
    pRow->addWidget(pText, 1, Qt::AlignVCenter);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pRow);
    pLayout->addSpacing(8);
    pLayout->addWidget(pSettings);
    pLayout->addSpacing(8);
    pLayout->addWidget(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ferrolens
