// Everything at once: every camera of every feature, fed from eight threads, while cameras are opened and
// closed, answers are applied and a dialog is open.
#include <malloc.h>

#include <cstdio>

#include "base/cameras.h"
#include "library/bridge.h"
#include "library/dialog_driver.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

// Each feeder takes every eighth camera, such as 3, 11 and 19, so a camera's frames come from one
// thread and in order.
constexpr int kFeeders = 8;

/// The size of a camera's frame in a round.
using Sizes = std::function<Size(int camera, int round)>;

// The heatmap takes camera numbers that the other features do not, so for those nothing else is
// opened.
void OpenCamera(int camera) {
    EXPECT_TRUE(MotionHeatmapOpen(camera, 0, 0));
    if (!IsCamera(camera)) return;
    EXPECT_TRUE(MotionDetectionOpen(camera, 0, 0) && SceneChangeDetectionOpen(camera, 0, 0) &&
                VideoProtectionOpen(camera, 1280, 720));
    SetMotionDetectionRect(camera, TRUE);
}

void CloseCamera(int camera) {
    MotionHeatmapClose(camera);
    MotionDetectionClose(camera);
    SceneChangeDetectionClose(camera);
    VideoProtectionClose(camera);
}

void SetUpCamera(int camera) {
    const std::string k = std::to_string(camera);
    // The number is padded to two digits: camera 7 gives "NonStopClose 07 NonStopOpen 07", while
    // 12 stays as it is.
    const std::string reopen = " NonStopClose " + std::string(camera < 10, '0') + k + " NonStopOpen " +
                               std::string(camera < 10, '0') + k;
    ApplyAnswer("VideoProtectionDlg", "RgnIndex " + k + " RgnNo 1 0 20 0 40 RgnIndexBlack " + k +
                                          " RgnNo 1 220 240 280 320 RgnChange " + k);
    ApplyAnswer("SceneChangeDlg",
                "ApplyFocus " + k + " 1 ApplyView " + k + " 1 DelayTime " + k + " 3" + reopen);
    ApplyAnswer("MotionDetectionDlg", "RgnIndexCam " + k + " RgnIndex 8 RgnNo 1 0 240 0 320" + reopen);
}

/// What the process holds. Two readings are comparable once the system has filled its own caches.
struct Holdings {
    size_t heapBytes = 0;
    int kernelHandles = 0;
    int windowHandles = CountHandles();
    int freeTlsSlots = 0;

    Holdings() {
        std::vector<DWORD> slots;
        // Takes slots until none is left, then counts them while giving them back. A thread that
        // asks for a slot in between gets none, so readings belong where nothing else is at work.
        for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) slots.push_back(slot);
        freeTlsSlots = std::ranges::count_if(slots, TlsFree);

        for (_HEAPINFO block = {}; _heapwalk(&block) == _HEAPOK;)
            heapBytes += block._useflag == _USEDENTRY ? block._size : 0;
        // Kernel handles are multiples of 4, so this tries the 4,095 possible values below 0x4000
        // and counts those that the system knows. Higher ones would go unseen.
        for (uintptr_t handle = 4; handle < 0x4000; handle += 4) {
            DWORD flags;
            kernelHandles += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags) != 0;
        }
    }
};

double CommittedGigabytes() {
    uint64_t bytes = 0;
    MEMORY_BASIC_INFORMATION block;
    // VirtualQuery returns 0 past the end of the address space, which ends the walk. Only private
    // memory is added up, so loaded modules and mapped files do not count.
    for (const char* at = nullptr; VirtualQuery(at, &block, sizeof block); at += block.RegionSize) {
        if (block.State == MEM_COMMIT && block.Type == MEM_PRIVATE) bytes += block.RegionSize;
    }
    return bytes / 1e9;
}

class Load : public LibraryTest {
protected:
    /// Feeds every camera `rounds` frames of something that walks across the picture.
    void Run(int rounds, const Sizes& sizes) {
        FakeTicks ticks(Library());
        for (int camera = 0; camera < kHeatmapCameraCount; ++camera) OpenCamera(camera);
        AddMaskCamera(0);
        DialogDriver dialog("VideoProtectionDlg", SettingsOf("VideoProtectionDlg"));

        // Declared after the ticks and the dialog, so at the end of Run it is asked to stop and
        // joined before either of them goes.
        const std::jthread operatorAtWork([](std::stop_token stop) {
            for (int step = 0; !stop.stop_requested(); ++step) {
                // Steps of 7 jump from camera to camera, 0, 7, 14 and so on, and so across the
                // feeders' shares.
                const int camera = step * 7 % kHeatmapCameraCount;
                CloseCamera(camera);
                OpenCamera(camera);
                SetUpCamera(camera % kCameraCount);
                Sleep(20);
            }
        });
        std::vector<std::jthread> feeders;
        for (int first = 0; first < kFeeders; ++first) {
            // The loop changes `first` while the threads start, so each takes a copy. What is
            // captured by reference lives until the feeders are joined.
            feeders.emplace_back([&, first] {
                for (int round = 0; round < rounds; ++round) {
                    // In whole numbers 250 / 8 is 31, so one round of all eight feeders moves the
                    // clock by 248.
                    ticks.Advance(250 / kFeeders);
                    FeedRound(first, round, sizes);
                }
            });
        }
        // Clearing joins the feeders, so cameras go on being closed and reopened until the last
        // frame is fed.
        feeders.clear();
    }

    void FeedRound(int firstCamera, int round, const Sizes& sizes) {
        TestFrame scene({2, 2}), frame = scene;
        for (int camera = firstCamera; camera < kHeatmapCameraCount; camera += kFeeders) {
            const Size size = sizes(camera, round);
            if (scene.size != size) {
                // With a width of 320, round 5 puts the left edge at 5 * 320 / 16 = 100 and the
                // right one at 140. After 16 rounds the walk starts again.
                const int left = round % 16 * size.width / 16;
                scene =
                    TestFrame(size).Paint({left, size.height / 4, left + size.width / 8, size.height / 2});
            }
            // Masking writes into the frame, so each camera gets a copy and the scene can serve
            // the next one of the same size.
            frame = scene;
            const auto [width, height] = size;
            if (IsCamera(camera))
                StandInSetPicture(camera, frame.data(), 320, std::min(height, width * height / 320));

            motion += MotionDetection(camera, frame.data(), width, height);
            SceneChangeDetection(camera, frame.data(), width, height, nullptr);
            objects += MotionHeatmap(camera, frame.data(), width, height);
            VideoMaskingProcessLive(camera, frame.data(), width, height, 0);
            // SetUpCamera applies a region of rows 0 to 20 and columns 0 to 40, which holds this
            // pixel.
            masked += frame.Luma(0, 0) == 0;
        }
    }

    std::atomic<int> motion = 0, objects = 0, masked = 0;
};

Size ChangingSize(int camera, int round) {
    constexpr Size kSizes[] = {kStandardSize, {352, 288}, {176, 144}, {640, 360}, {322, 3}};
    // Cameras 1, 5, 9 and so on change every six rounds: camera 1 starts at 352 x 288 and goes on
    // to 176 x 144 in round 6. The others keep the standard size.
    return camera % 4 == 1 ? kSizes[(camera + round / 6) % std::size(kSizes)] : kStandardSize;
}

TEST_F(Load, EverythingRunsAtOnce) {
    Run(30, ChangingSize);
    EXPECT_GT(motion, 0);
    EXPECT_GT(masked, 0);
}

TEST_F(Load, MemoryAndHandlesAreLevelAcrossLoadAndUnload) {
    constexpr int kCycles = 4;
    const auto cycle = [&] {
        Run(2, ChangingSize);
        UnloadLibrary();
    };
    PinImportedLibraries();
    cycle();
    const Holdings before;
    for (int i = 0; i < kCycles; ++i) cycle();
    const Holdings after;

    // Less than one of anything per cycle: the system's own threads and caches come and go.
    EXPECT_LT(after.heapBytes, before.heapBytes + kCycles * 1024);
    EXPECT_LT(after.kernelHandles, before.kernelHandles + kCycles);
    EXPECT_LT(after.windowHandles, before.windowHandles + kCycles);
    EXPECT_GT(after.freeTlsSlots, before.freeTlsSlots - kCycles);
}

// Run by scripts/bench.sh --load.
TEST_F(Load, DISABLED_CommittedMemoryAt720p) {
    constexpr Size k720p{1280, 720};
    std::atomic<double> peak = 0;
    std::jthread gauge([&](std::stop_token stop) {
        for (; !stop.stop_requested(); Sleep(250)) peak = std::max(peak.load(), CommittedGigabytes());
    });
    Run(60, [&](int camera, int round) { return round < 20 ? ChangingSize(camera, round) : k720p; });
    // Assigning to a jthread stops and joins the old one first, so the peak is final before it is
    // read.
    gauge = {};

    std::printf(
        "Committed by the whole process, everything open at 1280 x 720: %.2f GB at the peak (at most 1.0)\n",
        peak.load());
    EXPECT_GT(objects, 0);
    EXPECT_LE(peak, 1.0);
}

}  // namespace
}  // namespace lumora::test
