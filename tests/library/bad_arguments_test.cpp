// Every export, given cameras out of range, null pointers and sizes that no picture has.
#include <deque>
#include <set>

#include "base/cameras.h"
#include "library/dialog_driver.h"
#include "library/every_feature.h"
#include "support/fenced_memory.h"
#include "support/imports.h"

namespace lumora::test {
namespace {

constexpr size_t kGridCells = HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT;

constexpr Size kSizes[] = {
    {0, 0},
    {320, 0},
    {0, 240},
    {-320, 240},
    {320, -240},
    {-320, -240},
    {INT_MAX, 1},
    {1, INT_MAX},
    {0x10000, 0x10000},
    {INT_MAX, INT_MAX},
    {INT_MIN, INT_MIN},
    {1, 1},
    {2, 1},
    {1, 2},
    {3, 3},
    {17, 5},
    {319, 239},
    {321, 241},
    {40'001, 2},
    {1, 40'001},
    kStandardSize,
};
constexpr int kBadCameras[] = {-1, kCameraCount, kHeatmapCameraCount, 0x10000, INT_MIN, INT_MAX};

/// What one call is given. Each buffer is exactly as large as it must be, and lies against a fence.
class Arguments {
public:
    int camera = 0;
    int width = kStandardSize.width;
    int height = kStandardSize.height;
    /// Bit n makes the call's nth pointer null.
    unsigned nulls = 0;
    bool fenceInFront = false;

    void BeginCall() {
        m_pointers = 0;
        m_frame = {};
    }

    template <typename T>
    T* Buffer(size_t count = 1) {
        const std::span<uint8_t> bytes = Take(count * sizeof(T));
        std::ranges::fill(bytes, 0);
        return reinterpret_cast<T*>(bytes.data());
    }

    /// Has no bytes at all if the size is not a picture's. Alternate frames differ, so that there is motion.
    uint8_t* Frame(int bytesPerPixel = 2) {
        m_frame = Take(HasPicture() ? width * height * bytesPerPixel : 0);
        m_grey = m_grey == 60 ? 200 : 60;
        std::ranges::fill(m_frame, m_grey);
        return m_frame.data();
    }

    char* Text(const char* text) {
        char* copy = Buffer<char>(std::strlen(text) + 1);
        return copy ? std::strcpy(copy, text) : nullptr;
    }

    PVDObjectList* Objects() {
        auto* list = Buffer<PVDObjectList>();
        if (list) *list = {1, width, height, {}, {{-width / 2, -height / 2, width, height}}};
        return list;
    }

    bool HasPicture() const { return width > 0 && height > 0 && int64_t{width} * height <= kMostPixels; }
    bool FrameIsUntouched() const { return std::ranges::count(m_frame, m_grey) == std::ssize(m_frame); }
    int PointersTaken() const { return m_pointers; }

private:
    static constexpr int kMostPixels = 100'000;

    std::span<uint8_t> Take(size_t bytes) {
        const size_t index = m_pointers++;
        if (nulls >> index & 1) return {};
        while (m_memory.size() <= index) m_memory.emplace_back(kMostPixels * 3);
        return fenceInFront && bytes > 0 ? m_memory[index].First(bytes) : m_memory[index].Last(bytes);
    }

    std::deque<FencedMemory> m_memory;
    int m_pointers = 0;
    std::span<uint8_t> m_frame;
    uint8_t m_grey = 0;
};

enum Result {
    /// Nothing, or nothing that depends on the camera being valid.
    kAny,
    /// Zero for a camera out of range.
    kStatus,
    /// Zero also without a picture to look at.
    kDetection,
    /// The camera that was passed.
    kEcho,
};

struct Export {
    const char* name;
    Result result;
    int (*call)(Arguments&);
};

template <typename Call>
int ResultOf(Call call) {
    if constexpr (std::is_integral_v<decltype(call())>) return call();
    call();
    return 0;
}

#define ROW(result, function, ...)                                                                         \
    {                                                                                                      \
#function, result,                                                                                 \
            []([[maybe_unused]] Arguments & a) { return ResultOf([&] { return function(__VA_ARGS__); }); } \
    }
#define SIZE a.width, a.height
#define AREA 0, 0, SIZE, SIZE
#define LIST a.Buffer<RECT*>(), a.Buffer<int>()

// The exported classes are reached through one function each.

template <typename Detector>
bool Detect(Detector& detector, Arguments& a) {
    detector.AddMotionArea(AREA, a.camera);
    detector.DelMotionArea(SIZE, 0, 0, SIZE);
    const bool inGrey = detector.MotionDetection(a.Frame(1), SIZE, false);
    detector.SetRGBMode(true);
    return detector.MotionDetection(a.Frame(3), SIZE, true) || inGrey;
}

void MotionClass(Arguments& a) {
    CQmMotionDetection motion(a.camera);
    motion.ChangeSetting(false, a.width, a.height, SIZE, SIZE);
    EXPECT_TRUE(!Detect(motion, a) || a.HasPicture());
    motion.HumanDetection(a.Frame(), SIZE, true);
    motion.WriteMotionMap(a.Objects());
    if (!a.HasPicture()) motion.SaveImage_Tamber_YUY2(a.Frame(), SIZE, 0);
}

void ExtendedMotionClass(Arguments& a) {
    CMotionDetectionExt motion(SIZE, a.camera, true, a.width, false);
    motion.ChangeSetting(SIZE);
    EXPECT_TRUE(!Detect(motion, a) || a.HasPicture());
}

void HeatmapClass(Arguments& a) {
    CQmMotionHeatmap heatmap(a.camera);
    heatmap.ChangeSetting(SIZE, SIZE, SIZE);
    heatmap.AddHeatmapArea(AREA);
    heatmap.DelHeatmapArea(SIZE, 0, 0, SIZE);
    heatmap.GenerateHeatmapOnVideo(true, {});
    EXPECT_FALSE(heatmap.MotionHeatmap(a.Frame(1), SIZE, false));
}

void DataClass(Arguments& a) {
    CVideoProcessData data;
    int count;
    char** tokens;
    data.QmData_IsDialog(a.Text(""));
    data.InitDlg(a.Text(kIpcvaSettingDialog), count, tokens, SIZE, a.camera);
    data.QmData_Answer(a.Text(kMaskDialog), std::min(a.width, 3), a.Buffer<char*>(3));
}

void DialogClass(Arguments& a) {
    CVideoProcessUI ui;
    IPCVA_Setting setting{};
    int changed;
    char* name = a.Text("IPCVA_SETTING");
    ui.QmUI_IPCVA_Setting(name, a.camera, setting);
    ui.QmUI_IPCVA_ToCamera(name, a.camera, setting);
    ui.QmUI_GetStatusUI(name, changed);
    ui.QmUI_Dialog(name, nullptr, a.width, nullptr);
    ui.QmUI_Video(a.camera, a.Frame(), 0, a.Buffer<BITMAPINFOHEADER>());
}

/// Each feature is opened before its other calls, and closed after them.
const Export kExports[] = {
    ROW(kAny, VideoProcessSetParentWindow, nullptr),
    ROW(kAny, VideoProcessAddCallbackFunction, nullptr),
    ROW(kAny, VideoProcessSetCameraName, a.camera, a.Text("Gate")),
    ROW(kAny, VideoProcessTextOverlayInitUI, 0),
    ROW(kAny, VideoProcessTextOverlayUI, 0, nullptr, 0),

    ROW(kAny, AddMaskCamera, a.camera),
    ROW(kAny, VideoProtectionAddCallbackFunction, nullptr),
    ROW(kStatus, VideoProtectionOpen, a.camera, SIZE),
    ROW(kAny, VideoProtectionSetEnableFlag, a.camera, 1),
    ROW(kAny, VideoProtectionGetState, a.camera, a.Buffer<char>(), a.Buffer<char>()),
    ROW(kAny, VideoMaskingProcessLive, a.camera, a.Frame(), SIZE, 0),
    ROW(kAny, VideoMaskingProcessLive_RGB, a.camera, a.Frame(3), SIZE, 0),
    ROW(kAny, VideoMaskingProcessAvi, a.camera, a.Frame(), SIZE, 0),
    ROW(kAny, VideoMaskingProcessAvi_RGB, a.camera, a.Frame(3), SIZE, 0),
    ROW(kAny, VideoProtectionGetRectangle, a.camera, SIZE, LIST, LIST),
    ROW(kAny, VideoProtectionGetRectangleEx, a.camera, SIZE, LIST, LIST),
    ROW(kAny, GetCodecMaskParameter, a.Buffer<CodecMaskRecord>(), a.camera, SIZE, a.Text(""), a.Text("1")),
    ROW(kAny, SetPrivacyMask_HW, a.camera, SIZE, 1, a.Buffer<HwMaskRecord>()),
    ROW(kStatus, VideoProtectionClose, a.camera),
    ROW(kAny, RemoveMaskCamera, a.camera),

    ROW(kEcho, AddSceneChangeCamera, a.camera),
    ROW(kAny, SceneChangeAddCallbackFunction, nullptr),
    ROW(kAny, SceneChangeAddCallbackFunctionExt, nullptr),
    ROW(kStatus, SceneChangeDetectionOpen, a.camera, SIZE),
    ROW(kDetection, SceneChangeDetection, a.camera, a.Frame(), SIZE, a.Buffer<char>()),
    ROW(kAny, SceneChangeGetState, a.camera, a.Buffer<char>(), a.Buffer<char>()),
    ROW(kStatus, SceneChangeIsKeepRecord, a.camera),
    ROW(kStatus, SceneChangeDetectionClose, a.camera),
    ROW(kEcho, RemoveSceneChangeCamera, a.camera),

    ROW(kEcho, AddMotionDetectionCamera, a.camera),
    ROW(kEcho, AddMotionDetectionCamera2, a.camera),
    ROW(kStatus, MotionDetectionOpen, a.camera, SIZE),
    ROW(kAny, DelMotionAreaV90, a.camera, AREA),
    ROW(kAny, AddMotionAreaV90, a.camera, AREA, a.width),
    ROW(kAny, UpdateSensitivity, a.camera, 0),
    ROW(kAny, SetMotionDetectionRect, a.camera, 1),
    ROW(kDetection, MotionDetection, a.camera, a.Frame(), SIZE),
    ROW(kAny, GetMotionDetectionRect, a.camera, a.Buffer<RECT>(300), a.Buffer<int>()),
    ROW(kAny, WriteMotionMap, a.camera, a.Objects()),
    ROW(kAny, MotionDetectionGetState, a.camera, a.Buffer<char>()),
    ROW(kAny, ResetMotionDetection, a.camera),
    ROW(kStatus, MotionDetectionClose, a.camera),
    ROW(kEcho, RemoveMotionDetectionCamera2, a.camera),
    ROW(kEcho, RemoveMotionDetectionCamera, a.camera),

    ROW(kEcho, AddMotionHeatmapCamera, a.camera),
    ROW(kAny, HeatmapAddCallbackFunction, nullptr),
    ROW(kAny, SetHeatmapFilePath, a.Text("")),
    ROW(kEcho, SetCamGUID, a.camera, {}),
    ROW(kStatus, MotionHeatmapOpen, a.camera, SIZE),
    ROW(kStatus, ReloadHeatmapSetting, a.camera),
    ROW(kAny, SetHeatmapMode, a.camera, a.width),
    ROW(kAny, SetHeatmapMaxCount, a.camera, a.width),
    ROW(kAny, SetDwellSecond, a.camera, a.height),
    ROW(kAny, GenerateHeatmapOnVideo, a.camera, 1),
    ROW(kAny, GenerateHeatmap, a.camera, a.Frame(3), SIZE),
    ROW(kDetection, MotionHeatmap, a.camera, a.Frame(), SIZE),
    ROW(kAny, GetOutputStruct, a.camera, a.Buffer<int>(), a.Buffer<int>(), a.Buffer<uint16_t>(kGridCells)),
    ROW(kAny, BlendOutputOnImage, a.camera, a.Frame(), SIZE, a.Buffer<int>(kGridCells), 0, 0),
    ROW(kAny, BlendOutputOnImage, a.camera, a.Frame(3), SIZE, a.Buffer<int>(kGridCells), 0, 1),
    ROW(kAny, MotionHeatmapGetState, a.camera, a.Buffer<char>()),
    ROW(kAny, StopHeatmapProcess, a.camera, 1),
    ROW(kAny, ResetBackground, a.camera, 0),
    ROW(kAny, ResetMotionHeatmap, a.camera),
    ROW(kStatus, MotionHeatmapClose, a.camera),
    ROW(kEcho, RemoveMotionHeatmapCamera, a.camera),

    ROW(kEcho, Add_IPCVA_Camera, a.camera),
    ROW(kEcho, Open_IPCVA_Setting_Camera, a.camera),
    ROW(kStatus, IPCVA_Open, a.camera),
    ROW(kAny, SetCameraType, a.camera, a.width),
    ROW(kAny, IPCVA_GetState, a.camera, a.Buffer<uint8_t*>(), a.Buffer<int>()),
    ROW(kStatus, IPCVA_Close, a.camera),
    ROW(kEcho, Remove_IPCVA_Camera, a.camera),

    ROW(kAny, MotionClass, a),
    ROW(kAny, ExtendedMotionClass, a),
    ROW(kAny, HeatmapClass, a),
    ROW(kAny, DataClass, a),
    ROW(kAny, DialogClass, a),

    ROW(kAny, VideoProcessTerminate),
};

class BadArguments : public LibraryTest {
protected:
    BadArguments() { ConfigureEveryFeature(); }

    int Call(const Export& row) {
        SCOPED_TRACE(testing::Message() << row.name << ", camera " << a.camera << ", " << a.width << " x "
                                        << a.height << ", nulls " << a.nulls);
        ticks.Advance(1100);
        a.BeginCall();
        return row.call(a);
    }

    Arguments a;
    FakeTicks ticks{Library()};
};

TEST_F(BadArguments, TheTableHasEveryFlatExport) {
    std::set<std::string> missing;
    for (const std::string& name : ExportsOf(Library())) {
        if (std::isalpha(name[0])) missing.insert(name);
    }
    for (const Export& row : kExports) missing.erase(row.name);
    EXPECT_THAT(missing, testing::ElementsAre("VideoProcessMaskReLoadFromIni"))
        << "which ignores its argument";
}

TEST_F(BadArguments, ACameraOutOfRangeGivesTheNeutralResult) {
    for (const int camera : kBadCameras) {
        a.camera = camera;
        for (const Export& row : kExports) {
            const std::string_view name = row.name;
            const bool hasCamera = camera == kCameraCount && (name.find("Heatmap") != name.npos);
            const int result = Call(row);
            if (hasCamera || name.ends_with("Class")) continue;
            if (row.result != kAny) {
                EXPECT_EQ(result, row.result == kEcho ? camera : 0) << name << ' ' << camera;
            }
            EXPECT_TRUE(a.FrameIsUntouched()) << name << ' ' << camera;
        }
    }
}

TEST_F(BadArguments, AnyPointerMayBeNull) {
    for (const Export& row : kExports) {
        a.nulls = 0;
        Call(row);
        for (a.nulls = 1; a.nulls < 1u << a.PointersTaken(); ++a.nulls) {
            const int result = Call(row);
            EXPECT_TRUE(row.result != kDetection || result == 0) << row.name;
        }
    }
}

TEST_F(BadArguments, NoSizeLeadsOutsideTheFrame) {
    constexpr int kFramesToFindMotion = 4;
    for (const Size size : kSizes) {
        a.width = size.width;
        a.height = size.height;
        for (const Export& row : kExports) {
            do {
                for (int frame = 0; frame < (row.result == kDetection ? kFramesToFindMotion : 1); ++frame) {
                    const int result = Call(row);
                    EXPECT_TRUE(row.result != kDetection || a.HasPicture() || result == 0) << row.name;
                }
                a.fenceInFront = !a.fenceInFront && a.PointersTaken() > 0;
            } while (a.fenceInFront);
        }
    }
}

TEST_F(BadArguments, AnOpenDialogTakesAnyFrame) {
    for (const char* name : {kMaskDialog, kSceneDialog, kMotionDialog, kHeatmapDialog, kIpcvaSettingDialog}) {
        DialogDriver dialog(name, SettingsOf(name));
        dialog.StopVideo();
        const auto feed = [&](int camera, Size size, unsigned nulls) {
            SCOPED_TRACE(testing::Message()
                         << name << ", camera " << camera << ", " << size.width << " x " << size.height);
            a.width = size.width;
            a.height = size.height;
            a.nulls = nulls;
            a.BeginCall();
            BITMAPINFOHEADER header{sizeof header, size.width, size.height, 1, 16, 0, 0, 0, 0, 0, 0};
            dialog.Entry().QmUI_Video(camera, a.Frame(), 0, &header);
        };
        for (const Size size : kSizes) feed(0, size, 0);
        for (const int camera : kBadCameras) feed(camera, kStandardSize, 0);
        feed(0, kStandardSize, 1);
    }
}

}  // namespace
}  // namespace lumora::test
