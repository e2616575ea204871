// The acceptance dock of the main window: the class table over all open files and the members of a class.
#include "analysis/LotAcceptance.h"
#include "app/FileCommands.h"
#include "app/MainFrame.h"
#include "app/Workspace.h"
#include "evaluation/Evaluation.h"
#include "grid/GridCtrl.h"
#include "panel/AcceptanceDock.h"
#include "panel/DataGrid.h"
#include "panel/RcPaneDlg.h"
#include "support/DefaultSettings.h"
#include "support/MainWindowProgram.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// The source-directory macro is pasted in at compile time, so the sample paths do not depend on
// the working directory the test runs from.
const QString kSamples = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/");
const QString kDemo = kSamples + QStringLiteral("demo-job.rbl");
const QString kPrecast = kSamples + QStringLiteral("precast-yard.rbl");

// The main-window program plus a handle on the dock and a one-call way to open files.
struct St_Program : St_MainWindowProgram {
    CAcceptanceDock& Dock() { return frame.AcceptanceDock(); }
    void Open(const QStringList& files)
    {
        // The answer must be queued before OpenDataFiles, because the command asks the scripted
        // prompts for the files to open.
        prompts.AnswerOpenFiles(files);
        frame.FileCommands().OpenDataFiles();
    }
};

// The table shows what the core judges for the shared center, row by row.
void CompareWithCore(St_Program& program)
{
    // Recomputes the judgement from the shared center, so the dock is checked against the core
    // rather than against stored numbers.
    const LotAcceptance lots = JudgeLotAcceptance(program.workspace.GetSharedDataCenter());
    QTableWidget& table = *program.Dock().Classes();
    QCOMPARE(table.rowCount(), static_cast<int>(kMemberClassCount));
    for (std::size_t i = 0; i < lots.size(); ++i) {
        const int nRow = static_cast<int>(i);
        QCOMPARE(table.item(nRow, CAcceptanceDock::ColMembers)->text().toULongLong(), lots[i].nMembers);
        QCOMPARE(table.item(nRow, CAcceptanceDock::ColPoints)->text().toULongLong(), lots[i].nPoints);
        QCOMPARE(table.item(nRow, CAcceptanceDock::ColInside)->text().toULongLong(), lots[i].nInside);
        QCOMPARE(table.item(nRow, CAcceptanceDock::ColBeyond)->text().toULongLong(), lots[i].BeyondCount());
        QTableWidgetItem* verdict = table.item(nRow, CAcceptanceDock::ColVerdict);
        QCOMPARE(verdict->text(), QString::fromUtf8(LotVerdictName(lots[i].eVerdict)));
        // The verdict cell carries the enum in Qt::UserRole as well as its name, and both must
        // match.
        QCOMPARE(verdict->data(Qt::UserRole).toInt(), static_cast<int>(lots[i].eVerdict));
    }
    // The note must show exactly when at least one class needs resampling. isVisibleTo(dock)
    // ignores whether the dock itself is shown, so the check also holds while the dock is hidden.
    bool bResample = false;
    for (const St_LotClass& lot : lots)
        bResample = bResample || lot.eVerdict == ELotVerdict::Resample;
    QCOMPARE(program.Dock().ResampleNote()->isVisibleTo(&program.Dock()), bResample);
}

// Returns the row of the first class with any points, or -1 when none has points; callers must
// check for -1 before using the row.
int FirstClassWithPoints(const LotAcceptance& lots)
{
    for (std::size_t i = 0; i < lots.size(); ++i)
        if (lots[i].nPoints > 0)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

class AcceptanceDockTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theDockIsOnTheRightAndToggledFromTheViewMenu()
    {
        St_Program program;
        program.frame.show();
        QCOMPARE(program.frame.dockWidgetArea(&program.Dock()), Qt::RightDockWidgetArea);
        // The && short-circuits, so a missing action fails the check instead of being
        // dereferenced.
        QAction* action = program.frame.Action(QStringLiteral("actionAcceptance"));
        // Hidden until asked for, so the graph keeps its width.
        QVERIFY(action && action->isCheckable() && !action->isChecked());
        QVERIFY(program.Dock().isHidden());
        action->trigger();
        QVERIFY(!program.Dock().isHidden());
        QVERIFY(action->isChecked());
        action->trigger();
        QVERIFY(program.Dock().isHidden());
    }

    void openedFilesAreJudgedAsOneLot()
    {
        St_Program program;
        // Before any file is open, every class row reads "No points".
        for (int i = 0; i < program.Dock().Classes()->rowCount(); ++i)
            QCOMPARE(program.Dock().Classes()->item(i, CAcceptanceDock::ColVerdict)->text(), QStringLiteral("No points"));

        program.Open({kDemo});
        QVERIFY(program.workspace.bProjectOpen);
        CompareWithCore(program);
        // A copy taken before the second open, so the later totals can be compared with it.
        const LotAcceptance demoOnly = program.Dock().Lots();

        program.prompts.AnswerOpenFiles({kDemo, kPrecast});
        program.frame.FileCommands().OpenDataFiles();
        QCOMPARE(program.workspace.DataCenterList.size(), std::size_t{2});
        CompareWithCore(program);
        std::size_t nDemo = 0, nBoth = 0;
        for (std::size_t i = 0; i < kMemberClassCount; ++i) {
            nDemo += demoOnly[i].nMembers;
            nBoth += program.Dock().Lots()[i].nMembers;
        }
        // The total must strictly grow, which shows the second file's members joined the same lot
        // instead of replacing the first.
        QVERIFY(nBoth > nDemo);
    }

    void selectingAClassListsItsMembersAndTheirOutlyingPoints()
    {
        St_Program program;
        program.Open({kDemo});
        // A class with points is chosen so its member list is not empty.
        const int nRow = FirstClassWithPoints(program.Dock().Lots());
        QVERIFY(nRow >= 0);
        program.Dock().Classes()->selectRow(nRow);
        QTreeWidget& members = *program.Dock().Members();
        QCOMPARE(static_cast<std::size_t>(members.topLevelItemCount()), program.Dock().Lots()[static_cast<std::size_t>(nRow)].nMembers);

        // Each listed point lies outside its window, and each member lists all of its outlying points.
        std::size_t nListed = 0;
        for (int i = 0; i < members.topLevelItemCount(); ++i) {
            QTreeWidgetItem* member = members.topLevelItem(i);
            for (int j = 0; j < member->childCount(); ++j) {
                // Column 4 holds the window as three space-separated tokens, whose first and third
                // are the bounds. For example, bounds 20 and 30 with a thickness of 35 pass,
                // because 35 > 30.
                const QStringList window = member->child(j)->text(4).split(QLatin1Char(' '));
                const int nThickness = member->child(j)->text(3).toInt();
                QVERIFY(nThickness < window.front().toInt() || nThickness > window.at(2).toInt());
            }
            nListed += static_cast<std::size_t>(member->childCount());
        }
        const St_LotClass& lot = program.Dock().Lots()[static_cast<std::size_t>(nRow)];
        // Points minus inside counts every outlying point, so equality proves no member left one
        // out.
        QCOMPARE(nListed, lot.nPoints - lot.nInside);

        // Both the selection and the current item are cleared before the member list is expected
        // to empty.
        program.Dock().Classes()->clearSelection();
        program.Dock().Classes()->setCurrentItem(nullptr);
        QCOMPARE(members.topLevelItemCount(), 0);
    }

    void anEditFarBeyondTheWindowRejectsTheClassAndUndoRestoresIt()
    {
        St_Program program;
        program.Open({kDemo});
        CGJDataCenterRC& center = program.workspace.GetSharedDataCenter();
        // A negative nCurGJ means no current member, so the first member is used.
        const St_GJData& member = center.vecGJData[static_cast<std::size_t>(center.nCurGJ < 0 ? 0 : center.nCurGJ)];
        const std::size_t nClass = static_cast<std::size_t>(MemberClassOf(member.nGJType));
        const ELotVerdict before = program.Dock().Lots()[nClass].eVerdict;
        const QString beforeText = program.Dock().Classes()->item(static_cast<int>(nClass), CAcceptanceDock::ColVerdict)->text();

        // A thickness far above any window, typed into the first row as the user does.
        CGridCtrl& grid = *program.frame.Panel().Grid().Grid();
        // Row 0 holds the grid's headings, so row 1 is the first member's row and column 1 its
        // thickness.
        grid.SetItemText(1, 1, QStringLiteral("500"));
        // Going through the end-of-edit handler, as a typed edit does, is what records the change
        // and updates the dock.
        QVERIFY(program.frame.Panel().Grid().OnGridEndEdit(1, 1));
        QCOMPARE(program.Dock().Lots()[nClass].eVerdict, ELotVerdict::Rejected);
        QVERIFY(program.Dock().Lots()[nClass].nBeyondUpper > 0);
        QCOMPARE(program.Dock().Classes()->item(static_cast<int>(nClass), CAcceptanceDock::ColVerdict)->text(),
                 QStringLiteral("Rejected"));
        CompareWithCore(program);

        // Undoing the edit must bring back both the verdict and its shown text as they were
        // before.
        program.workspace.UndoStack().undo();
        QCOMPARE(program.Dock().Lots()[nClass].eVerdict, before);
        QCOMPARE(program.Dock().Classes()->item(static_cast<int>(nClass), CAcceptanceDock::ColVerdict)->text(), beforeText);
    }
};

QTEST_MAIN(AcceptanceDockTest)
#include "AcceptanceDockTest.moc"
