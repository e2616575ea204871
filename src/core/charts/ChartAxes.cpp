/*
 * Draws the axes, band lines and marks shared by the charts, and computes the scales that map
 * thickness and position to device units. A chart first builds a St_ThicknessScale and then passes
 * it to DrawThicknessAxis, DrawBandLines and Y, so the labels, lines and dots agree. The scale is
 * either fitted to one member or the stored range, widened and written back into the options.
 * CValueLabels collects the ink rectangles of labels already drawn, including axis labels that
 * DrawTopAxis reserves, and drops any later value label that would overlap them.
 */
#include "charts/ChartAxes.h"

#include "text/PlainInteger.h"

#include <algorithm>
#include <string>

namespace ferrolens::chart_parts {
namespace {

constexpr int kMajorTick = 5;
constexpr int kMinorTick = 3;
constexpr int kLabelGap = 6;

void Line(ChartSurface& surface, int x0, int y0, int x1, int y1)
{
    surface.MoveTo(x0, y0);
    surface.LineTo(x1, y1);
}

}  // namespace

void DrawTopAxis(ChartSurface& surface, const St_Rect& rect, int nLabelStep, bool bLabels, CValueLabels* pValueLabels)
{
    // The ten major steps are a whole number of units. For a width of 503, g is 50 and m is 10, so
    // the closing tick sits at left + 500, three units short of the right edge.
    const int g = rect.Width() / 10;
    const int m = g / 5;
    for (int k = 0; k < 10; ++k) {
        const int x = rect.left + k * g;
        Line(surface, x, rect.top, x, rect.top - kMajorTick);
        if (bLabels) {
            const std::string label = std::to_string(k * nLabelStep);
            const St_Size size = surface.TextExtent(label);
            // The layout box reaches down to rect.bottom, so TextInkOf recovers the label's actual
            // extent and only that is reserved against value labels.
            const St_Rect box{x - size.cx / 2, rect.top - size.cy - kLabelGap, x + size.cx / 2, rect.bottom};
            surface.DrawTextInBox(label, box, ETextAlign::Center);
            if (pValueLabels)
                pValueLabels->Reserve(TextInkOf(box, size, ETextAlign::Center));
        }
        for (int j = 1; j <= 4; ++j)
            Line(surface, x + j * m, rect.top, x + j * m, rect.top - kMinorTick);
    }
    const int xEnd = rect.left + 10 * g;
    Line(surface, xEnd, rect.top, xEnd, rect.top - kMajorTick);
}

void DrawTopAxisTitle(ChartSurface& surface, const St_Rect& rect, std::string_view title)
{
    const St_Size size = surface.TextExtent(title);
    // Labels take cy + kLabelGap above the top edge, so starting 2 * cy + kLabelGap above puts the
    // title one text line higher.
    surface.DrawTextInBox(title, {rect.right - size.cx, rect.top - (2 * size.cy + kLabelGap), rect.right, rect.bottom},
                          ETextAlign::Left);
}

int St_ThicknessScale::Y(int nThickness, const St_Rect& rect) const
{
    // Thickness grows downward from the top edge, matching the axis labels, which count up from
    // nYMin at the top.
    return static_cast<int>((nThickness - nYMin) * fScale) + rect.top;
}

namespace {

St_ThicknessScale BandOf(const St_GJResult& result, int nLower, int nUpper)
{
    St_ThicknessScale scale;
    scale.nDesign = result.nDesignThickness;
    scale.nLow = scale.nDesign + static_cast<std::int64_t>(nLower);
    scale.nHigh = scale.nDesign + static_cast<std::int64_t>(nUpper);
    return scale;
}

std::int64_t FloorToStep(std::int64_t nValue, std::int64_t nStep)
{
    const std::int64_t nQuotient = nValue / nStep;
    // Integer division truncates toward zero, so a negative value with a remainder takes one step
    // lower: FloorToStep(-7, 5) is -10, while FloorToStep(7, 5) is 5.
    return (nValue % nStep != 0 && nValue < 0 ? nQuotient - 1 : nQuotient) * nStep;
}

}  // namespace

St_ThicknessScale WidenThicknessScale(St_OptionInfo& options, const St_PlottedDots& plotted, int nLower, int nUpper,
                                      const St_Rect& rect)
{
    const St_GJResult& result = plotted.result;
    St_ThicknessScale scale = BandOf(result, nLower, nUpper);
    // The range must hold the result block's extremes and the whole band, so the limit lines stay
    // on the chart.
    std::int64_t yMax0 = std::max<std::int64_t>(result.nMaxThickness, scale.nHigh);
    std::int64_t yMin0 = std::min<std::int64_t>(result.nMinThickness, scale.nLow);
    // The block's extremes are those of the plotted dots once evaluated; a stale block must
    // still not put a dot outside the chart.
    for (const St_PointData& dot : plotted.points) {
        yMax0 = std::max<std::int64_t>(yMax0, dot.nThickness);
        yMin0 = std::min<std::int64_t>(yMin0, dot.nThickness);
    }

    // The stored range only ever widens, so later members are drawn on the same scale.
    std::int64_t yMax = PlainToInt(options.strYMaxThickness);
    // An equal value also rewrites the string, with the same number.
    if (yMax <= yMax0) {
        yMax = yMax0;
        options.strYMaxThickness = std::to_string(yMax0);
    }
    std::int64_t yMin = PlainToInt(options.strYMinThickness);
    if (yMin > yMin0) {
        yMin = yMin0;
        options.strYMinThickness = std::to_string(yMin0);
    }
    // An empty range (everything at one value) would divide by zero.
    scale.nRange = std::max<std::int64_t>(1, yMax - yMin);
    scale.nYMin = yMin;
    scale.fScale = rect.Height() / static_cast<double>(scale.nRange);
    return scale;
}

St_ThicknessScale FitThicknessScale(const St_PlottedDots& plotted, int nLower, int nUpper, const St_Rect& rect)
{
    St_ThicknessScale scale = BandOf(plotted.result, nLower, nUpper);
    std::int64_t nLowest = std::min(scale.nLow, scale.nHigh);
    std::int64_t nHighest = std::max(scale.nLow, scale.nHigh);
    for (const St_PointData& dot : plotted.points) {
        nLowest = std::min<std::int64_t>(nLowest, dot.nThickness);
        nHighest = std::max<std::int64_t>(nHighest, dot.nThickness);
    }
    // Room at both ends keeps the end marks off the frame, and makes a single value a range.
    const std::int64_t nMargin = std::max<std::int64_t>(1, (nHighest - nLowest) / 20);
    nLowest -= nMargin;
    nHighest += nMargin;
    // The axis has ten labelled steps: 1, 2, 4 or 5 times a power of ten keeps the labels
    // round without leaving much of the axis empty.
    constexpr std::int64_t kMultiples[] = {1, 2, 4, 5};
    std::int64_t nStep = 1;
    // Powers of ten grow until one multiple covers the span from the floored lower end. For
    // 944..1076, steps 1 to 10 fall short and 20 fits (940 + 200 >= 1076), so nRange is 200.
    for (std::int64_t nPower = 1;; nPower *= 10) {
        bool bFits = false;
        for (const std::int64_t nMultiple : kMultiples) {
            nStep = nMultiple * nPower;
            if (FloorToStep(nLowest, nStep) + 10 * nStep >= nHighest) {
                bFits = true;
                break;
            }
        }
        if (bFits)
            break;
    }
    // What the ten steps leave over is shared between both ends, without going below zero
    // for thicknesses that do not.
    const std::int64_t nRange = 10 * nStep;
    // nCentred is 944 - (200 - 132) / 2 = 910, floored to 900. nLeastToReachTop rounds highest -
    // range up to a step, giving 880, so the top still reaches the highest value. The larger, 900,
    // wins, and the axis runs from 900 to 1100.
    const std::int64_t nCentred = FloorToStep(nLowest - (nRange - (nHighest - nLowest)) / 2, nStep);
    const std::int64_t nLeastToReachTop = -FloorToStep(nRange - nHighest, nStep);
    scale.nYMin = std::max(nCentred, nLeastToReachTop);
    // The clamp at zero applies only when every value, margin included, is non-negative; otherwise
    // the centred start stands.
    if (nLowest >= 0)
        scale.nYMin = std::max<std::int64_t>(scale.nYMin, 0);
    scale.nRange = nRange;
    scale.fScale = rect.Height() / static_cast<double>(scale.nRange);
    return scale;
}

St_ThicknessScale ThicknessScaleFor(St_OptionInfo& options, const St_PlottedDots& plotted, int nLower, int nUpper,
                                    const St_Rect& rect, bool bFit)
{
    // Only the widened range touches options; a fitted one leaves the stored strings as they are.
    return bFit ? FitThicknessScale(plotted, nLower, nUpper, rect)
                : WidenThicknessScale(options, plotted, nLower, nUpper, rect);
}

void DrawThicknessAxis(ChartSurface& surface, const St_ThicknessScale& scale, const St_Rect& rect,
                       const St_ChartStyle& style, bool bProfile)
{
    const std::int64_t yMin = scale.nYMin;
    // fLabelStep is fractional when nRange is not a multiple of ten, and then the two rounding
    // orders below can differ.
    const double fLabelStep = scale.nRange / 10.0;
    const double G = rect.Height() / 10.0;
    int nLabelHeight = surface.TextExtent("0").cy;
    for (int i = 0; i < 10; ++i) {
        const int y = static_cast<int>(rect.top + i * G);
        Line(surface, rect.left, y, rect.left - kMajorTick, y);
        // Example with nRange 25 and yMin -3 at i = 1: truncating first gives 2 - 3 = -1, while
        // adding first gives (int)(-0.5) = 0.
        const std::int64_t nValue = bProfile && style.bProfileLabelsRoundAfterAdding
                                        ? static_cast<std::int64_t>(i * fLabelStep + static_cast<double>(yMin))
                                        : static_cast<std::int64_t>(i * fLabelStep) + yMin;
        const std::string label = std::to_string(nValue);
        const St_Size size = surface.TextExtent(label);
        // The title's offset below uses the height of the last label measured.
        nLabelHeight = size.cy;
        // Each label's box starts half a text height above its tick and ends kLabelGap left of the
        // axis, right-aligned.
        surface.DrawTextInBox(label,
                              {rect.left - size.cx - kLabelGap, static_cast<int>(rect.top + i * G - size.cy / 2),
                               rect.left - kLabelGap, rect.bottom},
                              ETextAlign::Right);
        for (int j = 1; j <= 4; ++j) {
            const int yMinor = static_cast<int>(rect.top + i * G + j * G / 5);
            Line(surface, rect.left, yMinor, rect.left - kMinorTick, yMinor);
        }
    }
    // The closing tick at the bottom edge has no label; the labels run from yMin at the top
    // through yMin + 9 steps.
    const int yEnd = static_cast<int>(rect.top + 10 * G);
    Line(surface, rect.left, yEnd, rect.left - kMajorTick, yEnd);

    CFontScope upward(surface, ChartUpwardFont());
    // The title sits three label heights left of the axis, clear of the labels, and starts 5 units
    // below the bottom edge because it runs upwards.
    surface.TextAt(rect.left - 3 * nLabelHeight, rect.bottom + 5, style.strThicknessTitle);
}

void DrawBandLines(ChartSurface& surface, const St_ThicknessScale& scale, const St_Rect& rect,
                   const St_ChartStyle& style)
{
    const auto lineAt = [&](std::int64_t nThickness, St_Color color) {
        const CPenScope pen(surface, {EPenStyle::Solid, style.nLimitLineWidth, color});
        // This is the same mapping as St_ThicknessScale::Y, but on 64-bit values, so band limits
        // beyond int still place their lines.
        const int y = static_cast<int>((nThickness - scale.nYMin) * scale.fScale + rect.top);
        Line(surface, rect.left, y, rect.right, y);
    };
    // The design line is drawn first, so the limit lines lie on top of it wherever they coincide.
    lineAt(scale.nDesign, chart_colors::kDesignLine);
    lineAt(scale.nLow, chart_colors::kLimitLine);
    lineAt(scale.nHigh, chart_colors::kLimitLine);
}

int DotStep(const St_Rect& rect, std::size_t nDots)
{
    // Example: a width of 400 and 7 dots give 57, so the last dot sits at left + 342. No dots
    // gives 0.
    return nDots > 0 ? rect.Width() / static_cast<int>(nDots) : 0;
}

int St_ProfileScale::X(int nPosition, const St_Rect& rect) const
{
    return static_cast<int>(nPosition * fUnitsPerMm) + rect.left;
}

St_ProfileScale ProfileScaleOf(const std::vector<St_PointData>& points, const St_Rect& rect)
{
    St_ProfileScale scale;
    // The axis end is the last dot's position as stored, not a maximum taken over the dots.
    scale.nMaxPosition = points.empty() ? 0 : points.back().nPosition;
    // Example: a last dot at 400 and a width of 500 give 1.0 unit per mm. A last position of -100
    // or less leaves bScaled false and fUnitsPerMm at 0.
    scale.bScaled = scale.nMaxPosition + 100 > 0;
    if (scale.bScaled)
        scale.fUnitsPerMm = rect.Width() / static_cast<double>(scale.nMaxPosition + 100);
    return scale;
}

namespace {

int GridOffset(int nPosition, int nLength, int nMaxPosition)
{
    // The product is taken in long long so a large position times the axis length does not
    // overflow int. Example: position 250 on a 700-unit axis with largest position 600 gives 250 *
    // 700 / 700 = 250.
    return static_cast<int>(static_cast<long long>(nPosition) * nLength / (nMaxPosition + 100));
}

int LargestPosition(const std::vector<const St_PointData*>& points)
{
    // Starting at 0 means an empty list, or one of only negative positions, yields 0, which
    // CollectGridSets turns into 500.
    int nMax = 0;
    for (const St_PointData* point : points)
        nMax = std::max<int>(nMax, point->nPosition);
    return nMax;
}

}  // namespace

int St_GridSets::X(int nPosition, const St_Rect& rect) const
{
    return GridOffset(nPosition, rect.Width(), nMaxX) + rect.left;
}

int St_GridSets::Y(int nPosition, const St_Rect& rect) const
{
    return GridOffset(nPosition, rect.Height(), nMaxY) + rect.top;
}

St_GridSets CollectGridSets(const St_GJData& member)
{
    St_GridSets sets;
    for (const St_LineData& line : member.vecLines) {
        // IsXLine is asked first, so a line that counts as both goes to the X bars only; lines of
        // neither kind are left out.
        std::vector<const St_PointData*>* target = IsXLine(line) ? &sets.xPoints : IsYLine(line) ? &sets.yPoints : nullptr;
        if (target)
            for (const St_PointData& dot : line.vecPoints)
                target->push_back(&dot);
    }
    const int nLargestX = LargestPosition(sets.xPoints);
    const int nLargestY = LargestPosition(sets.yPoints);
    // A direction with no bars borrows the other direction's largest position, so both axes share
    // one scale.
    sets.nMaxX = sets.xPoints.empty() && !sets.yPoints.empty() ? nLargestY : nLargestX;
    sets.nMaxY = sets.yPoints.empty() && !sets.xPoints.empty() ? nLargestX : nLargestY;
    if (sets.nMaxX == 0)
        sets.nMaxX = 500;
    if (sets.nMaxY == 0)
        sets.nMaxY = 500;
    return sets;
}

St_Color BandColorOf(EBand eBand)
{
    switch (eBand) {
    case EBand::Below: return chart_colors::kBelowBand;
    case EBand::Above: return chart_colors::kAboveBand;
    case EBand::Within: break;
    }
    // Within, and any value outside the listed cases, gets the within colour.
    return chart_colors::kWithinBand;
}

St_Color BandColor(std::int64_t nThickness, std::int64_t nLow, std::int64_t nHigh)
{
    return BandColorOf(CoverPlaceOf(nThickness, nLow, nHigh));
}

void DrawMark(ChartSurface& surface, int x, int y, int nRadius, St_Color fill)
{
    surface.FilledEllipse({x - nRadius, y - nRadius, x + nRadius, y + nRadius}, fill);
}

St_Rect TextInkOf(const St_Rect& box, const St_Size& size, ETextAlign align)
{
    int nLeft = box.left;
    if (align == ETextAlign::Right)
        nLeft = box.right - size.cx;
    else if (align == ETextAlign::Center)
        nLeft = box.left + (box.Width() - size.cx) / 2;
    return {nLeft, box.top, nLeft + size.cx, box.top + size.cy};
}

bool CValueLabels::Draw(std::string_view text, const St_Size& size, const St_Rect& box, ETextAlign align)
{
    // Claiming first means a rejected label is neither drawn nor recorded.
    if (!Claim(TextInkOf(box, size, align)))
        return false;
    m_surface.DrawTextInBox(text, box, align);
    return true;
}

bool CValueLabels::Claim(const St_Rect& ink)
{
    const auto overlaps = [&ink](const St_Rect& drawn) {
        // The comparisons are strict, so rectangles that only share an edge do not count as
        // overlapping.
        return ink.left < drawn.right && drawn.left < ink.right && ink.top < drawn.bottom && drawn.top < ink.bottom;
    };
    if (std::any_of(m_drawn.begin(), m_drawn.end(), overlaps))
        return false;
    m_drawn.push_back(ink);
    return true;
}

void DrawValueLabel(CValueLabels& labels, ChartSurface& surface, int x, int y, int nValue)
{
    const std::string label = std::to_string(nValue);
    const St_Size size = surface.TextExtent(label);
    // The box starts at the mark's x, ends 3 units above it and is 5 units wider than the text.
    // Draw's result is not passed on, so a label dropped for overlap goes unreported.
    labels.Draw(label, size, {x, y - size.cy - 3, x + size.cx + 5, y - 3}, ETextAlign::Left);
}

}  // namespace ferrolens::chart_parts
