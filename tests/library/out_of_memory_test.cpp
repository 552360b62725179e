// Each allocation of a call fails in turn: once, and then for the rest of the call.
#include <thread>

#include "library/every_feature.h"
#include "support/failing_heap.h"

namespace lumora::test {
namespace {

using Shortage = FailingHeap::Shortage;

class OutOfMemory : public LibraryTest, public testing::WithParamInterface<Shortage> {
protected:
    OutOfMemory() { ConfigureEveryFeature(); }
    // Runs before the members are destroyed, so the clock is still faked. Whatever failed during
    // the test, all features must work again now that memory is back.
    ~OutOfMemory() override { ExpectEveryFeatureToWork(ticks); }

    /// Runs `action` with more and more memory until it has enough, and `check` after each run.
    void ForEachFailure(auto action, auto check) {
        // An action with three allocations runs short with 0, 1 and 2 granted and completes with
        // 3, which ends the loop after a fourth check. A failed expectation ends it too.
        for (int granted = 0; !HasFailure(); ++granted) {
            SCOPED_TRACE(testing::Message() << "after " << granted << " allocations");
            const bool ranShort = heap.RunsShort(granted, GetParam(), action);
            check();
            if (!ranShort) break;
        }
    }

    FakeTicks ticks{Library()};
    FailingHeap heap{Library()};
};

TEST_P(OutOfMemory, ACameraThatOpensWorksAndOneThatDoesNotCanBeOpenedLater) {
    for (const Feature& feature : kFeatures) {
        SCOPED_TRACE(feature.name);
        bool opened;
        ForEachFailure([&] { opened = feature.open(); },
                       [&] {
                           // The check runs with full memory again, so a second attempt has no
                           // excuse to fail.
                           EXPECT_TRUE(opened || feature.open());
                           EXPECT_TRUE(feature.reacts(ticks));
                           feature.close();
                       });
    }
}

TEST_P(OutOfMemory, AnEngineThatRunsShortLeaksNothing) {
    for (const Feature& feature : kFeatures) {
        SCOPED_TRACE(feature.name);
        const auto use = [&] {
            if (feature.open()) feature.reacts(ticks);
            feature.close();
        };
        // One full use and one round of failures come before the count, so that blocks the library
        // allocates once and keeps are not taken for leaks.
        use();
        ForEachFailure(use, [] {});
        const int blocks = heap.Blocks();
        ForEachFailure(use, [&] { EXPECT_EQ(heap.Blocks(), blocks); });
    }
}

// A new thread makes its first library call with no allocation granted, so anything set up per
// thread has to cope as well.
TEST_P(OutOfMemory, AThreadSurvivesItsFirstFailure) {
    std::thread([&] {
        heap.RunsShort(0, GetParam(), [] { EXPECT_FALSE(MotionDetectionOpen(0, 0, 0)); });
    }).join();
}

TEST_P(OutOfMemory, AListIsWholeOrEmpty) {
    for (const char* dialog : {kMaskDialog, kSceneDialog, kMotionDialog, kHeatmapDialog, kIpcvaDialog}) {
        const std::string whole = SettingsOf(dialog).Words();
        const RegionFiles files = ReadRegionFiles();
        // A list cut short by the failure matches neither alternative.
        ForEachFailure([&] { EXPECT_THAT(SettingsOf(dialog).Words(), testing::AnyOf("", whole)); }, [] {});
        EXPECT_EQ(ReadRegionFiles(), files);
    }
}

TEST_P(OutOfMemory, AnAnswerLeavesEachRegionFileOldOrNew) {
    const RegionFiles older = ReadRegionFiles();
    AnswerWithOtherRegions();
    const RegionFiles newer = ReadRegionFiles();
    const auto checkAndRestore = [&] {
        ExpectEachOldOrNew(older, newer);
        for (const auto& [name, bytes] : older) WriteBytes(name, bytes);
    };
    // At this point the files are the newer ones. The call puts the older ones back, so that the
    // first failing run, like those after it, starts from the older state.
    checkAndRestore();
    ForEachFailure(AnswerWithOtherRegions, checkAndRestore);
}

INSTANTIATE_TEST_SUITE_P(, OutOfMemory, testing::Values(Shortage::Passing, Shortage::Lasting),
                         [](auto& test) { return test.param == Shortage::Passing ? "Passing" : "Lasting"; });

}  // namespace
}  // namespace lumora::test
