#include "evaluation/Evaluation.h"

namespace ferrolens {

void EvaluateDataCenter(CGJDataCenterRC& center)
{
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
        St_GJData& member = center.vecGJData[i];
        TrimTailPoints(member);
        CalcDeviation(member);
        CalcQualifiedDots(center, member);
        BuildDirectionPoints(center, static_cast<int>(i));
    }
    CalcStatistics(center);
}

}  // namespace ferrolens
