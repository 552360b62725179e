#include "engines/mask_painter.h"

#include "fuzz/fuzz.h"

namespace lumora::test {

void Fuzz(Input& input) {
    const bool yuy2 = input.Flag();
    Scene scene(input.FrameSize());
    const FrameView frame = scene.Frame(yuy2 ? PixelFormat::Yuy2 : PixelFormat::Bgr24);
    const Size space = input.AnySize();
    if (space.IsEmpty()) return;

    const MaskSet set = kMaskSets[input.Flag()];
    const bool mirrored = input.Flag();
    PaintMask({frame.pixels, frame.size, yuy2 ? PixelFormat::Yuy2 : PixelFormat::Bgr24}, set,
              input.AnyRects(), space, mirrored);
}

}  // namespace lumora::test
