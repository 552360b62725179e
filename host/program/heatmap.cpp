#include <algorithm>

#include "lumora/lumora.h"
#include "open_features.h"
#include "output.h"

namespace host {
namespace {

/// Keeps the frame that the heat map has coloured the most.
class Heatmap : public Feature {
public:
    Heatmap() { MotionHeatmapOpen(kCamera, 0, 0); }
    ~Heatmap() override { MotionHeatmapClose(kCamera); }

    void Process(const Frame& original) override {
        Frame frame = original;
        MotionHeatmap(kCamera, frame.yuy2.data(), frame.width, frame.height);
        size_t coloured = 0;
        for (size_t i = 0; i < frame.yuy2.size(); ++i) coloured += frame.yuy2[i] != original.yuy2[i];
        if (coloured <= m_mostColoured) return;
        m_mostColoured = coloured;
        m_picture = std::move(frame);
    }

    void Finish() override {
        std::vector<unsigned short> grid(HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT);
        GetOutputStruct(kCamera, nullptr, nullptr, grid.data());
        Report("heat map", "the hottest cell counted %d", std::ranges::max(grid));
        if (m_mostColoured > 0) SavePicture("heatmap", m_picture);
    }

private:
    size_t m_mostColoured = 0;
    Frame m_picture;
};

}  // namespace

std::unique_ptr<Feature> OpenHeatmap() {
    return std::make_unique<Heatmap>();
}

}  // namespace host
