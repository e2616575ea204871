#pragma once

#include "settings/SettingsGroups.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QLineEdit;

namespace ferrolens {

class CFontFamilyBox;
class CNumberEdit;
class CSpinEdit;
class CTextCombo;

// Tab "header footer" of the print settings: page numbers, header, footer and their font.
// It edits the print settings dialog's working copy.
class CPrintHeaderFooterInfoDlg : public QWidget {
    Q_OBJECT
public:
    CPrintHeaderFooterInfoDlg(St_PrintSetInfo& info, QWidget* parent = nullptr);

    // Shows the working copy's values.
    void ShowInfo();

private:
    void UpdateEnabling();

    St_PrintSetInfo& m_info;
    bool m_bShowing = false;

    QCheckBox* m_pPrintPageNum = nullptr;
    CTextCombo* m_pPageNumType = nullptr;
    CNumberEdit* m_pStartPageNum = nullptr;
    CTextCombo* m_pPageNumPosition = nullptr;
    QCheckBox* m_pPrintHeader = nullptr;
    CTextCombo* m_pHeaderPosition = nullptr;
    CSpinEdit* m_pHeaderHigh = nullptr;
    QLineEdit* m_pHeader = nullptr;
    QCheckBox* m_pPrintFooter = nullptr;
    CTextCombo* m_pFooterPosition = nullptr;
    CSpinEdit* m_pFooterHigh = nullptr;
    QLineEdit* m_pFooter = nullptr;
    CFontFamilyBox* m_pFont = nullptr;
    CSpinEdit* m_pFontSize = nullptr;
};

}  // namespace ferrolens
