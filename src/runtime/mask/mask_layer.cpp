/*
 * Keeps one region set as the stored region, as the list that is painted, and as scaled copies for
 * the host. Load or Store changes the region, and BuildList must follow before painting shows it,
 * since painting reads only the built list. Rectangles likewise gives nothing until BuildList has
 * run. Scaling starts from the stored size, so region, size and mirror flag have to change
 * together.
 */
#include "runtime/mask/mask_layer.h"

#include "platform/region.h"

namespace lumora {
namespace {

std::span<const Rect> Listed(std::span<const Rect> rects) {
    return rects.first(std::min(rects.size(), kMaxListedRects));
}

}  // namespace

std::span<Rect> HostRects::Assign(std::span<const Rect> stored, const MaskScale& scale) {
    // At most 249 entries are pushed, so once this capacity is reserved the vector does not
    // reallocate and earlier pointers stay readable.
    m_rects.reserve(kMaxListedRects + 1);
    m_rects.clear();
    for (const Rect& rect : Listed(stored)) m_rects.push_back(scale(rect));
    return m_rects;
}

void MaskLayer::Load() {
    const MaskSettings settings(m_camera);
    m_nRTLFlag = settings.MirrorFlag(m_set);
    m_storedSize = settings.StoredSize(m_set);
    m_bMaskLoaded = LoadRegion(settings);
    // Without a file the painted list goes at once; with one, the old list stays in use until
    // BuildList.
    if (!m_bMaskLoaded) m_MaskRects.clear();
}

bool MaskLayer::LoadRegion(const MaskSettings& settings) {
    auto [found, rects] = settings.File(m_set).Read(RegionFile::IfInvalid::Delete);
    // The round trip through Region merges overlaps and puts the bands in order. Invalid contents
    // give no rectangles, so the region is reset even though the file was found.
    if (rects) rects = Region::FromRects(*rects).Rects();
    m_rgnMask = std::move(rects);
    return found;
}

bool MaskLayer::Store(std::span<const Rect> rects, bool mirrored, Patience& patience) {
    const MaskSettings settings(m_camera);
    RectList region = Region::FromRects(rects).Rects();
    m_bMaskLoaded = IsStorable(region);
    if (!m_bMaskLoaded) {
        m_rgnMask.reset();
        return settings.File(m_set).Delete(patience);
    }
    m_rgnMask = std::move(region);
    m_storedSize = kStandardSize;
    m_nRTLFlag = mirrored;
    // WriteLayout goes along as a callback, which ties the size and mirror flag to the writing of
    // the region.
    return settings.File(m_set).Write(*m_rgnMask, patience,
                                      [&] { return settings.WriteLayout(m_set, mirrored); });
}

void MaskLayer::BuildList() {
    m_listBuilt = true;
    if (!m_rgnMask || !IsStorable(*m_rgnMask)) return;
    const auto listed = Listed(*m_rgnMask);
    m_MaskRects.assign(listed.begin(), listed.end());
}

void MaskLayer::PaintLive(const FrameView& canvas) const {
    Paint(canvas, ReferenceSize(m_storedSize));
}

void MaskLayer::PaintRecorded(const FrameView& canvas) const {
    Paint(canvas, m_storedSize);
}

void MaskLayer::Paint(const FrameView& canvas, Size space) const {
    // 24-bit frames have never been mirrored, and stored masks may have been drawn to suit that.
    const bool mirrored = m_nRTLFlag != 0 && canvas.format == PixelFormat::Yuy2;
    if (m_bMaskLoaded) PaintMask(canvas, m_set, m_MaskRects, space, mirrored);
}

std::span<Rect> MaskLayer::Rectangles(Size frame) {
    if (!m_listBuilt || !m_rgnMask) {
        ForgetRectangles();
        return {};
    }
    // Scaling is redone only for a new frame size. With 250 or more rectangles an empty list is
    // assigned and the size still remembered, so later calls for that size return an empty span
    // without another attempt.
    if (m_GetRectSize != frame) {
        MaskScale scale = MaskScale::Between(ReferenceSize(m_storedSize), frame);
        if (m_nRTLFlag != 0) scale.mirrorWidth = frame.width;
        const bool fits = m_rgnMask->size() <= kMaxListedRects;
        const std::span<Rect> rects = m_MaskRectsOut.Assign(fits ? *m_rgnMask : RectList(), scale);
        m_GetRectSize = frame;
        if (fits) return rects;
    }
    return m_MaskRectsOut.View().empty() ? std::span<Rect>() : m_MaskRectsOut.View();
}

void MaskLayer::Reread(Size frame, HostRects& out) const {
    const MaskSettings settings(m_camera);
    out.Assign(settings.File(m_set).Read(RegionFile::IfInvalid::Keep).rects.value_or(RectList()),
               RereadScale(settings.StoredSize(m_set), frame));
}

void MaskLayer::BuildForCodec(Size frame, bool mirrored, HostRegion& out) const {
    MaskScale scale = MaskScale::Between(m_storedSize, frame);
    if (mirrored) scale.mirrorWidth = frame.width;
    BuildRegionData(frame, scale, out);
}

void MaskLayer::BuildForHardware(Size frame, HostRegion& out) {
    const MaskSettings settings(m_camera);
    m_nRTLFlag = settings.MirrorFlag(m_set);
    m_storedSize = settings.DrawnSize(m_set);
    // There is no 320 x 288 frame.
    if (m_storedSize.width == kStandardSize.width) m_storedSize = kStandardSize;
    if (LoadRegion(settings)) m_bMaskLoaded = true;
    BuildRegionData(frame, HardwareScale(m_storedSize, frame, m_nRTLFlag != 0), out);
}

void MaskLayer::BuildRegionData(Size frame, const MaskScale& scale, HostRegion& out) const {
    out.data.clear();
    if (!HasHostRegion()) return;

    // Receivers get the header of the stored region, with its unscaled bounds.
    out.data.reserve(kMaxSmallRegionBytes + 1);
    // Scaling keeps the number of rectangles, so the count in the header still fits once the
    // unscaled ones are cut off and the scaled ones appended. HasHostRegion has bounded the size,
    // so the reserved memory is not outgrown.
    AppendRegionData(out.data, *m_rgnMask);
    out.data.resize(kRegionHeaderBytes);
    for (const Rect& rect : *m_rgnMask) AppendBytes(out.data, scale(rect));
    out.sizeDiffers = frame != m_storedSize;
}

}  // namespace lumora
