/*
 * Sends token answers for the mask dialog through the bridge and checks the result in the listing
 * built for the dialog, in frames passed through the masking call, and in the files on disk.
 * Camera 3 counts from zero in tokens and calls, but its ini section is Cam4 and its region file
 * carries a 4. Unloading the library makes the next listing depend on what was stored. Rectangles
 * travel in tokens as top, bottom, left, right, whereas Rect holds left, top, right, bottom.
 */
#include "formats/token_list.h"
#include "library/bridge.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

using testing::EndsWith;

constexpr int kCamera = 3;
constexpr char kIni[] = "VideoMaskSet.ini";
constexpr char kRedFile[] = "VideoMask4.rgn";

class MaskBridge : public LibraryTest {
protected:
    static std::string Listed() {
        AddMaskCamera(kCamera);
        return SettingsOf(kMaskDialog).Words();
    }

    static bool Hides(Point point) {
        TestFrame frame;
        VideoMaskingProcessLive(kCamera, frame.data(), 320, 240, 0);
        return frame.Luma(point.x, point.y) == 0;
    }

    static int CountOf(decltype(&VideoProtectionGetRectangle) query) {
        RECT *red, *black;
        int redCount, blackCount;
        query(kCamera, 320, 240, &red, &redCount, &black, &blackCount);
        return redCount;
    }
};

TEST_F(MaskBridge, AnAnswerMasksFramesAndOutlivesTheLibrary) {
    EXPECT_EQ(SettingsOf(kMaskDialog).Words(), "VideoH 320 VideoV 240 GrabCam 0");
    // Left by regions of an earlier size and layout, which the answer replaces.
    WriteIni(
        kIni, "Cam4",
        {{"VideoSize", "720x480"}, {"RTLFlag", "1"}, {"VideoSizeBlack", "720x480"}, {"RTLFlagBlack", "1"}});
    // Both red rectangles span rows 10 to 50, and their columns 20 to 60 and 40 to 80 overlap, so
    // the listing returns one rectangle with columns 20 to 80. The 0 listed ahead of its edges is
    // the layout flag, which was 1 in the file before.
    ApplyAnswer(kMaskDialog,
                "RgnIndex 3 RgnNo 2 10 50 20 60 10 50 40 80 RgnIndexBlack 3 RgnNo 1 200 240 0 320 "
                "RgnChange 3 ApplyProtection 3 1 Blur 3 1");
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Listed(),
                  "VideoH 320 VideoV 240 CamIndex 3 Cam 4 1 GrabCam 3 Blur 3 1 "
                  "RgnIndex 3 RgnNo 1 0 10 50 20 80 RgnIndexBlack 3 RgnNo 1 0 200 240 0 320");
        EXPECT_TRUE(Hides({70, 30}) && Hides({300, 220}) && !Hides({90, 30}));
        UnloadLibrary();
        VideoProtectionOpen(kCamera, 320, 240);
    }

    ApplyAnswer(kMaskDialog, "RgnIndex 3 RgnNo 0");
    EXPECT_TRUE(!Hides({70, 30}) && Hides({300, 220}));
    EXPECT_FALSE(fs::exists(DataFile(kRedFile)));

    ApplyAnswer(kMaskDialog, "ApplyProtection 3 0");
    EXPECT_FALSE(Hides({300, 220}));
    EXPECT_THAT(Listed(), testing::HasSubstr("CamIndex 3 Cam 4 0"));
}

TEST_F(MaskBridge, RectangleListsFollowEvenAnAnswerThatEndsEarly) {
    VideoProtectionOpen(kCamera, 320, 240);
    ApplyAnswer(kMaskDialog, "RgnIndex 3 RgnNo 1 0 10 0 10 ApplyProtection 3 1");
    EXPECT_EQ(CountOf(VideoProtectionGetRectangle), 1);
    EXPECT_EQ(CountOf(VideoProtectionGetRectangleEx), 1);

    // Camera 64 is one past the last and ends the answer there. Blur is therefore not stored, yet
    // the two rectangles read earlier already reach both queries.
    ApplyAnswer(kMaskDialog, "RgnIndex 3 RgnNo 2 0 10 0 10 20 30 0 10 RgnIndex 64 RgnNo 0 Blur 3 1");
    EXPECT_EQ(CountOf(VideoProtectionGetRectangle), 2);
    EXPECT_EQ(CountOf(VideoProtectionGetRectangleEx), 2);
    EXPECT_EQ(ReadIni(kIni, "Cam4", "Blur"), kMissing);
}

TEST_F(MaskBridge, ANullTokenEndsTheAnswerAndVoidsItsRecord) {
    ApplyAnswer(kMaskDialog, "RgnIndex 3 RgnNo 1 0 10 0 10 RgnChange 3");
    for (const std::string start : {"ApplyProtection 3", "RgnIndex 3 RgnNo", "RgnIndex 3 RgnNo 1 0 10 0"}) {
        Tokens answer(start + " null ApplyProtection 3 0");
        char** tokens = answer.Array();
        // The count of the start words is the index of the word "null", so that pointer is cleared
        // while the answer's count still covers what follows. Reading on would let the last
        // ApplyProtection switch the masks off.
        tokens[Tokens(start).Count()] = nullptr;
        CVideoProcessData().QmData_Answer(std::string(kMaskDialog).data(), answer.Count(), tokens);
        EXPECT_TRUE(Hides({5, 5}) && fs::exists(DataFile(kRedFile))) << start;
    }
}

TEST_F(MaskBridge, TextsAreStoredAsTheyComeUnlessTheyBreakTheLine) {
    // Blur for camera 64 is passed over without taking a value; otherwise it would swallow the
    // next word, Blur, and 007 would be lost.
    Tokens answer("Blur 64 Blur 3 007 Blur 3");
    answer.texts.push_back("1\r\n[Cam9]");
    ApplyAnswer(kMaskDialog, answer);
    EXPECT_EQ(ReadIni(kIni, "Cam4", "Blur"), "007");
}

TEST_F(MaskBridge, StoredRegionsComeInTheStandardFrameAndTheCurrentLayout) {
    // A size of 720x480 is scaled as 360x240, so column 90 becomes 80 and row 10 stays 10. Columns
    // are flipped when the stored flag differs from the current layout: 10 to 50 becomes 320 - 50
    // = 270 to 320 - 10 = 310. The listed flag remains the stored one.
    const struct {
        LANGID system;
        const char *size, *mirrored;
        Rect stored;
        const char* listed;
    } cases[] = {
        {LANG_ENGLISH, "360x288", "0", {82, 97, 360, 288}, "RgnNo 1 0 81 240 73 320"},
        {LANG_ENGLISH, "720x480", "0", {90, 10, 180, 20}, "RgnNo 1 0 10 20 80 160"},
        {LANG_ENGLISH, "320x240", "1", {10, 0, 50, 8}, "RgnNo 1 1 0 8 270 310"},
        {kHebrew, "320x240", "1", {10, 0, 50, 8}, "RgnNo 1 1 0 8 10 50"},
        {kHebrew, "320x240", "0", {10, 0, 50, 8}, "RgnNo 1 0 0 8 270 310"},
    };
    for (const auto& [system, size, mirrored, stored, listed] : cases) {
        UnloadLibrary();
        WriteIni(kIni, "Cam4", {{"VideoSize", size}, {"RTLFlag", mirrored}});
        WriteRegionBlock(kRedFile, {stored});
        const FakeSystemLanguage language(Library(), system);
        EXPECT_THAT(Listed(), EndsWith(listed));
    }

    WriteText(kRedFile, "damaged");
    EXPECT_THAT(Listed(), EndsWith("Blur 3 0"));
    EXPECT_FALSE(fs::exists(DataFile(kRedFile)));
}

}  // namespace
}  // namespace lumora::test
