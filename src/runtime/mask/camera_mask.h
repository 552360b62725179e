#pragma once

#include "lumora/privacy_mask.h"
#include "runtime/mask/mask_layer.h"

namespace lumora {

template <typename T>
using PerMaskSet = std::array<T, kMaskSets.size()>;

/// The privacy masks of one camera. Callers hold g_csApp, except where a member says that it needs no lock.
class CameraMask {
public:
    /// Loads the camera's settings and regions.
    explicit CameraMask(int camera);

    MaskLayer& Layer(MaskSet set) { return m_layers[size_t(set)]; }
    void Load();

    /// Whether the host has declared the camera. Needs no lock.
    bool IsDeclared() const { return m_bMaskCamera; }
    void SetDeclared(bool declared);

    /// Whether masking is switched on. Needs no lock.
    bool IsOn() const { return m_bApplyProtection; }

    /// Stores the text as it is; its number is the live switch, even if storing fails.
    bool StoreSwitch(const std::string& text);

    void SetOpened(bool opened) { m_bMaskOpened = opened; }

    /// Puts both regions into effect for painting.
    void ScaleMaskRegions();

    /// Drops what was prepared for the host from the live regions.
    void MarkChanged();

    /// Has the next RereadRectangles read the files again.
    void ForgetReread() { m_bMaskExLoaded = false; }

    void PaintLive(const FrameView& canvas);
    void PaintRecorded(const FrameView& canvas);

    std::span<Rect> RereadRectangles(MaskSet set, Size frame);

    /// Only for a recoverable set that has a host region.
    void FillCodecRecord(CodecMaskRecord& record, Size frame, const char* text, bool mirrored);
    void FillHardwareRecord(HwMaskRecord& record, Size frame, int value);

private:
    struct HardwareSlot {
        std::optional<Size> frame;
        PerMaskSet<HostRegion> regions;
    };

    const HardwareSlot& HardwareSlotFor(Size frame);
    void ForgetHardwareSlots();

    int m_camera;
    PerMaskSet<MaskLayer> m_layers;
    std::atomic<bool> m_bMaskCamera = false;
    std::atomic<bool> m_bApplyProtection = true;
    bool m_bMaskOpened = false;

    bool m_bMaskExLoaded = false;
    bool m_bApplyProtectionEx = false;
    PerMaskSet<HostRects> m_MaskRectsEx;

    HostRegion m_MaskRgnData;

    /// Two, so that a camera's main and second stream do not displace each other.
    std::array<HardwareSlot, 2> m_HwMaskSlot;
    int m_nHwMaskNext = 0;
    bool m_bBlur = false;
};

}  // namespace lumora
