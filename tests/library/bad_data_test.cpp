// Answers, lists and files that are well-formed enough to be read, and hold the worst of numbers.
#include <random>

#include "library/dialog_driver.h"
#include "library/every_feature.h"

namespace lumora::test {
namespace {

constexpr int kAwkwardNumbers[] = {INT_MIN, -1, 0, 1, 10, 64, 96, 320, 0x8000, 1 << 27, INT_MAX};
constexpr const char* kDialogs[] = {kMaskDialog,    kSceneDialog, kMotionDialog,
                                    kHeatmapDialog, kIpcvaDialog, kIpcvaSettingDialog};

class BadData : public LibraryTest {
protected:
    BadData() { ConfigureEveryFeature(); }

    int AnyNumber() { return kAwkwardNumbers[random() % std::size(kAwkwardNumbers)]; }
    Rect AnyRect() { return {AnyNumber(), AnyNumber(), AnyNumber(), AnyNumber()}; }

    /// With about a third of its numbers replaced.
    Tokens Spoiled(Tokens list) {
        for (std::string& token : list.texts) {
            if (std::isdigit(token[0]) && random() % 3 == 0) token = std::to_string(AnyNumber());
        }
        return list;
    }

    /// Whatever the settings make of it, it has to return.
    void UseEveryFeature() {
        for (const Feature& feature : kFeatures) {
            feature.close();
            EXPECT_TRUE(feature.open()) << feature.name;
            feature.reacts(ticks);
        }
        for (const char* dialog : kDialogs) EXPECT_GT(SettingsOf(dialog).Count(), 0) << dialog;
    }

    std::mt19937 random;
    FakeTicks ticks{Library()};
};

TEST_F(BadData, InAnswers) {
    std::map<std::string, Tokens> answers;
    for (const char* dialog : kDialogs) answers[dialog] = SettingsOf(dialog);
    answers[kMaskDialog] = "RgnIndex 0 RgnNo 1 0 9 0 9 RgnIndexBlack 0 RgnNo 1 0 9 0 9 Blur 0 1 RgnChange 0";
    answers[kMotionDialog] = "RgnIndexCam 0 RgnIndex 9 RgnNo 1 0 9 0 9 " + answers[kMotionDialog].Words();

    for (int round = 0; round < 20; ++round) {
        for (const auto& [dialog, answer] : answers) ApplyAnswer(dialog, Spoiled(answer));
        UseEveryFeature();
    }
}

TEST_F(BadData, InRegionAndAreaFiles) {
    for (int round = 0; round < 20; ++round) {
        const RectList rects{AnyRect(), AnyRect(), AnyRect()};
        for (const auto& [name, bytes] : ReadRegionFiles()) WriteRegionBlock(name, rects);
        WriteLevelRecords("VideoMotionMaskExt1.rgn", {{9, rects}, {10, {AnyRect()}}});
        WriteHeatmapAreas({AnyNumber(), AnyNumber()}, rects);

        VideoProcessMaskReLoadFromIni(0);
        UseEveryFeature();
    }
}

TEST_F(BadData, InTheListsOfDialogs) {
    for (const char* name : kDialogs) {
        const Tokens list = SettingsOf(name);
        for (int round = 0; round < 3; ++round) {
            const Tokens spoiled = "CamIndex 0 Gate 1 GrabCam 0 " + Spoiled(list).Words();
            SCOPED_TRACE(name + (": " + spoiled.Words()));
            DialogDriver dialog(name, spoiled);
        }
    }
}

}  // namespace
}  // namespace lumora::test
