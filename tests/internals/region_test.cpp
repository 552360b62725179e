#include "platform/region.h"

#include "support/sandbox.h"

namespace lumora::test {
namespace {

TEST(Region, IsStoredByteForByteAsTheSystemGivesIt) {
    const Region region = Region::FromRects(RectList{{20, 5, 40, 30}, {0, 0, 30, 10}, {-4, 50, 2, 51}});
    Bytes system(GetRegionData(region.Handle(), 0, nullptr));
    GetRegionData(region.Handle(), system.size(), reinterpret_cast<RGNDATA*>(system.data()));

    Bytes ours;
    AppendRegionData(ours, region.Rects());
    EXPECT_EQ(ours, system);
}

TEST(Region, CopiesAreIndependentAndAbsentIsNotEmpty) {
    const Region square(Rect{0, 0, 10, 10});
    Region region;
    region.Subtract(square);
    EXPECT_FALSE(region);

    region = square;
    region.Subtract(square);
    EXPECT_TRUE(region && region.IsEmpty());
    EXPECT_EQ(square.Box(), (Rect{0, 0, 10, 10}));
}

}  // namespace
}  // namespace lumora::test
