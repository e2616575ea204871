// The pages of the main view: "Distribution", the histogram of the shown member direction or of
// its class, and "Cover map" for grid members, following the tree, edits and undo.
#include "analysis/CoverHistogram.h"
#include "app/FerrolensView.h"
#include "app/FileCommands.h"
#include "app/MainFrame.h"
#include "app/Workspace.h"
#include "charts/CoverBars.h"
#include "evaluation/Evaluation.h"
#include "graph/CoverMapView.h"
#include "graph/DistributionView.h"
#include "graph/HistogramChart.h"
#include "graph/RcWaveWindowWnd.h"
#include "grid/GridCtrl.h"
#include "model/GJCodes.h"
#include "panel/DataGrid.h"
#include "panel/RcPaneDlg.h"
#include "support/DefaultSettings.h"
#include "support/MainWindowProgram.h"
#include "support/ScriptedPrompts.h"

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>

using namespace ferrolens;
using namespace ferrolens::test;

namespace {

// The sample files are found under the source tree; both tests that open two files use kDemo and
// kFloor together.
const QString kSamples = QStringLiteral(FERROLENS_SOURCE_DIR "/samples/");
const QString kDemo = kSamples + QStringLiteral("demo-job.rbl");
const QString kFloor = kSamples + QStringLiteral("floor-2-site-members.rbl");

// No constructor is added, so each test shows the window and opens files itself, which lets a test
// check the page before any file is open.
struct St_Program : St_MainWindowProgram {
    CDistributionView& Distribution() { return frame.View().Distribution(); }
    // The user clicks the page's tab.
    void ShowDistributionPage()
    {
        QTabBar* tabs = frame.View().Pages()->tabBar();
        // Tab index 1 is the Distribution page; tab 0 holds the graph window, as
        // theViewMenuAndCtrlNumbersSwitchPages shows.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    }
    // Reads from the shared data center by index with no bounds check.
    const St_GJData& Member(int nGJ) { return workspace.GetSharedDataCenter().vecGJData[static_cast<std::size_t>(nGJ)]; }
};

// Adds up the bin totals of the shown histogram. Comparing the sum with a member's point count
// proves that every point landed in some bin.
std::size_t CountedPoints(const CDistributionView& view)
{
    std::size_t nCounted = 0;
    for (const St_CoverBin& bin : view.Chart().Plot().histogram.vecBins)
        nCounted += bin.Total();
    return nCounted;
}

// The first member in the tree whose X and Y lists both hold dots.
int MemberWithBothDirections(St_Program& program)
{
    const std::vector<St_GJData>& members = program.workspace.GetSharedDataCenter().vecGJData;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!members[i].vecXPoints.empty() && !members[i].vecYPoints.empty())
            return static_cast<int>(i);
    // -1 means no member has both directions; the caller checks for this before using the index.
    return -1;
}

}  // namespace

class ViewPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void thePageFollowsTheMemberAndLineChosenInTheTree()
    {
        St_Program program;
        program.frame.resize(1280, 800);
        program.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
        program.ShowDistributionPage();
        // Before any file is open, the page shows its empty text and the scope box is disabled.
        QCOMPARE(program.Distribution().Chart().Plot().strEmpty, QStringLiteral("No member shown"));
        QVERIFY(!program.Distribution().ScopeBox()->isEnabled());
        program.Open({kDemo});
        QVERIFY(program.Distribution().isVisible());

        const int nGJ = MemberWithBothDirections(program);
        QVERIFY(nGJ >= 0);
        program.Tree().setCurrentItem(program.Tree().topLevelItem(nGJ));
        // The member shows its Y direction first, as the chart does.
        const St_GJData& member = program.Member(nGJ);
        QCOMPARE(program.Distribution().Scope(), CDistributionView::ScopeY);
        QCOMPARE(CountedPoints(program.Distribution()), member.vecYPoints.size());
        QCOMPARE(program.Distribution().Figures().nPoints, member.vecYPoints.size());
        QVERIFY(program.Distribution().Chart().Plot().strTitle.contains(QString::fromStdString(MemberDisplayName(member))));
        QVERIFY(program.Distribution().FiguresText().contains(QStringLiteral("quantile")));

        // An X line chosen in the tree shows the X direction.
        QTreeWidgetItem* memberItem = program.Tree().topLevelItem(nGJ);
        // Finds the member's first child whose label starts with X. If there is none, the scope
        // stays Y and the check below fails.
        for (int i = 0; i < memberItem->childCount(); ++i)
            if (memberItem->child(i)->text(0).startsWith(QLatin1Char('X'))) {
                program.Tree().setCurrentItem(memberItem->child(i));
                break;
            }
        QCOMPARE(program.Distribution().Scope(), CDistributionView::ScopeX);
        QCOMPARE(CountedPoints(program.Distribution()), member.vecXPoints.size());
    }

    void theViewMenuAndCtrlNumbersSwitchPages()
    {
        St_Program program;
        program.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
        program.Open({kDemo});
        QTabWidget& pages = *program.frame.View().Pages();
        QCOMPARE(pages.currentWidget(), &program.frame.View().GraphWindow());
        // Ctrl+2 shows the Distribution page and checks its menu entry; the tab click that follows
        // proves the menu entries also follow the tabs.
        QTest::keyClick(&program.frame, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(pages.currentWidget(), &program.Distribution());
        QVERIFY(program.frame.Action(QStringLiteral("actionPageDistribution"))->isChecked());
        // A click on the tab checks the menu entry too.
        QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(0).center());
        QVERIFY(program.frame.Action(QStringLiteral("actionPageChart"))->isChecked());
        program.frame.Action(QStringLiteral("actionPageDistribution"))->trigger();
        QCOMPARE(pages.currentWidget(), &program.Distribution());
    }

    void theClassScopeCountsEveryMemberOfTheClassInAllOpenFiles()
    {
        St_Program program;
        program.frame.show();
        program.Open({kDemo, kFloor});
        program.ShowDistributionPage();
        QComboBox& scope = *program.Distribution().ScopeBox();
        scope.setFocus();
        // Keyboard: the last entry is the class.
        QTest::keyClick(&scope, Qt::Key_End);
        QCOMPARE(program.Distribution().Scope(), CDistributionView::ScopeClass);

        const CGJDataCenterRC& center = program.workspace.GetSharedDataCenter();
        const EMemberClass eClass = MemberClassOf(program.Member(center.nCurGJ).nGJType);
        // The expected figures come straight from ClassCoverSample over the whole shared center.
        // The count and the 5% quantile must match exactly, across both open files.
        const St_CoverDistribution expected = ClassCoverSample(center, eClass).Describe();
        QCOMPARE(CountedPoints(program.Distribution()), expected.nPoints);
        QCOMPARE(program.Distribution().Figures().fQuantile5, expected.fQuantile5);
        QVERIFY(scope.currentText().contains(QStringLiteral("all open files")));

        // The class stays chosen while the user walks through the members.
        program.Tree().setCurrentItem(program.Tree().topLevelItem(1));
        QCOMPARE(program.Distribution().Scope(), CDistributionView::ScopeClass);
    }

    void anEditMovesTheHistogramAndUndoMovesItBack()
    {
        St_Program program;
        program.frame.show();
        program.Open({kDemo});
        program.ShowDistributionPage();

        // The grid shows the member's first line, an X line; 90 mm is above every window. The
        // direction the user chose stays through the refreshes the edit brings.
        program.Distribution().SetScope(CDistributionView::ScopeX);
        CGridCtrl& grid = *program.frame.Panel().Grid().Grid();
        // Setting the text and calling OnGridEndEdit is an edit without the in-place editor. Row
        // 1, column 1 is the first point of the first line.
        grid.SetItemText(1, 1, QStringLiteral("90"));
        QVERIFY(program.frame.Panel().Grid().OnGridEndEdit(1, 1));
        QCOMPARE(program.Distribution().Figures().nMax, 90);
        QVERIFY(program.Distribution().Figures().fShareAbove > 0.0);
        const St_CoverHistogram& edited = program.Distribution().Chart().Plot().histogram;
        QVERIFY(edited.AxisHigh() > 90);
        // The bin for 90 mm is (90 - nFirst) / nBinWidth. With nFirst 18 and width 1 that would be
        // bin 72. Its nAbove count must be 1.
        const St_CoverBin& ninety = edited.vecBins[static_cast<std::size_t>((90 - edited.nFirst) / edited.nBinWidth)];
        QCOMPARE(ninety.nAbove, std::size_t{1});

        // After undo the chosen X scope is kept and the figures return to having no share above
        // the window.
        program.workspace.UndoStack().undo();
        QCOMPARE(program.Distribution().Scope(), CDistributionView::ScopeX);
        QVERIFY(program.Distribution().Figures().nMax < 90);
        QCOMPARE(program.Distribution().Figures().fShareAbove, 0.0);
    }

    void barsAreDrawnWhereTheyCountAndNameThemselvesOnHover()
    {
        // A standalone chart with a made-up plot, with no window or data file involved.
        CHistogramChart chart;
        chart.resize(700, 420);
        St_HistogramPlot plot;
        // 19 mm: one point below the window; 21: three within; 27: one below another member's
        // window and one within its own; 35: two above.
        std::vector<St_CoverBin> bins(18);
        // Bin i covers nFirst + i mm, so bins 1, 3, 9 and 17 are 19, 21, 27 and 35 mm.
        bins[1] = {.nBelow = 1};
        bins[3] = {.nWithin = 3};
        bins[9] = {.nBelow = 1, .nWithin = 1};
        bins[17] = {.nAbove = 2};
        plot.histogram = {.nFirst = 18, .nBinWidth = 1, .vecBins = bins};
        plot.windows = {{25, 20, 33}, {32, 28, 36}};
        chart.SetPlot(plot);
        // grab renders the widget into an image so that the colours of single pixels can be
        // checked.
        const QImage image = chart.grab().toImage();

        // These are exact RGB values, so any change to the chart's palette has to be made here as
        // well.
        const QColor below(205, 12, 46), within(112, 57, 223), above(240, 235, 40);
        QCOMPARE(image.pixelColor(chart.BarRect(1).center().toPoint()), below);
        QCOMPARE(image.pixelColor(chart.BarRect(3).center().toPoint()), within);
        QCOMPARE(image.pixelColor(chart.BarRect(17).center().toPoint()), above);
        // A mixed bar stacks its parts: below at the bottom, within over it.
        const QRectF mixed = chart.BarRect(9);
        QCOMPARE(image.pixelColor(QPointF(mixed.center().x(), mixed.bottom() - mixed.height() / 4).toPoint()), below);
        QCOMPARE(image.pixelColor(QPointF(mixed.center().x(), mixed.top() + mixed.height() / 4).toPoint()), within);
        // Three points stand three times as high as one.
        QCOMPARE(qRound(chart.BarRect(3).height()), qRound(3 * chart.BarRect(1).height()));

        // Tooltips give the bin's millimetre value and its count, with singular or plural. A mixed
        // bar lists all three parts. A point outside every bar gives an empty string.
        QCOMPARE(chart.BarToolTipAt(chart.BarRect(3).center().toPoint()), QStringLiteral("21 mm: 3 points"));
        QCOMPARE(chart.BarToolTipAt(chart.BarRect(1).center().toPoint()), QStringLiteral("19 mm: 1 point"));
        QCOMPARE(chart.BarToolTipAt(mixed.center().toPoint()),
                 QStringLiteral("27 mm: 2 points (1 below the window, 1 within, 0 above)"));
        QCOMPARE(chart.BarToolTipAt(QPoint(2, 2)), QString());

        plot.histogram = {.nFirst = 0, .nBinWidth = 50, .vecBins = {{.nWithin = 4}}};
        chart.SetPlot(plot);
        // With a width of 50 the label shows a range, from nFirst to nFirst + width - 1, here 0 to
        // 49 mm.
        QCOMPARE(chart.BarToolTipAt(chart.BarRect(0).center().toPoint()), QStringLiteral("0 to 49 mm: 4 points"));
    }

    void theLegendWrapsOnANarrowChart()
    {
        // The plot starts lower when the legend needs two rows, so nothing is drawn over it.
        CHistogramChart chart;
        St_HistogramPlot plot;
        plot.histogram = {.nFirst = 20, .nBinWidth = 1, .vecBins = {{.nWithin = 1}}};
        chart.SetPlot(plot);
        chart.resize(900, 400);
        // The first bar's top at 900 pixels wide is the reference; at 330 pixels the legend takes
        // two rows, so the bar must start lower.
        const double fWideTop = chart.BarRect(0).top();
        chart.resize(330, 400);
        QVERIFY(chart.BarRect(0).top() > fWideTop);
    }

    void theCoverMapPageMapsGridMembersAndKeepsTheUserOnIt()
    {
        St_Program program;
        program.frame.resize(1280, 800);
        program.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
        program.Open({kDemo});
        CFerrolensView& view = program.frame.View();
        QTabWidget& pages = *view.Pages();
        CCoverMapView& map = view.CoverMap();

        const std::vector<St_GJData>& members = program.workspace.GetSharedDataCenter().vecGJData;
        const auto gridMember = std::find_if(members.begin(), members.end(),
                                             [](const St_GJData& member) { return member.nDetectType == DETECT_GRID; });
        QVERIFY(gridMember != members.end());
        // Element 0 must not be a grid member; the last part of the test relies on that to see the
        // message and then a fresh start.
        const int nGrid = static_cast<int>(gridMember - members.begin());
        QVERIFY(members.front().nDetectType != DETECT_GRID);

        // Ctrl+3 shows the page and gives it the keys; another type of member gets a message.
        QTest::keyClick(&program.frame, Qt::Key_3, Qt::ControlModifier);
        QCOMPARE(pages.currentWidget(), &map);
        // The page takes the keyboard focus, and a member that is not a grid member shows a
        // non-empty message instead of a map.
        QVERIFY(map.hasFocus());
        QVERIFY(!map.MessageText().isEmpty());

        program.Tree().setCurrentItem(program.Tree().topLevelItem(nGrid));
        QCOMPARE(pages.currentWidget(), &map);
        QVERIFY(map.MessageText().isEmpty());
        map.setFocus();
        // Ctrl+= zooms in above 1.0, and Right then pans so that the millimetre point under the
        // frame's top-left moves to the right.
        QTest::keyClick(&map, Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(map.ZoomFactor() > 1.0);
        const QPointF before = map.MmAt(map.MapFrame().topLeft());
        QTest::keyClick(&map, Qt::Key_Right);
        QVERIFY(map.MmAt(map.MapFrame().topLeft()).x() > before.x());

        // An edit of the member redraws the map where the user is looking.
        const double fZoom = map.ZoomFactor();
        const QPointF topLeft = map.MmAt(map.MapFrame().topLeft());
        CGridCtrl& grid = *program.frame.Panel().Grid().Grid();
        grid.SetItemText(1, 1, QStringLiteral("90"));
        // The edit falls on the grid member, which is current at this point; the zoom and the view
        // origin must stay exactly as they were.
        QVERIFY(program.frame.Panel().Grid().OnGridEndEdit(1, 1));
        QCOMPARE(map.ZoomFactor(), fZoom);
        QCOMPARE(map.MmAt(map.MapFrame().topLeft()), topLeft);
        const St_GJData& edited = members[static_cast<std::size_t>(nGrid)];
        const St_OptionInfo& options = program.workspace.GetSharedDataCenter().stOptionInfo;
        // The bars are worked out again from the edited member and its deviation limits, to
        // confirm that the new 90 mm reading is among them.
        const std::vector<St_CoverBar> bars =
            CollectCoverBars(edited, GetLowerDeviation(edited, options), GetUpperDeviation(edited, options));
        QVERIFY(std::any_of(bars.begin(), bars.end(), [](const St_CoverBar& bar) { return bar.nThickness == 90; }));

        // Browsing on to another type keeps the page; coming back starts at the whole scan.
        program.Tree().setCurrentItem(program.Tree().topLevelItem(0));
        QCOMPARE(pages.currentWidget(), &map);
        QVERIFY(!map.MessageText().isEmpty());
        program.Tree().setCurrentItem(program.Tree().topLevelItem(nGrid));
        // Coming back to the grid member resets the zoom to 1.0, the whole scan.
        QCOMPARE(map.ZoomFactor(), 1.0);
    }

    void anOptionChangeOrAnEditWhileHiddenIsShownWhenThePageIsChosen()
    {
        St_Program program;
        program.frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.frame));
        program.Open({kDemo});
        program.ShowDistributionPage();
        program.Distribution().SetScope(CDistributionView::ScopeX);
        // The share is multiplied by 1000 and cut to a whole number, so the comparison below needs
        // a rise of at least one thousandth.
        const std::size_t nAboveBefore = static_cast<std::size_t>(program.Distribution().Figures().fShareAbove * 1000);

        // Project Options narrow the window of the member's type to nothing above the design:
        // the shown page judges the points anew.
        CGJDataCenterRC& center = program.workspace.GetSharedDataCenter();
        const St_GJData& member = center.vecGJData[static_cast<std::size_t>(center.nCurGJ)];
        QCOMPARE(member.nGJType, GJ_SITE_SLAB);
        // Setting this option to "0" and evaluating again narrows the slab's window. The window's
        // top must then equal the design thickness, and more points count as above.
        center.stOptionInfo.strSiteBDownDev = std::to_string(0);
        EvaluateDataCenter(center);
        // Choosing file 0 again is what makes the panel and the shown page refresh after the
        // evaluation.
        program.frame.Panel().selectDataFile(0);
        QVERIFY(static_cast<std::size_t>(program.Distribution().Figures().fShareAbove * 1000) > nAboveBefore);
        QCOMPARE(program.Distribution().Chart().Plot().windows.front().nHigh,
                 std::int64_t{member.stResultX.nDesignThickness});

        // An edit while the chart is shown reaches the page when it is chosen.
        QTest::keyClick(&program.frame, Qt::Key_1, Qt::ControlModifier);
        CGridCtrl& grid = *program.frame.Panel().Grid().Grid();
        grid.SetItemText(1, 1, QStringLiteral("95"));
        QVERIFY(program.frame.Panel().Grid().OnGridEndEdit(1, 1));
        QTest::keyClick(&program.frame, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(program.Distribution().Figures().nMax, 95);
    }

    void aDirectionWithoutReadingsSaysSo()
    {
        St_Program program;
        program.frame.show();
        program.Open({kDemo});
        program.ShowDistributionPage();
        const std::vector<St_GJData>& members = program.workspace.GetSharedDataCenter().vecGJData;
        // Looks for the first member with X dots but no Y dots, checks its Y scope, and returns,
        // so only one such member is checked.
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i].vecYPoints.empty() && !members[i].vecXPoints.empty()) {
                program.Tree().setCurrentItem(program.Tree().topLevelItem(static_cast<int>(i)));
                program.Distribution().SetScope(CDistributionView::ScopeY);
                QVERIFY(program.Distribution().Chart().Plot().histogram.vecBins.empty());
                QCOMPARE(program.Distribution().Chart().Plot().strEmpty, QStringLiteral("No readings in the Y direction"));
                QVERIFY(program.Distribution().FiguresText().isEmpty());
                return;
            }
        // Reached only when the demo job has no member with X dots and no Y dots.
        QFAIL("the demo job has a member with X dots only");
    }
};

// Creates the application and runs each private slot in turn; the moc include follows because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(ViewPagesTest)
#include "ViewPagesTest.moc"
