/*
 * Checks how answers for the motion dialog reach the detection engine, the ini file and the region
 * files, and how those are listed again. An answer names the camera once with RgnIndexCam and then
 * gives a region for each sensitivity level, whereas a listing repeats the camera in every
 * RgnIndex. A camera's region file is replaced as a whole once its records are known to be
 * complete, so several tests cut an answer short and compare the bytes before and after. Here,
 * regions select where motion is noticed.
 */
#include "formats/token_list.h"
#include "library/bridge.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr char kIni[] = "VideoMotionSet.ini";
constexpr char kFile[] = "VideoMotionMaskExt3.rgn";
constexpr char kOlderFile[] = "VideoMotionMask3.rgn";
constexpr Rect kLeft{40, 60, 80, 100}, kRight{240, 60, 280, 100};

class MotionBridge : public LibraryTest {
protected:
    static std::string Listed() {
        AddMotionDetectionCamera(2);
        return SettingsOf(kMotionDialog).Words();
    }

    static bool Sees(const Rect& object, int camera = 2) {
        // Each call starts from a reset engine and its own clock. Three empty frames, 1100 ms
        // apart, give the engine a still scene, and the result is that of the fourth frame, the
        // first to contain the object.
        ResetMotionDetection(camera);
        FakeTicks ticks(Library());
        const auto feed = [&](TestFrame frame) {
            ticks.Advance(1100);
            return MotionDetection(camera, frame.data(), 320, 240);
        };
        for (int i = 0; i < 3; ++i) feed(TestFrame());
        return feed(TestFrame().Paint(object));
    }
};

TEST_F(MotionBridge, AnAnswerSteersDetectionAndOutlivesTheLibrary) {
    EXPECT_THAT(Listed(),
                EndsWith("CamIndex 2 Cam 3 GrabCam 2 NoSetting 2 Sensitivity 2 8 LightDetection 2 0 "
                         "Denoisy 2 1 0 Apply 2 1 ApplyFilter 2 0 EnableGaussian 2 0 ApplyTurbo 2 0 "
                         "ApplyMinDur 2 0 MinDurSec 2 3 UserDefinedMode 2 0 MaxObjH 2 214 "
                         "MaxObjV 2 160 MinObjH 2 3 MinObjV 2 3"));
    for (const int camera : {1, 2}) {
        MotionDetectionOpen(camera, 0, 0);
        EXPECT_TRUE(Sees(kRight, camera));
    }

    // Written in the order and form of the listing, so the same text serves as the answer and as
    // the expected result.
    const std::string keys =
        "LightDetection 2 1 Denoisy 2 0 2 Apply 2 1 ApplyFilter 2 0 EnableGaussian 2 0 ApplyTurbo 2 0 "
        "ApplyMinDur 2 0 MinDurSec 2 7 UserDefinedMode 2 1 MaxObjH 2 200 MaxObjV 2 150 MinObjH 2 4 MinObjV 2 "
        "5";
    // Level 3 has no rectangles and level 11 lies past the last level kept, so neither is listed.
    // Level 7 covers columns 0 to 160, which takes in kLeft but not kRight. The camera lists hold
    // two digits for each camera: 01 and 02 are closed, and then 02 alone is opened again.
    ApplyAnswer(kMotionDialog,
                "RgnIndexCam 2 RgnIndex 3 RgnNo 0 RgnIndex 7 RgnNo 1 0 240 0 160 RgnIndex 10 RgnNo 1 0 9 0 9 "
                "RgnIndex 11 RgnNo 1 0 9 0 9 " +
                    keys + " NonStopClose 0102 NonStopOpen 02");
    EXPECT_FALSE(Sees(kRight, 1)) << "closed and not opened again";
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Listed(), EndsWith("GrabCam 2 RgnIndex 2 7 RgnNo 1 0 240 0 160 "
                                       "RgnIndex 2 10 RgnNo 1 0 9 0 9 Sensitivity 2 7 " +
                                       keys));
        EXPECT_TRUE(Sees(kLeft));
        EXPECT_FALSE(Sees(kRight));
        UnloadLibrary();
        MotionDetectionOpen(2, 0, 0);
    }
}

TEST_F(MotionBridge, ApplyIsStoredAndReportedButAlwaysListedAsOn) {
    ApplyAnswer(kMotionDialog, "Apply 2 0");
    // Starts at the opposite of the expected value, so that a call which writes nothing fails the
    // test.
    char on = 1;
    MotionDetectionGetState(2, &on);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(ReadIni(kIni, "Cam3", "Apply"), "0");
    EXPECT_THAT(Listed(), HasSubstr(" Apply 2 1 "));
}

TEST_F(MotionBridge, TheOldFileServesUntilTheNewOneIsComplete) {
    WriteLevelRecords(kFile, {{8, {{0, 0, 160, 240}}}});
    const Bytes old = ReadBytes(kFile);
    // While this handle is open the region file cannot be replaced. The stored size must then stay
    // too, because the old rectangles are measured in 360x288 and would be scaled wrongly under
    // 320x240.
    KernelHandle inUse = HoldOpen(kFile);
    WriteIni(kIni, "Cam3", {{"VideoSize", "360x288"}});
    // MinObjH for camera 5 stands between camera 2 and its level without changing whose level it
    // is, and it writes no VideoSize for Cam6. The closing RgnIndexCam 4 has no levels and leaves
    // an empty file.
    const std::string answer = "RgnIndexCam 2 MinObjH 5 3 RgnIndex 8 RgnNo 1 0 9 0 9 RgnIndexCam 4";
    ApplyAnswer(kMotionDialog, answer);
    EXPECT_EQ(ReadBytes(kFile), old);
    EXPECT_EQ(ReadIni(kIni, "Cam3", "VideoSize"), "360x288");

    inUse.reset();
    ApplyAnswer(kMotionDialog, answer);
    EXPECT_NE(ReadBytes(kFile), old);
    EXPECT_EQ(ReadIni(kIni, "Cam3", "VideoSize"), "320x240");
    EXPECT_EQ(ReadIni(kIni, "Cam6", "VideoSize"), kMissing);
    EXPECT_EQ(fs::file_size(DataFile("VideoMotionMaskExt5.rgn")), 0u);
}

TEST_F(MotionBridge, ACameraWhoseRecordsAreCutKeepsItsFile) {
    WriteLevelRecords(kFile, {{8, {{0, 0, 160, 240}}}, {10, {{0, 0, 10, 10}}}});
    const Bytes old = ReadBytes(kFile);
    // In the first answer camera 4 is complete, since another RgnIndexCam follows it, and its file
    // is written. Camera 2 is cut in all three: before its levels, between two levels, and within
    // the rectangle of level 10, which has three of its four edges.
    for (const std::string start : {
             "RgnIndexCam 4 RgnIndex 8 RgnNo 1 0 9 0 9 RgnIndexCam 2",
             "RgnIndexCam 2 RgnIndex 8 RgnNo 1 0 9 0 9",
             "RgnIndexCam 2 RgnIndex 8 RgnNo 1 0 9 0 9 RgnIndex 10 RgnNo 1 0 9",
         }) {
        Tokens answer(start + " null RgnIndex 9 RgnNo 1 0 9 0 9 NonStopOpen 02");
        char** tokens = answer.Array();
        tokens[Tokens(start).Count()] = nullptr;
        CVideoProcessData().QmData_Answer(std::string(kMotionDialog).data(), answer.Count(), tokens);
        EXPECT_EQ(ReadBytes(kFile), old) << start;
    }
    EXPECT_EQ(fs::file_size(DataFile("VideoMotionMaskExt5.rgn")), 8 + RegionDataBytes(1));

    // Two rectangles are announced and one is given, so the end of the tokens cuts the record just
    // as a null does.
    ApplyAnswer(kMotionDialog, "RgnIndexCam 2 RgnIndex 8 RgnNo 2 0 9 0 9");
    EXPECT_EQ(ReadBytes(kFile), old) << "cut by the count";
    ApplyAnswer(kMotionDialog, "RgnIndexCam 2");
    EXPECT_EQ(fs::file_size(DataFile(kFile)), 0u) << "whole, and without levels";
}

TEST_F(MotionBridge, OlderFilesAreConvertedAndDamagedOnesDeleted) {
    WriteIni(kIni, "Cam3", {{"VideoSize", "720x480"}});
    // The older levels 1, 2 and 3 become 2, 4 and 6. The size 720x480 counts as 360x240 and
    // fractions are dropped: 91 * 320 / 360 = 80.9 gives 80, and 181 gives 160. The listed
    // Sensitivity is the level with the largest area, here level 4 with 160 by 10.
    WriteLevelRecords(kOlderFile, {{1, {{0, 0, 91, 10}}}, {2, {{0, 10, 181, 20}}}, {3, {{0, 20, 10, 30}}}});
    EXPECT_THAT(Listed(), HasSubstr("RgnIndex 2 2 RgnNo 1 0 10 0 80 RgnIndex 2 4 RgnNo 1 10 20 0 160 "
                                    "RgnIndex 2 6 RgnNo 1 20 30 0 8 Sensitivity 2 4 "));

    WriteText(kFile, "short");
    EXPECT_THAT(Listed(), HasSubstr("GrabCam 2 Sensitivity 2 0 "));
    EXPECT_FALSE(fs::exists(DataFile(kFile)));

    // A level without rectangles makes the file count as damaged, so it is deleted, although what
    // was read from it is still listed, level 7 without a RgnNo.
    WriteLevelRecords(kFile, {{3, {{0, 0, 10, 10}}}, {7, {}}});
    EXPECT_THAT(Listed(), HasSubstr("RgnIndex 2 3 RgnNo 1 0 10 0 8 RgnIndex 2 7 Sensitivity 2 3 "));
    EXPECT_FALSE(fs::exists(DataFile(kFile)));
}

}  // namespace
}  // namespace lumora::test
