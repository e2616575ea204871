// The report dialog and the "Word Report" command, driven through the main window.
#include "app/FileCommands.h"
#include "app/MainFrame.h"
#include "app/PathConversion.h"
#include "app/ReportCommands.h"
#include "app/Workspace.h"
#include "dialogs/WordSetDlg.h"
#include "reports/ExcelWorkbook.h"
#include "reports/WordDocument.h"
#include "support/DefaultSettings.h"
#include "support/MainWindowProgram.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// Tests the report naming helpers, the report settings dialog with scripted prompts, and the Word
// Report action run through the main window over the demo job. Dialog tests build CWordSetDlg
// directly. Command tests build St_Program, open the demo job through the file commands, and queue
// each expected prompt answer before triggering the action. The action runs the dialog modally, so
// WhenReportDialogOpens schedules the form filling to run inside that dialog's event loop. Reports
// are written into a temporary folder that is removed together with the test object.
const QString kDemo = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/demo-job.rbl");

struct St_Program : St_MainWindowProgram {
    // Templates are looked up from programFolder, so every program points it into the source tree.
    St_Program()
    {
        // The templates lie in the folder above the edition's.
        frame.ReportCommands().programFolder = std::filesystem::path(FERROLENS_TEMPLATE_DIR) / "E";
    }
    void Open(const QString& file)
    {
        // The file dialog answer is queued first, because OpenDataFiles asks for its files through
        // the prompts.
        prompts.AnswerOpenFiles({file});
        frame.FileCommands().OpenDataFiles();
    }
};

// Fills the report dialog when it comes up: the format, then the typed path, then Generate.
void WhenReportDialogOpens(const QString& format, const QString& path)
{
    // A zero-delay timer fires once the modal dialog's event loop is running, so this must be
    // called before triggering the action that opens the dialog.
    QTimer::singleShot(0, [format, path] {
        auto* dialog = qobject_cast<CWordSetDlg*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->findChild<QComboBox*>(QStringLiteral("format"))->setCurrentText(format);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("outputPath"));
        edit->clear();
        // The field is cleared, then typed key by key, so the edit goes through the same path as a
        // user's typing.
        QTest::keyClicks(edit, path);
        // Generate accepts the dialog and lets the action continue.
        dialog->findChild<QPushButton*>(QStringLiteral("generate"))->click();
    });
}

}  // namespace

class ReportCommandsTest : public QObject {
    Q_OBJECT

private:
    // Holds the written reports; everything in it is deleted along with the test object.
    QTemporaryDir m_scratch;

private slots:
    void initTestCase()
    {
        // Test mode redirects standard locations to test folders, so the run leaves the user's own
        // folders alone.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_scratch.isValid());
    }

    void defaultNameIsTheDataFileBeforeItsFirstRbl()
    {
        // The name is the text between the last separator before the first .rbl and that .rbl, so
        // a.rbl.d/job.rbl gives a. With no .rbl, or no path at all, the result is empty.
        QCOMPARE(DefaultReportName(QStringLiteral("/data/site/job.rbl")), QStringLiteral("job"));
        QCOMPARE(DefaultReportName(QStringLiteral("/data/a.rbl.d/job.rbl")), QStringLiteral("a"));
        QCOMPARE(DefaultReportName(QStringLiteral("/data/job.dat")), QString());
        QCOMPARE(DefaultReportName(QString()), QString());
    }

    void formatChangeRewritesTheExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("excel");
        QTest::addColumn<QString>("expected");
        // Each row gives a path, whether Excel is chosen and the expected path; everything from
        // the first .doc or .xls on is replaced by the chosen kind's extension.
        QTest::newRow("docx to xlsx") << "/r/a.docx" << true << "/r/a.xlsx";
        QTest::newRow("xlsx to docx") << "/r/a.xlsx" << false << "/r/a.docx";
        QTest::newRow("typed doc") << "/r/a.doc" << true << "/r/a.xlsx";
        QTest::newRow("typed xls") << "/r/a.xls" << false << "/r/a.docx";
        // The first occurrence decides, even in a folder name.
        QTest::newRow("folder a.docs") << "/r/a.docs/b.doc" << true << "/r/a.xlsx";
        QTest::newRow("same kind") << "/r/a.xlsx" << true << "/r/a.xlsx";
        QTest::newRow("no extension") << "/r/a" << true << "/r/a";
    }
    void formatChangeRewritesTheExtension()
    {
        QFETCH(QString, path);
        QFETCH(bool, excel);
        QFETCH(QString, expected);
        QCOMPARE(ReportPathForFormat(path, excel), expected);
    }

    void dialogPathFormatAndButtons()
    {
        CScriptedPrompts prompts;
        CWordSetDlg dialog(QStringLiteral("/data/job.rbl"), prompts);
        auto* format = dialog.findChild<QComboBox*>(QStringLiteral("format"));
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("outputPath"));
        // The dialog opens with six formats, Report1 selected and an empty path.
        QCOMPARE(format->count(), 6);
        QCOMPARE(format->currentText(), QStringLiteral("Report1"));
        QVERIFY(edit->text().isEmpty());

        // Path offers the data file's name with the filter of the chosen kind.
        format->setCurrentText(QStringLiteral("ExcelE"));
        prompts.AnswerSaveFile(QStringLiteral("/out/job.xlsx"));
        // The path button asks for a save file named after the data file, with the chosen kind's
        // filter and overwrite confirmation.
        dialog.findChild<QPushButton*>(QStringLiteral("path"))->click();
        QCOMPARE(prompts.Asked().back().strSuggested, QStringLiteral("job"));
        QVERIFY(prompts.Asked().back().strFilter.startsWith(QStringLiteral("Data Files (*.xlsx)")));
        QVERIFY(prompts.Asked().back().bConfirmOverwrite);
        QCOMPARE(edit->text(), QStringLiteral("/out/job.xlsx"));
        // Switching back to a Word format rewrites the extension of the path already in the field.
        format->setCurrentText(QStringLiteral("Report2"));
        QCOMPARE(edit->text(), QStringLiteral("/out/job.docx"));

        // A typed path is taken as it stands; Generate names the format's template.
        edit->setText(QStringLiteral("typed.docx"));
        dialog.findChild<QPushButton*>(QStringLiteral("generate"))->click();
        // With a path set, Generate accepts the dialog, and the template is the format name with
        // .docx.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.OutputPath(), QStringLiteral("typed.docx"));
        QCOMPARE(dialog.TemplateName(), QStringLiteral("Report2.docx"));
    }

    void dialogWithoutPathAsksForOneAndCloseCancels()
    {
        CScriptedPrompts prompts;
        CWordSetDlg dialog(QString(), prompts);
        dialog.show();
        // An empty save answer leaves no path, so Generate keeps the dialog open.
        prompts.AnswerSaveFile(QString());
        dialog.findChild<QPushButton*>(QStringLiteral("generate"))->click();
        QVERIFY(dialog.isVisible());  // nowhere to write: still open
        QCOMPARE(prompts.Asked().back().strSuggested, QString());
        // Close rejects the dialog.
        dialog.findChild<QPushButton*>(QStringLiteral("close"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void wordReportNeedsAProject()
    {
        St_Program program;
        // Without a project, the action shows the message and then offers File Open, which is
        // answered here with no files.
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Please open a project!")).AnswerOpenFiles({});
        program.frame.Action(QStringLiteral("actionWordReport"))->trigger();
        QCOMPARE(program.prompts.CountOf(EPromptKind::OpenFiles), 1);
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void reportIsMadeAnnouncedAndOpened()
    {
        St_Program program;
        program.Open(kDemo);
        // Typed without an extension: the format's is added.
        const QString output = m_scratch.filePath(QStringLiteral("site-report"));
        // The notice is queued before the action runs, because the dialog fill happens inside the
        // triggered call.
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("A report has been generated!"));
        WhenReportDialogOpens(QStringLiteral("Report3"), output);
        program.frame.Action(QStringLiteral("actionWordReport"))->trigger();
        QVERIFY(program.prompts.VerifyAllAnswered());
        QCOMPARE(program.prompts.Messages().back().strCaption, QStringLiteral("Notice"));
        const std::filesystem::path written = PathFromQString(output + QStringLiteral(".docx"));
        // After the notice, the action asks to open the written document at the path with .docx
        // added.
        QCOMPARE(program.prompts.Asked().back().eKind, EPromptKind::OpenDocument);
        QCOMPARE(program.prompts.Asked().back().folder, written);
        CWordDocument document;
        // Opening the file as a Word document shows that a real report was written.
        QVERIFY(document.OpenFile(written).IsOk());
    }

    void existingWorkbookAsksBeforeItIsReplaced()
    {
        St_Program program;
        program.Open(kDemo);
        const QString output = m_scratch.filePath(QStringLiteral("existing.xlsx"));
        // An earlier file with the content old occupies the output path.
        QFile old(output);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();

        // Cancel, then no other file: nothing is made and the old file stays.
        program.prompts.AnswerMessage(EPromptAnswer::Cancel, QStringLiteral("File already exists,  replaced?"))
            .AnswerSaveFile(QString());
        // ExcelE targets the same .xlsx path, so the replace question comes up.
        WhenReportDialogOpens(QStringLiteral("ExcelE"), output);
        program.frame.Action(QStringLiteral("actionWordReport"))->trigger();
        QVERIFY(program.prompts.VerifyAllAnswered());
        // No document is opened, and the old bytes remain.
        QCOMPARE(program.prompts.CountOf(EPromptKind::OpenDocument), 0);
        QFile check(output);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("old"));
        check.close();

        // OK replaces it.
        program.prompts.Reset();
        // Reset starts a fresh script for the second run.
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("File already exists,  replaced?"))
            .AnswerMessage(EPromptAnswer::Ok, QStringLiteral("A report has been generated!"));
        WhenReportDialogOpens(QStringLiteral("Excel2E"), output);
        program.frame.Action(QStringLiteral("actionWordReport"))->trigger();
        QVERIFY(program.prompts.VerifyAllAnswered());
        CExcelWorkbook workbook;
        // The replaced file now opens as a workbook.
        QVERIFY(workbook.OpenFile(PathFromQString(output)).IsOk());
    }

    void missingTemplateIsNamedAndNothingIsWritten()
    {
        St_Program program;
        // programFolder points into the scratch folder, where no template exists.
        program.frame.ReportCommands().programFolder = PathFromQString(m_scratch.filePath(QStringLiteral("E")));
        program.Open(kDemo);
        const QString output = m_scratch.filePath(QStringLiteral("missing-template.docx"));
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Report1.docx"));
        WhenReportDialogOpens(QStringLiteral("Report1"), output);
        program.frame.Action(QStringLiteral("actionWordReport"))->trigger();
        // The critical message names the template that was not found.
        QCOMPARE(program.prompts.Messages().back().eIcon, EPromptIcon::Critical);
        // No output file is created, and no document is opened.
        QVERIFY(!QFile::exists(output));
        QCOMPARE(program.prompts.CountOf(EPromptKind::OpenDocument), 0);
    }
};

QTEST_MAIN(ReportCommandsTest)
#include "ReportCommandsTest.moc"
