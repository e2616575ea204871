#pragma once

#include "settings/SettingsGroups.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QRadioButton;

namespace ferrolens {

class CFontFamilyBox;
class CNumberEdit;
class CSpinEdit;
class CTextCombo;

// Tab "routine" of the print settings: which members and contents, margins, paper, body font.
// It edits the print settings dialog's working copy.
class CPrintNormalInfoDlg : public QWidget {
    Q_OBJECT
public:
    CPrintNormalInfoDlg(St_PrintSetInfo& info, QWidget* parent = nullptr);

    // Shows the working copy's values.
    void ShowInfo();

    // Width and height in mm of a named paper in portrait; false for any other paper type.
    static bool StandardPaperSize(const std::string& strPageType, int& nWidth, int& nHeight);

private:
    void UpdateRangeEnabling();
    void UpdatePaperEnabling();
    void ApplyStandardPaper();
    void OnPageType();
    void OnOrientation();

    St_PrintSetInfo& m_info;
    bool m_bShowing = false;

    QRadioButton* m_pAllGJ = nullptr;
    QRadioButton* m_pCurGJ = nullptr;
    QCheckBox* m_pNormal = nullptr;
    QCheckBox* m_pProfile = nullptr;
    QCheckBox* m_pGrid = nullptr;
    QCheckBox* m_pFine = nullptr;
    QCheckBox* m_pData = nullptr;
    QCheckBox* m_pTable = nullptr;
    QCheckBox* m_pAcceptance = nullptr;
    QCheckBox* m_pImage = nullptr;
    QCheckBox* m_pOverMarker = nullptr;
    CSpinEdit* m_pTop = nullptr;
    CSpinEdit* m_pBottom = nullptr;
    CSpinEdit* m_pLeft = nullptr;
    CSpinEdit* m_pRight = nullptr;
    CSpinEdit* m_pGutter = nullptr;
    CTextCombo* m_pGutterPos = nullptr;
    CTextCombo* m_pPageType = nullptr;
    CNumberEdit* m_pWidth = nullptr;
    CNumberEdit* m_pHeight = nullptr;
    QRadioButton* m_pVertical = nullptr;
    QRadioButton* m_pHorizontal = nullptr;
    CFontFamilyBox* m_pFont = nullptr;
    CSpinEdit* m_pFontSize = nullptr;
    CSpinEdit* m_pPerPage = nullptr;
};

}  // namespace ferrolens
