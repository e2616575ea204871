#pragma once

#include "app/Prompts.h"
#include "model/GJDataCenterRC.h"
#include "settings/SettingsGroups.h"

#include <QDialog>

class QTabWidget;

namespace ferrolens {

class CPrintHeaderFooterInfoDlg;
class CPrintNormalInfoDlg;
class CPrintTitleInfoDlg;

// "Print Settings": three tabs over one working copy of the center's print settings.
// "Default" puts the defaults into the center at once (they stay there when the dialog is
// cancelled); the copy goes back to the center only through the command, after "Ok".
class CPrintSetDlg : public QDialog {
    Q_OBJECT
public:
    CPrintSetDlg(CGJDataCenterRC& center, CPrompts& prompts, QWidget* parent = nullptr);

    // The working copy; as confirmed once the dialog was accepted.
    const St_PrintSetInfo& Info() const { return m_info; }

    CPrintNormalInfoDlg& NormalPage() { return *m_pNormal; }
    CPrintHeaderFooterInfoDlg& HeaderFooterPage() { return *m_pHeaderFooter; }
    CPrintTitleInfoDlg& TitlePage() { return *m_pTitle; }

private:
    void OnDefault();

    CGJDataCenterRC& m_center;
    St_PrintSetInfo m_info;
    QTabWidget* m_pTabs = nullptr;
    CPrintNormalInfoDlg* m_pNormal = nullptr;
    CPrintHeaderFooterInfoDlg* m_pHeaderFooter = nullptr;
    CPrintTitleInfoDlg* m_pTitle = nullptr;
};

}  // namespace ferrolens
