#pragma once

#include "analysis/CoverHistogram.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace ferrolens {

// What the histogram shows: the counted thicknesses and the windows they are judged against.
struct St_HistogramPlot {
    QString strTitle;
    St_CoverHistogram histogram;
    std::vector<St_CoverWindow> windows;
    QString strEmpty;  // shown instead of the chart when there are no bins
};

// A histogram of cover thickness: a bar per bin coloured by where it lies against the window
// (below, within, above, across), the allowed window shaded, the design value marked.
// Thickness t is drawn over [t - 0.5, t + 0.5), so at 1 mm bins a tick stands under its bar.
class CHistogramChart : public QWidget {
    Q_OBJECT
public:
    explicit CHistogramChart(QWidget* parent = nullptr);

    void SetPlot(St_HistogramPlot plot);
    const St_HistogramPlot& Plot() const { return m_plot; }

    // Where the last paint put bin nBin (widget coordinates); empty when not drawn.
    QRectF BarRect(std::size_t nBin) const;
    // "24 mm: 3 points", or "" away from the bars.
    QString BarToolTipAt(const QPoint& point) const;

    QSize sizeHint() const override { return {720, 420}; }
    QSize minimumSizeHint() const override { return {320, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The plotting area for the widget's size and font: room left for ticks and titles.
    QRectF PlotArea() const;
    // BarRect with the plot area and the top of the count axis worked out by the caller.
    QRectF BarRectIn(std::size_t nBin, const QRectF& area, std::int64_t nTopCount) const;
    double XOf(double fThickness, const QRectF& area) const;

    St_HistogramPlot m_plot;
};

}  // namespace ferrolens
