#include "charts/ChartStyle.h"

namespace ferrolens {

St_ChartStyle ChartStyleFor(ChartTarget eTarget)
{
    St_ChartStyle style;
    style.eTarget = eTarget;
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
        style.bSkipMemberWithoutLines = false;
        style.strThicknessTitle = "Thickness(mm)";
        style.strProfileTitle = "Test Distance(mm)";
        style.bProfileLabelsRoundAfterAdding = true;
        style.strGridXTitle = "X-direction position ";
        style.strGridYTitle = "Y-direction position ";
        style.bGridOwnAxisPen = false;
        style.strWaveTitle = "Test Distance(mm)";
        style.nWaveDashes = 7;
        style.nWaveSpacingOffset = 30;
        style.bWaveLabelBackgrounds = true;
        break;
    }
    return style;
}

St_Font ChartLabelFont()
{
    return St_Font{"Arial", 80, 0};
}

St_Font ChartUpwardFont()
{
    return St_Font{"Arial", 80, 900};
}

}  // namespace ferrolens
