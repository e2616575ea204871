// What engineers do every minute, done as they do it: with the mouse and the keyboard on the
// assembled main window (shown, without a display), not on the widgets alone.
#include "app/FerrolensView.h"
#include "app/FileCommands.h"
#include "app/MainFrame.h"
#include "app/Workspace.h"
#include "graph/RcWaveWindowWnd.h"
#include "grid/GridCtrl.h"
#include "panel/DataGrid.h"
#include "panel/MemberFields.h"
#include "panel/RcPaneDlg.h"
#include "datafile/SerializeDataFile.h"
#include "settings/SettingsIo.h"
#include "support/DefaultSettings.h"
#include "support/MainWindowProgram.h"
#include "support/ScriptedPrompts.h"
#include "text/TextCodec.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// Every St_Program opens this sample job. FERROLENS_SOURCE_DIR is joined to the rest as a string
// literal, so the path is fixed when the test is built.
const QString kDemo = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/demo-job.rbl");
// These indexes serve both as a tree row and as an index into vecGJData; SelectMember checks that
// the two agree.
constexpr int kSlab = 0;  // 46 dots in the member view: enough rows to scroll
constexpr int kWave = 6;  // Waveform: two X01 lines of 7 wave dots

// The main window on screen at its default size with the demo job open.
struct St_Program : St_MainWindowProgram {
    // The window is shown and exposed before the job opens, so the checks that depend on layout
    // (scroll values, cell rectangles) run on a laid-out window. AnswerOpenFiles queues the demo
    // path, and OpenDataFiles takes it in place of a real file dialog.
    St_Program()
    {
        frame.resize(1280, 800);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        prompts.AnswerOpenFiles({kDemo});
        frame.FileCommands().OpenDataFiles();
    }
    // Indexes the current data center's member list by size_t; no bounds check is made here, so n
    // must be a valid member index.
    St_GJData& Member(int n) { return Center().vecGJData[static_cast<std::size_t>(n)]; }
    CDataGrid& DataGrid() { return frame.Panel().Grid(); }
    // The chain runs from the main frame's panel to the data grid, then to its grid control and
    // then to the table whose viewport takes the mouse events.
    CGridCtrl& Grid() { return *DataGrid().Grid(); }
    // Qt item views receive mouse input on their viewport, not on the view itself, so clicks are
    // sent here.
    QWidget* Viewport() { return Grid().Table()->viewport(); }
    // The vertical scroll bar value is the test's measure of which rows are in sight before and
    // after a refresh.
    int ScrollY() { return Grid().Table()->verticalScrollBar()->value(); }
    QString StatusText() { return frame.statusBar()->currentMessage(); }

    // Choosing the tree item is the way the user changes the current member; the QCOMPARE confirms
    // the data center followed. A failure in this helper only returns from the helper, and the
    // calling test keeps running.
    void SelectMember(int n)
    {
        Tree().setCurrentItem(Tree().topLevelItem(n));
        QCOMPARE(Center().nCurGJ, n);
    }
    // A double-click on a body cell, as the mouse gives it.
    void DoubleClick(int nRow, int nCol)
    {
        // Scrolling first makes CellRect give a point inside the visible viewport. Without it, a
        // click on an off-screen row would land on the wrong cell or on none.
        Grid().EnsureVisible(nRow, nCol);
        // A real double-click is a click followed by the double-click event and a release.
        const QPoint centre = Grid().CellRect(nRow, nCol).center();
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    // Returns the first QLineEdit child of the viewport, which is the in-place editor while a cell
    // is being edited. It returns null when no editor is open.
    QLineEdit* Editor() { return Grid().Table()->viewport()->findChild<QLineEdit*>(); }
    // Double-click, replace the text, Enter.
    void TypeInto(int nRow, int nCol, const QString& text)
    {
        DoubleClick(nRow, nCol);
        QVERIFY(Grid().IsEditing());
        QLineEdit* editor = Editor();
        QVERIFY(editor);
        // selectAll makes the typed text replace the cell's value instead of being inserted into
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor closes on Return whether the value is accepted or refused, so this helper
        // also serves the refused-input test.
        QVERIFY(!Grid().IsEditing());
    }
};

}  // namespace

// Each slot builds its own St_Program, so every test starts from a freshly opened demo job.
class UserPathsTest : public QObject {
    Q_OBJECT

private slots:
    // Test mode points the writable locations of QStandardPaths at test directories for the whole
    // run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void doubleClickOpensTheCellEditor()
    {
        // Columns 1, 3 and 4 of body row 3 open an editor. Escape cancels each edit, so the next
        // double-click starts with no editor open.
        St_Program program;
        program.SelectMember(kSlab);
        for (const int nCol : {1, 3, 4}) {
            program.DoubleClick(3, nCol);
            QVERIFY2(program.Grid().IsEditing(), qPrintable(QStringLiteral("column %1").arg(nCol)));
            QTest::keyClick(program.Editor(), Qt::Key_Escape);
        }
        // Deviation and spacing follow from the others: no editor.
        program.DoubleClick(3, 2);
        QVERIFY(!program.Grid().IsEditing());

        // On a Waveform member the position a dot leaves is kept for its move.
        program.SelectMember(kWave);
        const St_PointData dot = program.Member(kWave).vecLines[0].vecWavePoints[1];
        program.DoubleClick(2, 4);
        QVERIFY(program.Grid().IsEditing());
        QCOMPARE(program.DataGrid().strOldPosition, QString::number(dot.nPosition));
        QTest::keyClick(program.Editor(), Qt::Key_Escape);
    }

    void anEditTypedInTheCellIsStoredAndUndoable()
    {
        St_Program program;
        program.SelectMember(kSlab);
        program.TypeInto(2, 1, QStringLiteral("27"));
        QCOMPARE(program.Member(kSlab).vecLines[0].vecPoints[1].nThickness, std::int16_t(27));
        QCOMPARE(program.Grid().GetItemText(2, 1), QStringLiteral("27"));
        QVERIFY(program.frame.isWindowModified());
        program.frame.Action(QStringLiteral("actionUndo"))->trigger();
        QCOMPARE(program.Member(kSlab).vecLines[0].vecPoints[1].nThickness, std::int16_t(18));
    }

    void aLetterInANumberCellIsRefused()
    {
        St_Program program;
        program.SelectMember(kSlab);
        // The member is copied whole so that the check after the refused edit can compare every
        // field, not just the edited one.
        const St_GJData before = program.Member(kSlab);
        // "2a" is refused: the cell goes back to the stored number, the member is unchanged, a
        // status message names the problem, the window stays unmodified and nothing reaches the
        // undo stack.
        program.TypeInto(2, 1, QStringLiteral("2a"));
        QCOMPARE(program.Grid().GetItemText(2, 1), QString::number(before.vecLines[0].vecPoints[1].nThickness));
        QVERIFY(program.Member(kSlab) == before);
        QVERIFY(program.StatusText().contains(QStringLiteral("is not a number")));
        QVERIFY(!program.frame.isWindowModified());
        QCOMPARE(program.workspace.UndoStack().count(), 0);
    }

    void theGridKeepsItsRowsInSightAcrossRefreshes()
    {
        St_Program program;
        program.SelectMember(kSlab);
        // Row 40 at the bottom of the view, the focus a few rows above it.
        program.Grid().EnsureVisible(40, 1);
        // Row 40 is scrolled into view and row 36 gets the focus. The check that nScroll is above
        // zero makes sure the view really scrolled, or the later equality checks would pass
        // without testing anything.
        QVERIFY(program.Grid().SetFocusCell(36, 1));
        const int nScroll = program.ScrollY();
        QVERIFY(nScroll > 0);

        // An edit: Enter commits and walks down one row; the rows stay where they were.
        program.TypeInto(36, 1, QStringLiteral("24"));
        QCOMPARE(program.ScrollY(), nScroll);
        QCOMPARE(program.Grid().GetFocusCell(), (St_GridCell{37, 1}));

        // The Delete key deletes the focus row after the question; the next dot takes its place.
        const std::size_t nDots = program.Member(kSlab).vecLines[1].vecPoints.size();
        // The question text must match exactly, trailing space included. VerifyAllAnswered then
        // proves the question was asked and its queued answer used.
        program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Delete the selected data? "));
        QTest::keyClick(program.Grid().Table(), Qt::Key_Delete);
        QVERIFY(program.prompts.VerifyAllAnswered());
        QCOMPARE(program.Member(kSlab).vecLines[1].vecPoints.size(), nDots - 1);
        QCOMPARE(program.ScrollY(), nScroll);
        QCOMPARE(program.Grid().GetFocusCell().nRow, 37);

        // Insert from the grid's menu, opened with Shift+F10.
        program.DataGrid().runDataRowsDialog = [](CDataGrid::EDataRowsMode) { return std::optional<int>(2); };
        QStringList shown;
        program.DataGrid().runContextMenu = [&shown](QMenu& menu, const QPoint&) {
            for (QAction* action : menu.actions())
                shown << action->text();
            menu.actions().at(2)->trigger();
        };
        QTest::keyClick(program.Grid().Table(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(shown, (QStringList{"&Delete data", "&Add data", "&Insert data"}));
        QCOMPARE(program.Member(kSlab).vecLines[1].vecPoints.size(), nDots + 1);
        QCOMPARE(program.ScrollY(), nScroll);
        QCOMPARE(program.Grid().GetFocusCell().nRow, 37);

        // A click in the graph brings the tree back to the current item, nothing more.
        RcWaveWindowWnd& graph = program.frame.View().GraphWindow();
        // The click lands at the centre of the graph widget; the checks that follow confirm that
        // neither the scroll value nor the focus row moves.
        QTest::mouseClick(&graph, Qt::LeftButton, Qt::NoModifier, graph.rect().center());
        QCOMPARE(program.ScrollY(), nScroll);
        QCOMPARE(program.Grid().GetFocusCell().nRow, 37);

        // Undo refreshes as well.
        program.frame.Action(QStringLiteral("actionUndo"))->trigger();
        QCOMPARE(program.Member(kSlab).vecLines[1].vecPoints.size(), nDots - 1);
        QCOMPARE(program.ScrollY(), nScroll);

        // Another member starts at its first row.
        program.SelectMember(kSlab + 1);
        QCOMPARE(program.ScrollY(), 0);
    }

    void aTooLongMemberTextCannotBeTyped()
    {
        St_Program program;
        // The fields are found by object name; the checks below show both limits count bytes, not
        // characters.
        auto* name = program.frame.Panel().Fields().findChild<QLineEdit*>(QStringLiteral("strGJName"));
        auto* position = program.frame.Panel().Fields().findChild<QLineEdit*>(QStringLiteral("strPosition"));
        QVERIFY(name && position);

        // 26 bytes: 26 letters, or 13 Chinese characters of two bytes each.
        name->setFocus();
        name->clear();
        // Thirty letters are typed and 26 are kept.
        QTest::keyClicks(name, QString(30, QLatin1Char('A')));
        QCOMPARE(name->text(), QString(26, QLatin1Char('A')));
        name->clear();
        for (int i = 0; i < 20; ++i) {
            // Each event carries the character as its text with key code 0, so the line edit
            // inserts it as typed input. Twenty are sent and 13 are kept, which is 26 bytes.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x6881)));  // 梁
            QApplication::sendEvent(name, &key);
        }
        QCOMPARE(name->text(), QString(13, QChar(0x6881)));
        // Moving the focus away from the name commits it. After that the stored name, shown
        // through DisplayText, and the tree label must both equal what the field shows.
        position->setFocus();
        QCOMPARE(QString::fromStdString(DisplayText(program.Member(kSlab).strGJName)), name->text());
        QCOMPARE(program.Tree().topLevelItem(kSlab)->text(0), name->text());

        // Position: 16 bytes.
        position->clear();
        // Seventeen characters are typed; the sixteenth byte ends the text, so the final "e" is
        // dropped.
        QTest::keyClicks(position, QStringLiteral("B-C/2-3 east side"));
        QCOMPARE(position->text(), QStringLiteral("B-C/2-3 east sid"));
    }

    void theTreeMenuOpensFromTheKeyboard()
    {
        St_Program program;
        program.SelectMember(2);
        QStringList shown;
        // This hook only records the menu and triggers nothing. The current member therefore stays
        // at 2, which shows that opening the menu does not change the selection.
        program.frame.Panel().runContextMenu = [&shown](QMenu& menu, const QPoint&) {
            for (QAction* action : menu.actions())
                shown << action->text();
        };
        program.Tree().setFocus();
        QTest::keyClick(&program.Tree(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(shown, (QStringList{"&Remove member", "&Add member"}));
        QCOMPARE(program.Center().nCurGJ, 2);
    }

    void membersAddedToAnEmptiedTreeAreEvaluatedAndShown()
    {
        St_Program program;
        // Each OnRemoveMember uses one queued confirmation, and the loop repeats until the member
        // list is empty.
        while (!program.Center().vecGJData.empty()) {
            program.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Delete the selected member? "));
            program.frame.Panel().OnRemoveMember();
        }
        QCOMPARE(program.Tree().topLevelItemCount(), 0);
        QCOMPARE(program.frame.findChild<QLabel*>(QStringLiteral("memberCount"))->text(), QStringLiteral("0 members"));

        // Two members as the dialog adds them: appended as read, not evaluated.
        program.frame.Panel().runAddMemberDialog = [&program](int nTarget) {
            CGJDataCenterRC demo(program.workspace.Settings());
            SerializeDataFile(kDemo.toStdString(), false, demo);
            std::vector<St_GJData> members{demo.vecGJData[8], demo.vecGJData[3]};
            for (St_GJData& member : members) {
                member.stResultX.nQualifiedDots = 0;
                member.vecXPoints.clear();
            }
            CGJDataCenterRC& center = *program.workspace.DataCenterList[static_cast<std::size_t>(nTarget)];
            center.vecGJData.insert(center.vecGJData.end(), members.begin(), members.end());
            return members;
        };
        program.frame.Panel().OnAddMember();
        QCOMPARE(program.Tree().topLevelItemCount(), 2);
        QCOMPARE(program.Tree().currentItem(), program.Tree().topLevelItem(0));
        // Eight qualified dots and 20 X points can only have come back through evaluation by
        // OnAddMember, since the hook cleared both. The first added member becomes current; the
        // grid shows 11 rows and the graph shows member 0.
        QCOMPARE(program.Member(0).stResultX.nQualifiedDots, std::int16_t(8));
        QCOMPARE(program.Member(1).vecXPoints.size(), std::size_t(20));
        QCOMPARE(program.Grid().GetRowCount(), 11);
        QCOMPARE(program.frame.View().GraphWindow().nGJIndex, 0);
        QCOMPARE(program.frame.findChild<QLabel*>(QStringLiteral("memberCount"))->text(), QStringLiteral("2 members"));
    }

    void fitThicknessAxisIsOffByDefaultAndRemembered()
    {
        // The key is removed before and after, so a stored value from another run can neither
        // decide nor outlast this test.
        QSettings().remove(QStringLiteral("fitThicknessAxis"));
        {
            St_Program program;
            QAction* fit = program.frame.Action(QStringLiteral("actionFitThicknessAxis"));
            QVERIFY(fit->isCheckable() && !fit->isChecked());
            QVERIFY(!program.frame.View().GraphWindow().FitThicknessAxis());
            fit->trigger();
            QVERIFY(program.frame.View().GraphWindow().FitThicknessAxis());
        }
        // The inner block ends the first program before this one is built, so a checked action
        // here proves the choice persisted.
        St_Program again;
        QVERIFY(again.frame.Action(QStringLiteral("actionFitThicknessAxis"))->isChecked());
        QVERIFY(again.frame.View().GraphWindow().FitThicknessAxis());
        QSettings().remove(QStringLiteral("fitThicknessAxis"));
    }

    void theSplittersAreRemembered()
    {
        QList<int> treeAndGrid;
        {
            St_Program program;
            auto* splitter = program.frame.findChild<QSplitter*>(QStringLiteral("treeAndGridSplitter"));
            QVERIFY(splitter);
            // The user drags the border between tree and grid 60 pixels to the right.
            const int nTreeBefore = splitter->sizes().front();
            QSplitterHandle* handle = splitter->handle(1);
            const QPoint centre = handle->rect().center();
            // The drag is a press, then a move whose held buttons include LeftButton so the handle
            // treats it as a drag, then a release 60 pixels to the right. The tree pane must then
            // be exactly 60 pixels wider.
            QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, centre);
            const QPointF to = centre + QPoint(60, 0);
            QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(handle, &move);
            QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, centre + QPoint(60, 0));
            treeAndGrid = splitter->sizes();
            QCOMPARE(treeAndGrid.front(), nTreeBefore + 60);
        }
        St_Program again;
        QCOMPARE(again.frame.findChild<QSplitter*>(QStringLiteral("treeAndGridSplitter"))->sizes(), treeAndGrid);
        // Removes the stored splitter sizes so that later runs start from the default layout.
        QSettings().remove(QStringLiteral("panel"));
    }

    void aboutIsAMenuWithF1()
    {
        St_Program program;
        QAction* about = program.frame.Action(QStringLiteral("actionAbout"));
        QCOMPARE(about->text(), QStringLiteral("&About Ferrolens..."));
        QCOMPARE(about->shortcut(), QKeySequence(Qt::Key_F1));
        QMenu* menu = nullptr;
        for (QAction* entry : program.frame.menuBar()->actions())
            if (entry->text() == QStringLiteral("&About"))
                menu = entry->menu();
        QVERIFY(menu);
        // The About menu holds exactly one entry, the About action with F1 as its shortcut.
        QCOMPARE(menu->actions(), QList<QAction*>{about});
    }
};

// QTEST_MAIN creates the application and runs each private slot. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(UserPathsTest)
#include "UserPathsTest.moc"
