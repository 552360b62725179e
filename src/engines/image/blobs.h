#pragma once

#include <span>
#include <vector>

#include "engines/image/image.h"

namespace lumora {

/// The extremes of a group of pixels. Its extent is their difference, so a single pixel has a width of 0.
struct Blob {
    int16_t minColumn, minRow, maxColumn, maxRow;

    /// Lacks the last row and column, as every scan of a blob does.
    Rect Box() const { return {minColumn, minRow, maxColumn, maxRow}; }
    friend bool operator==(const Blob&, const Blob&) = default;
};

/// Groups the set pixels of a mask into 8-connected blobs, without allocating.
///
/// Three quirks are part of every engine's results. The last column belongs to no blob. The first column is
/// labelled ahead of the rest, so a pixel of it learns of a merge only through its right neighbour. And
/// labels stop at 10,000, which all further groups share.
class BlobFinder {
public:
    /// Set pixels side by side; `end` is exclusive.
    struct Run {
        int16_t row, begin, end;
        uint16_t blob;
    };

    /// For masks of at least 2 x 1 and at most some thousand pixels a side.
    explicit BlobFinder(Size size);

    /// The blobs in the order of their first pixels, valid until the next call.
    std::span<const Blob> Find(const Plane& mask);

    /// Pixel by pixel: the definition of the result, and the way that Find takes when labels run out.
    std::span<const Blob> FindPlainly(const Plane& mask);

    /// The pixels of the blobs last found. Some runs are empty.
    std::span<const Run> Runs() const { return m_runs; }

private:
    /// A set of pixels in a union-find forest. The set with the lower label absorbs the other.
    struct Group {
        uint16_t parent;
        uint16_t label;
    };

    bool GroupRuns(const Plane& mask);
    void AppendRuns(const Plane& mask, int y, int begin, int end);
    uint16_t NewGroup(int label);
    uint16_t RootOf(uint16_t group);
    uint16_t Unite(uint16_t root, uint16_t other);

    void LabelPixels(const Plane& mask);
    void Relabel(int x, int y, uint16_t from, uint16_t to);

    std::span<const Blob> GatherBlobs();

    // Until the blobs are gathered, a run's `blob` is its group.
    std::vector<Run> m_runs;
    std::vector<Group> m_groups;
    std::vector<uint16_t> m_blobOfGroup;
    std::vector<Blob> m_blobs;
    Image<uint16_t> m_labels;
};

}  // namespace lumora
