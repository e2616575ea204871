#include "charts/Charts.h"

#include "charts/ChartAxes.h"

#include <string>

namespace ferrolens {

using namespace chart_parts;

int FindWaveLevel(const std::vector<std::int32_t>& levels, std::int32_t nValue)
{
    if (levels.empty())
        return 0;
    if (levels.front() >= nValue)
        return 1;
    for (std::size_t k = 0; k + 1 < levels.size(); ++k)
        if (levels[k] < nValue && nValue <= levels[k + 1])
            return static_cast<int>(k) + 2;
    return 0;
}

namespace {

constexpr double kLevelsOnHeight = 150.0;
// The graph window's frame lies this far inside its right edge.
constexpr int kWindowRightMargin = 30;

struct St_WaveScale {
    const St_Rect& rect;
    double fVertical;    // units per level
    double fHorizontal;  // units per mm
    const std::vector<std::int32_t>& levels;

    int X(int nPosition) const { return static_cast<int>(nPosition * fHorizontal + rect.left); }
    // The top of a signal's column, never above the chart.
    int Y(int nSignal) const
    {
        const int y = rect.bottom - static_cast<int>(FindWaveLevel(levels, nSignal) * fVertical);
        return y < rect.top ? rect.top : y;
    }
};

void DrawAxisTitle(ChartSurface& surface, const St_ChartStyle& style, const St_Rect& rect, const St_Rect& frame)
{
    if (style.eTarget != ChartTarget::Window) {
        DrawTopAxisTitle(surface, rect, style.strWaveTitle);
        return;
    }
    // The window puts its title in the label row, about the last tick; it is moved left
    // where it would run past the window's right margin and be cut off.
    const int g = rect.Width() / 10;
    const St_Size size = surface.TextExtent(style.strWaveTitle);
    St_Rect box{rect.left + 10 * g - size.cx / 2, rect.top - size.cy - 6, frame.right + size.cx / 2, frame.bottom};
    const int nTextRight = (box.left + box.right) / 2 + size.cx / 2;
    const int nLimit = frame.right + kWindowRightMargin - 2;
    if (nTextRight > nLimit) {
        box.left -= nTextRight - nLimit;
        box.right -= nTextRight - nLimit;
    }
    surface.DrawTextInBox(style.strWaveTitle, box, ETextAlign::Center);
}

void DrawSignalColumns(ChartSurface& surface, const St_WaveScale& scale, const std::vector<const St_PointData*>& signalled)
{
    const CPenScope pen(surface, {EPenStyle::Solid, 2, chart_colors::kWaveColumn});
    for (std::size_t i = 0; i < signalled.size(); ++i) {
        const St_PointData& point = *signalled[i];
        const int x = scale.X(point.nPosition);
        const int y = scale.Y(point.nSignal);
        if (point.nThickness == 0) {
            surface.MoveTo(x, y);
            surface.LineTo(x, scale.rect.bottom);
        }
        if (i + 1 < signalled.size()) {
            const int xNext = scale.X(signalled[i + 1]->nPosition);
            if (xNext - x > 0)
                surface.FillRect({x, y, xNext, scale.rect.bottom}, chart_colors::kWaveColumn);
        }
    }
}

// Each bar: a green line up to its signal, a dashed drop line below the chart, its depth
// under the chart and the spacing to the previous bar.
void DrawBars(ChartSurface& surface, const St_ChartStyle& style, const St_WaveScale& scale,
              const std::vector<St_PointData>& bars)
{
    const St_Rect& rect = scale.rect;
    CValueLabels labels(surface);
    for (std::size_t j = 0; j < bars.size(); ++j) {
        const St_PointData& bar = bars[j];
        const int x = scale.X(bar.nPosition);
        {
            const CPenScope pen(surface, {EPenStyle::Solid, 3, chart_colors::kWaveBar});
            surface.MoveTo(x, scale.Y(bar.nSignal));
            surface.LineTo(x, rect.bottom);
        }
        {
            const CPenScope pen(surface, {EPenStyle::Dash, 1, chart_colors::kBlack});
            for (int k = 0; k < style.nWaveDashes; ++k) {
                surface.MoveTo(x, rect.bottom + 2 + 5 * k);
                surface.LineTo(x, rect.bottom + 5 + 5 * k);
            }
        }
        if (j >= 1) {
            const St_PointData& previous = bars[j - 1];
            const int xPrevious = static_cast<int>(previous.nPosition * scale.fHorizontal) + rect.left;
            const int yLine = rect.bottom + style.nWaveSpacingOffset;
            {
                const CPenScope pen(surface, {EPenStyle::Solid, 1, chart_colors::kWaveBar});
                surface.MoveTo(xPrevious, yLine);
                surface.LineTo(x, yLine);
            }
            const std::string spacing = std::to_string(bar.nPosition - previous.nPosition);
            const St_Size size = surface.TextExtent(spacing);
            const St_Rect box{xPrevious, rect.bottom - size.cy + style.nWaveSpacingOffset - 2, x, yLine};
            if (labels.Claim(TextInkOf(box, size, ETextAlign::Center))) {
                if (style.bWaveLabelBackgrounds)
                    surface.FillRect(box, chart_colors::kLabelBackground);
                surface.DrawTextInBox(spacing, box, ETextAlign::Center);
            }
        }
        const std::string depth = std::to_string(bar.nThickness);
        const St_Size size = surface.TextExtent(depth);
        const St_Rect box{x - size.cx / 2 - 1, rect.bottom + 2, x + size.cx / 2 + 1, rect.bottom + 4 + size.cy};
        if (!labels.Claim(TextInkOf(box, size, ETextAlign::Center)))
            continue;
        if (style.bWaveLabelBackgrounds)
            surface.FillRect({x - size.cx / 2, rect.bottom, x + size.cx / 2, rect.bottom + size.cy},
                             chart_colors::kLabelBackground);
        surface.DrawTextInBox(depth, box, ETextAlign::Center);
    }
}

}  // namespace

void DrawWaveChart(ChartSurface& surface, ChartTarget eTarget, const CGJDataCenterRC& center, const St_GJData& member,
                   const St_Rect& rect, const St_Rect& windowFrame, const St_ChartOptions& options)
{
    const St_ChartStyle style = ChartStyleFor(eTarget);
    const CFontScope font(surface, ChartLabelFont());
    const St_LineData* line = WaveLineOf(member, options);
    std::vector<const St_PointData*> signalled;
    if (line)
        for (const St_PointData& point : line->vecPoints)
            if (point.nSignal > 0)
                signalled.push_back(&point);
    const int nMaxPosition = signalled.empty() ? 0 : signalled.back()->nPosition;
    // Without a signalled sample, or when they all sit at the start, there is nothing to scale.
    const bool bScaled = nMaxPosition > 0;
    DrawTopAxis(surface, rect, nMaxPosition / 10, bScaled);
    DrawAxisTitle(surface, style, rect, windowFrame);
    if (!bScaled)
        return;

    const St_WaveScale scale{rect, rect.Height() / kLevelsOnHeight, rect.Width() / static_cast<double>(nMaxPosition),
                             center.vecWaveLevel};
    DrawSignalColumns(surface, scale, signalled);
    // Bars and their spacings both come from the line whose signal is drawn, so a member
    // with several lines keeps them in step and inside the chart.
    DrawBars(surface, style, scale, line->vecWavePoints);
}

void DrawWaveChart(ChartSurface& surface, ChartTarget eTarget, const CGJDataCenterRC& center, const St_GJData& member,
                   const St_Rect& rect)
{
    DrawWaveChart(surface, eTarget, center, member, rect, rect);
}

}  // namespace ferrolens
