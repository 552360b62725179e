/*
 * Checks the writer and reader of token lists, the arrays of C strings exchanged with a host.
 * Values are written and read back in the same order, each read moving on through the list.
 * Damaged lists must yield nothing or less rather than fail, and the writer's fixed array must
 * keep the previous list readable while a new one is built.
 */
#include "formats/token_list.h"

#include <gmock/gmock.h>

#include "portable/printers.h"
#include "portable/tokens.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

TEST(TokenList, WhatIsWrittenIsRead) {
    const std::string path(259, 'p');
    const RectList rects = {{20, 10, 80, 50}, {-1, 2, 3, 4}};
    TokenWriter writer;
    writer.Add("Key", -3, true, path);
    writer.AddRegionRects(rects);
    writer.AddCameraList(std::vector{0, 7, 63});
    EXPECT_EQ(Tokens(writer.Count(), writer.Tokens()).Words(),
              "Key -3 1 " + path + " RgnNo 2 10 50 20 80 2 4 -1 3 000763");

    TokenReader reader(writer.Count(), writer.Tokens());
    EXPECT_EQ(reader.Next(), "Key");
    EXPECT_EQ(reader.Ints<2>(), (std::array{-3, 1}));
    EXPECT_EQ(reader.Next(), path);
    EXPECT_EQ(reader.RegionRects(), rects);
    EXPECT_THAT(reader.CameraList(), ElementsAre(0, 7, 63));
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(TokenList, DamagedListsEndQuietly) {
    EXPECT_EQ(TokenReader(5, nullptr).Next(), std::nullopt);
    const char* nullToken[] = {nullptr};
    EXPECT_EQ(TokenReader(-1, nullToken).Next(), std::nullopt);
    EXPECT_EQ(TokenReader(1, nullToken).Next(), std::nullopt);

    // Each read uses up what it refuses, so the next starts behind it. Camera 64 is out of range,
    // and the camera list drops 64 and 99 but takes the single last digit as 7. A negative count
    // gives an empty list, while one larger than the tokens left fails and ends the list.
    Tokens list = "64 Other 0564997 RgnNo -4 RgnNo 2147483647 1 2 3 4";
    TokenReader reader(list.Count(), list.Array());
    EXPECT_EQ(reader.Camera(), std::nullopt);
    EXPECT_EQ(reader.RegionRects(), std::nullopt);
    EXPECT_THAT(reader.CameraList(), ElementsAre(5, 7));
    EXPECT_EQ(reader.RegionRects(), RectList());
    EXPECT_EQ(reader.RegionRects(), std::nullopt);
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(TokenList, AFullListEndsAtItsCapacity) {
    TokenWriter writer;
    // Fetched before anything is added, so the checks below also show that the array does not move
    // as it fills. The last ten additions are dropped.
    char** const tokens = writer.Tokens();
    for (int i = 0; i < 80'010; ++i) writer.Add(i);
    EXPECT_EQ(writer.Count(), 80'000);
    EXPECT_STREQ(tokens[0], "0");
    EXPECT_STREQ(tokens[79'999], "79999");
}

// A host may still be reading a list, on another thread, while the next is built over it.
TEST(TokenList, AListStaysReadableWhileTheNextIsBuilt) {
    TokenWriter writer;
    const auto build = [&](const std::vector<std::string>& texts) {
        writer.Clear();
        for (const std::string& text : texts) writer.Add(text);
        // Copies the pointers and not the texts, so reading them later touches the writer's own
        // memory.
        return std::vector<const char*>(writer.Tokens(), writer.Tokens() + texts.size());
    };
    const auto read = [](const std::vector<const char*>& tokens) {
        return std::vector<std::string>(tokens.begin(), tokens.end());
    };
    const std::string name(255, 'n');
    const auto first = build({name, "b", "c"});
    const auto second = build({name + 'x'});
    EXPECT_THAT(read(first), ElementsAre(name, "b", "c"));
    // The second list has one token, so this slot still shows the first list, which is kept for
    // one more build.
    EXPECT_EQ(writer.Tokens()[2], std::string_view("c"));

    build({});
    EXPECT_THAT(read(second), ElementsAre(name + 'x'));
    // Now the first list is released, and its slots hold an empty text instead of a stale pointer.
    EXPECT_EQ(writer.Tokens()[2], std::string_view()) << "no slot points at a list that is gone";
}

}  // namespace
}  // namespace lumora::test
