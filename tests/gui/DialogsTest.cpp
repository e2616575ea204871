/*
 * Drives the Bitmap Settings, Add Member and About dialogs and the bitmap export command through
 * Qt Test. User prompts go through a CScriptedPrompts queue instead of real dialogs, and settings
 * are held in memory. Helpers build members with fixed point lines, write them to temporary data
 * files with SerializeDataFile, and put a workspace into the state a project open leaves, so each
 * test starts from files and a workspace it made itself. Answers are queued in the order the code
 * under test is expected to ask for them, and the recorded prompts are checked afterwards for
 * kind, text, caption and buttons. Bitmap tests compare folder listings and file sizes against
 * expected names and one expected bitmap size.
 */
#include "app/BitmapCommands.h"
#include "app/PathConversion.h"
#include "app/Prompts.h"
#include "app/Workspace.h"
#include "datafile/SerializeDataFile.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AddGouJian.h"
#include "dialogs/BmpSetDlg.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompts.h"
#include "text/TextCodec.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// Byte size the tests expect for every exported bitmap, whatever its member or detection type.
constexpr qint64 kBitmapFileSize = 1170054;

// Builds a named line with one point per thickness, placed 100 apart from 0. For example, {55, 60,
// 66} gives positions 0, 100 and 200 and a point count of 3. Thickness and position are narrowed
// to int16.
St_LineData Line(std::string name, std::vector<int> thicknesses)
{
    St_LineData line;
    line.strLineName = std::move(name);
    std::int16_t nPosition = 0;
    for (int nThickness : thicknesses) {
        St_PointData dot;
        dot.nThickness = static_cast<std::int16_t>(nThickness);
        dot.nPosition = nPosition;
        nPosition = static_cast<std::int16_t>(nPosition + 100);
        line.vecPoints.push_back(dot);
    }
    // The stored count is kept equal to the vector's size, so the count field and the points
    // agree.
    line.nPointNum = static_cast<std::int16_t>(line.vecPoints.size());
    return line;
}

// A member as the reader leaves it: the name in its 26-byte GB18030 field.
St_GJData Member(const std::string& nameUtf8, std::string strNumber, int nDetectType = DETECT_ORDINARY)
{
    St_GJData member;
    // The UTF-8 test name is converted first and only then padded, so the 26 bytes hold encoded
    // text followed by NULs.
    member.strGJName = Utf8ToGb18030(nameUtf8);
    member.strGJName.resize(26, '\0');
    member.strGJNum = std::move(strNumber);
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    // Both axes get design thickness 60, which the X01 points 55, 60 and 66 lie on both sides of.
    member.stResultX.nDesignThickness = 60;
    member.stResultY.nDesignThickness = 60;
    member.vecLines.push_back(Line("X01", {55, 60, 66}));
    // Grid members carry a second line, so a test can check that both lines survive a copy.
    if (nDetectType == DETECT_GRID)
        member.vecLines.push_back(Line("Y01", {58, 61}));
    return member;
}

// Maps each stored name through DisplayText, so tests compare the text a user sees rather than
// padded GB18030 bytes. QString::fromStdString reads the result as UTF-8.
QStringList DisplayNames(const std::vector<St_GJData>& members)
{
    QStringList names;
    for (const St_GJData& member : members)
        names << QString::fromStdString(DisplayText(member.strGJName));
    return names;
}

// The workspace takes ownership of a CMemorySettings instance through the unique_ptr, and each
// test gets a fresh one.
std::unique_ptr<CWorkspace> MakeWorkspace()
{
    return std::make_unique<CWorkspace>(std::make_unique<CMemorySettings>());
}

// The state File Open leaves: one entry referring to the shared center, evaluated.
CGJDataCenterRC& OpenProject(CWorkspace& workspace, std::vector<St_GJData> members, const QString& dataFile)
{
    // Uses the workspace's shared center, not a new one, so the returned reference is the object
    // the commands under test reach through DataCenterList.
    CGJDataCenterRC& center = workspace.GetSharedDataCenter();
    // Defaults are applied before the members and path are set, and evaluation runs last, once
    // vecGJData is in place.
    DefaultOptionSettings(center);
    center.vecGJData = std::move(members);
    // The bitmap folder is named after this path: A1.rbl leads to Rebar-A1 in the export tests.
    center.strFilePath = dataFile.toStdString();
    EvaluateDataCenter(center);
    // Registers the center as file 0 and marks the project open. A fresh workspace lacks this
    // state, and bitmapsNeedAProject shows the export then refusing.
    workspace.DataCenterList.push_back(&center);
    workspace.nCurFile = 0;
    workspace.bProjectOpen = true;
    return center;
}

// Writes members to a real data file through a standalone center with its own settings. The Add
// Member tests use this so they have something to read back.
void WriteRblFile(const QString& path, std::vector<St_GJData> members)
{
    CMemorySettings settings;
    CGJDataCenterRC center(settings);
    center.vecGJData = std::move(members);
    const St_IoResult result = SerializeDataFile(path.toStdString(), true, center);
    // On failure QVERIFY2 records the serializer's message and returns from this helper only; the
    // calling test goes on.
    QVERIFY2(result.IsOk(), result.Message().c_str());
}

// Item texts in row order, so list contents compare as one QStringList.
QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Drops mnemonic markers from a copy of the text. For example, "&all members" compares equal to
// "all members".
QString Plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Lists files and folders alike, sorted by name, without . and .., so the listing also shows a
// Rebar-A1 subfolder or a folder named B2.bmp.
QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Settings a scripted "dialog" confirms, counting how often it was asked.
BmpSettingsDialogRunner ConfirmSettings(St_BmpSettings settings, int* pRuns = nullptr)
{
    // The runner ignores the settings it is shown and always returns the fixed ones. When pRuns is
    // given, it counts each call, so a test can show the dialog step was never reached.
    return [settings, pRuns](const St_BmpSettings&, QWidget*) -> std::optional<St_BmpSettings> {
        if (pRuns)
            ++*pRuns;
        return settings;
    };
}

// Field order follows St_BmpSettings: current-member flag, all-members flag, then ordinary,
// profile, grid and wave. The default call therefore selects all members with every type ticked.
St_BmpSettings AllMembers(bool bOrdinary = true, bool bProfile = true, bool bGrid = true, bool bWave = true)
{
    return {false, true, bOrdinary, bProfile, bGrid, bWave};
}

}  // namespace

// Lets St_BmpSettings be a QTest data column and a QFETCH target. QCOMPARE on it relies on its
// equality operator.
Q_DECLARE_METATYPE(ferrolens::St_BmpSettings)

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot supplies rows to the slot of the same name without the suffix, and QTest
    // runs that slot once per row.
    void bmpSetDlgShowsFlags_data();
    void bmpSetDlgShowsFlags();
    void bmpSetDlgRangeEnablesTypes();
    void bmpSetDlgOkAndCancel();
    void bmpSetDlgKeyboard();

    void addMemberListsOneFile();
    void addMemberTwoFilesReadsOnlyTheFirst();
    void addMemberSecondPickReplacesTheFirst();
    void addMemberTakesOnlyTheSelectedMembers();
    void addMemberQuitAndCancelledPick();
    void addMemberUnreadableFile_data();
    void addMemberUnreadableFile();
    void addMemberCutOffFileWarnsAndLists();
    void addMemberRefusesANameQtCouldNotDecode();

    void bitmapsNeedAProject();
    void bitmapsCancelAtDialogOrFolder();
    void bitmapsWrittenIntoRebarFolder_data();
    void bitmapsWrittenIntoRebarFolder();
    void bitmapsReplaceQuestion_data();
    void bitmapsReplaceQuestion();
    void bitmapsFailuresAreListed();
    void bitmapsProgressCanCancel();
    void bitmapsWithTheRealSettingsDialog();
    void bitmapsOfADataFileNamedInLatin1();
    void bitmapsRefuseAFolderNameQtCouldNotDecode();

    void aboutBox();
};

// --- Bitmap Settings ------------------------------------------------------------------------

void DialogsTest::bmpSetDlgShowsFlags_data()
{
    QTest::addColumn<St_BmpSettings>("settings");
    // Rows cover the default settings, current member with no types, all members with grid only,
    // and neither range flag set, in which case both radio buttons should come up unchecked.
    QTest::newRow("new center") << St_BmpSettings{};
    QTest::newRow("current member, no types") << St_BmpSettings{true, false, false, false, false, false};
    QTest::newRow("all members, grid only") << St_BmpSettings{false, true, false, false, true, false};
    QTest::newRow("neither range") << St_BmpSettings{false, false, true, false, true, false};
}

void DialogsTest::bmpSetDlgShowsFlags()
{
    QFETCH(St_BmpSettings, settings);
    CBmpSetDlg dialog(settings);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Bitmap Settings"));
    auto* pAll = dialog.findChild<QRadioButton*>(QStringLiteral("allMembers"));
    auto* pCur = dialog.findChild<QRadioButton*>(QStringLiteral("currentMember"));
    QVERIFY(pAll && pCur);
    QCOMPARE(Plain(pAll->text()), QStringLiteral("all members"));
    QCOMPARE(Plain(pCur->text()), QStringLiteral("current member"));
    // Each radio button mirrors its own flag directly, including the case where both flags are
    // false.
    QCOMPARE(pAll->isChecked(), settings.bBmpAllGJ);
    QCOMPARE(pCur->isChecked(), settings.bBmpCurGJ);

    // Expected object name, label and tick for each type box. The ordinary and profile labels end
    // in a space, which the exact comparison requires.
    const struct {
        const char* objectName;
        const char* text;
        bool bChecked;
    } boxes[] = {{"ordinary", "ordinary ", settings.bBmpOrdinary},
                 {"profile", "profile ", settings.bBmpProfile},
                 {"grid", "grid", settings.bBmpGrid},
                 {"wave", "wave", settings.bBmpWave}};
    for (const auto& box : boxes) {
        auto* pBox = dialog.findChild<QCheckBox*>(QString::fromLatin1(box.objectName));
        QVERIFY2(pBox, box.objectName);
        QCOMPARE(Plain(pBox->text()), QString::fromLatin1(box.text));
        QCOMPARE(pBox->isChecked(), box.bChecked);
        // Type boxes are enabled exactly when current member is not chosen. The "current member,
        // no types" row therefore expects all four disabled.
        QCOMPARE(pBox->isEnabled(), !settings.bBmpCurGJ);
    }

    // Confirming untouched choices hands back what was shown.
    dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Settings(), settings);
}

void DialogsTest::bmpSetDlgRangeEnablesTypes()
{
    CBmpSetDlg dialog(St_BmpSettings{});
    auto* pAll = dialog.findChild<QRadioButton*>(QStringLiteral("allMembers"));
    auto* pCur = dialog.findChild<QRadioButton*>(QStringLiteral("currentMember"));
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    // Exactly four check boxes exist, so allEnabled covers every type box and nothing else.
    QCOMPARE(boxes.size(), 4);
    // True only if every box's enabled state matches the argument; the first mismatch returns
    // false.
    auto allEnabled = [&boxes](bool bEnabled) {
        for (QCheckBox* pBox : boxes)
            if (pBox->isEnabled() != bEnabled)
                return false;
        return true;
    };
    QVERIFY(allEnabled(true));
    // Clicking one range button clears the other, and the type boxes follow the current-member
    // choice both ways.
    pCur->click();
    QVERIFY(pCur->isChecked());
    QVERIFY(!pAll->isChecked());
    QVERIFY(allEnabled(false));
    pAll->click();
    QVERIFY(!pCur->isChecked());
    QVERIFY(allEnabled(true));
}

void DialogsTest::bmpSetDlgOkAndCancel()
{
    const St_BmpSettings initial{};
    // Runs the same edits twice, once ending with Ok and once with Cancel, on a fresh dialog each
    // time.
    for (const bool bOk : {true, false}) {
        CBmpSetDlg dialog(initial);
        dialog.findChild<QRadioButton*>(QStringLiteral("currentMember"))->click();
        dialog.findChild<QCheckBox*>(QStringLiteral("wave"))->setChecked(false);
        dialog.findChild<QPushButton*>(bOk ? QStringLiteral("ok") : QStringLiteral("cancel"))->click();
        if (bOk) {
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // The type boxes keep their ticks while disabled.
            QCOMPARE(dialog.Settings(), (St_BmpSettings{true, false, true, true, true, false}));
        } else {
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            // Cancel hands back the settings the dialog was built with, even though its widgets
            // were changed.
            QCOMPARE(dialog.Settings(), initial);
        }
    }
}

void DialogsTest::bmpSetDlgKeyboard()
{
    CBmpSetDlg dialog(St_BmpSettings{});
    // Key events reach the dialog only once it is shown and active, so the test waits for
    // activation before pressing keys.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* pCur = dialog.findChild<QRadioButton*>(QStringLiteral("currentMember"));
    // A mnemonic clicks its button with a short animation.
    QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
    // QTRY_VERIFY polls until its timeout, giving the animated click time to land.
    QTRY_VERIFY(pCur->isChecked());
    // Choosing current member by keyboard disables the type boxes just as a mouse click does.
    QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("grid"))->isEnabled());
    // Enter takes the default button, Ok.
    QTest::keyClick(&dialog, Qt::Key_Return);
    // Return accepts at once, so the result can be read without waiting.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.Settings().bBmpCurGJ);
    QVERIFY(!dialog.Settings().bBmpAllGJ);
}

// --- Add Member ---------------------------------------------------------------------------

void DialogsTest::addMemberListsOneFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("source.rbl"));
    // A Chinese name, a member without name, a name with bytes after its end.
    St_GJData cut = Member("", "C3");
    // Giving the length 5 keeps the bytes after the NUL in the name. The list still shows only
    // "AB", so display stops at the first NUL.
    cut.strGJName = std::string("AB\0CD", 5);
    cut.strGJName.resize(26, '\0');
    // The unnamed member is listed by its number, A70001, in place of a name.
    WriteRblFile(file, {Member("梁一", "1"), Member("", "A70001"), cut});

    auto workspace = MakeWorkspace();
    CScriptedPrompts prompts;
    prompts.AnswerOpenFiles({file});
    CAddGouJian dialog(*workspace, prompts, 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Member"));
    dialog.findChild<QPushButton*>(QStringLiteral("fileSelect"))->click();

    // One open-files prompt is asked, allowing several files, with the data-file filter.
    QCOMPARE(prompts.Asked().size(), std::size_t(1));
    QCOMPARE(prompts.Asked()[0].eKind, EPromptKind::OpenFiles);
    QVERIFY(prompts.Asked()[0].bSeveral);
    QCOMPARE(prompts.Asked()[0].strFilter, DataFileFilter());
    QCOMPARE(ListTexts(dialog.findChild<QListWidget*>(QStringLiteral("memberList"))),
             (QStringList{QStringLiteral("梁一"), QStringLiteral("A70001"), QStringLiteral("AB")}));
    // The label shows the path with native separators, while SourcePath keeps the form the prompt
    // returned.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("path"))->text(), QDir::toNativeSeparators(file));
    QCOMPARE(dialog.SourcePath(), file);
    QCOMPARE(dialog.SourceMembers().size(), std::size_t(3));
    // Confirms every scripted answer was used, so no queued prompt went unasked.
    QVERIFY(prompts.VerifyAllAnswered());
}

void DialogsTest::addMemberTwoFilesReadsOnlyTheFirst()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.rbl"));
    const QString second = dir.filePath(QStringLiteral("second.rbl"));
    WriteRblFile(first, {Member("F1", "1"), Member("F2", "2")});
    WriteRblFile(second, {Member("S1", "1")});

    auto workspace = MakeWorkspace();
    CScriptedPrompts prompts;
    // Both files come back from one pick, and a notice is expected, answered with Ok.
    prompts.AnswerOpenFiles({first, second}).AnswerMessage(EPromptAnswer::Ok);
    CAddGouJian dialog(*workspace, prompts, 0);
    dialog.SelectFile();

    const std::vector<St_PromptRecord> messages = prompts.Messages();
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].strText, QStringLiteral("Only one file can be opened simultaneously!"));
    QCOMPARE(messages[0].strCaption, QStringLiteral("Notice"));
    QCOMPARE(messages[0].eButtons, EPromptButtons::Ok);
    // Only the first file's members are listed and held; the second file is not read.
    QCOMPARE(ListTexts(dialog.findChild<QListWidget*>()), (QStringList{QStringLiteral("F1"), QStringLiteral("F2")}));
    QCOMPARE(dialog.SourcePath(), first);
    QCOMPARE(DisplayNames(dialog.SourceMembers()), (QStringList{QStringLiteral("F1"), QStringLiteral("F2")}));
}

void DialogsTest::addMemberTakesOnlyTheSelectedMembers()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.rbl"));
    WriteRblFile(source, {Member("S1", "1"), Member("S2", "2"), Member("S3", "3")});
    auto workspace = MakeWorkspace();
    // The dialog adds into the open project's center, which starts with T1.
    CGJDataCenterRC& target = OpenProject(*workspace, {Member("T1", "1")}, dir.filePath("t.rbl"));
    CScriptedPrompts prompts;
    prompts.AnswerOpenFiles({source});
    CAddGouJian dialog(*workspace, prompts, 0);
    dialog.SelectFile();
    auto* list = dialog.findChild<QListWidget*>();
    // Rows 0 and 2 are selected and S2 is left out, so only S1 and S3 are appended after T1, in
    // list order.
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    dialog.findChild<QPushButton*>(QStringLiteral("add"))->click();
    QCOMPARE(DisplayNames(target.vecGJData), (QStringList{"T1", "S1", "S3"}));
    QCOMPARE(DisplayNames(dialog.AddedMembers()), (QStringList{"S1", "S3"}));
}

void DialogsTest::addMemberSecondPickReplacesTheFirst()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.rbl"));
    const QString second = dir.filePath(QStringLiteral("second.rbl"));
    WriteRblFile(first, {Member("F1", "1")});
    WriteRblFile(second, {Member("S1", "1"), Member("S2", "2", DETECT_GRID)});

    auto workspace = MakeWorkspace();
    CGJDataCenterRC& target = OpenProject(*workspace, {Member("T1", "1"), Member("T2", "2")}, dir.filePath("t.rbl"));
    // The saved flag is set before the dialog opens, so the test can see whether adding changes
    // it.
    workspace->SetSaved(true);
    CScriptedPrompts prompts;
    // Two picks are queued, one for each SelectFile call.
    prompts.AnswerOpenFiles({first}).AnswerOpenFiles({second});
    CAddGouJian dialog(*workspace, prompts, 0);
    dialog.SelectFile();
    dialog.SelectFile();

    // The second pick replaces the first in the list as in the members held.
    QCOMPARE(ListTexts(dialog.findChild<QListWidget*>()), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("path"))->text(), QDir::toNativeSeparators(second));

    dialog.findChild<QPushButton*>(QStringLiteral("add"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(DisplayNames(target.vecGJData), (QStringList{"T1", "T2", "S1", "S2"}));
    QCOMPARE(DisplayNames(dialog.AddedMembers()), (QStringList{"S1", "S2"}));
    // The members arrive whole: the grid member with both of its lines.
    QCOMPARE(target.vecGJData[3].nDetectType, std::int16_t(DETECT_GRID));
    QCOMPARE(target.vecGJData[3].vecLines.size(), std::size_t(2));
    // The stored copy equals the member the dialog reports as added, field for field.
    QCOMPARE(target.vecGJData[3], dialog.AddedMembers()[1]);
    // Adding members leaves the saved flag as it was set before the dialog opened.
    QVERIFY(workspace->bSaved);
    QVERIFY(prompts.Messages().empty());
}

void DialogsTest::addMemberQuitAndCancelledPick()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("source.rbl"));
    WriteRblFile(file, {Member("S1", "1")});
    auto workspace = MakeWorkspace();
    CGJDataCenterRC& target = OpenProject(*workspace, {Member("T1", "1")}, dir.filePath("t.rbl"));
    CScriptedPrompts prompts;
    // The empty second answer models an open-files dialog closed without a pick.
    prompts.AnswerOpenFiles({file}).AnswerOpenFiles({});
    CAddGouJian dialog(*workspace, prompts, 0);
    dialog.SelectFile();
    // A cancelled open dialog keeps what was picked.
    dialog.SelectFile();
    QCOMPARE(ListTexts(dialog.findChild<QListWidget*>()), QStringList{QStringLiteral("S1")});
    QCOMPARE(dialog.SourcePath(), file);

    // Quit rejects the dialog. The project keeps its single member and nothing is reported as
    // added.
    dialog.findChild<QPushButton*>(QStringLiteral("quit"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(target.vecGJData.size(), std::size_t(1));
    QVERIFY(dialog.AddedMembers().empty());
    QVERIFY(prompts.Messages().empty());
}

void DialogsTest::addMemberUnreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // The missing row's path is never created, folder.rbl is made as a directory, and short.rbl
    // holds 100 bytes. Each row's reason goes with the scripted Ok answer for the notice.
    QTest::newRow("missing") << QStringLiteral("gone.rbl") << QStringLiteral("cannot open the file");
    QTest::newRow("folder") << QStringLiteral("folder.rbl") << QStringLiteral("it is a folder");
    QTest::newRow("too short") << QStringLiteral("short.rbl") << QStringLiteral("not a data file");
}

void DialogsTest::addMemberUnreadableFile()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.rbl"));
    WriteRblFile(good, {Member("G1", "1")});
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.rbl")));
    QFile shortFile(dir.filePath(QStringLiteral("short.rbl")));
    QVERIFY(shortFile.open(QIODevice::WriteOnly));
    shortFile.write(QByteArray(100, '\x01'));
    shortFile.close();

    auto workspace = MakeWorkspace();
    CScriptedPrompts prompts;
    const QString bad = dir.filePath(name);
    // A good file is picked first, so the test can show that a failed second pick keeps it.
    prompts.AnswerOpenFiles({good}).AnswerOpenFiles({bad}).AnswerMessage(EPromptAnswer::Ok, reason);
    CAddGouJian dialog(*workspace, prompts, 0);
    dialog.SelectFile();
    dialog.SelectFile();

    const std::vector<St_PromptRecord> messages = prompts.Messages();
    QCOMPARE(messages.size(), std::size_t(1));
    // The notice names the path that failed.
    QVERIFY2(messages[0].strText.contains(bad), qPrintable(messages[0].strText));
    QCOMPARE(messages[0].strCaption, QStringLiteral("Notice"));
    // The earlier pick stays as it was.
    QCOMPARE(ListTexts(dialog.findChild<QListWidget*>()), QStringList{QStringLiteral("G1")});
    QCOMPARE(dialog.SourcePath(), good);
    QCOMPARE(DisplayNames(dialog.SourceMembers()), QStringList{QStringLiteral("G1")});
}

void DialogsTest::addMemberCutOffFileWarnsAndLists()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cut.rbl"));
    WriteRblFile(file, {Member("C1", "1"), Member("C2", "2")});
    QFile cut(file);
    // Sets the file's length to 4096 + 16384 + 1000 = 21480 bytes. The test then expects one
    // notice, yet C1 still listed, so what was read before the end is kept.
    QVERIFY(cut.resize(4096 + 16384 + 1000));

    auto workspace = MakeWorkspace();
    CScriptedPrompts prompts;
    prompts.AnswerOpenFiles({file}).AnswerMessage(EPromptAnswer::Ok, QStringLiteral("cut off"));
    CAddGouJian dialog(*workspace, prompts, 0);
    dialog.SelectFile();
    QCOMPARE(prompts.Messages().size(), std::size_t(1));
    QCOMPARE(ListTexts(dialog.findChild<QListWidget*>()).first(), QStringLiteral("C1"));
    QCOMPARE(dialog.SourcePath(), file);
}

// --- Generate Bitmap ----------------------------------------------------------------------

void DialogsTest::bitmapsNeedAProject()
{
    auto workspace = MakeWorkspace();
    CScriptedPrompts prompts;
    prompts.AnswerMessage(EPromptAnswer::Ok);
    int nRuns = 0;
    const St_BitmapCommandOutcome outcome =
        GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(AllMembers(), &nRuns));
    QCOMPARE(outcome.eStatus, EBitmapCommandStatus::OpenProjectFirst);
    QCOMPARE(nRuns, 0);
    // The only prompt is the open-a-project notice; nothing else is asked.
    QCOMPARE(prompts.Asked().size(), std::size_t(1));
    QCOMPARE(prompts.Asked()[0].strText, QStringLiteral("Please open a project!"));
    QCOMPARE(prompts.Asked()[0].strCaption, QStringLiteral("Ferrolens"));
    QCOMPARE(prompts.Asked()[0].eButtons, EPromptButtons::Ok);
}

void DialogsTest::bitmapsCancelAtDialogOrFolder()
{
    QTemporaryDir dir;
    auto workspace = MakeWorkspace();
    CGJDataCenterRC& center = OpenProject(*workspace, {Member("B1", "1")}, dir.filePath("A1.rbl"));
    // Snapshot of the center's flags, to show a cancelled settings dialog leaves them unchanged.
    const St_BmpSettings before = BmpSettingsOf(center);

    // Cancelled dialog: no folder is asked for (an unscripted folder dialog would fail here).
    CScriptedPrompts prompts;
    // Returning no settings models the settings dialog being cancelled.
    auto cancel = [](const St_BmpSettings&, QWidget*) -> std::optional<St_BmpSettings> { return std::nullopt; };
    QCOMPARE(GenerateBitmaps(*workspace, prompts, nullptr, cancel).eStatus, EBitmapCommandStatus::Cancelled);
    QVERIFY(prompts.Asked().empty());
    QCOMPARE(BmpSettingsOf(center), before);

    // Confirmed dialog, cancelled folder: the flags are kept, nothing is written.
    const St_BmpSettings chosen{true, false, false, true, false, false};
    // An empty folder answer models the folder dialog being cancelled.
    prompts.AnswerChooseFolder(QString());
    QCOMPARE(GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(chosen)).eStatus,
             EBitmapCommandStatus::Cancelled);
    // Confirmed settings are stored in the center even though the folder step was cancelled.
    QCOMPARE(BmpSettingsOf(center), chosen);
    QCOMPARE(prompts.Asked().size(), std::size_t(1));
    QCOMPARE(prompts.Asked()[0].eKind, EPromptKind::ChooseFolder);
    // Nothing appears beside the data file's path either.
    QCOMPARE(FilesIn(dir.path()), QStringList());
}

void DialogsTest::bitmapsWrittenIntoRebarFolder_data()
{
    QTest::addColumn<St_BmpSettings>("settings");
    QTest::addColumn<int>("nCurGJ");
    QTest::addColumn<QStringList>("files");
    // All types writes the five members' bitmaps, named by display name and listed in name order.
    QTest::newRow("all types") << AllMembers() << -1
                               << QStringList{"B1.bmp", "G1.bmp", "P1.bmp", "W1.bmp", "梁.bmp"};
    // With profile and wave off, P1 and W1 are skipped; the two ordinary members and G1 remain.
    QTest::newRow("grid and ordinary") << AllMembers(true, false, true, false) << -1
                                       << QStringList{"B1.bmp", "G1.bmp", "梁.bmp"};
    // Index 2 is G1. Current member writes its bitmap even though every type flag is off.
    QTest::newRow("current, types unticked") << St_BmpSettings{true, false, false, false, false, false} << 2
                                             << QStringList{"G1.bmp"};
    // With both range flags set and member 0 current, nothing is written and the closing notice
    // says so.
    QTest::newRow("both ranges") << St_BmpSettings{true, true, true, true, true, true} << 0 << QStringList{};
}

void DialogsTest::bitmapsWrittenIntoRebarFolder()
{
    QFETCH(St_BmpSettings, settings);
    QFETCH(int, nCurGJ);
    QFETCH(QStringList, files);
    QTemporaryDir dataDir;
    QTemporaryDir imageDir;
    auto workspace = MakeWorkspace();
    CGJDataCenterRC& center = OpenProject(
        *workspace,
        {Member("B1", "1"), Member("P1", "2", DETECT_PROFILE), Member("G1", "3", DETECT_GRID),
         Member("W1", "4", DETECT_WAVEFORM), Member("梁", "5")},
        dataDir.filePath("A1.rbl"));
    // The current index is set after OpenProject, so each row chooses its own member.
    center.nCurGJ = nCurGJ;

    const QString folder = imageDir.filePath(QStringLiteral("Rebar-A1"));
    CScriptedPrompts prompts;
    prompts.AnswerChooseFolder(imageDir.path());
    // The closing notice names the count and the folder, and can show the folder.
    if (files.isEmpty())
        prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("no bitmap was written"));
    else
        prompts.AnswerMessage(EPromptAnswer::OpenFolder,
                              files.size() == 1
                                  ? QStringLiteral("1 bitmap was written into %1").arg(QDir::toNativeSeparators(folder))
                                  : QStringLiteral("%1 bitmaps were written into %2")
                                        .arg(files.size())
                                        .arg(QDir::toNativeSeparators(folder)));
    const St_BitmapCommandOutcome outcome = GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(settings));
    QCOMPARE(outcome.eStatus, EBitmapCommandStatus::Done);
    QCOMPARE(BmpSettingsOf(center), settings);
    QVERIFY(outcome.report.failures.empty());
    QVERIFY(prompts.VerifyAllAnswered());
    if (files.isEmpty()) {
        QCOMPARE(FilesIn(imageDir.path()), QStringList());
        return;
    }
    // Answering OpenFolder leads to a ShowFolder request for the Rebar-A1 folder's native path.
    QCOMPARE(prompts.Asked().back().eKind, EPromptKind::ShowFolder);
    QCOMPARE(prompts.Asked().back().strText, QDir::toNativeSeparators(folder));
    // The chosen folder holds only the new Rebar-A1 subfolder, with the bitmaps inside it.
    QCOMPARE(FilesIn(imageDir.path()), QStringList{QStringLiteral("Rebar-A1")});
    QCOMPARE(FilesIn(folder), files);
    for (const QString& file : files)
        QCOMPARE(QFileInfo(QDir(folder).filePath(file)).size(), kBitmapFileSize);
}

void DialogsTest::bitmapsReplaceQuestion_data()
{
    QTest::addColumn<bool>("bReplace");
    QTest::newRow("Ok replaces") << true;
    QTest::newRow("Cancel ends") << false;
}

void DialogsTest::bitmapsReplaceQuestion()
{
    QFETCH(bool, bReplace);
    QTemporaryDir dataDir;
    QTemporaryDir imageDir;
    auto workspace = MakeWorkspace();
    // Three ordinary members are exported. B2.bmp already exists with the 3 bytes "old", so the
    // second write asks before replacing.
    OpenProject(*workspace, {Member("B1", "1"), Member("B2", "2"), Member("B3", "3")}, dataDir.filePath("A1.rbl"));
    const QString folder = imageDir.filePath(QStringLiteral("Rebar-A1"));
    QVERIFY(QDir().mkpath(folder));
    const QString existing = QDir(folder).filePath(QStringLiteral("B2.bmp"));
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    CScriptedPrompts prompts;
    // Answers in order: folder choice, the replace question, then the closing count notice.
    prompts.AnswerChooseFolder(imageDir.path())
        .AnswerMessage(bReplace ? EPromptAnswer::Ok : EPromptAnswer::Cancel, QStringLiteral("already exists"))
        // A cancel still says what was written before it.
        .AnswerMessage(EPromptAnswer::Ok, bReplace ? QStringLiteral("3 bitmaps were written")
                                                   : QStringLiteral("1 bitmap was written"));
    const St_BitmapCommandOutcome outcome = GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(AllMembers()));
    QVERIFY(prompts.VerifyAllAnswered());

    const std::vector<St_PromptRecord> messages = prompts.Messages();
    QCOMPARE(messages.size(), std::size_t(2));
    QCOMPARE(messages[0].strText, QStringLiteral("The file %1 already exists. Do you want to replace it?")
                                      .arg(QDir::toNativeSeparators(existing)));
    QCOMPARE(messages[0].strCaption, QStringLiteral("Notice"));
    QCOMPARE(messages[0].eButtons, EPromptButtons::OkCancel);
    QCOMPARE(messages[0].eIcon, EPromptIcon::Question);
    // The replace question defaults to Cancel, so the file is kept unless the user chooses
    // otherwise.
    QCOMPARE(messages[0].eDefault, EPromptAnswer::Cancel);
    if (bReplace) {
        QCOMPARE(outcome.eStatus, EBitmapCommandStatus::Done);
        QCOMPARE(FilesIn(folder), (QStringList{"B1.bmp", "B2.bmp", "B3.bmp"}));
        QCOMPARE(QFileInfo(existing).size(), kBitmapFileSize);
    } else {
        // The whole export ends: what was written before stays, nothing after.
        QCOMPARE(outcome.eStatus, EBitmapCommandStatus::Cancelled);
        // B1 was written, B2 keeps its 3 old bytes, and B3 is never reached.
        QCOMPARE(FilesIn(folder), (QStringList{"B1.bmp", "B2.bmp"}));
        QCOMPARE(QFileInfo(existing).size(), qint64(3));
        QCOMPARE(QFileInfo(QDir(folder).filePath("B1.bmp")).size(), kBitmapFileSize);
    }
}

void DialogsTest::bitmapsFailuresAreListed()
{
    QTemporaryDir dataDir;
    QTemporaryDir imageDir;
    auto workspace = MakeWorkspace();
    OpenProject(*workspace, {Member("B1", "1"), Member("B2", "2"), Member("B3", "3")}, dataDir.filePath("A1.rbl"));
    // A folder where a bitmap should go cannot be replaced by it.
    const QString folder = imageDir.filePath(QStringLiteral("Rebar-A1"));
    // Making a subfolder inside keeps B2.bmp a non-empty directory, so writing B2 fails while B1
    // and B3 succeed.
    QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("B2.bmp/inside"))));

    CScriptedPrompts prompts;
    // The first Ok answers the failure notice; the second answers the closing count.
    prompts.AnswerChooseFolder(imageDir.path())
        .AnswerMessage(EPromptAnswer::Ok)
        .AnswerMessage(EPromptAnswer::Ok, QStringLiteral("2 bitmaps were written"));
    const St_BitmapCommandOutcome outcome = GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(AllMembers()));
    QCOMPARE(outcome.eStatus, EBitmapCommandStatus::Done);
    QCOMPARE(outcome.report.written.size(), std::size_t(2));
    QCOMPARE(QFileInfo(QDir(folder).filePath("B3.bmp")).size(), kBitmapFileSize);

    const std::vector<St_PromptRecord> messages = prompts.Messages();
    QCOMPARE(messages.size(), std::size_t(2));
    QCOMPARE(messages[0].strCaption, QStringLiteral("Notice"));
    // The failure notice names B2's full path and neither of the members that succeeded.
    QVERIFY2(messages[0].strText.contains(QDir(folder).filePath("B2.bmp")), qPrintable(messages[0].strText));
    QVERIFY(!messages[0].strText.contains(QStringLiteral("B1.bmp")));
    QVERIFY(!messages[0].strText.contains(QStringLiteral("B3.bmp")));

    // A folder that cannot be made at all is reported too.
    QFile blocker(imageDir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Reset clears both the queued answers and the recorded prompts before the second run.
    prompts.Reset();
    prompts.AnswerChooseFolder(blocker.fileName()).AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Rebar-A1"));
    GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(AllMembers()));
    // One notice only: the failure that names Rebar-A1, with no separate closing count.
    QCOMPARE(prompts.Messages().size(), std::size_t(1));
}

void DialogsTest::bitmapsProgressCanCancel()
{
    QTemporaryDir dataDir;
    QTemporaryDir imageDir;
    auto workspace = MakeWorkspace();
    std::vector<St_GJData> members;
    // Three more members than kBitmapProgressThreshold, so the run is long enough to show
    // progress.
    for (int i = 1; i <= kBitmapProgressThreshold + 3; ++i)
        members.push_back(Member("M" + std::to_string(i), std::to_string(i)));
    OpenProject(*workspace, members, dataDir.filePath("A1.rbl"));
    const QString folder = imageDir.filePath(QStringLiteral("Rebar-A1"));
    QVERIFY(QDir().mkpath(folder));
    // An empty M3.bmp makes the third member raise the replace question while progress is up.
    QFile old(QDir(folder).filePath(QStringLiteral("M3.bmp")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();

    // While the replace question for the third member is up, the user cancels the progress.
    QWidget window;
    bool bSawProgress = false;
    CScriptedPrompts prompts;
    prompts.AnswerChooseFolder(imageDir.path())
        .AnswerMessage(EPromptAnswer::Ok, QStringLiteral("M3.bmp"), [&](const St_PromptRecord&) {
            auto* pProgress = window.findChild<QProgressDialog*>();
            bSawProgress = pProgress != nullptr;
            if (pProgress) {
                QCOMPARE(pProgress->maximum(), kBitmapProgressThreshold + 3);
                pProgress->cancel();
            }
        })
        .AnswerMessage(EPromptAnswer::Ok, QStringLiteral("3 bitmaps were written"));
    // Passing window as parent is what lets the callback find the progress dialog as its child.
    const St_BitmapCommandOutcome outcome = GenerateBitmaps(*workspace, prompts, &window, ConfirmSettings(AllMembers()));
    QVERIFY(bSawProgress);
    QCOMPARE(outcome.eStatus, EBitmapCommandStatus::Cancelled);
    // M3 is still replaced, since the question was answered Ok; the cancel then stops the export
    // before M4.
    QCOMPARE(FilesIn(folder), (QStringList{"M1.bmp", "M2.bmp", "M3.bmp"}));
    QCOMPARE(QFileInfo(QDir(folder).filePath("M3.bmp")).size(), kBitmapFileSize);
    // The progress dialog is gone once GenerateBitmaps returns.
    QVERIFY(window.findChild<QProgressDialog*>() == nullptr);
}

void DialogsTest::bitmapsWithTheRealSettingsDialog()
{
    QTemporaryDir dataDir;
    QTemporaryDir imageDir;
    auto workspace = MakeWorkspace();
    CGJDataCenterRC& center =
        OpenProject(*workspace, {Member("B1", "1"), Member("B2", "2")}, dataDir.filePath("A1.rbl"));
    // Index 1 is B2, the member a current-member export writes.
    center.nCurGJ = 1;

    // The modal dialog is driven once it is up: it shows the center's flags, and "current member" is chosen.
    bool bShown = false;
    St_BmpSettings shown;
    // GenerateBitmaps without a runner opens the real dialog modally and blocks. This timer polls
    // every 10 ms for that dialog to become the active modal widget.
    QTimer driver;
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<CBmpSetDlg*>(QApplication::activeModalWidget());
        if (!pDialog)
            return;
        // Stopped first so the handler does not run again while its clicks are processed.
        driver.stop();
        bShown = true;
        shown.bBmpAllGJ = pDialog->findChild<QRadioButton*>(QStringLiteral("allMembers"))->isChecked();
        shown.bBmpCurGJ = pDialog->findChild<QRadioButton*>(QStringLiteral("currentMember"))->isChecked();
        pDialog->findChild<QRadioButton*>(QStringLiteral("currentMember"))->click();
        pDialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    driver.start();

    CScriptedPrompts prompts;
    prompts.AnswerChooseFolder(imageDir.path()).AnswerMessage(EPromptAnswer::Ok, QStringLiteral("1 bitmap was written"));
    // No runner argument, so the real settings dialog is used.
    const St_BitmapCommandOutcome outcome = GenerateBitmaps(*workspace, prompts, nullptr);
    QVERIFY(bShown);
    // The dialog first shows the center's default flags: all members, not the current member.
    QVERIFY(shown.bBmpAllGJ && !shown.bBmpCurGJ);
    QCOMPARE(outcome.eStatus, EBitmapCommandStatus::Done);
    // The choice made in the dialog is written back to the center.
    QVERIFY(center.bBmpCurGJ && !center.bBmpAllGJ);
    QCOMPARE(FilesIn(imageDir.filePath(QStringLiteral("Rebar-A1"))), QStringList{QStringLiteral("B2.bmp")});
}

// --- About ---------------------------------------------------------------------------------

void DialogsTest::addMemberRefusesANameQtCouldNotDecode()
{
    QTemporaryDir dir;
    const QString accented = dir.filePath(QStringLiteral("café.rbl"));
    WriteRblFile(accented, {Member("B1", "1")});
    auto workspace = MakeWorkspace();
    CScriptedPrompts prompts;
    // A picked name containing U+FFFD is refused with a notice mentioning UTF-8. Nothing is read
    // and SourcePath stays empty.
    const QString undecodable = dir.filePath(QStringLiteral("caf\uFFFD.rbl"));
    prompts.AnswerOpenFiles({undecodable}).AnswerMessage(EPromptAnswer::Ok, QStringLiteral("is not UTF-8"));
    CAddGouJian dialog(*workspace, prompts, 0);
    auto* select = dialog.findChild<QPushButton*>(QStringLiteral("fileSelect"));
    select->click();
    QVERIFY(dialog.SourceMembers().empty());
    QVERIFY(dialog.SourcePath().isEmpty());

    // A UTF-8 name reaches its file.
    prompts.AnswerOpenFiles({accented});
    select->click();
    // The properly named file is read after the refused one, holding its single member.
    QCOMPARE(dialog.SourcePath(), accented);
    QCOMPARE(dialog.SourceMembers().size(), std::size_t(1));
    QVERIFY(prompts.VerifyAllAnswered());
}

// The data file's name is Latin-1 bytes (opened from the command line): its bitmap folder
// carries those bytes, and the notices show it without failing on them.
void DialogsTest::bitmapsOfADataFileNamedInLatin1()
{
    namespace fs = std::filesystem;
    QTemporaryDir dataDir;
    QTemporaryDir imageDir;
    auto workspace = MakeWorkspace();
    CGJDataCenterRC& center =
        OpenProject(*workspace, {Member("B1", "1"), Member("B2", "2")}, dataDir.filePath(QStringLiteral("x.rbl")));
    // Replaces the path with raw bytes whose last name holds the byte 0xE9, not valid UTF-8 on its
    // own.
    center.strFilePath = dataDir.path().toStdString() + "/caf\xe9.rbl";

    // The name the notices show has U+FFFD where that byte is.
    const QString shown = QDir::toNativeSeparators(imageDir.filePath(QStringLiteral("Rebar-caf\uFFFD")));
    CScriptedPrompts prompts;
    prompts.AnswerChooseFolder(imageDir.path())
        .AnswerMessage(EPromptAnswer::OpenFolder, QStringLiteral("2 bitmaps were written into %1").arg(shown));
    const St_BitmapCommandOutcome outcome = GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(AllMembers()));
    QCOMPARE(outcome.eStatus, EBitmapCommandStatus::Done);
    // The folder on disk carries the raw byte, not the replacement character.
    const fs::path folder = fs::path(imageDir.path().toStdString()) / "Rebar-caf\xe9";
    QCOMPARE(outcome.report.folder, folder);
    // The folder is shown by its bytes: its URL finds it, not a name Qt would show alike.
    QCOMPARE(prompts.Asked().back().folder, folder);
    // The local URL round-trips to the same byte path.
    QCOMPARE(PathFromLocalUrl(LocalUrlFromPath(folder)), folder);
    // The byte survives percent-encoded in the URL rather than being replaced.
    QVERIFY(LocalUrlFromPath(folder).toEncoded().endsWith("Rebar-caf%E9"));
    QVERIFY(fs::is_regular_file(folder / "B1.bmp"));
    QVERIFY(fs::is_regular_file(folder / "B2.bmp"));

    // A second export asks about the files by the shown name.
    prompts.Reset();
    // B1.bmp now exists, so the second export asks before replacing it; Cancel ends that export.
    prompts.AnswerChooseFolder(imageDir.path())
        .AnswerMessage(EPromptAnswer::Cancel, QDir::toNativeSeparators(shown + QStringLiteral("/B1.bmp")));
    QCOMPARE(GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(AllMembers())).eStatus,
             EBitmapCommandStatus::Cancelled);
    QVERIFY(prompts.VerifyAllAnswered());
    // Qt's own removal of the scratch folder cannot reach this name either.
    fs::remove_all(folder);
}

void DialogsTest::bitmapsRefuseAFolderNameQtCouldNotDecode()
{
    QTemporaryDir dataDir;
    QTemporaryDir imageDir;
    auto workspace = MakeWorkspace();
    OpenProject(*workspace, {Member("B1", "1")}, dataDir.filePath(QStringLiteral("A1.rbl")));
    // A chosen folder whose name contains U+FFFD is refused with a notice. The export is Cancelled
    // and nothing is created under the image folder.
    const QString undecodable = imageDir.filePath(QStringLiteral("caf\uFFFD"));
    CScriptedPrompts prompts;
    prompts.AnswerChooseFolder(undecodable)
        .AnswerMessage(EPromptAnswer::Ok, QStringLiteral("%1 is not UTF-8").arg(QDir::toNativeSeparators(undecodable)));
    const St_BitmapCommandOutcome outcome = GenerateBitmaps(*workspace, prompts, nullptr, ConfirmSettings(AllMembers()));
    QCOMPARE(outcome.eStatus, EBitmapCommandStatus::Cancelled);
    QVERIFY(outcome.report.written.empty());
    QCOMPARE(FilesIn(imageDir.path()), QStringList());
    QVERIFY(prompts.VerifyAllAnswered());
}

void DialogsTest::aboutBox()
{
    // The path given to the dialog is shown after the "Settings file: " prefix.
    CAboutDlg dialog(QStringLiteral("/home/user/.local/share/ferrolens/RCCONFIG.ini"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Ferrolens"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("text"))->text(), QString::fromUtf8("Ferrolens，ver: 2.01"));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("icon"))->pixmap().isNull());
    // Which settings file is in use: a user may keep several working folders.
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("settingsFile"))->text(),
             QStringLiteral("Settings file: /home/user/.local/share/ferrolens/RCCONFIG.ini"));
    // Built without a path, the dialog says the built-in defaults are in use.
    CAboutDlg defaults;
    QCOMPARE(defaults.findChild<QLabel*>(QStringLiteral("settingsFile"))->text(),
             QStringLiteral("Settings: the built-in defaults (no settings file)"));
    auto* pButtons = dialog.findChild<QDialogButtonBox*>();
    QVERIFY(pButtons);
    // A single button, Ok, which accepts the dialog.
    QCOMPARE(pButtons->buttons().size(), 1);
    pButtons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// QTEST_MAIN creates the application object the widgets need and runs the private slots in
// declaration order. The moc include after it is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
