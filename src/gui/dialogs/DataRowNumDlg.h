#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;

namespace ferrolens {

// Asks how many empty data rows to add or insert. The edit takes digits only and starts empty.
class CDataRowNumDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDataRowNumDlg(QWidget* parent = nullptr);

    // The typed count; an empty edit counts as 0.
    int RowsNumber() const;
    QLineEdit* RowsEdit() const { return m_edit; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Runs the dialog: the count on "Ok", nothing on "Cancel".
    static std::optional<int> Ask(QWidget* parent);

private:
    QLineEdit* m_edit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

}  // namespace ferrolens
