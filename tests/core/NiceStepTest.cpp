/*
 * Checks that NiceStep returns the smallest step from the 1, 2, 5 times a power of ten series that
 * is at least the minimum and a multiple of the given base. For example, 3.0 gives 5, and 11.0 in
 * multiples of 50 gives 50. Zero, negative and NaN minima fall back to 1.
 */
#include "charts/NiceStep.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ferrolens {
namespace {

TEST(NiceStepTest, TheSmallestRoundStepThatIsLongEnough)
{
    struct Case {
        double fMinimum;
        std::int64_t nMultipleOf;
        std::int64_t nExpected;
    };
    const Case cases[] = {
        {0.0, 1, 1},   {-3.0, 1, 1},  {1.0, 1, 1},    {1.01, 1, 2},   {2.0, 1, 2},
        {3.0, 1, 5},   {7.5, 1, 10},  {11.0, 1, 20},  {499.0, 1, 500}, {501.0, 1, 1000},
        {0.5, 5, 5},   {6.0, 5, 10},  {11.0, 50, 50}, {std::nan(""), 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NiceStep(c.fMinimum, c.nMultipleOf), c.nExpected) << c.fMinimum << " in multiples of " << c.nMultipleOf;
    // Beyond any axis the step stays finite.
    EXPECT_GT(NiceStep(1e300), 0);
}

}  // namespace
}  // namespace ferrolens
