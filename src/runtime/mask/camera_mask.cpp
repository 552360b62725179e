#include "runtime/mask/camera_mask.h"

#include "formats/decimal.h"
#include "platform/text.h"

namespace lumora {

CameraMask::CameraMask(int camera)
    : m_camera(camera), m_layers{{{camera, MaskSet::Recoverable}, {camera, MaskSet::Unrecoverable}}} {
    Load();
}

void CameraMask::Load() {
    m_bApplyProtection = MaskSettings(m_camera).ApplyProtection(true);
    for (MaskLayer& layer : m_layers) layer.Load();
}

void CameraMask::SetDeclared(bool declared) {
    m_bMaskCamera = declared;
    if (declared) ForgetHardwareSlots();
}

bool CameraMask::StoreSwitch(const std::string& text) {
    m_bApplyProtection = ParseDecimal(text) != 0;
    return MaskSettings(m_camera).WriteApplyProtection(text);
}

void CameraMask::ScaleMaskRegions() {
    for (MaskLayer& layer : m_layers) layer.BuildList();
}

void CameraMask::MarkChanged() {
    for (MaskLayer& layer : m_layers) layer.ForgetRectangles();
    ForgetHardwareSlots();
}

void CameraMask::PaintLive(const FrameView& canvas) {
    if (!IsOn()) return;
    for (const MaskLayer& layer : m_layers) layer.PaintLive(canvas);
}

void CameraMask::PaintRecorded(const FrameView& canvas) {
    if (IsOn()) Layer(MaskSet::Unrecoverable).PaintRecorded(canvas);
}

std::span<Rect> CameraMask::RereadRectangles(MaskSet set, Size frame) {
    if (!m_bMaskExLoaded) {
        m_bApplyProtectionEx = MaskSettings(m_camera).ApplyProtection(false);
        for (size_t i = 0; i < m_layers.size(); ++i) m_layers[i].Reread(frame, m_MaskRectsEx[i]);
        m_bMaskExLoaded = true;
    }
    return m_bApplyProtectionEx ? m_MaskRectsEx[size_t(set)].View() : std::span<Rect>();
}

void CameraMask::FillCodecRecord(CodecMaskRecord& record, Size frame, const char* text, bool mirrored) {
    constexpr int kMaskGiven = 220;
    Layer(MaskSet::Recoverable).BuildForCodec(frame, mirrored, m_MaskRgnData);

    record.regionBytes = m_MaskRgnData.data.size();
    record.maskKind = kMaskGiven;
    record.zero = 0;
    record.text = text;
    record.region = m_MaskRgnData.data.data();
    record.sizeDiffers = m_MaskRgnData.sizeDiffers;
}

void CameraMask::FillHardwareRecord(HwMaskRecord& record, Size frame, int value) {
    record.valid = 0;
    for (auto& entry : record.entries) entry = {};
    for (auto& details : record.details) details = {};
    if (!m_bMaskOpened) return;

    const auto& regions = HardwareSlotFor(frame).regions;
    for (size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].data.empty()) continue;
        record.entries[i] = {value, regions[i].data.data()};
        record.details[i] = {regions[i].sizeDiffers, int(regions[i].data.size())};
    }
    record.blur = m_bBlur && !regions[size_t(MaskSet::Unrecoverable)].data.empty();
    record.valid = 1;
}

const CameraMask::HardwareSlot& CameraMask::HardwareSlotFor(Size frame) {
    for (const HardwareSlot& slot : m_HwMaskSlot) {
        if (slot.frame == frame) return slot;
    }

    constexpr const char* kTurnNames[] = {" 1", "2", "3"};
    DebugText("Tamber20210409 SetPrivacyMask_HW %s", kTurnNames[m_nHwMaskNext]);
    const int index = m_nHwMaskNext % 2;
    m_nHwMaskNext = index + 1;

    const MaskSettings settings(m_camera);
    m_bBlur = settings.Blur() > 0;
    m_bApplyProtection = settings.ApplyProtection(IsOn());

    HardwareSlot& slot = m_HwMaskSlot[index];
    slot.frame.reset();  // A slot that is left half built must not be found.
    for (size_t i = 0; i < m_layers.size(); ++i) m_layers[i].BuildForHardware(frame, slot.regions[i]);
    slot.frame = frame;
    return slot;
}

void CameraMask::ForgetHardwareSlots() {
    for (HardwareSlot& slot : m_HwMaskSlot) slot.frame.reset();
    m_nHwMaskNext = 0;
}

}  // namespace lumora
