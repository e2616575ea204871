/*
 * Turns a direction's qualified dots into a percentage and passes it at 90 %; for example, 27 of
 * 30 dots gives 90 and passes.
 */
#include "evaluation/Evaluation.h"

namespace ferrolens {

float CalcQualifiedRate(const St_GJResult& result, std::size_t nDots)
{
    if (nDots == 0)
        return 0.0f;
    return static_cast<float>(result.nQualifiedDots) / static_cast<float>(nDots) * 100.0f;
}

bool IsDirectionQualified(const St_GJResult& result, std::size_t nDots)
{
    return nDots != 0 && CalcQualifiedRate(result, nDots) >= 90.0f;
}

}  // namespace ferrolens
