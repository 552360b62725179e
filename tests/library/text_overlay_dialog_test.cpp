/*
 * Checks the dialog that places text on camera pictures, judging it mostly by the INI file it
 * leaves behind. Open names the cameras and starts the dialog under a DialogDriver, the test works
 * the controls, and Finish closes it. Nothing comes back through Answer(), so settings are read
 * from the file's Cam sections once the dialog is closed. Where a font is chosen, an import hook
 * puts ChooseTahoma in place of the system's font dialog.
 */
#include <windows.h>

#include <commdlg.h>

#include "dialogs/text_overlay_ids.h"
#include "library/dialog_driver.h"
#include "resource_ids.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

constexpr char kFile[] = "VideoTextOverlaySet.ini";

// List positions are not camera numbers: with the default names, positions 0, 1 and 2 stand for
// cameras 3, 7 and 63. As two are called Gate, only the position tells them apart.
class TextOverlayDialogTest : public LibraryTest {
protected:
    /// Two cameras share a name.
    static DialogDriver Open(std::vector<std::pair<int, const char*>> names = {
                                 {3, "Gate"}, {7, "Yard"}, {63, "Gate"}}) {
        VideoProcessTextOverlayInitUI(0);
        for (const auto& [camera, name] : names) VideoProcessSetCameraName(camera, name);
        return DialogDriver([] { VideoProcessTextOverlayUI(0, GetDesktopWindow(), 0); });
    }

    static void Finish(DialogDriver& dialog, int button) {
        dialog.Click(button);
        EXPECT_FALSE(dialog.Answer());
    }

    static RECT ScreenRect(HWND window) {
        RECT rect;
        GetWindowRect(window, &rect);
        return rect;
    }

    /// A user who finds 8-point Arial offered, and takes red bold 14.5-point Tahoma instead.
    static BOOL WINAPI ChooseTahoma(CHOOSEFONTA* choice) {
        LOGFONTA& font = *choice->lpLogFont;
        EXPECT_STREQ(font.lfFaceName, "Arial");
        EXPECT_EQ(font.lfHeight, -11);
        // The values are picked to be changed on saving: an italic of 255 becomes 1, and the
        // height of -20 disagrees with the 14.5 points below. The file gets -19, which follows
        // from the points at 96 dpi: 14.5 * 96 / 72 = 19.3.
        font = {-20, 0, 0, 0, FW_BOLD, 255, 0, 1, GREEK_CHARSET, 0, 0, 0, 0, "Tahoma"};
        choice->iPointSize = 145;
        choice->rgbColors = RGB(255, 0, 0);
        return TRUE;
    }
};

TEST_F(TextOverlayDialogTest, SavesEachTypeOfEachNamedCamera) {
    // 256 has a low byte of zero, so it counts as checked only if the whole number is tested; it
    // is saved as 1. Position_0 holds 3, which marks no corner.
    WriteIni(kFile, "Cam7", {{"CheckPTV", "256"}, {"Position_3", "4"}, {"Position_0", "3"}});
    auto dialog = Open();
    EXPECT_THAT(dialog.Entries(IDC_CAMERA_LIST), ElementsAre(L"Gate", L"Yard", L"Gate"));
    EXPECT_FALSE(dialog.IsEnabled(IDC_OVERLAY_TOP_LEFT));

    dialog.Select(IDC_OVERLAY_TYPE, 1);
    dialog.Click(IDC_OVERLAY_ENABLE);
    dialog.Click(IDC_OVERLAY_BOTTOM_RIGHT);
    dialog.Screenshot("text-overlay");

    dialog.Select(IDC_CAMERA_LIST, 1);
    EXPECT_FALSE(dialog.IsChecked(IDC_OVERLAY_ENABLE));
    dialog.Select(IDC_OVERLAY_TYPE, 3);
    EXPECT_TRUE(dialog.IsChecked(IDC_OVERLAY_ENABLE));
    // Type 3 had marked the top right through its position 4, and the mark stays when type 0
    // brings its 3. The file must still say 3 afterwards, so the leftover mark is not saved as a
    // choice.
    dialog.Select(IDC_OVERLAY_TYPE, 0);
    EXPECT_TRUE(dialog.IsChecked(IDC_OVERLAY_TOP_RIGHT)) << "an unknown corner leaves the last one marked";

    dialog.Select(IDC_CAMERA_LIST, 2);
    dialog.Click(IDC_OVERLAY_ENABLE);
    dialog.Click(IDC_OVERLAY_BOTTOM_LEFT);
    Finish(dialog, IDOK);

    const Bytes file = ReadBytes(kFile);
    // The match covers the order of the keys as well. Camera 3 has its whole section written,
    // including types never selected and a font never chosen.
    EXPECT_THAT(
        std::string(file.begin(), file.end()),
        testing::HasSubstr("[Cam3]\r\nCheckStream=0\r\nCheckScreen=1\r\nCheckCounter=0\r\nCheckPTV=0\r\n"
                           "Position_0=1\r\nPosition_1=5\r\nPosition_2=1\r\nPosition_3=1\r\n"
                           "Font_FaceName=0\r\nFont_Bold=0\r\nFont_Italic=0\r\nFont_Size=0\r\n"
                           "Font_StrikeOut=0\r\nFont_UnderLine=0\r\nFont_Color=0\r\nFont_CharSet=0\r\n"));
    EXPECT_EQ(ReadIni(kFile, "Cam7", "CheckPTV"), "1");
    EXPECT_EQ(ReadIni(kFile, "Cam7", "Position_0"), "3");
    EXPECT_EQ(ReadIni(kFile, "Cam63", "Position_0"), "2");
    // Camera 0 was given no name, so it gets no section.
    EXPECT_EQ(ReadIni(kFile, "Cam0", "CheckStream"), kMissing);
}

TEST_F(TextOverlayDialogTest, AFontIsSavedAtOnceAndAllCopiesEverythingButItsFace) {
    WriteIni(kFile, "Cam7", {{"Font_FaceName", "Courier"}});
    const ImportHook chooser(Library(), "ChooseFontA", ChooseTahoma);
    {
        auto dialog = Open();
        dialog.Click(IDC_OVERLAY_ENABLE);
        dialog.Click(IDC_OVERLAY_FONT);
        dialog.Click(IDC_OVERLAY_ALL);
        Finish(dialog, IDCANCEL);
    }
    EXPECT_EQ(ReadIni(kFile, "Cam3", "Font_FaceName"), "Tahoma");
    EXPECT_EQ(ReadIni(kFile, "Cam3", "CheckStream"), kMissing);
    EXPECT_EQ(ReadIni(kFile, "Cam7", "Font_Size"), kMissing);

    auto dialog = Open();
    dialog.Click(IDC_OVERLAY_ENABLE);
    dialog.Click(IDC_OVERLAY_TOP_RIGHT);
    dialog.Click(IDC_OVERLAY_ALL);
    Finish(dialog, IDOK);
    // The font copied here was read back from the file, as this second dialog chose none. Courier
    // is camera 7's own face and stays; 255 is pure red, whose component is the lowest byte of a
    // COLORREF.
    const IniValues expected = {
        {"CheckStream", "1"},  {"Position_0", "4"},    {"Font_FaceName", "Courier"}, {"Font_Bold", "1"},
        {"Font_Italic", "1"},  {"Font_Size", "-19"},   {"Font_StrikeOut", "1"},      {"Font_UnderLine", "0"},
        {"Font_Color", "255"}, {"Font_CharSet", "161"}};
    for (const auto& [key, value] : expected) EXPECT_EQ(ReadIni(kFile, "Cam7", key), value) << key;
}

TEST_F(TextOverlayDialogTest, WritesNothingWithoutAParentACameraOrAChosenFont) {
    // Called without a driver, so nobody could close a dialog; the test goes on only if the call
    // returns by itself.
    VideoProcessTextOverlayUI(0, nullptr, 0);

    auto dialog = Open({});
    EXPECT_THAT(dialog.Entries(IDC_CAMERA_LIST), ElementsAre());
    // No hook is installed here, so the real font dialog opens. The first cancel goes to that
    // popup, and Finish then closes the main dialog.
    dialog.Click(IDC_OVERLAY_FONT);
    EXPECT_TRUE(dialog.HasPopup());
    dialog.Click(IDCANCEL);
    Finish(dialog, IDOK);
    EXPECT_FALSE(fs::exists(DataFile(kFile)));
}

TEST_F(TextOverlayDialogTest, AMirroredWindowKeepsLeftOnTheLeft) {
    const FakeSystemLanguage hebrew(Library(), kHebrew);
    auto dialog = Open();
    dialog.Click(IDC_OVERLAY_ENABLE);
    dialog.Screenshot("text-overlay-mirrored");
    // Screen coordinates run from left to right even for a mirrored window, where client
    // coordinates would not. Cancel lying left of OK proves the mirroring; the corner buttons must
    // keep their sides because they name places in the picture.
    const auto left = [&](int id) { return ScreenRect(dialog.Item(id)).left; };
    EXPECT_LT(left(IDCANCEL), left(IDOK));
    EXPECT_LT(left(IDC_OVERLAY_TOP_LEFT), left(IDC_OVERLAY_TOP_RIGHT));
}

TEST_F(TextOverlayDialogTest, LeaksNoHandles) {
    // The first run takes the handles that are created once and kept, so that only growth from run
    // to run is counted.
    Open();
    const int before = CountHandles();
    for (int run = 0; run < 3; ++run) Open();
    EXPECT_EQ(CountHandles(), before);
}

}  // namespace
}  // namespace lumora::test
