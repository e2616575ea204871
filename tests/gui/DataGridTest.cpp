// The data grid of the control panel: filling, in-place edits, the delete, add and insert
// commands and their undo, on the demo job and without a display.
#include "app/Workspace.h"
#include "dialogs/DataRowNumDlg.h"
#include "evaluation/Evaluation.h"
#include "grid/GridCtrl.h"
#include "panel/DataGrid.h"
#include "settings/SettingsIo.h"
#include "support/DefaultSettings.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

#include <memory>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

const char* const kDemoJob = FERROLENS_SOURCE_DIR "/samples/demo-job.rbl";

// Members of the demo job used below.
constexpr int kSlab = 0;      // X01 24 dots, Y01 22 dots, design 20/20, window -5..+8
// 24 dots, so the member view has 25 rows with the heading. The second X01 line's dots are
// numbered on from 9.
constexpr int kColumn = 2;    // X01 8, X01 8, Y01 8
// 48 dots in four lines; the last Y01 line is index 3.
constexpr int kGridScan = 5;  // Grid: X01 12, X01 12, Y01 12, Y01 12
constexpr int kWave = 6;      // Waveform: two X01 lines of 7 wave dots
// 10 dots, so the line view has 11 rows. The ±5 window makes 15 and 25 the ends of the within
// band.
constexpr int kStair = 8;     // Others: X01 10 dots, design 20, window -5..+5

// The demo job opened as File Open leaves it, and a grid over it whose refresh fills the
// grid again as the panel does.
struct St_Fixture {
    // The members are declared so that workspace and prompts are built before grid, which takes
    // both by reference. Reordering them would hand the grid unconstructed objects.
    CWorkspace workspace{DefaultSettings()};
    // Answers are queued in advance. Each prompt the grid shows takes the next one, which lets
    // delete confirmations and notices run without a display.
    CScriptedPrompts prompts;
    CDataGrid grid{workspace, prompts};

    // Marks the project open and saved, so tests can see an edit clear bSaved. selectDataFile is
    // wired to refill the grid from the center's current member and line, so commands that ask for
    // a refresh redraw what Show last chose.
    St_Fixture()
    {
        workspace.LoadDataFile(kDemoJob);
        workspace.DataCenterList.push_back(&Center());
        workspace.bProjectOpen = true;
        workspace.SetSaved(true);
        EvaluateDataCenter(Center());
        QObject::connect(&grid, &CDataGrid::selectDataFile, &grid, [this](int) {
            grid.FillGrid(Center().nCurGJ, Center().nCurLine);
        });
    }
    CGJDataCenterRC& Center() { return workspace.GetSharedDataCenter(); }
    // Indexes without a bounds check; callers pass the constant member indices above.
    St_GJData& Member(int n) { return Center().vecGJData[static_cast<std::size_t>(n)]; }
    CGridCtrl& Grid() { return *grid.Grid(); }
    // Sets the center's current member and line before filling, so later refreshes through
    // selectDataFile redraw the same view. A line of -1 shows every line of the member, numbered
    // through.
    void Show(int nGJ, int nLine)
    {
        Center().nCurGJ = nGJ;
        Center().nCurLine = nLine;
        grid.FillGrid(nGJ, nLine);
    }
    // Types a cell as the grid's editor commits it.
    void Type(int nRow, int nCol, const QString& text)
    {
        // As the grid commits an edit: the text first, back to the old one when refused.
        const QString old = Text(nRow, nCol);
        // The cell text is set before endEdit is emitted, as a committed edit would be. If the
        // handler refuses the edit, the old text is put back, which lets tests check that refused
        // text leaves the cell as it was.
        Grid().SetItemText(nRow, nCol, text);
        bool bAccept = true;
        emit Grid().endEdit(nRow, nCol, text, &bAccept);
        if (!bAccept)
            Grid().SetItemText(nRow, nCol, old);
    }
    QString Text(int nRow, int nCol) { return Grid().GetItemText(nRow, nCol); }
};

std::vector<St_PointData> Erased(std::vector<St_PointData> dots, std::initializer_list<int> indices)
{
    // Erases in reverse order so each erase leaves the indices still to come unchanged. The
    // indices must be ascending and within range; for example, {1, 4} on ten dots leaves eight.
    for (auto it = std::rbegin(indices); it != std::rend(indices); ++it)
        dots.erase(dots.begin() + *it);
    return dots;
}

}  // namespace

class DataGridTest : public QObject {
    Q_OBJECT

private slots:
    void lineViewShowsTheDotsOfTheSurveyLine()
    {
        St_Fixture f;
        f.Show(kSlab, 1);
        const St_LineData& line = f.Member(kSlab).vecLines[1];
        QCOMPARE(f.Grid().GetColumnCount(), 6);
        QCOMPARE(f.Grid().GetRowCount(), 23);
        const QStringList headings = {"Serial Number", "Thickness(mm)", "Deviation(mm)",
                                      "Diameter(mm)",  "Position (mm)", "Space(mm)"};
        for (int c = 0; c < 6; ++c)
            QCOMPARE(f.Text(0, c), headings[c]);
        const St_PointData& dot = line.vecPoints[3];
        QCOMPARE(f.Text(4, 0), QStringLiteral("Y01-4"));
        QCOMPARE(f.Text(4, 1), QString::number(dot.nThickness));
        QCOMPARE(f.Text(4, 2), QString::number(dot.nDeviation));
        QCOMPARE(f.Text(4, 3), QString::number(dot.nDiameter));
        QCOMPARE(f.Text(4, 4), QString::number(dot.nPosition));
        QCOMPARE(f.Text(4, 5), QString::number(dot.nSpace));
        for (int c = 2; c < 6; ++c)
            QCOMPARE(f.Grid().GetItemBkColour(4, c), CDataGrid::kLineViewColour);
        QCOMPARE(f.Grid().GetFont().family(), QStringLiteral("微软雅黑"));
        QCOMPARE(f.Grid().GetFont().pointSize(), 8);
    }

    void memberViewNumbersThroughAndDeletingRelabels()
    {
        St_Fixture f;
        // The member view of kColumn numbers continue across lines: row 9 is the first dot of the
        // second X01 line yet reads X01-9.
        f.Show(kColumn, -1);
        QCOMPARE(f.Grid().GetRowCount(), 25);
        QCOMPARE(f.Text(8, 0), QStringLiteral("X01-8"));
        QCOMPARE(f.Text(9, 0), QStringLiteral("X01-9"));  // first dot of the second X line
        QCOMPARE(f.Text(17, 0), QStringLiteral("Y01-17"));
        QCOMPARE(f.Grid().GetItemBkColour(17, 5), CDataGrid::kMemberViewColour);

        const St_GJData before = f.Member(kColumn);
        // Row 3 is the third dot of the first X line, index 2. The queued answer also checks the
        // confirmation text, and refreshGraph must fire once.
        f.Grid().SetFocusCell(3, 1);
        f.prompts.AnswerMessage(EPromptAnswer::Ok, QStringLiteral("Delete the selected data? "));
        QSignalSpy graph(&f.grid, &CDataGrid::refreshGraph);
        f.grid.OnDeleteData();
        QCOMPARE(f.prompts.Messages().front().strCaption, QStringLiteral("Notice"));
        QCOMPARE(graph.count(), 1);

        const St_GJData& member = f.Member(kColumn);
        // Only the first line loses a dot. Its nPointNum and the X record count fall by one, while
        // the Y count stays the same.
        const std::vector<St_PointData> expected = Erased(before.vecLines[0].vecPoints, {2});
        QCOMPARE(member.vecLines[0].vecPoints.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            QCOMPARE(member.vecLines[0].vecPoints[i].nPosition, expected[i].nPosition);
        QCOMPARE(member.vecLines[1].vecPoints.size(), std::size_t(8));
        QCOMPARE(member.vecLines[0].nPointNum, before.vecLines[0].nPointNum - 1);
        QCOMPARE(member.stResultX.nRecordDots, before.stResultX.nRecordDots - 1);
        QCOMPARE(member.stResultY.nRecordDots, before.stResultY.nRecordDots);
        QCOMPARE(f.Grid().GetRowCount(), 24);
        QCOMPARE(f.Text(3, 0), QStringLiteral("X01-3"));
        QCOMPARE(f.Text(3, 1), QString::number(before.vecLines[0].vecPoints[3].nThickness));
        QCOMPARE(f.Text(8, 0), QStringLiteral("X01-8"));  // now the second line's first dot
        QCOMPARE(f.Text(16, 0), QStringLiteral("Y01-16"));
        QCOMPARE(f.Text(23, 0), QStringLiteral("Y01-23"));
        QVERIFY(!f.workspace.bSaved);

        // One undo must restore the member exactly, by == on the whole structure.
        f.workspace.UndoStack().undo();
        QVERIFY(f.Member(kColumn) == before);
    }

    void onlyThicknessDiameterAndPositionAreEditable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("thickness") << 2 << 1 << true;
        QTest::newRow("deviation") << 2 << 2 << false;
        QTest::newRow("diameter") << 2 << 3 << true;
        QTest::newRow("position") << 2 << 4 << true;
        QTest::newRow("spacing") << 2 << 5 << false;
        QTest::newRow("label") << 2 << 0 << false;
        QTest::newRow("heading") << 0 << 1 << false;
    }
    void onlyThicknessDiameterAndPositionAreEditable()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, allowed);
        St_Fixture f;
        f.Show(kStair, 0);
        // Seeded with the opposite of the expected value, so the test only passes if the beginEdit
        // handler writes the flag.
        bool bAllow = !allowed;
        emit f.Grid().beginEdit(row, col, &bAllow);
        QCOMPARE(bAllow, allowed);
    }

    void thicknessEditShowsTheNewDeviationAndUndoesExactly()
    {
        St_Fixture f;
        f.Show(kSlab, -1);
        const St_GJData before = f.Member(kSlab);
        // Row 26 is the second dot of Y01 in the member view.
        f.Type(26, 1, QStringLiteral("31"));
        const St_PointData& dot = f.Member(kSlab).vecLines[1].vecPoints[1];
        QCOMPARE(dot.nThickness, std::int16_t(31));
        QCOMPARE(dot.nDeviation, std::int16_t(11));
        QCOMPARE(f.Text(26, 2), QStringLiteral("11"));
        QCOMPARE(f.Grid().GetItemBkColour(26, 1), CDataGrid::kAboveColour);
        QVERIFY(!f.workspace.bSaved);
        QCOMPARE(f.workspace.UndoStack().count(), 1);

        // Text that is no number, or a number beyond 16 bits, is refused: the cell and the dot
        // keep their values and the status bar says why.
        QSignalSpy status(&f.grid, &CDataGrid::statusMessage);
        const std::int16_t nDiameter = f.Member(kSlab).vecLines[1].vecPoints[1].nDiameter;
        // 99999 is past the int16 maximum of 32767. Each refusal posts a status message and adds
        // no undo entry, so the count stays at 1 and three messages arrive.
        for (const QString& refused : {QStringLiteral("abc"), QStringLiteral("12abc"), QStringLiteral("99999")}) {
            f.Type(26, 3, refused);
            QCOMPARE(f.Member(kSlab).vecLines[1].vecPoints[1].nDiameter, nDiameter);
            QCOMPARE(f.Text(26, 3), QString::number(nDiameter));
            QCOMPARE(f.workspace.UndoStack().count(), 1);
        }
        QCOMPARE(status.count(), 3);
        QVERIFY(status.at(0).at(0).toString().contains(QStringLiteral("\"abc\" is not a number")));
        QVERIFY(status.at(2).at(0).toString().contains(QStringLiteral("out of range")));
        // Blanks and a sign around the digits are a number.
        f.Type(26, 3, QStringLiteral(" -0 "));
        QCOMPARE(f.Member(kSlab).vecLines[1].vecPoints[1].nDiameter, std::int16_t(0));

        // Two undos: one for the diameter and one for the thickness.
        f.workspace.UndoStack().undo();
        f.workspace.UndoStack().undo();
        QVERIFY(f.Member(kSlab) == before);
    }

    void deletingClickedRowsDeletesEachRowOnce()
    {
        St_Fixture f;
        f.Show(kStair, 0);
        const St_GJData before = f.Member(kStair);
        // Row 5 is clicked in two cells but must be deleted only once. Rows 2 and 5 remove dots 1
        // and 4, leaving eight.
        f.grid.vecClickCells = {{2, 1}, {5, 1}, {5, 3}};
        f.prompts.AnswerMessage(EPromptAnswer::Ok);
        f.grid.OnDeleteData();
        const St_GJData& member = f.Member(kStair);
        QCOMPARE(member.vecLines[0].vecPoints.size(), std::size_t(8));
        QCOMPARE(member.vecLines[0].vecPoints[0].nThickness, before.vecLines[0].vecPoints[0].nThickness);
        QCOMPARE(member.vecLines[0].vecPoints[1].nPosition, before.vecLines[0].vecPoints[2].nPosition);
        QCOMPARE(member.vecLines[0].vecPoints[3].nPosition, before.vecLines[0].vecPoints[5].nPosition);
        QCOMPARE(member.stResultX.nRecordDots, before.stResultX.nRecordDots - 2);
        // The spacing of the dot after a gap spans the gap.
        QCOMPARE(member.vecLines[0].vecPoints[1].nSpace,
                 before.vecLines[0].vecPoints[2].nPosition - before.vecLines[0].vecPoints[0].nPosition);
        QCOMPARE(f.Grid().GetRowCount(), 9);
        QCOMPARE(f.Text(8, 0), QStringLiteral("X01-8"));
        QVERIFY(f.grid.vecClickCells.empty());

        // Cancelled: nothing changes.
        f.grid.vecClickCells = {{2, 1}, {3, 1}};
        // A cancelled confirmation leaves the member and the row count as they were.
        f.prompts.AnswerMessage(EPromptAnswer::Cancel);
        const St_GJData kept = f.Member(kStair);
        f.grid.OnDeleteData();
        QVERIFY(f.Member(kStair) == kept);
        QCOMPARE(f.Grid().GetRowCount(), 9);
    }

    void insertingTwoDotsAtRowThree()
    {
        St_Fixture f;
        f.Show(kStair, 0);
        const std::vector<St_PointData> old = f.Member(kStair).vecLines[0].vecPoints;
        const St_GJData before = f.Member(kStair);
        f.Grid().SetFocusCell(3, 1);
        std::optional<CDataGrid::EDataRowsMode> asked;
        // Replaces the row-count dialog. It records the mode asked for and returns 2 without
        // showing anything.
        f.grid.runDataRowsDialog = [&asked](CDataGrid::EDataRowsMode eMode) {
            asked = eMode;
            return std::optional<int>(2);
        };
        QSignalSpy graph(&f.grid, &CDataGrid::showMemberInGraph);
        f.grid.OnInsertData();
        QCOMPARE(asked, CDataGrid::EDataRowsMode::Insert);

        const St_LineData& line = f.Member(kStair).vecLines[0];
        QCOMPARE(line.vecPoints.size(), old.size() + 2);
        QCOMPARE(line.nPointNum, before.vecLines[0].nPointNum + 2);
        QCOMPARE(f.Member(kStair).stResultX.nRecordDots, before.stResultX.nRecordDots + 2);
        // The inserted dots are zeros, so each deviation is 0 minus the design of 20, which is
        // -20. Their spacing works out as though they sit at position 0: the first spans back from
        // old[1] by -old[1].nPosition, and the dot after them spans old[2].nPosition.
        QCOMPARE(line.vecPoints[2].nThickness, std::int16_t(0));
        QCOMPARE(line.vecPoints[2].nDeviation, std::int16_t(-20));
        QCOMPARE(line.vecPoints[3].nDeviation, std::int16_t(-20));
        QCOMPARE(line.vecPoints[2].nSpace, std::int16_t(-old[1].nPosition));
        QCOMPARE(line.vecPoints[3].nSpace, std::int16_t(0));
        QCOMPARE(line.vecPoints[4].nPosition, old[2].nPosition);
        QCOMPARE(line.vecPoints[4].nSpace, old[2].nPosition);

        QCOMPARE(f.Grid().GetRowCount(), 13);
        QCOMPARE(f.Text(3, 0), QStringLiteral("X01-3"));
        QCOMPARE(f.Text(3, 2), QStringLiteral("-20"));
        QCOMPARE(f.Text(5, 4), QString::number(old[2].nPosition));
        QCOMPARE(f.Text(12, 0), QStringLiteral("X01-12"));
        QCOMPARE(graph.count(), 1);
        QCOMPARE(graph.front(), (QVariantList{0, kStair, 0}));

        f.workspace.UndoStack().undo();
        QVERIFY(f.Member(kStair) == before);
    }

    void addingToAGridMemberGoesToItsLastYLine()
    {
        St_Fixture f;
        f.Show(kGridScan, -1);
        const St_GJData before = f.Member(kGridScan);
        // The focused row is in the first X line, but the added dots go to the member's last line,
        // the second Y01, which grows from 12 to 15.
        f.Grid().SetFocusCell(2, 1);  // a row of the first X line
        f.grid.runDataRowsDialog = [](CDataGrid::EDataRowsMode) { return std::optional<int>(3); };
        QSignalSpy graph(&f.grid, &CDataGrid::showMemberInGraph);
        f.grid.OnAddData();
        const St_GJData& member = f.Member(kGridScan);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(member.vecLines[i].vecPoints, before.vecLines[i].vecPoints);
        QCOMPARE(member.vecLines[3].vecPoints.size(), std::size_t(15));
        QCOMPARE(member.vecLines[3].vecPoints.back().nThickness, std::int16_t(0));
        QCOMPARE(member.stResultY.nRecordDots, before.stResultY.nRecordDots + 3);
        QCOMPARE(member.stResultX.nRecordDots, before.stResultX.nRecordDots);
        // 51 dots plus the heading; the last row is numbered through as Y01-51.
        QCOMPARE(f.Grid().GetRowCount(), 52);
        QCOMPARE(f.Text(51, 0), QStringLiteral("Y01-51"));
        QCOMPARE(f.Text(51, 1), QStringLiteral("0"));
        QCOMPARE(graph.front(), (QVariantList{0, kGridScan, 3}));
    }

    void anEmptyRowCountAddsNothing()
    {
        St_Fixture f;
        f.Show(kStair, 0);
        const St_GJData before = f.Member(kStair);
        f.Grid().SetFocusCell(4, 1);
        // A count of 0 changes nothing, records no undo and keeps the project saved, yet still
        // asks the graph to show the member once. An empty optional, meaning the dialog was
        // cancelled, emits nothing.
        f.grid.runDataRowsDialog = [](CDataGrid::EDataRowsMode) { return std::optional<int>(0); };
        QSignalSpy graph(&f.grid, &CDataGrid::showMemberInGraph);
        f.grid.OnAddData();
        QVERIFY(f.Member(kStair) == before);
        QCOMPARE(f.Grid().GetRowCount(), 11);
        QCOMPARE(f.workspace.UndoStack().count(), 0);
        QVERIFY(f.workspace.bSaved);
        QCOMPARE(graph.count(), 1);

        // Cancelled dialog: nothing at all.
        f.grid.runDataRowsDialog = [](CDataGrid::EDataRowsMode) { return std::optional<int>(); };
        f.grid.OnAddData();
        QCOMPARE(graph.count(), 1);
    }

    void rowsOnNoDotAddNothingAndSayWhy()
    {
        St_Fixture f;
        f.Show(kStair, 0);
        const St_GJData before = f.Member(kStair);
        // With no focused cell there is no dot to insert at. One message is shown and the member
        // is unchanged.
        f.Grid().SetFocusCell(-1, -1);
        f.grid.runDataRowsDialog = [](CDataGrid::EDataRowsMode) { return std::optional<int>(2); };
        f.prompts.AnswerMessage(EPromptAnswer::Ok);
        f.grid.OnInsertData();
        QVERIFY(f.Member(kStair) == before);
        QCOMPARE(f.prompts.Messages().size(), std::size_t(1));
    }

    void thicknessAtTheWindowsEndsIsGrey()
    {
        St_Fixture f;
        // Design 20, window -5..+5: 15 and 25 are inside.
        std::vector<St_PointData>& dots = f.Member(kStair).vecLines[0].vecPoints;
        // The dots are changed before Show because the fill reads the member. 14 is below and 26
        // above; 15 and 25 keep the view's own background.
        const std::int16_t values[] = {14, 15, 25, 26};
        for (int i = 0; i < 4; ++i)
            dots[static_cast<std::size_t>(i)].nThickness = values[i];
        f.Show(kStair, 0);
        QCOMPARE(f.Grid().GetItemBkColour(1, 1), CDataGrid::kBelowColour);
        QCOMPARE(f.Grid().GetItemBkColour(2, 1), CDataGrid::kLineViewColour);
        QCOMPARE(f.Grid().GetItemBkColour(3, 1), CDataGrid::kLineViewColour);
        QCOMPARE(f.Grid().GetItemBkColour(4, 1), CDataGrid::kAboveColour);
        f.Show(kStair, -1);
        QCOMPARE(f.Grid().GetItemBkColour(1, 1), CDataGrid::kBelowColour);
        QCOMPARE(f.Grid().GetItemBkColour(2, 1), CDataGrid::kMemberViewColour);
        QCOMPARE(f.Grid().GetItemBkColour(4, 1), CDataGrid::kAboveColour);
    }

    void waveformPositionEdits()
    {
        St_Fixture f;
        f.Show(kWave, 0);
        const St_LineData lineBefore = f.Member(kWave).vecLines[0];
        const St_PointData w = lineBefore.vecWavePoints[0];
        int nLastSignal = -1;
        int nOtherSignal = -1;  // a signalled sample that holds no dot
        // Finds the last signalled sample, and another signalled sample past the first wave dot
        // that carries no thickness and whose position is twice its index. Position/2 then gives
        // back its index in vecPoints.
        for (std::size_t i = 0; i < lineBefore.vecPoints.size(); ++i) {
            const St_PointData& sample = lineBefore.vecPoints[i];
            if (sample.nSignal > 0) {
                nLastSignal = sample.nPosition;
                if (nOtherSignal < 0 && sample.nPosition > w.nPosition && sample.nThickness == 0 &&
                    int(i) * 2 == sample.nPosition)
                    nOtherSignal = sample.nPosition;
            }
        }
        QVERIFY(nLastSignal > 0);
        QVERIFY(nOtherSignal > 0);

        // Beyond the last signalled sample: the message, the dot keeps its old position, the
        // samples stay, and nothing is recorded.
        f.grid.OnGridDblClick(1, 4);
        QCOMPARE(f.grid.strOldPosition, QString::number(w.nPosition));
        f.prompts.AnswerMessage(EPromptAnswer::Ok);
        f.Type(1, 4, QString::number(nLastSignal + 2));
        QCOMPARE(f.prompts.Messages().size(), std::size_t(1));
        QCOMPARE(f.prompts.Messages()[0].strText, QStringLiteral("There is no signal in this location! "));
        QCOMPARE(f.prompts.Messages()[0].strCaption, QStringLiteral("Ferrolens"));
        QCOMPARE(f.prompts.Messages()[0].eButtons, EPromptButtons::Ok);
        QCOMPARE(f.Member(kWave).vecLines[0].vecWavePoints[0].nPosition, w.nPosition);
        QCOMPARE(f.Text(1, 4), QString::number(w.nPosition));
        QCOMPARE(f.Member(kWave).vecLines[0].vecPoints, lineBefore.vecPoints);
        QCOMPARE(f.workspace.UndoStack().count(), 0);

        // Onto a signalled sample: the dot's mark moves there and takes its signal.
        f.Show(kWave, 0);
        f.grid.OnGridDblClick(1, 4);
        f.Type(1, 4, QString::number(nOtherSignal));
        const St_LineData& line = f.Member(kWave).vecLines[0];
        QCOMPARE(line.vecPoints[static_cast<std::size_t>(w.nPosition / 2)].nThickness, std::int16_t(0));
        QCOMPARE(line.vecPoints[static_cast<std::size_t>(nOtherSignal / 2)].nThickness, w.nThickness);
        QCOMPARE(line.vecWavePoints[0].nSignal, lineBefore.vecPoints[static_cast<std::size_t>(nOtherSignal / 2)].nSignal);
        QVERIFY(f.prompts.VerifyAllAnswered());
    }

    void ctrlClicksCollectCellsAndAPlainClickStartsAnew()
    {
        St_Fixture f;
        // Real mouse clicks need a shown, exposed window. The clicks go to the cell's viewport at
        // each cell's centre.
        f.grid.resize(600, 400);
        f.grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.grid));
        f.Show(kStair, 0);
        QWidget* viewport = f.Grid().CellWidget(2, 1);
        auto click = [&](int nRow, Qt::KeyboardModifiers modifiers) {
            QTest::mouseClick(viewport, Qt::LeftButton, modifiers, f.Grid().CellRect(nRow, 1).center());
        };
        // Ctrl and Shift clicks both add to the list; a plain click starts a new list with just
        // its cell.
        click(2, Qt::NoModifier);
        click(5, Qt::ControlModifier);
        click(7, Qt::ShiftModifier);
        QCOMPARE(f.grid.vecClickCells, (std::vector<std::pair<int, int>>{{2, 1}, {5, 1}, {7, 1}}));
        click(3, Qt::NoModifier);
        QCOMPARE(f.grid.vecClickCells, (std::vector<std::pair<int, int>>{{3, 1}}));
    }

    void rightClickOffersTheDataCommands()
    {
        St_Fixture f;
        f.Show(kStair, 0);
        QStringList shown;
        // Replaces running the menu and records the action texts instead.
        f.grid.runContextMenu = [&shown](QMenu& menu, const QPoint&) {
            for (QAction* action : menu.actions())
                shown << action->text();
        };
        QSignalSpy tree(&f.grid, &CDataGrid::selectCurrentItem);
        // The heading row offers no commands. selectCurrentItem fires for both clicks, the heading
        // included.
        f.grid.OnGridRightClick(0, 1, {});
        QVERIFY(shown.isEmpty());
        f.grid.OnGridRightClick(2, 1, {});
        QCOMPARE(shown, (QStringList{"&Delete data", "&Add data", "&Insert data"}));
        QCOMPARE(tree.count(), 2);
    }

    void dataRowsDialog()
    {
        CDataRowNumDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Data Rows "));
        QVERIFY(dialog.findChild<QLabel*>()->text() == QStringLiteral("RowsNumber"));
        QCOMPARE(dialog.OkButton()->text(), QStringLiteral("Ok"));
        QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(dialog.RowsEdit()->text().isEmpty());
        QCOMPARE(dialog.RowsNumber(), 0);
        // The edit keeps digits only, so "1a-2" becomes "12". An empty edit reads as 0.
        QTest::keyClicks(dialog.RowsEdit(), QStringLiteral("1a-2"));
        QCOMPARE(dialog.RowsEdit()->text(), QStringLiteral("12"));
        QCOMPARE(dialog.RowsNumber(), 12);
    }
};

QTEST_MAIN(DataGridTest)
#include "DataGridTest.moc"
