#pragma once

#include "charts/ChartSurface.h"
#include "model/GJDataCenterRC.h"
#include "output/PrintPagination.h"

namespace ferrolens {

// The lot acceptance page of a printout, in the body of the page: a heading, the verdict of
// each member class for the lot the page lists, the cover distribution of each class, what a
// resampled class needs next, and the rule and the quantile the figures follow. Drawn in the
// title font; the verdict cells are tinted, their words alone carry the verdict.
void DrawAcceptancePage(ChartSurface& surface, const St_PrintLayout& layout, const CGJDataCenterRC& center,
                        const St_PrintPageItemInfo& page);

}  // namespace ferrolens
