#include "graph/HistogramChart.h"

#include "charts/ChartStyle.h"
#include "graph/PointerToolTip.h"
#include "render/QtChartSurface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace ferrolens {
namespace {

constexpr double kOuterMargin = 10.0;
const QColor kWindowShade(46, 160, 67, 48);
const QColor kMixedBar(150, 150, 150);
const QColor kGridLine(225, 225, 225);

QColor BarColor(EBinPlace ePlace)
{
    switch (ePlace) {
    case EBinPlace::Below: return ToQColor(chart_colors::kBelowBand);
    case EBinPlace::Within: return ToQColor(chart_colors::kWithinBand);
    case EBinPlace::Above: return ToQColor(chart_colors::kAboveBand);
    case EBinPlace::Mixed: break;
    }
    return kMixedBar;
}

// The smallest of 1, 2, 5 times a power of ten (and a multiple of nMultipleOf) that is at
// least fMinimum.
std::int64_t NiceStep(double fMinimum, std::int64_t nMultipleOf = 1)
{
    for (std::int64_t nDecade = 1;; nDecade *= 10)
        for (const std::int64_t nStep : {1, 2, 5}) {
            const std::int64_t nCandidate = nStep * nDecade;
            if (static_cast<double>(nCandidate) >= fMinimum && nCandidate % nMultipleOf == 0)
                return nCandidate;
            if (nDecade > (std::int64_t{1} << 55))
                return nCandidate;
        }
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The count axis: ticks at a round step, about five of them.
struct St_CountScale {
    std::int64_t nStep = 1;
    std::int64_t nTop = 1;
};

St_CountScale CountScaleOf(std::size_t nLargest)
{
    St_CountScale scale;
    scale.nStep = NiceStep(static_cast<double>(nLargest) / 5.0);
    scale.nTop = std::max<std::int64_t>(scale.nStep, CeilDiv(static_cast<std::int64_t>(nLargest), scale.nStep) * scale.nStep);
    return scale;
}

void DrawLegendEntry(QPainter& painter, double& x, double y, const QFontMetricsF& metrics, const QString& text,
                     const std::function<void(const QRectF&)>& drawKey)
{
    const double h = metrics.height();
    const QRectF key(x, y + h * 0.2, h * 0.6, h * 0.6);
    drawKey(key);
    x = key.right() + 4;
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, y + metrics.ascent()), text);
    x += metrics.horizontalAdvance(text) + 14;
}

}  // namespace

CHistogramChart::CHistogramChart(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void CHistogramChart::SetPlot(St_HistogramPlot plot)
{
    m_plot = std::move(plot);
    update();
}

QRectF CHistogramChart::PlotArea() const
{
    const QFontMetricsF metrics(font());
    const double h = metrics.height();
    const St_CountScale counts = CountScaleOf(m_plot.histogram.Largest());
    const double fCountWidth = metrics.horizontalAdvance(QString::number(counts.nTop));
    // Title, legend; on the left the upright axis title and the count labels; below the
    // thickness labels and the axis title.
    const double fLeft = kOuterMargin + h + 8 + fCountWidth + 8;
    const double fTop = kOuterMargin + 2 * h + 10 + h;
    const double fBottom = height() - kOuterMargin - 2 * h - 8;
    const double fRight = width() - kOuterMargin - 8;
    return QRectF(QPointF(fLeft, fTop), QPointF(std::max(fLeft + 1, fRight), std::max(fTop + 1, fBottom)));
}

double CHistogramChart::XOf(double fThickness, const QRectF& area) const
{
    const St_CoverHistogram& histogram = m_plot.histogram;
    const double fLow = static_cast<double>(histogram.AxisLow()) - 0.5;
    const double fHigh = static_cast<double>(histogram.AxisHigh()) - 0.5;
    return area.left() + (fThickness - fLow) / (fHigh - fLow) * area.width();
}

QRectF CHistogramChart::BarRect(std::size_t nBin) const
{
    const St_CoverHistogram& histogram = m_plot.histogram;
    if (nBin >= histogram.vecCounts.size())
        return {};
    const QRectF area = PlotArea();
    const St_CountScale counts = CountScaleOf(histogram.Largest());
    const double fStart = static_cast<double>(histogram.nFirst + histogram.nBinWidth * static_cast<std::int64_t>(nBin));
    const double fLeft = XOf(fStart - 0.5, area);
    const double fRight = XOf(fStart + static_cast<double>(histogram.nBinWidth) - 0.5, area);
    const double fHeight = static_cast<double>(histogram.vecCounts[nBin]) / static_cast<double>(counts.nTop) * area.height();
    // A hair of space between neighbours keeps the bars apart at any width.
    const double fGap = std::min(2.0, (fRight - fLeft) / 4);
    return QRectF(QPointF(fLeft + fGap / 2, area.bottom() - fHeight), QPointF(fRight - fGap / 2, area.bottom()));
}

QString CHistogramChart::BarToolTipAt(const QPoint& point) const
{
    const St_CoverHistogram& histogram = m_plot.histogram;
    for (std::size_t i = 0; i < histogram.vecCounts.size(); ++i) {
        QRectF bar = BarRect(i);
        // Short bars are hard to hit: the whole column above a bar points at it.
        bar.setTop(PlotArea().top());
        if (!bar.contains(point))
            continue;
        const std::int64_t nLowest = histogram.nFirst + histogram.nBinWidth * static_cast<std::int64_t>(i);
        const QString range = histogram.nBinWidth == 1
                                  ? tr("%1 mm").arg(nLowest)
                                  : tr("%1 to %2 mm").arg(nLowest).arg(nLowest + histogram.nBinWidth - 1);
        const std::size_t nCount = histogram.vecCounts[i];
        return nCount == 1 ? tr("%1: 1 point").arg(range) : tr("%1: %2 points").arg(range).arg(nCount);
    }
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
    painter.setFont(titleFont);
    const QFontMetricsF titleMetrics(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(kOuterMargin, kOuterMargin + titleMetrics.ascent()),
                     titleMetrics.elidedText(m_plot.strTitle, Qt::ElideRight, width() - 2 * kOuterMargin));
    painter.setFont(font());

    const St_CoverHistogram& histogram = m_plot.histogram;
    if (histogram.vecCounts.empty()) {
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(rect(), Qt::AlignCenter, m_plot.strEmpty);
        return;
    }

    // Legend under the title.
    double x = kOuterMargin;
    const double fLegendY = kOuterMargin + h + 6;
    const auto swatch = [&painter](const QColor& color) {
        return [&painter, color](const QRectF& key) {
            painter.setPen(QPen(color.darker(140), 1));
            painter.setBrush(color);
            painter.drawRect(key);
        };
    };
    DrawLegendEntry(painter, x, fLegendY, metrics, tr("below the window"), swatch(BarColor(EBinPlace::Below)));
    DrawLegendEntry(painter, x, fLegendY, metrics, tr("within"), swatch(BarColor(EBinPlace::Within)));
    DrawLegendEntry(painter, x, fLegendY, metrics, tr("above"), swatch(BarColor(EBinPlace::Above)));
    DrawLegendEntry(painter, x, fLegendY, metrics, tr("across a limit"), swatch(kMixedBar));
    DrawLegendEntry(painter, x, fLegendY, metrics, tr("allowed window"), [&painter](const QRectF& key) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kWindowShade);
        painter.drawRect(key);
        painter.setPen(QPen(ToQColor(chart_colors::kLimitLine), 1));
        painter.drawLine(key.topLeft(), key.bottomLeft());
        painter.drawLine(key.topRight(), key.bottomRight());
    });
    DrawLegendEntry(painter, x, fLegendY, metrics, tr("design value"), [&painter](const QRectF& key) {
        painter.setPen(QPen(ToQColor(chart_colors::kDesignLine), 2, Qt::DashLine));
        painter.drawLine(QPointF(key.center().x(), key.top() - 2), QPointF(key.center().x(), key.bottom() + 2));
    });

    const QRectF area = PlotArea();
    const St_CountScale counts = CountScaleOf(histogram.Largest());

    // Count axis: grid lines and labels.
    painter.setBrush(Qt::NoBrush);
    for (std::int64_t n = 0; n <= counts.nTop; n += counts.nStep) {
        const double y = area.bottom() - static_cast<double>(n) / static_cast<double>(counts.nTop) * area.height();
        painter.setPen(n == 0 ? QPen(Qt::black) : QPen(kGridLine));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(Qt::black);
        const QString label = QString::number(n);
        painter.drawText(QRectF(area.left() - 8 - metrics.horizontalAdvance(label), y - h / 2,
                                metrics.horizontalAdvance(label), h),
                         Qt::AlignRight | Qt::AlignVCenter, label);
    }
    painter.save();
    painter.translate(kOuterMargin + metrics.ascent(), area.center().y());
    painter.rotate(-90);
    const QString countTitle = tr("Points");
    painter.drawText(QPointF(-metrics.horizontalAdvance(countTitle) / 2, 0), countTitle);
    painter.restore();

    // The windows behind the bars, then the bars, then the design values over them.
    painter.save();
    painter.setClipRect(area);
    for (const St_CoverWindow& window : m_plot.windows) {
        const double fLeft = XOf(static_cast<double>(window.nLow) - 0.5, area);
        const double fRight = XOf(static_cast<double>(window.nHigh) + 0.5, area);
        painter.fillRect(QRectF(QPointF(fLeft, area.top()), QPointF(fRight, area.bottom())), kWindowShade);
    }
    for (std::size_t i = 0; i < histogram.vecCounts.size(); ++i) {
        if (histogram.vecCounts[i] == 0)
            continue;
        const QColor color = BarColor(PlaceOfBin(histogram, i, m_plot.windows));
        painter.setPen(QPen(color.darker(150), 1));
        painter.setBrush(color);
        painter.drawRect(BarRect(i));
    }
    painter.setPen(QPen(ToQColor(chart_colors::kLimitLine), 1));
    for (const St_CoverWindow& window : m_plot.windows)
        for (const double fLimit : {static_cast<double>(window.nLow) - 0.5, static_cast<double>(window.nHigh) + 0.5}) {
            const double xLimit = XOf(fLimit, area);
            painter.drawLine(QPointF(xLimit, area.top()), QPointF(xLimit, area.bottom()));
        }
    std::set<std::int64_t> designs;
    for (const St_CoverWindow& window : m_plot.windows)
        designs.insert(window.nDesign);
    painter.setPen(QPen(ToQColor(chart_colors::kDesignLine).darker(120), 2, Qt::DashLine));
    for (const std::int64_t nDesign : designs) {
        const double xDesign = XOf(static_cast<double>(nDesign), area);
        painter.drawLine(QPointF(xDesign, area.top()), QPointF(xDesign, area.bottom()));
    }
    painter.restore();
    painter.setPen(Qt::black);
    for (const std::int64_t nDesign : designs) {
        const double xDesign = XOf(static_cast<double>(nDesign), area);
        if (xDesign < area.left() || xDesign > area.right())
            continue;
        const QString label = QString::number(nDesign);
        painter.drawText(QPointF(xDesign - metrics.horizontalAdvance(label) / 2, area.top() - 4), label);
    }

    // Thickness axis: ticks at a round step wide enough for its labels.
    const double fPerMm = area.width() / static_cast<double>(histogram.AxisHigh() - histogram.AxisLow());
    const double fLabelWidth = std::max(metrics.horizontalAdvance(QString::number(histogram.AxisLow())),
                                        metrics.horizontalAdvance(QString::number(histogram.AxisHigh())));
    const std::int64_t nTickStep = NiceStep((fLabelWidth + 12) / fPerMm, histogram.nBinWidth);
    painter.setPen(Qt::black);
    for (std::int64_t v = CeilDiv(histogram.AxisLow(), nTickStep) * nTickStep; v < histogram.AxisHigh(); v += nTickStep) {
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
    if (HandlePointerToolTip(*this, *event, [this](const QPoint& point) { return BarToolTipAt(point); }))
        return true;
    return QWidget::event(event);
}

}  // namespace ferrolens
