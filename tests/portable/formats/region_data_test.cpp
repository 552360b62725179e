/*
 * Damages well-formed region blocks and level records at chosen offsets and checks how much is
 * still read. A block has 36 bytes ahead of its rectangles, with its size at offset 0 and the
 * count at 12, then 16 bytes per rectangle. A level record is a level followed by such a block.
 */
#include "formats/region_data.h"

#include <gmock/gmock.h>

#include "portable/printers.h"

namespace lumora {
namespace {

const RectList kRects = {{0, 0, 10, 5}, {20, 0, 30, 5}, {-3, 5, 8, 9}};

Bytes Block() {
    Bytes bytes;
    AppendRegionBlock(bytes, kRects);
    return bytes;
}

void Poke(Bytes& bytes, size_t offset, int32_t value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
}

std::optional<RectList> Read(const Bytes& bytes) {
    ByteReader reader(bytes);
    return ReadRegionBlock(reader);
}

TEST(RegionBlock, ATruncatedBlockGivesTheWholeRectanglesThatAreThere) {
    const Bytes block = Block();
    for (size_t length = 4; length <= block.size(); ++length) {
        // For example, 51 bytes give no rectangle and 52 give one.
        const size_t whole = length < 36 ? 0 : (length - 36) / 16;
        EXPECT_EQ(Read({block.begin(), block.begin() + length}),
                  RectList(kRects.begin(), kRects.begin() + whole));
    }
    // Three bytes cannot hold the size, which is a failure and not an empty list.
    EXPECT_EQ(Read({80, 0, 0}), std::nullopt);
}

TEST(RegionBlock, TheCountNeverReachesPastTheData) {
    for (const auto& [count, expected] : {std::pair{2, 2u}, {4, 3u}, {INT32_MAX, 3u}, {-1, 3u}}) {
        Bytes block = Block();
        Poke(block, 12, count);
        // The added bytes could hold four more rectangles but lie outside the block's stated size,
        // so a count too high or negative still gives three.
        block.resize(block.size() + 64);
        EXPECT_EQ(Read(block)->size(), expected) << count;
    }
}

TEST(RegionBlock, TheSizeMustBeInRange) {
    for (const auto& [size, valid] :
         {std::pair{-1, false}, {32, false}, {33, true}, {307'199, true}, {307'200, false}}) {
        Bytes block = Block();
        Poke(block, 0, size);
        EXPECT_EQ(Read(block).has_value(), valid) << size;
    }
}

TEST(LevelRecords, ReadingEndsAtABadLevelABadSizeOrTheLastRecord) {
    const auto file = [](std::initializer_list<int> levels) {
        Bytes bytes;
        for (const int level : levels) AppendLevelRecord(bytes, level, kRects);
        return bytes;
    };
    EXPECT_THAT(ParseLevelRecords(file({0, 10}), 10).records,
                testing::ElementsAre(LevelRecord{0, kRects}, LevelRecord{10, kRects}));
    // Level 6 is above the limit of 5 and ends the reading, so the valid 3 after it is not
    // reached.
    EXPECT_EQ(ParseLevelRecords(file({2, 6, 3}), 5).records.size(), 1u);
    // A limit of 5 allows the six levels 0 to 5, and no more records than that are read.
    EXPECT_EQ(ParseLevelRecords(file({1, 1, 1, 1, 1, 1, 1}), 5).records.size(), 6u);

    Bytes damaged = file({3, 7, 8});
    // The second record starts after a third of the bytes, and its size follows the four-byte
    // level. A size of 20 is below the least valid 33.
    Poke(damaged, damaged.size() / 3 + 4, 20);
    const LevelRecords levels = ParseLevelRecords(damaged, 10);
    EXPECT_EQ(levels.records.size(), 1u);
    EXPECT_EQ(levels.damagedLevel, 7);
}

}  // namespace
}  // namespace lumora
