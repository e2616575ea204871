/*
 * Shows a one-field dialog that asks for a row count. Ask runs it modally and returns the count
 * only when Ok closes it.
 */
#include "dialogs/DataRowNumDlg.h"

#include "text/PlainInteger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace ferrolens {

CDataRowNumDlg::CDataRowNumDlg(QWidget* parent)
    : QDialog(parent), m_edit(new QLineEdit(this)), m_ok(new QPushButton(tr("Ok"), this)),
      m_cancel(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Data Rows "));
    m_edit->setObjectName(QStringLiteral("rowsNumber"));
    // Digits only, and few enough that a line's dot count stays within its 16-bit field.
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_edit));
    m_ok->setDefault(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("RowsNumber"), this), 0, 0);
    layout->addWidget(m_edit, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 1, 0, 1, 2);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CDataRowNumDlg::RowsNumber() const
{
    return PlainToInt(m_edit->text().toStdString());
}

std::optional<int> CDataRowNumDlg::Ask(QWidget* parent)
{
    CDataRowNumDlg dialog(parent);
    // Any result but Accepted, whether from Cancel, Escape or the window's close button, yields
    // nullopt, so callers add no rows.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.RowsNumber();
}

}  // namespace ferrolens
