#include "dialogs/pvd_mask/pvd_mask_dialog.h"

#include <functional>

#include "dialogs/pvd_mask_ids.h"
#include "internals/app_test.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

class PvdMaskDialog : public AppTest {
protected:
    /// Runs the dialog, plays `user` from within its message loop, and then presses `button`.
    INT_PTR Run(int button, const std::function<void()>& user) {
        static std::function<void()> s_script;
        s_script = [&] {
            ShowWindow(dialog.Window(), SW_SHOW);
            user();
            Click(button);
        };
        SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) CALLBACK {
            KillTimer(nullptr, timer);
            s_script();
        });
        return dialog.RunModal(nullptr);
    }

    template <typename Kind = Control>
    Kind Item(int id) const {
        return Kind(GetDlgItem(dialog.Window(), id));
    }

    void Click(int id) { SendMessageW(dialog.Window(), WM_COMMAND, id, 0); }

    void Slide(int id, int position) {
        Item<Slider>(id).SetPosition(position);
        SendMessageW(dialog.Window(), WM_HSCROLL, SB_THUMBTRACK, LPARAM(Item(id).Window()));
    }

    /// At a point of the picture.
    void Mouse(UINT message, POINT point) {
        const HWND space = message == WM_CONTEXTMENU ? nullptr : dialog.Window();
        MapWindowPoints(Item(IDC_PVD_PICTURE).Window(), space, &point, 1);
        SendMessageW(dialog.Window(), message, 0, MAKELPARAM(point.x, point.y));
    }

    COLORREF Shown(Point point) {
        const HWND picture = Item(IDC_PVD_PICTURE).Window();
        UpdateWindow(picture);
        const HDC dc = GetDC(picture);
        const COLORREF colour = GetPixel(dc, point.x, point.y);
        ReleaseDC(picture, dc);
        return colour;
    }

    CPVDMotionMaskDlg dialog;
};

TEST_F(PvdMaskDialog, APolygonIsDrawnWithoutAPictureAndComesBackInTheStandardFrame) {
    const auto chooseFirstItem = [](HMENU menu, UINT, int, int, int, HWND owner, const RECT*) WINAPI {
        SendMessageW(owner, WM_COMMAND, GetMenuItemID(menu, 0), 0);
        return TRUE;
    };
    const ImportHook menu(ThisModule(), "TrackPopupMenu", +chooseFirstItem);
    const auto user = [&] {
        EXPECT_EQ(Shown({100, 100}), RGB(0, 0, 0));
        Click(IDC_PVD_ADD);
        EXPECT_EQ(Shown({100, 100}), RGB(200, 20, 0));
        Mouse(WM_LBUTTONDOWN, {100, 100});
        EXPECT_EQ(Shown({100, 100}), RGB(0, 200, 0));
        EXPECT_EQ(GetCapture(), dialog.Window());
        Mouse(WM_MOUSEMOVE, {900, 300});
        ReleaseCapture();
        Mouse(WM_MOUSEMOVE, {200, 200});
        Mouse(WM_LBUTTONDBLCLK, {200, 400});
        Mouse(WM_CONTEXTMENU, {10, 10});
    };
    EXPECT_EQ(Run(IDOK, user), IDOK);
    const PVDMaskSetting setting = dialog.Setting();
    EXPECT_THAT(setting.Polygon(0),
                ElementsAre(Point{5, 50}, Point{50, 5}, Point{319, 150}, Point{100, 200}));
}

TEST_F(PvdMaskDialog, ThePictureIsStretchedUpright) {
    Bytes picture(320 * 240 * 3);
    std::fill_n(picture.begin(), picture.size() / 2, 255);
    dialog.SetPreviewImage(320, 240, picture.data());
    const auto user = [&] {
        EXPECT_EQ(Shown({639, 479}), RGB(255, 255, 255));
        EXPECT_EQ(Shown({639, 239}), RGB(0, 0, 0));
    };
    EXPECT_EQ(Run(IDCANCEL, user), IDCANCEL);
}

TEST_F(PvdMaskDialog, EditsAndSlidersFollowEachOtherAndABadConfidenceIsReplaced) {
    static int warnings;
    warnings = 0;
    const auto warn = [](HWND, const wchar_t*, const wchar_t*, UINT) WINAPI { return ++warnings; };
    const ImportHook messageBox(ThisModule(), "MessageBoxW", +warn);
    PVDMaskSetting given;
    given.confidences[PVDMaskSetting::kTruck] = 33;
    given.peopleSizeIndex = 3;
    dialog.SetSetting(&given);

    Run(IDOK, [&] {
        EXPECT_EQ(Item(IDC_PVD_PEOPLE_SIZE_TEXT).Text(), L"1/50");
        Item<Edit>(IDC_PVD_CONFIDENCE_EDIT(PVDMaskSetting::kPeople)).SetNumber(95);
        EXPECT_EQ(Item<Slider>(IDC_PVD_CONFIDENCE_SLIDER(PVDMaskSetting::kPeople)).Position(), 95);
        Slide(IDC_PVD_CONFIDENCE_SLIDER(PVDMaskSetting::kBicycle), 1);
        Item<Edit>(IDC_PVD_CONFIDENCE_EDIT(PVDMaskSetting::kCar)).SetNumber(96);
        Item<Edit>(IDC_PVD_CONFIDENCE_EDIT(PVDMaskSetting::kBus)).SetNumber(0);
        Slide(IDC_PVD_VEHICLE_SIZE, 2);
        EXPECT_EQ(Item(IDC_PVD_VEHICLE_SIZE_TEXT).Text(), L"1/20");
    });
    EXPECT_EQ(warnings, 2);
    EXPECT_THAT(dialog.Setting().confidences, ElementsAre(95, 1, 50, 55, 25, 33));
    EXPECT_EQ(dialog.Setting().vehicleSizeIndex, 2);

    Run(IDOK, [&] {
        Item<ComboBox>(IDC_PVD_PRESETS).Select(1);
        Click(IDC_PVD_DEFAULT);
        EXPECT_EQ(Item(IDC_PVD_PEOPLE_SIZE_TEXT).Text(), L"1/80");
    });
    EXPECT_THAT(dialog.Setting().confidences, ElementsAre(70, 70, 70, 75, 60, 70));
    EXPECT_EQ(dialog.Setting().vehicleSizeIndex, 0);
}

}  // namespace
}  // namespace lumora::test
