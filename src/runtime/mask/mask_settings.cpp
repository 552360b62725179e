/*
 * Translates between one camera's privacy-mask keys in VideoMaskSet.ini and typed values, and
 * picks the region file for each set. Each getter looks its key up when called and has a default
 * for a missing one. The two region sets use separate size and mirror keys, while protection and
 * blur apply to the camera as a whole.
 */
#include "runtime/mask/mask_settings.h"

#include "engines/mask_scaling.h"
#include "formats/decimal.h"
#include "formats/stored_size.h"
#include "runtime/folders.h"

namespace lumora {
namespace {

constexpr char kApplyKey[] = "ApplyProtection";
constexpr char kBlurKey[] = "Blur";

const char* SizeKey(MaskSet set) {
    return set == MaskSet::Recoverable ? "VideoSize" : "VideoSizeBlack";
}

const char* MirrorKey(MaskSet set) {
    return set == MaskSet::Recoverable ? "RTLFlag" : "RTLFlagBlack";
}

}  // namespace

MaskSettings::MaskSettings(int camera)
    : m_camera(camera), m_section(CameraSection("VideoMaskSet.ini", camera)) {}

RegionFile MaskSettings::File(MaskSet set) const {
    return set == MaskSet::Recoverable ? RegionFile::Mask(m_camera) : RegionFile::MaskBlack(m_camera);
}

int MaskSettings::MirrorFlag(MaskSet set) const {
    return ParseDecimal(m_section.Text(MirrorKey(set), "0"));
}

Size MaskSettings::StoredSize(MaskSet set) const {
    constexpr std::string_view kKnownSizes[] = {"720x480", "720x240", "720x576", "720x288",
                                                "360x288", "360x240", "640x480", "640x240"};
    const std::string text = m_section.Text(SizeKey(set), kStandardSizeText);
    // Membership is tested on the exact text before parsing: "720x288" is parsed, while "800x600"
    // gives the standard size.
    return std::ranges::count(kKnownSizes, text) ? ParseStoredSize(text) : kStandardSize;
}

Size MaskSettings::DrawnSize(MaskSet set) const {
    // No list is consulted here, so "800x600" is parsed and passed to ReferenceSize.
    return ReferenceSize(ParseStoredSize(m_section.Text(SizeKey(set), kStandardSizeText)));
}

bool MaskSettings::ApplyProtection(bool ifMissing) const {
    // Only the exact text "0" means off; "00" counts as on.
    return m_section.Text(kApplyKey, ifMissing ? "1" : "0") != "0";
}

int MaskSettings::Blur() const {
    return ParseDecimal(m_section.Text(kBlurKey, "0"));
}

bool MaskSettings::WriteLayout(MaskSet set, bool mirrored) const {
    // Read before the first write, because it is needed if the mirror flag cannot be saved. A
    // missing key reads as the standard size and would be put back as that text.
    const std::string oldSize = m_section.Text(SizeKey(set), kStandardSizeText);
    if (!m_section.Write(SizeKey(set), kStandardSizeText)) return false;
    if (m_section.Write(MirrorKey(set), mirrored ? 1 : 0)) return true;
    // The old region is put back, so its size must be too.
    m_section.Write(SizeKey(set), oldSize);
    return false;
}

bool MaskSettings::WriteApplyProtection(const std::string& text) const {
    return m_section.Write(kApplyKey, text);
}

bool MaskSettings::WriteBlur(const std::string& text) const {
    return m_section.Write(kBlurKey, text);
}

}  // namespace lumora
