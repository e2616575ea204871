// Long random sequences of edits through the main window: tree selection, grid cells, the data
// commands, member fields, Apply, removing and adding members, undo and redo. After every step
// the stored results must be those a fresh evaluation gives, and at the end undoing everything
// must give back the members as opened, redoing everything the members as left.
#include "app/MainFrame.h"
#include "app/Workspace.h"
#include "evaluation/Evaluation.h"
#include "grid/GridCtrl.h"
#include "panel/DataGrid.h"
#include "panel/MemberFields.h"
#include "panel/RcPaneDlg.h"
#include "settings/SettingsIo.h"
#include "support/DefaultSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace ferrolens;
using ferrolens::test::DefaultSettings;

namespace {

// Built from FERROLENS_SOURCE_DIR at compile time, so the samples are read from the source tree
// and reach the program only through the file dialog answer queued in CYesPrompts.
const QString kSamples = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/");

// Says yes to every question; a file dialog gets the file queued for it, a save nothing, so
// no file is ever written.
class CYesPrompts : public CPrompts {
public:
    // Handed out by the next OpenFiles call and emptied by it, so each queued list answers exactly
    // one file dialog and any later dialog gets an empty list.
    QStringList filesToOpen;
    // Counts every Message call, whatever the buttons.
    int nMessages = 0;

    EPromptAnswer Message(const QString&, const QString&, EPromptButtons buttons, EPromptIcon, EPromptAnswer) override
    {
        ++nMessages;
        // Yes to a YesNoCancel question, such as a save question, and Ok to any other set of
        // buttons; the default answer passed in is ignored.
        return buttons == EPromptButtons::YesNoCancel ? EPromptAnswer::Yes : EPromptAnswer::Ok;
    }
    QStringList OpenFiles(const QString&, const QString&, bool) override { return std::exchange(filesToOpen, {}); }
    QString SaveFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseFolder(const QString&) override { return {}; }
    void ShowFolder(const std::filesystem::path&) override {}
    void OpenDocument(const std::filesystem::path&) override {}
};

// Sends the focus-out straight to the widget, synchronously, so an editor that commits its text on
// losing focus does so although the window never really had focus.
void Leave(QWidget* control)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &event);
}

// Texts a number field must cope with: empty, letters, a lone or leading sign, letters after
// digits, large magnitudes, a leading space, a fraction and a non-ASCII character.
const QStringList kJunk = {QString(), QStringLiteral("abc"), QStringLiteral("12ab"), QStringLiteral("-"),
                           QStringLiteral("+7"), QStringLiteral("99999"), QStringLiteral("-40000"),
                           QStringLiteral(" 5"), QStringLiteral("3.7"), QStringLiteral("０")};

// One program with one file open and a random source driving it.
class CSequence {
public:
    CSequence(const QString& file, unsigned nSeed) : m_random(nSeed)
    {
        // Queued before OpenDataFiles because that command asks the prompts for the files to open.
        prompts.filesToOpen = {file};
        frame.FileCommands().OpenDataFiles();
        // One time in eight the rows dialog is cancelled; otherwise it asks for 0 to 4 rows, so a
        // request for zero rows is tried too.
        Panel().Grid().runDataRowsDialog = [this](CDataGrid::EDataRowsMode) -> std::optional<int> {
            if (Pick(8) == 0)
                return std::nullopt;  // cancelled
            return Pick(5);
        };
        Panel().runAddMemberDialog = [this](int nTarget) {
            CGJDataCenterRC& center = *workspace.DataCenterList[static_cast<std::size_t>(nTarget)];
            std::vector<St_GJData> added;
            // The empty check also keeps Pick(0), which returns 0, from indexing an empty vector;
            // one time in six nothing is added.
            if (center.vecGJData.empty() || Pick(6) == 0)
                return added;
            const int nCount = 1 + Pick(2);
            for (int i = 0; i < nCount; ++i)
                added.push_back(center.vecGJData[static_cast<std::size_t>(Pick(static_cast<int>(center.vecGJData.size())))]);
            // The 1 or 2 copies of random existing members, possibly the same one twice, are
            // appended to the target center here as well as returned.
            center.vecGJData.insert(center.vecGJData.end(), added.begin(), added.end());
            return added;
        };
    }

    // Declared in this order so the frame is made after the workspace and prompts it refers to,
    // and destroyed before them.
    CWorkspace workspace{DefaultSettings()};
    CYesPrompts prompts;
    CMainFrame frame{workspace, prompts};

    CGJDataCenterRC& Center() { return workspace.GetSharedDataCenter(); }
    CRcPaneDlg& Panel() { return frame.Panel(); }
    CGridCtrl& Grid() { return *Panel().Grid().Grid(); }
    QTreeWidget& Tree() { return *Panel().Tree(); }

    // Uniform in 0..n-1; n of zero or less gives 0 without drawing, e.g. Pick(0) for an empty
    // combo box gives index 0.
    int Pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QString Number()
    {
        // One time in six a junk text; otherwise an integer from -50 to 349, since Pick(400) gives
        // 0..399.
        return Pick(6) == 0 ? kJunk[Pick(static_cast<int>(kJunk.size()))] : QString::number(Pick(400) - 50);
    }

    // Does one random thing a user could do; returns what, for failure messages.
    QString Step()
    {
        // Of twelve equally likely cases: select 2, cell edit 2, delete, insert or add, field,
        // apply and member change 1 each, undo 2 and redo only 1 (case 11), so the history is both
        // deepened and unwound.
        switch (Pick(12)) {
        case 0:
        case 1:
            return SelectItem();
        case 2:
        case 3:
            return EditCell();
        case 4:
            return DeleteRows();
        case 5:
            return InsertOrAddRows();
        case 6:
            return EditField();
        case 7:
            Panel().Fields().OnApply();
            return QStringLiteral("apply");
        case 8:
            return RemoveOrAddMember();
        case 9:
        case 10:
            workspace.UndoStack().undo();
            return QStringLiteral("undo");
        default:
            workspace.UndoStack().redo();
            return QStringLiteral("redo");
        }
    }

    QString SelectItem()
    {
        const int nTop = Tree().topLevelItemCount();
        if (nTop == 0)
            return QStringLiteral("select (no members)");
        QTreeWidgetItem* item = Tree().topLevelItem(Pick(nTop));
        // Half the time a child is taken instead, when the item has any.
        if (item->childCount() > 0 && Pick(2) == 0)
            item = item->child(Pick(item->childCount()));
        // setCurrentItem emits the tree's current-item change, so the panel reacts as to a click.
        Tree().setCurrentItem(item);
        return QStringLiteral("select %1").arg(item->text(0));
    }

    // Row 0 is never returned; with 4 rows this gives 1..3, and with one row or none it gives 0,
    // which callers read as no data rows.
    int DotRow() { return Grid().GetRowCount() > 1 ? 1 + Pick(Grid().GetRowCount() - 1) : 0; }

    QString EditCell()
    {
        const int nRow = DotRow();
        if (nRow == 0)
            return QStringLiteral("edit (no rows)");
        static constexpr int kColumns[] = {1, 3, 4};
        const int nCol = kColumns[Pick(3)];
        bool bAllow = false;
        // bAllow starts false, so the edit goes ahead only if a handler sets it; a refused edit
        // leaves the cell untouched.
        emit Grid().beginEdit(nRow, nCol, &bAllow);
        if (!bAllow)
            return QStringLiteral("edit refused");
        const QString text = Number();
        // The text is put into the cell before endEdit, as the grid's own editor would; the accept
        // flag is not read afterwards, since whether junk is kept is judged by the check after the
        // step.
        Grid().SetItemText(nRow, nCol, text);
        bool bAccept = true;
        emit Grid().endEdit(nRow, nCol, text, &bAccept);
        return QStringLiteral("edit row %1 col %2 '%3'").arg(nRow).arg(nCol).arg(text);
    }

    // Clicks rows as the grid reports them: one, or several with Ctrl.
    void ClickRows()
    {
        CDataGrid& grid = Panel().Grid();
        // Cleared so clicks from the previous step don't carry over.
        grid.vecClickCells.clear();
        const int nRow = DotRow();
        // The focus cell is set even when nRow is 0, in which case no first click is recorded.
        Grid().SetFocusCell(nRow, 1);
        if (nRow > 0)
            grid.vecClickCells.emplace_back(nRow, 1);
        // One time in three, 0 to 3 more rows are added as Ctrl-clicks; they may repeat rows
        // already in the list.
        if (Pick(3) == 0)
            for (int i = Pick(4); i > 0; --i)
                grid.vecClickCells.emplace_back(DotRow(), 1);
    }

    QString DeleteRows()
    {
        ClickRows();
        // Taken before the command runs, for the failure message only.
        const auto nClicked = Panel().Grid().vecClickCells.size();
        Panel().Grid().OnDeleteData();
        return QStringLiteral("delete %1 clicked").arg(nClicked);
    }

    QString InsertOrAddRows()
    {
        ClickRows();
        if (Pick(2) == 0) {
            Panel().Grid().OnInsertData();
            return QStringLiteral("insert");
        }
        Panel().Grid().OnAddData();
        return QStringLiteral("add");
    }

    QString EditField()
    {
        CMemberFields& fields = Panel().Fields();
        switch (Pick(3)) {
        case 0: {
            // setCurrentIndex alone never emits activated, which Qt sends only for user choices,
            // so it is emitted by hand.
            auto* combo = fields.findChild<QComboBox*>(QStringLiteral("strGJType"));
            const int index = Pick(combo->count());
            combo->setCurrentIndex(index);
            emit combo->activated(index);
            return QStringLiteral("type %1").arg(combo->itemText(index));
        }
        case 1: {
            // A nonzero Pick(2) takes the X field, zero the Y field.
            auto* edit = fields.findChild<QLineEdit*>(Pick(2) ? QStringLiteral("nDesignThicknessX")
                                                              : QStringLiteral("nDesignThicknessY"));
            const QString text = Number();
            edit->setText(text);
            Leave(edit);
            return QStringLiteral("%1 '%2'").arg(edit->objectName(), text);
        }
        default: {
            auto* edit = fields.findChild<QLineEdit*>(QStringLiteral("strGJName"));
            // A non-ASCII name, an empty one, a short one and a long one.
            static const QStringList names = {QStringLiteral("楼板 A"), QString(), QStringLiteral("wall 7"),
                                              QStringLiteral("a name much longer than the field can hold, cut")};
            const QString text = names[Pick(static_cast<int>(names.size()))];
            edit->setText(text);
            Leave(edit);
            return QStringLiteral("name '%1'").arg(text);
        }
        }
    }

    QString RemoveOrAddMember()
    {
        // A member is removed only while more than one exists, so this step never empties the
        // workspace; otherwise, or on the other half, one is added.
        if (Pick(2) == 0 && Tree().topLevelItemCount() > 1) {
            Tree().setCurrentItem(Tree().topLevelItem(Pick(Tree().topLevelItemCount())));
            Panel().OnRemoveMember();
            return QStringLiteral("remove member");
        }
        Panel().OnAddMember();
        return QStringLiteral("add member");
    }

    // The results stored with the members are those a fresh evaluation of the same dots gives.
    // Empty dots added at a line's end stay until the data center is shown anew, so the fresh
    // evaluation leaves the dots as they are.
    bool CheckEvaluation(QString& strWhy)
    {
        // The copy is evaluated, not the center, so the stored results stay as the program left
        // them; the three steps run per member in this order.
        CGJDataCenterRC fresh = Center();
        for (std::size_t i = 0; i < fresh.vecGJData.size(); ++i) {
            CalcQualifiedDots(fresh, fresh.vecGJData[i]);
            BuildDirectionPoints(fresh, static_cast<int>(i));
            CalcStatistics(fresh.vecGJData[i]);
        }
        for (std::size_t i = 0; i < fresh.vecGJData.size(); ++i) {
            // Both vectors have the same length because fresh is a copy of the center.
            if (!(fresh.vecGJData[i] == Center().vecGJData[i])) {
                strWhy = QStringLiteral("member %1 holds results other than a fresh evaluation").arg(i);
                return false;
            }
        }
        const int nMembers = static_cast<int>(Center().vecGJData.size());
        if (Tree().topLevelItemCount() != nMembers) {
            strWhy = QStringLiteral("tree shows %1 members of %2").arg(Tree().topLevelItemCount()).arg(nMembers);
            return false;
        }
        // The current member index is checked only when members exist.
        if (nMembers > 0 && (Center().nCurGJ < 0 || Center().nCurGJ >= nMembers)) {
            strWhy = QStringLiteral("current member %1 of %2").arg(Center().nCurGJ).arg(nMembers);
            return false;
        }
        return true;
    }

private:
    // Seeded from nSeed, so each data row replays the same sequence of steps.
    std::mt19937 m_random;
};

}  // namespace

class EditSequenceTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, keeping the user's own settings out of
    // the runs.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void randomEditsKeepResultsAndUndoAll_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");
        // Three seeds on the demo job and one seed each on two other samples, 800 steps every row.
        for (const unsigned seed : {1u, 2u, 3u})
            QTest::newRow(qPrintable(QStringLiteral("demo job, seed %1").arg(seed)))
                << QStringLiteral("demo-job.rbl") << seed << 800;
        QTest::newRow("precast yard") << QStringLiteral("precast-yard.rbl") << 11u << 800;
        QTest::newRow("site members") << QStringLiteral("floor-2-site-members.rbl") << 12u << 800;
    }

    void randomEditsKeepResultsAndUndoAll()
    {
        QFETCH(QString, file);
        QFETCH(unsigned, seed);
        QFETCH(int, steps);
        CSequence sequence(kSamples + file, seed);
        QVERIFY(sequence.workspace.bProjectOpen);
        QVERIFY(!sequence.Center().vecGJData.empty());
        // Index 0 means the history starts empty, which the final full undo relies on.
        QCOMPARE(sequence.workspace.UndoStack().index(), 0);
        // Copied now for the comparison after undoing everything.
        const std::vector<St_GJData> opened = sequence.Center().vecGJData;

        QStringList recent;
        for (int nStep = 0; nStep < steps; ++nStep) {
            recent << sequence.Step();
            // Only the last 8 step descriptions are kept for the failure message.
            if (recent.size() > 8)
                recent.removeFirst();
            QString strWhy;
            // Checked after every step, so a failure names the step that broke the results.
            QVERIFY2(sequence.CheckEvaluation(strWhy),
                     qPrintable(QStringLiteral("step %1: %2; last steps: %3").arg(nStep).arg(strWhy, recent.join(" | "))));
        }

        // Showing the file anew drops empty dots left at the ends of lines, as every undo or
        // redo does when it shows the data; compare with the data as shown.
        sequence.frame.SelectDataFile(0);
        QUndoStack& stack = sequence.workspace.UndoStack();
        const std::vector<St_GJData> edited = sequence.Center().vecGJData;
        // Undos late in the sequence can leave commands above nTop on the stack; the redo loop
        // stops at nTop so the state compared is the one the sequence left.
        const int nTop = stack.index();
        QVERIFY2(nTop > 0, "the sequence left changes to undo");
        // Undo runs until the stack reports nothing left, which must be index 0.
        while (stack.canUndo())
            stack.undo();
        QCOMPARE(stack.index(), 0);
        QVERIFY2(sequence.Center().vecGJData == opened, "undoing every step gives back the members as opened");
        QString strWhy;
        QVERIFY2(sequence.CheckEvaluation(strWhy), qPrintable(strWhy));
        while (stack.index() < nTop && stack.canRedo())
            stack.redo();
        QCOMPARE(stack.index(), nTop);
        QVERIFY2(sequence.Center().vecGJData == edited, "redoing every step gives back the members as left");
        QVERIFY2(sequence.CheckEvaluation(strWhy), qPrintable(strWhy));
    }
};

QTEST_MAIN(EditSequenceTest)
#include "EditSequenceTest.moc"
