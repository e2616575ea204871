/*
 * Exercises the graph window against a workspace built from default in-memory settings, one fresh
 * workspace and 1000x700 window per test. OpenDemoJob puts the sample job into the shared data
 * center as the only open file and evaluates it. Each test then sets the current member and line
 * on that center and calls RefreshGraph or ShowMember. It calls grab() to make the widget paint,
 * and inspects the pixels, the located dots from ShownDots and the text from DotToolTipAt. The
 * pixel checks only count non-white pixels and look for exact mark fill colours near a located
 * dot.
 */
#include "app/FerrolensView.h"
#include "app/Workspace.h"
#include "evaluation/Evaluation.h"
#include "graph/RcWaveWindowWnd.h"
#include "model/GJCodes.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"
#include "text/PlainInteger.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>

using namespace ferrolens;

namespace {

// The demo job: members 0 to 3 Ordinary (0 with X and Y lines), 4 Profile, 5 Grid, 6 and 7
// Waveform.
const char* const kDemoJob = FERROLENS_SOURCE_DIR "/samples/demo-job.rbl";
// Indices into the demo job's vecGJData, one for each member kind drawn here; the waveform case
// uses the first of its two waveform members.
constexpr int kOrdinary = 0;
constexpr int kProfile = 4;
constexpr int kGrid = 5;
constexpr int kWaveform = 6;

// The background colour; any pixel equal to it counts as empty.
const QColor kWhite(255, 255, 255);

// QRect's right and bottom are inclusive, so QRect(QPoint(0, 690), QPoint(999, 699)) scans 10 rows
// of 1000, which is 10000 pixels. The area must lie inside the image.
int NonWhitePixels(const QImage& image, const QRect& area)
{
    int nCount = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != kWhite)
                ++nCount;
    return nCount;
}

// Whether a mark's fill colour (below, within or above the band) shows near (x, y).
bool MarkColourNear(const QImage& image, int x, int y)
{
    // The match is exact, so blended edge pixels never count. A hit needs one pure fill pixel in
    // the 7x7 square (dx and dy from -3 to 3) centred on the point.
    const QColor fills[] = {QColor(205, 12, 46), QColor(112, 57, 223), QColor(240, 235, 40)};
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (std::find(std::begin(fills), std::end(fills), image.pixelColor(x + dx, y + dy)) != std::end(fills))
                return true;
    return false;
}

}  // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingIsDrawnBeforeRefreshGraph();
    void refreshGraphDrawsTheCurrentMemberAtOnce_data();
    void refreshGraphDrawsTheCurrentMemberAtOnce();
    void showMemberDrawsTheMemberChosenByTheCaller();
    void aChosenLineIsPlottedInItsDirection_data();
    void aChosenLineIsPlottedInItsDirection();
    void chartsWidenTheSharedCentersStoredRange();
    void fitThicknessAxisSpreadsTheMembersDotsOverTheChart();
    void leftClickEmitsClickedOnlyWithFilesOpen();
    void tooltipNamesTheDotUnderTheMouse_data();
    void tooltipNamesTheDotUnderTheMouse();
    void waveformMembersHaveNoTooltip();
    void viewKeepsTheGraphWindowFillingIt();

private:
    // What File Open leaves behind: the demo job in the shared center, evaluated, listed once.
    CGJDataCenterRC& OpenDemoJob();

    // Reset after m_graph in cleanup, so the graph never outlives the workspace it was built on.
    std::unique_ptr<CWorkspace> m_workspace;
    std::unique_ptr<RcWaveWindowWnd> m_graph;
};

// Runs before every test function and every data row, so no state carries over between cases.
void GraphWindowTest::init()
{
    auto settings = std::make_unique<CMemorySettings>();
    // A failed QVERIFY here returns before the workspace exists, and Qt Test then skips the test
    // function.
    QVERIFY(WriteDefaultSettings(*settings).IsOk());
    m_workspace = std::make_unique<CWorkspace>(std::move(settings));
    m_graph = std::make_unique<RcWaveWindowWnd>(*m_workspace);
    // The frame rectangle and all fixed pixel regions checked below assume exactly this size.
    m_graph->resize(1000, 700);
}

void GraphWindowTest::cleanup()
{
    m_graph.reset();
    m_workspace.reset();
}

// Uses qFatal rather than QVERIFY because QVERIFY expands to a bare return, which cannot compile
// in a function that returns a reference. A failed load therefore aborts the whole run.
CGJDataCenterRC& GraphWindowTest::OpenDemoJob()
{
    const St_IoResult result = m_workspace->LoadDataFile(kDemoJob);
    if (!result.IsOk())
        qFatal("cannot read the demo job %s", kDemoJob);
    CGJDataCenterRC& center = m_workspace->GetSharedDataCenter();
    // These assignments make the center the only listed file, at index 0, which is why every
    // RefreshGraph and ShowMember call here passes file index 0.
    center.strFilePath = kDemoJob;
    m_workspace->DataCenterList.push_back(&center);
    m_workspace->bProjectOpen = true;
    m_workspace->nCurFile = 0;
    // The member results, such as stResultY, are filled only by this evaluation, and later checks
    // read them.
    EvaluateDataCenter(center);
    return center;
}

void GraphWindowTest::nothingIsDrawnBeforeRefreshGraph()
{
    const QRect all(QPoint(0, 0), m_graph->size());
    // bShow stays 0 until RefreshGraph runs, whatever the data center holds.
    QCOMPARE(m_graph->bShow, 0);
    QCOMPARE(NonWhitePixels(m_graph->grab().toImage(), all), 0);

    // Files open and a current member, but no RefreshGraph yet.
    CGJDataCenterRC& center = OpenDemoJob();
    center.nCurGJ = kOrdinary;
    QCOMPARE(NonWhitePixels(m_graph->grab().toImage(), all), 0);

    // No member chosen: white as well.
    center.nCurGJ = -1;
    // With nCurGJ at -1, RefreshGraph still switches bShow to 1 but has no member to draw.
    m_graph->RefreshGraph(0);
    QCOMPARE(m_graph->bShow, 1);
    QCOMPARE(NonWhitePixels(m_graph->grab().toImage(), all), 0);
}

void GraphWindowTest::refreshGraphDrawsTheCurrentMemberAtOnce_data()
{
    QTest::addColumn<int>("nMember");
    QTest::newRow("ordinary") << kOrdinary;
    QTest::newRow("profile") << kProfile;
    QTest::newRow("grid") << kGrid;
    QTest::newRow("waveform") << kWaveform;
}

void GraphWindowTest::refreshGraphDrawsTheCurrentMemberAtOnce()
{
    QFETCH(int, nMember);
    CGJDataCenterRC& center = OpenDemoJob();
    // Draws the job's member 8 as a baseline, so the later inequality shows that the second
    // RefreshGraph changed the picture.
    center.nCurGJ = 8;
    center.nCurLine = 0;
    m_graph->RefreshGraph(0);
    const QImage before = m_graph->grab().toImage();

    center.nCurGJ = nMember;
    center.nCurLine = 1;
    // RefreshGraph copies the center's nCurGJ and nCurLine into nGJIndex and nLineIndex, and takes
    // the file index from its argument.
    m_graph->RefreshGraph(0);
    QCOMPARE(m_graph->nGJIndex, nMember);
    QCOMPARE(m_graph->nLineIndex, 1);
    QCOMPARE(m_graph->nFileIndex, 0);
    QCOMPARE(m_graph->bShow, 1);
    const QImage image = m_graph->grab().toImage();
    QVERIFY(image != before);
    // The frame rectangle that results from the 1000x700 size set in init.
    QCOMPARE(m_graph->rcFrame, (St_Rect{30, 30, 970, 650}));

    // The chart below the statistics rows is drawn, and nothing but white lies outside the
    // client area less the frame's margins (the waveform's axis title reaches into the right one).
    QVERIFY(NonWhitePixels(image, QRect(QPoint(60, 200), QPoint(949, 640))) > 500);
    QCOMPARE(NonWhitePixels(image, QRect(QPoint(0, 690), QPoint(999, 699))), 0);
    QCOMPARE(NonWhitePixels(image, QRect(QPoint(0, 0), QPoint(9, 699))), 0);
}

void GraphWindowTest::showMemberDrawsTheMemberChosenByTheCaller()
{
    CGJDataCenterRC& center = OpenDemoJob();
    center.nCurGJ = kOrdinary;
    center.nCurLine = 0;
    // ShowMember draws the given member and line regardless of the center's nCurGJ and nCurLine.
    m_graph->ShowMember(0, kGrid, 3);
    QCOMPARE(m_graph->nGJIndex, kGrid);
    QCOMPARE(m_graph->nLineIndex, 3);
    QCOMPARE(m_graph->bShow, 1);
    const QImage chosen = m_graph->grab().toImage();
    // RefreshGraph goes back to the center's current member, here kOrdinary.
    m_graph->RefreshGraph(0);
    QCOMPARE(m_graph->nGJIndex, kOrdinary);
    QVERIFY(m_graph->grab().toImage() != chosen);
    m_graph->ShowMember(0, kGrid, 3);
    // Drawing the same member twice must give an identical image, so the drawing depends only on
    // the member and line.
    QCOMPARE(m_graph->grab().toImage(), chosen);
}

void GraphWindowTest::aChosenLineIsPlottedInItsDirection_data()
{
    // Member 0's lines: X01, then Y01.
    QTest::addColumn<int>("nLine");
    QTest::addColumn<char>("cDirection");
    QTest::newRow("X line") << 0 << 'X';
    QTest::newRow("Y line") << 1 << 'Y';
    // Line -1 means the whole member; member 0 has Y dots, so its Y dots are the ones expected.
    QTest::newRow("member") << -1 << 'Y';
}

void GraphWindowTest::aChosenLineIsPlottedInItsDirection()
{
    QFETCH(int, nLine);
    QFETCH(char, cDirection);
    CGJDataCenterRC& center = OpenDemoJob();
    const St_GJData& member = center.vecGJData[kOrdinary];
    QVERIFY(!member.vecXPoints.empty() && !member.vecYPoints.empty());
    m_graph->ShowMember(0, kOrdinary, nLine);
    const QImage image = m_graph->grab().toImage();

    // The located dots, which the tooltips name, are those of the line's direction, and
    // each has its mark drawn where it was located.
    const auto& dots = m_graph->ShownDots();
    // The expected dots come from the member's own list for the row's direction, and the counts
    // must match one for one.
    const auto& list = cDirection == 'X' ? member.vecXPoints : member.vecYPoints;
    QCOMPARE(dots.size(), list.size());
    for (const St_ChartDot& dot : dots) {
        QCOMPARE(dot.cDirection, cDirection);
        QVERIFY2(MarkColourNear(image, dot.x, dot.y), qPrintable(QStringLiteral("dot %1").arg(dot.nNumber)));
    }
}

// The check comes after a grab, which paints the widget; the stored minimum must then be no higher
// than the member's smallest Y thickness.
void GraphWindowTest::chartsWidenTheSharedCentersStoredRange()
{
    // The demo job's covers lie around 20 mm, below the stored axis minimum of 50.
    CGJDataCenterRC& center = OpenDemoJob();
    QCOMPARE(center.stOptionInfo.strYMinThickness, std::string("50"));
    center.nCurGJ = kOrdinary;
    m_graph->RefreshGraph(0);
    m_graph->grab();
    const St_GJData& member = center.vecGJData[kOrdinary];
    // PlainToInt reads the stored string back as a number for the comparison.
    QVERIFY(PlainToInt(center.stOptionInfo.strYMinThickness) <= member.stResultY.nMinThickness);
}

void GraphWindowTest::fitThicknessAxisSpreadsTheMembersDotsOverTheChart()
{
    CGJDataCenterRC& center = OpenDemoJob();
    center.nCurGJ = kOrdinary;
    // Fitting is off by default.
    QVERIFY(!m_graph->FitThicknessAxis());
    m_graph->RefreshGraph(0);
    m_graph->grab();
    const std::vector<St_ChartDot> onStoredRange = m_graph->ShownDots();
    const std::string strYMax = center.stOptionInfo.strYMaxThickness;
    const std::string strYMin = center.stOptionInfo.strYMinThickness;
    // Vertical spread of the dots, the largest y minus the smallest. It dereferences both results,
    // so it needs at least one dot.
    const auto height = [](const std::vector<St_ChartDot>& dots) {
        const auto [low, high] = std::minmax_element(dots.begin(), dots.end(),
                                                     [](const St_ChartDot& a, const St_ChartDot& b) { return a.y < b.y; });
        return high->y - low->y;
    };

    // Covers around 20 mm on a stored range that reaches 80: fitted, they use more of the
    // height, the marks lie where the tooltips look for them, and nothing is stored.
    m_graph->SetFitThicknessAxis(true);
    QVERIFY(m_graph->FitThicknessAxis());
    const QImage image = m_graph->grab().toImage();
    const std::vector<St_ChartDot> fitted = m_graph->ShownDots();
    QCOMPARE(fitted.size(), onStoredRange.size());
    // Fitting must more than double the vertical spread compared with the stored range.
    QVERIFY(height(fitted) > 2 * height(onStoredRange));
    for (const St_ChartDot& dot : fitted)
        QVERIFY2(MarkColourNear(image, dot.x, dot.y), qPrintable(QStringLiteral("dot %1").arg(dot.nNumber)));
    QCOMPARE(center.stOptionInfo.strYMaxThickness, strYMax);
    QCOMPARE(center.stOptionInfo.strYMinThickness, strYMin);

    // Turning fitting off must restore the stored-range layout, checked by the first dot's y
    // below.
    m_graph->SetFitThicknessAxis(false);
    m_graph->grab();
    QCOMPARE(m_graph->ShownDots().size(), onStoredRange.size());
    QCOMPARE(m_graph->ShownDots().front().y, onStoredRange.front().y);
}

void GraphWindowTest::leftClickEmitsClickedOnlyWithFilesOpen()
{
    QSignalSpy spy(m_graph.get(), &RcWaveWindowWnd::clicked);
    // With no file open, a left click emits nothing.
    QTest::mouseClick(m_graph.get(), Qt::LeftButton, {}, QPoint(500, 300));
    QCOMPARE(spy.count(), 0);

    CGJDataCenterRC& center = OpenDemoJob();
    center.nCurGJ = kOrdinary;
    m_graph->RefreshGraph(0);
    QTest::mouseClick(m_graph.get(), Qt::LeftButton, {}, QPoint(500, 300));
    QCOMPARE(spy.count(), 1);
    // A right click never emits clicked.
    QTest::mouseClick(m_graph.get(), Qt::RightButton, {}, QPoint(500, 300));
    QCOMPARE(spy.count(), 1);
    // (5, 5) lies outside the 30-pixel frame margin, yet it still emits, so any left click in the
    // window counts.
    QTest::mouseClick(m_graph.get(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(spy.count(), 2);
}

void GraphWindowTest::tooltipNamesTheDotUnderTheMouse_data()
{
    QTest::addColumn<int>("nMember");
    QTest::addColumn<char>("cDirection");
    // nNumber is a 1-based dot number within the member's X or Y set.
    QTest::addColumn<int>("nNumber");
    // Member 0 has Y dots, so its dots chart plots them.
    QTest::newRow("ordinary") << kOrdinary << 'Y' << 3;
    QTest::newRow("profile") << kProfile << 'Y' << 5;
    QTest::newRow("grid X bar") << kGrid << 'X' << 2;
    QTest::newRow("grid Y bar") << kGrid << 'Y' << 4;
}

void GraphWindowTest::tooltipNamesTheDotUnderTheMouse()
{
    QFETCH(int, nMember);
    QFETCH(char, cDirection);
    QFETCH(int, nNumber);
    CGJDataCenterRC& center = OpenDemoJob();
    center.nCurGJ = nMember;
    m_graph->RefreshGraph(0);
    // The dots are located while painting, so they stay empty until the grab that follows.
    QVERIFY(m_graph->ShownDots().empty());  // found by the redraw
    const QImage image = m_graph->grab().toImage();

    // The dot expected, from the member's own lists: the chart plots all X (or all Y) dots of
    // the member in order; the grid's sets come from its lines in order.
    const St_GJData& member = center.vecGJData[static_cast<std::size_t>(nMember)];
    std::vector<St_PointData> list;
    if (member.nDetectType == DETECT_GRID) {
        for (const St_LineData& line : member.vecLines)
            if (cDirection == 'X' ? IsXLine(line) : (IsYLine(line) && !IsXLine(line)))
                list.insert(list.end(), line.vecPoints.begin(), line.vecPoints.end());
    } else {
        list = cDirection == 'Y' ? member.vecYPoints : member.vecXPoints;
    }
    QVERIFY(static_cast<int>(list.size()) >= nNumber);
    // nNumber is 1-based; the profile row's 5 reads list[4].
    const St_PointData& point = list[static_cast<std::size_t>(nNumber - 1)];
    // For example, 'Y' and 3 give "Y dot 3: " followed by the thickness, position and deviation.
    const QString expected = QStringLiteral("%1 dot %2: %3 mm at %4 mm, deviation %5")
                                 .arg(QChar::fromLatin1(cDirection))
                                 .arg(nNumber)
                                 .arg(point.nThickness)
                                 .arg(point.nPosition)
                                 .arg(point.nDeviation);

    const auto& dots = m_graph->ShownDots();
    const auto found = std::find_if(dots.begin(), dots.end(), [&](const St_ChartDot& dot) {
        return dot.cDirection == cDirection && dot.nNumber == nNumber;
    });
    QVERIFY(found != dots.end());
    const QPoint centre(found->x, found->y);
    QVERIFY2(MarkColourNear(image, centre.x(), centre.y()), "a mark is drawn where the dot was located");
    QCOMPARE(m_graph->DotToolTipAt(centre), expected);
    // A point 2 pixels right and 2 up still names the same dot, so the hit area is wider than the
    // exact centre. (500, 20) lies above the frame and names nothing.
    QCOMPARE(m_graph->DotToolTipAt(centre + QPoint(2, -2)), expected);
    QCOMPARE(m_graph->DotToolTipAt(QPoint(500, 20)), QString());

    // The tooltip event shows the same text.
    m_graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_graph.get()));
    QHelpEvent help(QEvent::ToolTip, centre, m_graph->mapToGlobal(centre));
    QApplication::sendEvent(m_graph.get(), &help);
    // QTRY_COMPARE retries until QToolTip::text matches, allowing for the tooltip not showing at
    // once.
    QTRY_COMPARE(QToolTip::text(), expected);
    // Hidden so that the next data row starts with no tooltip up.
    QToolTip::hideText();
}

void GraphWindowTest::waveformMembersHaveNoTooltip()
{
    CGJDataCenterRC& center = OpenDemoJob();
    center.nCurGJ = kWaveform;
    m_graph->RefreshGraph(0);
    m_graph->grab();
    QVERIFY(m_graph->ShownDots().empty());
    // Sweeps x from 60 to 940 in steps of 10 along y 400, 89 points, and none may give a tooltip.
    for (int x = 60; x < 950; x += 10)
        QCOMPARE(m_graph->DotToolTipAt(QPoint(x, 400)), QString());
}

void GraphWindowTest::viewKeepsTheGraphWindowFillingIt()
{
    CFerrolensView view(*m_workspace);
    // The window must keep filling the view at each of three sizes, including sizes smaller and
    // larger than the initial one.
    for (const QSize size : {QSize(1000, 700), QSize(640, 480), QSize(1380, 800)}) {
        view.resize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The whole view but the page tabs below it.
        const int nTabs = view.Pages()->tabBar()->height();
        // A range check that the tab bar was laid out at a plausible height before it is used in
        // the expected rectangle.
        QVERIFY(nTabs > 0 && nTabs < 60);
        const QRect shown(view.GraphWindow().mapTo(&view, QPoint(0, 0)), view.GraphWindow().size());
        // The graph window must start at the view's origin and take its full width and every row
        // above the tabs.
        QCOMPARE(shown, QRect(0, 0, size.width(), size.height() - nTabs));
    }
    QCOMPARE(view.GraphWindow().palette().color(QPalette::Window), kWhite);
}

// QTEST_MAIN supplies main with a QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(GraphWindowTest)
#include "GraphWindowTest.moc"
