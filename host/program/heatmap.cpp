/*
 * Gathers heat over the whole video: the constructor applies the settings before it opens the
 * engine, Process feeds in a copy of each frame, and Finish turns one read-out into both a report
 * and a picture.
 */
#include <algorithm>
#include <optional>

#include "answer.h"
#include "lumora/lumora.h"
#include "open_features.h"
#include "output.h"

namespace host {
namespace {

/// Blends the whole video's heat over its first frame.
class Heatmap : public Feature {
public:
    Heatmap() {
        Answer("HeatmapDlg", "Apply 0 1  Denoisy 0 1 0");
        MotionHeatmapOpen(kCamera, 0, 0);
    }
    ~Heatmap() override { MotionHeatmapClose(kCamera); }

    void Process(const Frame& original) override {
        Frame frame = original;
        MotionHeatmap(kCamera, frame.yuy2.data(), frame.width, frame.height);
        // The untouched original is kept, since the engine may blend heat into the copy.
        if (!m_picture) m_picture = original;
    }

    void Finish() override {
        std::vector<unsigned short> grid(HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT);
        // Reading the grid restarts its count, so this one read-out must serve the report and the
        // blend.
        GetOutputStruct(kCamera, nullptr, nullptr, grid.data());
        Report("heat map", "the hottest cell counted %d", std::ranges::max(grid));
        if (!m_picture) return;

        std::vector<int> heat(grid.begin(), grid.end());
        auto& [width, height, yuy2] = *m_picture;
        BlendOutputOnImage(kCamera, yuy2.data(), width, height, heat.data(), 0, false);
        SavePicture("heatmap", *m_picture);
    }

private:
    std::optional<Frame> m_picture;
};

}  // namespace

std::unique_ptr<Feature> OpenHeatmap() {
    return std::make_unique<Heatmap>();
}

}  // namespace host
