/*
 * Fills the chart style for a target. The St_ChartStyle defaults with the titles set here serve
 * Bitmap unchanged, Print enlarges marks, limit lines and wave dashes, and Window swaps titles,
 * label rounding and pens.
 */
#include "charts/ChartStyle.h"

#include "text/UiText.h"

namespace ferrolens {

St_ChartStyle ChartStyleFor(ChartTarget eTarget)
{
    St_ChartStyle style;
    style.eTarget = eTarget;
    // Titles pass through UiText with the "Chart" context; the Window case replaces several of
    // them with its own wordings.
    style.strThicknessTitle = UiText("Chart", "Thickness (mm)");
    // Chinese in both editions: the instrument's printouts carry it so.
    style.strProfileTitle = "测距（mm）";
    style.strGridXTitle = UiText("Chart", "X Position(mm)");
    style.strGridYTitle = UiText("Chart", "Y Position(mm)");
    style.strWaveTitle = UiText("Chart", "Ranging");
    switch (eTarget) {
    case ChartTarget::Bitmap:
        break;
    case ChartTarget::Print:
        style.nMarkRadius = 30;
        style.nLimitLineWidth = 3;
        style.nWaveDashes = 20;
        style.nWaveSpacingOffset = 90;
        break;
    case ChartTarget::Window:
        // The window draws members without lines too, and LocateChartDots follows this setting.
        style.bSkipMemberWithoutLines = false;
        style.strThicknessTitle = UiText("Chart", "Thickness(mm)");
        style.strProfileTitle = UiText("Chart", "Test Distance(mm)");
        style.bProfileLabelsRoundAfterAdding = true;
        style.strGridXTitle = UiText("Chart", "X-direction position ");
        style.strGridYTitle = UiText("Chart", "Y-direction position ");
        style.bGridOwnAxisPen = false;
        style.strWaveTitle = UiText("Chart", "Test Distance(mm)");
        style.nWaveDashes = 7;
        style.nWaveSpacingOffset = 30;
        style.bWaveLabelBackgrounds = true;
        break;
    }
    return style;
}

St_Font ChartLabelFont()
{
    // The two fonts differ only in their third value; ChartUpwardFont is the one the thickness
    // title is drawn with.
    return St_Font{"Arial", 80, 0};
}

St_Font ChartUpwardFont()
{
    return St_Font{"Arial", 80, 900};
}

}  // namespace ferrolens
