/*
 * Copies the six bitmap-export flags between a data center and St_BmpSettings, and edits such a
 * copy in a dialog. The constructor shows the flags, and OnRangeClicked enables the type boxes
 * only while "current member" is not chosen. OnOk writes every control back into m_settings before
 * accepting; Cancel leaves m_settings as given. The caller stores the result with
 * StoreBmpSettings.
 */
#include "dialogs/BmpSetDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ferrolens {

St_BmpSettings BmpSettingsOf(const CGJDataCenterRC& center)
{
    // Braced in the struct's field order: current, all, then the four types.
    return {center.bBmpCurGJ, center.bBmpAllGJ, center.bBmpOrdinary,
            center.bBmpProfile, center.bBmpGrid, center.bBmpWave};
}

void StoreBmpSettings(const St_BmpSettings& settings, CGJDataCenterRC& center)
{
    center.bBmpCurGJ = settings.bBmpCurGJ;
    center.bBmpAllGJ = settings.bBmpAllGJ;
    center.bBmpOrdinary = settings.bBmpOrdinary;
    center.bBmpProfile = settings.bBmpProfile;
    center.bBmpGrid = settings.bBmpGrid;
    center.bBmpWave = settings.bBmpWave;
}

CBmpSetDlg::CBmpSetDlg(const St_BmpSettings& settings, QWidget* parent) : QDialog(parent), m_settings(settings)
{
    setWindowTitle(tr("Bitmap Settings"));

    auto* pRange = new QGroupBox(tr("Range"), this);
    // The two radio buttons share the group box as parent, so Qt makes them exclusive of each
    // other.
    m_pAllGJ = new QRadioButton(tr("&all members"), pRange);
    m_pCurGJ = new QRadioButton(tr("c&urrent member"), pRange);
    m_pOrdinary = new QCheckBox(tr("&ordinary "), pRange);
    m_pProfile = new QCheckBox(tr("&profile "), pRange);
    m_pGrid = new QCheckBox(tr("&grid"), pRange);
    m_pWave = new QCheckBox(tr("&wave"), pRange);
    m_pAllGJ->setObjectName(QStringLiteral("allMembers"));
    m_pCurGJ->setObjectName(QStringLiteral("currentMember"));
    m_pOrdinary->setObjectName(QStringLiteral("ordinary"));
    m_pProfile->setObjectName(QStringLiteral("profile"));
    m_pGrid->setObjectName(QStringLiteral("grid"));
    m_pWave->setObjectName(QStringLiteral("wave"));

    // The type boxes sit under "all members", the range they narrow.
    auto* pTypes = new QHBoxLayout;
    pTypes->setContentsMargins(20, 0, 0, 0);
    pTypes->addWidget(m_pOrdinary);
    pTypes->addWidget(m_pProfile);
    pTypes->addWidget(m_pGrid);
    pTypes->addWidget(m_pWave);
    auto* pRangeLayout = new QVBoxLayout(pRange);
    pRangeLayout->addWidget(m_pAllGJ);
    pRangeLayout->addLayout(pTypes);
    pRangeLayout->addSpacing(6);
    pRangeLayout->addWidget(m_pCurGJ);

    auto* pOk = new QPushButton(tr("Ok"), this);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pOk->setObjectName(QStringLiteral("ok"));
    pCancel->setObjectName(QStringLiteral("cancel"));
    pOk->setDefault(true);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pRange);
    pLayout->addLayout(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    // The order is set explicitly because the type boxes sit in a nested layout between the two
    // radio buttons. It follows the visual order from top to bottom.
    setTabOrder(m_pAllGJ, m_pOrdinary);
    setTabOrder(m_pOrdinary, m_pProfile);
    setTabOrder(m_pProfile, m_pGrid);
    setTabOrder(m_pGrid, m_pWave);
    setTabOrder(m_pWave, m_pCurGJ);
    setTabOrder(m_pCurGJ, pOk);
    setTabOrder(pOk, pCancel);

    // Both range flags set cannot be shown by one radio pair; "current member" is shown then.
    m_pAllGJ->setChecked(settings.bBmpAllGJ);
    m_pCurGJ->setChecked(settings.bBmpCurGJ);
    m_pOrdinary->setChecked(settings.bBmpOrdinary);
    m_pProfile->setChecked(settings.bBmpProfile);
    m_pGrid->setChecked(settings.bBmpGrid);
    m_pWave->setChecked(settings.bBmpWave);
    // Called once by hand because the toggled connections below are not made yet. For example,
    // bBmpCurGJ set leaves the four boxes disabled from the start.
    OnRangeClicked();

    connect(m_pAllGJ, &QRadioButton::toggled, this, &CBmpSetDlg::OnRangeClicked);
    connect(m_pCurGJ, &QRadioButton::toggled, this, &CBmpSetDlg::OnRangeClicked);
    connect(pOk, &QPushButton::clicked, this, &CBmpSetDlg::OnOk);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CBmpSetDlg::OnRangeClicked()
{
    // The detection types only narrow "all members"; the current member is exported whatever its type.
    const bool bTypes = !m_pCurGJ->isChecked();
    // Disabled boxes keep their ticks, so switching back to "all members" restores the earlier
    // type choice.
    for (QCheckBox* pBox : {m_pOrdinary, m_pProfile, m_pGrid, m_pWave})
        pBox->setEnabled(bTypes);
}

void CBmpSetDlg::OnOk()
{
    // Every flag is read, disabled boxes too, so the types ticked under "all members" are kept
    // while "current member" is chosen. When neither radio button was checked at the start and
    // none was clicked, both range flags come out false.
    m_settings.bBmpCurGJ = m_pCurGJ->isChecked();
    m_settings.bBmpAllGJ = m_pAllGJ->isChecked();
    m_settings.bBmpOrdinary = m_pOrdinary->isChecked();
    m_settings.bBmpProfile = m_pProfile->isChecked();
    m_settings.bBmpGrid = m_pGrid->isChecked();
    m_settings.bBmpWave = m_pWave->isChecked();
    accept();
}

}  // namespace ferrolens
