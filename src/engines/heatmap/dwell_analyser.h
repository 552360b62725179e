#pragma once

#include <atomic>
#include <mutex>
#include <optional>

#include "engines/heatmap/heat_field.h"
#include "engines/image/background_learner.h"
#include "engines/image/blobs.h"
#include "engines/object_rules.h"
#include "engines/worker.h"

namespace lumora {

/// Finds objects against a background, on a worker, and counts heat for the pixels that they cover for
/// long enough. The owner makes one call at a time.
class DwellAnalyser {
public:
    /// Everything that goes with one image.
    struct Pass {
        Tick now;
        /// The time that the image stands for.
        int stepMs;
        int dwellMs;
        int minObjectSize;
        ObjectLimits limits;
    };

    explicit DwellAnalyser(const WorkerFactory& makeWorker);

    void SetBackground(const BackgroundLearner& learner);

    /// Hands over an image, in place of one that is still waiting. `grey` gets a spare one in return.
    void Analyse(Plane& grey, const Pass& pass);

    /// Drops a waiting image and lets a running pass end.
    void Stop();

    /// Whether the latest image held an object; false until its pass has run.
    bool SeesObject() const { return m_object; }
    void ForgetObject() { m_object = false; }

    /// When most of the view stopped matching the background.
    std::optional<Tick> SceneChange() const;
    void ForgetSceneChange();

    /// Each cell becomes the mean of its four counts.
    void FoldCountsToGrid(HeatGrid& grid) const;
    void ClearCounts();

    auto WithCounts(auto&& read) const {
        std::scoped_lock lock(m_countsLock);
        return read(m_counts);
    }

private:
    void RunPass();
    std::optional<Pass> TakeForeground();
    void KeepObjects(const Pass& pass);
    void UpdateDwell(const Pass& pass);

    mutable std::mutex m_frameLock;
    Plane m_grey{kStandardSize};
    Plane m_mean{kStandardSize};
    Plane m_tolerance{kStandardSize};
    std::optional<Pass> m_pending;
    std::optional<Tick> m_sceneChange;

    // The worker's own.
    BlobFinder m_blobs{kStandardSize};
    Plane m_covered{kStandardSize};
    Plane m_coveredBefore{kStandardSize};
    /// Negative during a gap that may yet be bridged.
    Image<int> m_dwellMs{kStandardSize};

    mutable std::mutex m_countsLock;
    Image<int> m_counts{kStandardSize};

    std::atomic<bool> m_object = false;

    /// Last, so that it stops before what it works on is destroyed.
    std::unique_ptr<Worker> m_worker;
};

}  // namespace lumora
