/*
 * Draws a zoomable cover map for a grid member. Each reading becomes a bar across the frame at its
 * position: vertical for X readings, horizontal for Y ones, and coloured by its band against the
 * deviation window. ShowMember collects the bars and the scanned range m_rcScan in millimetres.
 * LayoutOf fits that range into the widget at fScale pixels per mm, while m_fZoom and the view
 * origin m_ptView pick the visible part. Wheel, keys and dragging change zoom and origin through
 * ZoomBy, ClampView and ResetZoom; painting and tooltips recompute the layout each time from the
 * current size and font.
 */
#include "graph/CoverMapView.h"

#include "charts/NiceStep.h"
#include "evaluation/Evaluation.h"
#include "graph/LegendRows.h"
#include "graph/PointerToolTip.h"
#include "model/GJCodes.h"
#include "render/QtChartSurface.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace ferrolens {
namespace {

using chart_parts::EBand;

// A bar is a thin line; a few pixels beside it still count as pointing at it.
constexpr double kPointingSlack = 4.0;
// One wheel notch or key press.
constexpr double kZoomStep = 1.25;
// Room around the readings, so that the outermost bars do not sit on the frame.
constexpr double kMinPaddingMm = 20.0;
// The padding on each side is the larger of kMinPaddingMm and this share of the span. For example,
// a 1000 mm span gets 50 mm and a 200 mm span gets 20 mm.
constexpr double kPaddingShare = 0.05;
constexpr double kTickLength = 5.0;
constexpr double kGap = 6.0;

const QColor kFrameColor(110, 110, 110);
const QColor kGridLineColor(232, 232, 232);
const QColor kMessageColor(90, 90, 90);

QColor BarColor(const St_CoverBar& bar)
{
    return ToQColor(chart_parts::BandColorOf(bar.eBand));
}

// Readings beyond 1.5 times the deviation are drawn thick with a black casing, the others
// thin with a casing of their own colour, darker, so that even the pale band shows on white.
struct St_BarPens {
    QPen casing;
    QPen fill;
};

// Flat caps make bars end exactly at the frame edge. The casing is twice the fill's width, so 2
// pixels of casing show on each side of a beyond bar and 1 pixel on each side of the others.
St_BarPens BarPensOf(const QColor& color, bool bBeyond)
{
    St_BarPens pens;
    pens.casing = QPen(bBeyond ? QColor(Qt::black) : color.darker(150), bBeyond ? 8.0 : 4.0);
    pens.fill = QPen(color, bBeyond ? 4.0 : 2.0);
    pens.casing.setCapStyle(Qt::FlatCap);
    pens.fill.setCapStyle(Qt::FlatCap);
    return pens;
}

// The multiples of fStep within [fFrom, fTo].
std::vector<double> TicksIn(double fFrom, double fTo, double fStep)
{
    std::vector<double> ticks;
    // Ticks start at the first multiple at or above fFrom. The 1e-9 step of slack keeps a last
    // tick that lands on fTo despite rounding, so 0 to 100 with step 25 gives 0, 25, 50, 75 and
    // 100. fStep must be positive for the loop to end.
    for (double t = std::ceil(fFrom / fStep) * fStep; t <= fTo + fStep * 1e-9; t += fStep)
        ticks.push_back(t);
    return ticks;
}

QString MmText(double fMm)
{
    // Rounded to whole millimetres.
    return QString::number(static_cast<long long>(std::llround(fMm)));
}

QFont TitleFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    font.setPointSizeF(base.pointSizeF() * 1.25);
    return font;
}

QFont BoldFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

// The range of the positions of one direction, with 0 in it: the scan starts at the origin.
void WidenByPositions(const std::vector<St_CoverBar>& bars, char cDirection, double& fLow, double& fHigh, bool& bAny)
{
    // Bars of the other direction are skipped. bAny reports whether any bar matched; the caller
    // starts fLow and fHigh at 0.
    for (const St_CoverBar& bar : bars) {
        if (bar.cDirection != cDirection)
            continue;
        bAny = true;
        fLow = std::min<double>(fLow, bar.nPosition);
        fHigh = std::max<double>(fHigh, bar.nPosition);
    }
}

}  // namespace

CCoverMapView::CCoverMapView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFocusPolicy(Qt::StrongFocus);
}

void CCoverMapView::ShowMember(const St_GJData& member, const St_OptionInfo& options, EView eView)
{
    m_bHasMember = true;
    m_bGrid = member.nDetectType == DETECT_GRID;
    m_strName = QString::fromStdString(MemberDisplayName(member));
    // Each bar carries its band, beyond flag and window limits, worked out from the member's lower
    // and upper deviations; colours and tooltips use them.
    m_vecBars = CollectCoverBars(member, GetLowerDeviation(member, options), GetUpperDeviation(member, options));

    double fLowX = 0.0, fHighX = 0.0, fLowY = 0.0, fHighY = 0.0;
    m_bHasX = false;
    m_bHasY = false;
    WidenByPositions(m_vecBars, 'X', fLowX, fHighX, m_bHasX);
    WidenByPositions(m_vecBars, 'Y', fLowY, fHighY, m_bHasY);
    // A missing direction spans as far as the other one, as on the grid chart.
    if (!m_bHasX) {
        fLowX = fLowY;
        fHighX = fHighY;
    }
    if (!m_bHasY) {
        fLowY = fLowX;
        fHighY = fHighX;
    }
    // For example, X readings from 0 to 600 mm give a padding of max(20, 30) = 30, so X spans from
    // -30 to 630.
    const double fPadX = std::max(kMinPaddingMm, (fHighX - fLowX) * kPaddingShare);
    const double fPadY = std::max(kMinPaddingMm, (fHighY - fLowY) * kPaddingShare);
    m_rcScan = QRectF(QPointF(fLowX - fPadX, fLowY - fPadY), QPointF(fHighX + fPadX, fHighY + fPadY));
    m_bDragging = false;
    // Keep holds the zoom and origin but clamps them into the new scan; any other view resets to
    // the full scan, and ResetZoom repaints.
    if (eView == EView::Keep) {
        ClampView();
        UpdateCursor();
        update();
    } else {
        ResetZoom();
    }
}

void CCoverMapView::Clear()
{
    m_bHasMember = false;
    m_bGrid = false;
    m_strName.clear();
    m_vecBars.clear();
    m_bHasX = false;
    m_bHasY = false;
    m_rcScan = QRectF();
    m_bDragging = false;
    ResetZoom();
}

bool CCoverMapView::HasMap() const
{
    return m_bHasMember && m_bGrid && !m_vecBars.empty();
}

QString CCoverMapView::MessageText() const
{
    if (!m_bHasMember)
        return {};
    if (!m_bGrid)
        return tr("The cover map shows grid members only");
    if (m_vecBars.empty())
        return tr("No readings");
    return {};
}

QString CCoverMapView::NoteText() const
{
    if (!HasMap())
        return {};
    if (!m_bHasX)
        return tr("No X-direction readings");
    if (!m_bHasY)
        return tr("No Y-direction readings");
    return {};
}

CCoverMapView::St_Layout CCoverMapView::LayoutOf() const
{
    St_Layout layout;
    // With no map, an empty scan or too little room, the layout comes back as constructed; callers
    // then test rcFrame or fScale before using it.
    if (!HasMap() || m_rcScan.width() <= 0.0 || m_rcScan.height() <= 0.0)
        return layout;
    const QFontMetricsF metrics(font());
    const QFontMetricsF bold(BoldFont(font()));
    const double fLine = metrics.height();
    const double fWidestY = std::max(metrics.horizontalAdvance(MmText(m_rcScan.top())),
                                     metrics.horizontalAdvance(MmText(m_rcScan.bottom())));
    // The value column to the right of the frame reserves at least three bold digits, widened for
    // the widest Y thickness written there.
    double fWidestValue = bold.horizontalAdvance(QStringLiteral("000"));
    for (const St_CoverBar& bar : m_vecBars)
        if (bar.cDirection == 'Y')
            fWidestValue = std::max(fWidestValue, bold.horizontalAdvance(QString::number(bar.nThickness)));

    // The top margin stacks the title, the optional note line, the X axis title and the tick
    // labels; the left margin holds the rotated Y title and the widest Y label.
    double fTop = QFontMetricsF(TitleFont(font())).height() + 2 * kGap;
    if (!NoteText().isEmpty())
        fTop += fLine + kGap / 2;
    fTop += 2 * fLine + kTickLength + kGap;  // the axis title and the labels
    const double fLeft = kGap + fLine + kGap + fWidestY + kTickLength + kGap;
    const double fRight = kGap + fWidestValue + kGap;
    const double fBottom = kGap / 2 + fLine + 2 * kGap + LegendHeight() + kGap / 2;  // value labels, legend
    const QRectF room(QPointF(fLeft, fTop), QPointF(width() - fRight, height() - fBottom));
    if (room.width() < 10.0 || room.height() < 10.0)
        return layout;

    layout.fWidestY = fWidestY;
    // One scale serves both axes, so millimetres stay square, and the frame is centred across the
    // room and set at its top. For example, a room of 800×500 for a scan of 1000×500 mm gives
    // min(0.8, 1.0) = 0.8 and a frame of 800×400.
    layout.fScale = std::min(room.width() / m_rcScan.width(), room.height() / m_rcScan.height());
    const QSizeF size(m_rcScan.width() * layout.fScale, m_rcScan.height() * layout.fScale);
    layout.rcFrame = QRectF(QPointF(room.left() + (room.width() - size.width()) / 2, room.top()), size);
    return layout;
}

QRectF CCoverMapView::MapFrame() const
{
    return LayoutOf().rcFrame;
}

double CCoverMapView::PixelsPerMm() const
{
    return LayoutOf().fScale * m_fZoom;
}

QPointF CCoverMapView::MapPoint(const St_Layout& layout, const QPointF& mm) const
{
    // A widget point is the frame's top-left plus (mm − view origin) × pixels per mm. At zoom 1,
    // with m_ptView at the scan's top-left, the whole scan fills the frame, and Y grows downward
    // like widget y.
    return layout.rcFrame.topLeft() + (mm - m_ptView) * (layout.fScale * m_fZoom);
}

QPointF CCoverMapView::WidgetPointOf(const QPointF& mm) const
{
    return MapPoint(LayoutOf(), mm);
}

QPointF CCoverMapView::MmAt(const QPointF& point) const
{
    const St_Layout layout = LayoutOf();
    const double fPixels = layout.fScale * m_fZoom;
    // The test is written as !(x > 0.0) so that a NaN scale also falls back to the origin.
    if (!(fPixels > 0.0))
        return m_ptView;
    return m_ptView + (point - layout.rcFrame.topLeft()) / fPixels;
}

void CCoverMapView::ZoomBy(double fFactor, const QPointF& around)
{
    if (!(fFactor > 0.0) || !std::isfinite(fFactor) || !HasMap())
        return;
    const St_Layout layout = LayoutOf();
    if (!(layout.fScale > 0.0))
        return;
    const QPointF mm = MmAt(around);
    m_fZoom = std::clamp(m_fZoom * fFactor, 1.0, kMaxZoom);
    // This solves MapPoint(mm) == around for the new origin, so the millimetre under the pointer
    // stays put. The zoom is clamped to [1, kMaxZoom], so the map never shrinks below the full
    // scan, and ClampView may still shift the view near the edges.
    m_ptView = mm - (around - layout.rcFrame.topLeft()) / (layout.fScale * m_fZoom);
    ClampView();
    UpdateCursor();
    update();
}

void CCoverMapView::ResetZoom()
{
    m_fZoom = 1.0;
    m_ptView = m_rcScan.topLeft();
    UpdateCursor();
    update();
}

void CCoverMapView::ClampView()
{
    const double fVisibleWidth = m_rcScan.width() / m_fZoom;
    const double fVisibleHeight = m_rcScan.height() / m_fZoom;
    // The origin may run from the scan's left or top edge to where the visible part ends at its
    // right or bottom edge; at zoom 1 this pins it to the top-left. For example, a scan 660 mm
    // wide at zoom 2 shows 330 mm, so x stays within [left, right − 330].
    m_ptView.setX(std::clamp(m_ptView.x(), m_rcScan.left(), m_rcScan.right() - fVisibleWidth));
    m_ptView.setY(std::clamp(m_ptView.y(), m_rcScan.top(), m_rcScan.bottom() - fVisibleHeight));
}

void CCoverMapView::UpdateCursor()
{
    if (m_bDragging)
        setCursor(Qt::ClosedHandCursor);
    else if (m_fZoom > 1.0)
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

QPointF CCoverMapView::BarPixel(const St_CoverBar& bar, const St_Layout& layout) const
{
    // Both coordinates take the position: an X bar uses only the x of the result and a Y bar only
    // the y.
    return MapPoint(layout, QPointF(bar.nPosition, bar.nPosition));
}

QString CCoverMapView::BarToolTipAt(const QPoint& point) const
{
    if (!HasMap())
        return {};
    const St_Layout layout = LayoutOf();
    const QRectF& frame = layout.rcFrame;
    if (!frame.adjusted(-kPointingSlack, -kPointingSlack, kPointingSlack, kPointingSlack).contains(point))
        return {};
    // On a tie the bar listed first wins: X before Y, in line order.
    const St_CoverBar* nearest = nullptr;
    // Starting just above kPointingSlack lets a bar exactly kPointingSlack pixels away still
    // count, and the strict < keeps the earlier bar on a tie.
    double fNearest = std::nextafter(kPointingSlack, 2 * kPointingSlack);
    for (const St_CoverBar& bar : m_vecBars) {
        const QPointF pixel = BarPixel(bar, layout);
        // Distance is measured across the bar only: X bars are vertical lines, so only x matters
        // for them.
        const double fDistance = bar.cDirection == 'X' ? std::abs(pixel.x() - point.x()) : std::abs(pixel.y() - point.y());
        if (fDistance < fNearest) {
            fNearest = fDistance;
            nearest = &bar;
        }
    }
    if (!nearest)
        return {};
    const St_CoverBar& bar = *nearest;
    QString where;
    switch (bar.eBand) {
    case EBand::Below: where = tr("below the window"); break;
    case EBand::Within: where = tr("within the window"); break;
    case EBand::Above: where = tr("above the window"); break;
    }
    if (bar.eBeyond != EBeyondWindow::No)
        where = tr("%1, beyond 1.5 times the allowed deviation").arg(where);
    return tr("%1 at %2 mm: %3 mm (design %4 mm, window %5\u2013%6 mm), %7")
        .arg(QString::fromStdString(bar.strName))
        .arg(bar.nPosition)
        .arg(bar.nThickness)
        .arg(bar.nDesign)
        .arg(static_cast<qlonglong>(bar.nLow))
        .arg(static_cast<qlonglong>(bar.nHigh))
        .arg(where);
}

QSize CCoverMapView::sizeHint() const
{
    return {900, 650};
}

QSize CCoverMapView::minimumSizeHint() const
{
    return {320, 260};
}

void CCoverMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_bHasMember)
        return;
    PaintTitle(painter);
    // A message replaces the whole map, leaving only the title above it.
    const QString message = MessageText();
    if (!message.isEmpty()) {
        painter.setPen(kMessageColor);
        painter.drawText(rect(), Qt::AlignCenter, message);
        return;
    }
    const St_Layout layout = LayoutOf();
    if (layout.rcFrame.isEmpty())
        return;
    PaintAxes(painter, layout);
    PaintBars(painter, layout);
    // The frame is drawn after the bars so that it lies over the bar ends.
    painter.setPen(QPen(kFrameColor, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(layout.rcFrame);
    PaintValueLabels(painter, layout);
    PaintLegend(painter);
}

void CCoverMapView::PaintTitle(QPainter& painter) const
{
    const QFont titleFont = TitleFont(font());
    const double fTitleHeight = QFontMetricsF(titleFont).height();
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, kGap, width(), fTitleHeight), Qt::AlignCenter, tr("Cover map: %1").arg(m_strName));
    painter.setFont(font());
    const QString note = NoteText();
    if (!note.isEmpty()) {
        painter.setPen(kMessageColor);
        painter.drawText(QRectF(0, kGap + fTitleHeight + kGap / 2, width(), QFontMetricsF(font()).height()),
                         Qt::AlignCenter, note);
    }
}

void CCoverMapView::PaintAxes(QPainter& painter, const St_Layout& layout) const
{
    const QRectF& frame = layout.rcFrame;
    const QFontMetricsF metrics(font());
    const double fLine = metrics.height();
    const double fPixels = layout.fScale * m_fZoom;
    const QPointF visibleFrom = m_ptView;
    const QPointF visibleTo = m_ptView + QPointF(frame.width(), frame.height()) / fPixels;

    // Labels at least their own width apart across, two lines apart down.
    const double fWidestX = std::max(metrics.horizontalAdvance(MmText(m_rcScan.left())),
                                     metrics.horizontalAdvance(MmText(m_rcScan.right())));
    // Steps are chosen in millimetres: the pixel room one label needs, divided by pixels per mm
    // and rounded by NiceStep, so zooming in gives finer steps.
    const double fStepX = static_cast<double>(NiceStep((fWidestX + 3 * kGap) / fPixels));
    const double fStepY = static_cast<double>(NiceStep(2.5 * fLine / fPixels));
    const std::vector<double> ticksX = TicksIn(visibleFrom.x(), visibleTo.x(), fStepX);
    const std::vector<double> ticksY = TicksIn(visibleFrom.y(), visibleTo.y(), fStepY);

    painter.setPen(QPen(kGridLineColor, 1.0));
    for (const double t : ticksX) {
        // Rounding to a whole pixel and adding 0.5 puts each 1-pixel line on a pixel centre, which
        // keeps it sharp.
        const double x = std::round(MapPoint(layout, QPointF(t, 0)).x()) + 0.5;
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    }
    for (const double t : ticksY) {
        const double y = std::round(MapPoint(layout, QPointF(0, t)).y()) + 0.5;
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }

    painter.setPen(QPen(kFrameColor, 1.0));
    for (const double t : ticksX) {
        const double x = std::round(MapPoint(layout, QPointF(t, 0)).x()) + 0.5;
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.top() - kTickLength));
        painter.drawText(QRectF(x - 100, frame.top() - kTickLength - 2 - fLine, 200, fLine), Qt::AlignCenter,
                         MmText(t));
    }
    for (const double t : ticksY) {
        const double y = std::round(MapPoint(layout, QPointF(0, t)).y()) + 0.5;
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.left() - kTickLength, y));
        painter.drawText(QRectF(0, y - fLine / 2, frame.left() - kTickLength - 3, fLine),
                         Qt::AlignRight | Qt::AlignVCenter, MmText(t));
    }

    painter.setPen(Qt::black);
    painter.drawText(QRectF(frame.left(), frame.top() - kTickLength - 2 - 2 * fLine, frame.width(), fLine),
                     Qt::AlignCenter, tr("X position (mm)"));
    // The Y title runs upwards along the left edge, centred on the frame.
    painter.save();
    // The origin moves to one line left of the widest Y label, clamped at 0 so the title stays
    // inside the widget. After the -90° turn, a rect centred on the new origin centres the title
    // on the frame's height.
    painter.translate(std::max(0.0, frame.left() - kTickLength - 3 - layout.fWidestY - kGap - fLine),
                      frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, 0, frame.height(), fLine), Qt::AlignCenter, tr("Y position (mm)"));
    painter.restore();
}

void CCoverMapView::PaintBars(QPainter& painter, const St_Layout& layout) const
{
    const QRectF& frame = layout.rcFrame;
    painter.save();
    // Clipping to the frame keeps bars that fall outside the zoomed view out of the margins.
    painter.setClipRect(frame);
    // Casings first within a direction, so that crossing bars of one direction keep their colours.
    for (const char cDirection : {'X', 'Y'}) {
        // Both passes of X run before any Y bar is drawn, so Y bars lie over X bars.
        for (const bool bFill : {false, true}) {
            for (const St_CoverBar& bar : m_vecBars) {
                if (bar.cDirection != cDirection)
                    continue;
                const St_BarPens pens = BarPensOf(BarColor(bar), bar.eBeyond != EBeyondWindow::No);
                painter.setPen(bFill ? pens.fill : pens.casing);
                const QPointF pixel = BarPixel(bar, layout);
                if (cDirection == 'X') {
                    const double x = std::round(pixel.x());
                    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
                } else {
                    const double y = std::round(pixel.y());
                    painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
                }
            }
        }
    }
    painter.restore();
}

void CCoverMapView::PaintValueLabels(QPainter& painter, const St_Layout& layout) const
{
    const QRectF& frame = layout.rcFrame;
    // Each value at the far end of its bar: X values under the frame, Y values right of it. A
    // value that would touch one written before is left out; the tooltip still tells it.
    const QFont plain = font();
    const QFont bold = BoldFont(font());
    std::vector<QRectF> taken;
    for (const St_CoverBar& bar : m_vecBars) {
        const QPointF pixel = BarPixel(bar, layout);
        const bool bX = bar.cDirection == 'X';
        // Bars outside the visible frame get no label.
        if (bX ? (pixel.x() < frame.left() || pixel.x() > frame.right())
               : (pixel.y() < frame.top() || pixel.y() > frame.bottom()))
            continue;
        const bool bBeyond = bar.eBeyond != EBeyondWindow::No;
        const QFontMetricsF metrics(bBeyond ? bold : plain);
        const QString text = QString::number(bar.nThickness);
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        const QRectF box = bX ? QRectF(QPointF(std::round(pixel.x()) - size.width() / 2, frame.bottom() + 3), size)
                              : QRectF(QPointF(frame.right() + 5, std::round(pixel.y()) - size.height() / 2), size);
        // The clearance adds 2 pixels on each side and 1 above and below. Each box is tested
        // against every label already placed, so the earlier bar in m_vecBars order keeps its
        // label.
        const QRectF clearance = box.adjusted(-2, -1, 2, 1);
        if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(clearance); }))
            continue;
        taken.push_back(clearance);
        painter.setFont(bBeyond ? bold : plain);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
    }
    painter.setFont(plain);
}

namespace {

constexpr double kLegendSwatch = 24.0;
constexpr double kLegendItemGap = 22.0;

struct St_LegendItem {
    QString text;
    QColor first;
    QColor second;  // the beyond sample shows both ends of the window
    bool bBeyond;
};

std::vector<St_LegendItem> LegendItems()
{
    const QColor below = ToQColor(chart_colors::kBelowBand);
    const QColor above = ToQColor(chart_colors::kAboveBand);
    const QColor within = ToQColor(chart_colors::kWithinBand);
    return {
        {CCoverMapView::tr("Below the window"), below, below, false},
        {CCoverMapView::tr("Within the window"), within, within, false},
        {CCoverMapView::tr("Above the window"), above, above, false},
        {CCoverMapView::tr("Beyond 1.5 times the allowed deviation"), below, above, true},
    };
}

double LegendItemWidth(const St_LegendItem& item, const QFontMetricsF& metrics)
{
    return kLegendSwatch + kGap + metrics.horizontalAdvance(item.text);
}

// The legend's items in rows that fit the width, top row first.
std::vector<std::vector<St_LegendItem>> LegendItemRows(double fWidth, const QFontMetricsF& metrics)
{
    const std::vector<St_LegendItem> items = LegendItems();
    std::vector<double> widths;
    for (const St_LegendItem& item : items)
        widths.push_back(LegendItemWidth(item, metrics));
    std::vector<std::vector<St_LegendItem>> rows;
    // The available width leaves kGap free on each side of the legend.
    for (const std::vector<std::size_t>& row : LegendRows(widths, fWidth - 2 * kGap, kLegendItemGap)) {
        rows.emplace_back();
        for (const std::size_t i : row)
            rows.back().push_back(items[i]);
    }
    return rows;
}

}  // namespace

double CCoverMapView::LegendHeight() const
{
    const QFontMetricsF metrics(font());
    // Each row takes one line plus half a gap. Because the rows depend on the width, LayoutOf's
    // bottom margin grows as the widget narrows.
    return static_cast<double>(LegendItemRows(width(), metrics).size()) * (metrics.height() + kGap / 2);
}

void CCoverMapView::PaintLegend(QPainter& painter) const
{
    const QFontMetricsF metrics(font());
    const double fLine = metrics.height();
    const std::vector<std::vector<St_LegendItem>> rows = LegendItemRows(width(), metrics);
    // This y is the centre of the first row, chosen so that the last row's centre sits kGap plus
    // half a line above the bottom.
    double y = height() - kGap - fLine / 2 - static_cast<double>(rows.size() - 1) * (fLine + kGap / 2);
    for (const std::vector<St_LegendItem>& row : rows) {
        double fTotal = kLegendItemGap * static_cast<double>(row.size() - 1);
        for (const St_LegendItem& item : row)
            fTotal += LegendItemWidth(item, metrics);
        // Each row is centred, but never starts left of kGap.
        double x = std::max(kGap, (width() - fTotal) / 2);
        for (const St_LegendItem& item : row) {
            // The left half of the swatch uses the first colour and the right half the second;
            // only the beyond item has two different colours.
            for (const bool bFill : {false, true}) {
                const St_BarPens first = BarPensOf(item.first, item.bBeyond);
                const St_BarPens second = BarPensOf(item.second, item.bBeyond);
                painter.setPen(bFill ? first.fill : first.casing);
                painter.drawLine(QPointF(x, std::round(y)), QPointF(x + kLegendSwatch / 2, std::round(y)));
                painter.setPen(bFill ? second.fill : second.casing);
                painter.drawLine(QPointF(x + kLegendSwatch / 2, std::round(y)), QPointF(x + kLegendSwatch, std::round(y)));
            }
            x += kLegendSwatch + kGap;
            painter.setPen(Qt::black);
            const double fText = metrics.horizontalAdvance(item.text);
            painter.drawText(QRectF(x, y - fLine / 2, fText + 1, fLine), Qt::AlignLeft | Qt::AlignVCenter, item.text);
            x += fText + kLegendItemGap;
        }
        y += fLine + kGap / 2;
    }
}

void CCoverMapView::wheelEvent(QWheelEvent* event)
{
    // angleDelta counts eighths of a degree, and 120 is one standard notch. Finer deltas give
    // fractional steps, so 60 zooms by 1.25^0.5 ≈ 1.118.
    const double fNotches = event->angleDelta().y() / 120.0;
    if (fNotches == 0.0 || !HasMap()) {
        event->ignore();
        return;
    }
    ZoomBy(std::pow(kZoomStep, fNotches), event->position());
    event->accept();
}

void CCoverMapView::keyPressEvent(QKeyEvent* event)
{
    // Control, Shift and keypad modifiers are ignored, so "+" typed with Shift or on the keypad
    // still zooms; any other modifier passes the key on to QWidget.
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier | Qt::ShiftModifier);
    const QPointF centre = LayoutOf().rcFrame.center();
    if (others == Qt::NoModifier && HasMap()) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomBy(kZoomStep, centre);
            return;
        case Qt::Key_Minus:
            ZoomBy(1.0 / kZoomStep, centre);
            return;
        case Qt::Key_0:
            ResetZoom();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // A tenth of what is in view per key, as far as the scan goes.
            const double fStepX = m_rcScan.width() / m_fZoom / 10.0;
            const double fStepY = m_rcScan.height() / m_fZoom / 10.0;
            const int nKey = event->key();
            m_ptView += QPointF(nKey == Qt::Key_Left ? -fStepX : nKey == Qt::Key_Right ? fStepX : 0.0,
                                nKey == Qt::Key_Up ? -fStepY : nKey == Qt::Key_Down ? fStepY : 0.0);
            ClampView();
            update();
            return;
        }
        default:
            break;
        }
    }
    QWidget::keyPressEvent(event);
}

void CCoverMapView::mousePressEvent(QMouseEvent* event)
{
    // Dragging starts only when zoomed in, since at zoom 1 ClampView leaves nothing to pan.
    if (event->button() == Qt::LeftButton && m_fZoom > 1.0 && HasMap()) {
        m_bDragging = true;
        m_ptDragFrom = event->position();
        UpdateCursor();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void CCoverMapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const double fPixels = PixelsPerMm();
    if (fPixels > 0.0) {
        // Moving the pointer right moves the origin left, so the map follows the pointer.
        // m_ptDragFrom is reset on every move so that each delta counts once.
        m_ptView -= (event->position() - m_ptDragFrom) / fPixels;
        ClampView();
        update();
    }
    m_ptDragFrom = event->position();
    event->accept();
}

void CCoverMapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bDragging && event->button() == Qt::LeftButton) {
        m_bDragging = false;
        UpdateCursor();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

bool CCoverMapView::event(QEvent* event)
{
    // Tooltip text comes from BarToolTipAt; an event the helper handles goes no further.
    if (HandlePointerToolTip(*this, *event, [this](const QPoint& point) { return BarToolTipAt(point); }))
        return true;
    return QWidget::event(event);
}

}  // namespace ferrolens
