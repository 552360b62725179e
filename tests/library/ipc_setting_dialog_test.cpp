/*
 * Drives the IP camera setting dialog and checks which controls show, what the slider labels say
 * and what the preview draws. Each function in the list has its own controls and its own limit of
 * rectangles, and rectangles of the other functions stay on view. The preview changes some time
 * after the input, so rectangles are counted only after a repaint has been seen. Nothing set here
 * is written to disk.
 */
#include "dialogs/ip_camera_ids.h"
#include "library/dialog_driver.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The values are the rows of the function list, so their order must follow the dialog's.
enum Function { kMotion, kAdvanced, kObjects, kTampering };

class IpcSettingDialogTest : public LibraryTest {
protected:
    static DialogDriver Open() {
        return {"IPCVASettingDlg", {"VideoH", "320", "VideoV", "240", "GrabCam", "2"}};
    }

    /// Drags five rectangles in a row, and counts those that stay.
    static int DrawRow(DialogDriver& dialog, int y) {
        // The rectangles start at x = 20, 70, 120, 170 and 220 and are 30 wide, so they never
        // touch. A caller needs a fresh row each time, since blue left from an earlier one would
        // be counted.
        for (int x = 20; x < 270; x += 50) dialog.Drag({x, y}, {x + 30, y + 20});
        Repaint(dialog);
        int count = 0;
        for (int x = 20; x < 270; x += 50) count += dialog.Pixel({x, y}) == kBlue;
        return count;
    }

    /// Returns when the preview shows everything done so far.
    static void Repaint(DialogDriver& dialog) {
        // One frame could match what is already on the screen. Seeing 60 and then 128 proves that
        // painting happened after the call, and leaves the preview at the usual grey. The corner
        // looked at must be free of rectangles.
        for (const uint8_t luma : {60, 128}) {
            dialog.Play(2, GreyFrame(luma));
            EXPECT_TRUE(dialog.Shows({310, 230}, RGB(luma, luma, luma)));
        }
    }

    /// Of the controls that come and go.
    static std::vector<int> Shown(const DialogDriver& dialog) {
        std::vector<int> shown;
        // Both ends of each range are included, and 1132 is left out.
        for (const auto& [first, last] : {std::pair{1010, 1017}, {1122, 1131}, {1133, 1133}}) {
            for (int id = first; id <= last; ++id) {
                if (dialog.IsShown(id)) shown.push_back(id);
            }
        }
        return shown;
    }
};

TEST_F(IpcSettingDialogTest, ShowsTheControlsOfEachFunctionAndMode) {
    auto dialog = Open();
    EXPECT_EQ(dialog.Caption(), L"IP camera setting");
    EXPECT_THAT(Shown(dialog), ElementsAre(1010, 1011, 1122, 1123, 1124));
    dialog.Click(IDC_IPC_EXCLUDE);
    EXPECT_FALSE(dialog.IsEnabled(IDC_IPC_SENSITIVITY));

    // Excluding had disabled the slider, and the change of function has to enable it again.
    dialog.Select(IDC_IPC_FUNCTION, kAdvanced);
    EXPECT_TRUE(dialog.IsEnabled(IDC_IPC_SENSITIVITY));
    EXPECT_THAT(Shown(dialog), ElementsAre(1010, 1011, 1012, 1013, 1125, 1126, 1127));
    dialog.Screenshot("ipc-setting-advanced");
    dialog.Click(IDC_IPC_PEOPLE_COUNT);
    EXPECT_THAT(Shown(dialog), ElementsAre(1010, 1011, 1125, 1126, 1127, 1128, 1129));
    EXPECT_TRUE(dialog.IsChecked(IDC_IPC_ZONES));
    // The object size replaces the zones but leaves people counting checked, so the two choices
    // belong to separate groups.
    dialog.Click(IDC_IPC_OBJECT_SIZE);
    EXPECT_TRUE(dialog.IsChecked(IDC_IPC_PEOPLE_COUNT) && !dialog.IsChecked(IDC_IPC_ZONES));
    dialog.Screenshot("ipc-setting-people");
    dialog.Click(IDC_IPC_LOITERING);
    EXPECT_THAT(Shown(dialog), ElementsAre(1010, 1011, 1125, 1126, 1127));

    dialog.Select(IDC_IPC_FUNCTION, kObjects);
    EXPECT_THAT(Shown(dialog), ElementsAre(1010, 1011, 1130, 1131, 1133));
    EXPECT_TRUE(dialog.IsChecked(IDC_IPC_UNATTENDED));
    dialog.Select(IDC_IPC_FUNCTION, kTampering);
    EXPECT_THAT(Shown(dialog), ElementsAre(1014, 1015, 1016, 1017));
    dialog.Screenshot("ipc-setting-tampering");
}

TEST_F(IpcSettingDialogTest, AnotherFunctionResetsTheSliders) {
    auto dialog = Open();
    dialog.Select(IDC_IPC_FUNCTION, kAdvanced);
    // Both positions lie outside the sliders' ranges and end at the nearest limit, 1 and 180.
    dialog.Slide(IDC_IPC_SENSITIVITY, 0);
    dialog.Slide(IDC_IPC_ALARM_TIME, 999);
    // Selecting the function that is already selected must not reset anything.
    dialog.Select(IDC_IPC_FUNCTION, kAdvanced);
    EXPECT_EQ(dialog.Text(IDC_IPC_SENSITIVITY_LABEL), L"Sensitivity: 1");
    EXPECT_EQ(dialog.Text(IDC_IPC_ALARM_TIME_LABEL), L"Alarm time: 180 (second)");

    dialog.Select(IDC_IPC_FUNCTION, kTampering);
    EXPECT_EQ(dialog.Text(IDC_IPC_SENSITIVITY_LABEL), L"Sensitivity: 9");
    EXPECT_EQ(dialog.Text(IDC_IPC_ALARM_TIME_LABEL), L"Alarm time: 30 (second)");
    EXPECT_EQ(dialog.Text(IDC_IPC_TAMPER_SENSITIVITY_LABEL), L"Sensitivity: 1");
    EXPECT_EQ(dialog.Text(IDC_IPC_TAMPER_TIME_LABEL), L"Alarm time: 5 (second)");
}

TEST_F(IpcSettingDialogTest, EachFunctionTakesItsOwnNumberOfRectangles) {
    auto dialog = Open();
    // A click without a drag must not use up one of the three places.
    dialog.ClickAt({5, 5});
    EXPECT_EQ(DrawRow(dialog, 10), 3);
    dialog.Click(IDC_IPC_CLEAR);
    EXPECT_TRUE(dialog.Shows({20, 10}, kGrey));
    EXPECT_EQ(DrawRow(dialog, 40), 3);

    dialog.Select(IDC_IPC_FUNCTION, kAdvanced);
    EXPECT_EQ(DrawRow(dialog, 70), 2);
    dialog.Click(IDC_IPC_LOITERING);
    EXPECT_EQ(DrawRow(dialog, 100), 1);
    // This mode's two places are still taken by the row at 70, so nothing more fits. Loitering in
    // between had a single place of its own.
    dialog.Click(IDC_IPC_INTRUDER);
    EXPECT_EQ(DrawRow(dialog, 130), 0);

    dialog.Select(IDC_IPC_FUNCTION, kObjects);
    EXPECT_EQ(DrawRow(dialog, 160), 4);
    dialog.Select(IDC_IPC_FUNCTION, kTampering);
    // Clearing here must spare the other functions' rectangles. The row at 10 is missing below
    // because it was cleared earlier.
    dialog.Click(IDC_IPC_CLEAR);
    EXPECT_EQ(DrawRow(dialog, 190), 0);
    for (const int y : {40, 70, 100, 160}) EXPECT_EQ(dialog.Pixel({20, y}), kBlue) << y;
}

TEST_F(IpcSettingDialogTest, ADragIsRedThenBlueAndNothingIsKept) {
    auto dialog = Open();
    // The drag runs up and to the left, so the corners have to be put in order. Both end points
    // belong to the rectangle, and x = 11 is the first column outside it.
    dialog.Mouse(WM_LBUTTONDOWN, {10, 20});
    dialog.Mouse(WM_MOUSEMOVE, {5, 8});
    EXPECT_TRUE(dialog.Shows({5, 8}, kRed));
    dialog.Mouse(WM_LBUTTONUP, {5, 8});
    EXPECT_TRUE(dialog.Shows({5, 8}, kBlue));
    EXPECT_TRUE(dialog.Shows({10, 20}, kBlue));
    EXPECT_TRUE(dialog.Shows({11, 20}, kGrey));

    dialog.Click(IDC_IPC_APPLY);
    // This is the command that the Enter key sends in a dialog, and it must not yield an answer
    // either.
    dialog.Post(dialog.Front(), WM_COMMAND, IDOK);
    EXPECT_FALSE(dialog.Answer());
    for (const auto& entry : fs::recursive_directory_iterator(AppDataFolder()))
        EXPECT_TRUE(entry.is_directory());
}

TEST_F(IpcSettingDialogTest, ShowsAnyCamerasVideoAndTurnsBlackWithoutIt) {
    FakeTicks ticks(Library());
    auto dialog = Open();
    // The dialog was opened for camera 2, yet it shows the frames of camera 9.
    dialog.Play(9, GreyFrame(200, {720, 576}), {720, 576});
    EXPECT_TRUE(dialog.Shows({160, 120}, RGB(200, 200, 200)));

    dialog.Play(9, GreyFrame(90, {720, 576}), {720, 576}, false);
    ticks.Advance(3'001);
    EXPECT_TRUE(dialog.Shows({160, 120}, RGB(0, 0, 0)));
    // Video that returns must replace the black, which the expectations inside check.
    Repaint(dialog);
}

TEST_F(IpcSettingDialogTest, LeaksNoHandles) {
    const auto use = [] { Open().Drag({10, 10}, {50, 50}); };
    // The first run is not counted, because it may create things that stay for the life of the
    // process.
    use();
    const int before = CountHandles();
    for (int run = 0; run < 3; ++run) use();
    EXPECT_EQ(CountHandles(), before);
}

}  // namespace
}  // namespace lumora::test
