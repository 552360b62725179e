#include "engines/motion/motion_engine_ext.h"
#include "fuzz/fuzz.h"

namespace lumora::test {

void Fuzz(Input& input) {
    CMotionEngineExt engine{input.Int(), input.Flag(), input.Int(), input.Flag(), {input.Int(), input.Int()}};

    Scene scene;
    Tick now = 0;
    bool rgb = false, yuy2 = true;
    const auto feed = [&] {
        const FrameView frame = scene.Frame(MotionFrameFormat(rgb, yuy2));
        engine.MotionDetection(frame.pixels, frame.size, yuy2, now += input.Pause());
    };
    const auto paintAndFeed = [&] {
        scene.Paint(input);
        feed();
    };

    input.Play(
        paintAndFeed, paintAndFeed, [&] { scene.Walk(input, feed); },
        [&] { scene = Scene(input.FrameSize()); }, [&] { yuy2 = input.Flag(); },
        [&] { engine.SetRGBMode(rgb = input.Flag()); },
        [&] { engine.ChangeSetting(input.Int(), input.Int()); }, [&] { engine.ResetDetection(); },
        [&] { engine.AddMotionArea(input.AnyRect(), input.AnySize(), input.Int()); },
        [&] { engine.DelMotionArea(input.AnyRect(), input.AnySize()); });
}

}  // namespace lumora::test
