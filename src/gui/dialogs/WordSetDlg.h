#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;

namespace ferrolens {

class CPrompts;

// The file name a report is offered under: the data file's path cut before its first ".rbl"
// (nothing when it has none), from its last folder separator on.
QString DefaultReportName(const QString& dataFilePath);

// The output path after a change of format: for a spreadsheet format the path is cut at its
// first ".doc" (".docx" included) and given ".xlsx", for a Word format cut at its first ".xls"
// and given ".docx"; a path without either stays as it is.
QString ReportPathForFormat(const QString& outputPath, bool bExcel);

// "Generate Report": the report format and the file to write it to.
class CWordSetDlg : public QDialog {
    Q_OBJECT
public:
    // dataFilePath: the data file opened last, which names the report by default.
    CWordSetDlg(const QString& dataFilePath, CPrompts& prompts, QWidget* parent = nullptr);

    // After Generate: the file to write and the template of the chosen format.
    const QString& OutputPath() const { return m_strOutputPath; }
    const QString& TemplateName() const { return m_strTemplateName; }

private:
    void OnPath();
    void OnFormatChanged(int nIndex);
    void OnGenerate();
    bool IsExcelFormat() const;

    QString m_strDataFilePath;
    QString m_strOutputPath;
    QString m_strTemplateName;
    CPrompts& m_prompts;
    QLineEdit* m_pPath = nullptr;
    QComboBox* m_pFormat = nullptr;
};

}  // namespace ferrolens
