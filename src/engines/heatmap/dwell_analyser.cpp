#include "engines/heatmap/dwell_analyser.h"

#include <utility>

#include "engines/heatmap/heat_counts.h"
#include "engines/image/kernels.h"

namespace lumora {
namespace {

constexpr size_t kSceneChangePixels = kStandardSize.width * kStandardSize.height * 8 / 10;

bool IsObject(const Rect& box, const DwellAnalyser::Pass& pass) {
    if (pass.limits.InForce()) return pass.limits.Admit(box);
    return box.Width() > pass.minObjectSize && box.Height() > pass.minObjectSize;
}

}  // namespace

DwellAnalyser::DwellAnalyser(const WorkerFactory& makeWorker) : m_worker(makeWorker([this] { RunPass(); })) {}

void DwellAnalyser::SetBackground(const BackgroundLearner& learner) {
    std::scoped_lock lock(m_frameLock);
    for (size_t i = 0; i < m_mean.size(); ++i) {
        const auto [mean, deviation] = learner.At(i);
        m_mean[i] = mean;
        m_tolerance[i] = 2 * deviation;
    }
}

void DwellAnalyser::Analyse(Plane& grey, const Pass& pass) {
    {
        std::scoped_lock lock(m_frameLock);
        std::swap(grey, m_grey);
        m_pending = pass;
        m_object = false;
    }
    m_worker->Wake();
}

void DwellAnalyser::Stop() {
    m_worker->Stop();
    std::scoped_lock lock(m_frameLock);
    m_pending.reset();
}

std::optional<Tick> DwellAnalyser::SceneChange() const {
    std::scoped_lock lock(m_frameLock);
    return m_sceneChange;
}

void DwellAnalyser::ForgetSceneChange() {
    std::scoped_lock lock(m_frameLock);
    m_sceneChange.reset();
}

void DwellAnalyser::FoldCountsToGrid(HeatGrid& grid) const {
    std::scoped_lock lock(m_countsLock);
    for (int y = 0; y < grid.Height(); ++y)
        FoldCounts(m_counts.Row(2 * y), m_counts.Row(2 * y + 1), grid.Row(y), grid.Width());
}

void DwellAnalyser::ClearCounts() {
    std::scoped_lock lock(m_countsLock);
    m_counts.Fill(0);
}

void DwellAnalyser::RunPass() {
    const auto pass = TakeForeground();
    if (!pass) return;
    KeepObjects(*pass);
    UpdateDwell(*pass);
    std::swap(m_covered, m_coveredBefore);
}

/// Comparing is as quick as copying, so the waiting image is used where it lies.
std::optional<DwellAnalyser::Pass> DwellAnalyser::TakeForeground() {
    std::scoped_lock lock(m_frameLock);
    if (!m_pending) return std::nullopt;

    const size_t foreground =
        MarkOutliers(m_grey.data(), m_mean.data(), m_tolerance.data(), m_covered.data(), m_covered.size());
    if (foreground > kSceneChangePixels) {
        m_sceneChange = m_pending->now;
        m_covered.Fill(0);
    }
    return std::exchange(m_pending, std::nullopt);
}

void DwellAnalyser::KeepObjects(const Pass& pass) {
    const auto blobs = m_blobs.Find(m_covered);
    m_covered.Fill(0);
    bool found = false;
    for (const auto& [row, begin, end, blob] : m_blobs.Runs()) {
        if (begin == end || !IsObject(blobs[blob].Box(), pass)) continue;
        std::fill(m_covered.Row(row) + begin, m_covered.Row(row) + end, 1);
        found = true;
    }
    if (found) m_object = true;
}

void DwellAnalyser::UpdateDwell(const Pass& pass) {
    std::scoped_lock lock(m_countsLock);
    CountDwell({m_covered.data(), m_coveredBefore.data(), m_dwellMs.data(), m_counts.data()}, m_counts.size(),
               pass.stepMs, pass.dwellMs);
}

}  // namespace lumora
