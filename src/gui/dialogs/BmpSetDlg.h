#pragma once

#include "model/GJDataCenterRC.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace ferrolens {

// The six bitmap-export flags of a data center, edited by the dialog as a copy.
struct St_BmpSettings {
    bool bBmpCurGJ = false;
    bool bBmpAllGJ = true;
    bool bBmpOrdinary = true;
    bool bBmpProfile = true;
    bool bBmpGrid = true;
    bool bBmpWave = true;

    friend bool operator==(const St_BmpSettings&, const St_BmpSettings&) = default;
};

St_BmpSettings BmpSettingsOf(const CGJDataCenterRC& center);
void StoreBmpSettings(const St_BmpSettings& settings, CGJDataCenterRC& center);

// "Bitmap Settings": the current member alone, or all members of the ticked detection types.
class CBmpSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CBmpSetDlg(const St_BmpSettings& settings, QWidget* parent = nullptr);

    // The flags as confirmed with Ok; the ones given while the dialog was not confirmed.
    const St_BmpSettings& Settings() const { return m_settings; }

private:
    void OnRangeClicked();
    void OnOk();

    St_BmpSettings m_settings;
    QRadioButton* m_pAllGJ = nullptr;
    QRadioButton* m_pCurGJ = nullptr;
    QCheckBox* m_pOrdinary = nullptr;
    QCheckBox* m_pProfile = nullptr;
    QCheckBox* m_pGrid = nullptr;
    QCheckBox* m_pWave = nullptr;
};

}  // namespace ferrolens
