/*
 * Calls the library's heatmap functions the way a host does: open a camera, feed it frames, then
 * read the picture, the result or the hourly report. Settings and areas are files that must be
 * written before the camera is opened or reloaded. Frames are judged some time after the call that
 * passes them, so tests poll until a result shows. Import hooks replace system functions to stop a
 * file from opening, or to catch the minute timer and set the clock.
 */
#include <bit>
#include <thread>

#include "library/library_test.h"
#include "portable/frames.h"

namespace lumora::test {
namespace {

using HeatmapTest = LibraryTest;

// The -1 tells an output that was never written from a dwell time of 0.
int DwellMs(int camera) {
    int dwellMs = -1;
    GetOutputStruct(camera, &dwellMs, nullptr, nullptr);
    return dwellMs;
}

TEST_F(HeatmapTest, ReadsTheSectionOfTheGuidInTheHostsFolder) {
    // The doubled backslash inside the path and the one at its end must not change which folder is
    // made.
    SetHeatmapFilePath((AppDataFolder().string() + "\\a\\\\b\\").c_str());
    EXPECT_TRUE(fs::is_directory(AppDataFolder() / "a/b/Heatmap"));
    const fs::path ini = AppDataFolder() / "a\\b\\VideoHeatmapSet.ini";
    WriteIni(ini, "{G}", {{"DwellSecond", "7"}});
    SetCamGUID(95, {"{G}"});
    // Cameras run from 0 to 95, so 96 is refused.
    ASSERT_TRUE(MotionHeatmapOpen(95, 0, 0));
    EXPECT_FALSE(MotionHeatmapOpen(96, 0, 0));
    EXPECT_EQ(DwellMs(95), 7000);

    // Nothing has changed since the camera was opened, and the answer is false. The later reloads
    // find a new threshold setting, then another folder, and answer true.
    EXPECT_FALSE(ReloadHeatmapSetting(95));
    WriteIni(ini, "{G}", {{"AutoThreshold", "0"}});
    EXPECT_TRUE(ReloadHeatmapSetting(95));

    // An empty path leaves the folder whose file gives seven seconds, so the dwell time falls to
    // 0.
    SetHeatmapFilePath("");
    EXPECT_TRUE(ReloadHeatmapSetting(95));
    EXPECT_EQ(DwellMs(95), 0);
}

TEST_F(HeatmapTest, ANetworkPathKeepsItsLeadingBackslashes) {
    // A device path begins like a share's, and needs no server.
    SetHeatmapFilePath(("\\\\?\\" + AppDataFolder().string() + "\\share\\\\heat\\").c_str());
    EXPECT_TRUE(fs::is_directory(AppDataFolder() / "share/heat/Heatmap"));
    // The settings have to be read from the same folder. Camera 0 has the section Cam1, as
    // sections count from 1.
    WriteIni(AppDataFolder() / "share\\heat\\VideoHeatmapSet.ini", "Cam1", {{"DwellSecond", "4"}});
    MotionHeatmapOpen(0, 0, 0);
    EXPECT_EQ(DwellMs(0), 4000);
}

/// Lets an object of 200 x 40 pixels cross the middle of the view. Tells whether heat is painted on either
/// side of the first quarter's end, and of the last quarter's start.
std::vector<bool> HeatAtTheQuarters(int camera) {
    FakeTicks ticks(Library());
    TestFrame frame;
    // These 21 frames show the empty scene, so that the object stands out from it afterwards.
    for (int i = 0; i < 21; ++i, ticks.Advance(100)) MotionHeatmap(camera, frame.data(), 320, 240);
    frame.Paint({60, 100, 260, 140});
    // A small square in a corner passes every size rule of these tests: its heat tells that the frame has
    // been judged, even where the object leaves none.
    frame.Paint({290, 10, 310, 30});
    MotionHeatmap(camera, frame.data(), 320, 240);

    // The picture starts as all zeros, and the loop runs until any heat is painted. It has no
    // limit, so a caller's settings must let the corner square leave heat.
    Bytes rgb(320 * 240 * 3);
    while (rgb == Bytes(rgb.size())) GenerateHeatmap(camera, rgb.data(), 320, 240);
    GenerateHeatmap(camera, rgb.data(), 320, 240);  // The grid is folded first, perhaps before the pass.
    // Row 120 runs through the middle of the object, which spans x from 60 to 260 and so covers
    // all four places asked for.
    const auto isHot = [&](int x) { return rgb[(120 * 320 + x) * 3 + 2] != 0; };
    return {isHot(79), isHot(80), isHot(239), isHot(240)};
}

TEST_F(HeatmapTest, StoredAreasOfAnyLengthAreScaledAndInARightToLeftLayoutMirrored) {
    for (const bool rightToLeft : {false, true}) {
        const FakeSystemLanguage language(Library(), rightToLeft ? kHebrew : LANG_ENGLISH);
        // In a view 320 wide, 160 of 640 becomes 0 to 80, so only x = 79 is hot. Mirrored, it
        // becomes 240 to 320 and only x = 240 is hot. All 700 rectangles are the same, so the
        // length of the list must not matter.
        WriteHeatmapAreas({640, 480}, RectList(700, {0, 0, 160, 480}));
        MotionHeatmapOpen(0, 0, 0);
        EXPECT_THAT(HeatAtTheQuarters(0), testing::ElementsAre(!rightToLeft, false, false, rightToLeft));
        UnloadLibrary();
    }
}

TEST_F(HeatmapTest, UserDefinedLimitsBoundAnObjectsWidthAndHeight) {
    // The object is 200 wide and 40 high. It fits 250 x 100 but is too wide for 100 x 250, and
    // limits taken the wrong way round would reverse both results.
    for (const auto& [maxWidth, maxHeight, hot] : {std::tuple{"250", "100", true}, {"100", "250", false}}) {
        WriteIni("VideoHeatmapSet.ini", "Cam1",
                 {{"UserDefinedMode", "1"}, {"MaxObjH", maxWidth}, {"MaxObjV", maxHeight}});
        MotionHeatmapOpen(0, 0, 0);
        EXPECT_THAT(HeatAtTheQuarters(0), testing::Each(hot)) << maxWidth << " x " << maxHeight;
        MotionHeatmapClose(0);
    }
}

TEST_F(HeatmapTest, AReloadReplacesTheAreas) {
    WriteHeatmapAreas(kStandardSize, {{0, 0, 80, 240}});
    MotionHeatmapOpen(0, 0, 0);
    // The two areas do not overlap, so heat left at x = 79 would show that the old one was kept.
    WriteHeatmapAreas(kStandardSize, {{240, 0, 320, 240}});
    ReloadHeatmapSetting(0);
    EXPECT_THAT(HeatAtTheQuarters(0), testing::ElementsAre(false, false, false, true));
}

TEST_F(HeatmapTest, AnAreaFileLongerThanTheDialogWritesHasNoAreasAndNoOtherCameraWaitsForIt) {
    // Every other pixel of the dialog's largest drawing area.
    constexpr uintmax_t kLongest = sizeof(Size) + sizeof(int32_t) + RegionDataBytes(360 / 2 * 288);
    // The longest file holds 180 * 288 = 51840 rectangles after the size and the count. One byte
    // more and the file counts as having no areas, which leaves heat everywhere.
    for (const uintmax_t length : {kLongest, kLongest + 1, uintmax_t{1'200'000'000}}) {
        WriteHeatmapAreas(kStandardSize, {{0, 0, 80, 240}});
        fs::resize_file(DataFile("Heatmap/VideoHeatmapSet0.dat"), length);
        ASSERT_TRUE(MotionHeatmapOpen(0, 0, 0)) << length;
        const bool tooLong = length > kLongest;
        EXPECT_THAT(HeatAtTheQuarters(0), testing::ElementsAre(true, tooLong, tooLong, tooLong)) << length;
        MotionHeatmapClose(0);
    }

    // The hook has to be a plain function pointer, whose lambda cannot capture, so the handles are
    // static. Both events are manual-reset and stay set, whichever side arrives first.
    static HANDLE reading, otherWaits;
    const KernelHandle readingEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    const KernelHandle otherWaitsEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    reading = readingEvent.get();
    otherWaits = otherWaitsEvent.get();
    // Camera 0 stops as it opens its area file, until another camera has opened or waits to.
    const auto stopping = [](const char* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                             DWORD disposition, DWORD flags, HANDLE model) WINAPI {
        if (std::string_view(path).ends_with("VideoHeatmapSet0.dat")) {
            SetEvent(reading);
            WaitForSingleObject(otherWaits, INFINITE);
        }
        // Only the library's import is replaced, so this call from the test reaches the system and
        // does not come back here.
        return CreateFileA(path, access, sharing, security, disposition, flags, model);
    };
    const ImportHook stop(Library(), "CreateFileA", +stopping);
    // Camera 0 blocks inside the hook, so it needs a thread of its own.
    std::thread opening([] { MotionHeatmapOpen(0, 0, 0); });
    WaitForSingleObject(reading, INFINITE);
    {
        // If camera 1 has to wait for a lock, the event lets camera 0 go on. The test then fails
        // instead of hanging.
        const LockWaits waits(Library(), otherWaits);
        EXPECT_TRUE(MotionHeatmapOpen(1, 0, 0));
        EXPECT_FALSE(waits.Waited());
    }
    // When nothing waited, the event is still unset, and the join would never return.
    SetEvent(otherWaits);
    opening.join();
}

TEST_F(HeatmapTest, ReportsAnObjectWhenEveryFrameIsAnalysed) {
    FakeTicks ticks(Library());
    MotionHeatmapOpen(0, 0, 0);
    SetDwellSecond(0, 1);
    // The frame is taken by value, so nothing the library writes into a picture reaches the next
    // call.
    const auto feed = [&](TestFrame frame, uint32_t afterMs) {
        ticks.Advance(afterMs);
        return MotionHeatmap(0, frame.data(), 320, 240);
    };
    for (int i = 0; i < 21; ++i) EXPECT_FALSE(feed(TestFrame(), 200));
    const TestFrame visited = TestFrame().Paint({100, 100, 140, 140});
    feed(visited, 200);
    while (!feed(visited, 0)) Sleep(1);
    EXPECT_TRUE(feed(TestFrame(), 200)) << "tells of the frame before it";
}

TEST_F(HeatmapTest, OnlyTheLowByteOfAHostsBoolCounts) {
    MotionHeatmapOpen(0, 0, 0);
    std::vector<int> grid(HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT, 50);
    // Two thirds of the frame, so that it would also hold them in 24 bits.
    const TestFrame untouched;
    TestFrame blended, alsoYuy2;
    // A frame holds 320 * 240 * 2 = 153600 bytes, which is also 320 * 160 * 3.
    BlendOutputOnImage(0, blended.data(), 320, 160, grid.data(), 10, 0);
    BlendOutputOnImage(0, alsoYuy2.data(), 320, 160, grid.data(), 10, 0x100);
    // Without this check, two blends that drew nothing would pass as equal.
    EXPECT_NE(blended.bytes, untouched.bytes);
    EXPECT_EQ(alsoYuy2.bytes, blended.bytes);
}

TIMERPROC g_hourTimer;
uint64_t g_fileTime;

// The callback copies the grid into its report, so the tests do not depend on the library's buffer
// after the call.
struct Report {
    int camera, dwellMs, threshold;
    std::vector<int> grid;
    SYSTEMTIME start;
};
std::vector<Report> g_reports;

// Returning 0 means that no timer runs, so the procedure is called only when a test fires it.
UINT_PTR WINAPI CatchTimer(HWND, UINT_PTR, UINT periodMs, TIMERPROC procedure, ULONG) {
    if (periodMs == 60'000) g_hourTimer = procedure;
    return 0;
}

void WINAPI GetFakeTime(FILETIME* time) {
    *time = std::bit_cast<FILETIME>(g_fileTime);
}

void WINAPI NoteReport(int camera, int dwellMs, int threshold, unsigned short* grid, SYSTEMTIME hourStart) {
    g_reports.push_back(
        {camera, dwellMs, threshold, {grid, grid + HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT}, hourStart});
}

// The library asks for universal time, so the local hour is converted first. The weekday of 0 is
// ignored by the conversion, and the 40 seconds must not appear in a reported hour's start. The
// timer procedure must have been caught before.
void FireTimerAt(WORD hour, WORD minute) {
    SYSTEMTIME local{2021, 1, 0, 5, hour, minute, 40, 0}, universal;
    TzSpecificLocalTimeToSystemTime(nullptr, &local, &universal);
    FILETIME time;
    SystemTimeToFileTime(&universal, &time);
    g_fileTime = std::bit_cast<uint64_t>(time);
    g_hourTimer(nullptr, WM_TIMER, 0, 0);
}

TEST_F(HeatmapTest, ReportsEachEndedHourOnceWithItsIncrease) {
    // The timer is set while the library loads, before its own imports can be hooked.
    const ImportHook timer(GetModuleHandleA("user32.dll"), "NtUserSetTimer", CatchTimer);
    const ImportHook clock(Library(), "GetSystemTimeAsFileTime", GetFakeTime);
    ASSERT_TRUE(g_hourTimer);
    g_reports.clear();
    HeatmapAddCallbackFunction(NoteReport);
    WriteIni("VideoHeatmapSet.ini", "Cam71", {{"AutoThreshold", "0"}, {"Denominator", "77"}});
    MotionHeatmapOpen(70, 0, 0);
    HeatAtTheQuarters(70);
    // The report gives the dwell time that holds when the hour ends, here 2000 ms, not the one in
    // force while the object crossed.
    SetDwellSecond(70, 2);

    // The first two calls fall within the same hour and report nothing. The one at 10:00 reports
    // the hour from 9:00, and the one at 10:01 must not repeat it.
    FireTimerAt(9, 58);
    FireTimerAt(9, 59);
    EXPECT_TRUE(g_reports.empty());
    FireTimerAt(10, 0);
    FireTimerAt(10, 1);
    ASSERT_EQ(g_reports.size(), 1u);
    const auto [camera, dwellMs, threshold, grid, start] = g_reports[0];
    EXPECT_THAT((std::vector<int>{camera, start.wDayOfWeek, start.wHour, start.wMinute, start.wSecond}),
                testing::ElementsAre(70, 2, 9, 0, 0));
    EXPECT_THAT((std::array{dwellMs, threshold, grid[60 * HEATMAP_GRID_WIDTH + 80], grid[0]}),
                testing::ElementsAre(2000, 77, 1, 0));

    FireTimerAt(11, 0);
    ASSERT_EQ(g_reports.size(), 2u);
    // Nothing moved after ten, so the second report is all zeros: it holds the increase, not the
    // total.
    EXPECT_EQ(std::ranges::max(g_reports[1].grid), 0);
}

TEST_F(HeatmapTest, AnUnloadDuringTheHourlyReportLeavesTheLibraryInPlaceUntilTheReportHasReturned) {
    const ImportHook timer(GetModuleHandleA("user32.dll"), "NtUserSetTimer", CatchTimer);
    const ImportHook clock(Library(), "GetSystemTimeAsFileTime", GetFakeTime);
    // The callback cannot capture, so it reaches the test's signals through these. Both must be
    // set before the timer fires at 10:00.
    static Signal *reporting, *released;
    HeatmapAddCallbackFunction([](int, int, int, unsigned short*, SYSTEMTIME) WINAPI {
        reporting->Raise();
        EXPECT_TRUE(released->Wait());
    });
    MotionHeatmapOpen(0, 0, 0);
    // This call lies in the hour before, so that the next one finds an hour that has ended.
    FireTimerAt(9, 59);

    Signal inReport, done;
    reporting = &inReport;
    released = &done;
    // The report blocks the thread that fires the timer, so the unload has to come from another
    // one, started beforehand.
    std::thread shutdown = ShutDownOnceRaised(inReport, done);
    const AccessViolations violations;
    FireTimerAt(10, 0);
    shutdown.join();
    EXPECT_EQ(violations.Count(), 0);
    EXPECT_EQ(GetModuleHandleA("Lumora.dll"), nullptr);
}

TEST_F(HeatmapTest, UnloadsWithEveryCameraAndAHostsObjectAtWork) {
    FakeTicks ticks(Library());
    for (int camera = 0; camera < 96; ++camera) ASSERT_TRUE(MotionHeatmapOpen(camera, 0, 0));
    const auto feed = [&](int cameras, TestFrame frame) {
        ticks.Advance(100);
        for (int camera = 0; camera < cameras; ++camera) MotionHeatmap(camera, frame.data(), 320, 240);
    };
    for (int i = 0; i < 21; ++i) feed(2, TestFrame());
    TestFrame visited = TestFrame().Paint({100, 100, 140, 140});
    feed(2, visited);
    while (!MotionHeatmap(0, visited.data(), 320, 240)) Sleep(1);

    // All 96 cameras get a frame right before the unload, so that it meets work in progress.
    ticks.Advance(2'000);
    feed(96, visited);

    // The host's own object, which it never destroys, has a picture to render as well.
    alignas(CQmMotionHeatmap) std::byte place[sizeof(CQmMotionHeatmap)];
    TestFrame large({1920, 1080});
    (new (place) CQmMotionHeatmap(0))->MotionHeatmap(large.data(), 1920, 1080, true);
    UnloadLibrary();
}

}  // namespace
}  // namespace lumora::test
