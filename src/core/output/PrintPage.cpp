/*
 * Draws one page of a printout from a layout worked out in advance. DrawPrintPage looks up the
 * page, draws the enabled page number, header and footer bands, then picks the diagram, table,
 * data or acceptance drawer by the page's part type. Each drawer runs only when its print flag is
 * set, and the caller's text colour is put back afterwards. Diagram pages stack member blocks of a
 * title table and a framed chart. Table pages hold one row per measured direction of each member.
 * Data pages list line dots in three column groups, and their parts may continue or cut lines
 * across pages. A member or line index outside its list stops the page at that point.
 */
#include "output/PrintPage.h"

#include "charts/Charts.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "output/AcceptancePage.h"
#include "output/PrintTableCell.h"
#include "output/TitleInfoValue.h"
#include "text/NumberFormat.h"
#include "text/TextCodec.h"
#include "text/UiText.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ferrolens {
namespace {

constexpr St_Color kBlackText{0, 0, 0};
constexpr St_Color kBelowLimitText{255, 0, 0};
constexpr St_Color kAboveLimitText{255, 140, 0};

// "bottom-left" with prefix "bottom-" gives Left; any other string, including "left" with that
// prefix, gives no alignment, and DrawBand then draws nothing.
std::optional<ETextAlign> AlignOf(const std::string& position, const std::string& prefix)
{
    if (position == prefix + "center")
        return ETextAlign::Center;
    if (position == prefix + "left")
        return ETextAlign::Left;
    if (position == prefix + "right")
        return ETextAlign::Right;
    return std::nullopt;
}

// "1/1" on page 3 of 7 gives "3/7". An unknown type gives an empty string, which is still passed
// to the band.
std::string PageNumberText(const std::string& type, int nPageNo, int nLastPage)
{
    if (type == ".1.")
        return FormatPrintf(".%d.", nPageNo);
    if (type == "-1-")
        return FormatPrintf("-%d-", nPageNo);
    if (type == "Page 1")
        return UiFormat(UiText("Print", "Page %1"), {std::to_string(nPageNo)});
    if (type == "1")
        return FormatPrintf("%d", nPageNo);
    if (type == "1/1")
        return FormatPrintf("%d/%d", nPageNo, nLastPage);
    return {};
}

void DrawBand(ChartSurface& surface, const St_PrintSetInfo& printSet, std::string_view text, const St_Rect& band,
              std::optional<ETextAlign> align)
{
    if (!align)
        return;
    CFontScope font(surface, PrintHeaderFooterFont(printSet));
    surface.DrawTextInBox(text, band, *align);
}

void DrawDiagramPage(ChartSurface& surface, const St_PrintLayout& layout, CGJDataCenterRC& center,
                     const St_PrintPageItemInfo& page)
{
    const St_Rect& content = layout.geometry.rcContent;
    // A settings file may hold 0 or less members per page: one block then fills the body.
    const int nPerPage = std::max(1, center.stPrintSetInfo.nGJNumPerPage);
    // A body 1000 units high with 3 members per page gives bh = 333. Each block starts 6 units
    // below its slot's top.
    const int bh = (content.bottom - content.top) / nPerPage;
    for (std::size_t k = 0; k < page.vecGJIndex.size(); ++k) {
        const int nGJ = page.vecGJIndex[k];
        // An invalid index ends the page; the later blocks are not drawn.
        if (nGJ < 0 || nGJ >= static_cast<int>(center.vecGJData.size()))
            return;
        const int nK = static_cast<int>(k);
        const St_Rect block{content.left, content.top + nK * bh + 6, content.right, content.top + (nK + 1) * bh};
        DrawMemberBlock(surface, center, center.vecGJData[static_cast<std::size_t>(nGJ)], block);
    }
}

void DrawTableRow(ChartSurface& surface, const St_GJData& member, bool bX, int left, int c12, int top, int rh)
{
    const St_GJResult& r = bX ? member.stResultX : member.stResultY;
    const int nDots = DirectionDotCount(member, bX);
    // A direction with no recorded dots shows an average diameter of 0 instead of dividing by
    // zero.
    const float fAvgDiameter =
        r.nRecordDots > 0 ? static_cast<float>(r.nTotalDiameter) / static_cast<float>(r.nRecordDots) : 0.0f;
    const float fRate = CalcQualifiedRate(r, nDots);
    const std::string cells[12] = {
        MemberDisplayName(member),
        bX ? "X" : "Y",
        FormatPrintf("%d", static_cast<int>(r.nMaxThickness)),
        FormatPrintf("%d", static_cast<int>(r.nMinThickness)),
        FormatPrintf("%.2f", static_cast<double>(r.fAvgThickness)),
        FormatPrintf("%.2f", static_cast<double>(r.fStdThickness)),
        FormatPrintf("%d", static_cast<int>(r.nMaxDiameter)),
        FormatPrintf("%d", static_cast<int>(r.nMinDiameter)),
        FormatPrintf("%.2f", static_cast<double>(fAvgDiameter)),
        FormatPrintf("%d", nDots),
        FormatPrintf("%d", static_cast<int>(r.nQualifiedDots)),
        FormatPrintf("%.2f%%", static_cast<double>(fRate)),
    };
    for (int k = 0; k < 12; ++k)
        DrawTableCell(surface, cells[k], left + k * c12, top, left + (k + 1) * c12, top + rh);
}

void DrawInstrumentBlock(ChartSurface& surface, const St_ProjectInfo& project, int left, int right, int top, int rh)
{
    const int w3 = (right - left) / 3;
    // Each third is split 2:3 between label and value: a width of 900 gives w3 = 300 and lw = 120.
    const int lw = 2 * w3 / 5;
    const std::pair<std::string_view, const std::string*> firstRow[3] = {
        {"Instrument Type ", &project.strInstrumentType},
        {"Instrument Number", &project.strInstrumentId},
        {"Verification Certificate", &project.strJianDingCardID},
    };
    for (int k = 0; k < 3; ++k) {
        const int x = left + k * w3;
        // The first label sits on the row's top line, the other cells 2 units below it.
        const int labelTop = k == 0 ? top : top + 2;
        DrawTableCell(surface, TitleItemLabel(firstRow[k].first), x, labelTop, x + lw, labelTop + rh);
        DrawTableCell(surface, *firstRow[k].second, x + lw, top + 2, x + w3, top + 2 + rh);
        DrawVRule(surface, x + lw, top, top + rh);
        if (k < 2)
            DrawVRule(surface, x + w3, top, top + rh);
    }
    DrawHRule(surface, left, right, top + rh);

    const std::pair<std::string_view, const std::string*> secondRow[2] = {
        {"Detector", &project.strTester},
        {"Certificate Number", &project.strMountGuardCardID},
    };
    // The second row has two items, so its last third stays empty.
    const int rowTop = top + rh + 1;
    for (int k = 0; k < 2; ++k) {
        const int x = left + k * w3;
        DrawTableCell(surface, TitleItemLabel(secondRow[k].first), x, rowTop, x + lw, rowTop + rh);
        DrawTableCell(surface, *secondRow[k].second, x + lw, rowTop, x + w3, rowTop + rh);
    }
    DrawHRule(surface, left, right, top + 2 * rh);
}

void DrawTableHeader(ChartSurface& surface, int left, int c12, int y0, int rh)
{
    static constexpr std::string_view kFirstRow[12] = {
        UiTextNoop("PrintTable", "Member Name"),       UiTextNoop("PrintTable", "Test Direction "),
        UiTextNoop("PrintTable", "Maximum Thickness"), UiTextNoop("PrintTable", "Minimum Thickness"),
        UiTextNoop("PrintTable", "Average Thickness"), UiTextNoop("PrintTable", "Standard deviation"),
        UiTextNoop("PrintTable", "Maximum Diameter"),  UiTextNoop("PrintTable", "Minimum Diameter"),
        UiTextNoop("PrintTable", "Average Diameter"),  UiTextNoop("PrintTable", "Total Dots"),
        UiTextNoop("PrintTable", "Qualified  Dots"),   UiTextNoop("PrintTable", "Qualified  Rate"),
    };
    for (int k = 0; k < 12; ++k) {
        const int x = left + k * c12;
        // Columns 2 to 8 are the seven millimetre quantities; each puts its unit in a second row,
        // while the other columns span both rows with one cell.
        const bool bUnitBelow = k >= 2 && k <= 8;
        if (bUnitBelow) {
            DrawTableCell(surface, UiTextOf("PrintTable", kFirstRow[k]), x, y0, x + c12, y0 + rh);
            DrawTableCell(surface, "(mm)", x, y0 + rh, x + c12, y0 + 2 * rh);
        } else {
            DrawTableCell(surface, UiTextOf("PrintTable", kFirstRow[k]), x, y0, x + c12, y0 + 2 * rh);
        }
    }
}

// Which dots of listed line j a data part shows: the first dot number and how many.
struct St_ShownDots {
    int nFirst = 1;
    int nCount = 0;
};

// A continued part's first line shows the last nRestPoints dots: 20 dots with 8 left give dots 13
// to 20. A cut last line is then shortened: nCutPoints 5 gives dots 13 to 17. The clamps keep both
// counts within the line.
St_ShownDots ShownDots(const St_PrintDataItem& part, std::size_t j, int nLineDots)
{
    St_ShownDots shown{1, nLineDots};
    if (part.bContinued && j == 0) {
        const int nRest = std::clamp(part.nRestPoints, 0, nLineDots);
        shown = {nLineDots - nRest + 1, nRest};
    }
    if (part.bCut && j + 1 == part.vecLineIndex.size())
        shown.nCount = std::clamp(part.nCutPoints, 0, shown.nCount);
    return shown;
}

}  // namespace

void DrawPageNumber(ChartSurface& surface, const St_PrintLayout& layout, const St_PrintSetInfo& printSet, int nPageNo)
{
    const std::string text = PageNumberText(printSet.strPageNumType, nPageNo, layout.PageCount());
    DrawBand(surface, printSet, text, layout.geometry.rcPageNum, AlignOf(printSet.strPageNumPosition, "bottom-"));
}

void DrawPageHeader(ChartSurface& surface, const St_PrintLayout& layout, const St_PrintSetInfo& printSet)
{
    DrawBand(surface, printSet, printSet.strHeader, layout.geometry.rcHeader, AlignOf(printSet.strHeaderPosition, ""));
}

void DrawPageFooter(ChartSurface& surface, const St_PrintLayout& layout, const St_PrintSetInfo& printSet)
{
    DrawBand(surface, printSet, printSet.strFooter, layout.geometry.rcFooter, AlignOf(printSet.strFooterPosition, ""));
}

void DrawPrintPage(ChartSurface& surface, const St_PrintLayout& layout, CGJDataCenterRC& center, int nPageNo)
{
    // A page number the layout does not hold draws nothing.
    const St_PrintPageItemInfo* page = layout.Page(nPageNo);
    if (!page)
        return;
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    CPenScope pen(surface, kTablePen);
    const St_Color previousColor = surface.SetTextColor(kBlackText);

    if (printSet.bPrintPageNum)
        DrawPageNumber(surface, layout, printSet, nPageNo);
    if (printSet.bPrintHeader)
        DrawPageHeader(surface, layout, printSet);
    if (printSet.bPrintFooter)
        DrawPageFooter(surface, layout, printSet);

    // A part type outside the four cases gets only the bands.
    switch (static_cast<EPrintPartType>(page->nPartType)) {
    case EPrintPartType::Diagram:
        if (printSet.bImage)
            DrawDiagramPage(surface, layout, center, *page);
        break;
    case EPrintPartType::Table:
        if (printSet.bTable)
            DrawTablePage(surface, layout, center, *page);
        break;
    case EPrintPartType::Data:
        if (printSet.bData)
            DrawDataPage(surface, layout, center, *page);
        break;
    case EPrintPartType::Acceptance:
        if (printSet.bAcceptance)
            DrawAcceptancePage(surface, layout, center, *page);
        break;
    }
    surface.SetTextColor(previousColor);
}

void DrawMemberBlock(ChartSurface& surface, CGJDataCenterRC& center, const St_GJData& member, const St_Rect& block)
{
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    CPenScope pen(surface, kTablePen);
    CFontScope font(surface, PrintTitleFont(printSet));
    const int h = TableTextHeight(surface);

    surface.MoveTo(block.left, block.top);
    surface.LineTo(block.right, block.top);
    surface.LineTo(block.right, block.bottom);
    surface.LineTo(block.left, block.bottom);
    surface.LineTo(block.left, block.top);

    const int n = TitleInfoRows(printSet);
    DrawTitleInfo(surface, n, member, center, block);

    // Room around the chart for its axis labels, in text heights of the printer: three at the
    // left, two at the right, one below, and two above the title table for the top axis. (A
    // text height multiplied by the page scale would grow with the printer's resolution.)
    const int s = h;
    // The chart top sits below the n title rows and two more text heights, each plus 2. With h =
    // 20 and n = 2 that is 2 * TableRowHeight(20) + 44 below the block top.
    St_Rect chart{block.left + 3 * s, block.top + n * TableRowHeight(h) + 2 * (s + 2), block.right - 2 * s,
                        block.bottom - s};
    if (member.nDetectType == DETECT_WAVEFORM)
        chart.bottom -= 80;  // room for the bar depths and spacings under the chart

    surface.MoveTo(chart.left, chart.top);
    surface.LineTo(chart.right, chart.top);
    surface.LineTo(chart.right, chart.bottom);
    surface.LineTo(chart.left, chart.bottom);
    surface.LineTo(chart.left, chart.top);

    // The chart frame is drawn even when this detection type is not printed, which leaves an empty
    // box.
    if (!IsDetectTypePrinted(printSet, member.nDetectType))
        return;
    const int nLower = GetLowerDeviation(member, center.stOptionInfo);
    const int nUpper = GetUpperDeviation(member, center.stOptionInfo);
    DrawMemberChart(surface, nLower, nUpper, ChartTarget::Print, center, member, chart);
}

void DrawTitleInfo(ChartSurface& surface, int nRows, const St_GJData& member, const CGJDataCenterRC& center,
                   const St_Rect& rect)
{
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    CFontScope font(surface, PrintTitleFont(printSet));
    const int rh = TableRowHeight(surface);
    const int w6 = (rect.right - rect.left) / 6;

    // nRows + 1 horizontal rules and six vertical ones, one at the left of each column. The right
    // edge is left to the caller's frame or rule.
    for (int k = 0; k <= nRows; ++k)
        DrawHRule(surface, rect.left, rect.right, rect.top + k * rh);
    for (int k = 0; k < 6; ++k)
        DrawVRule(surface, rect.left + k * w6, rect.top, rect.top + nRows * rh);

    const auto& items = printSet.strTitleInfo;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items fill three per row, label then value. Items past nRows * 3 are dropped: 7 items on
        // 2 rows draw items 0 to 5.
        const int nRow = static_cast<int>(i / 3);
        if (nRow >= nRows)
            break;
        const int c = static_cast<int>(i % 3);
        const int top = rect.top + nRow * rh;
        const int labelLeft = rect.left + 2 * c * w6;
        DrawTableCell(surface, TitleItemLabel(items[i]), labelLeft, top, labelLeft + w6, top + rh);
        DrawTableCell(surface, GetTitleInfoValue(items[i], member, center.stProjectInfo), labelLeft + w6, top,
             labelLeft + 2 * w6, top + rh);
    }
}

void DrawTablePage(ChartSurface& surface, const St_PrintLayout& layout, const CGJDataCenterRC& center,
                   const St_PrintPageItemInfo& page)
{
    const St_Rect& content = layout.geometry.rcContent;
    const int L = content.left;
    const int R = content.right;
    const int T = content.top;
    CPenScope pen(surface, kTablePen);
    CFontScope font(surface, PrintTitleFont(center.stPrintSetInfo));
    const int rh = TableRowHeight(surface);
    const int c12 = (R - L) / 12;

    DrawHRule(surface, L, R, T);
    int y0 = T + 1;
    // Only the first table page carries the instrument block, and it pushes the header down by two
    // rows.
    if (page.bFirstPage == 1) {
        DrawInstrumentBlock(surface, center.stProjectInfo, L, R, T, rh);
        y0 = T + 2 * rh + 1;
    }
    DrawTableHeader(surface, L, c12, y0, rh);
    DrawHRule(surface, L, R, y0 + 2 * rh);

    int y = y0 + 2 * rh + 1;
    bool bAnyRow = false;
    for (const St_PrintTableRow& row : page.vecTableRow) {
        if (row.nGJIndex < 0 || row.nGJIndex >= static_cast<int>(center.vecGJData.size()))
            return;
        const St_GJData& member = center.vecGJData[static_cast<std::size_t>(row.nGJIndex)];
        for (const bool bX : {true, false}) {
            const St_GJResult& result = bX ? member.stResultX : member.stResultY;
            // A direction with no recorded dots, or not chosen for this row, is skipped, so a
            // member gives 0, 1 or 2 rows.
            if (result.nRecordDots <= 0 || !(bX ? row.bXRow : row.bYRow))
                continue;
            DrawTableRow(surface, member, bX, L, c12, y, rh);
            DrawHRule(surface, L, R, y + rh);
            y += rh;
            bAnyRow = true;
        }
    }
    // With no rows, the outer rules run to the content bottom and frame an empty table.
    const int bottom = bAnyRow ? y : content.bottom;
    DrawVRule(surface, L, T, bottom);
    DrawVRule(surface, R, T, bottom);
    // The inner column rules start at y0, below the instrument block, which draws its own
    // dividers.
    for (int k = 1; k <= 11; ++k)
        DrawVRule(surface, L + k * c12, y0, bottom);
}

void DrawDataPage(ChartSurface& surface, const St_PrintLayout& layout, const CGJDataCenterRC& center,
                  const St_PrintPageItemInfo& page)
{
    const St_Rect& content = layout.geometry.rcContent;
    const int L = content.left;
    const int R = content.right;
    const int B = content.bottom;
    CPenScope pen(surface, kTablePen);
    CFontScope font(surface, PrintTitleFont(center.stPrintSetInfo));
    const int h = TableTextHeight(surface);
    const int rh = TableRowHeight(h);
    const int n = TitleInfoRows(center.stPrintSetInfo);
    const int c12 = (R - L) / 12;
    const int w3 = (R - L) / 3;
    static constexpr std::string_view kHeadings[4] = {
        UiTextNoop("PrintTable", "Serial Number"), UiTextNoop("PrintTable", "Thickness(mm)"),
        UiTextNoop("PrintTable", "Deviation(mm)"), UiTextNoop("PrintTable", "Diameter(mm)")};
    std::string headings[4];
    for (int k = 0; k < 4; ++k)
        headings[k] = UiTextOf("PrintTable", kHeadings[k]);

    int y = content.top + 2;
    for (const St_PrintDataItem& part : page.vecDataItem) {
        if (part.nDataGJIndex < 0 || part.nDataGJIndex >= static_cast<int>(center.vecGJData.size()))
            return;
        const St_GJData& member = center.vecGJData[static_cast<std::size_t>(part.nDataGJIndex)];
        DrawHRule(surface, L, R, y);
        // A continued part leaves out the title table, since its member started on an earlier
        // part.
        if (!part.bContinued) {
            DrawTitleInfo(surface, n, member, center, {L, y, R, B});
            DrawVRule(surface, R, y, y + n * rh);
            y += n * rh;
        }

        const int yh = y;
        DrawHRule(surface, L, R, yh);
        DrawHRule(surface, L, R, yh + rh);
        // Three groups of the four headings fill the twelve columns.
        for (int g = 0; g < 3; ++g)
            for (int k = 0; k < 4; ++k) {
                const int x = L + g * w3 + k * c12;
                DrawTableCell(surface, headings[k], x, yh, x + c12, yh + rh);
            }
        for (int k = 0; k <= 11; ++k)
            DrawVRule(surface, L + k * c12, yh, yh + rh);
        y = yh + rh;

        // A member without merged lines gets its heading row and one blank row.
        if (member.vecMergedLines.empty()) {
            DrawVRule(surface, R, yh, yh + rh);
            y += rh;
            continue;
        }
        for (std::size_t j = 0; j < part.vecLineIndex.size(); ++j) {
            const int nLine = part.vecLineIndex[j];
            if (nLine < 0 || nLine >= static_cast<int>(member.vecMergedLines.size()))
                return;
            const St_LineData& line = member.vecMergedLines[static_cast<std::size_t>(nLine)];
            const int nDots = static_cast<int>(line.vecPoints.size());
            const St_ShownDots shown = ShownDots(part, j, nDots);
            // The shown dots are split over three groups, rounded up: 8 dots give 3 rows. A line
            // with no dots gives 0 rows but still takes its blank row.
            const int r = (shown.nCount + 2) / 3;
            if (nDots > 0)
                DrawDataRows(surface, shown.nFirst, r, shown.nFirst + shown.nCount - 1, {L, y, R, B}, h, line, member,
                             center);
            y += (r + 1) * rh;  // every line is followed by a blank row
        }
        // The right rule stops above the last blank row.
        DrawVRule(surface, R, yh, y - rh);
    }
}

void DrawDataRows(ChartSurface& surface, int nFirstDot, int nRows, int nLastDot, const St_Rect& rect, int h,
                  const St_LineData& line, const St_GJData& member, const CGJDataCenterRC& center)
{
    const int rh = TableRowHeight(h);
    const int L = rect.left;
    const int R = rect.right;
    const int y1 = rect.top;
    const int c12 = (R - L) / 12;
    const int w3 = (R - L) / 3;
    const int nDots = static_cast<int>(line.vecPoints.size());
    // The last dot asked for is cut to the line's size.
    const int nLast = std::min(nDots, nLastDot);

    // The limits use the design thickness of the line's direction. A line that is neither X nor Y
    // uses 0, so the limits become the bare deviations.
    int nDesign = 0;
    if (IsXLine(line))
        nDesign = member.stResultX.nDesignThickness;
    else if (IsYLine(line))
        nDesign = member.stResultY.nDesignThickness;
    const int lo = nDesign + GetLowerDeviation(member, center.stOptionInfo);
    const int hi = nDesign + GetUpperDeviation(member, center.stOptionInfo);
    const std::string name = DisplayText(line.strLineName);
    const bool bMarkOverLimit = center.stPrintSetInfo.bOverMarker;

    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < nRows; ++k) {
            // Dots fill each group down its rows before moving to the next group. First dot 13
            // with 3 rows puts 13 to 15 in group 0, 16 to 18 in group 1 and 19 to 21 in group 2;
            // dots past nLast leave their cells empty.
            const int p = nFirstDot + g * nRows + k;
            if (p > nLast)
                continue;
            const St_PointData& dot = line.vecPoints[static_cast<std::size_t>(p - 1)];
            const int top = y1 + k * rh;
            const int x = L + g * w3;
            DrawTableCell(surface, FormatPrintf("%s-%d", name.c_str(), p), x, top, x + c12, top + rh);
            St_Color color = kBlackText;
            // Only the thickness and deviation cells are tinted: red below lo, orange above hi.
            // The colour goes back to black before the diameter cell.
            if (bMarkOverLimit && dot.nThickness < lo)
                color = kBelowLimitText;
            else if (bMarkOverLimit && dot.nThickness > hi)
                color = kAboveLimitText;
            surface.SetTextColor(color);
            DrawTableCell(surface, FormatPrintf("%d", static_cast<int>(dot.nThickness)), x + c12, top, x + 2 * c12, top + rh);
            DrawTableCell(surface, FormatPrintf("%d", static_cast<int>(dot.nDeviation)), x + 2 * c12, top, x + 3 * c12, top + rh);
            surface.SetTextColor(kBlackText);
            DrawTableCell(surface, FormatPrintf("%d", static_cast<int>(dot.nDiameter)), x + 3 * c12, top, x + 4 * c12, top + rh);
        }
    // With no rows, no grid lines are drawn.
    if (nRows <= 0)
        return;
    for (int k = 0; k <= nRows; ++k)
        DrawHRule(surface, L, R, y1 + k * rh);
    for (int k = 0; k <= 11; ++k)
        DrawVRule(surface, L + k * c12, y1, y1 + nRows * rh);
}

}  // namespace ferrolens
