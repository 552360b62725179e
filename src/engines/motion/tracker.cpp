/*
 * Follows moving objects from frame to frame and confirms those that keep one direction and a
 * fairly steady size. Each step intersects two successive frame differences, turns the result into
 * boxes, and matches these with the tracks of earlier steps. Unmatched boxes start tracks of their
 * own, and overlapping tracks are merged. Until a step ends, a track's new box is kept beside its
 * old one, so that matching and merging compare unchanged positions.
 */
#include "engines/motion/tracker.h"

#include "engines/image/kernels.h"

namespace lumora {
namespace {

constexpr int kMargin = 2;
constexpr int kStepsInOneDirection = 8;
constexpr int kMaxAreaJumps = 4;
constexpr int kMaxMisses = 2;
constexpr uint32_t kEstablishedAfterMs = 250;

using Sample = MotionBlob::Sample;

int OverlapArea(const Rect& a, const Rect& b) {
    const Rect common = Intersection(a, b);
    return common.IsEmpty() ? 0 : common.Width() * common.Height();
}

Rect Average(const Rect& a, const Rect& b) {
    return {(a.left + b.left) / 2, (a.top + b.top) / 2, (a.right + b.right) / 2, (a.bottom + b.bottom) / 2};
}

/// A full list has its last record overwritten.
void Append(std::vector<MotionBlob>& list, const MotionBlob& record) {
    // Lists never outgrow the capacity reserved in the constructor, so appending does not
    // allocate.
    if (list.size() == Tracker::kMaxRecords) list.pop_back();
    list.push_back(record);
}

int CountSteps(const MotionBlob& track, auto holds) {
    int steps = 0;
    for (int i = 1; i < MotionBlob::kHistory; ++i) steps += holds(track.history[i - 1], track.history[i]);
    return steps;
}

// Of the nine steps in the history, at most four may be jumps. From an area of 100, 141 and 59 are
// jumps, while 140 and 60 are not. Samples not yet filled are zero and cost one jump at most,
// where the first real area follows.
bool HasSteadySize(const MotionBlob& track) {
    return CountSteps(track, [](Sample from, Sample to) {
               return to.area > from.area * 140 / 100 || to.area < from.area * 60 / 100;
           }) <= kMaxAreaJumps;
}

// The product with a unit vector is positive when the centre moved that way. Eight of the nine
// steps must agree, so one pause or step back is tolerated; a diagonal course can satisfy two
// directions.
bool HasSteadyDirection(const MotionBlob& track) {
    constexpr Point kDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return std::ranges::any_of(kDirections, [&](Point way) {
        return CountSteps(track, [&](Sample from, Sample to) {
                   return (to.centre.x - from.centre.x) * way.x + (to.centre.y - from.centre.y) * way.y > 0;
               }) >= kStepsInOneDirection;
    });
}

// Runs before the track takes its new box, so the history trails the position by one step. Stepped
// every 100 ms and without merges, a track is established at 300 ms, gives its first sample at 400
// and its tenth at 1300, the earliest moment it can be confirmed.
void Record(MotionBlob& track) {
    const Rect& box = track.box;
    std::shift_left(track.history.begin(), track.history.end(), 1);
    track.history.back() = {{(box.left + box.right) / 2, (box.top + box.bottom) / 2},
                            box.Width() * box.Height()};
    track.samples = std::min(track.samples + 1, MotionBlob::kHistory);

    if (track.samples == MotionBlob::kHistory && !track.confirmed) {
        track.confirmed = HasSteadyDirection(track) && HasSteadySize(track);
    }
    // A match resets the count, so a track is dropped at its third miss in a row. Tracks not yet
    // established do not count misses.
    track.misses += !track.matched;
}

}  // namespace

Tracker::Tracker(Size size) : m_older(size), m_newer(size), m_changes(size) {
    m_blobs.reserve(kMaxRecords);
    m_tracks.reserve(kMaxRecords);
}

bool Tracker::Step(MotionField& field, int minExtent, Tick now) {
    if (!FindChanges(field)) return false;
    CollectBlobs(field, minExtent, now);
    MatchBlobs();

    for (MotionBlob& track : m_tracks) {
        if (track.established) Record(track);
        track.box = track.newBox;
    }
    for (const MotionBlob& blob : m_blobs) {
        if (blob.alive) Append(m_tracks, blob);
    }
    // Confirmation is not tested again for direction, but a confirmed track whose size becomes
    // unsteady is removed.
    std::erase_if(m_tracks, [](const MotionBlob& track) {
        return (track.confirmed && !HasSteadySize(track)) || track.misses > kMaxMisses;
    });
    MergeTracks();
    // Done after merging, so that a track that inherited an earlier start can be established at
    // once.
    for (MotionBlob& track : m_tracks)
        track.established |= TicksBetween(now, track.firstSeen) > kEstablishedAfterMs;
    return true;
}

std::optional<Rect> Tracker::Confirmed() const {
    const auto track = std::ranges::find_if(m_tracks, &MotionBlob::confirmed);
    return track == m_tracks.end() ? std::nullopt : std::optional(track->box);
}

/// Marks what changed in both of the last two steps, less speckles.
bool Tracker::FindChanges(MotionField& field) {
    const bool ready = m_references == 2;
    if (ready) {
        const size_t count = m_changes.size();
        uint8_t* both = field.scratch.data();
        // Compares the two earlier frames, then the newer of them with the current one. Only
        // pixels set in both results remain, which drops the spot an object has just left.
        MarkDifferences(m_newer.data(), m_older.data(), field.pixelDiff, field.difference.data(), count);
        MarkDifferences(field.current.data(), m_newer.data(), field.pixelDiff, both, count);
        And(both, field.difference.data(), both, count);

        const auto [width, height] = m_changes.Dimensions();
        for (int y = 2; y < height - 2; ++y)
            MarkDense(field.scratch.Row(y - 1) + 1, width, m_changes.Row(y) + 2, width - 4);
    } else {
        ++m_references;
    }

    // The images move along only after the comparisons, which need both old ones. This also runs
    // while the references are being collected, so the third call is the first to yield changes.
    std::swap(m_older, m_newer);
    m_newer = field.current;
    // The first byte is an age tag. It reaches no blob, but hosts can see it in the difference map.
    m_older[0] = 1;
    m_newer[0] = 2;
    return ready;
}

void Tracker::CollectBlobs(MotionField& field, int minExtent, Tick now) {
    const Rect inside{0, 0, m_changes.Width() - 1, m_changes.Height() - 1};
    m_blobs.clear();
    for (const Blob& blob : field.blobFinder.Find(m_changes)) {
        const Rect box = Intersection({blob.minColumn - kMargin, blob.minRow - kMargin,
                                       blob.maxColumn + kMargin, blob.maxRow + kMargin},
                                      inside);
        // Columns 10 to 14 become the box from 8 to 16, whose extent of 8 just passes a minimum of
        // 7.
        if (std::max(box.Width(), box.Height()) > minExtent)
            Append(m_blobs, {.box = box, .newBox = box, .firstSeen = now});
    }
}

// Blobs choose in list order, each taking the free track it overlaps most; a tie goes to the
// earlier track. A taken track counts as no overlap, so two blobs cannot share one.
void Tracker::MatchBlobs() {
    for (MotionBlob& track : m_tracks) track.matched = false;
    for (MotionBlob& blob : m_blobs) {
        const auto overlap = [&](const MotionBlob& track) {
            return track.matched ? 0 : OverlapArea(track.box, blob.box);
        };
        const auto best = std::ranges::max_element(m_tracks, {}, overlap);
        if (best == m_tracks.end() || overlap(*best) == 0) continue;

        best->matched = true;
        best->misses = 0;
        // Halfway between the old box and the blob, which dampens sudden changes.
        best->newBox = Average(best->box, blob.box);
        blob.alive = false;
    }
}

void Tracker::MergeTracks() {
    for (auto track = m_tracks.begin(); track != m_tracks.end(); ++track) {
        if (!track->alive) continue;
        for (MotionBlob& later : std::span(track + 1, m_tracks.end())) {
            if (OverlapArea(track->box, later.box) == 0) continue;
            track->newBox = Bounds(track->box, later.box);
            // The signed difference keeps the order right when the tick counter wraps: 0xFFFFFF00
            // counts as earlier than 0x100.
            if (int32_t(later.firstSeen - track->firstSeen) < 0) track->firstSeen = later.firstSeen;
            // The earlier track in the list survives with its own history, yet takes over a
            // confirmation.
            track->confirmed |= later.confirmed;
            later.alive = false;
        }
    }
    std::erase_if(m_tracks, [](const MotionBlob& track) { return !track.alive; });
    for (MotionBlob& track : m_tracks) track.box = track.newBox;
}

}  // namespace lumora
