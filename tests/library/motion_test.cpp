/*
 * Feeds synthetic frames to the motion detector through its exported calls and checks what it
 * returns, draws into the frame and sends out. A test writes settings or region files, lets Sees
 * open the camera and show a quiet scene followed by an object, and reads the result of that last
 * frame. Files changed while the camera is open take effect after a close and reopening or, for
 * regions, after UpdateSensitivity. Records sent by WriteMotionMap reach the fixture through a
 * command sink, which keeps the raw words and a decoded list of cells.
 */
#include <cstring>

#include "library/library_test.h"
#include "portable/frames.h"
#include "stand_ins.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kIni[] = "VideoMotionSet.ini";
// Counted from zero, while the settings section and region files of this camera carry the number
// 3.
constexpr int kCamera = 2;

class Motion : public LibraryTest {
protected:
    Motion() {
        WriteIni(kIni, "Cam3", {{"Denoisy", "0"}});
        StandInSetCommandSink(Store, this);
    }

    bool Feed(TestFrame frame) {
        ticks.Advance(1100);
        // The frame is kept in the fixture because the detector may draw into it, and a test looks
        // at the pixels afterwards.
        fed = std::move(frame);
        return MotionDetection(kCamera, fed.data(), fed.size.width, fed.size.height);
    }

    /// Whether an object that appears in a quiet scene is reported.
    bool Sees(const Rect& object, Size size = kStandardSize) {
        EXPECT_TRUE(MotionDetectionOpen(kCamera, 0, 0));
        for (int i = 0; i < 3; ++i) Feed(TestFrame(size));
        return Feed(TestFrame(size).Paint(object));
    }

    // Copies the record as sixteen 32-bit words. Word 11 is the address of the cell bitmap, so the
    // bits have to be decoded here, before the command is destroyed below.
    static void Store(void* self, QM_CMD* command) {
        auto& test = *static_cast<Motion*>(self);
        std::memcpy(test.record, static_cast<void*>(command), sizeof test.record);
        const auto* bits = reinterpret_cast<const uint8_t*>(test.record[11]);
        std::vector<int>& cells = test.maps.emplace_back();
        for (int cell = 0; cell < 1200; ++cell) {
            // The highest bit of a byte comes first: cell 42 is byte 5, mask 0x80 >> 2 = 0x20.
            if (bits[cell / 8] & 0x80 >> cell % 8) cells.push_back(cell);
        }
        using DeletingDestructor = void*(__thiscall*)(void*, unsigned);
        // Word 0 points to the virtual table, whose first entry is the destructor. The argument 0
        // destroys the command without freeing its memory, and the call returns the object's
        // address.
        EXPECT_EQ((*reinterpret_cast<DeletingDestructor*>(test.record[0]))(command, 0), command);
    }

    FakeTicks ticks{Library()};
    TestFrame fed;
    uint32_t record[16] = {};
    std::vector<std::vector<int>> maps;
};

TEST_F(Motion, ReportsFlagsAndRectanglesOnlyWhileOpen) {
    EXPECT_FALSE(Feed(TestFrame()));
    ASSERT_TRUE(Sees({100, 60, 140, 100}, {640, 480}));

    Rect rects[300];
    // Starts at -1 so that a written zero differs from a count left alone.
    int count = -1;
    GetMotionDetectionRect(kCamera, reinterpret_cast<RECT*>(rects), &count);
    EXPECT_EQ(count, 0);

    SetMotionDetectionRect(kCamera, TRUE);
    ASSERT_TRUE(Sees({100, 60, 140, 100}, {640, 480}));
    GetMotionDetectionRect(kCamera, reinterpret_cast<RECT*>(rects), &count);
    EXPECT_THAT(RectList(rects, rects + count), ElementsAre(Rect{100, 60, 138, 98}));
    SetMotionDetectionRect(kCamera, FALSE);
    ASSERT_TRUE(Sees({100, 60, 140, 100}, {640, 480}));
    GetMotionDetectionRect(kCamera, reinterpret_cast<RECT*>(rects), &count);
    EXPECT_EQ(count, 0);

    EXPECT_TRUE(MotionDetectionClose(kCamera));
    EXPECT_FALSE(Feed(TestFrame({640, 480})));
}

TEST_F(Motion, StoredSettingsTakeEffectAtOpening) {
    const Rect object{40, 40, 50, 50};
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } silencing[] = {
        {"MotionDetectionExt", "PixelDiff", "130"},
        {"MotionDetectionExt", "MinPixel", "25"},
        {"Cam3", "ApplyMinDur", "1"},
        {"Cam3", "ApplyFilter", "1"},
        {"Cam3", "EnableGaussian", "1"},
        {"Cam3", "UserDefinedMode", "1"},
        {"Cam3", "ApplyTurbo", "1"},
    };
    for (const auto& [section, key, value] : silencing) {
        SCOPED_TRACE(key);
        // Starting from a fresh file keeps one case's silencing value out of the next.
        fs::remove(DataFile(kIni));
        WriteIni(kIni, "Cam3", {{"MinObjV", "30"}, {"Denoisy", "0"}});
        MotionDetectionClose(kCamera);
        EXPECT_TRUE(Sees(object));
        WriteIni(kIni, section, {{key, value}});
        // The camera is still open, so the new value must not matter until the close below.
        EXPECT_TRUE(Sees(object));
        MotionDetectionClose(kCamera);
        EXPECT_FALSE(Sees(object));
    }

    fs::remove(DataFile(kIni));
    WriteIni(kIni, "Cam3", {{"Denoisy", "0"}});
    WriteIni(kIni, "Global", {{"EnableDrawRect", "1"}});
    MotionDetectionClose(kCamera);
    EXPECT_TRUE(Sees(object));
    EXPECT_EQ(fed.Luma(object.left, object.top), 0x4C) << "the box is drawn on the frame";
}

TEST_F(Motion, RegionFilesOfBothFormsSetLevelsAndExclusions) {
    const Rect left{0, 0, 100, 240}, middle{100, 0, 200, 240}, hole{0, 100, 100, 240};
    // The hole lies inside the left area and its level 5 excludes it. The middle's level 2 puts
    // the limit between 32 x 32 = 1024 and 33 x 32 = 1056 pixels, and whatever lies outside the
    // areas goes unwatched.
    WriteLevelRecords("VideoMotionMask3.rgn", {{2, {middle}}, {4, {left}}, {5, {hole}}});
    EXPECT_TRUE(Sees({10, 10, 20, 20}));
    EXPECT_FALSE(Sees({10, 110, 90, 200}));
    EXPECT_FALSE(Sees({110, 10, 142, 42}));
    EXPECT_TRUE(Sees({110, 10, 143, 42}));
    EXPECT_FALSE(Sees({210, 10, 310, 200}));

    // Once this file exists it replaces the other form, so the left area is no longer watched.
    // Here level 10 is the one that excludes.
    WriteLevelRecords("VideoMotionMaskExt3.rgn", {{9, {middle}}, {10, {{100, 100, 200, 240}}}});
    UpdateSensitivity(kCamera, 0);
    EXPECT_FALSE(Sees({10, 10, 90, 90}));
    EXPECT_TRUE(Sees({110, 10, 115, 15}));
    EXPECT_FALSE(Sees({110, 110, 190, 200}));
}

TEST_F(Motion, RightToLeftMirrorsAtOpeningAndOnReload) {
    const FakeSystemLanguage hebrew(Library(), kHebrew);
    WriteIni(kIni, "Cam3", {{"VideoSize", "720x480"}});
    WriteLevelRecords("VideoMotionMaskExt3.rgn", {{8, {{10, 0, 100, 200}}}});
    for (const char* when : {"opened", "reloaded"}) {
        EXPECT_TRUE(Sees({140, 10, 152, 40})) << when;
        EXPECT_FALSE(Sees({10, 10, 40, 40})) << when;
        // Prepares the second pass, which would fail if a reload lost the mirroring or applied it
        // twice.
        UpdateSensitivity(kCamera, 0);
    }
}

TEST_F(Motion, SendsTheMotionMapAsThe64ByteRecord) {
    Sees({16, 8, 32, 16});
    WriteMotionMap(kCamera, nullptr);
    EXPECT_THAT(maps, IsEmpty());

    WriteIni(kIni, "Cam3", {{"bMotionMap", "1"}});
    MotionDetectionClose(kCamera);
    Sees({16, 8, 32, 16});
    Sees({304, 232, 320, 240});
    WriteMotionMap(kCamera, nullptr);
    // The 1200 cells of a 40 x 30 grid take 150 bytes. Word 4 depends on the real clock and is
    // left open here.
    EXPECT_THAT(std::vector(record + 1, record + 11),
                ElementsAre(23502 << 16 | 23000, 64, 0, testing::_, 0, 3, 0, 40, 30, 150));
    EXPECT_GE(LOWORD(record[12]), 2020);

    const PVDObjectList objects{1, 640, 480, {}, {{0, 0, 32, 18}}};
    WriteMotionMap(kCamera, &objects);
    Sees({16, 8, 32, 16});
    WriteMotionMap(kCamera, nullptr);
    // Cells are 8 x 8 pixels, so x 16 to 32 in row 1 gives 40 + 2 and 40 + 3, and both detections
    // add up in one map. Objects given for 640 x 480 replace the detected motion; 32 x 18 there
    // touches two columns and two rows. The motion seen after that does not reach the last map.
    EXPECT_THAT(maps, ElementsAre(ElementsAre(42, 43, 1198, 1199), ElementsAre(0, 1, 40, 41), IsEmpty()));
}

TEST_F(Motion, TheRecordFlagsTheRepeatedHour) {
    static SYSTEMTIME now;
    // Summer time ends on the last Sunday of October at 3:00, when clocks go back to 2:00. With
    // standard time reported, 2:00:01 on 25 October 2026 is therefore the second pass through that
    // hour, while 18 October is a Sunday but not the last.
    const auto european = [](TIME_ZONE_INFORMATION* zone) WINAPI -> DWORD {
        *zone = {-60, {}, {0, 10, 0, 5, 3, 0, 0, 0}, 0, {}, {}, -60};
        return TIME_ZONE_ID_STANDARD;
    };
    const ImportHook zone(Library(), "GetTimeZoneInformation", +european);
    const ImportHook clock(
        Library(), "GetLocalTime", +[](SYSTEMTIME* time) WINAPI { *time = now; });
    WriteIni(kIni, "Cam3", {{"bMotionMap", "1"}});
    // An empty object will do, as this call is here just to open the camera.
    Sees({});

    for (const auto& [day, hour, second, repeated] :
         {std::array<WORD, 4>{25, 2, 1, 1}, {25, 2, 0, 0}, {25, 3, 0, 0}, {18, 2, 1, 0}}) {
        now = {2026, 10, 0, day, hour, 0, second, 0};
        WriteMotionMap(kCamera, nullptr);
        EXPECT_EQ(record[4], repeated) << day << ' ' << hour << ' ' << second;
    }
}

}  // namespace
}  // namespace lumora::test
