/*
 * Runs the project information dialog. Each text member of St_ProjectInfo gets a line edit through
 * AddRow, which records the member pointer and its edit in m_fields; the commission date gets a
 * separate date edit. ShowInfo copies a St_ProjectInfo into the widgets through m_fields, and OnOk
 * copies the widgets back into m_info before accepting. The date is held as eight digits, year,
 * month and day, and converted by ParseCommissionDate and FormatCommissionDate.
 */
#include "dialogs/ProjectInfoDlg.h"

#include "dialogs/DialogRows.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ferrolens {
namespace {

// True only when the text is non-empty and every character is an ASCII digit from 0 to 9; digits
// from other scripts fail.
bool AllDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !text.isEmpty();
}

QFormLayout* MakeForm()
{
    auto* pForm = new QFormLayout;
    pForm->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pForm->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    pForm->setRowWrapPolicy(QFormLayout::DontWrapRows);
    return pForm;
}

}  // namespace

QDate CProjectInfoDlg::ParseCommissionDate(const std::string& text)
{
    const QString date = QString::fromStdString(text);
    // mid() returns shorter pieces for short text, so any text under eight characters fails the
    // size checks below. Characters after the eighth are ignored.
    const QString year = date.mid(0, 4);
    const QString month = date.mid(4, 2);
    const QString day = date.mid(6, 2);
    if (year.size() != 4 || month.size() != 2 || day.size() != 2 || !AllDigits(year + month + day))
        return {};
    const int nYear = year.toInt();
    // Years below 1900 count as no date, which matches the date edit's lower limit.
    if (nYear < 1900)
        return {};
    return QDate(nYear, month.toInt(), day.toInt());  // invalid for a month or day out of range
}

std::string CProjectInfoDlg::FormatCommissionDate(const QDate& date)
{
    // The format gives a four-digit year and two-digit month and day, the form ParseCommissionDate
    // reads back.
    return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

CProjectInfoDlg::CProjectInfoDlg(CGJDataCenterRC& center, QWidget* parent)
    : QDialog(parent), m_center(center), m_info(center.stProjectInfo)
{
    setWindowTitle(tr("Project Information"));

    using P = St_ProjectInfo;
    QFormLayout* pProject = MakeForm();
    // QT_TR_NOOP only marks the label for translation; AddRow translates it with tr() in this
    // class's context.
    AddRow(pProject, QT_TR_NOOP("Project Name"), &P::strProjectName, "strProjectName");
    AddRow(pProject, QT_TR_NOOP("Project Address"), &P::strProjectAddress, "strProjectAddress");
    AddRow(pProject, QT_TR_NOOP("Design Company"), &P::strDesignUnit, "strDesignUnit");
    AddRow(pProject, QT_TR_NOOP("Construction Company"), &P::strShiGongUnit, "strShiGongUnit");
    AddRow(pProject, QT_TR_NOOP("Development Company"), &P::strBuildUnit, "strBuildUnit");
    AddRow(pProject, QT_TR_NOOP("Management Company"), &P::strJianLiUnit, "strJianLiUnit");
    AddRow(pProject, QT_TR_NOOP("Supervision Company"), &P::strJianDuUnit, "strJianDuUnit");
    AddRow(pProject, QT_TR_NOOP("Entrusting Company"), &P::strWeiTuoUnit, "strWeiTuoUnit");
    // The date edit is not in m_fields; ShowInfo and OnOk handle it on their own.
    m_pDate = new QDateEdit(this);
    m_pDate->setObjectName(QStringLiteral("strWeiTuoDate"));
    m_pDate->setCalendarPopup(true);
    m_pDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The held form has a four-digit year; earlier years are no commission dates.
    m_pDate->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    pProject->addRow(tr("Commission Date"), m_pDate);
    AddRow(pProject, QT_TR_NOOP("Structure Type"), &P::strStructType, "strStructType");
    AddRow(pProject, QT_TR_NOOP("Report Number"), &P::strReportId, "strReportId");

    auto* pCompany = new QGroupBox(tr("Detection Company Information"), this);
    QFormLayout* pCompanyForm = MakeForm();
    pCompany->setLayout(pCompanyForm);
    AddRow(pCompanyForm, QT_TR_NOOP("Detection Company"), &P::strJianCeUnit, "strJianCeUnit");
    AddRow(pCompanyForm, QT_TR_NOOP("Address"), &P::strUnitAddress, "strUnitAddress");
    AddRow(pCompanyForm, QT_TR_NOOP("Testing Qualification"), &P::strUnitQualific, "strUnitQualific");
    AddRow(pCompanyForm, QT_TR_NOOP("Contact"), &P::strLinkman, "strLinkman");
    AddRow(pCompanyForm, QT_TR_NOOP("Tel"), &P::strLinkPhone, "strLinkPhone");

    auto* pOther = new QGroupBox(tr("Other Information"), this);
    QFormLayout* pOtherForm = MakeForm();
    pOther->setLayout(pOtherForm);
    AddRow(pOtherForm, QT_TR_NOOP("Instrument Type"), &P::strInstrumentType, "strInstrumentType");
    AddRow(pOtherForm, QT_TR_NOOP("Instrument Number"), &P::strInstrumentId, "strInstrumentId");
    AddRow(pOtherForm, QT_TR_NOOP("Verification Certificate"), &P::strJianDingCardID, "strJianDingCardID");
    AddRow(pOtherForm, QT_TR_NOOP("Tester"), &P::strTester, "strTester");
    AddRow(pOtherForm, QT_TR_NOOP("Certificate Number"), &P::strMountGuardCardID, "strMountGuardCardID");

    // The two groups' fields start at one edge.
    std::vector<QWidget*> groupLabels;
    for (QFormLayout* pForm : {pCompanyForm, pOtherForm})
        for (int nRow = 0; nRow < pForm->rowCount(); ++nRow)
            groupLabels.push_back(pForm->itemAt(nRow, QFormLayout::LabelRole)->widget());
    int nLabelWidth = 0;
    for (QWidget* pLabel : groupLabels)
        nLabelWidth = std::max(nLabelWidth, pLabel->sizeHint().width());
    for (QWidget* pLabel : groupLabels)
        pLabel->setMinimumWidth(nLabelWidth);

    auto* pRight = new QVBoxLayout;
    pRight->addWidget(pCompany);
    pRight->addWidget(pOther);
    pRight->addStretch();

    auto* pColumns = new QHBoxLayout;
    pColumns->addLayout(pProject, 1);
    pColumns->addSpacing(12);
    pColumns->addLayout(pRight, 1);

    const St_DialogButtons buttons = MakeDialogButtons(this, tr("Default"));

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pColumns);
    pLayout->addSpacing(8);
    pLayout->addLayout(buttons.pLayout);

    // At construction the dialog shows m_info, the copy taken from the center.
    ShowInfo(m_info);

    connect(buttons.pDefault, &QPushButton::clicked, this, &CProjectInfoDlg::OnDefault);
    connect(buttons.pOk, &QPushButton::clicked, this, &CProjectInfoDlg::OnOk);
    connect(buttons.pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CProjectInfoDlg::AddRow(QFormLayout* pForm, const char* label, std::string St_ProjectInfo::*pField,
                             const char* objectName)
{
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(QString::fromLatin1(objectName));
    pEdit->setMinimumWidth(180);
    pForm->addRow(tr(label), pEdit);
    m_fields.push_back({pField, pEdit});
}

void CProjectInfoDlg::ShowInfo(const St_ProjectInfo& info)
{
    for (const St_Field& field : m_fields)
        field.pEdit->setText(QString::fromStdString(info.*field.pField));
    // An empty or unreadable date shows today, which "Ok" then stores.
    const QDate date = ParseCommissionDate(info.strWeiTuoDate);
    m_pDate->setDate(date.isValid() ? date : QDate::currentDate());
}

void CProjectInfoDlg::OnDefault()
{
    // The defaults go into the center itself and are only shown here; m_info stays unchanged until
    // Ok. If the dialog is then cancelled, the center keeps the defaults while Info() still
    // returns the old texts.
    DefaultProjectSettings(m_center);
    ShowInfo(m_center.stProjectInfo);
}

void CProjectInfoDlg::OnOk()
{
    // OnOk reads every widget, so values shown by Default reach m_info only here.
    for (const St_Field& field : m_fields)
        m_info.*field.pField = field.pEdit->text().toStdString();
    m_info.strWeiTuoDate = FormatCommissionDate(m_pDate->date());
    accept();
}

}  // namespace ferrolens
