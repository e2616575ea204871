#include "evaluation/Evaluation.h"

namespace ferrolens {

void EvaluateDataCenter(CGJDataCenterRC& center)
{
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
        St_GJData& member = center.vecGJData[i];
        TrimTailPoints(member);
        // CalcQualifiedDots sets every deviation and spacing exactly as CalcDeviation does;
        // a separate pass would only walk a large job's million dots once more.
        CalcQualifiedDots(center, member);
        BuildDirectionPoints(center, static_cast<int>(i));
        // Each member's figures are its own, so they are taken while its dots are still
        // in the cache rather than in a second walk over the whole job.
        CalcStatistics(member);
    }
}

}  // namespace ferrolens
