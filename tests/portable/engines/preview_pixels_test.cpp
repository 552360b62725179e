/*
 * Checks that YUY2 shrinking copies whole four-byte pixel pairs, here every second pair of rows 0
 * and 1.
 */
#include "engines/preview_pixels.h"

#include <gmock/gmock.h>

#include <numeric>

#include "base/bytes.h"

namespace lumora {
namespace {

TEST(PreviewPixels, SamplingPicksWholePairsWithinTheFrame) {
    Bytes source(8 * 3 * 2);
    std::iota(source.begin(), source.end(), 0);
    Bytes target(4 * 2 * 2);
    SampleYuy2(source.data(), {8, 3}, target.data(), {4, 2});
    EXPECT_THAT(target, testing::ElementsAre(0, 1, 2, 3, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27));

    const Bytes oddWidth{1, 2, 3, 4, 5, 6};
    SampleYuy2(oddWidth.data(), {3, 1}, target.data(), {8, 1});
    // Three pixels hold one whole pair, so even the last target byte comes from bytes 1 to 4.
    EXPECT_EQ(target.back(), 4);
}

}  // namespace
}  // namespace lumora
