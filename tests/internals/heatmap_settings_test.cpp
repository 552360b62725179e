#include "runtime/heatmap/heatmap_settings.h"

#include "internals/app_test.h"
#include "lumora/heatmap.h"

namespace lumora::test {
namespace {

constexpr char kIni[] = "VideoHeatmapSet.ini";

using HeatmapSettingsTest = AppTest;

TEST_F(HeatmapSettingsTest, AreaFilesNeedADrawingSizeAndAnEmptyRegionDeletesThem) {
    const HeatmapAreaFile areas{{320, 240}, {{1, 2, 3, 4}, {5, 6, 7, 8}}};
    ASSERT_TRUE(areas.Write(0));
    EXPECT_EQ(ReadBytes("Heatmap/VideoHeatmapSet0.dat").size(), 12 + RegionDataBytes(2));
    EXPECT_EQ(HeatmapAreaFile::Read(0).value().rects, areas.rects);

    HeatmapAreaFile{{0, 240}, areas.rects}.Write(0);
    EXPECT_FALSE(HeatmapAreaFile::Read(0));

    EXPECT_TRUE(HeatmapAreaFile{}.Write(0));
    EXPECT_FALSE(fs::exists(DataFile("Heatmap/VideoHeatmapSet0.dat")));
}

TEST_F(HeatmapSettingsTest, OnlyASafeGuidNamesTheSection) {
    const std::pair<std::string, std::string> cases[] = {
        {"{A-1}", "{A-1}"}, {std::string(40, 'x'), std::string(39, 'x')},
        {"", "Cam3"},       {"..\\up", "Cam3"},
        {"a/b", "Cam3"},    {"c:", "Cam3"},
        {"a]", "Cam3"},     {"a\nb", "Cam3"},
    };
    int mark = 0;
    for (const auto& [text, section] : cases) {
        CameraGuid guid{};
        text.copy(guid.text, sizeof(guid.text));
        SetCamGUID(2, guid);
        HeatmapDisplaySettings{.denominator = ++mark}.Write(2);
        EXPECT_EQ(ReadIni(kIni, section, "Denominator"), std::to_string(mark)) << text;
    }
}

}  // namespace
}  // namespace lumora::test
