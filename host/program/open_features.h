// The features that the host program plays its video through; each has a source file of its own.
#pragma once

#include <vector>

#include "feature.h"

namespace host {

std::unique_ptr<Feature> OpenMotion();
std::unique_ptr<Feature> OpenHeatmap();
std::unique_ptr<Feature> OpenPrivacyMask();
std::unique_ptr<Feature> OpenVideoChange();

inline std::vector<std::unique_ptr<Feature>> OpenFeatures() {
    std::vector<std::unique_ptr<Feature>> features;
    features.push_back(OpenMotion());
    features.push_back(OpenHeatmap());
    features.push_back(OpenPrivacyMask());
    features.push_back(OpenVideoChange());
    return features;
}

}  // namespace host
