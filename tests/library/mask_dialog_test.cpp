/*
 * Works the dialog in which masks are drawn over a camera's picture, through a driver that drags,
 * clicks and reads pixels from the preview. A test opens it with a list of words, edits regions,
 * and then checks the words of the answer or applies them and looks at the masked frames. A drag
 * opens a pop-up that has to be confirmed before the region counts, so a finished edit takes one
 * OK for the pop-up and one more for the dialog.
 */
#include <windows.h>

#include <htmlhelp.h>

#include "dialogs/chooser_ids.h"
#include "dialogs/mask_ids.h"
#include "library/bridge.h"
#include "library/dialog_driver.h"
#include "resource_ids.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kName[] = "VideoProtectionDlg";
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kDarkRed = RGB(100, 0, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);

/// The "Blur" records of a run of cameras whose switch is off.
std::string Unblurred(int first, int last) {
    std::string words;
    for (int camera = first; camera <= last; ++camera) words += " Blur " + std::to_string(camera) + " 0";
    return words;
}

using MaskDialog = LibraryTest;

TEST_F(MaskDialog, DrawsCutsAndAnswersForEachCamera) {
    // Camera 40 is not among those given to the dialog, so its blur can come only from this file;
    // the answer has to state it all the same.
    WriteIni("VideoMaskSet.ini", "Cam41", {{"Blur", "1"}});
    DialogDriver dialog(kName,
                        "CamIndex 0 Gate 0 CamIndex 6 Yard 1 Blur 6 1 "
                        "RgnIndexBlack 6 RgnNo 1 0 10 50 20 80");
    ASSERT_TRUE(dialog.Shows({100, 100}, kGrey));

    // Dragged backwards, this covers columns 10 to 60 of rows 20 to 40 in black. The recoverable
    // mask drawn next takes columns 40 to 100, so the answer's black one ends at 40.
    dialog.Drag({59, 39}, {10, 20});
    dialog.Click(IDOK);
    EXPECT_TRUE(dialog.Shows({10, 30}, kBlack));
    dialog.Click(IDC_MASK_RECOVERABLE);
    dialog.Drag({40, 20}, {99, 39});
    dialog.Click(IDOK);
    EXPECT_TRUE(dialog.Shows({99, 30}, kDarkRed));
    dialog.Drag({200, 200}, {220, 220});
    // The cancelled region must leave no trace in the answer, and the mere click after it opens no
    // pop-up.
    dialog.Click(IDCANCEL);
    dialog.ClickAt({5, 5});
    EXPECT_FALSE(dialog.HasPopup());
    dialog.Click(IDC_MASK_BLUR);

    dialog.Select(IDC_CAMERA_LIST, 1);
    dialog.Play(6, GreyFrame(200, {640, 480}), {640, 480});
    EXPECT_TRUE(dialog.Shows({100, 100}, RGB(200, 200, 200)));
    EXPECT_TRUE(dialog.IsChecked(IDC_MASK_BLUR));
    dialog.Click(IDC_MASK_UNRECOVERABLE);
    dialog.Drag({0, 0}, {400, 300});
    dialog.Click(IDC_CHOOSER_DELETE);
    dialog.Click(IDOK);

    EXPECT_EQ(dialog.Answer().value().Words(),
              "RgnIndex 0 RgnNo 1 20 40 40 100 RgnIndexBlack 0 RgnNo 1 20 40 10 40 "
              "RgnIndex 6 RgnNo 0 RgnIndexBlack 6 RgnNo 0 RgnChange 0 ApplyProtection 0 1 Blur 0 1" +
                  Unblurred(1, 5) + " RgnChange 6 ApplyProtection 6 1 Blur 6 1" + Unblurred(7, 39) +
                  " Blur 40 1" + Unblurred(41, 63));
}

/// Draws a black mask near the preview's corner, applies the answer, and tells where a frame gets it.
std::vector<int> ColumnsMaskedByADrag() {
    AddMaskCamera(0);
    VideoProtectionOpen(0, 320, 240);
    DialogDriver dialog(kName, SettingsOf(kName));
    dialog.Drag({10, 20}, {59, 39});
    dialog.Click(IDOK);
    // The first OK closes the pop-up of the drag, the second the dialog itself; only then is there
    // an answer to apply.
    dialog.Click(IDOK);
    ApplyAnswer(kName, dialog.Answer().value());

    Bytes frame = GreyFrame(128), recorded = frame;
    VideoMaskingProcessLive(0, frame.data(), 320, 240, 0);
    VideoMaskingProcessAvi(0, recorded.data(), 320, 240, 0);
    EXPECT_TRUE(recorded == frame);
    std::vector<int> masked;
    for (const int x : {5, 30, 100, 290, 315}) {
        // A pixel takes two bytes, so this reads the first byte of column x in row 30, which lies
        // within the drawn rows 20 to 39.
        if (frame[(30 * 320 + x) * 2] != 128) masked.push_back(x);
    }
    return masked;
}

TEST_F(MaskDialog, ItsAnswerMasksTheNextFrameWhereTheUserDrew) {
    EXPECT_THAT(ColumnsMaskedByADrag(), ElementsAre(30));

    UnloadLibrary();
    // Gone together with the unload, so that the second run does not start from the first one's
    // mask.
    fs::remove(DataFile("VideoMaskBlack1.rgn"));
    FakeSystemLanguage hebrew(Library(), kHebrew);
    // In the mirrored layout the drag over columns 10 to 59 lands on 260 to 309 of the picture,
    // which holds 290 but neither 30 nor 315.
    EXPECT_THAT(ColumnsMaskedByADrag(), ElementsAre(290));
}

TEST_F(MaskDialog, StartsOnTheEditedCameraAndKeepsDisabledOnesFromBeingDrawnOn) {
    DialogDriver dialog(
        kName, {"CamIndex", "6", "", "0", "CamIndex", "64", "CamIndex", "11", "", "0", "GrabCam", "11"});
    // Entries show the camera's number plus one: 6 as 07 and 11 as 12. Camera 64 gets none, since
    // the last one is 63.
    EXPECT_THAT(dialog.Entries(IDC_CAMERA_LIST), ElementsAre(L"07", L"12"));
    EXPECT_EQ(dialog.Selection(IDC_CAMERA_LIST), 1);
    EXPECT_TRUE(dialog.IsEnabled(IDC_MASK_RECOVERABLE));
    EXPECT_TRUE(dialog.Shows({100, 100}, kBlack)) << "the video is another camera's";

    dialog.Select(IDC_CAMERA_LIST, 0);
    EXPECT_FALSE(dialog.IsEnabled(IDC_MASK_RECOVERABLE));
    dialog.Drag({10, 10}, {50, 50});
    EXPECT_FALSE(dialog.HasPopup());
    dialog.Click(IDCANCEL);
    EXPECT_FALSE(dialog.Answer());
}

TEST_F(MaskDialog, UndoesTheEditThatWouldMakeThe250thRectangle) {
    std::string list = "GrabCam 999 RgnIndexBlack 0 RgnNo 248 0";
    for (int i = 0; i < 248; ++i) {
        // Every second column and row is left free, 100 rectangles to a line, so no two of them
        // touch and could merge into one.
        const int x = i % 100 * 2, y = i / 100 * 2;
        for (const int edge : {y, y + 1, x, x + 1}) list += ' ' + std::to_string(edge);
    }
    DialogDriver dialog(kName, list);
    for (const int top : {100, 150}) {
        // Looks for a message before each edit: none at the start, and none after the 249th
        // rectangle. Only the second drag, which would make the 250th, brings the warning.
        EXPECT_EQ(dialog.DismissMessage(), L"");
        dialog.Drag({10, top}, {20, top + 10});
        dialog.Click(IDOK);
    }
    EXPECT_THAT(dialog.DismissMessage(), StartsWith(L"Warning: The region would have too many"));
    dialog.Click(IDOK);
    EXPECT_THAT(dialog.Answer().value().Words(), HasSubstr("RgnIndexBlack 0 RgnNo 249 "));
}

TEST_F(MaskDialog, SwallowsKeysDuringADragAndDropsADragThatLosesTheMouse) {
    DialogDriver dialog(kName, {});
    dialog.Mouse(WM_LBUTTONDOWN, {10, 10});
    dialog.PressKey(VK_ESCAPE);
    ASSERT_TRUE(dialog.IsOpen());
    // WM_CANCELMODE tells a window to give up its mouse capture. The release that follows must
    // then find no drag to finish, and Escape closes the dialog again.
    dialog.Post(dialog.Front(), WM_CANCELMODE);
    dialog.Mouse(WM_LBUTTONUP, {50, 50});
    EXPECT_FALSE(dialog.HasPopup());
    dialog.PressKey(VK_ESCAPE);
    EXPECT_FALSE(dialog.Answer());
}

TEST_F(MaskDialog, FollowsTheScalingLibraryWhenFramesStop) {
    FakeTicks ticks(Library());
    DialogDriver dialog(kName, {});
    ASSERT_TRUE(dialog.Shows({100, 100}, kGrey));
    dialog.StopVideo();
    StandInSetPicture(0, GreyFrame(50).data(), 320, 240);
    // Frames have to be missing for a while before the preview turns to the picture held by the
    // scaling library.
    ticks.Advance(3'001);
    EXPECT_TRUE(dialog.Shows({100, 100}, RGB(50, 50, 50)));
}

TEST_F(MaskDialog, GrowsForLargeVideo) {
    const auto measure = [](const char* list) {
        DialogDriver dialog(kName, list);
        RECT window, ok;
        GetWindowRect(dialog.Front(), &window);
        GetWindowRect(dialog.Item(IDOK), &ok);
        // The first two values are the place of the OK button within the window, the last two the
        // window's own width and height.
        return Rect{ok.left - window.left, ok.top - window.top, window.right - window.left,
                    window.bottom - window.top};
    };
    const Rect usual = measure("VideoH 640 VideoV 576");
    // The preview is half the video's size but not below 320 x 240 here: 720 x 576 needs 360 x
    // 288, which is 40 and 48 more. The button moves by as much as the window grows.
    EXPECT_EQ(measure("VideoH 720 VideoV 576"),
              (Rect{usual.left + 40, usual.top + 48, usual.right + 40, usual.bottom + 48}));
}

TEST_F(MaskDialog, MirrorsItsCoordinatesForARightToLeftLanguage) {
    FakeSystemLanguage hebrew(Library(), kHebrew);
    DialogDriver dialog(kName, {});
    Bytes frame = GreyFrame(128);
    // A row is 640 bytes, so this brightens the leftmost pixel of each. The picture itself is not
    // mirrored, so that column is found at x = 319, counted from the right.
    for (size_t row = 0; row < frame.size(); row += 640) frame[row] = 250;
    dialog.Play(0, frame);
    EXPECT_TRUE(GetWindowLongW(dialog.Front(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    EXPECT_TRUE(dialog.Shows({319, 100}, RGB(250, 250, 250)));

    dialog.Drag({10, 10}, {50, 50});
    EXPECT_TRUE(GetWindowLongW(dialog.Front(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    dialog.Screenshot("region-chooser-mirrored");
    dialog.Click(IDOK);
    EXPECT_TRUE(dialog.Shows({10, 30}, kBlack));
}

TEST_F(MaskDialog, HandsItsHelpTextToHtmlHelp) {
    static HH_POPUP popup;
    static std::string text, font;
    const auto record = [](HWND, LPCSTR, UINT command, DWORD_PTR data) WINAPI -> HWND {
        EXPECT_EQ(command, UINT{HH_DISPLAY_TEXT_POPUP});
        popup = *reinterpret_cast<HH_POPUP*>(data);
        // Text and font are copied during the call, as the caller's strings need not outlive it.
        text = popup.pszText;
        font = popup.pszFont;
        return nullptr;
    };
    ImportHook hook(Library(), "HtmlHelpA", +record);
    FakeSystemLanguage chinese(Library(), MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED));
    DialogDriver dialog(kName, {});
    dialog.Click(IDC_MASK_UNRECOVERABLE_HELP);
    EXPECT_THAT(text, HasSubstr("in recordings.\r\nWhat"));
    EXPECT_EQ(font, "\xCB\xCE\xCC\xE5,9,,");
    // This is the size of HH_POPUP with 4-byte pointers.
    EXPECT_EQ(popup.cbStruct, 52);
    EXPECT_EQ(popup.clrBackground, 0xD0FFFFu);
}

TEST_F(MaskDialog, LeaksNoHandles) {
    const auto use = [] {
        DialogDriver dialog(kName, "RgnIndex 0 RgnNo 1 0 10 50 20 80");
        dialog.Drag({100, 100}, {150, 150});
        dialog.Click(IDOK);
        EXPECT_TRUE(dialog.Shows({100, 120}, kBlack));
        dialog.Click(IDOK);
    };
    EXPECT_EQ(HandlesLeakedBy(use), 0);
    // A brush and a menu that are never destroyed have to be counted, one of each, or the zero
    // above would mean nothing.
    EXPECT_EQ(HandlesLeakedBy([] { CreateSolidBrush(0), CreateMenu(); }), 2) << "the count is blind";
}

}  // namespace
}  // namespace lumora::test
