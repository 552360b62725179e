/*
 * Covers what the bridge does alike for its dialogs: recognising names, refusing malformed
 * answers, and building the token lists for camera analysis. InitDlg hands back a count and an
 * array of tokens, and QmData_Answer takes the same pair. Names and answers are passed as writable
 * char pointers, hence the copies into strings. The last test builds lists on two threads while a
 * third keeps changing a name that goes into them.
 */
#include "library/bridge.h"

#include <thread>

#include "formats/token_list.h"

namespace lumora::test {
namespace {

using Bridge = LibraryTest;

TEST_F(Bridge, KnowsSixNamesExactly) {
    CVideoProcessData bridge;
    for (std::string name :
         {kMaskDialog, kSceneDialog, kMotionDialog, kHeatmapDialog, kIpcvaDialog, kIpcvaSettingDialog}) {
        EXPECT_EQ(bridge.QmData_IsDialog(name.data()), 1) << name;
        EXPECT_GT(SettingsOf(name).Count(), 0) << name;
        // The comparison respects case, so changing the last letter to a capital is enough to make
        // the name unknown.
        name.back() = 'G';
        EXPECT_EQ(bridge.QmData_IsDialog(name.data()), 0) << name;
        EXPECT_EQ(SettingsOf(name).Count(), 0) << name;
    }
}

TEST_F(Bridge, MalformedAnswersChangeNothing) {
    CVideoProcessData bridge;
    int count = -1;
    char** tokens = nullptr;
    // A null name still yields a usable empty list: the count goes from -1 to 0 and the array
    // pointer is set.
    bridge.InitDlg(nullptr, count, tokens, 0, 0, 0);
    EXPECT_TRUE(count == 0 && tokens);
    EXPECT_EQ(bridge.QmData_IsDialog(nullptr), 0);

    Tokens valid("Blur 0 1 Apply 0 1 DelayTime 0 9");
    bridge.QmData_Answer(nullptr, valid.Count(), valid.Array());
    ApplyAnswer(kIpcvaDialog, valid);
    for (std::string name : {kMaskDialog, kSceneDialog, kMotionDialog, kHeatmapDialog}) {
        char* nulls[3] = {};
        bridge.QmData_Answer(name.data(), 3, nulls);
        bridge.QmData_Answer(name.data(), 3, nullptr);
        bridge.QmData_Answer(name.data(), -1, valid.Array());
        // Each text lacks at least one value that its key needs. The first announces 2147483647
        // rectangles, and four edges for each of them would overflow a 32-bit count.
        for (const char* cut : {"RgnIndex 0 RgnNo 2147483647 0 9 0 9", "RgnIndex 0 RgnNo 1 0 9 0", "RgnIndex",
                                "Blur 0", "Denoisy 0 1", "IoAlarm 0 1 2", "WavePath", "NonStopOpen"})
            ApplyAnswer(name, cut);
    }
    // Not one file may have appeared, which shows that nothing was stored for any of these
    // answers.
    for (const auto& entry : fs::recursive_directory_iterator(DataFile("")))
        EXPECT_TRUE(entry.is_directory()) << entry.path();
}

TEST_F(Bridge, ListsTheDeclaredIpCamerasWithTheirWholeNames) {
    std::string name(255, 'n');
    VideoProcessSetCameraName(63, name.data());
    // Added out of order to show that the listing sorts by number. After camera 2 is removed, the
    // first one left, 5, is also the one selected by GrabCam.
    for (const int camera : {63, 2, 5}) Add_IPCVA_Camera(camera);
    Remove_IPCVA_Camera(2);
    EXPECT_THAT(SettingsOf(kIpcvaDialog).texts,
                testing::ElementsAre("IniPath", testing::StartsWith(ExeFolder().string()), "CamIndex", "5",
                                     "Cam 6", "CamIndex", "63", name, "GrabCam", "5"));

    Open_IPCVA_Setting_Camera(9);
    // A number past the last camera is handed back and the earlier choice, 9, stays.
    EXPECT_EQ(Open_IPCVA_Setting_Camera(64), 64);
    EXPECT_EQ(SettingsOf(kIpcvaSettingDialog).Words(), "VideoH 320 VideoV 240 GrabCam 9");
}

// A host should build one list at a time; one that does not must still live.
TEST_F(Bridge, ListsBuiltOnSeveralThreadsAtOnceLeaveTheProcessWhole) {
    constexpr int kTimes = 3000;
    const std::string longName(255, 'n');
    Add_IPCVA_Camera(5);
    std::atomic<int> cut = 0;
    const auto build = [&] {
        for (int i = 0; i < kTimes; ++i) {
            int count = -1;
            char** tokens = nullptr;
            CVideoProcessData().InitDlg(std::string(kIpcvaDialog).data(), count, tokens, 0, 0, 0);
            // One camera gives seven tokens: IniPath and its path, CamIndex with number and name,
            // GrabCam with its number. The tokens themselves are not read here, just their count.
            cut += count != 7;
        }
    };
    const auto rename = [&] {
        // The name jumps between 255 characters and five, so a list measured with one and filled
        // with the other would break. The last round, 2999, is odd and leaves "short".
        for (int i = 0; i < kTimes; ++i) VideoProcessSetCameraName(5, i % 2 ? "short" : longName.c_str());
    };
    for (std::thread& thread : std::array{std::thread(build), std::thread(build), std::thread(rename)})
        thread.join();
    EXPECT_EQ(cut, 0);
    EXPECT_THAT(SettingsOf(kIpcvaDialog).Words(), testing::EndsWith("CamIndex 5 short GrabCam 5"));
}

}  // namespace
}  // namespace lumora::test
