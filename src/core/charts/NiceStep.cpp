/*
 * Tries 1, 2, 5, 10, 20, 50 and so on in order and returns the first that fits. For example,
 * fMinimum 130 gives 200, and fMinimum 3 with nMultipleOf 4 skips 5 and 10 to give 20.
 */
#include "charts/NiceStep.h"

#include <cmath>
#include <initializer_list>

namespace ferrolens {

std::int64_t NiceStep(double fMinimum, std::int64_t nMultipleOf)
{
    if (std::isnan(fMinimum))
        fMinimum = 0.0;
    for (std::int64_t nDecade = 1;; nDecade *= 10)
        for (const std::int64_t nStep : {1, 2, 5}) {
            const std::int64_t nCandidate = nStep * nDecade;
            if (static_cast<double>(nCandidate) >= fMinimum && nCandidate % nMultipleOf == 0)
                return nCandidate;
            // Far beyond any axis: the largest step the loop reaches.
            if (nDecade > (std::int64_t{1} << 55))
                return nCandidate;
        }
}

}  // namespace ferrolens
