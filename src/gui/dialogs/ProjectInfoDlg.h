#pragma once

#include "model/GJDataCenterRC.h"
#include "settings/SettingsGroups.h"

#include <QDate>
#include <QDialog>

#include <string>
#include <vector>

class QDateEdit;
class QFormLayout;
class QLineEdit;

namespace ferrolens {

// "Project Information": the texts that head every printed page and report. It edits a copy
// of the center's project information; "Default" puts the defaults into the center at once.
class CProjectInfoDlg : public QDialog {
    Q_OBJECT
public:
    explicit CProjectInfoDlg(CGJDataCenterRC& center, QWidget* parent = nullptr);

    // The texts as confirmed with "Ok"; before that, the texts shown first.
    const St_ProjectInfo& Info() const { return m_info; }

    // The commission date as held ("%Y%m%d"): an invalid date when the text holds none.
    static QDate ParseCommissionDate(const std::string& text);
    static std::string FormatCommissionDate(const QDate& date);

private:
    struct St_Field {
        std::string St_ProjectInfo::*pField;
        QLineEdit* pEdit;
    };

    void AddRow(QFormLayout* pForm, const char* label, std::string St_ProjectInfo::*pField, const char* objectName);
    void ShowInfo(const St_ProjectInfo& info);
    void OnDefault();
    void OnOk();

    CGJDataCenterRC& m_center;
    St_ProjectInfo m_info;
    std::vector<St_Field> m_fields;
    QDateEdit* m_pDate = nullptr;
};

}  // namespace ferrolens
