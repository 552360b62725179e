/*
 * Works out the factors that carry stored mask rectangles into a frame's coordinates. Between
 * divides the sizes directly, RereadScale looks known sizes up in a table, and HardwareScale
 * treats each axis by itself. The resulting MaskScale is then applied to each rectangle, scaling
 * first and mirroring second, because the mirror width is measured in scaled coordinates.
 */
#include "engines/mask_scaling.h"

#include <initializer_list>

#include "base/saturate.h"

namespace lumora {
namespace {

using Lengths = std::initializer_list<int>;

bool IsOneOf(int length, Lengths lengths) {
    return std::ranges::find(lengths, length) != lengths.end();
}

// A length in `halved` is fitted to half the frame: 704 against a reference of 320 gives 2.2 / 2 =
// 1.1. Lengths in neither list leave the axis unscaled.
float HardwareFactor(int reference, int frame, Lengths whole, Lengths halved) {
    const float factor = float(frame) / float(reference);
    if (IsOneOf(frame, whole)) return factor;
    return IsOneOf(frame, halved) ? factor / 2 : 1;
}

}  // namespace

MaskScale MaskScale::Between(Size from, Size to) {
    return {float(to.width) / float(from.width), float(to.height) / float(from.height)};
}

Rect MaskScale::operator()(const Rect& stored) const {
    const Rect scaled = Scaled(stored, x, y);
    return mirrorWidth ? Mirrored(scaled, *mirrorWidth) : scaled;
}

MaskScale RereadScale(Size stored, Size frame) {
    struct Conversion {
        Size from, to;
        MaskScale scale;
    };
    // 0.888 and 0.833 are meant as written: 8/9 and 5/6 would move edges by a pixel.
    static constexpr Conversion kConversions[] = {
        {{320, 240}, {360, 240}, {1.125f, 1}}, {{320, 240}, {360, 288}, {1.125f, 1.2f}},
        {{360, 240}, {360, 288}, {1, 1.2f}},   {{360, 240}, {320, 240}, {0.888f, 1}},
        {{360, 288}, {360, 240}, {1, 0.833f}}, {{360, 288}, {320, 240}, {0.888f, 0.833f}},
    };
    // The table works on reference sizes, so a 640 x 480 frame counts as 320 x 240. Other widths
    // scale to the frame itself.
    if (!IsOneOf(frame.width, {320, 360, 640, 720})) return MaskScale::Between(stored, frame);
    if (!IsOneOf(frame.height, {240, 288, 480, 576})) return {};

    for (const auto& [from, to, scale] : kConversions) {
        if (from == ReferenceSize(stored) && to == ReferenceSize(frame)) return scale;
    }
    // Equal reference sizes, and pairs without an entry, stay unscaled.
    return {};
}

MaskScale HardwareScale(Size stored, Size frame, bool mirrored) {
    constexpr int kWidestMask = 360;
    const Size reference = ReferenceSize(stored);
    MaskScale scale{HardwareFactor(reference.width, frame.width, {160, 176, 320, 352, 360}, {640, 704, 720}),
                    HardwareFactor(reference.height, frame.height, {112, 120, 144, 240, 288}, {480, 576})};
    // Matches the halved factors: a 704-wide frame mirrors within 352.
    if (mirrored) scale.mirrorWidth = frame.width <= kWidestMask ? frame.width : frame.width / 2;
    return scale;
}

}  // namespace lumora
