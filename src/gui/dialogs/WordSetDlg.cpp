/*
 * Collects a report format and an output path. The format list is filled from kReportFormats in
 * table order, so a combo index is also an index into that table. Changing the format rewrites the
 * path's extension through ReportPathForFormat. Generate records the chosen format's template and
 * the trimmed path, opens the save prompt when the path is empty, and accepts only once there is a
 * path.
 */
#include "dialogs/WordSetDlg.h"

#include "app/Prompts.h"
#include "reports/ReportFormats.h"
#include "text/UiText.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ferrolens {

namespace {

// The string is built from pointer and length, so the view need not end in a null character.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString DefaultReportName(const QString& dataFilePath)
{
    // indexOf finds the first ".rbl" anywhere in the path and is case-sensitive; for example
    // "dir\beam.rbl" gives the stem "dir/beam" and the name "beam".
    const qsizetype nRbl = dataFilePath.indexOf(QStringLiteral(".rbl"));
    if (nRbl < 0)
        return QString();
    const QString stem = QDir::fromNativeSeparators(dataFilePath.left(nRbl));
    return stem.mid(stem.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ReportPathForFormat(const QString& outputPath, bool bExcel)
{
    // For example, "out.docx" with bExcel is cut at ".doc" and becomes "out" + ".xlsx".
    const qsizetype nCut = outputPath.indexOf(bExcel ? QStringLiteral(".doc") : QStringLiteral(".xls"));
    if (nCut < 0)
        return outputPath;
    return outputPath.left(nCut) + (bExcel ? QStringLiteral(".xlsx") : QStringLiteral(".docx"));
}

CWordSetDlg::CWordSetDlg(const QString& dataFilePath, CPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_strDataFilePath(dataFilePath), m_prompts(prompts)
{
    setWindowTitle(tr("Generate Report"));

    m_pPath = new QLineEdit(this);
    m_pPath->setObjectName(QStringLiteral("outputPath"));
    m_pPath->setMinimumWidth(360);
    auto* pPathButton = new QPushButton(tr("&Path"), this);
    pPathButton->setObjectName(QStringLiteral("path"));
    m_pFormat = new QComboBox(this);
    m_pFormat->setObjectName(QStringLiteral("format"));
    for (const St_ReportFormat& format : kReportFormats)
        m_pFormat->addItem(QString::fromStdString(UiTextOf("ReportFormats", format.strName)));
    m_pFormat->setCurrentIndex(0);

    auto* pPathLabel = new QLabel(tr("File Path："), this);
    pPathLabel->setBuddy(m_pPath);
    auto* pFormatLabel = new QLabel(tr("Report &Format"), this);
    pFormatLabel->setBuddy(m_pFormat);
    auto* pFields = new QGridLayout;
    pFields->addWidget(pPathLabel, 0, 0);
    pFields->addWidget(m_pPath, 0, 1);
    pFields->addWidget(pPathButton, 0, 2);
    pFields->addWidget(pFormatLabel, 1, 0);
    pFields->addWidget(m_pFormat, 1, 1, Qt::AlignLeft);

    auto* pGenerate = new QPushButton(tr("&Generate"), this);
    pGenerate->setObjectName(QStringLiteral("generate"));
    pGenerate->setDefault(true);
    auto* pClose = new QPushButton(tr("&Close"), this);
    pClose->setObjectName(QStringLiteral("close"));
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    pButtons->addWidget(pGenerate);
    pButtons->addWidget(pClose);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pFields);
    pLayout->addSpacing(8);
    pLayout->addLayout(pButtons);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_pPath, pPathButton);
    setTabOrder(pPathButton, m_pFormat);
    setTabOrder(m_pFormat, pGenerate);
    setTabOrder(pGenerate, pClose);

    connect(pPathButton, &QPushButton::clicked, this, &CWordSetDlg::OnPath);
    connect(m_pFormat, &QComboBox::currentIndexChanged, this, &CWordSetDlg::OnFormatChanged);
    connect(pGenerate, &QPushButton::clicked, this, &CWordSetDlg::OnGenerate);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool CWordSetDlg::IsExcelFormat() const
{
    const int nIndex = m_pFormat->currentIndex();
    // Index -1, as on an empty list, counts as not Excel.
    return nIndex >= 0 && kReportFormats[static_cast<std::size_t>(nIndex)].eKind == EReportKind::Excel;
}

void CWordSetDlg::OnPath()
{
    // The suggestion is only the data file's bare name, with no folder or extension; the filter
    // lists the current format's extension first.
    QString suggested = DefaultReportName(m_strDataFilePath);
    const QString filter =
        IsExcelFormat() ? tr("Data Files (*.xlsx);;(*.docx)") : tr("Data Files (*.docx);;(*.xlsx)");
    const QString chosen = m_prompts.SaveFile(tr("Save Report"), filter,
                                              suggested, true);
    // An empty answer keeps the previous path and text.
    if (chosen.isEmpty())
        return;
    m_strOutputPath = chosen;
    // The edit shows native separators, while m_strOutputPath keeps the path as the prompt
    // returned it.
    m_pPath->setText(QDir::toNativeSeparators(m_strOutputPath));
}

void CWordSetDlg::OnFormatChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    // The new path is taken from the edit's text, which may use native separators, and stored in
    // both the member and the edit.
    m_strOutputPath = ReportPathForFormat(m_pPath->text(), IsExcelFormat());
    m_pPath->setText(m_strOutputPath);
}

void CWordSetDlg::OnGenerate()
{
    const int nIndex = m_pFormat->currentIndex();
    // With no current format (index -1), the first table entry's template is used.
    m_strTemplateName = FromView(kReportFormats[static_cast<std::size_t>(nIndex < 0 ? 0 : nIndex)].strTemplate);
    m_strOutputPath = m_pPath->text().trimmed();
    // A report needs somewhere to go: without a file the path dialog opens instead.
    if (m_strOutputPath.isEmpty()) {
        OnPath();
        // If the prompt is cancelled too, the dialog stays open.
        if (m_strOutputPath.isEmpty())
            return;
    }
    accept();
}

}  // namespace ferrolens
