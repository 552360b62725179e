// What every dialog shows in either direction, and when the brand file turns a dialog's direction away from
// the application's layout.
#include "dialogs/motion_ids.h"
#include "dialogs/scene_ids.h"
#include "library/dialog_driver.h"

namespace lumora::test {
namespace {

struct Direction {
    LANGID system;
    /// The brand file's "LangRightToLeft", if it has one.
    const char* brand;
};

// The first two follow the system's language. The last two set the brand file against it: 1
// mirrors the dialogs on an English system, and 0 keeps them left to right on a Hebrew one.
const Direction kDirections[] = {{LANG_ENGLISH, ""}, {kHebrew, ""}, {LANG_ENGLISH, "1"}, {kHebrew, "0"}};

struct PreviewDialogCase {
    const char* name;
    const char* tokens;
};

class DialogDirections : public LibraryTest,
                         public testing::WithParamInterface<std::tuple<PreviewDialogCase, Direction>> {
protected:
    // The members below are initialised before this body runs, so the brand file is set aside
    // before a new one is written. The language is faked here since it depends on the parameter.
    DialogDirections() {
        const auto [system, brand] = std::get<Direction>(GetParam());
        if (*brand) WriteIni(kBrand, "General", {{"Lang", "EN"}, {"LangRightToLeft", brand}});
        m_language.emplace(Library(), system);
    }

    const fs::path kBrand = fs::path(std::getenv("windir")) / "VEXBRAND.INI";
    // Declared after the path it needs and before m_language, so the faked language ends first and
    // the brand file is dealt with after it.
    const FileSetAside m_restored{kBrand};
    std::optional<FakeSystemLanguage> m_language;
};

// Gives names such as HeatmapDlg_Hebrew_Brand0, made of letters, digits and underscores as the
// test framework requires.
std::string CaseName(const testing::TestParamInfo<DialogDirections::ParamType>& info) {
    const auto [dialog, direction] = info.param;
    return std::string(dialog.name) + (direction.system == kHebrew ? "_Hebrew" : "_English") +
           (*direction.brand ? std::string("_Brand") + direction.brand : "");
}

TEST_P(DialogDirections, ThePreviewShowsTheCameraAsItSees) {
    const auto [name, tokens] = std::get<PreviewDialogCase>(GetParam());
    DialogDriver dialog(name, tokens);
    Bytes frame = GreyFrame(60);
    // In YUY2 every even byte is the luma of one pixel, so i / 2 is the pixel's index and its
    // remainder by the width is the column. Columns 0 to 79 become bright and the rest stays at
    // 60.
    for (size_t i = 0; i < frame.size(); i += 2) {
        if (i / 2 % kStandardSize.width < 80) frame[i] = 235;
    }
    dialog.Play(0, frame);

    // A mirrored window counts its client columns from the right. To look at the fortieth column
    // from the left of the screen, the test must ask for 319 - 40 = 279.
    const bool mirrored = GetWindowLongW(dialog.Front(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
    const auto onScreen = [&](int x) { return Point{mirrored ? kStandardSize.width - 1 - x : x, 120}; };
    EXPECT_TRUE(Eventually([&] {
        return GetGValue(dialog.Pixel(onScreen(40))) > 200 && GetGValue(dialog.Pixel(onScreen(280))) < 100;
    })) << "the camera's left on the screen's left";
}

// Five dialogs with a preview in four directions make twenty tests.
INSTANTIATE_TEST_SUITE_P(PreviewDialogs, DialogDirections,
                         testing::Combine(testing::Values(PreviewDialogCase{"VideoProtectionDlg", ""},
                                                          PreviewDialogCase{"MotionDetectionDlg", ""},
                                                          PreviewDialogCase{"SceneChangeDlg", ""},
                                                          PreviewDialogCase{"HeatmapDlg", ""},
                                                          PreviewDialogCase{"IPCVASettingDlg", "GrabCam 0"}),
                                          testing::ValuesIn(kDirections)),
                         CaseName);

/// The columns and rows of `area` that differ from its background.
Size InkIn(HDC dc, const RECT& area, COLORREF background) {
    // Counts the columns and rows that contain ink instead of finding where it begins and ends.
    // Two drawings of one text thus compare equal wherever they stand, and one with a cut edge has
    // fewer.
    std::vector<bool> columns(area.right - area.left), rows(area.bottom - area.top);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (GetPixel(dc, x, y) == background) continue;
            columns[x - area.left] = rows[y - area.top] = true;
        }
    }
    return {int(std::ranges::count(columns, true)), int(std::ranges::count(rows, true))};
}

/// Labels of the window in front whose text is not all on the screen.
std::vector<std::wstring> ClippedLabels(HWND window) {
    std::vector<std::wstring> clipped;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t kind[16]{}, text[256]{};
        GetClassNameW(child, kind, std::size(kind));
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        // Leaves out controls that are not labels, static controls of a type other than left,
        // centred or right text, and labels that are hidden or empty.
        if (_wcsicmp(kind, L"Static") != 0 || (style & SS_TYPEMASK) > SS_RIGHT || !IsWindowVisible(child) ||
            !GetWindowTextW(child, text, std::size(text)))
            continue;
        RECT client{};
        GetClientRect(child, &client);
        const COLORREF background = GetSysColor(COLOR_3DFACE);

        // The same text with the same font where nothing cuts it off.
        const HDC screen = GetDC(child);
        const HDC memory = CreateCompatibleDC(screen);
        // The bitmap is 40 wider and 20 higher than the label, and the text is drawn 20 in and 10
        // down. That leaves room on each side for ink which the label itself would cut off.
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right + 40, client.bottom + 20);
        SelectObject(memory, bitmap);
        SelectObject(memory, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
        const RECT all{0, 0, client.right + 40, client.bottom + 20};
        const GdiObject<HBRUSH> brush(CreateSolidBrush(background));
        FillRect(memory, &all, brush.get());
        SetBkMode(memory, TRANSPARENT);
        SetTextColor(memory,
                     IsWindowEnabled(child) ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
        RECT box{20, 10, 20 + client.right, 10 + client.bottom};
        // The wrapping width is the label's own, so lines break as they do on screen, while
        // DT_NOCLIP lets them run past the box. Left alignment serves for centred text as well,
        // since position does not affect the counts.
        DrawTextW(memory, text, -1, &box, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOCLIP);
        const Size whole = InkIn(memory, all, background);
        const Size shown = InkIn(screen, client, background);
        // The memory context goes first, because a bitmap cannot be deleted while it is selected
        // into one.
        DeleteDC(memory);
        DeleteObject(bitmap);
        ReleaseDC(child, screen);
        if (shown != whole) clipped.push_back(text);
    }
    return clipped;
}

/// Entries of the window's drop-down lists that are wider than the list's field.
std::vector<std::wstring> CutEntries(HWND window) {
    std::vector<std::wstring> cut;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        // GetComboBoxInfo fails for a control that is not a combo box, which makes it the filter
        // as well as the source of the field's bounds.
        if (!IsWindowVisible(child) || !GetComboBoxInfo(child, &info)) continue;
        const HDC dc = GetDC(child);
        // Without the control's own font the context would measure the entries in the system font.
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
        const int count = SendMessageW(child, CB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; ++i) {
            // The length does not include the terminator, which the message writes into the place
            // that the string keeps for its own.
            std::wstring text(SendMessageW(child, CB_GETLBTEXTLEN, i, 0), L'\0');
            SendMessageW(child, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            SIZE extent{};
            GetTextExtentPoint32W(dc, text.data(), text.size(), &extent);
            if (extent.cx > info.rcItem.right - info.rcItem.left) cut.push_back(text);
        }
        ReleaseDC(child, dc);
    }
    return cut;
}

// One window to check for cut text, with the tokens that open its dialog and, for a window behind
// a button, the steps that lead to it.
struct Screen {
    const char* name;
    /// The dialog, or null for the text overlay's.
    const char* dialog;
    const char* tokens = "";
    /// Brings a chooser to the front.
    void (*reach)(DialogDriver&) = nullptr;
};

// The choosers are modal windows on top of their dialog. Once reached, they are what Front()
// returns, so the same checks apply to them without further changes.
const Screen kScreens[] = {
    {"privacy", "VideoProtectionDlg"},
    {"motion", "MotionDetectionDlg", "CamIndex 0 Gate"},
    {"person_vehicle_mask", "MotionDetectionDlg", "CamIndex 4 Gate GrabCam 4",
     [](DialogDriver& dialog) { dialog.Click(IDC_MOTION_PVD_MASK); }},
    {"video_change", "SceneChangeDlg"},
    {"region_chooser", "SceneChangeDlg", "ApplyView 0 1",
     [](DialogDriver& dialog) {
         dialog.Click(IDC_SCENE_LAYOUT);
         // With the layout tool chosen, finishing a drag over the preview is what brings up the
         // region chooser.
         dialog.Drag({0, 0}, {50, 50});
     }},
    {"output_chooser", "SceneChangeDlg", "ApplyView 0 1",
     [](DialogDriver& dialog) {
         dialog.Click(IDC_SCENE_OUTPUT);
         dialog.Click(IDC_SCENE_CHOOSE_OUTPUT);
     }},
    {"suspension_chooser", "SceneChangeDlg", "ApplyView 0 1",
     [](DialogDriver& dialog) {
         dialog.Click(IDC_SCENE_SUSPEND);
         dialog.Click(IDC_SCENE_CHOOSE_SUSPENSION);
     }},
    {"heat_map", "HeatmapDlg"},
    {"camera_analysis", "IPCVADlg", "GrabCam 0"},
    {"camera_setting", "IPCVASettingDlg", "GrabCam 0"},
    {"text_overlay", nullptr},
};

class LabelDirections : public LibraryTest, public testing::WithParamInterface<std::tuple<Screen, bool>> {
protected:
    // With it the motion dialog offers person and vehicle detection.
    LabelDirections() { WriteText(m_detector, ""); }
    // The file lies in the program's folder, where it would change the motion dialog for later
    // tests if it stayed.
    ~LabelDirections() override { fs::remove(m_detector); }

    const fs::path m_detector = ExeFolder() / "Obsidra.exe";
};

// The name comes from the table, for example heat_map or heat_map_mirrored, so a failure tells
// which window and direction it concerns.
std::string ScreenName(const testing::TestParamInfo<LabelDirections::ParamType>& info) {
    return std::string(std::get<Screen>(info.param).name) + (std::get<bool>(info.param) ? "_mirrored" : "");
}

TEST_P(LabelDirections, EveryLabelShowsAllOfItsText) {
    const auto [screen, rightToLeft] = GetParam();
    // Set before the dialog opens, and declared before it so that it is still in force while the
    // dialog closes.
    const FakeSystemLanguage language(Library(), rightToLeft ? kHebrew : LANG_ENGLISH);
    auto dialog =
        screen.dialog
            ? std::make_unique<DialogDriver>(screen.dialog, screen.tokens)
            : std::make_unique<DialogDriver>([] { VideoProcessTextOverlayUI(0, GetDesktopWindow(), 0); });
    // This must come before the redraw and the checks, which look at whichever window is in front
    // at that moment.
    if (screen.reach) screen.reach(*dialog);
    // Labels are compared by the pixels on the screen, so the window and its children have to be
    // painted by now.
    RedrawWindow(dialog->Front(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_THAT(ClippedLabels(dialog->Front()), testing::IsEmpty());
    EXPECT_THAT(CutEntries(dialog->Front()), testing::IsEmpty());
    dialog->Screenshot(std::string(screen.name) + (rightToLeft ? "-mirrored" : ""));
}

// Eleven windows, each in both directions, make twenty-two tests.
INSTANTIATE_TEST_SUITE_P(Dialogs, LabelDirections,
                         testing::Combine(testing::ValuesIn(kScreens), testing::Bool()), ScreenName);

}  // namespace
}  // namespace lumora::test
