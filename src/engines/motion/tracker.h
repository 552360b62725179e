#pragma once

#include <optional>

#include "engines/motion/motion_field.h"

namespace lumora {

/// A blob of the current frame, or the track that follows one from frame to frame.
struct MotionBlob {
    static constexpr int kHistory = 10;

    struct Sample {
        Point centre;
        int area = 0;
    };

    Rect box;
    Rect newBox;
    Tick firstSeen = 0;
    bool alive = true;
    bool matched = false;
    bool established = false;
    bool confirmed = false;
    int misses = 0;
    int samples = 0;
    /// The latest last.
    std::array<Sample, kHistory> history = {};
};

/// Three-frame differencing, and tracks that count only once they have moved steadily in one direction.
class Tracker {
public:
    static constexpr size_t kMaxRecords = 300;

    explicit Tracker(Size size);

    /// False while the two reference frames are still being collected. Blobs no larger than `minExtent`
    /// are ignored.
    bool Step(MotionField& field, int minExtent, Tick now);

    /// The box of the first confirmed track.
    std::optional<Rect> Confirmed() const;

    std::span<const MotionBlob> Tracks() const { return m_tracks; }

private:
    bool FindChanges(MotionField& field);
    void CollectBlobs(MotionField& field, int minExtent, Tick now);
    void MatchBlobs();
    void MergeTracks();

    int m_references = 0;
    Plane m_older;
    Plane m_newer;
    Plane m_changes;
    std::vector<MotionBlob> m_blobs;
    std::vector<MotionBlob> m_tracks;
};

}  // namespace lumora
