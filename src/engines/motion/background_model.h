#pragma once

#include <array>

#include "engines/image/background_learner.h"

namespace lumora {

/// Up to four grey values per pixel, each with a weight; a pixel is foreground unless it is near one that
/// has been seen often enough.
class BackgroundModel {
public:
    static constexpr int kModes = 4;
    using Weights = std::array<float, kModes>;

    explicit BackgroundModel(Size size) : m_learner(size), m_weights(size), m_modes(size) {}

    /// Forgets every mode.
    void Clear();

    /// Learning replaces the first mode and leaves the others.
    void RestartLearning() { m_learner.Restart(); }
    bool IsLearning() const { return m_learner.IsLearning(); }
    void Learn(const Plane& image);

    /// Classifies each pixel and adapts the modes.
    void Update(const Plane& image, Plane& foreground);

    /// Each weight times 0.995, exactly as the processor would round it.
    static void Decay(Weights& weights);

private:
    struct Modes {
        std::array<uint8_t, kModes> value;
        /// Twice the deviation; 0 for an empty mode.
        std::array<uint8_t, kModes> reach;
        uint8_t persistence;
    };

    static bool IsForeground(int value, Modes& modes, Weights& weights);

    BackgroundLearner m_learner;
    Image<Weights> m_weights;
    Image<Modes> m_modes;
};

}  // namespace lumora
