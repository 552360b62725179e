#include <objbase.h>

#include "library/motion_dialog.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

/// An object that sensitivity 9 reports and sensitivity 1 does not.
Rect ObjectAt(int x, int y) {
    return {x, y, x + 20, y + 20};
}

class MotionDialogRegions : public LibraryTest {
protected:
    /// Whether the camera's own engine reports an object that appears in a quiet scene.
    bool EngineSees(int camera, const Rect& object) {
        bool motion = false;
        for (const Rect& shown : {Rect{}, Rect{}, Rect{}, object}) {
            ticks.Advance(1100);
            motion = MotionDetection(camera, TestFrame().Paint(shown).data(), 320, 240);
        }
        return motion;
    }

    /// The same of the dialog's indicator.
    bool PreviewSees(DialogDriver& dialog, const Rect& object) {
        for (const Rect& shown : {Rect{}, Rect{}, Rect{}, object}) {
            const Bytes frame = TestFrame().Paint(shown).bytes;
            dialog.Play(0, frame);
            ticks.Advance(1100);
            dialog.Play(0, frame);
        }
        dialog.Post(dialog.Front(), WM_TIMER, 1);
        const HANDLE motion =
            LoadImageW(Library(), MAKEINTRESOURCEW(IDI_MOTION), IMAGE_ICON, 0, 0, LR_SHARED);
        return SendMessageW(dialog.Item(IDC_MOTION_INDICATOR), STM_GETICON, 0, 0) == LRESULT(motion);
    }

    FakeTicks ticks{Library()};
};

TEST_F(MotionDialogRegions, WhatIsDrawnGovernsThePreviewAndTheReopenedEnginesOfAllCameras) {
    MotionDialogDriver dialog(2);
    EXPECT_TRUE(PreviewSees(dialog, ObjectAt(120, 60)));
    dialog.Slide(IDC_MOTION_LEVEL, 0);
    dialog.DrawRectangle({0, 0, 319, 239});
    dialog.Slide(IDC_MOTION_LEVEL, 7);
    for (const Point corner : {Point{20, 20}, {200, 20}, {200, 120}, {20, 120}, {20, 24}})
        dialog.ClickAt(corner);
    dialog.Click(IDC_MOTION_MASK_REGION);
    dialog.DrawRectangle({100, 40, 180, 100});

    const std::pair<Rect, bool> objects[] = {
        {ObjectAt(40, 60), true}, {ObjectAt(120, 60), false}, {ObjectAt(250, 180), false}};
    for (const auto& [object, seen] : objects) EXPECT_EQ(PreviewSees(dialog, object), seen) << object.left;

    dialog.Click(IDC_MOTION_APPLY_ALL);
    const std::string answer = dialog.Confirm();
    EXPECT_THAT(answer, EndsWith("NonStopClose 0001 NonStopOpen 0001"));
    ApplyAnswer(kMotionName, answer);
    for (const int camera : {0, 1}) {
        for (const auto& [object, seen] : objects) EXPECT_EQ(EngineSees(camera, object), seen) << object.left;
    }
}

TEST_F(MotionDialogRegions, AnswersOnlyChangedCamerasAndGivesWhatIsCutBackToTheDefaultLevel) {
    MotionDialogDriver dialog(
        "CamIndex 7 Gate CamIndex 0 Yard CamIndex 2 Roof GrabCam 0 NoSetting 7 Apply 0 1 "
        "RgnIndex 0 3 RgnNo 1 0 50 0 100 RgnIndex 0 10 RgnNo 1 50 90 0 100");
    EXPECT_EQ(dialog.Selection(IDC_CAMERA_LIST), 1);
    dialog.Slide(IDC_MOTION_LEVEL, 3);
    dialog.CutOut({60, 0}, {200, 200});
    dialog.Click(IDC_MOTION_MASK_REGION);
    dialog.CutOut({60, 0}, {200, 69});
    dialog.Click(IDC_MOTION_SET_REGION);
    dialog.Slide(IDC_MOTION_LEVEL, 8);
    dialog.CutOut({0, 0}, {200, 200});
    dialog.Click(IDC_MOTION_TURBO);
    dialog.Slide(IDC_MOTION_DENOISE_LEVEL, 2);

    EXPECT_EQ(
        dialog.Confirm(),
        "RgnIndexCam 0 RgnIndex 3 RgnNo 1 0 50 0 60 RgnIndex 8 RgnNo 1 0 70 60 100 "
        "RgnIndex 10 RgnNo 2 50 70 0 60 70 90 0 100 LightDetection 0 0 Denoisy 0 1 2 Apply 0 1 "
        "ApplyFilter 0 0 EnableGaussian 0 0 ApplyTurbo 0 1 ApplyMinDur 0 0 MinDurSec 0 3 UserDefinedMode 0 0 "
        "MaxObjH 0 214 MaxObjV 0 160 MinObjH 0 3 MinObjV 0 3 NonStopClose 070002 NonStopOpen 00");
}

TEST_F(MotionDialogRegions, APickedLevelFollowsTheSliderAndLeavesTheLevelsItPassesAsTheyWere) {
    MotionDialogDriver dialog(
        "CamIndex 0 Gate Apply 0 1 RgnIndex 0 2 RgnNo 1 10 90 10 50 "
        "RgnIndex 0 5 RgnNo 1 10 90 100 150 RgnIndex 0 6 RgnNo 1 10 90 200 250");
    dialog.Mouse(WM_RBUTTONDOWN, {51, 50});
    EXPECT_EQ(dialog.SliderPosition(IDC_MOTION_LEVEL), 8);
    dialog.Mouse(WM_RBUTTONDOWN, {50, 50});
    EXPECT_EQ(dialog.Text(IDC_MOTION_LEVEL_LABEL), L"Sensitivity: 3");
    EXPECT_TRUE(dialog.Shows({13, 60}, kGreen));

    for (const int level : {4, 5, 2, 6}) dialog.Slide(IDC_MOTION_LEVEL, level);
    EXPECT_TRUE(dialog.Shows({203, 60}, kGreen));
    EXPECT_TRUE(dialog.Shows({100, 60}, kYellow));
    EXPECT_THAT(dialog.Confirm(), StartsWith("RgnIndexCam 0 RgnIndex 5 RgnNo 1 10 90 100 150 "
                                             "RgnIndex 6 RgnNo 2 10 90 10 50 10 90 200 250 LightDetection"));
}

TEST_F(MotionDialogRegions, AnEleventhPieceIsRefused) {
    // Ten pieces: the last two rectangles meet at a corner.
    std::string rects = "RgnNo 11";
    for (int i = 0; i < 10; ++i)
        rects += " 0 20 " + std::to_string(i * 20) + ' ' + std::to_string(i * 20 + 10);
    rects += " 20 30 190 200";
    MotionDialogDriver dialog("CamIndex 0 Gate Apply 0 1 RgnIndex 0 4 " + rects);
    dialog.Slide(IDC_MOTION_LEVEL, 4);

    dialog.DrawRectangle({50, 100, 90, 140});
    EXPECT_THAT(dialog.DismissMessage(),
                StartsWith(L"Warning: A sensitivity level or the mask can have at most ten"));
    dialog.Click(IDC_MOTION_CUT);
    dialog.Drag({0, 8}, {12, 10});
    EXPECT_NE(dialog.DismissMessage(), L"");
    dialog.Drag({0, 100}, {12, 110});
    EXPECT_FALSE(dialog.HasPopup());
    EXPECT_THAT(dialog.Confirm(), StartsWith("RgnIndexCam 0 RgnIndex 4 " + rects + " LightDetection"));
}

TEST_F(MotionDialogRegions, ObjectSizesKeepTheirOrderAndReachThePreview) {
    MotionDialogDriver dialog;
    dialog.Click(IDC_MOTION_USER_DEFINED);
    dialog.Drag({10, 10}, {223, 50});
    EXPECT_THAT(dialog.DismissMessage(), HasSubstr(L"The smallest object cannot"));
    dialog.Drag({38, 48}, {10, 10});
    EXPECT_FALSE(PreviewSees(dialog, ObjectAt(100, 100)));
    EXPECT_TRUE(PreviewSees(dialog, {100, 100, 150, 150}));

    dialog.Select(IDC_MOTION_SIZE_TARGET, 1);
    dialog.Drag({10, 10}, {100, 47});
    EXPECT_THAT(dialog.DismissMessage(), HasSubstr(L"The largest object cannot"));
    dialog.Drag({100, 100}, {198, 178});
    EXPECT_TRUE(dialog.Shows({101, 150}, kBlue));
    dialog.ClickAt({330, 250});  // Beside the picture: no box from the last press to here.
    EXPECT_THAT(dialog.Confirm(),
                HasSubstr("UserDefinedMode 0 1 MaxObjH 0 100 MaxObjV 0 80 MinObjH 0 30 MinObjV 0 40"));
}

TEST_F(MotionDialogRegions, DefaultResetsWhatTheModeShows) {
    const std::string options =
        "LightDetection 0 0 Denoisy 0 1 0 Apply 0 1 ApplyFilter 0 0 EnableGaussian 0 0 "
        "ApplyTurbo 0 0 ApplyMinDur 0 0 MinDurSec 0 3 ";
    const std::pair<const char*, std::string> cases[] = {
        {"0", "RgnIndex 8 RgnNo 1 0 240 0 320 " + options + "UserDefinedMode 0 0 MaxObjH 0 99"},
        {"1", "RgnIndex 2 RgnNo 1 0 9 0 9 RgnIndex 8 RgnNo 1 10 30 0 9 " + options +
                  "UserDefinedMode 0 1 MaxObjH 0 214"},
    };
    for (const auto& [userDefined, answer] : cases) {
        WriteIni(kMotionIni, "Cam1",
                 {{"UserDefinedMode", userDefined},
                  {"MaxObjH", "99"},
                  {"Denoisy", "0"},
                  {"ApplyTurbo", "1"},
                  {"ApplyMinDur", "1"},
                  {"EnableGaussian", "1"}});
        MotionDialogDriver dialog(
            "CamIndex 0 Gate Apply 0 1 RgnIndex 0 2 RgnNo 1 0 9 0 9 "
            "RgnIndex 0 8 RgnNo 1 10 20 0 9 RgnIndex 0 10 RgnNo 1 20 30 0 9");
        dialog.Mouse(WM_RBUTTONDOWN, {5, 5});
        dialog.Click(IDC_MOTION_DEFAULT);
        if (dialog.IsEnabled(IDC_MOTION_LEVEL)) dialog.Slide(IDC_MOTION_LEVEL, 5);  // The pick is over.
        EXPECT_THAT(dialog.Confirm(), StartsWith("RgnIndexCam 0 " + answer));
    }
}

struct Direction {
    LANGID system;
    /// The brand file's, if it has one.
    const char* brand;
};

// The brand file can give the dialog another direction than the application's layout.
class MotionDialogDirections : public MotionDialogRegions, public testing::WithParamInterface<Direction> {};

INSTANTIATE_TEST_SUITE_P(Layouts, MotionDialogDirections,
                         testing::Values(Direction{kHebrew, ""}, Direction{LANG_ENGLISH, "1"},
                                         Direction{kHebrew, "0"}));

TEST_P(MotionDialogDirections, TheMaskCoversWhatTheUserSawUnderIt) {
    const auto [system, brandDirection] = GetParam();
    const FileSetAside restored(fs::path(std::getenv("windir")) / "VEXBRAND.INI");
    if (*brandDirection) {
        WriteIni(fs::path(std::getenv("windir")) / "VEXBRAND.INI", "General",
                 {{"Lang", "EN"}, {"LangRightToLeft", brandDirection}});
    }
    const FakeSystemLanguage language(Library(), system);
    CoInitialize(nullptr);
    MotionDialogDriver dialog;
    const bool mirrored = GetWindowLongW(dialog.Front(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
    EXPECT_EQ(mirrored, system == kHebrew ? !*brandDirection : true);
    // On the screen's left, where the camera's left shows.
    const auto onLeft = [&](int x) { return mirrored ? 319 - x : x; };
    dialog.Click(IDC_MOTION_MASK_REGION);
    dialog.DrawRectangle({std::min(onLeft(0), onLeft(100)), 0, std::max(onLeft(0), onLeft(100)), 239});
    EXPECT_FALSE(PreviewSees(dialog, ObjectAt(40, 60)));
    EXPECT_TRUE(PreviewSees(dialog, ObjectAt(260, 60)));
    EXPECT_TRUE(dialog.Shows({onLeft(270), 70}, RGB(220, 220, 220)));

    ApplyAnswer(kMotionName, dialog.Confirm());
    EXPECT_FALSE(EngineSees(0, ObjectAt(40, 60)));
    EXPECT_TRUE(EngineSees(0, ObjectAt(260, 60)));
    MotionDialogDriver reopened;
    EXPECT_FALSE(PreviewSees(reopened, ObjectAt(40, 60)));
    EXPECT_TRUE(PreviewSees(reopened, ObjectAt(260, 60)));
    CoUninitialize();
}

}  // namespace
}  // namespace lumora::test
