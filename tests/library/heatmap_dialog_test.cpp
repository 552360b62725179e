/*
 * Drives the heatmap dialog as a user would, by mouse and controls, and checks the preview's
 * pixels and the files left behind. Areas reach the disk only on OK or when another camera is
 * selected, so several tests open the dialog again to see what was loaded. The preview is 320 x
 * 240, with blue for the area and grey for the rest of a plain frame. Tests that depend on time
 * move a fake clock instead of waiting.
 */
#include "dialogs/heatmap_ids.h"
#include "library/dialog_driver.h"
#include "resource_ids.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

constexpr char kName[] = "HeatmapDlg";
constexpr char kIni[] = "VideoHeatmapSet.ini";
constexpr char kFirstAreaFile[] = "Heatmap/VideoHeatmapSet0.dat";
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A block that cannot be read comes back as an empty list, so the caller's comparison fails
// instead of the test crashing. The size comes first in the file and must be read before the
// block.
RectList StoredAreas(const char* name) {
    const Bytes bytes = ReadBytes(name);
    ByteReader reader(bytes);
    EXPECT_EQ(reader.Read<Size>(), kStandardSize);
    return ReadRegionBlock(reader).value_or(RectList());
}

// Each pixel takes two bytes with its luma first, and the colour bytes between stay as they were.
// Right and bottom are exclusive. The width must be the frame's own, and nothing checks that the
// area lies inside it.
void Paint(Bytes& frame, const Rect& area, uint8_t luma, int width = 320) {
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) frame[(y * width + x) * 2] = luma;
    }
}

using HeatmapDialog = LibraryTest;

TEST_F(HeatmapDialog, SavesTheCameraThatIsLeftAndTheCurrentOneAtOk) {
    SetCamGUID(2, {"yard"});
    // All three values are out of range. They come back as 500, 99999 and 0 once the camera has
    // been saved.
    WriteIni(kIni, "yard", {{"Denominator", "0"}, {"DwellSecond", "123456"}, {"Progression", "7"}});
    DialogDriver dialog(kName, "CamIndex 0 Gate CamIndex 2 Yard");
    dialog.DrawBox({20, 20, 100, 80});
    EXPECT_TRUE(dialog.Shows({20, 50}, kBlue));
    dialog.Click(IDC_HEAT_CUT);
    // The cut takes x from 60 to 120 out of the box from 20 to 100, over its whole height, which
    // leaves 20 to 60.
    dialog.DrawBox({60, 10, 120, 90});
    dialog.Click(IDC_HEAT_SINGLE_HUE);
    dialog.Click(IDC_HEAT_BLEND);
    dialog.Type(IDC_HEAT_DWELL, L"12");

    // The list row is 1 but the camera is number 2. The file is checked before OK, because the
    // change of camera alone has to save.
    dialog.Select(IDC_CAMERA_LIST, 1);
    EXPECT_THAT(StoredAreas(kFirstAreaFile), ElementsAre(Rect{20, 20, 60, 80}));
    EXPECT_TRUE(dialog.Shows({20, 50}, kGrey));
    EXPECT_TRUE(dialog.IsChecked(IDC_HEAT_FULL_SPECTRAL));
    // The double click supplies the fourth corner, so the outline is stored as one rectangle. It
    // adds an area although cutting was chosen for the camera before.
    for (const Point point : {Point{10, 10}, {50, 10}, {50, 30}}) dialog.ClickAt(point);
    dialog.DoubleClickAt({10, 30});
    dialog.Click(IDC_HEAT_OK);

    EXPECT_EQ(dialog.Answer().value().Count(), 0);
    EXPECT_THAT(StoredAreas("Heatmap/VideoHeatmapSet_yard.dat"), ElementsAre(Rect{10, 10, 50, 30}));
    const auto stored = [](const char* section) {
        std::string values;
        for (const char* key : {"CamNo", "CheckScreen", "Progression", "Denominator", "DwellSecond"}) {
            values += ReadIni(kIni, section, key) + ' ';
        }
        return values;
    };
    EXPECT_EQ(stored("Cam1"), "1 0 1 500 12 ");
    EXPECT_EQ(stored("yard"), "3 1 0 500 99999 ");
}

TEST_F(HeatmapDialog, ClosingSavesNothingAndCuttingEverythingDeletesTheAreas) {
    {
        DialogDriver dialog(kName, {});
        dialog.DrawBox({20, 20, 100, 80});
        dialog.Click(IDC_HEAT_OK);
    }
    {
        DialogDriver dialog(kName, {});
        EXPECT_TRUE(dialog.Shows({20, 50}, kBlue));
        // Clearing changes only the preview until OK, so the file has to outlive a dialog that is
        // closed.
        dialog.Click(IDC_HEAT_CLEAR);
        EXPECT_TRUE(dialog.Shows({20, 50}, kGrey));
        dialog.Close();
        EXPECT_FALSE(dialog.Answer());
        EXPECT_TRUE(fs::exists(DataFile(kFirstAreaFile)));
    }
    DialogDriver dialog(kName, {});
    dialog.Click(IDC_HEAT_CUT);
    // The cut covers the whole loaded box, and OK then removes the file instead of storing an
    // empty list.
    dialog.DrawBox({10, 10, 200, 200});
    dialog.Click(IDC_HEAT_OK);
    EXPECT_FALSE(fs::exists(DataFile(kFirstAreaFile)));
}

TEST_F(HeatmapDialog, AreasDrawnAtAnotherSizeStayUntilTheyAreCleared) {
    {
        DialogDriver dialog(kName, "VideoH 704 VideoV 576");
        dialog.DrawBox({20, 20, 100, 80});
        dialog.Click(IDC_HEAT_OK);
    }
    // An empty read here would let the comparison after the second dialog pass with nothing
    // stored.
    const Bytes drawn = ReadBytes(kFirstAreaFile);
    ASSERT_FALSE(drawn.empty());
    {
        DialogDriver dialog(kName, {});
        EXPECT_TRUE(dialog.Shows({20, 50}, kGrey));
        dialog.Click(IDC_HEAT_OK);
    }
    EXPECT_EQ(ReadBytes(kFirstAreaFile), drawn);

    // OK alone leaves the areas of the other size as they are, so it takes an explicit clear to
    // delete them.
    DialogDriver dialog(kName, {});
    dialog.Click(IDC_HEAT_CLEAR);
    dialog.Click(IDC_HEAT_OK);
    EXPECT_FALSE(fs::exists(DataFile(kFirstAreaFile)));
}

TEST_F(HeatmapDialog, AreasAreStoredForTheLayoutWhicheverDirectionTheBrandChooses) {
    const fs::path brand = fs::path(std::getenv("windir")) / "VEXBRAND.INI";
    const FileSetAside restored(brand);
    // Each pass sets the brand's direction against the system's. Both have to store the box
    // mirrored in a width of 320: x from 20 to 100 becomes 220 to 300.
    for (const bool mirroredSystem : {false, true}) {
        const FakeSystemLanguage system(Library(), mirroredSystem ? kHebrew : LANG_ENGLISH);
        WriteIni(brand, "General", {{"Lang", "EN"}, {"LangRightToLeft", mirroredSystem ? "0" : "1"}});
        // The second opening draws nothing. It must show the stored area where it was drawn, and
        // its OK must not mirror it once more.
        for (const bool drawing : {true, false}) {
            DialogDriver dialog(kName, {});
            if (drawing) dialog.DrawBox({20, 20, 100, 80});
            EXPECT_TRUE(dialog.Shows({20, 50}, kBlue));
            dialog.Click(IDC_HEAT_OK);
            EXPECT_THAT(StoredAreas(kFirstAreaFile), ElementsAre(Rect{220, 20, 300, 80}));
        }
        // The file would otherwise give the next pass an area before it has drawn one.
        fs::remove(DataFile(kFirstAreaFile));
        UnloadLibrary();
    }
}

TEST_F(HeatmapDialog, PolygonsThatDoNotCloseOrHaveNoAreaLeaveNothing) {
    DialogDriver dialog(kName, {});
    // The last click is five pixels from the first and does not close the outline, whose right
    // edge still shows in orange.
    for (const Point point : {Point{20, 20}, {100, 20}, {100, 80}, {25, 20}}) dialog.ClickAt(point);
    EXPECT_TRUE(dialog.Shows({100, 50}, RGB(255, 125, 0)));
    dialog.Mouse(WM_RBUTTONDOWN, {5, 5});
    // These lines run out and back over themselves, so they enclose nothing even with the double
    // click's point.
    for (const Point point : {Point{20, 20}, {21, 21}, {20, 20}, {100, 20}, {20, 20}}) dialog.ClickAt(point);
    dialog.DoubleClickAt({50, 50});
    dialog.Mouse(WM_RBUTTONDOWN, {5, 5});
    dialog.Click(IDC_HEAT_OK);
    // An answer proves that OK went through, so the missing file means there was nothing to store.
    EXPECT_TRUE(dialog.Answer());
    EXPECT_FALSE(fs::exists(DataFile(kFirstAreaFile)));
}

TEST_F(HeatmapDialog, ShowsAnyFrameUprightAndBlackWhenFramesStop) {
    FakeTicks ticks(Library());
    DialogDriver dialog(kName, "GrabCam 70");
    constexpr Size kLarge{704, 576};
    Bytes frame = GreyFrame(128, kLarge);
    // Row 24 of 576 lands on row 10 of the preview's 240. After the empty info below, the same
    // line is expected at 239 - 10 = 229, the other way up.
    Paint(frame, {0, 24, kLarge.width, 25}, 200, kLarge.width);
    dialog.Play(70, frame, kLarge, false);
    EXPECT_TRUE(dialog.Shows({100, 10}, RGB(200, 200, 200)));

    dialog.Entry().QmUI_Video_SetInfo({});
    EXPECT_TRUE(dialog.Shows({100, 229}, RGB(200, 200, 200)));

    dialog.StopVideo();
    // A picture with an all-zero header, then a proper header without a picture: neither may keep
    // the preview from turning black.
    BITMAPINFOHEADER header{};
    dialog.Entry().QmUI_Video(70, frame.data(), 0, &header);
    header.biWidth = 320, header.biHeight = 240;
    dialog.Entry().QmUI_Video(70, nullptr, 0, &header);
    ticks.Advance(3'001);
    EXPECT_TRUE(dialog.Shows({100, 100}, RGB(0, 0, 0)));
}

TEST_F(HeatmapDialog, TestBlendsHeatWithinTheMirroredAreaUntilReset) {
    FakeSystemLanguage hebrew(Library(), kHebrew);
    FakeTicks ticks(Library());
    DialogDriver dialog(kName, {});
    EXPECT_TRUE(GetWindowLongW(dialog.Front(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    dialog.DrawBox({5, 5, 160, 235});
    dialog.Click(IDC_HEAT_SHOW_REGION);
    dialog.Click(IDC_HEAT_TEST);
    EXPECT_FALSE(dialog.IsEnabled(IDC_HEAT_DWELL));

    const auto isTinted = [&](Point point) {
        const COLORREF colour = dialog.Pixel(point);
        return GetRValue(colour) != GetGValue(colour) || GetGValue(colour) != GetBValue(colour);
    };
    // Visitors come when the engine has learnt the empty scene, which it does every five seconds.
    int step = 0;
    EXPECT_TRUE(Eventually([&] {
        Bytes frame = GreyFrame(128);
        // A step is 100 ms, so 50 steps make five seconds. The scene is empty for steps 1 to 25,
        // and visitors stand in it for steps 26 to 49.
        if (++step % 50 > 25) {
            // The two visitors mirror each other about the middle, x = 160, so heat on the wrong
            // side would show at 240.
            Paint(frame, {60, 100, 100, 140}, 230);
            Paint(frame, {220, 100, 260, 140}, 230);
        }
        dialog.Play(0, frame);
        ticks.Advance(100);
        Sleep(20);
        return isTinted({80, 120});
    }));
    EXPECT_FALSE(isTinted({240, 120}));

    dialog.Click(IDC_HEAT_RESET);
    EXPECT_TRUE(Eventually([&] { return !isTinted({80, 120}); }));
    EXPECT_EQ(dialog.Text(IDC_HEAT_DURATION), L"00:00:00");
    dialog.Click(IDC_HEAT_TEST);
    // This is one hour, two minutes and three seconds.
    ticks.Advance(3'723'000);
    EXPECT_TRUE(Eventually([&] { return dialog.Text(IDC_HEAT_DURATION) == L"01:02:03"; }));
    dialog.Screenshot("heatmap-mirrored");
    EXPECT_FALSE(GetWindowLongW(dialog.Item(IDC_HEAT_DURATION), GWL_EXSTYLE) &
                 (WS_EX_LAYOUTRTL | WS_EX_RTLREADING))
        << "it would read 03:02:01";
}

TEST_F(HeatmapDialog, LeaksNoHandles) {
    // The driver is destroyed inside the lambda, so the dialog is gone before handles are
    // compared. The camera changes while a test is running.
    const auto use = [] {
        DialogDriver dialog(kName, "CamIndex 0 Gate CamIndex 1 Yard");
        dialog.DrawBox({20, 20, 100, 80});
        dialog.Click(IDC_HEAT_TEST);
        dialog.Select(IDC_CAMERA_LIST, 1);
    };
    EXPECT_EQ(HandlesLeakedBy(use), 0);
}

}  // namespace
}  // namespace lumora::test
