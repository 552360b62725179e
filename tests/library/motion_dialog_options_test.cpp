#include "dialogs/pvd_mask_ids.h"
#include "library/motion_dialog.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

void ExpectStored(const std::string& section, IniValues values) {
    for (const auto& [key, value] : values)
        EXPECT_EQ(ReadIni(kMotionIni, section, key), value) << section << ' ' << key;
}

RECT BoxOf(HWND window) {
    RECT box;
    GetWindowRect(window, &box);
    return box;
}

/// Picks the siren, and notes whether it was checked.
bool g_sirenWasChecked;
BOOL WINAPI ChooseSiren(HMENU menu, UINT, int, int, int, HWND, const RECT*) {
    constexpr int kSiren = 32774;
    g_sirenWasChecked = GetMenuState(menu, kSiren, MF_BYCOMMAND) & MF_CHECKED;
    return kSiren;
}

class MotionDialogOptions : public LibraryTest {
protected:
    MotionDialogOptions() { WriteText(m_detector, ""); }
    ~MotionDialogOptions() override { fs::remove(m_detector); }

    const fs::path m_detector = ExeFolder() / "Obsidra.exe";
};

TEST_F(MotionDialogOptions, OkSavesTheEventsOfListedCamerasAndApplyAllCopiesThem) {
    WriteIni(kMotionIni, "Global", {{"IO_Module_No", "2"}, {"IO_Pin_No", "4"}});
    WriteIni(kMotionIni, "Cam2", {{"Car_Confidence", "77"}});
    AddMotionDetectionCamera2(0);
    MotionDialogDriver dialog(2);
    EXPECT_FALSE(dialog.IsEnabled(IDC_MOTION_PIN));
    for (const int box : {IDC_MOTION_EMAIL, IDC_MOTION_OUTPUT, IDC_MOTION_MAP}) dialog.Click(box);
    dialog.Select(IDC_MOTION_MODULE, 1);
    dialog.Select(IDC_MOTION_PIN, 3);
    dialog.Select(IDC_MOTION_PVD_TYPE, 1);
    dialog.Slide(IDC_MOTION_PVD_SENSITIVITY, 4);
    dialog.Select(IDC_MOTION_PVD_RECORD, 1);
    dialog.Screenshot("record-type-notice");
    EXPECT_THAT(dialog.DismissMessage(),
                testing::AllOf(StartsWith(L"Recording by person/vehicle detection: "),
                               testing::Not(HasSubstr(L"\\r\\n"))));
    EXPECT_TRUE(dialog.IsChecked(IDC_MOTION_PVD_ENABLE) && !dialog.IsEnabled(IDC_MOTION_PVD_ENABLE));
    dialog.Click(IDC_MOTION_APPLY_ALL);
    EXPECT_THAT(dialog.Confirm(),
                testing::AllOf(StartsWith("RgnIndexCam 1 "), testing::EndsWith("NonStopOpen 01")));

    for (const char* section : {"Cam1", "Cam2"}) {
        ExpectStored(section, {{"Event_Sound", "0"},
                               {"Event_Email", "1"},
                               {"Event_IO", "1"},
                               {"Event_DB", "0"},
                               {"Event_Trigger", "1"},
                               {"IO_ModuleID", "2"},
                               {"IO_PinID", "4"},
                               {"IsEnableEventsRecord", "1"},
                               {"bMotionMap", "1"}});
    }
    ExpectStored("Cam1",
                 {{"bEnablePVD", "1"}, {"PVDType", "1"}, {"PVDSensitivity", "5"}, {"PVDRecordType", "1"}});
    // Not declared for person/vehicle detection, so it keeps its own.
    ExpectStored("Cam2", {{"bEnablePVD", kMissing},
                          {"PVDType", "2"},
                          {"PVDSensitivity", "3"},
                          {"PVDRecordType", kMissing},
                          {"Car_Confidence", "77"}});
    ExpectStored("Cam3", {{"Event_Email", kMissing}});

    MotionDialogDriver again(2);
    EXPECT_EQ(again.Selection(IDC_MOTION_PIN), 3);
    EXPECT_TRUE(again.IsChecked(IDC_MOTION_PVD_ENABLE));
    again.Select(IDC_CAMERA_LIST, 1);  // not declared for person/vehicle detection
    EXPECT_FALSE(again.IsChecked(IDC_MOTION_PVD_ENABLE));
    EXPECT_EQ(again.Selection(IDC_MOTION_PVD_RECORD), 0);
}

TEST_F(MotionDialogOptions, PersonVehicleDetectionIsOnlyOfferedForDeclaredCameras) {
    const IniValues recordingByPvd = {{"bEnablePVD", "1"}, {"PVDRecordType", "1"}};
    for (const char* section : {"Cam1", "Cam2"}) WriteIni(kMotionIni, section, recordingByPvd);
    AddMotionDetectionCamera2(1);
    MotionDialogDriver dialog(2);
    for (const int camera : {0, 1, 0}) {
        SCOPED_TRACE(camera);
        dialog.Select(IDC_CAMERA_LIST, camera);
        const bool declared = camera == 1;
        EXPECT_EQ(dialog.IsChecked(IDC_MOTION_PVD_ENABLE), declared);
        EXPECT_EQ(dialog.Selection(IDC_MOTION_PVD_RECORD), int{declared});
        // The declared camera records by person/vehicle detection, which then cannot be switched off.
        EXPECT_FALSE(dialog.IsEnabled(IDC_MOTION_PVD_ENABLE));
        for (const int id : {IDC_MOTION_PVD_TYPE, IDC_MOTION_PVD_SENSITIVITY, IDC_MOTION_PVD_RECORD})
            EXPECT_EQ(dialog.IsEnabled(id), declared) << id;
    }
    dialog.Click(IDC_MOTION_APPLY_ALL);  // from the camera that was not declared
    dialog.Confirm();
    for (const char* section : {"Cam1", "Cam2"}) ExpectStored(section, recordingByPvd);
}

TEST_F(MotionDialogOptions, OkSwitchesTheMotionMapOfACameraThatStaysOpen) {
    int maps = 0;
    StandInSetCommandSink([](void* count, QM_CMD*) { ++*static_cast<int*>(count); }, &maps);
    MotionDetectionOpen(0, 0, 0);
    for (const int expected : {1, 0}) {
        MotionDialogDriver dialog;
        dialog.Click(IDC_MOTION_MAP);
        dialog.Confirm();
        MotionDetection(0, GreyFrame(128).data(), 320, 240);
        WriteMotionMap(0, nullptr);
        EXPECT_EQ(std::exchange(maps, 0), expected);
    }
}

TEST_F(MotionDialogOptions, CancelKeepsOnlyWhatIsWrittenAtOnce) {
    const ImportHook menu(Library(), "TrackPopupMenu", ChooseSiren);
    MotionDialogDriver dialog;
    dialog.Click(IDC_MOTION_RECORD);
    dialog.Click(IDC_MOTION_RECORD_ALL);
    ExpectStored("Cam64", {{"IsEnableEventsRecord", kMissing}});
    dialog.Click(IDC_MOTION_RECORD);
    dialog.Select(IDC_MOTION_RECORD_TYPE, 1);
    dialog.Click(IDC_MOTION_RECORD_ALL);

    dialog.Click(IDC_MOTION_SOUND);
    for (const bool checked : {false, true}) {
        dialog.Click(IDC_MOTION_SOUND_MENU);
        EXPECT_EQ(g_sirenWasChecked, checked);
    }
    dialog.DrawRectangle({10, 10, 50, 50});
    dialog.Click(IDCANCEL);

    EXPECT_FALSE(dialog.Answer());
    ExpectStored("Cam64", {{"VideoRecType", "1"}, {"IsEnableEventsRecord", "1"}});
    ExpectStored("Cam1", {{"m_SoundIdx", "3"},
                          {"SoundName", (ExeFolder() / "wav" / "siren.wav").string()},
                          {"Event_Sound", kMissing}});
}

TEST_F(MotionDialogOptions, TheDurationStaysWithinOneToSixtySeconds) {
    MotionDialogDriver dialog;
    EXPECT_FALSE(dialog.IsEnabled(IDC_MOTION_DURATION_SECONDS));
    dialog.Click(IDC_MOTION_DURATION);
    for (const auto& [typed, restored] : {std::pair{L"0", L"3"}, {L"", L"3"}, {L"61", L"6"}}) {
        dialog.Type(IDC_MOTION_DURATION_SECONDS, typed);
        EXPECT_THAT(dialog.DismissMessage(), HasSubstr(L"from 1 to 60"));
        EXPECT_EQ(dialog.Text(IDC_MOTION_DURATION_SECONDS), restored);
    }
    dialog.Type(IDC_MOTION_DURATION_SECONDS, L"60");
    EXPECT_THAT(dialog.Confirm(), HasSubstr("ApplyMinDur 0 1 MinDurSec 0 60"));
}

TEST_F(MotionDialogOptions, PersonVehiclePolygonsSurviveSavingAndReopening) {
    WriteIni(kMotionIni, "Cam5",
             {{"ROI_Count", "2"},
              {"ROI_POINT_TOTAL_0", "0"},
              {"ROI_POINT_TOTAL_1", "3"},
              {"ROI_POINT_X_1_2", "231"}});
    for (const bool confirmed : {true, false}) {
        MotionDialogDriver dialog("CamIndex 4 Gate GrabCam 4");  // No video comes for this camera.
        dialog.Click(IDC_MOTION_PVD_MASK);
        dialog.Click(IDC_PVD_ADD);
        confirmed ? dialog.Click(IDOK) : dialog.Close();
        dialog.Confirm();
        ExpectStored("Cam5", {{"ROI_Count", "2"},
                              {"ROI_POINT_TOTAL_0", "4"},
                              {"ROI_POINT_X_0_1", "50"},
                              {"ROI_POINT_Y_0_1", "5"},
                              {"ROI_POINT_X_1_2", "231"}});
    }
}

TEST_F(MotionDialogOptions, WildValuesAreLimited) {
    WriteIni(kMotionIni, "Global", {{"IO_Module_No", "1"}, {"IO_Pin_No", "-4"}});
    WriteIni(kMotionIni, "Cam1",
             {{"PVDType", "9"},
              {"PVDSensitivity", "-3"},
              {"PVD_Size_Filter_Level", "8"},
              {"IO_ModuleID", "0"},
              {"ROI_Count", "12"},
              {"ROI_POINT_TOTAL_9", "9999"},
              {"ROI_POINT_TOTAL_10", "3"},
              {"UserDefinedMode", "1"},
              {"MinObjH", "2147483647"}});
    MotionDialogDriver dialog(
        "VideoH 0 VideoV -1 CamIndex 0 Gate CamIndex 1 Yard CamIndex 64 Far GrabCam 99 Apply 0 1 Apply 1 1 "
        "Sensitivity 1 77 Denoisy 1 1 -5 MinDurSec 1 999 RgnIndex 1 11 RgnNo 1 0 9 0 9 "
        "RgnIndex 1 -1 RgnNo 1 0 9 0 9 RgnIndex 1 2 RgnNo 2000000000 0 9");
    EXPECT_EQ(dialog.Selection(IDC_MOTION_MODULE), 0);
    dialog.Select(IDC_CAMERA_LIST, 1);
    dialog.DrawRectangle({10, 10, 50, 50});
    EXPECT_THAT(
        dialog.Confirm(),
        testing::AllOf(
            StartsWith("RgnIndexCam 1 RgnIndex 9 RgnNo 1 10 50 10 50 LightDetection 1 0 Denoisy 1 1 2"),
            HasSubstr("MinDurSec 1 255")));
    ExpectStored("Cam1", {{"PVDType", "2"},
                          {"PVDSensitivity", "1"},
                          {"PVD_Size_Filter_Level", "7"},
                          {"ROI_Count", "1"},
                          {"ROI_POINT_TOTAL_0", "50"}});
}

TEST_F(MotionDialogOptions, HidesWhatHasNoUseAndWorksWithoutALanguageFile) {
    fs::remove(m_detector);
    const FileSetAside language(ExeFolder() / "Lumora.xml");
    MotionDialogDriver dialog(Tokens{"CamIndex", "0", ""});
    EXPECT_THAT(dialog.Entries(IDC_CAMERA_LIST), ElementsAre(L"01"));
    EXPECT_THAT(dialog.Entries(IDC_MOTION_RECORD_TYPE), ElementsAre(L"Urgent Event", L"General Event"));
    EXPECT_EQ(dialog.Text(IDC_MOTION_PVD_MASK), L"Setting");
    EXPECT_FALSE(dialog.IsShown(IDC_MOTION_APPLY_ALL) || dialog.IsShown(IDC_MOTION_PVD_ENABLE));
    EXPECT_FALSE(dialog.IsEnabled(IDC_MOTION_OUTPUT));
}

TEST_F(MotionDialogOptions, GrowsForLargerFramesAndStillFitsASmallScreen) {
    const auto sizeFor = [](const std::string& video) {
        MotionDialogDriver dialog(video + " CamIndex 0 Gate CamIndex 1 Yard NoSetting 0 Apply 0 1");
        dialog.Play(0, GreyFrame(200, {704, 576}), {704, 576});
        EXPECT_TRUE(dialog.Shows({100, 100}, RGB(200, 200, 200)));
        dialog.Screenshot("motion " + video);
        const RECT window = BoxOf(dialog.Front()), cancel = BoxOf(dialog.Item(IDCANCEL));
        return std::array{window.right - window.left, window.bottom - window.top, window.right - cancel.right,
                          window.bottom - cancel.bottom};
    };
    const auto [width, height, right, bottom] = sizeFor("VideoH 640 VideoV 480");
    EXPECT_THAT(sizeFor("VideoH 704 VideoV 576"), ElementsAre(width + 32, height + 48, right, bottom));
    EXPECT_TRUE(width + 40 <= 1280 && height + 48 <= 750);
}

TEST_F(MotionDialogOptions, LeaksNoHandles) {
    const ImportHook menu(Library(), "TrackPopupMenu", ChooseSiren);
    const auto use = [] {
        MotionDialogDriver dialog;
        dialog.DrawRectangle({10, 10, 50, 50});
        dialog.Mouse(WM_RBUTTONDOWN, {20, 20});
        dialog.Click(IDC_MOTION_SOUND);
        dialog.Click(IDC_MOTION_SOUND_MENU);
    };
    EXPECT_EQ(HandlesLeakedBy(use), 0);
}

}  // namespace
}  // namespace lumora::test
