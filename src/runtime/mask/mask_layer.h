#pragma once

#include <atomic>
#include <optional>

#include "engines/mask_scaling.h"
#include "runtime/mask/mask_settings.h"

namespace lumora {

/// The most rectangles of a set that are painted or listed.
constexpr size_t kMaxListedRects = 249;

/// Rectangles for the host. The memory never moves, so a host that keeps the pointer reads no freed list.
class HostRects {
public:
    /// Takes as many as may be listed.
    std::span<Rect> Assign(std::span<const Rect> stored, const MaskScale& scale);
    std::span<Rect> View() { return m_rects; }

private:
    RectList m_rects;
};

/// Region data for a codec or a camera. Its memory never moves either.
struct HostRegion {
    /// Empty if there is no mask to give.
    Bytes data;
    bool sizeDiffers = false;
};

/// One of a camera's two region sets, and the forms in which it is used.
class MaskLayer {
public:
    MaskLayer(int camera, MaskSet set) : m_camera(camera), m_set(set) {}

    /// Whether the set had a file, even an invalid one. Needs no lock.
    bool IsLoaded() const { return m_bMaskLoaded; }

    /// Not 0 if the set was drawn in the right-to-left layout. Needs no lock.
    int MirrorFlag() const { return m_nRTLFlag; }

    void Load();

    /// Replaces the region, in memory and on disk, by the union of rectangles in the standard frame.
    /// If that is empty or too large to store, the set is removed. False if only the memory has changed.
    bool Store(std::span<const Rect> rects, bool mirrored, Patience& patience);

    /// Puts the region into effect for painting, and lets Rectangles hand it out.
    void BuildList();

    void PaintLive(const FrameView& canvas) const;
    void PaintRecorded(const FrameView& canvas) const;

    /// Scaled when the frame size changes, and else remembered.
    std::span<Rect> Rectangles(Size frame);
    void ForgetRectangles() { m_GetRectSize = {}; }

    /// Reads the files and leaves the live state alone.
    void Reread(Size frame, HostRects& out) const;

    /// Whether there is a region that codecs and cameras can take. A larger one is still painted.
    bool HasHostRegion() const { return m_rgnMask && IsStorable(*m_rgnMask, kMaxSmallRegionBytes); }

    void BuildForCodec(Size frame, bool mirrored, HostRegion& out) const;

    /// Reads the files into the live state first.
    void BuildForHardware(Size frame, HostRegion& out);

private:
    /// False if there is no file.
    bool LoadRegion(const MaskSettings& settings);
    void Paint(const FrameView& canvas, Size space) const;
    void BuildRegionData(Size frame, const MaskScale& scale, HostRegion& out) const;

    int m_camera;
    MaskSet m_set;
    std::atomic<bool> m_bMaskLoaded = false;
    std::atomic<int> m_nRTLFlag = 0;
    Size m_storedSize = kStandardSize;
    /// In the system's order of bands. Only a loaded set has one.
    std::optional<RectList> m_rgnMask;

    /// What is painted. It follows the region only when it is built.
    RectList m_MaskRects;
    bool m_listBuilt = false;

    HostRects m_MaskRectsOut;
    std::optional<Size> m_GetRectSize;
};

}  // namespace lumora
