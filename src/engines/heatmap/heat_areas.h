#pragma once

#include "base/saturate.h"
#include "engines/image/image.h"

namespace lumora {

/// The working pixel that shows at a position of a picture, whose corners are those of the working image.
constexpr int NearestSample(int position, int pictureLength, int workingLength) {
    return pictureLength > 1 ? Rescale(position, workingLength - 1, pictureLength - 1) : 0;
}

/// The parts of the view whose heat is shown and reported. Until one is added, that is all of it.
class HeatAreas {
public:
    bool InUse() const { return m_inUse; }
    bool Contains(int x, int y) const { return !m_inUse || m_mask.Row(y)[x]; }

    bool ContainsPixel(Point pixel, Size picture) const {
        return !m_inUse || Contains(NearestSample(pixel.x, picture.width, kStandardSize.width),
                                    NearestSample(pixel.y, picture.height, kStandardSize.height));
    }

    bool TouchesCell(int x, int y) const {
        return Contains(2 * x, 2 * y) || Contains(2 * x + 1, 2 * y) || Contains(2 * x, 2 * y + 1) ||
               Contains(2 * x + 1, 2 * y + 1);
    }

    /// `frame`, in which the area is given, must not be empty.
    void Add(const Rect& area, Size frame) {
        m_mask.Fill(ToWorking(area, frame), 1);
        m_inUse = true;
    }

    void Remove(const Rect& area, Size frame) { m_mask.Fill(ToWorking(area, frame), 0); }

    void Clear() {
        m_mask.Fill(0);
        m_inUse = false;
    }

private:
    static Rect ToWorking(const Rect& area, Size frame) {
        const auto [width, height] = kStandardSize;
        return {Rescale(area.left, width, frame.width), Rescale(area.top, height, frame.height),
                Rescale(area.right, width, frame.width), Rescale(area.bottom, height, frame.height)};
    }

    Plane m_mask{kStandardSize};
    bool m_inUse = false;
};

}  // namespace lumora
