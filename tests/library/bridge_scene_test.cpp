/*
 * Checks the scene change dialog's answers against the listing, the stored files and the alarm
 * that the engine raises when most of the picture is covered. The last camera, 63, is used
 * throughout, so its section and file carry the number 64. Unlike a motion region, an area given
 * here is left out of the watch. The listing shows the dialog's defaults, which differ from those
 * of an engine that has nothing stored.
 */
#include "formats/token_list.h"
#include "library/bridge.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

using testing::HasSubstr;

constexpr int kCamera = 63;
constexpr char kIni[] = "VideoSceneSet.ini";
constexpr char kFile[] = "VideoSceneMask64.rgn";

class SceneBridge : public LibraryTest {
protected:
    static std::string Listed() {
        AddSceneChangeCamera(kCamera);
        return SettingsOf(kSceneDialog).Words();
    }

    /// Whether covering the left three quarters of a steady scene raises an alarm.
    static bool NoticesCover() {
        FakeTicks ticks(Library());
        const auto watch = [&](TestFrame frame) {
            int state = 0;
            // The same picture is shown for eight seconds and the states are gathered, because an
            // alarm comes after a delay and may be reported in just one of the calls. DelayTime is
            // 3 in the answer below, well within that time.
            for (int second = 0; second < 8; ++second) {
                ticks.Advance(1001);
                state |= SceneChangeDetection(kCamera, frame.data(), 320, 240, nullptr);
            }
            return state != 0;
        };
        SceneChangeDetectionOpen(kCamera, 0, 0);
        EXPECT_FALSE(watch(TestFrame().Chequer(20)));
        const bool alarm = watch(TestFrame().Chequer(20).Paint({0, 0, 240, 240}, 100));
        SceneChangeDetectionClose(kCamera);
        return alarm;
    }
};

TEST_F(SceneBridge, AnAnswerSteersDetectionAndOutlivesTheLibrary) {
    EXPECT_EQ(Listed(),
              "VideoH 320 VideoV 240 CamIndex 63 Cam 64 GrabCam 63 ApplyFocus 63 1 ApplyView 63 1 "
              "Sensitivity 63 3 DelayTime 63 5 WaveAlarm 63 0 IoAlarm 63 0 0 0 NeverRecycle 63 0 "
              "LightChange 63 0 DisableAlarm 63 0 0 5 AlarmInterval 63 0 5 WavePath " +
                  (ExeFolder() / "VideoChangeSound.wav").string());
    EXPECT_FALSE(NoticesCover()) << "an engine's own default is off";

    // The path has 5 + 254 = 259 characters, which with its terminator fills MAX_PATH exactly. The
    // %s in it would show if the path were ever used as a format.
    const std::string keys =
        "ApplyFocus 63 0 ApplyView 63 1 Sensitivity 63 5 DelayTime 63 3 WaveAlarm 63 1 IoAlarm 63 1 2 15 "
        "NeverRecycle 63 1 LightChange 63 0 DisableAlarm 63 0 1 77 AlarmInterval 63 0 9 WavePath C:\\%s" +
        std::string(254, 'w');
    ApplyAnswer(kSceneDialog, keys);
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Listed(), testing::EndsWith("GrabCam 63 " + keys));
        char view = 9, focus = 9;
        SceneChangeGetState(kCamera, &view, &focus);
        EXPECT_TRUE(view == 1 && focus == 0);
        EXPECT_TRUE(NoticesCover());
        UnloadLibrary();
    }

    WriteIni(kIni, "Cam64", {{"VideoSize", "704x576"}});  // of an area that the answer replaces
    // The two rectangles join into columns 0 to 260, which hold the whole cover of columns 0 to
    // 240, so no alarm follows. Had the old size been kept, 260 would be listed as 236.
    ApplyAnswer(kSceneDialog, "RgnIndex 63 RgnNo 2 0 240 0 200 0 240 100 260");
    EXPECT_THAT(Listed(), HasSubstr("GrabCam 63 RgnIndex 63 RgnNo 1 0 240 0 260 ApplyFocus"));
    EXPECT_FALSE(NoticesCover());
    ApplyAnswer(kSceneDialog, "RgnIndex 63 RgnNo 0");
    EXPECT_TRUE(NoticesCover());
}

TEST_F(SceneBridge, AListOfAllCamerasIsOpenedAndClosedUnlessTheAnswerHasEnded) {
    // A closed camera leaves the flag untouched, so the 9 survives; an open one overwrites it.
    const auto isOpen = [] {
        char isNewAlarm = 9;
        SceneChangeDetection(kCamera, TestFrame().data(), 320, 240, &isNewAlarm);
        return isNewAlarm != 9;
    };
    std::string all;
    // Adding 100 and dropping the first digit pads to two digits: 107 becomes "07". The list has
    // 128 digits without separators.
    for (int camera = 0; camera < 64; ++camera) all += std::to_string(100 + camera).substr(1);

    ApplyAnswer(kSceneDialog, "NonStopOpen " + all);
    EXPECT_TRUE(isOpen());
    // Camera 70 does not exist and ends the answer, so the NonStopClose behind it is not carried
    // out.
    ApplyAnswer(kSceneDialog, "RgnIndex 70 RgnNo 0 NonStopClose " + all);
    EXPECT_TRUE(isOpen());
    ApplyAnswer(kSceneDialog, "NonStopClose " + all + " NonStopOpen 62");
    EXPECT_FALSE(isOpen());
}

TEST_F(SceneBridge, StoredValuesAreListedByTheBridgesOwnRules) {
    // The text "00" does not count as off, and "2s" is read up to its first letter. The size
    // 704x576 is scaled as 352x288 with fractions dropped: 12 * 320 / 352 = 10.9 gives 10, and 100
    // gives 90.
    WriteIni(kIni, "Cam64", {{"VideoSize", "704x576"}, {"ApplyFocus", "00"}, {"DelayTime", "2s"}});
    WriteRegionBlock(kFile, {{12, 13, 100, 100}});
    EXPECT_THAT(Listed(), HasSubstr("RgnNo 1 10 83 10 90 ApplyFocus 63 1 ApplyView 63 1 Sensitivity 63 3 "
                                    "DelayTime 63 2 "));

    WriteText(kFile, "damaged");
    EXPECT_THAT(Listed(), HasSubstr("GrabCam 63 ApplyFocus"));
    EXPECT_FALSE(fs::exists(DataFile(kFile)));
}

}  // namespace
}  // namespace lumora::test
