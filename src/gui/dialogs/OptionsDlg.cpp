/*
 * Edits the tolerance texts of a data center's option info: a minimum and maximum allowable offset
 * per member type, and the Y-axis thickness range. Each edit is bound to its St_OptionInfo field
 * through a member pointer held in m_fields. ShowInfo fills all edits from an info, and OnOk
 * writes all texts back, each in one loop. Texts are kept exactly as typed; MarkNonNumber only
 * colours and explains an edit whose text is not a plain whole number.
 */
#include "dialogs/OptionsDlg.h"

#include "dialogs/DialogRows.h"
#include "model/CodeTexts.h"
#include "text/PlainInteger.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace ferrolens {
namespace {

// One grid row: its type label and, for each column, the field the edit writes and the object name
// the edit gets.
struct St_RuleRow {
    const char* label;
    std::string St_OptionInfo::*pLowest;
    const char* lowestName;
    std::string St_OptionInfo::*pHighest;
    const char* highestName;
};

using O = St_OptionInfo;
// The order matters: it fixes the row order on screen and, through AddEdit, the places in m_fields
// that the tab-order loop counts on.
const St_RuleRow kRuleRows[] = {
    {"cast-in-place slab", &O::strSiteBUpDev, "strSiteBUpDev", &O::strSiteBDownDev, "strSiteBDownDev"},
    {"cast-in-place wall", &O::strSiteQUpDev, "strSiteQUpDev", &O::strSiteQDownDev, "strSiteQDownDev"},
    {"cast-in-place beam", &O::strSiteLUpDev, "strSiteLUpDev", &O::strSiteLDownDev, "strSiteLDownDev"},
    {"cast-in-place column", &O::strSiteZUpDev, "strSiteZUpDev", &O::strSiteZDownDev, "strSiteZDownDev"},
    {"precast slab", &O::strPreBUpDev, "strPreBUpDev", &O::strPreBDownDev, "strPreBDownDev"},
    {"precast wall", &O::strPreQBUpDev, "strPreQBUpDev", &O::strPreQBDownDev, "strPreQBDownDev"},
    {"precast beam", &O::strPreLUpDev, "strPreLUpDev", &O::strPreLDownDev, "strPreLDownDev"},
    {"precast column", &O::strPreZUpDev, "strPreZUpDev", &O::strPreZDownDev, "strPreZDownDev"},
    {"precast truss", &O::strPreHJUpDev, "strPreHJUpDev", &O::strPreHJDownDev, "strPreHJDownDev"},
    {"others", &O::strOtherUp, "strOtherUp", &O::strOtherDown, "strOtherDown"},
};

constexpr QRgb kWarningBase = qRgb(255, 228, 225);
constexpr QRgb kWarningText = qRgb(176, 0, 0);

}  // namespace

bool COptionsDlg::IsWholeNumber(const QString& text)
{
    // Example: " -12 " and "+7" match; "12.5", "1e3" and the empty text do not.
    static const QRegularExpression kWhole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    return kWhole.match(text).hasMatch();
}

COptionsDlg::COptionsDlg(CGJDataCenterRC& center, QWidget* parent)
    : QDialog(parent), m_center(center), m_info(center.stOptionInfo)
{
    setWindowTitle(tr("Option "));

    auto* pRules = new QGroupBox(tr("Rules"), this);
    auto* pGrid = new QGridLayout(pRules);
    pGrid->setHorizontalSpacing(16);
    pGrid->addWidget(new QLabel(tr("Type"), pRules), 0, 0);
    pGrid->addWidget(new QLabel(tr("Minimum Allowable Offset(mm)"), pRules), 0, 1, Qt::AlignHCenter);
    pGrid->addWidget(new QLabel(tr("Maximum Allowable Offset(mm)"), pRules), 0, 2, Qt::AlignHCenter);
    int nRow = 1;
    for (const St_RuleRow& row : kRuleRows) {
        // The member types as the control panel's list shows them.
        pGrid->addWidget(new QLabel(QString::fromStdString(ShownCodeText(row.label)), pRules), nRow, 0);
        // Each AddEdit appends to m_fields, so row r's minimum lands at index 2r and its maximum
        // at 2r + 1. After the ten rows, the two axis edits take indices 20 and 21.
        pGrid->addWidget(AddEdit(row.pLowest, row.lowestName), nRow, 1);
        pGrid->addWidget(AddEdit(row.pHighest, row.highestName), nRow, 2);
        ++nRow;
    }

    auto* pAxis = new QGridLayout;
    pAxis->setHorizontalSpacing(8);
    pAxis->addWidget(new QLabel(tr("Y-axis minimum thickness"), this), 0, 0);
    pAxis->addWidget(AddEdit(&St_OptionInfo::strYMinThickness, "strYMinThickness"), 0, 1);
    pAxis->addWidget(new QLabel(QStringLiteral("(mm)"), this), 0, 2);
    pAxis->addWidget(new QLabel(tr("Y-axis maximum thickness"), this), 1, 0);
    pAxis->addWidget(AddEdit(&St_OptionInfo::strYMaxThickness, "strYMaxThickness"), 1, 1);
    pAxis->addWidget(new QLabel(QStringLiteral("(mm)"), this), 1, 2);
    pAxis->setColumnStretch(3, 1);

    const St_DialogButtons buttons = MakeDialogButtons(this, tr("Default "));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pRules);
    pLayout->addSpacing(4);
    pLayout->addLayout(pAxis);
    pLayout->addSpacing(8);
    pLayout->addLayout(buttons.pLayout);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order: down the lowest column, then the highest, then the axis range.
    QWidget* pPrevious = nullptr;
    // The bound 20 is the ten rule rows times two. Indices 0, 2, ..., 18 give the minimum column
    // and 1, 3, ..., 19 the maximum column.
    for (int nColumn = 0; nColumn < 2; ++nColumn)
        for (std::size_t i = static_cast<std::size_t>(nColumn); i < 20; i += 2) {
            if (pPrevious)
                setTabOrder(pPrevious, m_fields[i].pEdit);
            pPrevious = m_fields[i].pEdit;
        }
    setTabOrder(pPrevious, m_fields[20].pEdit);
    setTabOrder(m_fields[20].pEdit, m_fields[21].pEdit);
    setTabOrder(m_fields[21].pEdit, buttons.pDefault);
    setTabOrder(buttons.pDefault, buttons.pOk);
    setTabOrder(buttons.pOk, buttons.pCancel);

    ShowInfo(m_info);

    connect(buttons.pDefault, &QPushButton::clicked, this, &COptionsDlg::OnDefault);
    connect(buttons.pOk, &QPushButton::clicked, this, &COptionsDlg::OnOk);
    connect(buttons.pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* COptionsDlg::AddEdit(std::string St_OptionInfo::*pField, const char* objectName)
{
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(QString::fromLatin1(objectName));
    pEdit->setAlignment(Qt::AlignRight);
    // About ten digit widths plus some room for the frame, so the columns stay narrow.
    pEdit->setMaximumWidth(pEdit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 12);
    connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit] { MarkNonNumber(pEdit); });
    m_fields.push_back({pField, pEdit});
    return pEdit;
}

void COptionsDlg::ShowInfo(const St_OptionInfo& info)
{
    for (const St_Field& field : m_fields) {
        field.pEdit->setText(QString::fromStdString(info.*field.pField));
        // Called directly because setText emits textChanged only when the text differs, and the
        // edits start empty. Without this call, an empty stored value would show no warning.
        MarkNonNumber(field.pEdit);
    }
}

void COptionsDlg::MarkNonNumber(QLineEdit* pEdit)
{
    // The texts are kept as typed, but the evaluation reads only a leading whole number: say
    // so before the user confirms.
    const QString text = pEdit->text();
    const bool bWarn = !IsWholeNumber(text);
    // The property lets the warning state be queried apart from the colours.
    pEdit->setProperty("nonNumber", bWarn);
    // Starts from the dialog's palette each time, so clearing the warning also restores the normal
    // colours.
    QPalette palette = this->palette();
    if (bWarn) {
        palette.setColor(QPalette::Base, QColor(kWarningBase));
        palette.setColor(QPalette::Text, QColor(kWarningText));
        pEdit->setToolTip(tr("Not a whole number: it counts as %1.").arg(PlainToInt(text.toStdString())));
    } else {
        pEdit->setToolTip(QString());
    }
    pEdit->setPalette(palette);
}

void COptionsDlg::OnDefault()
{
    // The defaults are written straight into the center and then shown, so the edits reflect them
    // at once.
    DefaultOptionSettings(m_center);
    ShowInfo(m_center.stOptionInfo);
}

void COptionsDlg::OnOk()
{
    for (const St_Field& field : m_fields)
        m_info.*field.pField = field.pEdit->text().toStdString();
    accept();
}

}  // namespace ferrolens
