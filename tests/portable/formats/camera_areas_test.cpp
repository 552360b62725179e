/*
 * Checks how a camera's JSON list of motion areas is read, completed and written back. Parsing
 * turns the first four elements into settings with both the camera's coordinates and preview
 * pixels, and a reply it refuses leaves the output at its defaults. EnsureEnabledArea then
 * switches on the first area if none is enabled, and FormatMotionAreas writes all four.
 * Sensitivity is kept as a level of a tenth of its value, which is why round trips here use
 * multiples of ten.
 */
#include "formats/camera_areas.h"

#include <gtest/gtest.h>

#include "portable/printers.h"

namespace lumora {
namespace {

constexpr Size kPreview{352, 288};
constexpr char kFullElement[] =
    R"({"ID":0,"Enabled":1,"Sensitivity":95,"Duration":7,"TargetSize":8,)"
    R"("Area":{"TopLeft":{"X":1000,"Y":5000},"BottomRight":{"X":9999,"Y":9999}}})";

// The name puts multibyte text in front of the data, so each reply built here also takes the
// parser through that.
std::string Reply(const std::string& elements) {
    return R"({"Response":{"Name":"大門","Data":{"RectangleAreas":[)" + elements + "]}}}";
}

LapiMotionAreas Parsed(const std::string& elements) {
    LapiMotionAreas areas;
    EXPECT_TRUE(ParseMotionAreas(Reply(elements), kPreview, areas)) << elements;
    return areas;
}

TEST(CameraAreas, TakesWhatEachOfTheFirstFourElementsSays) {
    // The fifth element is no object, which would spoil the reply among the first four, but it is
    // past what is read.
    const LapiMotionAreas areas = Parsed(kFullElement + std::string(R"(,
        {"Enabled":0,"Sensitivity":50,"Duration":4,"TargetSize":6,"Area":{"BottomRight":{"X":9999,"Y":4999}}},
        {"Enabled":true},
        {"Enabled":1,"Area":{"BottomRight":{"X":15}}},
        "not read")"));
    // Sensitivity 95 becomes level 9. On the 352 x 288 preview, X 1000 gives 35 and Y 5000 gives
    // 144.
    EXPECT_EQ(areas[0], (LapiMotionArea{9, true, 7, 8, {1000, 5000, 9999, 9999}, {35, 144, 352, 288}}));
    EXPECT_EQ(areas[1], (LapiMotionArea{5, false, 4, 6, {0, 0, 9999, 4999}, {0, 0, 352, 144}}));
    // Without an Area the default corners stay.
    EXPECT_EQ(areas[2], (LapiMotionArea{.enabled = true}));
    // In an Area that is there, missing coordinates count as 0. Preview positions are rounded to
    // the nearest pixel: X 15 is about 0.53 of a pixel and becomes 1.
    EXPECT_EQ(areas[3], (LapiMotionArea{.enabled = true, .corners = {0, 0, 15, 0}, .preview = {0, 0, 1, 0}}));
}

// The level is sensitivity divided by ten without rounding up, held within 0 to 10: 9 gives 0 and
// anything above 100 gives 10.
TEST(CameraAreas, LimitsTheLevel) {
    for (const auto& [sensitivity, level] :
         {std::pair{-500, 0}, {9, 0}, {70, 7}, {100, 10}, {INT32_MAX, 10}}) {
        EXPECT_EQ(Parsed(R"({"Enabled":1,"Sensitivity":)" + std::to_string(sensitivity) + "}")[0].level,
                  level);
    }
}

TEST(CameraAreas, ABadReplyChangesNothing) {
    // A valid element comes first, so a parser that stored results as it went would leave it
    // behind when the second one fails.
    const std::string good = kFullElement + std::string(",");
    std::vector<std::string> replies = {
        "[1]",
        "{}",
        R"({"Response":7})",
        R"({"Response":{"Data":"null"}})",
        R"({"Response":{"Data":{"RectangleAreas":{}}}})",
        Reply(good + "7"),
        Reply(good + R"({"Enabled":"yes"})"),
        Reply(good + R"({"Enabled":1,"Duration":4294967296})"),
        Reply(good + R"({"Enabled":1,"Sensitivity":1e300})"),
        Reply(good + R"({"Enabled":1,"Area":{"TopLeft":[0,0]}})"),
        Reply(good + std::string(100'000, '[') + std::string(100'000, ']')),
    };
    const std::string whole = Reply(kFullElement);
    // Adds each proper prefix of a valid reply, from the empty text to the one that lacks just the
    // last brace.
    for (size_t length = 0; length < whole.size(); ++length) replies.push_back(whole.substr(0, length));

    for (const std::string& reply : replies) {
        LapiMotionAreas areas;
        // The message is cut because the deeply nested reply is over 200,000 characters long.
        EXPECT_FALSE(ParseMotionAreas(reply, kPreview, areas)) << reply.substr(0, 300);
        EXPECT_EQ(areas, LapiMotionAreas());
    }
}

TEST(CameraAreas, SurvivesAnyOneWrongCharacter) {
    const std::string whole = Reply(kFullElement);
    for (size_t position = 0; position < whole.size(); ++position) {
        // The length is given because the list begins with a zero character, at which a plain C
        // string would end.
        for (const char wrong : std::string_view("\0\xFF\"\\{[]}-e9/,", 13)) {
            std::string reply = whole;
            reply[position] = wrong;
            LapiMotionAreas areas;
            // Some changes still leave valid JSON, such as another letter in the name. The rule is
            // therefore either success or untouched output, not failure.
            EXPECT_TRUE(ParseMotionAreas(reply, kPreview, areas) || areas == LapiMotionAreas()) << reply;
        }
    }
}

TEST(CameraAreas, TheWholePictureIsWatchedOnlyIfNothingElseIs) {
    LapiMotionAreas areas = Parsed(R"({"Enabled":0},{"Enabled":1})");
    EnsureEnabledArea(kPreview, areas);
    EXPECT_FALSE(areas[0].enabled);

    // Level and duration are replaced by 9 and 1 and the corners by the whole picture, while the
    // target size of 6 stays.
    areas = {LapiMotionArea{3, false, 5, 6, {1, 2, 3, 4}, {}}};
    EnsureEnabledArea(kPreview, areas);
    EXPECT_EQ(areas, (LapiMotionAreas{LapiMotionArea{9, true, 1, 6, {0, 0, 9999, 9999}, {0, 0, 352, 288}}}));
}

TEST(CameraAreas, DisabledAreasGoBackAsTheyCame) {
    const auto element = [](int id, bool enabled) {
        // The sensitivities are 0, 30, 60 and 90, since a value such as 95 would come back as 90.
        return R"({"ID":)" + std::to_string(id) + R"(,"Enabled":)" + std::to_string(enabled) +
               R"(,"Sensitivity":)" + std::to_string(id * 30) + R"(,"Duration":)" + std::to_string(id + 4) +
               R"(,"TargetSize":)" + std::to_string(id + 2) + R"(,"Area":{"TopLeft":{"X":)" +
               std::to_string(id) + R"(,"Y":20},"BottomRight":{"X":300,"Y":400}}})";
    };
    const std::string disabled = element(1, false) + ',' + element(2, false) + ',' + element(3, false);
    const auto body = [&](const std::string& first) {
        return R"({"Num":4,"RectangleAreas":[)" + first + ',' + disabled + "]}";
    };
    // With the first area disabled, that one alone is rewritten to watch everything. The other
    // three go back with the values they came with.
    for (const bool firstEnabled : {true, false}) {
        LapiMotionAreas areas = Parsed(element(0, firstEnabled) + ',' + disabled);
        EnsureEnabledArea(kPreview, areas);
        EXPECT_EQ(
            FormatMotionAreas(areas),
            body(firstEnabled ? element(0, true)
                              : R"({"ID":0,"Enabled":1,"Sensitivity":90,"Duration":1,"TargetSize":2,)"
                                R"("Area":{"TopLeft":{"X":0,"Y":0},"BottomRight":{"X":9999,"Y":9999}}})"));
    }
}

// IDs come from the position in the array and sensitivity is ten times the level, so the untouched
// areas, at the default level 9, give 90.
TEST(CameraAreas, WritesAllFour) {
    LapiMotionAreas areas{LapiMotionArea{10, true, 2, 3, {4, 5, 6, 7}, {}}};
    areas[1].level = 0;
    const std::string rest =
        R"(,"Duration":1,"TargetSize":1,"Area":{"TopLeft":{"X":0,"Y":0},"BottomRight":{"X":9999,"Y":9999}}})";
    EXPECT_EQ(
        FormatMotionAreas(areas),
        R"({"Num":4,"RectangleAreas":[{"ID":0,"Enabled":1,"Sensitivity":100,"Duration":2,"TargetSize":3,)"
        R"("Area":{"TopLeft":{"X":4,"Y":5},"BottomRight":{"X":6,"Y":7}}},)"
        R"({"ID":1,"Enabled":0,"Sensitivity":0)" +
            rest + R"(,{"ID":2,"Enabled":0,"Sensitivity":90)" + rest +
            R"(,{"ID":3,"Enabled":0,"Sensitivity":90)" + rest + "]}");
}

}  // namespace
}  // namespace lumora
