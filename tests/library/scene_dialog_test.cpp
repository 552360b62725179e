/*
 * Drives the library's scene change dialog as a user would and checks what it shows, what it
 * answers and what the detector then does. A DialogDriver opens the dialog from a settings string,
 * the test clicks, types and drags, and Answer() yields a token list, or nothing after a cancel.
 * ApplyAnswer hands that list to the library, so that SceneChangeDetection can be run on painted
 * frames under a fake clock. The demonstration tests play videos from the executable's folder, and
 * some put a copied or generated file in the place of one. Notices the library sends meanwhile
 * gather in one static list.
 */
#include "dialogs/chooser_ids.h"
#include "dialogs/scene_ids.h"
#include "library/bridge.h"
#include "library/dialog_driver.h"
#include "portable/frames.h"
#include "resource_ids.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kName[] = "SceneChangeDlg";
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);

struct DamagedVideo {
    /// What the stream's format chunk holds: a bitmap header, or less.
    uint32_t formatBytes = sizeof(BITMAPINFOHEADER);
    /// What that header says of itself.
    uint32_t headerSize = sizeof(BITMAPINFOHEADER);
    /// What each frame really carries.
    uint32_t frameBytes = kStandardSize.width * kStandardSize.height * 3;
    /// How many frames the index names.
    uint32_t indexed = 327;
};

/// An uncompressed video of 327 white frames of 320 x 240 x 24, all named by the index as one chunk.
void WriteVideo(const fs::path& path, const DamagedVideo& damage) {
    // The values are copied as they lie in memory, which on Windows is the little-endian order
    // that RIFF requires.
    const auto words = [](std::initializer_list<uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(uint32_t));
    };
    // A RIFF chunk is a four-letter name, the length of its contents, the contents, and a zero
    // byte if that length is odd. Its own length leaves the padding out, so a frame of 230,399
    // bytes is followed by one byte that its chunk does not count.
    const auto chunk = [&](const std::string& name, const std::string& contents) {
        return name + words({uint32_t(contents.size())}) + contents + std::string(contents.size() % 2, '\0');
    };
    constexpr uint32_t kFrames = 327;
    constexpr uint32_t kDeclaredBytes = kStandardSize.width * kStandardSize.height * 3;
    const std::string file =
        words({33'333, 0, 0, 0x10, kFrames, 0, 1, damage.frameBytes, 320, 240, 0, 0, 0, 0});
    const std::string stream =
        "vidsDIB " + words({0, 0, 0, 1, 30, 0, kFrames, damage.frameBytes, ~0u, 0, 0, 240 << 16 | 320});
    // The declared picture size stays at 230,400 whatever frameBytes says, so a shorter frame
    // contradicts its own header.
    std::string format =
        words({damage.headerSize, 320, 240, 24 << 16 | 1, BI_RGB, kDeclaredBytes, 0, 0, 0, 0});
    // The ten words make 40 bytes, a full bitmap header; a formatBytes of 36 cuts off the last
    // field.
    format.resize(damage.formatBytes);
    const std::string headers =
        chunk("LIST", "hdrl" + chunk("avih", file) +
                          chunk("LIST", "strl" + chunk("strh", stream) + chunk("strf", format)));
    std::string index;
    // The offset 4 counts from the word "movi", so each entry leads to the same first chunk. The
    // file thus holds one picture of 230,400 bytes and 16 bytes of index per frame, instead of
    // some 75 MB.
    for (uint32_t frame = 0; frame < damage.indexed; ++frame)
        index += "00db" + words({0x10, 4, damage.frameBytes});
    const std::string pictures = "movi" + chunk("00db", std::string(damage.frameBytes, '\xff'));
    WriteText(path, chunk("RIFF", "AVI " + headers + chunk("LIST", pictures) + chunk("idx1", index)));
}

class SceneDialog : public LibraryTest {
protected:
    SceneDialog() {
        notices.clear();
        SceneChangeAddCallbackFunctionExt([](int camera, const char*, int, int, int, int, int, int, int,
                                             uint8_t*) LUMORA_CALL { notices.push_back(camera); });
    }

    // Static because the callback is a lambda without captures, which cannot reach a fixture. It
    // outlives each test, so the constructor empties it.
    static inline std::vector<int> notices;
};

TEST_F(SceneDialog, ItsAnswerChangesWhatRaisesAnAlarm) {
    FakeTicks ticks(Library());
    AddSceneChangeCamera(0);
    AddSceneChangeCamera(12);
    WriteIni("VideoSceneSet.ini", "WavePath", {{"1", "C:\\Bell.wav"}});
    DialogDriver dialog(kName, SettingsOf(kName));
    ASSERT_TRUE(dialog.Shows({100, 100}, kGrey));

    // These clicks switch both checks off, which must disable the controls that depend on them.
    // The view check is then switched back on, hence ApplyFocus 0 and ApplyView 1 for camera 0 in
    // the answer.
    dialog.Click(IDC_SCENE_FOCUS);
    dialog.Click(IDC_SCENE_VIEW);
    EXPECT_FALSE(dialog.IsEnabled(IDC_SCENE_OUTPUT) || dialog.IsEnabled(IDC_SCENE_DELAY));
    dialog.Click(IDC_SCENE_VIEW);
    dialog.Slide(IDC_SCENE_SENSITIVITY, 5);
    EXPECT_EQ(dialog.Text(IDC_SCENE_SENSITIVITY_LABEL), L"Sensitivity: 5");

    dialog.Type(IDC_SCENE_DELAY, L"9999");
    EXPECT_EQ(dialog.SliderPosition(IDC_SCENE_DELAY_SLIDER), 1800);
    // An entry out of range blocks both ways of leaving the camera: choosing another one, which
    // must spring back to the first, and OK.
    dialog.Select(IDC_CAMERA_LIST, 1);
    EXPECT_THAT(dialog.DismissMessage(), HasSubstr(L"between 3 and 1800"));
    EXPECT_EQ(dialog.Selection(IDC_CAMERA_LIST), 0);
    dialog.Click(IDOK);
    EXPECT_THAT(dialog.DismissMessage(), StartsWith(L"Warning"));
    dialog.Type(IDC_SCENE_DELAY, L"03");
    EXPECT_EQ(dialog.Text(IDC_SCENE_DELAY), L"3");

    EXPECT_FALSE(dialog.IsEnabled(IDC_SCENE_CHOOSE_OUTPUT));
    dialog.Click(IDC_SCENE_OUTPUT);
    dialog.Click(IDC_SCENE_CHOOSE_OUTPUT);
    dialog.Screenshot("output-chooser");
    dialog.Select(IDC_OUTPUT_PIN, 15);
    dialog.Click(IDOK);
    dialog.Click(IDC_SCENE_SUSPEND);
    dialog.Click(IDC_SCENE_CHOOSE_SUSPENSION);
    dialog.Screenshot("suspension-chooser");
    dialog.Click(IDC_SUSPENSION_MANUAL);
    dialog.Type(IDC_SUSPENSION_SECONDS, L"0012");
    dialog.Click(IDOK);

    dialog.Drag({0, 0}, {50, 50});
    EXPECT_FALSE(dialog.HasPopup());
    dialog.Click(IDC_SCENE_LAYOUT);
    EXPECT_FALSE(dialog.IsEnabled(IDOK));
    // Both ends of a drag are included, so this marks columns 0 to 199. Deleting from column 150
    // on leaves 0 to 149, which the answer gives as top 0, bottom 240, left 0, right 150, with the
    // far edges excluded.
    dialog.Drag({0, 0}, {199, 239});
    dialog.Click(IDOK);
    dialog.Drag({150, 0}, {250, 239});
    dialog.Click(IDC_CHOOSER_DELETE);
    EXPECT_TRUE(dialog.Shows({149, 100}, kRed));
    dialog.Click(IDC_SCENE_LAYOUT);
    dialog.Select(IDC_CAMERA_LIST, 1);
    EXPECT_TRUE(dialog.IsChecked(IDC_SCENE_FOCUS));
    dialog.Click(IDOK);

    const Tokens answer = dialog.Answer().value();
    // The typed "0012" comes back twice: as the number 12 in camera 0's DisableAlarm, and letter
    // for letter after NonStopClose and NonStopOpen.
    EXPECT_EQ(answer.Words(),
              "RgnIndex 0 RgnNo 1 0 240 0 150 ApplyFocus 0 0 ApplyView 0 1 Sensitivity 0 5 DelayTime 0 3 "
              "AlarmInterval 0 0 5 WaveAlarm 0 0 IoAlarm 0 1 0 15 NeverRecycle 0 0 LightChange 0 0 "
              "DisableAlarm 0 1 1 12 ApplyFocus 12 1 ApplyView 12 1 Sensitivity 12 3 DelayTime 12 5 "
              "AlarmInterval 12 0 5 WaveAlarm 12 0 IoAlarm 12 0 0 0 NeverRecycle 12 0 LightChange 12 0 "
              "DisableAlarm 12 0 0 5 WavePath C:\\Bell.wav NonStopClose 0012 NonStopOpen 0012");
    EXPECT_THAT(notices, ElementsAre(2200));

    ApplyAnswer(kName, answer);
    // Returns the state after the last of five frames one second apart, which outlasts the delay
    // of 3 set above. The detector keeps its state between calls, so the first call, with nothing
    // covered, must come before the others.
    const auto stateAfter = [&](const Rect& covered) {
        int state = 0;
        for (int i = 0; i < 5; ++i) {
            ticks.Advance(1000);
            state = SceneChangeDetection(0, TestFrame().Chequer(40).Paint(covered).data(), 320, 240, nullptr);
        }
        return state;
    };
    EXPECT_EQ(stateAfter({}), 0);
    // The marked region is left out of the detection: covering columns 0 to 139 lies within it and
    // raises nothing, while covering from 180 on lies outside and does.
    EXPECT_EQ(stateAfter({0, 0, 140, 240}), 0);
    EXPECT_EQ(stateAfter({180, 0, 320, 240}), 2);
}

TEST_F(SceneDialog, OkAloneArmsTheCameraShownOnANewInstallation) {
    FakeTicks ticks(Library());
    const auto confirm = [] {
        DialogDriver dialog(kName, SettingsOf(kName));
        dialog.Click(IDOK);
        ApplyAnswer(kName, dialog.Answer().value());
    };
    confirm();
    EXPECT_EQ(ReadIni("VideoSceneSet.ini", "Cam1", "ApplyFocus"), kMissing) << "no camera is declared";

    for (const int camera : {0, 1}) AddSceneChangeCamera(camera);
    confirm();
    // Only camera 0, which the dialog showed when OK was clicked, may raise the alarm. Camera 1
    // sees the same frames and stays quiet.
    for (const auto& [camera, alarm] : {std::pair{0, 2}, {1, 0}}) {
        int state = 0;
        for (int second = 0; second < 10; ++second, ticks.Advance(1000)) {
            TestFrame frame = second < 2 ? TestFrame().Chequer(40) : TestFrame();
            state = SceneChangeDetection(camera, frame.data(), 320, 240, nullptr);
        }
        EXPECT_EQ(state, alarm) << camera;
    }
}

TEST_F(SceneDialog, RefusesAnEleventhPieceButNotOneThatJoinsTwo) {
    std::string list = "CamIndex 0 Gate RgnIndex 0 RgnNo 10";
    for (int i = 0; i < 10; ++i)
        list += " 0 10 " + std::to_string(i * 20) + ' ' + std::to_string(i * 20 + 10);
    DialogDriver dialog(kName, list);
    dialog.Click(IDC_SCENE_LAYOUT);
    // With ten pieces, one at {100, 100} would be the eleventh. The one at {10, 10} touches the
    // corners of the first two, so three become one and nine remain; after that {100, 100} fits as
    // the tenth.
    for (const auto& [corner, refused] :
         {std::pair{Point{100, 100}, true}, {{10, 10}, false}, {{100, 100}, false}}) {
        dialog.Drag(corner, {corner.x + 9, corner.y + 9});
        dialog.Click(IDOK);
        EXPECT_EQ(dialog.DismissMessage() != L"", refused);
    }
    dialog.Click(IDCANCEL);
    EXPECT_FALSE(dialog.Answer());
}

TEST_F(SceneDialog, PlaysEachDemonstrationInPlaceOfTheVideo) {
    const FakeSystemLanguage hebrew(Library(), kHebrew);
    DialogDriver dialog(kName, "ApplyView 0 1");
    for (int demo = 0; demo < 3; ++demo) {
        dialog.Select(IDC_SCENE_DEMO_LIST, demo);
        dialog.Click(IDC_SCENE_PLAY);
        // The resting picture is grey with a blue of 128, so a blue above 220 can only come from
        // the demonstration.
        EXPECT_TRUE(Eventually([&] { return GetBValue(dialog.Pixel({315, 5})) > 220; })) << "the sky";
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        if (demo == 2) break;
        dialog.Click(IDC_SCENE_PLAY);
        EXPECT_TRUE(dialog.Shows({315, 5}, kGrey));
        EXPECT_TRUE(dialog.IsEnabled(IDC_SCENE_SOUND));
    }
    const auto icon = [&] { return SendMessageW(dialog.Item(IDC_SCENE_ALARM_ICON), STM_GETICON, 0, 0); };
    // The icon is captured once, when the closure is made, and each poll compares against it; the
    // test therefore sees a change in either direction.
    EXPECT_TRUE(Eventually([&, unlit = icon()] { return icon() != unlit; }));
    dialog.Screenshot("video-change-demonstration-mirrored");
    dialog.Close();
    EXPECT_FALSE(dialog.Answer());
    // The loop leaves the third demonstration running, so its closing 2200 arrives without a
    // second click on Play.
    EXPECT_THAT(notices, ElementsAre(2201, 2200, 2201, 2200, 2201, 2200));
}

TEST_F(SceneDialog, ShowsTheWholeDemonstrationInAWindowThatHasGrown) {
    const auto bottomCorner = [](const char* list) {
        DialogDriver dialog(kName, list);
        dialog.Click(IDC_SCENE_PLAY);
        // The corner is read only after the sky has appeared, or it might still show the resting
        // picture.
        EXPECT_TRUE(Eventually([&] { return GetBValue(dialog.Pixel({5, 5})) > 220; })) << "the sky";
        return dialog.Pixel({315, 235});
    };
    EXPECT_EQ(bottomCorner("VideoH 720 VideoV 576"), bottomCorner(""));
}

TEST_F(SceneDialog, AVideoOfAnotherLengthGivesTheMainControlsBack) {
    // The original must be out of the way before the copy, as copy_file fails when its target
    // exists.
    const FileSetAside original(ExeFolder() / "VideoFocusChange.avi");
    fs::copy_file(ExeFolder() / "VideoViewChange2.avi", ExeFolder() / "VideoFocusChange.avi");
    DialogDriver dialog(kName, "");
    dialog.Click(IDC_SCENE_PLAY);
    EXPECT_TRUE(Eventually([&] { return dialog.IsEnabled(IDC_SCENE_LAYOUT); }));
    EXPECT_FALSE(dialog.IsEnabled(IDC_SCENE_DEMO_LIST));
    dialog.Click(IDC_SCENE_PLAY);
    EXPECT_TRUE(dialog.IsEnabled(IDC_SCENE_DEMO_LIST));
}

// A crash here is the player reading past what a frame carries.
TEST_F(SceneDialog, ADemonstrationFrameIsShownOnlyIfItReallyHoldsThePicture) {
    const FileSetAside original(ExeFolder() / "VideoFocusChange.avi");
    constexpr uint32_t kHeaderBytes = sizeof(BITMAPINFOHEADER);
    // Each case alters at most one field. A frame of 230,399 bytes is a single byte short and must
    // still be refused, while an index of only 200 frames does no harm.
    for (const auto& [damage, shown] : {std::pair{DamagedVideo{}, true},
                                        {{.frameBytes = 230'399}, false},
                                        {{.frameBytes = 600}, false},
                                        {{.headerSize = kHeaderBytes + 4096}, false},
                                        {{.formatBytes = kHeaderBytes - 4}, false},
                                        {{.indexed = 200}, true}}) {
        SCOPED_TRACE(testing::Message() << "format " << damage.formatBytes << ", header " << damage.headerSize
                                        << ", frame " << damage.frameBytes << ", indexed " << damage.indexed);
        WriteVideo(ExeFolder() / "VideoFocusChange.avi", damage);
        DialogDriver dialog(kName, "");
        ASSERT_TRUE(dialog.Shows({2, 238}, kGrey));
        dialog.Click(IDC_SCENE_PLAY);
        const auto icon = [&] { return SendMessageW(dialog.Item(IDC_SCENE_ALARM_ICON), STM_GETICON, 0, 0); };
        if (damage.formatBytes == kHeaderBytes) {
            EXPECT_TRUE(Eventually([&, unlit = icon()] { return icon() != unlit; }))
                << "the frames are passed";
        }
        // Rows are stored from the bottom up, so this pixel lies at bytes 966 to 968. The frame of
        // 230,399 bytes does contain it; grey there means the whole frame was refused, not just
        // its missing end.
        EXPECT_EQ(dialog.Pixel({2, 238}), shown ? RGB(255, 255, 255) : kGrey);
        dialog.Close();
    }
}

TEST_F(SceneDialog, LeaksNoHandles) {
    // The driver goes out of scope just after Play was clicked, so the player's handles are
    // counted too.
    const auto use = [] {
        DialogDriver dialog(kName, "RgnIndex 0 RgnNo 1 10 50 20 80");
        EXPECT_TRUE(dialog.Shows({20, 30}, kRed));
        dialog.Click(IDC_SCENE_PLAY);
    };
    EXPECT_EQ(HandlesLeakedBy(use), 0);
}

}  // namespace
}  // namespace lumora::test
