#include "internals/app_test.h"
#include "runtime/heatmap/heatmap_settings.h"
#include "runtime/motion/motion_settings.h"

namespace lumora::test {
namespace {

using DenoiseSettings = AppTest;

// Each reader has its own rule, and stored files rely on both.
TEST_F(DenoiseSettings, GiveEachEngineItsBlurRadius) {
    const struct {
        const char *denoisy, *level;
        int motion, heatmap;
    } cases[] = {
        {nullptr, nullptr, 1, 0}, {"0", "2", 0, 0}, {"1", "0", 1, 1},  {"1", "1", 2, 1},
        {"1", "2", 3, 1},         {"1", "3", 3, 1}, {"1", "-1", 3, 1}, {"7", nullptr, 1, 1},
    };
    for (const auto& [denoisy, level, motion, heatmap] : cases) {
        for (const char* file : {"VideoMotionSet.ini", "VideoHeatmapSet.ini"}) {
            fs::remove(DataFile(file));
            if (denoisy) WriteIni(file, "Cam1", {{"Denoisy", denoisy}});
            if (level) WriteIni(file, "Cam1", {{"DenoisyLevel", level}});
        }
        const auto where = testing::Message() << (denoisy ? denoisy : "-") << ' ' << (level ? level : "-");
        EXPECT_EQ(MotionDetectionSettings::Read(0).Options().blurRadius, motion) << where;
        EXPECT_EQ(ReadHeatmapOptions(0).blurRadius, heatmap) << where;
    }
}

}  // namespace
}  // namespace lumora::test
