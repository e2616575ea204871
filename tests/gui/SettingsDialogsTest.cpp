// The settings dialogs and their commands, driven with scripted answers and without a display.
#include "app/MainFrame.h"
#include "app/SettingsCommands.h"
#include "app/Workspace.h"
#include "dialogs/FontFamilyBox.h"
#include "dialogs/NumberEdits.h"
#include "dialogs/OptionsDlg.h"
#include "dialogs/PrintSetDlg.h"
#include "dialogs/PrintTitleInfoDlg.h"
#include "dialogs/ProjectInfoDlg.h"
#include "dialogs/TextCombo.h"
#include "evaluation/Evaluation.h"
#include "settings/IniDocument.h"
#include "settings/SettingsIo.h"
#include "support/ScriptedPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// Path of the demo job, built by pasting the source-folder macro in front of the relative path at
// compile time; `Open` loads it directly, and the main-frame test feeds it to the scripted
// open-files answer.
const QString kDemo = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/demo-job.rbl");

// A settings file as an earlier session left it: every group away from its defaults, and a
// section of another program's that must survive every write.
St_OptionInfo EarlierOptions()
{
    // Starts from the defaults and moves four keys, so a value seen later tells the earlier file
    // from the defaults; for example `strSiteBUpDev` shows "-2" before "Default " and "-5" after
    // it.
    St_OptionInfo info = DefaultOptionInfo();
    info.strSiteBUpDev = "-2";
    info.strSiteBDownDev = "3";
    info.strPreHJDownDev = "12";
    info.strYMinThickness = "40";
    return info;
}

St_PrintSetInfo EarlierPrint()
{
    // Besides the top margin and the two-item title list, this sets two font indexes and two texts
    // that match no list item; the print tests check that the indexes 7 and 9 outlive a save, and
    // that the missing face and "No. 1" are shown as stored.
    St_PrintSetInfo info = DefaultPrintSetInfo();
    info.nTopMargin = 20;
    info.strTitleInfo = {"Member Name", "Type"};
    info.nHeaderFooterFontComId = 7;
    info.nTitleFontComId = 9;
    info.strTextFontType = "Ferrolens Missing Face";
    info.strPageNumType = "No. 1";
    return info;
}

St_ProjectInfo EarlierProject()
{
    // The commission date "20141231" is what the project dialog must show as 31 December 2014, and
    // "Bridge 7" is what its name edit must show.
    St_ProjectInfo info = DefaultProjectInfo();
    info.strProjectName = "Bridge 7";
    info.strWeiTuoDate = "20141231";
    info.strInstrumentType = "X1";
    return info;
}

// Returns an empty array when the file cannot be opened, so a missing settings file compares equal
// to an empty one; the tests compare these bytes before and after a command to prove nothing was
// written.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// QVERIFY in this void helper returns only from the helper, so a failed open records the failure
// while the caller carries on; Truncate drops any earlier content.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString Today()
{
    // Goes through the dialog's own formatter, so the result has the same form the dialog stores
    // for an unreadable date and can be compared with it directly.
    return QString::fromStdString(CProjectInfoDlg::FormatCommissionDate(QDate::currentDate()));
}

// A workspace over a settings file in a scratch folder, with scripted prompts and the commands.
struct St_Session {
    // Must stay declared before `settingsPath`, because members are initialised in declaration
    // order and the path's initialiser already asks the folder for a file path; the folder and
    // everything in it are removed with the session.
    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("RCCONFIG.ini"));
    std::unique_ptr<CWorkspace> workspace;
    CScriptedPrompts prompts;
    // Declared after the workspace and prompts it is built from, so it is destroyed before them.
    std::unique_ptr<CSettingsCommands> commands;
    // `nOpenRuns` counts calls of the open-files callback and `selected` records, in order, each
    // file index passed to the select callback; both stand in for the main window.
    int nOpenRuns = 0;
    std::vector<int> selected;

    // A given path is used as it is and nothing is written to it, which the failed-write test
    // needs; without one, the earlier settings are written into the scratch folder before the
    // workspace is built over that file.
    explicit St_Session(const QString& path = {})
    {
        if (!path.isEmpty())
            settingsPath = path;
        else
            WriteEarlierSettings();
        workspace = std::make_unique<CWorkspace>(std::make_unique<CIniFileSettings>(settingsPath.toStdString()));
        commands = std::make_unique<CSettingsCommands>(*workspace, prompts);
        // Both callbacks are replaced by recorders, so a test can see whether a command would open
        // files or re-select a file without a main window.
        commands->openDataFiles = [this] { ++nOpenRuns; };
        commands->selectDataFile = [this](int nFile) { selected.push_back(nFile); };
    }

    void WriteEarlierSettings()
    {
        // Seeds the file with a comment line and a foreign section, using CRLF line ends; the
        // three writes below then add their own sections, and later checks require that `[Other]`
        // still holds keep=1.
        WriteFile(settingsPath, "; kept as it is\r\n[Other]\r\nkeep=1\r\n");
        // A store of its own over the same path, used only for seeding and dropped at the end of
        // this function.
        CIniFileSettings store(settingsPath.toStdString());
        QVERIFY(WriteOptionInfo(EarlierOptions(), store).IsOk());
        QVERIFY(WritePrintSetInfo(EarlierPrint(), store).IsOk());
        QVERIFY(WriteProjectInfo(EarlierProject(), store).IsOk());
    }

    // The state File Open leaves: the demo job in the shared center, entry 0 current.
    CGJDataCenterRC& Open()
    {
        // qFatal stops the whole run rather than one check, because QVERIFY can only return from a
        // void function and this one returns a reference.
        const St_IoResult result = workspace->LoadDataFile(kDemo.toStdString());
        if (!result.IsOk())
            qFatal("%s", result.Message().c_str());
        CGJDataCenterRC& center = workspace->GetSharedDataCenter();
        // The center, the current index and the open flag are set by hand to the state the
        // commands test for; without them every command answers "open a project first".
        workspace->DataCenterList.push_back(&center);
        workspace->nCurFile = 0;
        workspace->bProjectOpen = true;
        // Judges the members under the rules just loaded, so later comparisons start from results
        // that match the stored options.
        EvaluateDataCenter(center);
        return center;
    }

    // The same shared center that `Open` returns, reachable without loading the job again.
    CGJDataCenterRC& Center() { return workspace->GetSharedDataCenter(); }
    QByteArray FileText() const { return ReadFile(settingsPath); }
};

// Drives the modal dialog of type T once it is up; whatever `drive` leaves open is cancelled,
// so a failed check inside it cannot hang the test.
template <class T>
class CModalDriver {
public:
    explicit CModalDriver(std::function<void(T&)> drive) : m_drive(std::move(drive))
    {
        // Polls every 10 ms; the timer is started before the command calls exec, so its timeouts
        // are delivered inside the dialog's own modal event loop.
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // qobject_cast ignores a modal widget of another type, so the driver waits for its own
            // dialog; with T = QDialog any dialog at all counts.
            auto* pDialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!pDialog)
                return;
            // Stopped first so the driver runs at most once, and marked shown before `drive` runs,
            // so a check that fails inside `drive` still leaves `Shown()` true.
            m_timer.stop();
            m_bShown = true;
            m_drive(*pDialog);
            // If `drive` ended without closing the dialog, rejecting it lets exec return instead
            // of waiting forever.
            if (pDialog->isVisible())
                pDialog->reject();
        });
        m_timer.start();
    }
    // Stays false when no dialog of type T came up during the object's lifetime; the timer then
    // keeps polling until the driver is destroyed.
    bool Shown() const { return m_bShown; }

private:
    std::function<void(T&)> m_drive;
    QTimer m_timer;
    bool m_bShown = false;
};

template <class W>
W* Find(const QObject& parent, const QString& name)
{
    // `findChild` searches all descendants, so a widget on any tab page or inside any group box is
    // found by object name alone.
    W* pWidget = parent.findChild<W*>(name);
    // QTest::qFail is used instead of QVERIFY because this function returns a pointer; it records
    // a failure naming the widget and the caller gets null.
    if (!pWidget)
        QTest::qFail(qPrintable(QStringLiteral("no widget named %1").arg(name)), __FILE__, __LINE__);
    return pWidget;
}

void Click(const QWidget& dialog, const char* name)
{
    // A missing button has already been reported by `Find`, so the click is simply skipped.
    if (auto* pButton = Find<QPushButton>(dialog, QString::fromLatin1(name)))
        pButton->click();
}

// Brings the tab that holds a widget to the front, as a user does before typing into it.
void ShowTabOf(QWidget* pWidget)
{
    // Walks from the widget up to the top level; a tab page's parent is the tab widget's internal
    // stack, so the tab widget itself is the page's grandparent. The `indexOf` check keeps other
    // descendants of a tab widget from being taken as pages, and since every level is visited,
    // nested tabs are all brought forward.
    for (QWidget* pPage = pWidget; pPage; pPage = pPage->parentWidget())
        if (auto* pTabs = qobject_cast<QTabWidget*>(pPage->parentWidget() ? pPage->parentWidget()->parentWidget()
                                                                            : nullptr);
            pTabs && pTabs->indexOf(pPage) >= 0)
            pTabs->setCurrentWidget(pPage);
}

// Replaces an edit's text as a user does: select all, type.
void Type(QWidget* pEdit, const QString& text)
{
    // The tab comes forward first, as a user would see it; spin boxes and combo boxes are typed
    // into through the line edit they contain.
    ShowTabOf(pEdit);
    QLineEdit* pLine = qobject_cast<QLineEdit*>(pEdit);
    if (!pLine)
        pLine = pEdit->findChild<QLineEdit*>();
    // Select-all then Delete empties the edit, and each character is then sent as its own key
    // press, so validators refuse characters one by one; typing "2a9x7" into a digits-only edit
    // leaves "297".
    pLine->selectAll();
    QTest::keyClick(pLine, Qt::Key_Delete);
    QTest::keyClicks(pLine, text);
}

QStringList ListTexts(const QListWidget* pList)
{
    QStringList texts;
    // Texts in row order, top to bottom, so comparisons also check the order.
    for (int i = 0; i < pList->count(); ++i)
        texts << pList->item(i)->text();
    return texts;
}

QStringList ToQStringList(const std::vector<std::string>& items)
{
    QStringList list;
    // Each std::string is read as UTF-8 by fromStdString, so Chinese texts round-trip.
    for (const std::string& item : items)
        list << QString::fromStdString(item);
    return list;
}

QString LabelOf(const QWidget& dialog, QWidget* pField)
{
    // Searches every form layout in the dialog and returns the first QLabel attached to the field;
    // an empty string means the field sits in no form or its label is not a QLabel.
    for (QFormLayout* pForm : dialog.findChildren<QFormLayout*>())
        if (auto* pLabel = qobject_cast<QLabel*>(pForm->labelForField(pField)))
            return pLabel->text();
    return {};
}

// The print settings fields with a control of their own, by the control's name.
int St_PrintSetInfo::*PrintIntField(const QString& name)
{
    // The names are the object names of the dialog's controls, so a control found by name can be
    // checked against the member it should show; `nHeadetFooterFontSize` is spelled as the member
    // is.
    const std::pair<const char*, int St_PrintSetInfo::*> fields[] = {
        {"nTopMargin", &St_PrintSetInfo::nTopMargin},
        {"nBottomMargin", &St_PrintSetInfo::nBottomMargin},
        {"nLeftMargin", &St_PrintSetInfo::nLeftMargin},
        {"nRightMargin", &St_PrintSetInfo::nRightMargin},
        {"nGutter", &St_PrintSetInfo::nGutter},
        {"nPageWidth", &St_PrintSetInfo::nPageWidth},
        {"nPageHigh", &St_PrintSetInfo::nPageHigh},
        {"nTextFontSize", &St_PrintSetInfo::nTextFontSize},
        {"nGJNumPerPage", &St_PrintSetInfo::nGJNumPerPage},
        {"nStartPageNum", &St_PrintSetInfo::nStartPageNum},
        {"nHeaderHigh", &St_PrintSetInfo::nHeaderHigh},
        {"nFooterHigh", &St_PrintSetInfo::nFooterHigh},
        {"nHeadetFooterFontSize", &St_PrintSetInfo::nHeadetFooterFontSize},
        {"nTitleFontSize", &St_PrintSetInfo::nTitleFontSize},
    };
    for (const auto& [fieldName, pField] : fields)
        if (name == QLatin1String(fieldName))
            return pField;
    // An unknown name records a failure and yields a null member pointer.
    QTest::qFail(qPrintable(QStringLiteral("unknown field %1").arg(name)), __FILE__, __LINE__);
    return nullptr;
}

int PrintField(const St_PrintSetInfo& info, const QString& name)
{
    int St_PrintSetInfo::*pField = PrintIntField(name);
    // -1 stands for an unknown name, so a mistyped name fails the comparison instead of
    // dereferencing a null member pointer.
    return pField ? info.*pField : -1;
}

// Each check box's object name with the flag it shows; the three `bPrint` flags also switch a
// group of header and footer controls on and off.
const std::pair<const char*, bool St_PrintSetInfo::*> kPrintFlags[] = {
    {"bNormalTest", &St_PrintSetInfo::bNormalTest},     {"bProfileTest", &St_PrintSetInfo::bProfileTest},
    {"bGridTest", &St_PrintSetInfo::bGridTest},         {"bFineTest", &St_PrintSetInfo::bFineTest},
    {"bData", &St_PrintSetInfo::bData},                 {"bTable", &St_PrintSetInfo::bTable},
    {"bImage", &St_PrintSetInfo::bImage},               {"bOverMarker", &St_PrintSetInfo::bOverMarker},
    {"bAcceptance", &St_PrintSetInfo::bAcceptance},
    {"bPrintPageNum", &St_PrintSetInfo::bPrintPageNum}, {"bPrintHeader", &St_PrintSetInfo::bPrintHeader},
    {"bPrintFooter", &St_PrintSetInfo::bPrintFooter},
};

// Text fields shown either by a combo box or by a line edit; the print tests tell the two apart
// with qobject_cast.
const std::pair<const char*, std::string St_PrintSetInfo::*> kPrintTexts[] = {
    {"strGutterPos", &St_PrintSetInfo::strGutterPos},
    {"strTextFontType", &St_PrintSetInfo::strTextFontType},
    {"strPageNumType", &St_PrintSetInfo::strPageNumType},
    {"strPageNumPosition", &St_PrintSetInfo::strPageNumPosition},
    {"strHeaderPosition", &St_PrintSetInfo::strHeaderPosition},
    {"strHeader", &St_PrintSetInfo::strHeader},
    {"strFooterPosition", &St_PrintSetInfo::strFooterPosition},
    {"strFooter", &St_PrintSetInfo::strFooter},
    {"strHeaderFooterFont", &St_PrintSetInfo::strHeaderFooterFont},
    {"strTitleFont", &St_PrintSetInfo::strTitleFont},
};

// The three settings commands, used as a data column so one test body runs against each.
enum class ECommand { Information, Options, Print };

ESettingsCommandStatus Run(CSettingsCommands& commands, ECommand eCommand)
{
    switch (eCommand) {
    case ECommand::Information: return commands.ProjectInformation();
    case ECommand::Options: return commands.ProjectOptions();
    case ECommand::Print: return commands.PrintSettings();
    }
    // Reached only for a value outside the three enumerators, since each case returns.
    return ESettingsCommandStatus::Cancelled;
}

// A center with the print settings given, for driving the print dialog directly.
struct St_PrintFixture {
    // `settings` is declared before `center` because the center is built over it and members are
    // initialised in declaration order.
    CMemorySettings settings;
    CGJDataCenterRC center{settings};
    CScriptedPrompts prompts;
    std::unique_ptr<CPrintSetDlg> dialog;

    explicit St_PrintFixture(const St_PrintSetInfo& info = DefaultPrintSetInfo())
    {
        // The info goes into the center before the dialog is built, so the dialog starts out
        // showing it.
        center.stPrintSetInfo = info;
        dialog = std::make_unique<CPrintSetDlg>(center, prompts);
    }
    template <class W>
    W* Get(const char* name)
    {
        return Find<W>(*dialog, QString::fromLatin1(name));
    }
    // The pool of titles that can be chosen; "add" copies the selected one into the content list.
    QListWidget* Options() { return Get<QListWidget>("titleOptions"); }
    // The chosen titles, in the order the dialog's working copy keeps them.
    QListWidget* Content() { return Get<QListWidget>("titleContent"); }
    void SelectOption(const QString& text)
    {
        // Exactly one exact match is required; on a mismatch QCOMPARE returns from this helper
        // before anything is selected.
        const QList<QListWidgetItem*> items = Options()->findItems(text, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        Options()->setCurrentItem(items.front());
    }
    // The dialog's working copy, which the tests compare after each single edit.
    const St_PrintSetInfo& Copy() const { return dialog->Info(); }
};

}  // namespace

// Lets ECommand be a column type in the data functions.
Q_DECLARE_METATYPE(ECommand)

class SettingsDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends QStandardPaths locations to test-only folders, so nothing is read from or
    // written to the user's own locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each `_data` function feeds its rows to the test slot of the same name.
    void commandsNeedAProject_data();
    void commandsNeedAProject();
    void failedWriteIsReportedAndTheCenterKeepsTheValues_data();
    void failedWriteIsReportedAndTheCenterKeepsTheValues();

    void optionsRowsHoldTheirKeys();
    void optionsEditsShowAndReturnTheirOwnKey();
    void optionsDefaultThenCancel();
    void optionsOkWritesTheSectionAndMembersAreJudgedAnew();
    void optionsNonNumbersWarnAndAreKeptAsTyped_data();
    void optionsNonNumbersWarnAndAreKeptAsTyped();

    void projectInfoEveryFieldUnderItsLabel();
    void projectInfoCommissionDate_data();
    void projectInfoCommissionDate();
    void projectInfoDefaultThenCancel();

    void printDefaultThenCancel();
    void printOkWritesTheSectionKeepingFontIndexes();
    void printControlsShowAndStoreTheirOwnField();
    void printTitleAddOfAnItemAlreadyThere();
    void printTitleAddPutsTheItemOnTop();
    void printTitleListEditing();
    void printCurrentMemberGreysTheTypeBoxes();
    void printAcceptanceBoxFollowsTheSheetInTabOrder();
    void printPaperAndOrientation_data();
    void printPaperAndOrientation();
    void printHeaderFooterPrintBoxesEnableTheirGroup_data();
    void printHeaderFooterPrintBoxesEnableTheirGroup();
    void spinsStepWithinTheirRangeTypingDoesNot_data();
    void spinsStepWithinTheirRangeTypingDoesNot();
    void numericEditsTakeSignsAndDigits_data();
    void numericEditsTakeSignsAndDigits();
    void fontBoxesOfferInstalledFamiliesChineseFirst();
    void storedTextsOutsideTheListsSurvive();
};

// --- Commands -------------------------------------------------------------------------------

void SettingsDialogsTest::commandsNeedAProject_data()
{
    QTest::addColumn<ECommand>("command");
    // Only the information and options commands go on to the open-files step after the notice; the
    // print command stops at the notice.
    QTest::addColumn<bool>("bOpensFiles");
    QTest::newRow("Project Information") << ECommand::Information << true;
    QTest::newRow("Project Options") << ECommand::Options << true;
    QTest::newRow("Print Settings") << ECommand::Print << false;
}

void SettingsDialogsTest::commandsNeedAProject()
{
    QFETCH(ECommand, command);
    QFETCH(bool, bOpensFiles);
    // A fresh session with no project opened, over the earlier settings.
    St_Session session;
    const QByteArray before = session.FileText();
    // The scripted answer for the notice that asks for a project first.
    session.prompts.AnswerMessage(EPromptAnswer::Ok, OpenProjectFirstText());
    // An empty driver that matches any dialog; if it is never shown, the command opened no dialog.
    CModalDriver<QDialog> anyDialog([](QDialog&) {});

    QCOMPARE(Run(*session.commands, command), ESettingsCommandStatus::OpenProjectFirst);
    QVERIFY(!anyDialog.Shown());
    const std::vector<St_PromptRecord> messages = session.prompts.Messages();
    // Exactly one message, with the application title as caption and a single Ok button.
    QCOMPARE(messages.size(), std::size_t(1));
    QCOMPARE(messages[0].strCaption, kAppTitle);
    QCOMPARE(messages[0].eButtons, EPromptButtons::Ok);
    QCOMPARE(session.nOpenRuns, bOpensFiles ? 1 : 0);
    QVERIFY(session.selected.empty());
    // Byte for byte unchanged: no command writes without a project.
    QCOMPARE(session.FileText(), before);
}

void SettingsDialogsTest::failedWriteIsReportedAndTheCenterKeepsTheValues_data()
{
    QTest::addColumn<ECommand>("command");
    QTest::newRow("Project Information") << ECommand::Information;
    QTest::newRow("Project Options") << ECommand::Options;
    QTest::newRow("Print Settings") << ECommand::Print;
}

void SettingsDialogsTest::failedWriteIsReportedAndTheCenterKeepsTheValues()
{
    QFETCH(ECommand, command);
    // The settings file would go into a folder that is a file.
    QTemporaryDir dir;
    // A plain file named blocker takes the place of the folder, so blocker/RCCONFIG.ini can never
    // be created.
    WriteFile(dir.filePath(QStringLiteral("blocker")), "x");
    // Given a path, the session writes no earlier settings, so the workspace starts with nothing
    // read from a file.
    St_Session session(dir.filePath(QStringLiteral("blocker/RCCONFIG.ini")));
    CGJDataCenterRC& center = session.Open();

    // The same driver serves all three dialogs: `findChild` returns null for the names a dialog
    // lacks, so only the branch for the dialog now shown does anything.
    CModalDriver<QDialog> driver([](QDialog& dialog) {
        if (auto* pEdit = dialog.findChild<QLineEdit*>(QStringLiteral("strProjectName")))
            Type(pEdit, QStringLiteral("Pier 3"));
        if (auto* pEdit = dialog.findChild<QLineEdit*>(QStringLiteral("strOtherUp")))
            Type(pEdit, QStringLiteral("-9"));
        if (auto* pEdit = dialog.findChild<QLineEdit*>(QStringLiteral("strHeader"))) {
            // Without a settings file nothing is printed, and the header's controls are greyed.
            Find<QCheckBox>(dialog, QStringLiteral("bPrintHeader"))->click();
            Type(pEdit, QStringLiteral("Pier 3"));
        }
        Click(dialog, "ok");
    });
    // The scripted answer for the notice that the settings could not be saved.
    session.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("could not be saved"));

    // The command still shows its dialog and confirms; only the write fails.
    QCOMPARE(Run(*session.commands, command), ESettingsCommandStatus::SaveFailed);
    QVERIFY(driver.Shown());
    const std::vector<St_PromptRecord> messages = session.prompts.Messages();
    QCOMPARE(messages.size(), std::size_t(1));
    // One message, marked Critical, under the notice caption.
    QCOMPARE(messages[0].eIcon, EPromptIcon::Critical);
    QCOMPARE(messages[0].strCaption, NoticeCaption());
    // Each row checks that the center took the typed value in spite of the failed write; the
    // options command also re-selects file 0.
    switch (command) {
    case ECommand::Information: QCOMPARE(center.stProjectInfo.strProjectName, std::string("Pier 3")); break;
    case ECommand::Options:
        QCOMPARE(center.stOptionInfo.strOtherUp, std::string("-9"));
        QCOMPARE(session.selected, std::vector<int>{0});
        break;
    case ECommand::Print: QCOMPARE(center.stPrintSetInfo.strHeader, std::string("Pier 3")); break;
    }
    // Nothing ever appeared at the blocked path.
    QVERIFY(!QFile::exists(session.settingsPath));
}

// --- Options --------------------------------------------------------------------------------

void SettingsDialogsTest::optionsRowsHoldTheirKeys()
{
    CMemorySettings settings;
    CGJDataCenterRC center(settings);
    // Built straight over a center in memory, with no command and no exec, to inspect its layout.
    COptionsDlg dialog(center);
    // Compared exactly, trailing space included, as are the "Default " button text and the row
    // labels below.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Option "));
    QCOMPARE(Find<QPushButton>(dialog, QStringLiteral("default"))->text(), QStringLiteral("Default "));

    // Row label, the key of the left edit (lowest deviation), the key of the right edit (highest).
    const char* const rows[][3] = {
        {"cast-in-place slab", "strSiteBUpDev", "strSiteBDownDev"},
        {"cast-in-place wall", "strSiteQUpDev", "strSiteQDownDev"},
        {"cast-in-place beam", "strSiteLUpDev", "strSiteLDownDev"},
        {"cast-in-place column", "strSiteZUpDev", "strSiteZDownDev"},
        {"precast slab", "strPreBUpDev", "strPreBDownDev"},
        {"precast wall", "strPreQBUpDev", "strPreQBDownDev"},
        {"precast beam", "strPreLUpDev", "strPreLDownDev"},
        {"precast column", "strPreZUpDev", "strPreZDownDev"},
        {"precast truss", "strPreHJUpDev", "strPreHJDownDev"},
        {"others", "strOtherUp", "strOtherDown"},
    };
    // Takes the last group box titled "Rules" if there are several; the QVERIFY fails when there
    // is none.
    QGroupBox* pRules = nullptr;
    for (QGroupBox* pGroup : dialog.findChildren<QGroupBox*>())
        if (pGroup->title() == QStringLiteral("Rules"))
            pRules = pGroup;
    QVERIFY(pRules);
    auto* pGrid = qobject_cast<QGridLayout*>(pRules->layout());
    QVERIFY(pGrid);
    // Assumes a QLabel at the cell; `itemAtPosition` returns null for an empty cell.
    const auto textAt = [pGrid](int nRow, int nColumn) {
        return qobject_cast<QLabel*>(pGrid->itemAtPosition(nRow, nColumn)->widget())->text();
    };
    QCOMPARE(textAt(0, 0), QStringLiteral("Type"));
    QCOMPARE(textAt(0, 1), QStringLiteral("Minimum Allowable Offset(mm)"));
    QCOMPARE(textAt(0, 2), QStringLiteral("Maximum Allowable Offset(mm)"));
    // Row 0 holds the headings, and rows 1 to 10 hold the types in table order, with the left edit
    // in column 1 and the right edit in column 2.
    int nRow = 1;
    for (const auto& row : rows) {
        QCOMPARE(textAt(nRow, 0), QString::fromLatin1(row[0]));
        for (int nColumn = 1; nColumn <= 2; ++nColumn) {
            auto* pEdit = qobject_cast<QLineEdit*>(pGrid->itemAtPosition(nRow, nColumn)->widget());
            QVERIFY(pEdit);
            QCOMPARE(pEdit->objectName(), QString::fromLatin1(row[nColumn]));
        }
        ++nRow;
    }
}

void SettingsDialogsTest::optionsEditsShowAndReturnTheirOwnKey()
{
    // Every key a different value, set and read back through the settings store's key names.
    CMemorySettings source;
    const std::vector<std::string> keys = {
        "strSiteBUpDev",   "strSiteQUpDev",   "strSiteLUpDev",    "strSiteZUpDev",    "strPreBUpDev",
        "strPreQBUpDev",   "strPreLUpDev",    "strPreZUpDev",     "strPreHJUpDev",    "strOtherUp",
        "strSiteBDownDev", "strSiteQDownDev", "strSiteLDownDev",  "strSiteZDownDev",  "strPreBDownDev",
        "strPreQBDownDev", "strPreLDownDev",  "strPreZDownDev",   "strPreHJDownDev",  "strOtherDown",
        "strYMaxThickness", "strYMinThickness"};
    for (std::size_t i = 0; i < keys.size(); ++i)
        source.WriteSetting(kOptionsSection, keys[i], std::to_string(i + 1));
    CMemorySettings settings;
    CGJDataCenterRC center(settings);
    // The center's options come through the store's key names, so the dialog is checked against
    // those names, not against struct members.
    center.stOptionInfo = ReadOptionInfo(source);
    COptionsDlg dialog(center);
    for (const std::string& key : keys) {
        auto* pEdit = Find<QLineEdit>(dialog, QString::fromStdString(key));
        QVERIFY(pEdit);
        QCOMPARE(pEdit->text().toStdString(), source.ReadSetting(kOptionsSection, key));
        // Appends "0", so "3" becomes "30"; a changed value is the only way the round trip below
        // can pass.
        pEdit->setText(pEdit->text() + QStringLiteral("0"));
    }
    Click(dialog, "ok");
    CMemorySettings returned;
    // Writing the dialog's result into an empty store and reading it back by key checks the
    // mapping from edit to key in the other direction.
    QVERIFY(WriteOptionInfo(dialog.Info(), returned).IsOk());
    for (const std::string& key : keys)
        QCOMPARE(returned.ReadSetting(kOptionsSection, key), source.ReadSetting(kOptionsSection, key) + "0");
}

void SettingsDialogsTest::optionsDefaultThenCancel()
{
    St_Session session;
    CGJDataCenterRC& center = session.Open();
    QCOMPARE(center.stOptionInfo, EarlierOptions());
    const QByteArray before = session.FileText();

    CModalDriver<COptionsDlg> driver([&](COptionsDlg& dialog) {
        // "-2" is the earlier file's value, shown before anything is pressed.
        QCOMPARE(Find<QLineEdit>(dialog, QStringLiteral("strSiteBUpDev"))->text(), QStringLiteral("-2"));
        // "Default " puts the defaults into the center at once, before any Ok or Cancel.
        Click(dialog, "default");
        // In the center at once, and shown.
        QCOMPARE(center.stOptionInfo, DefaultOptionInfo());
        QCOMPARE(Find<QLineEdit>(dialog, QStringLiteral("strSiteBUpDev"))->text(), QStringLiteral("-5"));
        QCOMPARE(Find<QLineEdit>(dialog, QStringLiteral("strPreHJDownDev"))->text(), QStringLiteral("5"));
        QCOMPARE(Find<QLineEdit>(dialog, QStringLiteral("strYMinThickness"))->text(), QStringLiteral("50"));
        Click(dialog, "cancel");
    });
    // Cancel still leaves the defaults in the center and re-selects file 0 once, but does not
    // touch the file.
    QCOMPARE(session.commands->ProjectOptions(), ESettingsCommandStatus::Cancelled);
    QVERIFY(driver.Shown());
    QCOMPARE(center.stOptionInfo, DefaultOptionInfo());
    QCOMPARE(session.FileText(), before);
    // The members are judged by the rules now in memory.
    QCOMPARE(session.selected, std::vector<int>{0});

    // Cancelled without "Default ": nothing changed, nothing shown anew.
    session.selected.clear();
    // Typing and then cancelling, without "Default ", changes neither the center nor the file and
    // causes no re-selection.
    CModalDriver<COptionsDlg> cancel([](COptionsDlg& dialog) {
        Type(Find<QLineEdit>(dialog, QStringLiteral("strOtherUp")), QStringLiteral("-1"));
        Click(dialog, "cancel");
    });
    QCOMPARE(session.commands->ProjectOptions(), ESettingsCommandStatus::Cancelled);
    QCOMPARE(center.stOptionInfo, DefaultOptionInfo());
    QVERIFY(session.selected.empty());
    QCOMPARE(session.FileText(), before);
}

void SettingsDialogsTest::optionsOkWritesTheSectionAndMembersAreJudgedAnew()
{
    // Wired as the main window wires it: the re-selection is the window's own.
    St_Session session;
    // A real main window over the session's workspace; its file commands open the demo job through
    // the scripted open-files answer.
    CMainFrame frame(*session.workspace, session.prompts);
    session.prompts.AnswerOpenFiles({kDemo});
    frame.FileCommands().OpenDataFiles();
    QVERIFY(session.workspace->bProjectOpen);
    CGJDataCenterRC& center = session.Center();
    // The commands get the frame as their third argument; `selectDataFile` is then wrapped to
    // record the options and file bytes at the moment of re-selection before handing over to the
    // frame.
    CSettingsCommands commands(*session.workspace, session.prompts, &frame);
    St_OptionInfo optionsWhenShown;
    QByteArray fileWhenShown;
    commands.selectDataFile = [&](int nFile) {
        optionsWhenShown = center.stOptionInfo;
        fileWhenShown = session.FileText();
        frame.SelectDataFile(nFile);
    };
    std::vector<int> before;
    // Each member's qualified dots in X plus Y under the earlier rules, to prove that the new
    // rules change at least one result.
    for (const St_GJData& member : center.vecGJData)
        before.push_back(member.stResultX.nQualifiedDots + member.stResultY.nQualifiedDots);
    const QByteArray fileBefore = session.FileText();

    // A narrow window for every type: only dots at the design thickness pass.
    St_OptionInfo typed = EarlierOptions();
    CModalDriver<COptionsDlg> driver([&](COptionsDlg& dialog) {
        for (QLineEdit* pEdit : dialog.findChildren<QLineEdit*>()) {
            const QString key = pEdit->objectName();
            // Matches the 18 names ending in "Dev" and the two `strOther` keys, which are exactly
            // the 20 texts set to "0" below.
            if (key.endsWith(QStringLiteral("Dev")) || key.startsWith(QStringLiteral("strOther")))
                Type(pEdit, QStringLiteral("0"));
        }
        Type(Find<QLineEdit>(dialog, QStringLiteral("strYMaxThickness")), QStringLiteral("120"));
        Click(dialog, "ok");
    });
    for (std::string* pText : {&typed.strSiteBUpDev, &typed.strSiteQUpDev, &typed.strSiteLUpDev,
                               &typed.strSiteZUpDev, &typed.strPreBUpDev, &typed.strPreQBUpDev,
                               &typed.strPreLUpDev, &typed.strPreZUpDev, &typed.strPreHJUpDev,
                               &typed.strOtherUp, &typed.strSiteBDownDev, &typed.strSiteQDownDev,
                               &typed.strSiteLDownDev, &typed.strSiteZDownDev, &typed.strPreBDownDev,
                               &typed.strPreQBDownDev, &typed.strPreLDownDev, &typed.strPreZDownDev,
                               &typed.strPreHJDownDev, &typed.strOtherDown})
        *pText = "0";
    typed.strYMaxThickness = "120";

    QCOMPARE(commands.ProjectOptions(), ESettingsCommandStatus::Saved);
    QVERIFY(driver.Shown());
    QCOMPARE(center.stOptionInfo, typed);

    // The file changed in exactly the section's keys, before the members were shown anew.
    CIniDocument expected = CIniDocument::Parse(fileBefore.toStdString());
    CMemorySettings keys;
    QVERIFY(WriteOptionInfo(typed, keys).IsOk());
    int nKeys = 0;
    for (const char* key : {"strSiteBUpDev", "strSiteQUpDev", "strSiteLUpDev", "strSiteZUpDev", "strPreBUpDev",
                            "strPreQBUpDev", "strPreLUpDev", "strPreZUpDev", "strPreHJUpDev", "strOtherUp",
                            "strSiteBDownDev", "strSiteQDownDev", "strSiteLDownDev", "strSiteZDownDev",
                            "strPreBDownDev", "strPreQBDownDev", "strPreLDownDev", "strPreZDownDev",
                            "strPreHJDownDev", "strOtherDown", "strYMaxThickness", "strYMinThickness"}) {
        expected.SetValue(kOptionsSection, key, keys.ReadSetting(kOptionsSection, key));
        ++nKeys;
    }
    // Guards the list above: 22 keys, matching `optionsEditsShowAndReturnTheirOwnKey`.
    QCOMPARE(nKeys, 22);
    QCOMPARE(session.FileText(), QByteArray::fromStdString(expected.ToText()));
    // When the re-selection ran, the file already held its final text and the center the typed
    // options, so the members were shown under the saved rules.
    QCOMPARE(fileWhenShown, session.FileText());
    QCOMPARE(optionsWhenShown, typed);

    // The members now carry the verdicts of the new rules.
    CGJDataCenterRC judged = center;
    EvaluateDataCenter(judged);
    bool bAnyChanged = false;
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
        const St_GJData& member = center.vecGJData[i];
        QCOMPARE(member.stResultX.nQualifiedDots, judged.vecGJData[i].stResultX.nQualifiedDots);
        QCOMPARE(member.stResultY.nQualifiedDots, judged.vecGJData[i].stResultY.nQualifiedDots);
        bAnyChanged |= member.stResultX.nQualifiedDots + member.stResultY.nQualifiedDots != before[i];
    }
    // Without at least one changed verdict, the matching results above would not show that the
    // evaluation was run again.
    QVERIFY(bAnyChanged);
    // The scripted open-files answer was used.
    QVERIFY(session.prompts.VerifyAllAnswered());
}

void SettingsDialogsTest::optionsNonNumbersWarnAndAreKeptAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("bWarn");
    // What the tooltip says the text counts as, taken from the leading digits: "4.5" counts as 4,
    // "8mm" as 8, and the empty text, letters or a lone "-" as 0.
    QTest::addColumn<QString>("countsAs");
    QTest::newRow("negative") << QStringLiteral("-5") << false << QString();
    // Signs and surrounding blanks are accepted without a warning.
    QTest::newRow("plus sign, blanks") << QStringLiteral(" +7 ") << false << QString();
    QTest::newRow("empty") << QString() << true << QStringLiteral("0");
    QTest::newRow("letters") << QStringLiteral("abc") << true << QStringLiteral("0");
    QTest::newRow("lone sign") << QStringLiteral("-") << true << QStringLiteral("0");
    QTest::newRow("decimal") << QStringLiteral("4.5") << true << QStringLiteral("4");
    QTest::newRow("unit after the number") << QStringLiteral("8mm") << true << QStringLiteral("8");
}

void SettingsDialogsTest::optionsNonNumbersWarnAndAreKeptAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, bWarn);
    QFETCH(QString, countsAs);
    CMemorySettings settings;
    CGJDataCenterRC center(settings);
    center.stOptionInfo = DefaultOptionInfo();
    COptionsDlg dialog(center);
    // The edit under test, with its neighbour as the control for the normal background colour.
    auto* pEdit = Find<QLineEdit>(dialog, QStringLiteral("strPreLDownDev"));
    auto* pOther = Find<QLineEdit>(dialog, QStringLiteral("strPreLUpDev"));
    const QColor normalBase = pOther->palette().color(QPalette::Base);

    Type(pEdit, typed);
    QCOMPARE(pEdit->text(), typed);
    // A warned edit carries the `nonNumber` property, a background differing from the neighbour's,
    // and the "counts as" note in its tooltip; the neighbour stays unmarked.
    QCOMPARE(pEdit->property("nonNumber").toBool(), bWarn);
    QCOMPARE(pEdit->palette().color(QPalette::Base) != normalBase, bWarn);
    QCOMPARE(pEdit->toolTip().contains(QStringLiteral("counts as %1").arg(countsAs)), bWarn);
    QVERIFY(!pOther->property("nonNumber").toBool());

    Click(dialog, "ok");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The text comes back exactly as typed, blanks and units included, e.g. " +7 " or "8mm".
    QCOMPARE(QString::fromStdString(dialog.Info().strPreLDownDev), typed);
    // The dialog hands the texts back; the center takes them only through the command.
    QCOMPARE(center.stOptionInfo, DefaultOptionInfo());
}

// --- Project information ---------------------------------------------------------------------

void SettingsDialogsTest::projectInfoEveryFieldUnderItsLabel()
{
    using P = St_ProjectInfo;
    // Each row holds the label text, the edit's object name and the member it must fill: 20 text
    // fields, with the commission date handled separately.
    const std::tuple<const char*, const char*, std::string P::*> fields[] = {
        {"Project Name", "strProjectName", &P::strProjectName},
        {"Project Address", "strProjectAddress", &P::strProjectAddress},
        {"Design Company", "strDesignUnit", &P::strDesignUnit},
        {"Construction Company", "strShiGongUnit", &P::strShiGongUnit},
        {"Development Company", "strBuildUnit", &P::strBuildUnit},
        {"Management Company", "strJianLiUnit", &P::strJianLiUnit},
        {"Supervision Company", "strJianDuUnit", &P::strJianDuUnit},
        {"Entrusting Company", "strWeiTuoUnit", &P::strWeiTuoUnit},
        {"Structure Type", "strStructType", &P::strStructType},
        {"Report Number", "strReportId", &P::strReportId},
        {"Detection Company", "strJianCeUnit", &P::strJianCeUnit},
        {"Address", "strUnitAddress", &P::strUnitAddress},
        {"Testing Qualification", "strUnitQualific", &P::strUnitQualific},
        {"Contact", "strLinkman", &P::strLinkman},
        {"Tel", "strLinkPhone", &P::strLinkPhone},
        {"Instrument Type", "strInstrumentType", &P::strInstrumentType},
        {"Instrument Number", "strInstrumentId", &P::strInstrumentId},
        {"Verification Certificate", "strJianDingCardID", &P::strJianDingCardID},
        {"Tester", "strTester", &P::strTester},
        {"Certificate Number", "strMountGuardCardID", &P::strMountGuardCardID},
    };

    St_Session session;
    CGJDataCenterRC& center = session.Open();
    QCOMPARE(center.stProjectInfo, EarlierProject());
    // Default-constructed and then filled by the driver, so every field shown by the dialog ends
    // up set to a known text.
    St_ProjectInfo expected;
    expected.strWeiTuoDate = "20150102";
    CModalDriver<CProjectInfoDlg> driver([&](CProjectInfoDlg& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Project Information"));
        QCOMPARE(Find<QLineEdit>(dialog, QStringLiteral("strProjectName"))->text(), QStringLiteral("Bridge 7"));
        for (const auto& [label, name, pField] : fields) {
            auto* pEdit = Find<QLineEdit>(dialog, QString::fromLatin1(name));
            QVERIFY(pEdit);
            QCOMPARE(LabelOf(dialog, pEdit), QString::fromLatin1(label));
            // Every text different, Chinese included: a swapped pair of keys shows.
            const QString text = QString::fromUtf8("%1 检测").arg(QString::fromLatin1(name));
            pEdit->setText(text);
            expected.*pField = text.toStdString();
        }
        auto* pDate = Find<QDateEdit>(dialog, QStringLiteral("strWeiTuoDate"));
        QCOMPARE(LabelOf(dialog, pDate), QStringLiteral("Commission Date"));
        // Shown as 2 January 2015, it must be stored as "20150102".
        pDate->setDate(QDate(2015, 1, 2));
        // The two groups of the right column.
        QStringList groups;
        // Titles in child order, so the order of the two groups is checked too.
        for (QGroupBox* pGroup : dialog.findChildren<QGroupBox*>())
            groups << pGroup->title();
        QCOMPARE(groups, (QStringList{QStringLiteral("Detection Company Information"),
                                      QStringLiteral("Other Information")}));
        Click(dialog, "ok");
    });
    QCOMPARE(session.commands->ProjectInformation(), ESettingsCommandStatus::Saved);
    QVERIFY(driver.Shown());
    QCOMPARE(center.stProjectInfo, expected);
    // Read back from disk: the project section holds the new values, while the options, print and
    // foreign sections still hold what the earlier session wrote.
    CIniFileSettings file(session.settingsPath.toStdString());
    QCOMPARE(ReadProjectInfo(file), expected);
    QCOMPARE(ReadOptionInfo(file), EarlierOptions());
    QCOMPARE(ReadPrintSetInfo(file), EarlierPrint());
    QCOMPARE(file.ReadSetting("Other", "keep"), std::string("1"));
    // The information command never re-selects a file.
    QVERIFY(session.selected.empty());
}

void SettingsDialogsTest::projectInfoCommissionDate_data()
{
    QTest::addColumn<QString>("stored");
    // Good dates from 1900 on are shown as stored; a year before 1900, an impossible month or day,
    // a short text, separators or letters are all shown as today.
    QTest::addColumn<QDate>("shown");  // invalid: today
    QTest::newRow("31 December 2014") << QStringLiteral("20141231") << QDate(2014, 12, 31);
    QTest::newRow("5 March 2014") << QStringLiteral("20140305") << QDate(2014, 3, 5);
    QTest::newRow("1 January 1900") << QStringLiteral("19000101") << QDate(1900, 1, 1);
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("year 1899") << QStringLiteral("18991231") << QDate();
    QTest::newRow("month 13") << QStringLiteral("20141301") << QDate();
    QTest::newRow("month 0") << QStringLiteral("20140001") << QDate();
    QTest::newRow("30 February") << QStringLiteral("20140230") << QDate();
    QTest::newRow("day 32") << QStringLiteral("20140132") << QDate();
    QTest::newRow("cut short") << QStringLiteral("201412") << QDate();
    QTest::newRow("separators") << QStringLiteral("2014-3-5") << QDate();
    QTest::newRow("letters") << QStringLiteral("abcdefgh") << QDate();
}

void SettingsDialogsTest::projectInfoCommissionDate()
{
    QFETCH(QString, stored);
    QFETCH(QDate, shown);
    St_Session session;
    CGJDataCenterRC& center = session.Open();
    center.stProjectInfo.strWeiTuoDate = stored.toStdString();
    // Taken before and after the dialog runs, so a run that crosses midnight still matches one of
    // the two.
    const QString todayBefore = Today();
    QDate seen;
    CModalDriver<CProjectInfoDlg> driver([&](CProjectInfoDlg& dialog) {
        seen = Find<QDateEdit>(dialog, QStringLiteral("strWeiTuoDate"))->date();
        Click(dialog, "ok");
    });
    QCOMPARE(session.commands->ProjectInformation(), ESettingsCommandStatus::Saved);
    QVERIFY(driver.Shown());
    const QString todayAfter = Today();

    // Confirming without a change stores the date shown, in eight digits.
    const QString held = QString::fromStdString(center.stProjectInfo.strWeiTuoDate);
    if (shown.isValid()) {
        QCOMPARE(seen, shown);
        QCOMPARE(held, shown.toString(QStringLiteral("yyyyMMdd")));
    } else {
        QVERIFY2(held == todayBefore || held == todayAfter, qPrintable(held));
        QCOMPARE(QString::fromStdString(CProjectInfoDlg::FormatCommissionDate(seen)), held);
    }
    // The same text reaches the project section of the file.
    QCOMPARE(QString::fromStdString(CIniFileSettings(session.settingsPath.toStdString())
                                        .ReadSetting(kProjectInfoSection, "strWeiTuoDate")),
             held);
}

void SettingsDialogsTest::projectInfoDefaultThenCancel()
{
    St_Session session;
    CGJDataCenterRC& center = session.Open();
    const QByteArray before = session.FileText();
    CModalDriver<CProjectInfoDlg> driver([&](CProjectInfoDlg& dialog) {
        // EarlierProject's "20141231".
        QCOMPARE(Find<QDateEdit>(dialog, QStringLiteral("strWeiTuoDate"))->date(), QDate(2014, 12, 31));
        Click(dialog, "default");
        // As with the options, "Default" reaches the center at once.
        QCOMPARE(center.stProjectInfo, DefaultProjectInfo());
        QCOMPARE(Find<QLineEdit>(dialog, QStringLiteral("strProjectName"))->text(), QString());
        QCOMPARE(Find<QLineEdit>(dialog, QStringLiteral("strInstrumentType"))->text(), QStringLiteral("WQD-S350"));
        const QDate date = Find<QDateEdit>(dialog, QStringLiteral("strWeiTuoDate"))->date();
        // Today, or yesterday when midnight passed between the dialog filling in the date and this
        // check.
        QVERIFY(date == QDate::currentDate() || date.addDays(1) == QDate::currentDate());
        Click(dialog, "cancel");
    });
    // Cancelled: the center keeps the defaults and the file keeps its bytes.
    QCOMPARE(session.commands->ProjectInformation(), ESettingsCommandStatus::Cancelled);
    QVERIFY(driver.Shown());
    QCOMPARE(center.stProjectInfo, DefaultProjectInfo());
    QCOMPARE(session.FileText(), before);
}

// --- Print settings --------------------------------------------------------------------------

void SettingsDialogsTest::printDefaultThenCancel()
{
    St_Session session;
    CGJDataCenterRC& center = session.Open();
    QCOMPARE(center.stPrintSetInfo, EarlierPrint());
    const QByteArray before = session.FileText();
    CModalDriver<CPrintSetDlg> driver([&](CPrintSetDlg& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print Settings"));
        // Three tabs, with the first in front when the dialog opens.
        auto* pTabs = Find<QTabWidget>(dialog, QStringLiteral("tabs"));
        QCOMPARE(pTabs->count(), 3);
        QCOMPARE(pTabs->tabText(0), QStringLiteral("routine"));
        QCOMPARE(pTabs->tabText(1), QStringLiteral("header footer"));
        QCOMPARE(pTabs->tabText(2), QStringLiteral("header information "));
        QCOMPARE(pTabs->currentIndex(), 0);
        // 20 comes from the earlier print settings.
        QCOMPARE(Find<QSpinBox>(dialog, QStringLiteral("nTopMargin"))->value(), 20);
        // A change on a page, then "Default" puts the defaults over it.
        Click(dialog, "clear");
        // "clear" empties the working copy's titles at once; "Default" must then restore them
        // along with everything else.
        QVERIFY(dialog.Info().strTitleInfo.empty());
        Click(dialog, "default");
        QCOMPARE(center.stPrintSetInfo, DefaultPrintSetInfo());
        QCOMPARE(dialog.Info(), DefaultPrintSetInfo());
        // 10 is the default top margin, shown after "Default".
        QCOMPARE(Find<QSpinBox>(dialog, QStringLiteral("nTopMargin"))->value(), 10);
        QCOMPARE(ListTexts(Find<QListWidget>(dialog, QStringLiteral("titleContent"))),
                 ToQStringList(DefaultPrintSetInfo().strTitleInfo));
        QCOMPARE(Find<CTextCombo>(dialog, QStringLiteral("strTextFontType"))->Text(),
                 QStringLiteral("Times New Roman"));
        QCOMPARE(Find<CTextCombo>(dialog, QStringLiteral("strPageNumType"))->Text(), QStringLiteral(".1."));
        Click(dialog, "cancel");
    });
    // Cancel keeps the defaults in the center and leaves the file untouched.
    QCOMPARE(session.commands->PrintSettings(), ESettingsCommandStatus::Cancelled);
    QVERIFY(driver.Shown());
    QCOMPARE(center.stPrintSetInfo, DefaultPrintSetInfo());
    QCOMPARE(session.FileText(), before);
}

void SettingsDialogsTest::printOkWritesTheSectionKeepingFontIndexes()
{
    St_Session session;
    CGJDataCenterRC& center = session.Open();
    St_PrintSetInfo expected = EarlierPrint();
    CModalDriver<CPrintSetDlg> driver([&](CPrintSetDlg& dialog) {
        // The earlier settings have `bData` set, so this click clears it.
        Find<QCheckBox>(dialog, QStringLiteral("bData"))->click();
        Type(Find<QLineEdit>(dialog, QStringLiteral("strHeader")), QStringLiteral("Pier 3"));
        // Typed while the footer group is still enabled, then the footer box is cleared: the
        // greyed spin box keeps 14, and so does the saved value.
        Type(Find<QSpinBox>(dialog, QStringLiteral("nFooterHigh")), QStringLiteral("14"));
        // Greyed now, the footer's values are kept.
        Find<QCheckBox>(dialog, QStringLiteral("bPrintFooter"))->click();
        QVERIFY(!Find<QSpinBox>(dialog, QStringLiteral("nFooterHigh"))->isEnabled());
        Find<CTextCombo>(dialog, QStringLiteral("strHeaderPosition"))->setCurrentText(QStringLiteral("right"));
        Find<CTextCombo>(dialog, QStringLiteral("strGutterPos"))->setCurrentText(QStringLiteral("top"));
        Click(dialog, "ok");
    });
    expected.bData = false;
    expected.bPrintFooter = false;
    expected.strHeader = "Pier 3";
    expected.nFooterHigh = 14;
    expected.strHeaderPosition = "right";
    expected.strGutterPos = "top";

    // Saved: the center and the print section on disk both hold the edits.
    QCOMPARE(session.commands->PrintSettings(), ESettingsCommandStatus::Saved);
    QVERIFY(driver.Shown());
    QCOMPARE(center.stPrintSetInfo, expected);
    // The two font indexes have no control in the dialog and pass through a save unchanged.
    QCOMPARE(center.stPrintSetInfo.nHeaderFooterFontComId, 7);
    QCOMPARE(center.stPrintSetInfo.nTitleFontComId, 9);
    // The other sections and the foreign one are unchanged on disk.
    CIniFileSettings file(session.settingsPath.toStdString());
    QCOMPARE(ReadPrintSetInfo(file), expected);
    QCOMPARE(ReadOptionInfo(file), EarlierOptions());
    QCOMPARE(ReadProjectInfo(file), EarlierProject());
    QCOMPARE(file.ReadSetting("Other", "keep"), std::string("1"));
}

void SettingsDialogsTest::printControlsShowAndStoreTheirOwnField()
{
    // Every field differs from the others of its kind, so a control tied to the wrong field shows.
    St_PrintSetInfo info = DefaultPrintSetInfo();
    // A custom page keeps the width and height edits enabled, so they can be typed into.
    info.strPageType = "custom";
    // The 14 integer fields get 11 to 24 in list order, each one different.
    int nNext = 11;
    for (const char* name : {"nTopMargin", "nBottomMargin", "nLeftMargin", "nRightMargin", "nGutter", "nPageWidth",
                             "nPageHigh", "nTextFontSize", "nGJNumPerPage", "nStartPageNum", "nHeaderHigh",
                             "nFooterHigh", "nHeadetFooterFontSize", "nTitleFontSize"})
        info.*PrintIntField(QString::fromLatin1(name)) = nNext++;
    // `bFlag` flips before each assignment, so the plain flags run true, false, true, ... from
    // `bNormalTest` on.
    bool bFlag = false;
    for (const auto& [name, pField] : kPrintFlags)
        if (QByteArray(name).startsWith("bPrint"))
            info.*pField = true;  // the group controls stay enabled
        else
            info.*pField = bFlag = !bFlag;
    info.strGutterPos = "top";
    info.strPageNumType = "1/1";
    info.strPageNumPosition = "bottom-left";
    info.strHeaderPosition = "left";
    info.strFooterPosition = "right";
    info.strHeader = "head";
    info.strFooter = "foot";
    // Three different installed families, one for each font box, so the boxes cannot be told apart
    // by a shared default.
    const QStringList families = InstalledFontFamilies();
    QVERIFY(families.size() >= 3);
    info.strTextFontType = families[0].toStdString();
    info.strHeaderFooterFont = families[1].toStdString();
    info.strTitleFont = families[2].toStdString();
    St_PrintFixture f(info);

    // A combo box shows its current text, a line edit its text, and a spin box the text of the
    // line edit inside it.
    const auto textOf = [&f](const char* name) {
        QWidget* pWidget = f.Get<QWidget>(name);
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
            return pCombo->currentText();
        auto* pEdit = qobject_cast<QLineEdit*>(pWidget);
        return (pEdit ? pEdit : pWidget->findChild<QLineEdit*>())->text();
    };
    for (const char* name : {"nTopMargin", "nBottomMargin", "nLeftMargin", "nRightMargin", "nGutter", "nPageWidth",
                             "nPageHigh", "nTextFontSize", "nGJNumPerPage", "nStartPageNum", "nHeaderHigh",
                             "nFooterHigh", "nHeadetFooterFontSize", "nTitleFontSize"})
        QVERIFY2(textOf(name) == QString::number(PrintField(info, QString::fromLatin1(name))), name);
    for (const auto& [name, pField] : kPrintFlags)
        QVERIFY2(f.Get<QCheckBox>(name)->isChecked() == info.*pField, name);
    for (const auto& [name, pField] : kPrintTexts)
        QVERIFY2(textOf(name).toStdString() == info.*pField, name);

    // Each change reaches its own field and no other.
    St_PrintSetInfo expected = info;
    for (const char* name : {"nTopMargin", "nBottomMargin", "nLeftMargin", "nRightMargin", "nGutter", "nPageWidth",
                             "nPageHigh", "nTextFontSize", "nGJNumPerPage", "nStartPageNum", "nHeaderHigh",
                             "nFooterHigh", "nHeadetFooterFontSize", "nTitleFontSize"}) {
        int& nField = expected.*PrintIntField(QString::fromLatin1(name));
        // e.g. `nTopMargin` goes from 11 to 111; after each edit the whole copy must equal
        // `expected`, so an edit that also touched another field fails.
        nField += 100;
        Type(f.Get<QWidget>(name), QString::number(nField));
        QVERIFY2(f.Copy() == expected, name);
    }
    for (const auto& [name, pField] : kPrintTexts) {
        QWidget* pWidget = f.Get<QWidget>(name);
        if (auto* pCombo = qobject_cast<QComboBox*>(pWidget)) {
            // Switches between the first two items, so the combo box's current text always
            // changes.
            pCombo->setCurrentIndex(pCombo->currentIndex() == 0 ? 1 : 0);
            expected.*pField = pCombo->currentText().toStdString();
        } else {
            Type(pWidget, QStringLiteral("changed"));
            expected.*pField = "changed";
        }
        QVERIFY2(f.Copy() == expected, name);
    }
    for (const auto& [name, pField] : kPrintFlags) {
        // The tab holding the box comes forward before it is clicked.
        ShowTabOf(f.Get<QCheckBox>(name));
        f.Get<QCheckBox>(name)->click();
        expected.*pField = !(expected.*pField);
        QVERIFY2(f.Copy() == expected, name);
    }
}

void SettingsDialogsTest::printTitleAddOfAnItemAlreadyThere()
{
    St_PrintFixture f(EarlierPrint());
    const QStringList before = ListTexts(f.Content());
    QCOMPARE(before, (QStringList{QStringLiteral("Member Name"), QStringLiteral("Type")}));
    // The same outcome is required for either answer to the question.
    for (EPromptAnswer eAnswer : {EPromptAnswer::Ok, EPromptAnswer::Cancel}) {
        f.prompts.Reset();
        f.prompts.AnswerMessage(eAnswer);
        f.SelectOption(QStringLiteral("Member Name"));
        // "Member Name" is already in the list, so adding it asks a question instead of adding it
        // again.
        Click(*f.dialog, "add");
        const std::vector<St_PromptRecord> messages = f.prompts.Messages();
        QCOMPARE(messages.size(), std::size_t(1));
        QCOMPARE(messages[0].strText, QStringLiteral("The header of table already exists !"));
        QCOMPARE(messages[0].strCaption, QStringLiteral("Notice"));
        QCOMPARE(messages[0].eButtons, EPromptButtons::OkCancel);
        QCOMPARE(messages[0].eIcon, EPromptIcon::Question);
        // The question offers Ok and Cancel, with Cancel as the default; the list and the copy
        // stay as they were.
        QCOMPARE(messages[0].eDefault, EPromptAnswer::Cancel);
        QCOMPARE(ListTexts(f.Content()), before);
        QCOMPARE(ToQStringList(f.Copy().strTitleInfo), before);
    }
}

void SettingsDialogsTest::printTitleAddPutsTheItemOnTop()
{
    St_PrintSetInfo info = DefaultPrintSetInfo();
    info.strTitleInfo = {"Member Name"};
    St_PrintFixture f(info);
    // Nothing chosen: nothing added.
    Click(*f.dialog, "add");
    QCOMPARE(ListTexts(f.Content()), QStringList{QStringLiteral("Member Name")});

    f.SelectOption(QStringLiteral("Floor"));
    Click(*f.dialog, "add");
    const QStringList expected = {QStringLiteral("Floor"), QStringLiteral("Member Name")};
    // A new title goes above the existing ones, not below them.
    QCOMPARE(ListTexts(f.Content()), expected);
    QCOMPARE(ToQStringList(f.Copy().strTitleInfo), expected);
    // No prompt was asked, since "Floor" was not yet in the list.
    QVERIFY(f.prompts.Asked().empty());
}

void SettingsDialogsTest::printTitleListEditing()
{
    St_PrintFixture f;
    QListWidget* pContent = f.Content();
    const QStringList options = ListTexts(f.Options());
    // 42 options, from "Casting Date" first to "Project Name" last.
    QCOMPARE(options.size(), 42);
    QCOMPARE(options.front(), QStringLiteral("Casting Date"));
    QCOMPARE(options.back(), QStringLiteral("Project Name"));

    // "Add all" leaves out three of the options; `removeAll` returning 1 shows that each of them
    // is present exactly once in the pool.
    Click(*f.dialog, "addAll");
    QStringList all = options;
    for (const char* left : {"Sum Diameter", "Average Diameter", "Verification Certificate"})
        QCOMPARE(all.removeAll(QString::fromLatin1(left)), qsizetype(1));
    QCOMPARE(all.size(), 39);
    // The content follows the pool order, minus those three.
    QCOMPARE(ListTexts(pContent), all);
    QCOMPARE(ToQStringList(f.Copy().strTitleInfo), all);

    // Each step, the copy follows the list top to bottom.
    struct St_Step {
        const char* button;
        // -1 keeps the current row from the step before, which checks that the selection moves
        // with the item.
        int nSelect;  // row to select before the button, -1: leave as it is
        QStringList expectedHead;
        int nExpectedCount;
    };
    const QString a = all[0], b = all[1], c = all[2], d = all[3];
    // From a,b,c: "up" on row 0 changes nothing; "down" gives b,a,c; "down" again gives b,c,a;
    // "up" gives b,a,c; "delete" on row 0 removes b and leaves a,c,d with 38 rows.
    const St_Step steps[] = {
        {"up", 0, {a, b, c}, 39},     // the first row cannot go up
        {"down", 0, {b, a, c}, 39},   // the selection moves with the item
        {"down", -1, {b, c, a}, 39},
        {"up", -1, {b, a, c}, 39},
        {"delete", 0, {a, c, d}, 38},
    };
    for (const St_Step& step : steps) {
        if (step.nSelect >= 0)
            pContent->setCurrentRow(step.nSelect);
        Click(*f.dialog, step.button);
        const QStringList texts = ListTexts(pContent);
        QCOMPARE(texts.mid(0, 3), step.expectedHead);
        QCOMPARE(texts.size(), step.nExpectedCount);
        QCOMPARE(ToQStringList(f.Copy().strTitleInfo), texts);
    }
    // The last row cannot go further down.
    pContent->setCurrentRow(pContent->count() - 1);
    const QStringList beforeLastDown = ListTexts(pContent);
    Click(*f.dialog, "down");
    QCOMPARE(ListTexts(pContent), beforeLastDown);

    Click(*f.dialog, "clear");
    QCOMPARE(pContent->count(), 0);
    QVERIFY(f.Copy().strTitleInfo.empty());
    // Nothing left to move or delete.
    for (const char* button : {"up", "down", "delete"})
        Click(*f.dialog, button);
    QVERIFY(f.Copy().strTitleInfo.empty());
}

void SettingsDialogsTest::printAcceptanceBoxFollowsTheSheetInTabOrder()
{
    St_PrintFixture f;
    // The "sheet" box.
    auto* pSheet = f.Get<QCheckBox>("bTable");
    auto* pAcceptance = f.Get<QCheckBox>("bAcceptance");
    QCOMPARE(pAcceptance->text(), QStringLiteral("acceptance page"));
    // Starts unchecked under the default print settings.
    QVERIFY(!pAcceptance->isChecked());
    // Tab goes from "sheet" to it and on to "graph", as the boxes read left to right.
    QCOMPARE(pSheet->nextInFocusChain(), static_cast<QWidget*>(pAcceptance));
    QCOMPARE(pAcceptance->nextInFocusChain(), static_cast<QWidget*>(f.Get<QCheckBox>("bImage")));
    // The same focus policy as its neighbour, so Tab stops on it just as it does on the other
    // boxes.
    QCOMPARE(pAcceptance->focusPolicy(), pSheet->focusPolicy());
}

void SettingsDialogsTest::printCurrentMemberGreysTheTypeBoxes()
{
    St_PrintSetInfo info = DefaultPrintSetInfo();
    // Two type boxes start cleared, so the checks can see that greying changes neither a checked
    // nor a cleared box.
    info.bGridTest = false;
    info.bTable = false;
    St_PrintFixture f(info);
    // Six boxes follow the member choice; three stay enabled under either choice.
    const char* const greyed[] = {"bNormalTest", "bProfileTest", "bGridTest", "bFineTest", "bTable", "bAcceptance"};
    const char* const kept[] = {"bData", "bImage", "bOverMarker"};
    const auto checkEnabled = [&](bool bTypes) {
        for (const char* name : greyed)
            QVERIFY2(f.Get<QCheckBox>(name)->isEnabled() == bTypes, name);
        for (const char* name : kept)
            QVERIFY2(f.Get<QCheckBox>(name)->isEnabled(), name);
    };
    const auto checkValues = [&] {
        QVERIFY(f.Get<QCheckBox>("bNormalTest")->isChecked());
        QVERIFY(!f.Get<QCheckBox>("bGridTest")->isChecked());
        QVERIFY(!f.Get<QCheckBox>("bTable")->isChecked());
        QCOMPARE(f.Copy().bNormalTest, true);
        QCOMPARE(f.Copy().bGridTest, false);
    };
    checkEnabled(true);

    // "Current member" clears `bAllGJ` in the copy and greys the six boxes, while their ticks and
    // the copy's flags stay as they were.
    f.Get<QRadioButton>("currentMember")->click();
    QCOMPARE(f.Copy().bAllGJ, false);
    checkEnabled(false);
    checkValues();

    f.Get<QRadioButton>("allMembers")->click();
    QCOMPARE(f.Copy().bAllGJ, true);
    checkEnabled(true);
    checkValues();

    // Stored as "current member", the boxes start greyed.
    info.bAllGJ = false;
    St_PrintFixture current(info);
    // Stored with `bAllGJ` false, the dialog opens with "current member" chosen and `bFineTest`
    // greyed but still checked.
    QVERIFY(current.Get<QRadioButton>("currentMember")->isChecked());
    QVERIFY(!current.Get<QCheckBox>("bFineTest")->isEnabled());
    QVERIFY(current.Get<QCheckBox>("bFineTest")->isChecked());
}

void SettingsDialogsTest::printPaperAndOrientation_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("bHorizontal");
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<bool>("bEditable");
    // Width and height in millimetres as the rows give them; only the custom page keeps its own
    // size and stays editable.
    QTest::newRow("A4 vertical") << QStringLiteral("A4") << false << 210 << 297 << false;
    QTest::newRow("A4 horizontal") << QStringLiteral("A4") << true << 297 << 210 << false;
    QTest::newRow("B5 vertical") << QStringLiteral("B5") << false << 176 << 250 << false;
    QTest::newRow("B5 horizontal") << QStringLiteral("B5") << true << 250 << 176 << false;
    QTest::newRow("custom keeps its size") << QStringLiteral("custom") << true << 123 << 77 << true;
}

void SettingsDialogsTest::printPaperAndOrientation()
{
    QFETCH(QString, paper);
    QFETCH(bool, bHorizontal);
    QFETCH(int, nWidth);
    QFETCH(int, nHeight);
    QFETCH(bool, bEditable);
    // A custom paper to begin with, in the other orientation than the row asks for.
    St_PrintSetInfo info = DefaultPrintSetInfo();
    info.strPageType = "custom";
    info.nPageWidth = 123;
    info.nPageHigh = 77;
    // Starts in the other orientation, so the radio click below is a real change.
    info.bHengXiang = !bHorizontal;
    St_PrintFixture f(info);
    auto* pWidth = f.Get<QLineEdit>("nPageWidth");
    auto* pHeight = f.Get<QLineEdit>("nPageHigh");
    QVERIFY(pWidth->isEnabled() && pHeight->isEnabled());
    const auto check = [&](int nW, int nH) {
        QCOMPARE(pWidth->text(), QString::number(nW));
        QCOMPARE(pHeight->text(), QString::number(nH));
        QCOMPARE(f.Copy().nPageWidth, nW);
        QCOMPARE(f.Copy().nPageHigh, nH);
        QCOMPARE(pWidth->isEnabled(), bEditable);
        QCOMPARE(pHeight->isEnabled(), bEditable);
    };

    // The orientation first, then the paper: the paper's size comes in that orientation.
    f.Get<QRadioButton>(bHorizontal ? "horizontal" : "vertical")->click();
    QCOMPARE(f.Copy().bHengXiang, bHorizontal);
    // Choosing the paper writes its name to the copy along with its size.
    f.Get<CTextCombo>("strPageType")->setCurrentText(paper);
    QCOMPARE(QString::fromStdString(f.Copy().strPageType), paper);
    check(nWidth, nHeight);

    // Turning the page swaps a named paper's size and leaves a custom one alone.
    f.Get<QRadioButton>(bHorizontal ? "vertical" : "horizontal")->click();
    QCOMPARE(f.Copy().bHengXiang, !bHorizontal);
    // Turning the page swaps a named paper, e.g. A4 210 by 297 becomes 297 by 210; a custom 123 by
    // 77 stays 123 by 77.
    if (bEditable)
        check(nWidth, nHeight);
    else
        check(nHeight, nWidth);
}

void SettingsDialogsTest::printHeaderFooterPrintBoxesEnableTheirGroup_data()
{
    QTest::addColumn<QString>("printBox");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("page number") << QStringLiteral("bPrintPageNum")
                                 << QStringList{QStringLiteral("strPageNumType"), QStringLiteral("nStartPageNum"),
                                                QStringLiteral("strPageNumPosition")};
    QTest::newRow("header") << QStringLiteral("bPrintHeader")
                            << QStringList{QStringLiteral("strHeaderPosition"), QStringLiteral("nHeaderHigh"),
                                           QStringLiteral("strHeader")};
    QTest::newRow("footer") << QStringLiteral("bPrintFooter")
                            << QStringList{QStringLiteral("strFooterPosition"), QStringLiteral("nFooterHigh"),
                                           QStringLiteral("strFooter")};
}

void SettingsDialogsTest::printHeaderFooterPrintBoxesEnableTheirGroup()
{
    QFETCH(QString, printBox);
    QFETCH(QStringList, controls);
    // All nine header and footer controls; those outside the row's group must stay enabled
    // throughout.
    const QStringList all = {QStringLiteral("strPageNumType"), QStringLiteral("nStartPageNum"),
                             QStringLiteral("strPageNumPosition"), QStringLiteral("strHeaderPosition"),
                             QStringLiteral("nHeaderHigh"), QStringLiteral("strHeader"),
                             QStringLiteral("strFooterPosition"), QStringLiteral("nFooterHigh"),
                             QStringLiteral("strFooter")};
    // Stored with this group's box clear: its controls start greyed, the others not.
    St_PrintSetInfo info = DefaultPrintSetInfo();
    const std::pair<const char*, bool St_PrintSetInfo::*> boxes[] = {
        {"bPrintPageNum", &St_PrintSetInfo::bPrintPageNum},
        {"bPrintHeader", &St_PrintSetInfo::bPrintHeader},
        {"bPrintFooter", &St_PrintSetInfo::bPrintFooter}};
    // Picks the flag for the row's box by its object name; the QVERIFY catches a name that matches
    // none.
    bool St_PrintSetInfo::*pFlag = nullptr;
    for (const auto& [name, pField] : boxes)
        if (printBox == QLatin1String(name))
            pFlag = pField;
    QVERIFY(pFlag);
    // Only this group's flag is cleared; the other groups keep their defaults.
    info.*pFlag = false;
    St_PrintFixture f(info);
    const auto check = [&](bool bOn) {
        for (const QString& name : all) {
            const bool bExpected = controls.contains(name) ? bOn : true;
            QVERIFY2(Find<QWidget>(*f.dialog, name)->isEnabled() == bExpected, qPrintable(name));
        }
    };
    auto* pBox = Find<QCheckBox>(*f.dialog, printBox);
    QVERIFY(!pBox->isChecked());
    check(false);
    // Each click flips the copy's flag and greys or enables exactly the group's three controls.
    pBox->click();
    QCOMPARE(f.Copy().*pFlag, true);
    check(true);
    pBox->click();
    QCOMPARE(f.Copy().*pFlag, false);
    check(false);
}

void SettingsDialogsTest::spinsStepWithinTheirRangeTypingDoesNot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("nMin");
    QTest::addColumn<int>("nMax");
    // The four margins step within 0 to 50, the gutter 0 to 30, the text size 0 to 20, members per
    // page 1 to 4, and the header and footer size 10 to 20.
    for (const char* margin : {"nTopMargin", "nBottomMargin", "nLeftMargin", "nRightMargin"})
        QTest::newRow(margin) << QString::fromLatin1(margin) << 0 << 50;
    QTest::newRow("nGutter") << QStringLiteral("nGutter") << 0 << 30;
    QTest::newRow("nTextFontSize") << QStringLiteral("nTextFontSize") << 0 << 20;
    QTest::newRow("nGJNumPerPage") << QStringLiteral("nGJNumPerPage") << 1 << 4;
    QTest::newRow("nHeadetFooterFontSize") << QStringLiteral("nHeadetFooterFontSize") << 10 << 20;
}

void SettingsDialogsTest::spinsStepWithinTheirRangeTypingDoesNot()
{
    QFETCH(QString, name);
    QFETCH(int, nMin);
    QFETCH(int, nMax);
    St_PrintFixture f;
    auto* pSpin = Find<QSpinBox>(*f.dialog, name);

    // e.g. members per page: typing 2, then two steps down, gives 1; the second step is held at
    // the minimum.
    Type(pSpin, QString::number(nMin + 1));
    pSpin->stepDown();
    pSpin->stepDown();
    QCOMPARE(pSpin->value(), nMin);
    QCOMPARE(PrintField(f.Copy(), name), nMin);

    Type(pSpin, QString::number(nMax - 1));
    pSpin->stepUp();
    pSpin->stepUp();
    QCOMPARE(pSpin->value(), nMax);
    QCOMPARE(PrintField(f.Copy(), name), nMax);

    // Typed values past either end are taken; a step brings them back into the range.
    Type(pSpin, QString::number(nMax + 25));
    QCOMPARE(PrintField(f.Copy(), name), nMax + 25);
    pSpin->stepDown();
    QCOMPARE(pSpin->value(), nMax);
    // Likewise below the range: -3 is taken as typed, and one step up brings a margin to 0.
    Type(pSpin, QString::number(nMin - 3));
    QCOMPARE(PrintField(f.Copy(), name), nMin - 3);
    pSpin->stepUp();
    QCOMPARE(pSpin->value(), nMin);
    QCOMPARE(PrintField(f.Copy(), name), nMin);
}

void SettingsDialogsTest::numericEditsTakeSignsAndDigits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("nValue");
    // Each row gives a field, the text typed into it, and the integer the copy must hold
    // afterwards.
    QTest::newRow("width, minus") << QStringLiteral("nPageWidth") << QStringLiteral("-12") << -12;
    // The letters are refused key by key, so "2a9x7" becomes 297.
    QTest::newRow("height, letters refused") << QStringLiteral("nPageHigh") << QStringLiteral("2a9x7") << 297;
    QTest::newRow("start page, plus") << QStringLiteral("nStartPageNum") << QStringLiteral("+7") << 7;
    // A lone minus counts as 0.
    QTest::newRow("start page, lone minus") << QStringLiteral("nStartPageNum") << QStringLiteral("-") << 0;
    QTest::newRow("margin, minus") << QStringLiteral("nTopMargin") << QStringLiteral("-3") << -3;
    QTest::newRow("header height") << QStringLiteral("nHeaderHigh") << QStringLiteral("75") << 75;
    QTest::newRow("title size") << QStringLiteral("nTitleFontSize") << QStringLiteral("36") << 36;
}

void SettingsDialogsTest::numericEditsTakeSignsAndDigits()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(int, nValue);
    St_PrintSetInfo info = DefaultPrintSetInfo();
    // A custom page, so the width and height edits accept typing.
    info.strPageType = "custom";
    St_PrintFixture f(info);
    Type(Find<QWidget>(*f.dialog, name), typed);
    // The value is read from the copy, not from the widget, so the conversion from text is what is
    // checked.
    QCOMPARE(PrintField(f.Copy(), name), nValue);
}

void SettingsDialogsTest::fontBoxesOfferInstalledFamiliesChineseFirst()
{
    const QStringList families = InstalledFontFamilies();
    // A family counts as Chinese if it writes either Simplified or Traditional Chinese.
    const auto writesChinese = [](const QString& family) {
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        return systems.contains(QFontDatabase::SimplifiedChinese) ||
               systems.contains(QFontDatabase::TraditionalChinese);
    };
    QVERIFY2(!families.isEmpty() && writesChinese(families.front()),
             "a font that writes Chinese must be installed (fonts-wqy-microhei)");
    qsizetype nChinese = 0;
    // Counts the leading Chinese families; the loop after it requires that none come after the
    // first non-Chinese one.
    while (nChinese < families.size() && writesChinese(families[nChinese]))
        ++nChinese;
    for (qsizetype i = nChinese; i < families.size(); ++i)
        QVERIFY2(!writesChinese(families[i]), qPrintable(families[i]));
    QVERIFY2(nChinese < families.size(), "a Latin font family must be installed (fonts-liberation2)");
    // Every family the font database knows is offered unless it is private.
    for (const QString& family : QFontDatabase::families())
        QVERIFY2(QFontDatabase::isPrivateFamily(family) || families.contains(family), qPrintable(family));

    St_PrintFixture f;
    // All three font boxes offer exactly this list, in this order.
    for (const char* name : {"strTextFontType", "strHeaderFooterFont", "strTitleFont"})
        QCOMPARE(f.Get<CFontFamilyBox>(name)->Items(), families);
    // Picking a family stores its name.
    const QString latin = families[nChinese];
    f.Get<CFontFamilyBox>("strTitleFont")->setCurrentText(latin);
    QCOMPARE(QString::fromStdString(f.Copy().strTitleFont), latin);
    f.Get<CFontFamilyBox>("strHeaderFooterFont")->setCurrentText(families.front());
    QCOMPARE(QString::fromStdString(f.Copy().strHeaderFooterFont), families.front());
}

void SettingsDialogsTest::storedTextsOutsideTheListsSurvive()
{
    // Stored names not installed or not among the items: shown as they are and kept.
    St_PrintSetInfo info = EarlierPrint();
    // Stored as "Left" for the gutter position; like the missing face and "No. 1", it must be
    // shown and kept as stored.
    info.strGutterPos = "Left";
    St_PrintFixture f(info);
    auto* pFont = f.Get<CFontFamilyBox>("strTextFontType");
    QCOMPARE(pFont->Text(), QStringLiteral("Ferrolens Missing Face"));
    // The missing face is shown as an extra text beside the installed families.
    QVERIFY(pFont->ShowsExtraText());
    QCOMPARE(f.Get<CTextCombo>("strGutterPos")->Text(), QStringLiteral("Left"));
    QCOMPARE(f.Get<CTextCombo>("strPageNumType")->Text(), QStringLiteral("No. 1"));
    Click(*f.dialog, "ok");
    // Ok with nothing touched hands back exactly what was stored.
    QCOMPARE(f.Copy(), info);

    // After another choice the stored text can still be chosen again; "Default" drops it.
    pFont->setCurrentIndex(pFont->count() - 1);
    QVERIFY(f.Copy().strTextFontType != info.strTextFontType);
    pFont->setCurrentText(QStringLiteral("Ferrolens Missing Face"));
    QCOMPARE(f.Copy().strTextFontType, info.strTextFontType);
    // After "Default" the font box no longer offers the missing face, while the gutter box shows
    // "Left".
    Click(*f.dialog, "default");
    QCOMPARE(pFont->findText(QStringLiteral("Ferrolens Missing Face")), -1);
    QCOMPARE(f.Get<CTextCombo>("strGutterPos")->Text(), QStringLiteral("Left"));
}

// Creates the application object and runs every private slot in declaration order, each test after
// its `_data` rows; the moc include is needed because the class with Q_OBJECT is declared in this
// source file.
QTEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"
