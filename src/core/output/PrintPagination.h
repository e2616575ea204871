#pragma once

#include "charts/ChartSurface.h"
#include "model/GJDataCenterRC.h"
#include "settings/SettingsGroups.h"

#include <cstdint>
#include <vector>

namespace ferrolens {

// What a printout is made of: the page geometry worked out from the print settings and the
// printer's resolution, and one description per page in this order: member diagram pages,
// table pages, the lot acceptance page, data pages. Drawing a page needs nothing else besides
// the data center.

enum class EPrintPartType : std::int32_t { Diagram = 0, Table = 1, Data = 2, Acceptance = 3 };

// One member part on a data page.
struct St_PrintDataItem {
    std::int32_t nDataGJIndex = 0;
    std::vector<std::int32_t> vecLineIndex;  // indices into the member's vecMergedLines
    // The part is cut at the page end: the last listed line shows nCutPoints dots here,
    // counted from the first dot it shows on this page.
    std::int32_t nCutPoints = 0;
    // The part continues the member from the previous page: its first listed line shows its
    // last nRestPoints dots.
    std::int32_t nRestPoints = 0;
    bool bWhole = false;  // starts on this page and nothing of it is cut here
    std::vector<bool> vecLineWhole;  // per line placed as an ordinary line: whole or cut
    // Both ends of a part, kept apart because a part can continue a member and be cut at the
    // page end too (a line longer than a page). bWhole == !bContinued && !bCut.
    bool bContinued = false;  // no title block; the first line starts at its dot N - nRestPoints + 1
    bool bCut = false;        // the last listed line ends after nCutPoints dots

    friend bool operator==(const St_PrintDataItem&, const St_PrintDataItem&) = default;
};

struct St_PrintTableRow {
    std::int32_t nGJIndex = 0;
    bool bXRow = false;
    bool bYRow = false;

    friend bool operator==(const St_PrintTableRow&, const St_PrintTableRow&) = default;
};

// One page.
struct St_PrintPageItemInfo {
    std::int32_t nPageNo = 0;  // from 1, continuous over all parts
    std::int32_t nPartType = 0;  // EPrintPartType
    std::vector<std::int32_t> vecGJIndex;  // on the acceptance page: the members of the lot
    std::int32_t bFirstPage = 0;  // table pages: the page starts with the run's first member
    std::int32_t nGJCount = 0;
    std::vector<St_PrintTableRow> vecTableRow;
    std::vector<St_PrintDataItem> vecDataItem;  // parallel to vecGJIndex on data pages
    bool bGJStart = true;  // data pages: false when the page begins with a continued member
    std::int32_t nGJDetectType = 0;

    friend bool operator==(const St_PrintPageItemInfo&, const St_PrintPageItemInfo&) = default;
};

// Device units of the printer unless noted.
struct St_PrintGeometry {
    float fScaleX = 0;  // device units per 0.1 mm
    float fScaleY = 0;
    St_Rect rcPrintArea;
    St_Rect rcHeader;
    St_Rect rcFooter;
    St_Rect rcPageNum;
    St_Rect rcContent;
    int nTitleRows = 0;
    int nLineHeight = 0;
    int nLinesPerPage = 0;
};

struct St_PrintLayout {
    St_PrintGeometry geometry;
    std::vector<std::int32_t> vecNormalGJ;
    std::vector<std::int32_t> vecProfileGJ;
    std::vector<std::int32_t> vecGridGJ;
    std::vector<std::int32_t> vecWaveGJ;
    std::vector<St_PrintPageItemInfo> arrPageItem;

    int PageCount() const { return static_cast<int>(arrPageItem.size()); }
    // The description of page nPageNo (from 1), or null when there is none.
    const St_PrintPageItemInfo* Page(int nPageNo) const;
};

// The two point fonts of a printout, their sizes kept between 4 and 72 points whatever the
// settings hold.
St_Font PrintTitleFont(const St_PrintSetInfo& printSet);
St_Font PrintHeaderFooterFont(const St_PrintSetInfo& printSet);

// Whether the print settings choose members of this detection type (Ordinary bNormalTest,
// Profile bProfileTest, Grid bGridTest, Waveform bFineTest).
bool IsDetectTypePrinted(const St_PrintSetInfo& printSet, int nDetectType);

// Title-information rows: one per three items of strTitleInfo, rounded up.
int TitleInfoRows(const St_PrintSetInfo& printSet);

// The geometry of a page of nDeviceWidth x nDeviceHeight device units. The line heights are
// those of the header/footer font and of the title font (text height plus external leading).
St_PrintGeometry ComputePrintGeometry(const St_PrintSetInfo& printSet, int nDeviceWidth, int nDeviceHeight,
                                      int nHeaderFooterLineHeight, int nTitleLineHeight);

// The pages of all parts, numbered from 1, for the members of `center` sorted into the
// detection-type lists of `layout`, which it fills first.
void PaginatePages(const CGJDataCenterRC& center, St_PrintLayout& layout);

// Everything at once on the printer surface: measures the two fonts on it, computes the
// geometry and builds the pages. `center` must have been evaluated.
St_PrintLayout PaginatePrint(ChartSurface& printer, int nDeviceWidth, int nDeviceHeight, const CGJDataCenterRC& center);

}  // namespace ferrolens
