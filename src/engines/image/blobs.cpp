/*
 * Finds connected groups of set pixels in a mask, and their extents. The quick way cuts each row
 * into runs, joins those that touch the row above in a union-find forest, and hands out labels in
 * the order of a pixel-by-pixel scan; if the labels run out, the whole mask is done again by that
 * scan. Both ways leave runs tagged with groups, and a last pass gathers these into blobs and
 * retags the runs with blob indices. The buffers are shared, so each search overwrites the
 * previous result.
 */
#include "engines/image/blobs.h"

#include <bit>

#include "engines/image/kernels.h"

namespace lumora {
namespace {

constexpr int kFirstLabel = 2;
constexpr int kLastLabel = 10'000;
constexpr uint16_t kNone = UINT16_MAX;

bool StartsRunInFirstColumn(const Plane& mask, int y) {
    return *mask.Row(y) && !*mask.Row(y - 1);
}

}  // namespace

BlobFinder::BlobFinder(Size size) : m_labels(size) {
    const size_t maxGroups = kLastLabel + size.width + size.height;
    m_runs.reserve(size_t(size.width / 2 + 2) * size.height);
    m_groups.reserve(maxGroups);
    m_blobOfGroup.reserve(maxGroups);
    m_blobs.reserve(maxGroups);
}

std::span<const Blob> BlobFinder::Find(const Plane& mask) {
    return GroupRuns(mask) ? GatherBlobs() : FindPlainly(mask);
}

/// False if the labels run out.
bool BlobFinder::GroupRuns(const Plane& mask) {
    const auto [width, height] = mask.Dimensions();
    m_runs.clear();
    m_groups.clear();

    // Labels are handed out to the first row, then to the first column, then to the rest.
    int nextLabel = kFirstLabel;
    AppendRuns(mask, 0, 0, width);
    for (Run& run : m_runs) run.blob = NewGroup(nextLabel++);
    int nextColumnLabel = nextLabel;
    // Reserves the column's labels before the rest gets any. If the first row has three runs, they
    // take 2 to 4; two run starts in the column then take 5 and 6, and the rest begins at 7.
    for (int y = 1; y < height; ++y) nextLabel += StartsRunInFirstColumn(mask, y);

    size_t aboveBegin = 0;
    for (int y = 1; y < height; ++y) {
        const size_t rowBegin = m_runs.size();
        uint16_t column = kNone;
        if (StartsRunInFirstColumn(mask, y)) {
            column = NewGroup(nextColumnLabel++);
        } else if (*mask.Row(y)) {
            column = m_runs[aboveBegin].blob;
            // An absorbed group is not followed to its root. The pixel gets a fresh group with the
            // old label and stays apart unless its right neighbour joins the two.
            if (m_groups[column].parent != column) column = NewGroup(m_groups[column].label);
        }
        if (column != kNone) m_runs.push_back({int16_t(y), 0, 1, column});

        const size_t restBegin = m_runs.size();
        AppendRuns(mask, y, 1, width - 1);
        // Only moves forward, as runs are sorted by column. Ends are exclusive: a run above that
        // ends at 5 has its last pixel at 4 and still touches, across the corner, a run that
        // begins at 5.
        size_t above = aboveBegin;
        for (Run& run : std::span(m_runs).subspan(restBegin)) {
            while (above < rowBegin && m_runs[above].end < run.begin) ++above;

            uint16_t group;
            if (run.begin == 1 && column != kNone) {
                group = column;
            } else if (above < rowBegin && m_runs[above].begin <= run.begin + 1) {
                group = RootOf(m_runs[above].blob);
            } else if (nextLabel < kLastLabel) {
                // Reached when the run's first pixel has no labelled neighbour, even if a later
                // pixel has one. The label is used up just as in LabelPixels, and Unite then joins
                // the groups.
                group = NewGroup(nextLabel++);
            } else {
                return false;
            }
            for (size_t i = above; i < rowBegin && m_runs[i].begin <= run.end; ++i)
                group = Unite(group, m_runs[i].blob);
            run.blob = group;
        }
        aboveBegin = rowBegin;
    }
    return true;
}

void BlobFinder::AppendRuns(const Plane& mask, int y, int begin, int end) {
    constexpr int kWordBits = 32;
    const uint8_t* row = mask.Row(y);
    int runBegin = -1;
    for (int x = 0; x < end; x += kWordBits) {
        uint32_t bits = PackFlags(row + x, std::min(kWordBits, mask.Width() - x));
        if (x == 0) bits &= ~0u << begin;
        if (end - x < kWordBits) bits &= ~(~0u << (end - x));

        // Marks where a pixel differs from the one to its left, with an open run carried over from
        // the previous word. Bits 0110 give edges 1010: a run begins at 1 and ends before 3.
        for (uint32_t edges = bits ^ (bits << 1 | (runBegin >= 0)); edges; edges &= edges - 1) {
            const int edge = x + std::countr_zero(edges);
            if (runBegin >= 0) m_runs.push_back({int16_t(y), int16_t(runBegin), int16_t(edge), kNone});
            runBegin = runBegin < 0 ? edge : -1;
        }
    }
    // A run still open here reaches an `end` that is a multiple of 32; otherwise the cleared bit
    // at `end` has already closed it.
    if (runBegin >= 0) m_runs.push_back({int16_t(y), int16_t(runBegin), int16_t(end), kNone});
}

uint16_t BlobFinder::NewGroup(int label) {
    const auto group = static_cast<uint16_t>(m_groups.size());
    m_groups.push_back({group, static_cast<uint16_t>(label)});
    return group;
}

uint16_t BlobFinder::RootOf(uint16_t group) {
    while (m_groups[group].parent != group)
        group = m_groups[group].parent = m_groups[m_groups[group].parent].parent;
    return group;
}

uint16_t BlobFinder::Unite(uint16_t root, uint16_t other) {
    other = RootOf(other);
    if (m_groups[other].label < m_groups[root].label) std::swap(root, other);
    return m_groups[other].parent = root;
}

std::span<const Blob> BlobFinder::FindPlainly(const Plane& mask) {
    LabelPixels(mask);

    m_groups.clear();
    // One group for each possible label, so that a label serves as the index of its group.
    for (int label = 0; label <= kLastLabel; ++label) NewGroup(label);
    m_runs.clear();
    for (int16_t y = 0; y < mask.Height(); ++y) {
        const uint16_t* labels = m_labels.Row(y);
        for (int16_t begin = 0, end = 1; begin < mask.Width() - 1; begin = end++) {
            while (end < mask.Width() - 1 && labels[end] == labels[begin]) ++end;
            if (labels[begin]) m_runs.push_back({y, begin, end, labels[begin]});
        }
    }
    return GatherBlobs();
}

void BlobFinder::LabelPixels(const Plane& mask) {
    const auto [width, height] = mask.Dimensions();
    m_labels.Fill(0);
    int nextLabel = kFirstLabel;
    const auto orNew = [&](uint16_t label) -> uint16_t {
        return label ? label : std::min(nextLabel++, kLastLabel);
    };

    for (int x = 0; x < width; ++x) {
        if (mask[x]) m_labels[x] = orNew(x > 0 ? m_labels[x - 1] : 0);
    }
    for (int y = 1; y < height; ++y) {
        if (*mask.Row(y)) *m_labels.Row(y) = orNew(*m_labels.Row(y - 1));
    }
    for (int y = 1; y < height; ++y) {
        uint16_t* row = m_labels.Row(y);
        const uint16_t* above = m_labels.Row(y - 1);
        for (int x = 1; x < width - 1; ++x) {
            if (!mask.Row(y)[x]) continue;
            // The shared last label on the left counts as none, so a lower label from above does
            // not spread to it through this neighbour.
            const uint16_t left = row[x - 1] < kLastLabel ? row[x - 1] : 0;
            const uint16_t neighbours[] = {left, above[x - 1], above[x], above[x + 1]};
            uint16_t lowest = 0;
            for (const uint16_t label : neighbours) {
                if (label && (!lowest || label < lowest)) lowest = label;
            }
            row[x] = orNew(lowest);
            for (const uint16_t label : neighbours) {
                if (label > lowest) Relabel(x, y, label, lowest);
            }
        }
    }
}

/// Left of the pixel, then upwards for as long as the rows hold the label.
void BlobFinder::Relabel(int x, int y, uint16_t from, uint16_t to) {
    std::replace(m_labels.Row(y), m_labels.Row(y) + x, from, to);
    while (--y >= 0) {
        uint16_t* end = m_labels.Row(y + 1);
        uint16_t* first = std::find(m_labels.Row(y), end, from);
        if (first == end) return;
        std::replace(first, end, from, to);
    }
}

std::span<const Blob> BlobFinder::GatherBlobs() {
    const auto lastColumn = static_cast<int16_t>(m_labels.Width() - 1);
    m_blobOfGroup.assign(m_groups.size(), kNone);
    m_blobs.clear();
    for (Run& run : m_runs) {
        // Runs in the first row may reach the last column, so that the row below can connect
        // through it. That column is cut off here; a run of just that pixel becomes empty and
        // keeps its group number.
        run.end = std::min(run.end, lastColumn);
        if (run.begin == run.end) continue;

        const auto last = static_cast<int16_t>(run.end - 1);
        uint16_t& index = m_blobOfGroup[RootOf(run.blob)];
        if (index == kNone) {
            index = static_cast<uint16_t>(m_blobs.size());
            m_blobs.push_back({run.begin, run.row, last, run.row});
        } else {
            Blob& blob = m_blobs[index];
            // Runs come in row order, so the blob's first row stands and this run's row is the
            // largest so far.
            blob = {std::min(blob.minColumn, run.begin), blob.minRow, std::max(blob.maxColumn, last),
                    run.row};
        }
        run.blob = index;
    }
    return m_blobs;
}

}  // namespace lumora
