#include "output/AcceptancePage.h"

#include "analysis/CoverDistribution.h"
#include "analysis/LotAcceptance.h"
#include "analysis/LotPresentation.h"
#include "output/PrintTableCell.h"
#include "output/TextWrap.h"
#include "text/NumberFormat.h"
#include "text/UiText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ferrolens {
namespace {

constexpr int kSmallestFont = 40;  // tenths of a point

// Column widths in twentieths of the body, the class column widest for long class names.
constexpr int kWidthUnits = 20;
constexpr std::array<int, 8> kVerdictColumns = {4, 2, 2, 2, 3, 2, 2, 3};
constexpr std::array<int, 8> kCoverColumns = {4, 2, 2, 2, 2, 2, 3, 3};

// The left edges of the columns and the right edge of the last.
std::vector<int> ColumnEdges(const std::array<int, 8>& widths, int left, int right)
{
    std::vector<int> edges{left};
    int nUnits = 0;
    for (const int nWidth : widths) {
        nUnits += nWidth;
        edges.push_back(left + static_cast<int>(static_cast<long long>(right - left) * nUnits / kWidthUnits));
    }
    return edges;
}

// A table with a two-row heading and one body row per class.
struct St_Table {
    std::vector<int> edges;
    int top = 0;
    int rh = 0;
    int nRows = 0;  // body rows
    int Bottom() const { return top + (2 + nRows) * rh; }
};

// The rules of the table; the heading of columns nSplitColumn and nSplitColumn + 1 shares its
// first row (-1: none does).
void DrawGrid(ChartSurface& surface, const St_Table& table, int nSplitColumn)
{
    const int L = table.edges.front();
    const int R = table.edges.back();
    const int nBodyTop = table.top + 2 * table.rh;
    for (int k = 0; k <= table.nRows; ++k)
        DrawHRule(surface, L, R, nBodyTop + k * table.rh);
    DrawHRule(surface, L, R, table.top);
    for (std::size_t k = 0; k < table.edges.size(); ++k) {
        // Inside the split heading the column line starts below its shared first row.
        const bool bInsideSplit = nSplitColumn >= 0 && static_cast<int>(k) == nSplitColumn + 1;
        DrawVRule(surface, table.edges[k], bInsideSplit ? table.top + table.rh : table.top, table.Bottom());
    }
    if (nSplitColumn >= 0) {
        const int x1 = table.edges[static_cast<std::size_t>(nSplitColumn)];
        const int x2 = table.edges[static_cast<std::size_t>(nSplitColumn + 2)];
        DrawHRule(surface, x1, x2, table.top + table.rh);
    }
}

void HeadingCell(ChartSurface& surface, const St_Table& table, std::size_t nColumn, std::string_view text,
                 std::string_view unit)
{
    const int x1 = table.edges[nColumn];
    const int x2 = table.edges[nColumn + 1];
    if (unit.empty()) {
        DrawTableCell(surface, text, x1, table.top, x2, table.top + 2 * table.rh);
        return;
    }
    DrawTableCell(surface, text, x1, table.top, x2, table.top + table.rh);
    DrawTableCell(surface, unit, x1, table.top + table.rh, x2, table.top + 2 * table.rh);
}

void BodyRow(ChartSurface& surface, const St_Table& table, int nRow, const std::vector<std::string>& cells)
{
    const int top = table.top + (2 + nRow) * table.rh;
    for (std::size_t k = 0; k < cells.size() && k + 1 < table.edges.size(); ++k)
        DrawTableCell(surface, cells[k], table.edges[k], top, table.edges[k + 1], top + table.rh);
}

int DrawVerdictTable(ChartSurface& surface, const LotAcceptance& lots, int left, int right, int top, int rh)
{
    const St_Table table{ColumnEdges(kVerdictColumns, left, right), top, rh, static_cast<int>(lots.size())};
    // Tints first, so that the lines and the words lie on top of them.
    for (std::size_t i = 0; i < lots.size(); ++i) {
        const int nTop = top + (2 + static_cast<int>(i)) * rh;
        surface.FillRect({table.edges[7], nTop, table.edges[8], nTop + rh}, LotVerdictColor(lots[i].eVerdict));
    }
    HeadingCell(surface, table, 0, LotColumnText(ELotColumn::Class), {});
    HeadingCell(surface, table, 1, LotColumnText(ELotColumn::Members), {});
    HeadingCell(surface, table, 2, LotColumnText(ELotColumn::Points), {});
    HeadingCell(surface, table, 3, LotColumnText(ELotColumn::Inside), {});
    HeadingCell(surface, table, 4, LotColumnText(ELotColumn::PassRate), {});
    DrawTableCell(surface, LotColumnText(ELotColumn::Beyond), table.edges[5], top, table.edges[7], top + rh);
    DrawTableCell(surface, UiText("PrintAcceptance", "upper"), table.edges[5], top + rh, table.edges[6], top + 2 * rh);
    DrawTableCell(surface, UiText("PrintAcceptance", "lower"), table.edges[6], top + rh, table.edges[7], top + 2 * rh);
    HeadingCell(surface, table, 7, LotColumnText(ELotColumn::Verdict), {});
    for (std::size_t i = 0; i < lots.size(); ++i) {
        const St_LotClass& lot = lots[i];
        BodyRow(surface, table, static_cast<int>(i),
                {LotClassText(lot.eClass), std::to_string(lot.nMembers), std::to_string(lot.nPoints),
                 std::to_string(lot.nInside), LotPassRateText(lot), std::to_string(lot.nBeyondUpper),
                 std::to_string(lot.nBeyondLower), LotVerdictText(lot.eVerdict)});
    }
    DrawGrid(surface, table, 5);
    return table.Bottom();
}

std::vector<std::string> CoverCells(const St_LotClass& lot, const St_CoverDistribution& cover)
{
    std::vector<std::string> cells{LotClassText(lot.eClass)};
    if (cover.nPoints == 0) {
        // Zeros would read as a measured cover.
        cells.resize(kCoverColumns.size(), "-");
        return cells;
    }
    cells.push_back(FormatPrintf("%.2f", cover.fMean));
    cells.push_back(FormatPrintf("%.2f", cover.fStdDev));
    cells.push_back(FormatPrintf("%d", cover.nMin));
    cells.push_back(FormatPrintf("%d", cover.nMax));
    cells.push_back(FormatPrintf("%.2f", cover.fQuantile5));
    cells.push_back(FormatPrintf("%.2f", cover.fShareBelow));
    cells.push_back(FormatPrintf("%.2f", cover.fShareAbove));
    return cells;
}

int DrawCoverTable(ChartSurface& surface, const LotAcceptance& lots,
                   const std::array<St_CoverDistribution, kMemberClassCount>& covers, int left, int right, int top,
                   int rh)
{
    const St_Table table{ColumnEdges(kCoverColumns, left, right), top, rh, static_cast<int>(lots.size())};
    const std::string mm = "(mm)";
    const std::string percent = "(%)";
    HeadingCell(surface, table, 0, LotColumnText(ELotColumn::Class), {});
    HeadingCell(surface, table, 1, UiText("PrintAcceptance", "Mean"), mm);
    HeadingCell(surface, table, 2, UiText("PrintAcceptance", "Std. dev."), mm);
    HeadingCell(surface, table, 3, UiText("PrintAcceptance", "Minimum"), mm);
    HeadingCell(surface, table, 4, UiText("PrintAcceptance", "Maximum"), mm);
    HeadingCell(surface, table, 5, UiText("PrintAcceptance", "5 % quantile"), mm);
    HeadingCell(surface, table, 6, UiText("PrintAcceptance", "Below the window"), percent);
    HeadingCell(surface, table, 7, UiText("PrintAcceptance", "Above the window"), percent);
    for (std::size_t i = 0; i < lots.size(); ++i)
        BodyRow(surface, table, static_cast<int>(i), CoverCells(lots[i], covers[i]));
    DrawGrid(surface, table, -1);
    return table.Bottom();
}

// A paragraph broken to the body's width, from `top`; returns the y below it.
int DrawParagraph(ChartSurface& surface, std::string_view text, int left, int right, int top)
{
    const int nLineHeight = surface.TextLineHeight();
    for (const std::string& line : WrapText(surface, text, right - left)) {
        surface.DrawTextInBox(line, {left, top, right, top + nLineHeight}, ETextAlign::Left);
        top += nLineHeight;
    }
    return top;
}

// Measures on the surface it wraps and draws nothing, so that the page can try a font first.
class CMeasuringSurface : public ChartSurface {
public:
    explicit CMeasuringSurface(ChartSurface& surface) : m_surface(surface) {}

    int DpiY() const override { return m_surface.DpiY(); }
    St_Pen SelectPen(const St_Pen& pen) override { return std::exchange(m_pen, pen); }
    St_Font SelectFont(const St_Font& font) override { return m_surface.SelectFont(font); }
    St_Color SetTextColor(St_Color color) override { return std::exchange(m_color, color); }
    void MoveTo(int /*x*/, int /*y*/) override {}
    void LineTo(int /*x*/, int /*y*/) override {}
    void FilledEllipse(const St_Rect& /*box*/, St_Color /*fill*/) override {}
    void FillRect(const St_Rect& /*rect*/, St_Color /*color*/) override {}
    void DrawTextInBox(std::string_view /*text*/, const St_Rect& /*box*/, ETextAlign /*align*/) override {}
    void TextAt(int /*x*/, int /*y*/, std::string_view /*text*/) override {}
    void DrawTextCentredInCell(std::string_view /*text*/, const St_Rect& /*cell*/) override {}
    St_Size TextExtent(std::string_view text) override { return m_surface.TextExtent(text); }
    int TextLineHeight() override { return m_surface.TextLineHeight(); }

private:
    ChartSurface& m_surface;
    St_Pen m_pen;
    St_Color m_color;
};

struct St_AcceptanceFigures {
    std::size_t nMembers = 0;
    LotAcceptance lots{};
    std::array<St_CoverDistribution, kMemberClassCount> covers{};
};

// The body in `font` from the top of `content`; returns how far down it reached.
int DrawBody(ChartSurface& surface, const St_Rect& content, const St_Font& font, const St_AcceptanceFigures& figures)
{
    const int L = content.left;
    const int R = content.right;
    CFontScope scope(surface, font);
    const int rh = TableRowHeight(surface);
    const int nGap = rh / 2;

    int y = content.top + nGap;
    {
        St_Font headingFont = font;
        headingFont.nTenthsOfPoint = static_cast<int>(std::int64_t{font.nTenthsOfPoint} * 3 / 2);
        CFontScope heading(surface, headingFont);
        const std::string text = UiText("PrintAcceptance", "Lot acceptance");
        const int nHeight = surface.TextExtent(text).cy;
        surface.DrawTextInBox(text, {L, y, R, y + nHeight}, ETextAlign::Center);
        y += nHeight + nGap;
    }
    const std::string members =
        UiFormat(UiText("PrintAcceptance", "Members in the lot: %1"), {std::to_string(figures.nMembers)});
    y = DrawParagraph(surface, members, L, R, y) + nGap / 2;
    y = DrawVerdictTable(surface, figures.lots, L, R, y, rh) + nGap;
    for (const St_LotClass& lot : figures.lots) {
        if (lot.eVerdict == ELotVerdict::Resample)
            y = DrawParagraph(surface, LotResampleText(lot), L, R, y);
    }
    y += nGap;

    y = DrawParagraph(surface, UiText("PrintAcceptance", "Cover thickness per class"), L, R, y) + nGap / 2;
    y = DrawCoverTable(surface, figures.lots, figures.covers, L, R, y, rh) + nGap;

    y = DrawParagraph(surface, LotRuleText(), L, R, y) + nGap / 2;
    return DrawParagraph(surface,
                         UiText("PrintAcceptance",
                                "5 % quantile: the covers sorted as x(0) <= ... <= x(n-1), interpolated linearly at "
                                "h = 0.05 (n - 1). Below and above the window: the share of the points outside the "
                                "allowed deviation."),
                         L, R, y);
}

}  // namespace

void DrawAcceptancePage(ChartSurface& surface, const St_PrintLayout& layout, const CGJDataCenterRC& center,
                        const St_PrintPageItemInfo& page)
{
    const St_Rect& content = layout.geometry.rcContent;
    CPenScope pen(surface, kTablePen);
    St_AcceptanceFigures figures{0, JudgeLotAcceptance(center, page.vecGJIndex),
                                 DescribeClassCover(center, page.vecGJIndex)};
    // The classes count the members with readings only; the lot counts them alike, so that its
    // size is the sum of the class rows.
    for (const St_LotClass& lot : figures.lots)
        figures.nMembers += lot.nMembers;

    // A large title font would push the notes into the footer: the page then takes a smaller
    // size of it, found in a few tries since rows and wrapped lines do not shrink in proportion.
    St_Font font = PrintTitleFont(center.stPrintSetInfo);
    for (int nTry = 0; nTry < 4 && font.nTenthsOfPoint > kSmallestFont; ++nTry) {
        CMeasuringSurface measuring(surface);
        const long long nNeeded = static_cast<long long>(DrawBody(measuring, content, font, figures)) - content.top;
        const long long nRoom = content.Height();
        if (nNeeded <= nRoom || nNeeded <= 0)
            break;
        font.nTenthsOfPoint = std::max(kSmallestFont, static_cast<int>(font.nTenthsOfPoint * std::max(0LL, nRoom) /
                                                                      nNeeded));
    }
    DrawBody(surface, content, font, figures);
}

}  // namespace ferrolens
