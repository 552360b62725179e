#include "formats/token_list.h"
#include "library/bridge.h"
#include "library/dialog_driver.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

using testing::EndsWith;

constexpr char kIni[] = "VideoHeatmapSet.ini";

class HeatmapBridge : public LibraryTest {
protected:
    static std::string Listed() {
        for (const int camera : {4, 70}) AddMotionHeatmapCamera(camera);
        return SettingsOf(kHeatmapDialog).Words();
    }
};

TEST_F(HeatmapBridge, AnAnswerIsListedAndOutlivesTheLibrary) {
    EXPECT_THAT(Listed(), EndsWith("CamIndex 4 Cam 5 GrabCam 4 Denoisy 4 1 0 Apply 4 1 ApplyTurbo 4 1 "
                                   "ApplyMinDur 4 0 MinDurSec 4 3 MaxObjH 4 214 MaxObjV 4 160 MinObjH 4 3 "
                                   "MinObjV 4 3"));
    const std::string keys =
        "Denoisy 4 0 2 Apply 4 1 ApplyTurbo 4 0 ApplyMinDur 4 1 MinDurSec 4 9 MaxObjH 4 99 MaxObjV 4 88 "
        "MinObjH 4 7 MinObjV 4 6";
    ApplyAnswer(kHeatmapDialog, keys + " Apply 4 0");
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Listed(), EndsWith(keys));
        UnloadLibrary();
    }
}

TEST_F(HeatmapBridge, AMinimumDurationDelaysTheReportFromTheNextOpening) {
    WriteIni(kIni, "Cam5", {{"DwellSecond", "1"}});  // keeps the visitor out of the background
    FakeTicks ticks(Library());
    TestFrame visited = TestFrame().Paint({100, 100, 140, 140});
    const auto feed = [&](TestFrame& frame, int afterMs) {
        ticks.Advance(afterMs);
        return MotionHeatmap(4, frame.data(), 320, 240) != 0;
    };
    const auto reopenAndVisit = [&] {
        MotionHeatmapClose(4);
        MotionHeatmapOpen(4, 0, 0);
        TestFrame quiet;
        for (int i = 0; i < 21; ++i) feed(quiet, 100);
        feed(visited, 100);
    };

    reopenAndVisit();
    ApplyAnswer(kHeatmapDialog, "ApplyMinDur 4 1 MinDurSec 4 3");
    EXPECT_TRUE(Eventually([&] { return feed(visited, 0); }));

    reopenAndVisit();
    int seconds = 0;
    EXPECT_TRUE(Eventually([&] {
        if (feed(visited, 0)) return true;
        ++seconds;
        return feed(visited, 1000);
    }));
    EXPECT_GT(seconds, 3);
}

TEST_F(HeatmapBridge, AnAnswerFollowsTheHostsFolderAndGuidUpToCamera95) {
    const fs::path folder = AppDataFolder() / "Heat";
    SetHeatmapFilePath(folder.string().c_str());
    SetCamGUID(95, {"{A-1}"});
    ApplyAnswer(kHeatmapDialog, "Apply 95 0 MinDurSec 4 8");

    EXPECT_EQ(ReadIni(folder / kIni, "{A-1}", "Apply"), "0");
    EXPECT_EQ(ReadIni(folder / kIni, "Cam5", "MinDurSec"), "8");
    EXPECT_THAT(Listed(), testing::HasSubstr("MinDurSec 4 8"));
    char on = 1;
    MotionHeatmapGetState(95, &on);
    EXPECT_EQ(on, 0);
}

}  // namespace
}  // namespace lumora::test
