// What every dialog shows in either direction, and when the brand file turns a dialog's direction away from
// the application's layout.
#include "library/dialog_driver.h"

namespace lumora::test {
namespace {

struct Direction {
    LANGID system;
    /// The brand file's "LangRightToLeft", if it has one.
    const char* brand;
};

const Direction kDirections[] = {{LANG_ENGLISH, ""}, {kHebrew, ""}, {LANG_ENGLISH, "1"}, {kHebrew, "0"}};

struct PreviewDialogCase {
    const char* name;
    const char* tokens;
};

class DialogDirections : public LibraryTest,
                         public testing::WithParamInterface<std::tuple<PreviewDialogCase, Direction>> {
protected:
    DialogDirections() {
        const auto [system, brand] = std::get<Direction>(GetParam());
        if (*brand) WriteIni(kBrand, "General", {{"Lang", "EN"}, {"LangRightToLeft", brand}});
        m_language.emplace(Library(), system);
    }

    const fs::path kBrand = fs::path(std::getenv("windir")) / "VEXBRAND.INI";
    const FileSetAside m_restored{kBrand};
    std::optional<FakeSystemLanguage> m_language;
};

std::string CaseName(const testing::TestParamInfo<DialogDirections::ParamType>& info) {
    const auto [dialog, direction] = info.param;
    return std::string(dialog.name) + (direction.system == kHebrew ? "_Hebrew" : "_English") +
           (*direction.brand ? std::string("_Brand") + direction.brand : "");
}

TEST_P(DialogDirections, ThePreviewShowsTheCameraAsItSees) {
    const auto [name, tokens] = std::get<PreviewDialogCase>(GetParam());
    DialogDriver dialog(name, tokens);
    Bytes frame = GreyFrame(60);
    for (size_t i = 0; i < frame.size(); i += 2) {
        if (i / 2 % kStandardSize.width < 80) frame[i] = 235;
    }
    dialog.Play(0, frame);

    const bool mirrored = GetWindowLongW(dialog.Front(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL;
    const auto onScreen = [&](int x) { return Point{mirrored ? kStandardSize.width - 1 - x : x, 120}; };
    EXPECT_TRUE(Eventually([&] {
        return GetGValue(dialog.Pixel(onScreen(40))) > 200 && GetGValue(dialog.Pixel(onScreen(280))) < 100;
    })) << "the camera's left on the screen's left";
}

INSTANTIATE_TEST_SUITE_P(PreviewDialogs, DialogDirections,
                         testing::Combine(testing::Values(PreviewDialogCase{"VideoProtectionDlg", ""},
                                                          PreviewDialogCase{"MotionDetectionDlg", ""},
                                                          PreviewDialogCase{"SceneChangeDlg", ""},
                                                          PreviewDialogCase{"HeatmapDlg", ""},
                                                          PreviewDialogCase{"IPCVASettingDlg", "GrabCam 0"}),
                                          testing::ValuesIn(kDirections)),
                         CaseName);

}  // namespace
}  // namespace lumora::test
