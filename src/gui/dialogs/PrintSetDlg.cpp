/*
 * Builds the print settings dialog from three tab pages, each constructed over the dialog's own
 * m_info copy, so edits on any page land in that one copy. "Default" writes the defaults into the
 * center, copies them back into m_info and asks each page to redisplay.
 */
#include "dialogs/PrintSetDlg.h"

#include "dialogs/DialogRows.h"
#include "dialogs/PrintHeaderFooterInfoDlg.h"
#include "dialogs/PrintNormalInfoDlg.h"
#include "dialogs/PrintTitleInfoDlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ferrolens {

CPrintSetDlg::CPrintSetDlg(CGJDataCenterRC& center, CPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_center(center), m_info(center.stPrintSetInfo)
{
    setWindowTitle(tr("Print Settings"));

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabs"));
    m_pNormal = new CPrintNormalInfoDlg(m_info, m_pTabs);
    m_pHeaderFooter = new CPrintHeaderFooterInfoDlg(m_info, m_pTabs);
    m_pTitle = new CPrintTitleInfoDlg(m_info, prompts, m_pTabs);
    m_pTabs->addTab(m_pNormal, tr("routine"));
    m_pTabs->addTab(m_pHeaderFooter, tr("header footer"));
    m_pTabs->addTab(m_pTitle, tr("header information "));
    m_pTabs->setCurrentIndex(0);

    const St_DialogButtons buttons = MakeDialogButtons(this, tr("Default"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTabs);
    pLayout->addLayout(buttons.pLayout);

    connect(buttons.pDefault, &QPushButton::clicked, this, &CPrintSetDlg::OnDefault);
    connect(buttons.pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CPrintSetDlg::OnDefault()
{
    DefaultPrintSettings(m_center);
    // The pages were built over m_info rather than the center, so the fresh defaults must be
    // copied in here before each ShowInfo reads them.
    m_info = m_center.stPrintSetInfo;
    m_pNormal->ShowInfo();
    m_pHeaderFooter->ShowInfo();
    m_pTitle->ShowInfo();
}

}  // namespace ferrolens
