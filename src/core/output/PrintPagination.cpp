/*
 * Turns the print settings and the evaluated members of a data center into a printout layout: page
 * geometry in printer device units and one description per page. PaginatePrint measures the
 * header/footer and title fonts on the printer. ComputePrintGeometry turns the millimetre settings
 * into bands and a count of text lines per page. PaginatePages sorts members into four
 * detection-type lists and appends the parts in the order diagram, table, acceptance, data. Each
 * part reads the same type lists or the current member, and AppendPage numbers pages continuously
 * across parts. Table and data parts break pages by counting rows against nLinesPerPage, and data
 * pages can split a line across pages, recording where it resumes.
 */
#include "output/PrintPagination.h"

#include "model/GJCodes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace ferrolens {
namespace {

// Device coordinates stay well inside int so that the band arithmetic below cannot overflow
// when a zero paper size makes the scale factors infinite.
constexpr float kCoordinateLimit = 1.0e9f;

// Converts a scaled float to device units by truncating toward zero. NaN, such as 0 times an
// infinite scale when both a margin and the paper size are zero, becomes 0, and infinities become
// plus or minus 1e9.
int TruncateToDevice(float fValue)
{
    if (std::isnan(fValue))
        return 0;
    return static_cast<int>(std::clamp(fValue, -kCoordinateLimit, kCoordinateLimit));
}

// Pairs a detection type with its member list in a layout; the pointer refers into that layout, so
// an entry is usable only while the layout lives unchanged.
struct St_TypeList {
    int nDetectType;
    const std::vector<std::int32_t>* pList;
};

// The four lists in the fixed order Ordinary, Profile, Grid, Waveform; this order sets the order
// of diagram pages and of the run that the other parts use.
std::vector<St_TypeList> TypeLists(const St_PrintLayout& layout)
{
    return {{DETECT_ORDINARY, &layout.vecNormalGJ},
            {DETECT_PROFILE, &layout.vecProfileGJ},
            {DETECT_GRID, &layout.vecGridGJ},
            {DETECT_WAVEFORM, &layout.vecWaveGJ}};
}

// The members of the table, acceptance and data parts: the lists of the printed types, in
// type order.
std::vector<std::int32_t> RunList(const St_PrintLayout& layout, const St_PrintSetInfo& printSet)
{
    std::vector<std::int32_t> run;
    for (const St_TypeList& type : TypeLists(layout)) {
        if (IsDetectTypePrinted(printSet, type.nDetectType))
            run.insert(run.end(), type.pList->begin(), type.pList->end());
    }
    return run;
}

// The current member index when it names an existing member, otherwise nothing, so a negative or
// out-of-range nCurGJ yields no single-member part.
std::optional<std::int32_t> CurrentMember(const CGJDataCenterRC& center)
{
    if (center.nCurGJ < 0 || static_cast<std::size_t>(center.nCurGJ) >= center.vecGJData.size())
        return std::nullopt;
    return center.nCurGJ;
}

// Numbers the page one past the pages already present, which keeps numbers continuous from 1 over
// every part appended in turn.
void AppendPage(St_PrintLayout& layout, St_PrintPageItemInfo page)
{
    page.nPageNo = layout.PageCount() + 1;
    layout.arrPageItem.push_back(std::move(page));
}

void AppendDiagramPages(const CGJDataCenterRC& center, St_PrintLayout& layout)
{
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    // The settings file may hold any number; fewer than one member per page means one.
    const int nPerPage = std::max(printSet.nGJNumPerPage, 1);
    // nGJCount on a diagram page holds the per-page capacity rather than how many members the page
    // lists; the last page of a type may list fewer.
    auto diagramPage = [nPerPage](int nDetectType) {
        St_PrintPageItemInfo page;
        page.nPartType = static_cast<std::int32_t>(EPrintPartType::Diagram);
        page.nGJDetectType = nDetectType;
        page.nGJCount = nPerPage;
        return page;
    };

    // With bAllGJ off, only the current member gets a diagram page, and only when its type is
    // chosen.
    if (!printSet.bAllGJ) {
        const auto current = CurrentMember(center);
        if (!current)
            return;
        const int nDetectType = center.vecGJData[static_cast<std::size_t>(*current)].nDetectType;
        if (!IsDetectTypePrinted(printSet, nDetectType))
            return;
        St_PrintPageItemInfo page = diagramPage(nDetectType);
        page.vecGJIndex.push_back(*current);
        AppendPage(layout, std::move(page));
        return;
    }

    for (const St_TypeList& type : TypeLists(layout)) {
        if (!IsDetectTypePrinted(printSet, type.nDetectType))
            continue;
        const std::vector<std::int32_t>& list = *type.pList;
        // Chunks each chosen type's list by nPerPage, so a diagram page never mixes types; for
        // example, 5 members at 2 per page give pages of 2, 2 and 1.
        for (std::size_t i = 0; i < list.size(); i += static_cast<std::size_t>(nPerPage)) {
            St_PrintPageItemInfo page = diagramPage(type.nDetectType);
            const std::size_t nEnd = std::min(list.size(), i + static_cast<std::size_t>(nPerPage));
            page.vecGJIndex.assign(list.begin() + static_cast<std::ptrdiff_t>(i),
                                   list.begin() + static_cast<std::ptrdiff_t>(nEnd));
            AppendPage(layout, std::move(page));
        }
    }
}

// A member gets an X row and a Y row only for the axes whose result recorded dots.
St_PrintTableRow TableRow(const St_GJData& member, std::int32_t nGJIndex)
{
    // A member without lines has surveyed nothing, whatever its results say.
    const bool bHasLines = !member.vecLines.empty();
    return {nGJIndex, bHasLines && member.stResultX.nRecordDots > 0, bHasLines && member.stResultY.nRecordDots > 0};
}

St_PrintPageItemInfo EmptyTablePage()
{
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<std::int32_t>(EPrintPartType::Table);
    return page;
}

void AppendTablePages(const CGJDataCenterRC& center, St_PrintLayout& layout)
{
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    if (!printSet.bAllGJ) {
        const auto current = CurrentMember(center);
        if (!current)
            return;
        if (!IsDetectTypePrinted(printSet, center.vecGJData[static_cast<std::size_t>(*current)].nDetectType))
            return;
        St_PrintPageItemInfo page = EmptyTablePage();
        page.bFirstPage = 1;
        page.nGJCount = 1;
        page.vecGJIndex.push_back(*current);
        // The single current member always gets both rows, whatever its results say.
        page.vecTableRow.push_back({*current, true, true});
        AppendPage(layout, std::move(page));
        return;
    }

    const std::vector<std::int32_t> run = RunList(layout, printSet);
    // Rows stay below nLinesPerPage - 1: the two header rows of the table take the rest.
    const std::int64_t nRowLimit = static_cast<std::int64_t>(layout.geometry.nLinesPerPage) - 1;
    St_PrintPageItemInfo page = EmptyTablePage();
    std::int64_t nRows = 0;
    // A member with no rows never starts a new page; it joins the current one. Example:
    // nLinesPerPage 10 gives a limit of 9, so a page holding 7 rows takes a 1-row member (8) but
    // moves a 2-row member (9) on.
    for (std::size_t i = 0; i < run.size(); ++i) {
        const std::int32_t nGJIndex = run[i];
        const St_PrintTableRow row = TableRow(center.vecGJData[static_cast<std::size_t>(nGJIndex)], nGJIndex);
        const int nMemberRows = (row.bXRow ? 1 : 0) + (row.bYRow ? 1 : 0);
        // A member moves whole to the next page when a row of it would not fit; the first
        // member of a page stays even then, so a page too small for any row still progresses.
        if (!page.vecGJIndex.empty() && nMemberRows > 0 && nRows + nMemberRows >= nRowLimit) {
            AppendPage(layout, std::move(page));
            page = EmptyTablePage();
            nRows = 0;
        }
        // bFirstPage marks only the page opened by the run's first member; every later page gets
        // 0.
        if (page.vecGJIndex.empty())
            page.bFirstPage = i == 0 ? 1 : 0;
        page.vecGJIndex.push_back(nGJIndex);
        page.vecTableRow.push_back(row);
        ++page.nGJCount;
        nRows += nMemberRows;
    }
    // Flushes the last, partly filled page; an empty run appends no table page at all.
    if (!page.vecGJIndex.empty())
        AppendPage(layout, std::move(page));
}

// The lot of the acceptance page is what the printout prints of "all members": the members of
// the chosen detection types. A single current member is no lot, so it gets no such page.
void AppendAcceptancePage(const CGJDataCenterRC& center, St_PrintLayout& layout)
{
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    if (!printSet.bAllGJ)
        return;
    std::vector<std::int32_t> lot = RunList(layout, printSet);
    if (lot.empty())
        return;
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<std::int32_t>(EPrintPartType::Acceptance);
    page.nGJCount = static_cast<std::int32_t>(lot.size());
    page.vecGJIndex = std::move(lot);
    AppendPage(layout, std::move(page));
}

// Where a member resumes on the next data page: the line and how many of its last dots are
// still to be shown.
struct St_Resume {
    std::size_t nLine = 0;
    std::int64_t nRest = 0;
};

St_PrintPageItemInfo EmptyDataPage()
{
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<std::int32_t>(EPrintPartType::Data);
    return page;
}

// Rows a line of nDots dots takes at three dots per row, rounded up: 7 dots give 3 rows, 0 dots
// give 0 rows.
std::int64_t RowsFor(std::int64_t nDots)
{
    return (nDots + 2) / 3;
}

void AppendDataPages(const CGJDataCenterRC& center, St_PrintLayout& layout)
{
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    // With bAllGJ off and no valid current member, the run stays empty and no data page is made.
    std::vector<std::int32_t> run;
    if (printSet.bAllGJ) {
        run = RunList(layout, printSet);
    } else if (const auto current = CurrentMember(center)) {
        // The current member prints its data whatever its type's flag says.
        run.push_back(*current);
    }

    // At least one row per page, so that every page shows something and lines progress.
    const std::int64_t C = std::max<std::int64_t>(static_cast<std::int64_t>(layout.geometry.nLinesPerPage) - 1, 1);
    const std::int64_t nTitleRows = std::max(layout.geometry.nTitleRows, 0);

    // nNext is the member being placed; resume, when set, says that member continues on the next
    // page from a given line and dot count.
    std::size_t nNext = 0;
    std::optional<St_Resume> resume;
    while (nNext < run.size()) {
        St_PrintPageItemInfo page = EmptyDataPage();
        std::int64_t used = 0;
        while (nNext < run.size() && used < C) {
            const std::int32_t nGJIndex = run[nNext];
            const St_GJData& member = center.vecGJData[static_cast<std::size_t>(nGJIndex)];
            const std::vector<St_LineData>& lines = member.vecMergedLines;

            St_PrintDataItem part;
            part.nDataGJIndex = nGJIndex;
            std::size_t nLine = 0;
            if (resume) {
                // A resumed part has no title block; it is always the page's first part.
                part.bContinued = true;
                page.bGJStart = false;
                nLine = resume->nLine;
            } else {
                // The title block moves to the next page with its member, except on an empty
                // page: there it is placed even when it fills the page.
                if (!page.vecDataItem.empty() && used + nTitleRows >= C)
                    break;
                used += nTitleRows;
            }

            std::optional<St_Resume> next;
            for (; nLine < lines.size() && used < C; ++nLine) {
                const std::int64_t nDots = static_cast<std::int64_t>(lines[nLine].vecPoints.size());
                // Only the first line of a continued part is shown partly, from its last
                // nRestPoints dots; every later line starts at its first dot.
                const bool bResumedLine = part.bContinued && part.vecLineIndex.empty();
                const std::int64_t nShown = bResumedLine ? resume->nRest : nDots;
                // A line with no dots takes no rows, but the blank row after it is still counted
                // when it is placed whole.
                const std::int64_t r = RowsFor(nShown);
                part.vecLineIndex.push_back(static_cast<std::int32_t>(nLine));
                if (bResumedLine)
                    part.nRestPoints = static_cast<std::int32_t>(nShown);
                if (used + r <= C) {
                    // Placed whole. When its rows fill the page exactly, the blank row after
                    // it has no room and the member goes on with its next line.
                    if (!bResumedLine)
                        part.vecLineWhole.push_back(true);
                    used = std::min(used + r + 1, C);
                } else {
                    // In the cut case each remaining row holds 3 dots. Example: C 10, 2 title
                    // rows, and a 40-dot line that needs 14 rows. 8 rows are left, so 24 dots show
                    // here and 16 resume on the next page, where they take 6 rows and leave used
                    // at 7. Because r exceeds the rows left, the rest is always at least one dot.
                    const std::int64_t nCut = 3 * (C - used);
                    part.nCutPoints = static_cast<std::int32_t>(nCut);
                    part.bCut = true;
                    // A resumed line gets no vecLineWhole entry, so on a continued part that
                    // vector has one entry fewer than vecLineIndex.
                    if (!bResumedLine)
                        part.vecLineWhole.push_back(false);
                    used = C;
                    next = St_Resume{nLine, nShown - nCut};
                    break;
                }
            }
            // When the page filled after a whole line, the member resumes at its next unplaced
            // line with all of its dots.
            if (!next && nLine < lines.size())
                next = St_Resume{nLine, static_cast<std::int64_t>(lines[nLine].vecPoints.size())};

            part.bWhole = !part.bContinued && !part.bCut;
            page.vecGJIndex.push_back(nGJIndex);
            page.vecDataItem.push_back(std::move(part));
            ++page.nGJCount;
            // A pending resume ends the page, which is why a continued part is always the first
            // part of the next page; otherwise the next member is tried in the rows left.
            resume = next;
            if (resume)
                break;
            ++nNext;
        }
        // Each pass appends at least one part, even when a title block alone fills the page, so
        // the outer loop always advances.
        AppendPage(layout, std::move(page));
    }
}

// A settings file may hold any size: below 4 points a printout cannot be read, and above 72
// points not even one table cell fits a page.
constexpr int kSmallestPrintPoints = 4;
constexpr int kLargestPrintPoints = 72;

// Clamps the point size to 4..72 and returns tenths of a point: 12 gives 120, 100 gives 720, and 0
// gives 40.
int PrintFontTenths(int nPoints)
{
    return std::clamp(nPoints, kSmallestPrintPoints, kLargestPrintPoints) * 10;
}

}  // namespace

bool IsDetectTypePrinted(const St_PrintSetInfo& printSet, int nDetectType)
{
    // Any other detection type is never printed, matching PaginatePages, which puts such members
    // in no list.
    switch (nDetectType) {
    case DETECT_ORDINARY:
        return printSet.bNormalTest;
    case DETECT_PROFILE:
        return printSet.bProfileTest;
    case DETECT_GRID:
        return printSet.bGridTest;
    case DETECT_WAVEFORM:
        return printSet.bFineTest;
    default:
        return false;
    }
}

const St_PrintPageItemInfo* St_PrintLayout::Page(int nPageNo) const
{
    // Page N normally sits at index N - 1 because AppendPage numbers pages by position; otherwise
    // the pages are searched by number, and a number that is absent gives null.
    if (nPageNo >= 1 && nPageNo <= PageCount() && arrPageItem[static_cast<std::size_t>(nPageNo - 1)].nPageNo == nPageNo)
        return &arrPageItem[static_cast<std::size_t>(nPageNo - 1)];
    for (const St_PrintPageItemInfo& page : arrPageItem) {
        if (page.nPageNo == nPageNo)
            return &page;
    }
    return nullptr;
}

St_Font PrintTitleFont(const St_PrintSetInfo& printSet)
{
    return St_Font{printSet.strTitleFont, PrintFontTenths(printSet.nTitleFontSize), 0};
}

St_Font PrintHeaderFooterFont(const St_PrintSetInfo& printSet)
{
    return St_Font{printSet.strHeaderFooterFont, PrintFontTenths(printSet.nHeadetFooterFontSize), 0};
}

int TitleInfoRows(const St_PrintSetInfo& printSet)
{
    // For example, 7 title items give 3 rows and none give 0.
    return static_cast<int>((printSet.strTitleInfo.size() + 2) / 3);
}

St_PrintGeometry ComputePrintGeometry(const St_PrintSetInfo& printSet, int nDeviceWidth, int nDeviceHeight,
                                      int nHeaderFooterLineHeight, int nTitleLineHeight)
{
    St_PrintGeometry geometry;
    // Settings are in millimetres, and times 10 they are in 0.1 mm, so the scales are device units
    // per 0.1 mm. Example: 210 mm across 4960 units gives 2100 and a scale of about 2.36, and a 20
    // mm left margin then becomes 472.
    const float fPageWidth = static_cast<float>(printSet.nPageWidth) * 10.0f;
    const float fPageHeight = static_cast<float>(printSet.nPageHigh) * 10.0f;
    geometry.fScaleX = static_cast<float>(nDeviceWidth) / fPageWidth;
    geometry.fScaleY = static_cast<float>(nDeviceHeight) / fPageHeight;
    const float fScaleX = geometry.fScaleX;
    const float fScaleY = geometry.fScaleY;

    St_Rect& area = geometry.rcPrintArea;
    area.left = TruncateToDevice(static_cast<float>(printSet.nLeftMargin) * 10.0f * fScaleX);
    area.top = TruncateToDevice(static_cast<float>(printSet.nTopMargin) * 10.0f * fScaleY);
    area.right = TruncateToDevice((fPageWidth - static_cast<float>(printSet.nRightMargin) * 10.0f) * fScaleX);
    area.bottom = TruncateToDevice((fPageHeight - static_cast<float>(printSet.nBottomMargin) * 10.0f) * fScaleY);
    geometry.rcContent = area;

    // Bands are cut from the print area in this order: page number at the bottom, header at the
    // top, then the footer above whatever content bottom the page number left. The footer must
    // therefore come after the page number.
    if (printSet.bPrintPageNum) {
        const int nTop = TruncateToDevice(static_cast<float>(area.bottom) -
                                          static_cast<float>(nHeaderFooterLineHeight) * fScaleY);
        geometry.rcPageNum = {area.left, nTop, area.right, area.bottom};
        // 15 units separate the content from the page number, and 20 units separate it from the
        // footer.
        geometry.rcContent.bottom = geometry.rcPageNum.top - 15;
    }
    if (printSet.bPrintHeader) {
        const int nBottom = TruncateToDevice(static_cast<float>(printSet.nHeaderHigh) * 10.0f * fScaleY +
                                             static_cast<float>(area.top));
        geometry.rcHeader = {area.left, area.top, area.right, nBottom};
        geometry.rcContent.top = geometry.rcHeader.bottom;
    }
    if (printSet.bPrintFooter) {
        const int nTop = TruncateToDevice(static_cast<float>(geometry.rcContent.bottom) -
                                          static_cast<float>(printSet.nFooterHigh) * 10.0f * fScaleY);
        geometry.rcFooter = {area.left, nTop, area.right, geometry.rcContent.bottom};
        geometry.rcContent.bottom = geometry.rcFooter.top - 20;
    }

    geometry.nTitleRows = TitleInfoRows(printSet);
    geometry.nLineHeight = nTitleLineHeight;
    // Each text line takes the title line height plus 10 units; for example, a content height of
    // 3000 at a pitch of 60 gives 50 lines. A non-positive pitch gives 0 lines.
    const std::int64_t nPitch = static_cast<std::int64_t>(nTitleLineHeight) + 10;
    const std::int64_t nHeight =
        static_cast<std::int64_t>(geometry.rcContent.bottom) - static_cast<std::int64_t>(geometry.rcContent.top);
    geometry.nLinesPerPage = nPitch > 0 ? static_cast<int>(nHeight / nPitch) : 0;
    return geometry;
}

void PaginatePages(const CGJDataCenterRC& center, St_PrintLayout& layout)
{
    // Everything is cleared first, so a layout can be paginated again from scratch; members enter
    // their type lists by index in center order.
    layout.vecNormalGJ.clear();
    layout.vecProfileGJ.clear();
    layout.vecGridGJ.clear();
    layout.vecWaveGJ.clear();
    layout.arrPageItem.clear();
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
        const auto nGJIndex = static_cast<std::int32_t>(i);
        switch (center.vecGJData[i].nDetectType) {
        case DETECT_ORDINARY:
            layout.vecNormalGJ.push_back(nGJIndex);
            break;
        case DETECT_PROFILE:
            layout.vecProfileGJ.push_back(nGJIndex);
            break;
        case DETECT_GRID:
            layout.vecGridGJ.push_back(nGJIndex);
            break;
        case DETECT_WAVEFORM:
            layout.vecWaveGJ.push_back(nGJIndex);
            break;
        default:
            break;
        }
    }

    // The part flags only choose which parts exist; the order of the parts is fixed, and page
    // numbers run on from one part to the next.
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    if (printSet.bImage)
        AppendDiagramPages(center, layout);
    if (printSet.bTable)
        AppendTablePages(center, layout);
    if (printSet.bAcceptance)
        AppendAcceptancePage(center, layout);
    if (printSet.bData)
        AppendDataPages(center, layout);
}

St_PrintLayout PaginatePrint(ChartSurface& printer, int nDeviceWidth, int nDeviceHeight, const CGJDataCenterRC& center)
{
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    // Both fonts are measured on the printer surface itself, so the line heights are in the same
    // device units as nDeviceWidth and nDeviceHeight.
    int nHeaderFooterLineHeight = 0;
    {
        const CFontScope font(printer, PrintHeaderFooterFont(printSet));
        nHeaderFooterLineHeight = printer.TextLineHeight();
    }
    int nTitleLineHeight = 0;
    {
        const CFontScope font(printer, PrintTitleFont(printSet));
        nTitleLineHeight = printer.TextLineHeight();
    }

    St_PrintLayout layout;
    layout.geometry =
        ComputePrintGeometry(printSet, nDeviceWidth, nDeviceHeight, nHeaderFooterLineHeight, nTitleLineHeight);
    // Geometry has to come first, because PaginatePages reads nLinesPerPage and nTitleRows from
    // layout.geometry.
    PaginatePages(center, layout);
    return layout;
}

}  // namespace ferrolens
