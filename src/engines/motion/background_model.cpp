/*
 * Keeps weighted grey modes for each pixel and marks the pixels that match no well-established
 * one. Learn fills the first mode once the learner has its result; Update then runs each pixel
 * through IsForeground, which matches a mode or creates one. Weights decay by 0.995 and the seen
 * mode gains 0.005, so a mode seen all the time tends towards 1.
 */
#include "engines/motion/background_model.h"

#include <cmath>

#include "engines/image/sse2.h"

namespace lumora {
namespace {

constexpr float kDecay = 0.995f;
constexpr float kGain = 0.005f;
constexpr float kDominantWeight = 0.5f;
constexpr float kBackgroundWeight = 0.1f;
constexpr int kPersistenceFrames = 5;
constexpr uint8_t kNewReach = 2 * BackgroundLearner::kMinDeviation;

/// Spreads the weakest mode's weight over all modes and returns that mode.
int GiveUpWeakest(BackgroundModel::Weights& weights) {
    int weakest = 0;
    float least = std::min(weights[0], 1.0f);
    for (int mode = 1; mode < BackgroundModel::kModes; ++mode) {
        // On a tie the earlier mode is given up.
        if (weights[mode] < least) least = weights[weakest = mode];
    }
    BackgroundModel::Decay(weights);
    // A quarter goes to each mode, so the total grows only by the gain: a decayed weight of 0.04
    // adds 0.01 to all and leaves the new mode 0.015.
    const float share = weights[weakest] * 0.25f;
    for (float& weight : weights) weight += share;
    weights[weakest] = share + kGain;
    return weakest;
}

}  // namespace

// The weight of a mode that is no longer seen sinks into the denormal range within an hour and stays there,
// where a multiplication costs many processors a hundred times more. Such weights are multiples of 2^-149,
// so they are decayed as integers; those of 100 or less round back to themselves.
[[gnu::always_inline]] inline void DecayInPlace(BackgroundModel::Weights& weights) {
    using namespace sse2;
    // Below this the bit pattern is itself the multiple of 2^-149. The limit lies one exponent
    // above the denormals, so a decayed float cannot drop into them.
    constexpr int kLinearBelow = 1 << 24;
    // 101 decays to 100.495 and rounds to 100, where it stays.
    constexpr int kSettled = 100;

    const Vector bits = Load(weights.data());
    const Vector tiny = _mm_cmplt_epi32(bits, _mm_set1_epi32(kLinearBelow));
    const __m128 decayed = _mm_mul_ps(_mm_castsi128_ps(_mm_andnot_si128(tiny, bits)), _mm_set1_ps(kDecay));
    Vector counts = _mm_and_si128(tiny, bits);
    if (_mm_movemask_epi8(_mm_cmpgt_epi32(counts, _mm_set1_epi32(kSettled)))) [[unlikely]] {
        const auto decayTwo = [](Vector two) {
            // A double holds the product exactly, so it is rounded just once.
            return _mm_cvtpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(two), _mm_set1_pd(kDecay)));
        };
        counts = _mm_unpacklo_epi64(decayTwo(counts), decayTwo(_mm_srli_si128(counts, 8)));
    }
    Store(weights.data(), _mm_or_si128(_mm_castps_si128(decayed), counts));
}

void BackgroundModel::Decay(Weights& weights) {
    DecayInPlace(weights);
}

// A reach of 0 marks a slot as empty. The learner keeps its state.
void BackgroundModel::Clear() {
    m_weights.Fill({});
    m_modes.Fill({});
}

void BackgroundModel::Learn(const Plane& image) {
    if (!m_learner.Learn(image)) return;
    for (size_t i = 0; i < image.size(); ++i) {
        const auto [mean, deviation] = m_learner.At(i);
        m_modes[i].value[0] = mean;
        m_modes[i].reach[0] = 2 * deviation;
        m_weights[i][0] = 1;
    }
}

// The first mode within reach wins, not the nearest, and its value and reach stay as they are.
// Slots fill in order, so the first empty one ends the search.
[[gnu::always_inline]] inline bool BackgroundModel::IsForeground(int value, Modes& modes, Weights& weights) {
    int mode = 0;
    for (; mode < kModes && modes.reach[mode]; ++mode) {
        if (std::abs(value - modes.value[mode]) > modes.reach[mode]) continue;

        // Five matches of a dominant mode pass without touching the weights; later ones adapt
        // them, until a match with a weaker mode restarts the count.
        if (weights[mode] <= kDominantWeight) {
            modes.persistence = 0;
        } else if (modes.persistence < kPersistenceFrames) {
            ++modes.persistence;
            return false;
        }
        DecayInPlace(weights);
        // A mode begun in an empty slot at 0.005 and seen in every frame reaches 0.1 at its 22nd
        // sighting; until then it is foreground.
        return (weights[mode] += kGain) < kBackgroundWeight;
    }

    if (mode == kModes) {
        mode = GiveUpWeakest(weights);
    } else {
        DecayInPlace(weights);
        weights[mode] = kGain;
    }
    modes.value[mode] = static_cast<uint8_t>(value);
    modes.reach[mode] = kNewReach;
    return true;
}

void BackgroundModel::Update(const Plane& image, Plane& foreground) {
    Modes* modes = m_modes.data();
    Weights* weights = m_weights.data();
    uint8_t* out = foreground.data();
    for (const uint8_t value : image) *out++ = IsForeground(value, *modes++, *weights++);
}

}  // namespace lumora
