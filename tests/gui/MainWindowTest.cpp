// The main window's command flows, driven with scripted answers and without a display.
#include "app/FerrolensView.h"
#include "app/FileCommands.h"
#include "app/FolderBar.h"
#include "app/MainFrame.h"
#include "app/PathConversion.h"
#include "app/PrintCommands.h"
#include "app/Workspace.h"
#include "graph/RcWaveWindowWnd.h"
#include "grid/GridCtrl.h"
#include "panel/DataGrid.h"
#include "panel/RcPaneDlg.h"
#include "render/PrintDocument.h"
#include "settings/SettingsIo.h"
#include "support/DefaultSettings.h"
#include "support/MainWindowProgram.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// Sample files are read straight from the source tree. Tests that save back to the opened file
// first copy the sample into the scratch folder with Copy.
const QString kSamples = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/");
// The member counts noted here drive the size checks below. For example, demo plus precast gives 9
// + 5 = 14 members, and six precast files give 6 × 5 = 30.
const QString kDemo = kSamples + QStringLiteral("demo-job.rbl");        // 9 members
const QString kPrecast = kSamples + QStringLiteral("precast-yard.rbl");  // 5 members

// A main window over a fresh workspace, with scripted prompts.
struct St_Program : St_MainWindowProgram {
    // A change of the data as the user makes it: a new thickness typed into the first row.
    void Change()
    {
        // Cell (1, 1) gets its old value plus one, so the new text always differs from the old and
        // counts as a change.
        CGridCtrl& grid = *frame.Panel().Grid().Grid();
        const int nOld = grid.GetItemText(1, 1).toInt();
        grid.SetItemText(1, 1, QString::number(nOld + 1));
        // OnGridEndEdit is called directly because no real edit session runs here. It must report
        // success, and the change must clear bSaved, which the save and close tests that call
        // Change rely on.
        QVERIFY(frame.Panel().Grid().OnGridEndEdit(1, 1));
        QVERIFY(!workspace.bSaved);
    }
};

// Files may grow to nBytes only while this lives, as on a nearly full disk: a write beyond
// fails ("File too large") instead of ending the program.
class CFileSizeLimit {
public:
    // Only the soft limit (rlim_cur) is lowered; the hard limit is kept from the old value, so the
    // destructor can put the old limits back. SIGXFSZ is ignored first because, by default, a
    // process that writes past RLIMIT_FSIZE is ended by that signal. With the signal ignored, the
    // write fails with EFBIG instead. m_bSet ends true only if both getrlimit and setrlimit
    // succeeded.
    explicit CFileSizeLimit(rlim_t nBytes)
    {
        m_bSet = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = nBytes;
        m_bSet = m_bSet && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is restored only when the constructor changed it. The old SIGXFSZ handler is
    // always restored, since the constructor replaced it whether or not the limit was set.
    ~CFileSizeLimit()
    {
        if (m_bSet)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool IsSet() const { return m_bSet; }

private:
    // Limits in force before construction, which the destructor puts back.
    rlimit m_old = {};
    // Handler returned by std::signal in the constructor; it stays SIG_DFL until then.
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_bSet = false;
};

// Reads the whole file as raw bytes for byte-for-byte comparisons. A file that cannot be opened
// gives an empty string.
std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Scratch folder that QTemporaryDir removes, with its contents, when the test object is
    // destroyed. The files the tests write go under it.
    QTemporaryDir m_scratch;

    // A copy of a sample in the scratch folder, so saves do not touch the repository.
    QString Copy(const QString& sample, const QString& name)
    {
        // Any earlier file of that name is removed first, because QFile::copy does not overwrite
        // an existing target. The owner read/write permissions make the copy writable whatever the
        // sample's permissions are.
        const QString target = m_scratch.filePath(name);
        QFile::remove(target);
        QFile::copy(sample, target);
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test-specific locations, so what the program stores
        // there stays out of the user's own. This includes the recent-files list that a later test
        // reads back.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_scratch.isValid());
    }

    // Both files land in one center, so the two DataCenterList entries compare equal. The demo's 9
    // members come first (tree items 0–8) and the precast members follow, which is why item 9 is a
    // precast member. strFilePath names the file read last.
    void openingTwoFilesPutsTheirMembersInOrderIntoOneCenter()
    {
        St_Program program;
        program.Open({kDemo, kPrecast});
        QVERIFY(program.workspace.bProjectOpen);
        QCOMPARE(program.workspace.DataCenterList.size(), std::size_t{2});
        QCOMPARE(program.workspace.DataCenterList[0], program.workspace.DataCenterList[1]);
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{14});
        QCOMPARE(QString::fromStdString(program.Center().strFilePath), kPrecast);
        QCOMPARE(program.Tree().topLevelItemCount(), 14);
        QCOMPARE(program.Tree().topLevelItem(0)->text(0), QStringLiteral("三层楼板 B-C/2-3"));
        QCOMPARE(program.Tree().topLevelItem(9)->text(0), QStringLiteral("预制墙板 YWQ-1"));
        QCOMPARE(program.Tree().currentItem(), program.Tree().topLevelItem(0));
        // The graph window shows member 0, matching the current tree item.
        QCOMPARE(program.frame.View().GraphWindow().nGJIndex, 0);
        // Nothing has been changed yet.
        QVERIFY(program.workspace.bSaved);
        QVERIFY(!program.frame.isWindowModified());
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    // Seven paths are given, but only six files are read: 6 × 5 = 30 members. The refusal is shown
    // once with the caption "Notice" and answered with Ok.
    void noMoreThanSixFilesAreOpened()
    {
        St_Program program;
        QStringList seven;
        for (int i = 0; i < 7; ++i)
            seven << kPrecast;
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("No more than 6 files can be opened"));
        program.Open(seven);
        QCOMPARE(program.workspace.DataCenterList.size(), std::size_t{6});
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{30});
        QCOMPARE(program.prompts.Messages().front().strCaption, QStringLiteral("Notice"));
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    // Each answer is queued before the command that asks for it, in the order the program will
    // ask.
    void theOpenQuestionCanCancelDeclineOrSave()
    {
        St_Program program;
        program.Open({kDemo});
        program.Change();

        // Cancel: nothing changes and no open dialog follows.
        program.prompts.AnswerMessage(EPromptAnswer::Cancel, QStringLiteral("Save changes to demo-job.rbl ?"));
        program.frame.FileCommands().OpenDataFiles();
        // The question about unsaved changes is itself the last message, with the caption "Open
        // file". Cancel stops there, so the data and the open project stay.
        QCOMPARE(program.prompts.Messages().back().strCaption, QStringLiteral("Open file"));
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{9});
        QVERIFY(program.workspace.bProjectOpen);

        // No, then a cancelled open dialog: the data stay, but count as closed.
        program.prompts.AnswerMessage(EPromptAnswer::No).AnswerOpenFiles({});
        program.frame.FileCommands().OpenDataFiles();
        QVERIFY(!program.workspace.bProjectOpen);
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{9});
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Please open a project!"));
        program.frame.FileCommands().SaveDataFile();

        // Yes saves to a file of the user's choice, a new one too, before the next open.
        program.Open({kDemo});
        program.Change();
        const QString saved = m_scratch.filePath(QStringLiteral("saved-before-open.rbl"));
        QFile::remove(saved);
        program.prompts.AnswerMessage(EPromptAnswer::Yes).AnswerSaveFile(saved).AnswerOpenFiles({kPrecast});
        program.frame.FileCommands().OpenDataFiles();
        QVERIFY(QFile::exists(saved));
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{5});
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    // Without a project, Save and Save As each show the same notice. The first of them carries the
    // caption "Ferrolens".
    void saveAndSaveAs()
    {
        St_Program program;
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Please open a project!"))
            .AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Please open a project!"));
        program.frame.FileCommands().SaveDataFile();
        program.frame.FileCommands().SaveDataFileAs();
        QCOMPARE(program.prompts.Messages().front().strCaption, QStringLiteral("Ferrolens"));

        // The copy is deleted right after opening, so its reappearance proves that a save wrote
        // it. Save with nothing changed must not recreate it.
        const QString file = Copy(kDemo, QStringLiteral("save.rbl"));
        program.Open({file});
        QFile::remove(file);
        // Nothing changed since the open: Save writes nothing.
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(!QFile::exists(file));
        program.Change();
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(QFile::exists(file));
        QVERIFY(program.workspace.bSaved);
        QVERIFY(!program.frame.isWindowModified());

        // Nothing changed since: Save writes nothing.
        QFile::remove(file);
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(!QFile::exists(file));

        // Save As still offers its dialog, so a copy can be kept under another name.
        const QString copy = m_scratch.filePath(QStringLiteral("copy.rbl"));
        program.prompts.AnswerSaveFile(copy);
        program.frame.FileCommands().SaveDataFileAs();
        QVERIFY(QFile::exists(copy));
        QCOMPARE(QString::fromStdString(program.Center().strFilePath), file);

        // A change after the save makes Save write again.
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Delete the selected member?"));
        program.frame.Panel().OnRemoveMember();
        QVERIFY(!program.workspace.bSaved);
        QVERIFY(program.frame.isWindowModified());
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(QFile::exists(file));
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void aFailedSaveSaysWhyAndKeepsTheDataUnsaved()
    {
        St_Program program;
        program.Open({Copy(kDemo, QStringLiteral("failing.rbl"))});
        program.Change();
        // The path is pointed into a folder that does not exist, so the write fails. The message
        // must name the file, bSaved must stay false, and all 9 members must stay in memory.
        program.Center().strFilePath = m_scratch.filePath(QStringLiteral("no-such-folder/failing.rbl")).toStdString();
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("could not be saved"));
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(!program.workspace.bSaved);
        QVERIFY(program.prompts.MessageTexts().back().contains(QStringLiteral("failing.rbl")));
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{9});
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    // Names reached as bytes (command line, a dropped file) open and save under those very
    // bytes, even where Qt can only show them with U+FFFD.
    void namesThatAreNotUtf8AreOpenedAndSavedByTheirBytes()
    {
        namespace fs = std::filesystem;
        // The two names differ only in one byte that is not valid UTF-8. Qt shows both the same
        // way, with U+FFFD, as the title check at 282 and the comment at 288 rely on.
        // PathFromQString gives std::filesystem paths, so the raw bytes are kept.
        const fs::path folder = PathFromQString(m_scratch.path()) / "latin1";
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = folder / "caf\xe9.rbl";
        fs::copy_file(PathFromQString(kDemo), file);
        fs::copy_file(PathFromQString(kPrecast), folder / "caf\xe8.rbl");
        const std::string before = ReadBytes(file);

        // Runs twice: first opening by a path passed directly, then by a dropped URL. Each pass
        // ends by restoring the file from the sample, so the later "bytes changed" check means
        // something in both passes.
        for (const bool bDropped : {false, true}) {
            St_Program program;
            if (bDropped) {
                QMimeData data;
                // The raw bytes of the path are percent-encoded (keeping '/'), so the URL carries
                // the exact bytes rather than a decoded string. The encoded text is plain ASCII,
                // so fromLatin1 loses nothing.
                data.setUrls({QUrl(QStringLiteral("file://") +
                                   QString::fromLatin1(QByteArray::fromStdString(file.string()).toPercentEncoding("/")))});
                QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&program.frame, &enter);
                // The drag-enter event must be accepted, so both steps of a drop are checked, not
                // only the drop itself.
                QVERIFY(enter.isAccepted());
                QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(&program.frame, &drop);
            } else {
                program.frame.FileCommands().OpenDataFiles(std::vector<fs::path>{file});
            }
            QVERIFY2(program.workspace.bProjectOpen, bDropped ? "dropped" : "named");
            QCOMPARE(program.Center().strFilePath, file.string());
            QCOMPARE(program.Center().vecGJData.size(), std::size_t{9});
            // "[*]" is Qt's placeholder for the window-modified mark. The rest of the title is the
            // file name as Qt shows it.
            QCOMPARE(program.frame.windowTitle(), QStringLiteral("caf\uFFFD.rbl[*] - Ferrolens"));

            program.Change();
            program.frame.FileCommands().SaveDataFile();
            QVERIFY(program.workspace.bSaved);
            // The save wrote to the file with the exact original bytes, because its contents now
            // differ from the copy taken before the pass.
            QVERIFY(ReadBytes(file) != before);
            // The other file whose name Qt shows the same way is untouched.
            QCOMPARE(ReadBytes(folder / "caf\xe8.rbl"), ReadBytes(PathFromQString(kPrecast)));
            // The folder must still hold exactly the two original names, so the save created no
            // third file under a decoded name.
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(folder))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            QCOMPARE(names, (std::vector<std::string>{"caf\xe8.rbl", "caf\xe9.rbl"}));
            QVERIFY(program.prompts.VerifyAllAnswered());
            fs::copy_file(PathFromQString(kDemo), file, fs::copy_options::overwrite_existing);
        }

        // The recent-files list opens it again by its bytes, not the other file shown alike.
        St_Program again;
        QAction* first = nullptr;
        for (QMenu* menu : again.frame.findChildren<QMenu*>())
            if (menu->title() == QStringLiteral("Recent &Files") && !menu->actions().isEmpty())
                first = menu->actions().front();
        QVERIFY(first);
        first->trigger();
        QCOMPARE(again.Center().strFilePath, file.string());
        QCOMPARE(again.Center().vecGJData.size(), std::size_t{9});
        // Qt's own removal of the scratch folder cannot reach these names either.
        fs::remove_all(folder);
    }

    // A name from a file dialog that Qt could not decode would lead to another file (two such
    // names even to the same one): it is refused with the reason. UTF-8 names go through.
    void dialogNamesQtCouldNotDecodeAreRefused()
    {
        // A path holding U+FFFD itself is what a file dialog gives for a name Qt could not decode.
        // Opening it is refused, and the message shows the path with native separators.
        St_Program program;
        const QString undecodable = m_scratch.filePath(QStringLiteral("caf\uFFFD.rbl"));
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("is not UTF-8"));
        program.Open({undecodable});
        QVERIFY(!program.workspace.bProjectOpen);
        QVERIFY(program.prompts.MessageTexts().back().contains(QDir::toNativeSeparators(undecodable)));

        program.Open({Copy(kDemo, QStringLiteral("dialog.rbl"))});
        program.Change();
        // Save As to that same name is refused too. bSaved stays false, and no file under that
        // name appears on disk.
        program.prompts.AnswerSaveFile(undecodable).AnswerMessage(EPromptAnswer::Ok, QStringLiteral("is not UTF-8"));
        program.frame.FileCommands().SaveDataFileAs();
        QVERIFY(!program.workspace.bSaved);
        QVERIFY(!std::filesystem::exists(PathFromQString(undecodable)));

        // A valid UTF-8 name goes through. The file on disk is named by the UTF-8 bytes of "é",
        // which are checked directly.
        const QString accented = m_scratch.filePath(QStringLiteral("café.rbl"));
        QFile::remove(accented);
        program.prompts.AnswerSaveFile(accented);
        program.frame.FileCommands().SaveDataFileAs();
        QVERIFY(program.workspace.bSaved);
        QVERIFY(std::filesystem::exists(PathFromQString(m_scratch.path()) / "caf\xc3\xa9.rbl"));
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void removingMembersKeepsTreeAndSelectionInStep()
    {
        St_Program program;
        program.Open({kDemo});
        QTreeWidget& tree = program.Tree();

        // Cancel on the delete question leaves all 9 members and keeps member 4 current.
        tree.setCurrentItem(tree.topLevelItem(4));
        program.prompts.AnswerMessage(EPromptAnswer::Cancel, QStringLiteral("Delete the selected member? "));
        program.frame.Panel().OnRemoveMember();
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{9});
        QCOMPARE(program.Center().nCurGJ, 4);

        // A line item of the member is selected: the whole member goes, the previous one becomes current.
        tree.setCurrentItem(tree.topLevelItem(4)->child(0));
        program.prompts.AnswerMessage(EPromptAnswer::Ok);
        program.frame.Panel().OnRemoveMember();
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{8});
        QCOMPARE(tree.topLevelItemCount(), 8);
        QCOMPARE(program.Center().nCurGJ, 3);
        // The current line stays as it was, so the same line of the new current member is selected.
        QCOMPARE(program.Center().nCurLine, 0);
        QCOMPARE(tree.currentItem(), tree.topLevelItem(3)->child(0));

        // Removing the first member makes the next one current.
        const QString second = tree.topLevelItem(1)->text(0);
        tree.setCurrentItem(tree.topLevelItem(0));
        program.prompts.AnswerMessage(EPromptAnswer::Ok);
        program.frame.Panel().OnRemoveMember();
        QCOMPARE(program.Center().nCurGJ, 0);
        QCOMPARE(tree.topLevelItem(0)->text(0), second);
        QCOMPARE(program.frame.View().GraphWindow().nGJIndex, 0);
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void addedMembersAreAppendedToTheTree()
    {
        St_Program program;
        program.Open({kDemo});
        // The add dialog is replaced so that none appears. The lambda appends copies of members 0
        // and 1 to the target center and returns those two. The tree grows from 9 to 11, with item
        // 10 being the copy of member 1, while member 2 stays current and the data count as
        // unsaved.
        program.frame.Panel().runAddMemberDialog = [&program](int nTarget) {
            CGJDataCenterRC& center = *program.workspace.DataCenterList[static_cast<std::size_t>(nTarget)];
            std::vector<St_GJData> added = {center.vecGJData[0], center.vecGJData[1]};
            center.vecGJData.insert(center.vecGJData.end(), added.begin(), added.end());
            return added;
        };
        program.Tree().setCurrentItem(program.Tree().topLevelItem(2));
        program.frame.Panel().OnAddMember();
        QCOMPARE(program.Tree().topLevelItemCount(), 11);
        QCOMPARE(program.Tree().topLevelItem(10)->text(0), program.Tree().topLevelItem(1)->text(0));
        QCOMPARE(program.Center().nCurGJ, 2);
        QVERIFY(!program.workspace.bSaved);
    }

    void selectingALineOfAnotherMemberStoresTheFieldsFirst()
    {
        St_Program program;
        program.Open({kDemo});
        int nStored = 0;
        int nStoredFrom = -1;
        program.frame.Panel().storeMemberFields = [&] {
            ++nStored;
            nStoredFrom = program.Center().nCurGJ;
        };
        QTreeWidgetItem* line = program.Tree().topLevelItem(2)->child(1);
        program.Tree().setCurrentItem(line);
        QCOMPARE(nStored, 1);
        QCOMPARE(nStoredFrom, 0);
        QCOMPARE(program.Center().nCurGJ, 2);
        QCOMPARE(program.Center().nCurLine, 1);
        QCOMPARE(program.frame.Panel().nSelLine, 1);
        QCOMPARE(program.frame.View().GraphWindow().nGJIndex, 2);
        QCOMPARE(program.frame.View().GraphWindow().nLineIndex, 1);

        // Another line of the same member: nothing to store.
        program.Tree().setCurrentItem(program.Tree().topLevelItem(2)->child(0));
        QCOMPARE(nStored, 1);
    }

    void closingWithUnsavedChangesAsks()
    {
        St_Program program;
        // The window is shown so that close() goes through the normal close path and isVisible()
        // means something. Cancel keeps the window open, and the Close action asks the same
        // question.
        program.frame.show();
        program.Open({kDemo});
        program.Change();
        program.prompts.AnswerMessage(EPromptAnswer::Cancel, QStringLiteral("Save changes to "));
        QVERIFY(!program.frame.close());
        QVERIFY(program.frame.isVisible());

        // The Close command asks the same.
        program.prompts.AnswerMessage(EPromptAnswer::Cancel, QStringLiteral("Save changes to "));
        program.frame.Action(QStringLiteral("actionClose"))->trigger();
        QVERIFY(program.frame.isVisible());

        // No lets the window close without saving. The last message shown carries the caption
        // "Notice".
        program.prompts.AnswerMessage(EPromptAnswer::No);
        QVERIFY(program.frame.close());
        QCOMPARE(program.prompts.Messages().back().strCaption, QStringLiteral("Notice"));
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void openingAndClosingWithoutChangesAsksNothing()
    {
        St_Program program;
        program.frame.show();
        // Two opens and a close with no change in between must show no message at all.
        program.Open({kDemo});
        // Another open asks nothing either, and the title has no unsaved mark.
        program.Open({kPrecast});
        QVERIFY(!program.frame.isWindowModified());
        QVERIFY(program.frame.close());
        QVERIFY(program.prompts.Messages().empty());

        // Undoing a change back to the opened state counts as nothing to save again.
        St_Program again;
        again.Open({kDemo});
        again.Change();
        // Undoing the only change returns the undo stack to the opened state, and bSaved becomes
        // true again.
        again.workspace.UndoStack().undo();
        QVERIFY(again.workspace.bSaved);
    }

    void severalOpenFilesAreSavedTogetherAfterOneQuestion()
    {
        St_Program program;
        program.frame.show();
        const QString first = Copy(kDemo, QStringLiteral("merge-a.rbl"));
        const QString second = Copy(kPrecast, QStringLiteral("merge-b.rbl"));
        program.Open({first, second});
        program.Change();
        // The second file's contents before any save, so its size can be checked after the Cancel.
        const QByteArray secondBefore = [&] {
            QFile file(second);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();

        // Cancel writes nothing.
        program.prompts.AnswerMessage(EPromptAnswer::Cancel,
                                      QStringLiteral("The members of all 2 open files will be saved together into"));
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(!program.workspace.bSaved);
        QCOMPARE(QFileInfo(second).size(), secondBefore.size());

        // OK writes all 14 members into the file read last; the question is not asked again.
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("merge-b.rbl"));
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(program.workspace.bSaved);
        QCOMPARE(QFileInfo(second).size(), 4096 + 14 * 16384);
        program.Change();
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(program.workspace.bSaved);

        // Closing asks once for both files.
        program.Change();
        // The close asks one question covering both files. Only three messages are shown in total:
        // the cancelled merge question, the accepted one, and this close question.
        program.prompts.AnswerMessage(EPromptAnswer::No, QStringLiteral("Save changes to "));
        QVERIFY(program.frame.close());
        QCOMPARE(program.prompts.Messages().size(), std::size_t{3});
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void commandsNeedingAProjectSaySo()
    {
        // Generate Bitmap without a project shows the notice and then offers the open dialog. The
        // dialog is answered with an empty list, so no project opens.
        St_Program program;
        // Generate Bitmap without a project: the notice, then File Open (cancelled here).
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Please open a project!")).AnswerOpenFiles({});
        program.frame.Action(QStringLiteral("actionGenerateBitmap"))->trigger();
        QVERIFY(!program.workspace.bProjectOpen);
        QVERIFY(program.prompts.VerifyAllAnswered());
        // Print Preview and Export PDF without a project: the notice and nothing else.
        for (const char* name : {"actionPrintPreview", "actionExportPdf"}) {
            program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Please open a project!"));
            program.frame.Action(QString::fromLatin1(name))->trigger();
            QVERIFY2(program.prompts.VerifyAllAnswered(), name);
        }
    }

    void removingAndAddingMembersCanBeUndoneAndRedone()
    {
        St_Program program;
        const QString file = Copy(kDemo, QStringLiteral("undo.rbl"));
        program.Open({file});
        // Save right after the open leaves bSaved true. This is the state the undo below must
        // return to. The members are copied here for an exact comparison after Undo.
        program.frame.FileCommands().SaveDataFile();
        QVERIFY(program.workspace.bSaved);
        const std::vector<St_GJData> original = program.Center().vecGJData;

        program.Tree().setCurrentItem(program.Tree().topLevelItem(3));
        program.prompts.AnswerMessage(EPromptAnswer::Ok);
        program.frame.Panel().OnRemoveMember();
        QCOMPARE(program.Tree().topLevelItemCount(), 8);
        QVERIFY(!program.workspace.bSaved);

        // Undo brings the member back (as evaluated when shown) and, being the saved state, clears the mark.
        program.frame.Action(QStringLiteral("actionUndo"))->trigger();
        QCOMPARE(program.Center().vecGJData.size(), original.size());
        QVERIFY(program.Center().vecGJData == original);
        QCOMPARE(program.Tree().topLevelItemCount(), 9);
        QCOMPARE(program.Tree().topLevelItem(3)->text(0), QStringLiteral("Wall Q-2 east"));
        QVERIFY(program.workspace.bSaved);
        QVERIFY(!program.frame.isWindowModified());

        // Redo removes member 3 again and makes member 2, the one before it, current.
        program.frame.Action(QStringLiteral("actionRedo"))->trigger();
        QCOMPARE(program.Center().vecGJData.size(), std::size_t{8});
        QCOMPARE(program.Tree().topLevelItemCount(), 8);
        QCOMPARE(program.Center().nCurGJ, 2);
        QVERIFY(!program.workspace.bSaved);

        // This add hook appends one copy of member 0, so the tree goes from 8 to 9, and Undo takes
        // it back to 8.
        program.frame.Panel().runAddMemberDialog = [&program](int nTarget) {
            CGJDataCenterRC& center = *program.workspace.DataCenterList[static_cast<std::size_t>(nTarget)];
            std::vector<St_GJData> added = {center.vecGJData[0]};
            center.vecGJData.push_back(added.front());
            return added;
        };
        program.frame.Panel().OnAddMember();
        QCOMPARE(program.Tree().topLevelItemCount(), 9);
        program.frame.Action(QStringLiteral("actionUndo"))->trigger();
        QCOMPARE(program.Tree().topLevelItemCount(), 8);
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void printPreviewShowsEveryPageOfThePrintout()
    {
        St_Program program;
        program.Open({kDemo});
        // The expected count comes from the printout itself. It must be more than 9, the demo's
        // member count.
        const int nExpected = CountPrintPages(program.Center());
        QVERIFY(nExpected > 9);
        int nShown = -1;
        bool bFlagWhileOpen = false;
        bool bMainWindowStayed = false;
        CPrintCommands& printing = program.frame.PrintCommands();
        // The preview dialog is only reachable once it is open, so the zero-delay timer queued on
        // it fires inside the preview's own event loop. The checks follow trigger() directly, so
        // all of this ran before trigger() returned. updatePreview makes the pages exist before
        // pageCount is read. close() returning false shows the main window stayed while the
        // preview ended.
        connect(&printing, &CPrintCommands::previewOpened, this, [&](QPrintPreviewDialog* preview) {
            QTimer::singleShot(0, preview, [&, preview] {
                auto* pages = preview->findChild<QPrintPreviewWidget*>();
                if (pages) {
                    pages->updatePreview();
                    nShown = pages->pageCount();
                }
                bFlagWhileOpen = printing.bPrintPreview;
                // Closing the main window during the preview ends the preview only.
                bMainWindowStayed = !program.frame.close();
            });
        });
        program.frame.Action(QStringLiteral("actionPrintPreview"))->trigger();
        QCOMPARE(nShown, nExpected);
        QVERIFY(bFlagWhileOpen);
        QVERIFY(bMainWindowStayed);
        // Once the preview has ended, the flag is cleared and no preview dialog is held.
        QVERIFY(!printing.bPrintPreview);
        QVERIFY(printing.Preview() == nullptr);
        QVERIFY(program.prompts.VerifyAllAnswered());
    }

    void exportPdfWritesThePrintoutWhereTheUserSays()
    {
        St_Program program;
        program.Open({kDemo});
        const QString path = m_scratch.filePath(QStringLiteral("printout"));
        // The name is given without a suffix, and the file appears with ".pdf" added. Its first
        // bytes must be the PDF header "%PDF-".
        program.prompts.AnswerSaveFile(path);
        program.frame.Action(QStringLiteral("actionExportPdf"))->trigger();
        QFile pdf(path + QStringLiteral(".pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray written = pdf.readAll();
        pdf.close();
        QVERIFY(written.startsWith("%PDF-"));
        QVERIFY(program.prompts.VerifyAllAnswered());

        // No room for the last byte, written when the file is finished: the reason is shown
        // and the old file stays whole.
        {
            // The limit is one byte below the size of the earlier export, so the same export
            // cannot finish. It only lasts for this block; after the block, the limit and the
            // SIGXFSZ handler are back as they were.
            const CFileSizeLimit limit(static_cast<rlim_t>(written.size() - 1));
            QVERIFY(limit.IsSet());
            program.prompts.AnswerSaveFile(path).AnswerMessage(EPromptAnswer::Ok, QStringLiteral("File too large"));
            program.frame.Action(QStringLiteral("actionExportPdf"))->trigger();
        }
        QVERIFY(program.prompts.VerifyAllAnswered());
        // The failure is reported with "could not be written", and the earlier PDF is still
        // byte-for-byte the same. No file matching ".ferrolens-*", hidden ones included, is left
        // in the scratch folder.
        QVERIFY(program.prompts.MessageTexts().back().contains(QStringLiteral("could not be written")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll() == written);
        pdf.close();
        QCOMPARE(QDir(m_scratch.path()).entryList({QStringLiteral(".ferrolens-*")}, QDir::Files | QDir::Hidden),
                 QStringList());

        // A folder that cannot be written to: a message, and no file.
        program.prompts.AnswerSaveFile(m_scratch.filePath(QStringLiteral("missing/out.pdf")))
            .AnswerMessage(EPromptAnswer::Ok, QStringLiteral("could not be written"));
        program.frame.Action(QStringLiteral("actionExportPdf"))->trigger();
        QVERIFY(!QFile::exists(m_scratch.filePath(QStringLiteral("missing/out.pdf"))));
        QVERIFY(program.prompts.VerifyAllAnswered());

        // Settings that choose no page: said so before a file is asked for; nothing previews.
        program.Center().stPrintSetInfo.bImage = false;
        program.Center().stPrintSetInfo.bTable = false;
        program.Center().stPrintSetInfo.bData = false;
        for (const char* name : {"actionExportPdf", "actionPrintPreview", "actionPrint"}) {
            program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("select no pages"));
            program.frame.Action(QString::fromLatin1(name))->trigger();
            QVERIFY2(program.prompts.VerifyAllAnswered(), name);
        }
    }

    void controlPanelTogglesThePane()
    {
        St_Program program;
        program.frame.show();
        // Triggering the action twice hides the folders pane and then shows it again, so the
        // action toggles rather than sets one state.
        QAction* toggle = program.frame.Action(QStringLiteral("actionControlPanel"));
        toggle->trigger();
        QVERIFY(program.frame.FoldersPane().isHidden());
        toggle->trigger();
        QVERIFY(!program.frame.FoldersPane().isHidden());
    }
};

// QTEST_MAIN creates the application and runs the private slots in order, initTestCase first. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
