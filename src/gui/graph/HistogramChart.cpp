/*
 * Draws a cover-thickness histogram from the St_HistogramPlot given to SetPlot: a bold title, a
 * legend that wraps into rows, a count axis at round steps, the shaded windows, bars stacked by
 * where their points lie, the limit and design-value lines, and the thickness axis. PlotArea, XOf
 * and BarRectIn work the geometry out afresh from the widget's size and font at each call, so
 * painting and the tooltip lookup always agree without any stored layout. The count scale is
 * likewise recomputed from the largest bin wherever it is needed. Tooltips reach BarToolTipAt
 * through HandlePointerToolTip in event.
 */
#include "graph/HistogramChart.h"

#include "charts/ChartAxes.h"
#include "charts/ChartStyle.h"
#include "charts/NiceStep.h"
#include "graph/LegendRows.h"
#include "graph/PointerToolTip.h"
#include "render/QtChartSurface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <set>

namespace ferrolens {
namespace {

// Space in pixels between the widget's edges and anything drawn; LegendLayout takes it off both
// sides of the width.
constexpr double kOuterMargin = 10.0;
// Translucent, so the grid lines painted before the windows still show through the shading.
const QColor kWindowShade(46, 160, 67, 48);
const QColor kGridLine(225, 225, 225);

// Division rounding towards positive infinity for a positive divisor, also for negative a:
// CeilDiv(7, 5) = 2 and CeilDiv(-7, 5) = -1.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The count axis: ticks at a round step, about five of them.
struct St_CountScale {
    // The distance between labelled counts.
    std::int64_t nStep = 1;
    // The count at the top of the axis, a whole number of steps; BarRectIn and paintEvent divide
    // by it.
    std::int64_t nTop = 1;
};

// With a step of 5 and a largest bin of 23, the top becomes CeilDiv(23, 5) * 5 = 25. The max keeps
// the top at least one step, so an all-zero histogram still has a nonzero divisor.
St_CountScale CountScaleOf(std::size_t nLargest)
{
    St_CountScale scale;
    scale.nStep = NiceStep(static_cast<double>(nLargest) / 5.0);
    scale.nTop = std::max<std::int64_t>(scale.nStep, CeilDiv(static_cast<std::int64_t>(nLargest), scale.nStep) * scale.nStep);
    return scale;
}

// Horizontal space in pixels between two legend entries on one row.
constexpr double kLegendGap = 14.0;

// One key per legend entry: the three stacking colours, the shaded window and the design line.
enum class ELegendKey { Below, Within, Above, Window, Design };

struct St_LegendEntry {
    ELegendKey eKey;
    QString text;
};

// The order matters: LegendLayout and paintEvent both refer to entries by their index in this
// list, and both call it, so the row counts they see agree.
std::vector<St_LegendEntry> LegendEntries()
{
    return {{ELegendKey::Below, CHistogramChart::tr("below the window")},
            {ELegendKey::Within, CHistogramChart::tr("within")},
            {ELegendKey::Above, CHistogramChart::tr("above")},
            {ELegendKey::Window, CHistogramChart::tr("allowed window")},
            {ELegendKey::Design, CHistogramChart::tr("design value")}};
}

// A key square of 0.6 line heights, 4 pixels, then the text, which is exactly how paintEvent
// places them.
double LegendEntryWidth(const St_LegendEntry& entry, const QFontMetricsF& metrics)
{
    return metrics.height() * 0.6 + 4 + metrics.horizontalAdvance(entry.text);
}

// Legend rows for a widget width, leaving the outer margin on both sides; PlotArea uses only the
// number of rows, paintEvent the indices in each.
std::vector<std::vector<std::size_t>> LegendLayout(double fWidth, const QFontMetricsF& metrics)
{
    std::vector<double> widths;
    for (const St_LegendEntry& entry : LegendEntries())
        widths.push_back(LegendEntryWidth(entry, metrics));
    return LegendRows(widths, fWidth - 2 * kOuterMargin, kLegendGap);
}

// The same band colours the bars use, so the legend matches the stacks.
QColor PlaceColor(ECoverPlace ePlace)
{
    return ToQColor(chart_parts::BandColorOf(ePlace));
}

void DrawLegendKey(QPainter& painter, ELegendKey eKey, const QRectF& key)
{
    switch (eKey) {
    case ELegendKey::Below:
    case ELegendKey::Within:
    case ELegendKey::Above: {
        // The Window and Design keys never reach this branch, so the nested choice only has to
        // tell three places apart.
        const QColor color = PlaceColor(eKey == ELegendKey::Below   ? ECoverPlace::Below
                                        : eKey == ELegendKey::Above ? ECoverPlace::Above
                                                                    : ECoverPlace::Within);
        painter.setPen(QPen(color.darker(140), 1));
        painter.setBrush(color);
        painter.drawRect(key);
        break;
    }
    case ELegendKey::Window:
        // Drawn like the chart's own windows: a shaded square with limit lines at its left and
        // right sides.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kWindowShade);
        painter.drawRect(key);
        painter.setPen(QPen(ToQColor(chart_colors::kLimitLine), 1));
        painter.drawLine(key.topLeft(), key.bottomLeft());
        painter.drawLine(key.topRight(), key.bottomRight());
        break;
    case ELegendKey::Design:
        // The dashed line overshoots the key square by 2 pixels at the top and bottom so that it
        // reads as a line, not as a box.
        painter.setPen(QPen(ToQColor(chart_colors::kDesignLine), 2, Qt::DashLine));
        painter.drawLine(QPointF(key.center().x(), key.top() - 2), QPointF(key.center().x(), key.bottom() + 2));
        break;
    }
}

}  // namespace

CHistogramChart::CHistogramChart(QWidget* parent) : QWidget(parent)
{
    // Auto-fill with a white window colour so that areas paintEvent does not reach are white too.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void CHistogramChart::SetPlot(St_HistogramPlot plot)
{
    // Takes the plot by value and moves it in; update only schedules a repaint.
    m_plot = std::move(plot);
    update();
}

QRectF CHistogramChart::PlotArea() const
{
    // The margins follow the layout of paintEvent, so any change to what is drawn around the plot
    // must be made in both places.
    const QFontMetricsF metrics(font());
    const double h = metrics.height();
    const St_CountScale counts = CountScaleOf(m_plot.histogram.Largest());
    // The top count is taken as the widest count label.
    const double fCountWidth = metrics.horizontalAdvance(QString::number(counts.nTop));
    // Title, legend; on the left the upright axis title and the count labels; below the
    // thickness labels and the axis title.
    const double fLeft = kOuterMargin + h + 8 + fCountWidth + 8;
    // Each legend row takes one line height.
    const double fLegend = static_cast<double>(LegendLayout(width(), metrics).size()) * h;
    // From the top: margin, title, 6 pixels, legend rows, 4 pixels, then one line for the
    // design-value labels drawn just above the area.
    const double fTop = kOuterMargin + h + 6 + fLegend + 4 + h;
    // Two lines below the area, for the tick labels and the axis title.
    const double fBottom = height() - kOuterMargin - 2 * h - 8;
    const double fRight = width() - kOuterMargin - 8;
    // The max keeps the area at least one pixel wide and high when the widget is very small.
    return QRectF(QPointF(fLeft, fTop), QPointF(std::max(fLeft + 1, fRight), std::max(fTop + 1, fBottom)));
}

double CHistogramChart::XOf(double fThickness, const QRectF& area) const
{
    const St_CoverHistogram& histogram = m_plot.histogram;
    // The axis runs from AxisLow - 0.5 to AxisHigh - 0.5, so thickness t fills [t - 0.5, t + 0.5).
    // With AxisLow 20 and AxisHigh 30, thickness 24 lies at 4.5 / 10 of the width.
    const double fLow = static_cast<double>(histogram.AxisLow()) - 0.5;
    const double fHigh = static_cast<double>(histogram.AxisHigh()) - 0.5;
    return area.left() + (fThickness - fLow) / (fHigh - fLow) * area.width();
}

QRectF CHistogramChart::BarRect(std::size_t nBin) const
{
    return BarRectIn(nBin, PlotArea(), CountScaleOf(m_plot.histogram.Largest()).nTop);
}

QRectF CHistogramChart::BarRectIn(std::size_t nBin, const QRectF& area, std::int64_t nTopCount) const
{
    const St_CoverHistogram& histogram = m_plot.histogram;
    // A bin outside the histogram gives an empty rectangle.
    if (nBin >= histogram.vecBins.size())
        return {};
    // With nFirst 20, a bin width of 2 and nBin 3 the bar starts at 26 and spans 25.5 to 27.5, the
    // slots of 26 and 27 mm.
    const double fStart = static_cast<double>(histogram.nFirst + histogram.nBinWidth * static_cast<std::int64_t>(nBin));
    const double fLeft = XOf(fStart - 0.5, area);
    const double fRight = XOf(fStart + static_cast<double>(histogram.nBinWidth) - 0.5, area);
    // Heights are measured against the top of the count axis, not the largest bin, so the tallest
    // bar can stop below the top.
    const double fHeight =
        static_cast<double>(histogram.vecBins[nBin].Total()) / static_cast<double>(nTopCount) * area.height();
    // A hair of space between neighbours keeps the bars apart at any width.
    const double fGap = std::min(2.0, (fRight - fLeft) / 4);
    return QRectF(QPointF(fLeft + fGap / 2, area.bottom() - fHeight), QPointF(fRight - fGap / 2, area.bottom()));
}

QString CHistogramChart::BarToolTipAt(const QPoint& point) const
{
    const St_CoverHistogram& histogram = m_plot.histogram;
    const QRectF area = PlotArea();
    // Area and scale are worked out once for all bins rather than in each BarRect call.
    const std::int64_t nTopCount = CountScaleOf(histogram.Largest()).nTop;
    for (std::size_t i = 0; i < histogram.vecBins.size(); ++i) {
        QRectF bar = BarRectIn(i, area, nTopCount);
        // Short bars are hard to hit: the whole column above a bar points at it.
        bar.setTop(area.top());
        // The first bin whose column holds the point wins; columns of neighbouring bins do not
        // overlap.
        if (!bar.contains(point))
            continue;
        const std::int64_t nLowest = histogram.nFirst + histogram.nBinWidth * static_cast<std::int64_t>(i);
        // With nFirst 20, a bin width of 2 and bin 3 the range reads "26 to 27 mm"; with 1 mm bins
        // it is just the one thickness.
        const QString range = histogram.nBinWidth == 1
                                  ? tr("%1 mm").arg(nLowest)
                                  : tr("%1 to %2 mm").arg(nLowest).arg(nLowest + histogram.nBinWidth - 1);
        const St_CoverBin& bin = histogram.vecBins[i];
        QString text = bin.Total() == 1 ? tr("%1: 1 point").arg(range) : tr("%1: %2 points").arg(range).arg(bin.Total());
        // The points of one bin may lie on both sides of a limit, or of different members' windows.
        const int nKinds = (bin.nBelow > 0 ? 1 : 0) + (bin.nWithin > 0 ? 1 : 0) + (bin.nAbove > 0 ? 1 : 0);
        if (nKinds > 1)
            text += tr(" (%1 below the window, %2 within, %3 above)").arg(bin.nBelow).arg(bin.nWithin).arg(bin.nAbove);
        return text;
    }
    // Empty text makes HandlePointerToolTip hide the tooltip.
    return {};
}

void CHistogramChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font());
    const double h = metrics.height();

    QFont titleFont = font();
    titleFont.setBold(true);
    // Only the title is bold; the font is set back right after it.
    painter.setFont(titleFont);
    const QFontMetricsF titleMetrics(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(kOuterMargin, kOuterMargin + titleMetrics.ascent()),
                     titleMetrics.elidedText(m_plot.strTitle, Qt::ElideRight, width() - 2 * kOuterMargin));
    painter.setFont(font());

    const St_CoverHistogram& histogram = m_plot.histogram;
    if (histogram.vecBins.empty()) {
        painter.setPen(QColor(90, 90, 90));
        // Without bins only the title and this message are drawn: no legend and no axes.
        painter.drawText(rect(), Qt::AlignCenter, m_plot.strEmpty);
        return;
    }

    // Legend under the title, in as many rows as the width needs.
    const std::vector<St_LegendEntry> entries = LegendEntries();
    double fLegendY = kOuterMargin + h + 6;
    for (const std::vector<std::size_t>& row : LegendLayout(width(), metrics)) {
        double x = kOuterMargin;
        for (const std::size_t i : row) {
            // The key square sits 0.2 line heights below the top of its row, which centres it on
            // the 0.6-high square.
            const QRectF key(x, fLegendY + h * 0.2, h * 0.6, h * 0.6);
            DrawLegendKey(painter, entries[i].eKey, key);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(key.right() + 4, fLegendY + metrics.ascent()), entries[i].text);
            // Advances by LegendEntryWidth, the same width LegendRows was given, so the drawn rows
            // match the computed ones.
            x += LegendEntryWidth(entries[i], metrics) + kLegendGap;
        }
        fLegendY += h;
    }

    const QRectF area = PlotArea();
    const St_CountScale counts = CountScaleOf(histogram.Largest());

    // Count axis: grid lines and labels.
    painter.setBrush(Qt::NoBrush);
    // Labels run from 0 to the top in whole steps; since the top is a multiple of the step, the
    // last label sits on the top edge.
    for (std::int64_t n = 0; n <= counts.nTop; n += counts.nStep) {
        const double y = area.bottom() - static_cast<double>(n) / static_cast<double>(counts.nTop) * area.height();
        // The zero line is the black base of the axis; every other count gets a light grid line.
        painter.setPen(n == 0 ? QPen(Qt::black) : QPen(kGridLine));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
        const QString label = QString::number(n);
        painter.drawText(QRectF(area.left() - 8 - metrics.horizontalAdvance(label), y - h / 2,
                                metrics.horizontalAdvance(label), h),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.save();
    // The axis title is drawn turned a quarter turn anticlockwise and centred on the area's middle
    // height, in the line-height strip PlotArea leaves at the left edge.
    painter.translate(kOuterMargin + metrics.ascent(), area.center().y());
    painter.rotate(-90);
    const QString countTitle = tr("Points");
    painter.drawText(QPointF(-metrics.horizontalAdvance(countTitle) / 2, 0), countTitle);
    painter.restore();

    // The windows behind the bars, then the bars, then the design values over them.
    painter.save();
    // The clip keeps windows, bars and lines that reach past the axis ends inside the area.
    painter.setClipRect(area);
    for (const St_CoverWindow& window : m_plot.windows) {
        const double fLeft = XOf(static_cast<double>(window.nLow) - 0.5, area);
        // A window nLow to nHigh covers the whole slots of both ends: from nLow - 0.5 to nHigh +
        // 0.5.
        const double fRight = XOf(static_cast<double>(window.nHigh) + 0.5, area);
        painter.fillRect(QRectF(QPointF(fLeft, area.top()), QPointF(fRight, area.bottom())), kWindowShade);
    }
    // Each bar stacks its points by where they lie against their own windows.
    for (std::size_t i = 0; i < histogram.vecBins.size(); ++i) {
        const St_CoverBin& bin = histogram.vecBins[i];
        const QRectF bar = BarRectIn(i, area, counts.nTop);
        // Bins without points, or without a drawable rectangle, are left out.
        if (bin.Total() == 0 || bar.isEmpty())
            continue;
        // Each place's share of the bar height follows its share of the points: below at the
        // bottom, within above it, above on top.
        const double fPerPoint = bar.height() / static_cast<double>(bin.Total());
        double fBottom = bar.bottom();
        const std::pair<std::size_t, ECoverPlace> parts[] = {
            {bin.nBelow, ECoverPlace::Below}, {bin.nWithin, ECoverPlace::Within}, {bin.nAbove, ECoverPlace::Above}};
        for (const auto& [nPoints, ePlace] : parts) {
            if (nPoints == 0)
                continue;
            const double fTop = fBottom - fPerPoint * static_cast<double>(nPoints);
            const QColor fill = PlaceColor(ePlace);
            painter.setPen(QPen(fill.darker(150), 1));
            painter.setBrush(fill);
            painter.drawRect(QRectF(QPointF(bar.left(), fTop), QPointF(bar.right(), fBottom)));
            fBottom = fTop;
        }
    }
    painter.setPen(QPen(ToQColor(chart_colors::kLimitLine), 1));
    for (const St_CoverWindow& window : m_plot.windows)
        for (const double fLimit : {static_cast<double>(window.nLow) - 0.5, static_cast<double>(window.nHigh) + 0.5}) {
            const double xLimit = XOf(fLimit, area);
            painter.drawLine(QPointF(xLimit, area.top()), QPointF(xLimit, area.bottom()));
        }
    // The set drops repeated design values, so windows that share one draw it once, in ascending
    // order.
    std::set<std::int64_t> designs;
    for (const St_CoverWindow& window : m_plot.windows)
        designs.insert(window.nDesign);
    // The design line is drawn after the bars so that it stays visible over them.
    painter.setPen(QPen(ToQColor(chart_colors::kDesignLine).darker(120), 2, Qt::DashLine));
    for (const std::int64_t nDesign : designs) {
        const double xDesign = XOf(static_cast<double>(nDesign), area);
        painter.drawLine(QPointF(xDesign, area.top()), QPointF(xDesign, area.bottom()));
    }
    painter.restore();
    painter.setPen(Qt::black);
    for (const std::int64_t nDesign : designs) {
        const double xDesign = XOf(static_cast<double>(nDesign), area);
        // The labels are drawn after the clip is removed, so a design value off the axis would
        // otherwise be labelled outside the area.
        if (xDesign < area.left() || xDesign > area.right())
            continue;
        const QString label = QString::number(nDesign);
        painter.drawText(QPointF(xDesign - metrics.horizontalAdvance(label) / 2, area.top() - 4), label);
    }

    // Thickness axis: ticks at a round step wide enough for its labels.
    const double fPerMm = area.width() / static_cast<double>(histogram.AxisHigh() - histogram.AxisLow());
    const double fLabelWidth = std::max(metrics.horizontalAdvance(QString::number(histogram.AxisLow())),
                                        metrics.horizontalAdvance(QString::number(histogram.AxisHigh())));
    // The step has to fit the wider of the two end labels plus 12 pixels, given in millimetres;
    // NiceStep also receives the bin width.
    const std::int64_t nTickStep = NiceStep((fLabelWidth + 12) / fPerMm, histogram.nBinWidth);
    painter.setPen(Qt::black);
    // Ticks start at the first multiple of the step at or above AxisLow and stop before AxisHigh.
    for (std::int64_t v = CeilDiv(histogram.AxisLow(), nTickStep) * nTickStep; v < histogram.AxisHigh(); v += nTickStep) {
        // At 1 mm bins a tick stands under the middle of its bar; at wider bins it is shifted to
        // the half-millimetre edge where bins begin.
        const double xTick = XOf(static_cast<double>(v) + (histogram.nBinWidth > 1 ? -0.5 : 0.0), area);
        painter.drawLine(QPointF(xTick, area.bottom()), QPointF(xTick, area.bottom() + 4));
        const QString label = QString::number(v);
        painter.drawText(QPointF(xTick - metrics.horizontalAdvance(label) / 2, area.bottom() + 6 + metrics.ascent()), label);
    }
    const QString thicknessTitle = tr("Cover thickness (mm)");
    painter.drawText(QPointF(area.center().x() - metrics.horizontalAdvance(thicknessTitle) / 2,
                             area.bottom() + 8 + h + metrics.ascent()),
                     thicknessTitle);
}

bool CHistogramChart::event(QEvent* event)
{
    // Only tooltip events are taken here; everything else goes on to QWidget.
    if (HandlePointerToolTip(*this, *event, [this](const QPoint& point) { return BarToolTipAt(point); }))
        return true;
    return QWidget::event(event);
}

}  // namespace ferrolens
