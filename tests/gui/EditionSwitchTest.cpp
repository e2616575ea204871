// The hand-over between the editions through the main window: View > Chinese (English in the
// Chinese edition), "Config.txt" in the working directory, the save questions of the close and
// the start of the other edition.
#include "app/Edition.h"
#include "app/EditionSwitch.h"
#include "app/FileCommands.h"
#include "app/MainFrame.h"
#include "app/Workspace.h"
#include "grid/GridCtrl.h"
#include "panel/DataGrid.h"
#include "panel/RcPaneDlg.h"
#include "support/DefaultSettings.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <vector>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// The same demo sample that the edit sequence test opens from the source tree.
const QString kDemo = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/demo-job.rbl");

// A main window of the given edition whose edition starts are recorded, not made.
struct St_Program {
    // The edition is set before the frame is made: the frame offers the other one.
    explicit St_Program(EEdition eEdition) : edition((SetCurrentEdition(eEdition), eEdition))
    {
        // Replaces the real start: the path is recorded with forward slashes and bStartSucceeds is
        // returned, so no process runs.
        frame.EditionSwitch().startProgram = [this](const std::filesystem::path& program) {
            started.push_back(QString::fromStdString(program.generic_string()));
            return bStartSucceeds;
        };
        // Shown so the tests can see the switch close the window through isVisible.
        frame.show();
    }
    // Resets the global edition so it doesn't leak into the next test.
    ~St_Program() { SetCurrentEdition(EEdition::English); }

    void Open(const QString& file)
    {
        prompts.AnswerOpenFiles({file});
        frame.FileCommands().OpenDataFiles();
    }
    void Change()
    {
        CGridCtrl& grid = *frame.Panel().Grid().Grid();
        // Row 1, column 1 is raised by one, e.g. 12 becomes 13, so the open file has a change to
        // save; OnGridEndEdit must accept it.
        grid.SetItemText(1, 1, QString::number(grid.GetItemText(1, 1).toInt() + 1));
        QVERIFY(frame.Panel().Grid().OnGridEndEdit(1, 1));
    }
    QStringList ViewMenuTexts() const
    {
        QStringList texts;
        // Matches the menu title exactly, mnemonic included.
        for (QMenu* menu : frame.menuBar()->findChildren<QMenu*>())
            if (menu->title() == QStringLiteral("&View"))
                for (QAction* action : menu->actions())
                    texts << action->text();
        return texts;
    }

    // Declared first, so its initializer, which sets the current edition through the comma
    // operator, runs before workspace and frame are made.
    EEdition edition;
    CWorkspace workspace{DefaultSettings()};
    CScriptedPrompts prompts;
    CMainFrame frame{workspace, prompts};
    QStringList started;
    bool bStartSucceeds = true;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that can't be opened reads as an empty array, so a missing file differs from any
    // non-empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate so shorter content fully replaces an older, longer file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class EditionSwitchTest : public QObject {
    Q_OBJECT

private:
    QString m_oldCurrent;
    std::unique_ptr<QTemporaryDir> m_folder;  // the working directory of each test
    QString Config() const { return m_folder->filePath(QStringLiteral("Config.txt")); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_oldCurrent = QDir::currentPath();
    }
    void init()
    {
        // Each test gets a fresh folder as its working directory, where Config.txt and the started
        // program are looked up.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }
    void cleanup()
    {
        // The old directory is made current again before reset removes the temporary one.
        QDir::setCurrent(m_oldCurrent);
        m_folder.reset();
    }

    void chineseWithNoDataClosesAndStartsTheChineseEdition()
    {
        // Lengths are given explicitly because the expected content starts with a zero byte, which
        // would end the literal early.
        WriteAll(Config(), QByteArray("\x01 and what follows", 18));
        St_Program program(EEdition::English);
        // The English edition offers only the switch to Chinese.
        QVERIFY(!program.frame.Action(QStringLiteral("actionEnglish")));
        QVERIFY(program.ViewMenuTexts().contains(QStringLiteral("&Chinese")));
        QAction* chinese = program.frame.Action(QStringLiteral("actionChinese"));
        QVERIFY(chinese && chinese->isEnabled());

        chinese->trigger();
        QVERIFY(!program.frame.isVisible());
        // The program is named by a relative path, so it is looked up in the working directory.
        QCOMPARE(program.started, QStringList{QStringLiteral("C/Ferrolens_C")});
        // Only the first byte changes.
        QCOMPARE(ReadAll(Config()), QByteArray("\x00 and what follows", 18));
        // No question is asked, since no data is open.
        QVERIFY(program.prompts.Asked().empty());
    }

    void aPlainCloseStartsNothing()
    {
        WriteAll(Config(), QByteArray("\x01", 1));
        St_Program program(EEdition::English);
        QVERIFY(program.frame.close());
        QVERIFY(program.started.isEmpty());
        // A plain close leaves Config.txt as written.
        QCOMPARE(ReadAll(Config()), QByteArray("\x01", 1));
    }

    void cancelAtTheSaveQuestionKeepsTheWindowAndALaterCloseHandsOver()
    {
        WriteAll(Config(), QByteArray("\x01", 1));
        St_Program program(EEdition::English);
        program.Open(kDemo);
        program.Change();

        // Queues Cancel for the save question that the change from Change() brings up.
        program.prompts.AnswerMessage(EPromptAnswer::Cancel, QStringLiteral("Save changes to "));
        program.frame.Action(QStringLiteral("actionChinese"))->trigger();
        QVERIFY(program.frame.isVisible());
        QVERIFY(program.started.isEmpty());
        QVERIFY(program.workspace.bProjectOpen);
        // Recorded for the launcher already, before the close went ahead.
        QCOMPARE(ReadAll(Config()), QByteArray("\x00", 1));

        // Any later close hands over, without choosing "Chinese" again.
        program.prompts.AnswerMessage(EPromptAnswer::No, QStringLiteral("Save changes to "));
        // Answering No lets the close go ahead, and the hand-over chosen earlier still happens.
        QVERIFY(program.frame.close());
        QCOMPARE(program.started, QStringList{QStringLiteral("C/Ferrolens_C")});
        // Every scripted answer must have been used.
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void aMissingConfigIsNotCreated()
    {
        // No Config.txt is written here, so the switch must start the other edition without
        // creating one.
        St_Program program(EEdition::English);
        program.frame.Action(QStringLiteral("actionChinese"))->trigger();
        QVERIFY(!QFile::exists(Config()));
        QCOMPARE(program.started, QStringList{QStringLiteral("C/Ferrolens_C")});
    }

    void theChineseEditionOffersEnglishAndWritesOne()
    {
        WriteAll(Config(), QByteArray("\x00", 1));
        St_Program program(EEdition::Chinese);
        QVERIFY(!program.frame.Action(QStringLiteral("actionChinese")));
        QAction* english = program.frame.Action(QStringLiteral("actionEnglish"));
        QVERIFY(english);
        QVERIFY(program.ViewMenuTexts().contains(english->text()));

        english->trigger();
        QVERIFY(!program.frame.isVisible());
        // The Chinese edition's switch writes the single byte 1.
        QCOMPARE(ReadAll(Config()), QByteArray("\x01", 1));
        QCOMPARE(program.started, QStringList{QStringLiteral("E/Ferrolens_E")});
    }

    void anEditionThatCannotBeStartedIsReportedAndTheWindowClosesAnyway()
    {
        St_Program program(EEdition::English);
        program.bStartSucceeds = false;
        // A failed start must be reported with a message of this text, and the window still
        // closes.
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("The Chinese edition could not be started"));
        program.frame.Action(QStringLiteral("actionChinese"))->trigger();
        QVERIFY(!program.frame.isVisible());
        QCOMPARE(program.started.size(), 1);
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    // The real start: the program named relative to the working directory, which it inherits,
    // and not waited for.
    void theOtherEditionIsStartedInTheWorkingDirectory()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("C")));
        const QString script = m_folder->filePath(QStringLiteral("C/Ferrolens_C"));
        // The script writes its working directory to a temporary file and then renames it, so the
        // marker appears only once it is complete.
        WriteAll(script, "#!/bin/sh\npwd > started.tmp && mv started.tmp started.txt\n");
        // Owner execute permission is needed for the script to be started.
        QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // No St_Program here, so the edition is set by hand and the real start is left in place.
        SetCurrentEdition(EEdition::English);
        CWorkspace workspace{DefaultSettings()};
        CScriptedPrompts prompts;
        CMainFrame frame{workspace, prompts};
        frame.show();
        frame.Action(QStringLiteral("actionChinese"))->trigger();
        QVERIFY(!frame.isVisible());
        QVERIFY(prompts.Asked().empty());

        const QString marker = m_folder->filePath(QStringLiteral("started.txt"));
        // Waits up to ten seconds, because the close doesn't wait for the started program.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        // Both paths are made canonical, since the temporary folder's path may run through
        // symbolic links.
        QCOMPARE(QDir(QString::fromUtf8(ReadAll(marker).trimmed())).canonicalPath(),
                 QDir(m_folder->path()).canonicalPath());
    }
};

QTEST_MAIN(EditionSwitchTest)
#include "EditionSwitchTest.moc"
