// Camera 0 with something to do for every feature, for the tests that try to break them all.
#pragma once

#include <array>
#include <map>

#include "formats/token_list.h"
#include "library/bridge.h"
#include "portable/frames.h"

namespace lumora::test {

/// Gives the camera regions of every kind, declares it and switches everything on.
void ConfigureEveryFeature();

/// Answers that replace each of those regions.
void AnswerWithOtherRegions();

/// The contents of the camera's region files, by name.
using RegionFiles = std::map<std::string, Bytes>;
RegionFiles ReadRegionFiles();

void ExpectEachOldOrNew(const RegionFiles& older, const RegionFiles& newer);

struct Feature {
    const char* name;
    bool (*open)();
    /// Feeds the open camera what it should react to, and tells whether it did.
    bool (*reacts)(FakeTicks&);
    void (*close)();
};

extern const std::array<Feature, 4> kFeatures;

/// Tries each feature on another thread, which hangs if this one has kept a lock.
void ExpectEveryFeatureToWork(FakeTicks& ticks);

}  // namespace lumora::test
