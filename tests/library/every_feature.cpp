#include "library/every_feature.h"

#include <thread>

namespace lumora::test {
namespace {

constexpr Rect kObject{100, 100, 180, 180};

/// Shows `before` a number of times and then `after`; true if `detect` reacts to that.
bool Notices(FakeTicks& ticks, const TestFrame& before, int times, const TestFrame& after, auto detect) {
    const auto feed = [&](TestFrame frame) {
        ticks.Advance(1100);
        return detect(frame.data()) != 0;
    };
    for (int i = 0; i < times; ++i) feed(before);
    for (int i = 0; i < times; ++i) {
        if (feed(after)) return true;
    }
    return false;
}

bool Masks(FakeTicks&) {
    TestFrame frame;
    VideoMaskingProcessLive(0, frame.data(), 320, 240, 0);
    return frame.bytes != TestFrame().bytes;
}

bool SeesMotion(FakeTicks& ticks) {
    return Notices(ticks, TestFrame(), 3, TestFrame().Paint(kObject),
                   [](uint8_t* frame) { return MotionDetection(0, frame, 320, 240); });
}

bool SeesChange(FakeTicks& ticks) {
    static const TestFrame sharp = TestFrame().Chequer(40);
    return Notices(ticks, sharp, 8, TestFrame(),
                   [](uint8_t* frame) { return SceneChangeDetection(0, frame, 320, 240, nullptr); });
}

/// Painting shows that there is an engine, without waiting for its workers.
bool PaintsHeat(FakeTicks& ticks) {
    const TestFrame plain({32, 24});
    GenerateHeatmapOnVideo(0, 1);
    Notices(ticks, plain, 2, plain, [](uint8_t* frame) { return MotionHeatmap(0, frame, 32, 24); });

    TestFrame picture = plain;
    std::vector<int> grid(HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT, 1000);
    BlendOutputOnImage(0, picture.data(), 32, 24, grid.data(), 0, 0);
    return picture.bytes != plain.bytes;
}

}  // namespace

void ConfigureEveryFeature() {
    WriteIni("VideoMotionSet.ini", "Global", {{"EnableDrawRect", "1"}});
    WriteIni("VideoMotionSet.ini", "Cam1", {{"bMotionMap", "1"}});
    ApplyAnswer(kMaskDialog,
                "RgnIndex 0 RgnNo 2 0 30 0 40 200 240 280 320 RgnIndexBlack 0 RgnNo 1 0 240 0 320 "
                "ApplyProtection 0 1");
    ApplyAnswer(kSceneDialog, "RgnIndex 0 RgnNo 1 0 30 0 40 ApplyFocus 0 1 ApplyView 0 1 DelayTime 0 3");
    ApplyAnswer(kMotionDialog, "RgnIndexCam 0 RgnIndex 9 RgnNo 1 0 240 0 320 Apply 0 1");
    AddMaskCamera(0);
    AddSceneChangeCamera(0);
    AddMotionDetectionCamera(0);
    AddMotionHeatmapCamera(0);
    Add_IPCVA_Camera(0);
}

void AnswerWithOtherRegions() {
    ApplyAnswer(kMaskDialog,
                "RgnIndex 0 RgnNo 1 8 16 8 16 RgnIndexBlack 0 RgnNo 2 0 9 0 9 20 29 20 29 RgnChange 0");
    ApplyAnswer(kSceneDialog, "NonStopClose 00 RgnIndex 0 RgnNo 2 0 9 0 9 20 29 20 29 NonStopOpen 00");
    ApplyAnswer(
        kMotionDialog,
        "NonStopClose 00 RgnIndexCam 0 RgnIndex 8 RgnNo 1 20 240 0 320 RgnIndex 10 RgnNo 1 0 20 0 320 "
        "NonStopOpen 00");
}

RegionFiles ReadRegionFiles() {
    RegionFiles files;
    for (const fs::path& file : fs::directory_iterator(DataFile(""))) {
        if (file.extension() == ".rgn") files[file.filename().string()] = ReadBytes(file);
    }
    return files;
}

void ExpectEachOldOrNew(const RegionFiles& older, const RegionFiles& newer) {
    RegionFiles found = ReadRegionFiles();
    for (const auto& [name, bytes] : older)
        EXPECT_THAT(found[name], testing::AnyOf(bytes, newer.at(name))) << name;
}

const std::array<Feature, 4> kFeatures{{
    {"privacy masks", [] { return VideoProtectionOpen(0, 320, 240) != 0; }, Masks,
     [] { VideoProtectionClose(0); }},
    {"video change", [] { return SceneChangeDetectionOpen(0, 0, 0); }, SeesChange,
     [] { SceneChangeDetectionClose(0); }},
    {"motion", [] { return MotionDetectionOpen(0, 0, 0) != 0; }, SeesMotion, [] { MotionDetectionClose(0); }},
    {"heat map", [] { return MotionHeatmapOpen(0, 0, 0) != 0; }, PaintsHeat, [] { MotionHeatmapClose(0); }},
}};

void ExpectEveryFeatureToWork(FakeTicks& ticks) {
    std::thread([&] {
        for (const Feature& feature : kFeatures) {
            EXPECT_TRUE(feature.open() && feature.reacts(ticks)) << feature.name;
            feature.close();
        }
    }).join();
}

}  // namespace lumora::test
