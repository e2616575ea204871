#pragma once

#include "model/GJDataCenterRC.h"
#include "settings/SettingsGroups.h"

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;

namespace ferrolens {

// "Option ": the allowed deviation window of every member type and the thickness-axis range.
// It edits a copy of the center's options; "Default " puts the defaults into the center at
// once (they stay there when the dialog is cancelled).
class COptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit COptionsDlg(CGJDataCenterRC& center, QWidget* parent = nullptr);

    // The texts as confirmed with "Ok" (typed texts unchanged); before that, the texts shown first.
    const St_OptionInfo& Info() const { return m_info; }

    // A text the evaluation reads as something else than it shows: not a whole number.
    static bool IsWholeNumber(const QString& text);

private:
    struct St_Field {
        std::string St_OptionInfo::*pField;
        QLineEdit* pEdit;
    };

    QLineEdit* AddEdit(std::string St_OptionInfo::*pField, const char* objectName);
    void ShowInfo(const St_OptionInfo& info);
    void MarkNonNumber(QLineEdit* pEdit);
    void OnDefault();
    void OnOk();

    CGJDataCenterRC& m_center;
    St_OptionInfo m_info;
    std::vector<St_Field> m_fields;
};

}  // namespace ferrolens
