#pragma once

#include "charts/ChartSurface.h"

#include <string>

namespace ferrolens {

// Where a chart is drawn. Bitmap and Print share one family of charts that differ only by a
// few sizes; the graph window's twins differ in the details listed in St_ChartStyle.
enum class ChartTarget { Bitmap = 1, Print = 2, Window = 3 };

namespace chart_colors {
inline constexpr St_Color kBelowBand{205, 12, 46};     // crimson
inline constexpr St_Color kWithinBand{112, 57, 223};   // violet
inline constexpr St_Color kAboveBand{240, 235, 40};    // yellow
inline constexpr St_Color kJoinLine{51, 100, 244};     // blue
inline constexpr St_Color kDesignLine{38, 186, 242};   // sky blue
inline constexpr St_Color kLimitLine{244, 47, 36};     // red
inline constexpr St_Color kGridBar{0, 128, 255};       // azure
inline constexpr St_Color kWaveColumn{0, 0, 205};      // dark blue
inline constexpr St_Color kWaveBar{34, 139, 34};       // forest green
inline constexpr St_Color kBlack{0, 0, 0};
inline constexpr St_Color kLabelBackground{255, 255, 205};  // light yellow
inline constexpr St_Color kWhite{255, 255, 255};
}  // namespace chart_colors

// The sizes and words in which the chart families differ. The words are in the user's
// language (see UiText.h).
struct St_ChartStyle {
    ChartTarget eTarget = ChartTarget::Bitmap;
    int nMarkRadius = 5;
    int nLimitLineWidth = 1;
    bool bSkipMemberWithoutLines = true;
    std::string strThicknessTitle;
    std::string strProfileTitle;
    bool bProfileLabelsRoundAfterAdding = false;  // Window: (int)(i * step + yMin)
    std::string strGridXTitle;
    std::string strGridYTitle;
    bool bGridOwnAxisPen = true;
    std::string strWaveTitle;
    int nWaveDashes = 12;
    int nWaveSpacingOffset = 50;
    bool bWaveLabelBackgrounds = false;
};

St_ChartStyle ChartStyleFor(ChartTarget eTarget);

// Every chart's numbers and most titles: 8-point Arial; vertical titles run upwards.
St_Font ChartLabelFont();
St_Font ChartUpwardFont();

}  // namespace ferrolens
