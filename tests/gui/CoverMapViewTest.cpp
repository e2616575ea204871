/*
 * Tests the widget that draws a grid member's X and Y bars as a map, coloured by where each
 * thickness falls against its design window. Each test function gets a fresh 900×650 view from
 * init, shows a small made-up member or a member of the demo job through ShowMember, and then
 * checks the result in one of three ways. It samples the grabbed image at points that
 * WidgetPointOf converts from millimetres, reads the tooltip text from BarToolTipAt, or drives
 * zoom and pan through ZoomBy, MmAt and synthesised wheel, mouse and key events sent straight to
 * the widget.
 */
#include "app/Workspace.h"
#include "evaluation/Evaluation.h"
#include "graph/CoverMapView.h"
#include "model/GJCodes.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <climits>
#include <cmath>
#include <memory>

using namespace ferrolens;

// Lets St_GJData be a QTest data column, as membersWithoutAMapShowAMessage_data and
// oddPositionsAndValuesStillDraw_data need.
Q_DECLARE_METATYPE(ferrolens::St_GJData)

namespace {

const char* const kDemoJob = FERROLENS_SOURCE_DIR "/samples/demo-job.rbl";
// Index of a grid member in the demo job; demoGridMembersBarsShowTheirBands checks that its detect
// type is DETECT_GRID before using it.
constexpr int kDemoGrid = 5;

// Exact colours the view must paint for each band. Pixels are compared with ==, so a change to the
// view's palette has to be made here too.
const QColor kBelow(205, 12, 46);
const QColor kWithin(112, 57, 223);
const QColor kAbove(240, 235, 40);

// Both values are narrowed to 16 bits, so rows keep within the int16 limits, as the extreme-values
// row does at both ends.
St_PointData Dot(int nPosition, int nThickness)
{
    St_PointData dot;
    dot.nPosition = static_cast<std::int16_t>(nPosition);
    dot.nThickness = static_cast<std::int16_t>(nThickness);
    return dot;
}

// Keeps nPointNum equal to the number of dots given, which the view and the grid may rely on.
St_LineData Line(const char* name, std::vector<St_PointData> dots)
{
    St_LineData line;
    line.strLineName = name;
    line.nPointNum = static_cast<std::int16_t>(dots.size());
    line.vecPoints = std::move(dots);
    return line;
}

// The X and Y designs are separate so one thickness can land in different bands per direction: in
// SmallMesh, 40 mm is beyond the X window but only above the Y one.
St_GJData GridMember(std::vector<St_LineData> lines, int nDesignX = 25, int nDesignY = 30)
{
    St_GJData member;
    member.strGJName = "Slab S1";
    member.nGJType = GJ_SITE_SLAB;  // window -5 to +8 by default
    member.nDetectType = DETECT_GRID;
    member.stResultX.nDesignThickness = static_cast<std::int16_t>(nDesignX);
    member.stResultY.nDesignThickness = static_cast<std::int16_t>(nDesignY);
    member.vecLines = std::move(lines);
    return member;
}

// X design 25 (window 20..33, beyond below 17.5 or above 37), Y design 30 (window 25..38,
// beyond below 22.5 or above 42). Gaps of 100 mm leave room to sample each bar alone.
St_GJData SmallMesh()
{
    // The X thicknesses 25, 18 and 40 fall within, below and beyond-above; the Y thicknesses 40,
    // 20 and 30 fall above, beyond-below and within. For example, 18 is under 20 but over 17.5, so
    // it is below without being beyond.
    return GridMember({Line("X01", {Dot(100, 25), Dot(200, 18), Dot(300, 40)}),
                       Line("Y01", {Dot(60, 40), Dot(160, 20), Dot(260, 30)})});
}

// How many pixels of `colour` a short cut across a bar at `at` crosses.
int RunOf(const QImage& image, QPoint at, bool bAcrossX, const QColor& colour, int nReach = 8)
{
    // The cut is horizontal when bAcrossX (X bars are drawn as vertical lines at their x position)
    // and vertical otherwise. It spans 2·nReach+1 pixels, and pixels off the image are skipped
    // rather than counted.
    int nRun = 0;
    for (int d = -nReach; d <= nReach; ++d) {
        const QPoint p = bAcrossX ? at + QPoint(d, 0) : at + QPoint(0, d);
        if (image.rect().contains(p) && image.pixelColor(p) == colour)
            ++nRun;
    }
    return nRun;
}

// Scans a square of side 2·nRadius+1 and stops at the first matching pixel. Pixels outside the
// image are ignored, so a point near an edge can still be checked.
bool HasColourNear(const QImage& image, QPoint at, int nRadius, const QColor& colour)
{
    for (int dy = -nRadius; dy <= nRadius; ++dy)
        for (int dx = -nRadius; dx <= nRadius; ++dx)
            if (image.rect().contains(at + QPoint(dx, dy)) && image.pixelColor(at + QPoint(dx, dy)) == colour)
                return true;
    return false;
}

QPoint Rounded(const QPointF& point)
{
    // lround rounds halves away from zero, so a widget point such as 150.5 maps to pixel 151.
    return {static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y()))};
}

void SendWheel(QWidget& widget, const QPointF& at, int nDelta)
{
    // Only the vertical angle delta is set. The tests use 120 per notch, and 240 gives two zoom
    // steps. sendEvent delivers the event synchronously, so the zoom has been applied when this
    // returns.
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

void SendMouse(QWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
{
    // Qt's `button` is the button that changed, which is NoButton for a move. `buttons` is the
    // state held during the event, so a release passes NoButton there.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Drag(QWidget& widget, const QPointF& from, const QPointF& to)
{
    // Press, a move to the midpoint, a move to the end, then release. The view sees motion in two
    // steps with the button held, as a real drag would give.
    SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, to, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Millimetres compare within a hundredth: a pixel is several of them at any zoom.
bool Near(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

}  // namespace

// Each private slot is run by QTest; init and cleanup wrap every function and every data row.
class CoverMapViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void barsAreDrawnInTheirBandColoursAtTheirPositions_data();
    void barsAreDrawnInTheirBandColoursAtTheirPositions();
    void theMapKeepsEqualScaleOnBothAxes();
    void demoGridMembersBarsShowTheirBands();
    void tooltipNamesTheBarUnderThePointer_data();
    void tooltipNamesTheBarUnderThePointer();
    void theViewKeepsItsOwnCopyAndClearShowsNothing();
    void zoomKeepsThePointUnderThePointerAndIsClamped();
    void wheelAndKeysZoom();
    void dragPansOnlyWhenZoomedAndNeverOffTheScan();
    void membersWithoutAMapShowAMessage_data();
    void membersWithoutAMapShowAMessage();
    void oddPositionsAndValuesStillDraw_data();
    void oddPositionsAndValuesStillDraw();

private:
    // Held by pointer so cleanup can destroy it and init build a new one. No zoom, pan or member
    // leaks from one test into the next.
    std::unique_ptr<CCoverMapView> m_view;
    // Reset to defaults each time. Tests that need other deviations change a local copy.
    St_OptionInfo m_options;
};

// The size matters: pixel counts and frame checks assume 900×650 unless a test resizes. The widget
// is never shown; grab paints it into a pixmap.
void CoverMapViewTest::init()
{
    m_options = DefaultOptionInfo();
    m_view = std::make_unique<CCoverMapView>();
    m_view->resize(900, 650);
}

void CoverMapViewTest::cleanup()
{
    m_view.reset();
}

// X bars are sampled at y = 110 mm, halfway between the Y bars at 60 and 160. Y bars are sampled
// at x = 150 mm, halfway between the X bars at 100 and 200. No crossing bar covers the sample
// there.
void CoverMapViewTest::barsAreDrawnInTheirBandColoursAtTheirPositions_data()
{
    QTest::addColumn<bool>("bX");
    QTest::addColumn<int>("nPosition");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bBeyond");
    QTest::newRow("X within") << true << 100 << kWithin << false;
    QTest::newRow("X below") << true << 200 << kBelow << false;
    QTest::newRow("X above, beyond") << true << 300 << kAbove << true;
    QTest::newRow("Y above (own design)") << false << 60 << kAbove << false;
    QTest::newRow("Y below, beyond") << false << 160 << kBelow << true;
    QTest::newRow("Y within") << false << 260 << kWithin << false;
}

// Beyond bars must be at least four pixels of their colour with four black casing pixels on the
// cut; other bars are at most two pixels wide with no black. Halfway to the next bar in the same
// direction, which is 50 mm on, none of the colour may show.
void CoverMapViewTest::barsAreDrawnInTheirBandColoursAtTheirPositions()
{
    QFETCH(bool, bX);
    QFETCH(int, nPosition);
    QFETCH(QColor, colour);
    QFETCH(bool, bBeyond);
    m_view->ShowMember(SmallMesh(), m_options);
    const QImage image = m_view->grab().toImage();
    // Sampled halfway between two bars of the other direction.
    const QPoint at = Rounded(bX ? m_view->WidgetPointOf(QPointF(nPosition, 110))
                                 : m_view->WidgetPointOf(QPointF(150, nPosition)));
    const int nRun = RunOf(image, at, bX, colour);
    QVERIFY2(nRun > 0, "the bar's colour is missing at its position");
    // Beyond 1.5 times: a thicker bar in a black casing; the others are thin.
    if (bBeyond) {
        QVERIFY(nRun >= 4);
        QCOMPARE(RunOf(image, at, bX, Qt::black), 4);
    } else {
        QVERIFY(nRun <= 2);
        QCOMPARE(RunOf(image, at, bX, Qt::black), 0);
    }
    // Nothing of that colour halfway to the next bar of the same direction.
    const QPoint between = Rounded(bX ? m_view->WidgetPointOf(QPointF(nPosition + 50, 110))
                                      : m_view->WidgetPointOf(QPointF(150, nPosition + 50)));
    QCOMPARE(RunOf(image, between, bX, colour), 0);
}

// The three sizes are landscape, portrait and very wide. At each one, 100 mm must cover the same
// number of pixels across as down, to within 1e-9, and more than 20 pixels, while the scan's frame
// stays inside the widget.
void CoverMapViewTest::theMapKeepsEqualScaleOnBothAxes()
{
    m_view->ShowMember(SmallMesh(), m_options);
    for (const QSize size : {QSize(900, 650), QSize(500, 900), QSize(1400, 400)}) {
        m_view->resize(size);
        const QPointF origin = m_view->WidgetPointOf(QPointF(0, 0));
        const QPointF across = m_view->WidgetPointOf(QPointF(100, 0)) - origin;
        const QPointF down = m_view->WidgetPointOf(QPointF(0, 100)) - origin;
        QVERIFY(across.x() > 20);
        QVERIFY(std::abs(across.x() - down.y()) < 1e-9);
        // The whole scan fits in the widget.
        QVERIFY(QRectF(m_view->rect()).contains(m_view->MapFrame()));
    }
}

// Uses real data: in-memory default settings, the demo job loaded into a workspace, and the whole
// data center evaluated before the member is shown with the center's own options.
void CoverMapViewTest::demoGridMembersBarsShowTheirBands()
{
    auto settings = std::make_unique<CMemorySettings>();
    QVERIFY(WriteDefaultSettings(*settings).IsOk());
    CWorkspace workspace(std::move(settings));
    QVERIFY(workspace.LoadDataFile(kDemoJob).IsOk());
    CGJDataCenterRC& center = workspace.GetSharedDataCenter();
    EvaluateDataCenter(center);
    const St_GJData& member = center.vecGJData.at(kDemoGrid);
    QCOMPARE(member.nDetectType, DETECT_GRID);
    m_view->ShowMember(member, center.stOptionInfo);
    const QImage image = m_view->grab().toImage();

    // The deviations are offsets from design. A dot is below when it is under design+lower and
    // above when it is over design+upper; both ends count as within.
    const int nLower = GetLowerDeviation(member, center.stOptionInfo);
    const int nUpper = GetUpperDeviation(member, center.stOptionInfo);
    std::vector<int> xs;
    std::vector<int> ys;
    int nChecked = 0;
    for (const St_LineData& line : member.vecLines) {
        const bool bX = IsXLine(line);
        const int nDesign = bX ? member.stResultX.nDesignThickness : member.stResultY.nDesignThickness;
        for (const St_PointData& dot : line.vecPoints) {
            const QColor expected = dot.nThickness < nDesign + nLower   ? kBelow
                                    : dot.nThickness > nDesign + nUpper ? kAbove
                                                                        : kWithin;
            // Along the bar, away from the bars that cross it: some pixel has its colour.
            const QRectF frame = m_view->MapFrame();
            // Only one coordinate of this point is used: x for an X bar, y for a Y bar.
            const QPointF at = m_view->WidgetPointOf(QPointF(dot.nPosition, dot.nPosition));
            bool bFound = false;
            // Bars of the other direction cross this bar in places and can cover it. The search
            // walks from 2% to 99% of the frame's extent in 1% steps with a reach of 2 pixels, and
            // stops at the first pixel of the expected colour.
            for (double t = 0.02; t < 1.0 && !bFound; t += 0.01) {
                const QPoint p = bX ? Rounded(QPointF(at.x(), frame.top() + t * frame.height()))
                                    : Rounded(QPointF(frame.left() + t * frame.width(), at.y()));
                bFound = RunOf(image, p, bX, expected, 2) > 0;
            }
            QVERIFY2(bFound, qPrintable(QStringLiteral("%1 bar at %2 mm: %3 mm")
                                            .arg(bX ? 'X' : 'Y')
                                            .arg(dot.nPosition)
                                            .arg(dot.nThickness)));
            ++nChecked;
        }
    }
    // Guards against the loop passing with hardly any dots checked.
    QVERIFY(nChecked > 4);
}

void CoverMapViewTest::tooltipNamesTheBarUnderThePointer_data()
{
    // `offset` is a pixel offset added after rounding. A hit 3 px to the side of a bar still names
    // it, while 12 px past the last X bar names nothing. A point far outside the map names nothing
    // even when it is in line with a bar.
    QTest::addColumn<QPointF>("mm");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QString>("text");
    QTest::newRow("X bar, on it") << QPointF(300, 110) << QPoint(0, 0)
                                  << QStringLiteral("X01-3 at 300 mm: 40 mm (design 25 mm, window 20\u201333 mm), "
                                                    "above the window, beyond 1.5 times the allowed deviation");
    QTest::newRow("X bar, 3 px beside") << QPointF(200, 110) << QPoint(-3, 0)
                                        << QStringLiteral("X01-2 at 200 mm: 18 mm (design 25 mm, window "
                                                          "20\u201333 mm), below the window");
    QTest::newRow("Y bar") << QPointF(150, 60) << QPoint(0, 2)
                           << QStringLiteral("Y01-1 at 60 mm: 40 mm (design 30 mm, window 25\u201338 mm), above "
                                             "the window");
    QTest::newRow("Y bar, within") << QPointF(150, 260) << QPoint(0, 0)
                                   << QStringLiteral("Y01-3 at 260 mm: 30 mm (design 30 mm, window 25\u201338 mm), "
                                                     "within the window");
    QTest::newRow("between bars") << QPointF(150, 110) << QPoint(0, 0) << QString();
    QTest::newRow("past the last bar") << QPointF(300, 110) << QPoint(12, 0) << QString();
    QTest::newRow("outside the map, in line with a bar") << QPointF(100, -1000) << QPoint(0, 0) << QString();
}

void CoverMapViewTest::tooltipNamesTheBarUnderThePointer()
{
    QFETCH(QPointF, mm);
    QFETCH(QPoint, offset);
    QFETCH(QString, text);
    m_view->ShowMember(SmallMesh(), m_options);
    // Labels number dots from 1 within their line, so the dot at 300 mm, the third of X01, reads
    // X01-3.
    QCOMPARE(m_view->BarToolTipAt(Rounded(m_view->WidgetPointOf(mm)) + offset), text);
    // Zoomed in around the spot, the same bar is still the one under it.
    const QPointF at = m_view->WidgetPointOf(mm);
    // The outside-the-map row is not zoomed. WidgetPointOf is called again after ZoomBy because
    // zooming changes the mapping.
    if (m_view->MapFrame().contains(at)) {
        m_view->ZoomBy(3.0, at);
        QCOMPARE(m_view->BarToolTipAt(Rounded(m_view->WidgetPointOf(mm)) + offset), text);
    }
}

// The member and options are changed after ShowMember, and the tooltip is unchanged. That shows
// the view draws from its own copy, not from the caller's objects.
void CoverMapViewTest::theViewKeepsItsOwnCopyAndClearShowsNothing()
{
    St_GJData member = SmallMesh();
    St_OptionInfo options = m_options;
    m_view->ShowMember(member, options);
    const QPoint bar = Rounded(m_view->WidgetPointOf(QPointF(100, 110)));
    const QString before = m_view->BarToolTipAt(bar);
    QVERIFY(!before.isEmpty());
    member.vecLines.clear();
    member.stResultX.nDesignThickness = 60;
    options.strSiteBUpDev = options.strSiteQUpDev = "-30";
    QCOMPARE(m_view->BarToolTipAt(bar), before);
    QVERIFY(m_view->HasMember());

    // Clear must also drop the zoom: the factor returns to 1.0 after a 4× zoom.
    m_view->ZoomBy(4.0, bar);
    m_view->Clear();
    QVERIFY(!m_view->HasMember());
    QCOMPARE(m_view->ZoomFactor(), 1.0);
    QCOMPARE(m_view->BarToolTipAt(bar), QString());
    QImage white(m_view->size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    // Compared in RGB32 so the check is only about pixel values, not the grabbed image's format.
    QCOMPARE(m_view->grab().toImage().convertToFormat(QImage::Format_RGB32), white);
}

// MmAt is the inverse of WidgetPointOf. Zooming keeps the millimetre point under `around` fixed.
// Zooming by 2 and then 1.5 gives 3, so the frame spans a third of the whole scan's x range.
void CoverMapViewTest::zoomKeepsThePointUnderThePointerAndIsClamped()
{
    m_view->ShowMember(SmallMesh(), m_options);
    const QRectF frame = m_view->MapFrame();
    const QPointF wholeFrom = m_view->MmAt(frame.topLeft());
    const QPointF wholeTo = m_view->MmAt(frame.bottomRight());

    const QPointF around = frame.topLeft() + QPointF(frame.width() * 0.4, frame.height() * 0.6);
    const QPointF mm = m_view->MmAt(around);
    m_view->ZoomBy(2.0, around);
    QCOMPARE(m_view->ZoomFactor(), 2.0);
    QVERIFY(Near(m_view->MmAt(around), mm));
    m_view->ZoomBy(1.5, around);
    QVERIFY(Near(m_view->MmAt(around), mm));
    // The frame stays where it is; it shows less of the scan.
    QCOMPARE(m_view->MapFrame(), frame);
    QVERIFY(std::abs((m_view->MmAt(frame.bottomRight()) - m_view->MmAt(frame.topLeft())).x() -
                     (wholeTo - wholeFrom).x() / 3.0) < 0.01);

    // 1000 is clamped to kMaxZoom, and the point under the pointer is still kept.
    m_view->ZoomBy(1000.0, around);
    QCOMPARE(m_view->ZoomFactor(), CCoverMapView::kMaxZoom);
    QVERIFY(Near(m_view->MmAt(around), mm));

    // Zooming out near a corner ends at the whole scan, never beyond it.
    m_view->ZoomBy(0.5, frame.topLeft() + QPointF(2, 2));
    QVERIFY(m_view->MmAt(frame.topLeft()).x() >= wholeFrom.x() - 0.01);
    m_view->ZoomBy(1e-6, frame.bottomRight());
    QCOMPARE(m_view->ZoomFactor(), 1.0);
    QVERIFY(Near(m_view->MmAt(frame.topLeft()), wholeFrom));
    QVERIFY(Near(m_view->MmAt(frame.bottomRight()), wholeTo));

    // Factors that mean nothing change nothing.
    for (const double fFactor : {0.0, -2.0, std::nan(""), HUGE_VAL}) {
        m_view->ZoomBy(fFactor, around);
        QCOMPARE(m_view->ZoomFactor(), 1.0);
    }
    m_view->ZoomBy(5.0, around);
    m_view->ResetZoom();
    QCOMPARE(m_view->ZoomFactor(), 1.0);
    QVERIFY(Near(m_view->MmAt(frame.topLeft()), wholeFrom));
}

void CoverMapViewTest::wheelAndKeysZoom()
{
    m_view->ShowMember(SmallMesh(), m_options);
    const QRectF frame = m_view->MapFrame();
    const QPointF around = frame.center() + QPointF(40, -30);
    const QPointF mm = m_view->MmAt(around);
    // Each notch is a factor of 1.25. Two notches in give 1.5625, and one notch out from there
    // gives 1.25. The point under the pointer holds through both.
    SendWheel(*m_view, around, 240);
    QVERIFY(std::abs(m_view->ZoomFactor() - 1.5625) < 1e-9);
    QVERIFY(Near(m_view->MmAt(around), mm));
    SendWheel(*m_view, around, -120);
    QVERIFY(std::abs(m_view->ZoomFactor() - 1.25) < 1e-9);

    // Ctrl+0 and plain 0 reset the zoom. Ctrl+= and plain + zoom in one step about the frame's
    // centre; Ctrl+- and plain - zoom out. Minus at 1.0 stays at 1.0, the lower bound.
    QTest::keyClick(m_view.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_view->ZoomFactor(), 1.0);
    const QPointF centreMm = m_view->MmAt(frame.center());
    QTest::keyClick(m_view.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(m_view.get(), Qt::Key_Plus);
    QVERIFY(std::abs(m_view->ZoomFactor() - 1.5625) < 1e-9);
    QVERIFY(Near(m_view->MmAt(frame.center()), centreMm));
    QTest::keyClick(m_view.get(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(std::abs(m_view->ZoomFactor() - 1.25) < 1e-9);
    QTest::keyClick(m_view.get(), Qt::Key_0);
    QCOMPARE(m_view->ZoomFactor(), 1.0);
    QTest::keyClick(m_view.get(), Qt::Key_Minus);
    QCOMPARE(m_view->ZoomFactor(), 1.0);
}

void CoverMapViewTest::dragPansOnlyWhenZoomedAndNeverOffTheScan()
{
    m_view->ShowMember(SmallMesh(), m_options);
    const QRectF frame = m_view->MapFrame();
    const QPointF wholeFrom = m_view->MmAt(frame.topLeft());
    const QPointF wholeTo = m_view->MmAt(frame.bottomRight());

    // At zoom 1 the whole scan is already shown, so a drag must not move it.
    Drag(*m_view, frame.center(), frame.center() + QPointF(80, 60));
    QVERIFY(Near(m_view->MmAt(frame.topLeft()), wholeFrom));

    m_view->ZoomBy(4.0, frame.center());
    const QPointF from = frame.center();
    const QPointF to = from + QPointF(-50, 30);
    const QPointF grabbed = m_view->MmAt(from);
    // At zoom 4, the millimetre point grabbed at `from` must end up under `to`.
    Drag(*m_view, from, to);
    QVERIFY(Near(m_view->MmAt(to), grabbed));

    // Dragged far the other way: the view stops at the scan's edges.
    Drag(*m_view, from, from + QPointF(5000, 5000));
    QVERIFY(Near(m_view->MmAt(frame.topLeft()), wholeFrom));
    Drag(*m_view, from, from - QPointF(5000, 5000));
    QVERIFY(Near(m_view->MmAt(frame.bottomRight()), wholeTo));
    QCOMPARE(m_view->ZoomFactor(), 4.0);
}

// A non-empty message means no map is drawn. A note alone means the map is drawn from the one
// direction present. A line named Z01 counts as neither direction, so it gives the same "No
// readings" as having no dots.
void CoverMapViewTest::membersWithoutAMapShowAMessage_data()
{
    QTest::addColumn<St_GJData>("member");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("note");
    St_GJData ordinary = SmallMesh();
    ordinary.nDetectType = DETECT_ORDINARY;
    St_GJData onlyX = GridMember({Line("X01", {Dot(100, 25), Dot(250, 30)})});
    St_GJData onlyY = GridMember({Line("Y01", {Dot(100, 25)})});
    QTest::newRow("no lines") << GridMember({}) << QStringLiteral("No readings") << QString();
    QTest::newRow("lines without dots") << GridMember({Line("X01", {}), Line("Y01", {})}) << QStringLiteral("No readings")
                                        << QString();
    QTest::newRow("lines of neither direction") << GridMember({Line("Z01", {Dot(100, 25)})})
                                                << QStringLiteral("No readings") << QString();
    QTest::newRow("not a grid member") << ordinary << QStringLiteral("The cover map shows grid members only")
                                       << QString();
    QTest::newRow("only X readings") << onlyX << QString() << QStringLiteral("No Y-direction readings");
    QTest::newRow("only Y readings") << onlyY << QString() << QStringLiteral("No X-direction readings");
}

void CoverMapViewTest::membersWithoutAMapShowAMessage()
{
    QFETCH(St_GJData, member);
    QFETCH(QString, message);
    QFETCH(QString, note);
    m_view->ShowMember(member, m_options);
    QVERIFY(m_view->HasMember());
    QCOMPARE(m_view->MessageText(), message);
    QCOMPARE(m_view->NoteText(), note);
    const QImage image = m_view->grab().toImage();
    const QPoint centre = m_view->rect().center();
    // With a message, the frame is empty. Ink must show within 40 px of the centre on the middle
    // row or 3 px below it. Zoom is refused, and no tooltip is given.
    if (!message.isEmpty()) {
        QVERIFY(m_view->MapFrame().isEmpty());
        // The message is written across the middle of the widget.
        bool bInk = false;
        for (int x = centre.x() - 40; x <= centre.x() + 40 && !bInk; ++x)
            bInk = image.pixelColor(x, centre.y()) != QColor(Qt::white) ||
                   image.pixelColor(x, centre.y() + 3) != QColor(Qt::white);
        QVERIFY(bInk);
        m_view->ZoomBy(2.0, centre);
        QCOMPARE(m_view->ZoomFactor(), 1.0);
        QCOMPARE(m_view->BarToolTipAt(centre), QString());
    } else {
        // The readings there are are still drawn and named.
        const bool bX = note.contains('Y');
        const QPointF at = m_view->WidgetPointOf(QPointF(100, 100));
        QVERIFY(HasColourNear(image, Rounded(bX ? QPointF(at.x(), centre.y()) : QPointF(centre.x(), at.y())), 2, kWithin));
        QVERIFY(m_view->BarToolTipAt(Rounded(at)).startsWith(bX ? "X01-1 at 100 mm" : "Y01-1 at 100 mm"));
    }
}

// Degenerate layouts: every position the same, every position at zero, negative positions, and
// int16 extremes. The extremes row also has a line named XY01, designs at both int16 limits, and
// deviations at the int limits, so any arithmetic on them is stretched to its edges.
void CoverMapViewTest::oddPositionsAndValuesStillDraw_data()
{
    QTest::addColumn<St_GJData>("member");
    QTest::addColumn<QString>("lowerDeviation");
    QTest::addColumn<QString>("upperDeviation");
    QTest::newRow("all positions equal") << GridMember({Line("X01", {Dot(300, 25), Dot(300, 26)}),
                                                        Line("Y01", {Dot(300, 25), Dot(300, 40)})})
                                         << "-5" << "8";
    QTest::newRow("all at zero") << GridMember({Line("X01", {Dot(0, 25)}), Line("Y01", {Dot(0, 25)})}) << "-5" << "8";
    QTest::newRow("negative positions") << GridMember({Line("X01", {Dot(-400, 25), Dot(-100, 25)}),
                                                       Line("Y01", {Dot(-50, 10), Dot(-900, 25)})})
                                        << "-5" << "8";
    QTest::newRow("extreme values") << GridMember({Line("X01", {Dot(32767, 32767), Dot(-32768, -32768)}),
                                                   Line("XY01", {Dot(0, 0)}), Line("Y01", {Dot(32767, 1)})},
                                                  32767, -32768)
                                    << QString::number(INT_MIN) << QString::number(INT_MAX);
}

void CoverMapViewTest::oddPositionsAndValuesStillDraw()
{
    QFETCH(St_GJData, member);
    QFETCH(QString, lowerDeviation);
    QFETCH(QString, upperDeviation);
    St_OptionInfo options = m_options;
    options.strSiteBUpDev = lowerDeviation.toStdString();
    options.strSiteBDownDev = upperDeviation.toStdString();
    m_view->ShowMember(member, options);
    QCOMPARE(m_view->MessageText(), QString());
    const QRectF frame = m_view->MapFrame();
    // Even when every position is the same, the frame must be more than 100 px in each direction
    // and fit within the widget.
    QVERIFY(frame.width() > 100 && frame.height() > 100);
    QVERIFY(QRectF(m_view->rect()).contains(frame));
    // The first bar lies inside the map and is named where it is drawn (by itself or by a bar
    // of the other direction crossing it there).
    const St_PointData& first = member.vecLines.front().vecPoints.front();
    // The first dot's position is used for both axes. The point is named either by its own bar or
    // by a bar of the other direction crossing it there.
    const QPointF at = m_view->WidgetPointOf(QPointF(first.nPosition, first.nPosition));
    QVERIFY(frame.contains(at));
    QVERIFY(!m_view->BarToolTipAt(Rounded(at)).isEmpty());
    QVERIFY(!m_view->grab().toImage().isNull());
    m_view->ZoomBy(CCoverMapView::kMaxZoom, at);
    QVERIFY(!m_view->grab().toImage().isNull());
    // At 40×30 the view must still paint without failing, and nothing is named at its centre.
    m_view->resize(40, 30);
    QVERIFY(!m_view->grab().toImage().isNull());
    QCOMPARE(m_view->BarToolTipAt(QPoint(20, 15)), QString());
}

// QTEST_MAIN creates the QApplication the widgets need. The .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(CoverMapViewTest)
#include "CoverMapViewTest.moc"
