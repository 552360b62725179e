#include "engines/motion/motion_engine.h"
#include "fuzz/fuzz.h"

namespace lumora::test {

void Fuzz(Input& input) {
    const auto options = [&] {
        return MotionOptions{input.Flag(), input.Int(), input.Int(), input.AnyLimits()};
    };
    CMotionEngine engine({options(), input.Flag(), input.Int(), {input.Int(), input.Int()}});
    engine.SetDrawRect(input.Flag());
    engine.SetRect2Save(true);

    Scene scene;
    Tick now = 0;
    bool rgb = false, yuy2 = true;
    const auto feed = [&] {
        const FrameView frame = scene.Frame(MotionFrameFormat(rgb, yuy2));
        engine.MotionDetection(frame.pixels, frame.size, yuy2, input.Flag(), now += input.Pause());
        Require(engine.GetRect().size() <= engine.kMaxRects, "the rectangles fit the host's array");
    };
    const auto paintAndFeed = [&] {
        scene.Paint(input);
        feed();
    };

    input.Play(
        paintAndFeed, paintAndFeed, [&] { scene.Walk(input, feed); },
        [&] {
            for (int count = input.Between(1, 24); count > 0; --count) feed();
        },
        [&] { scene = Scene(input.FrameSize()); }, [&] { yuy2 = input.Flag(); },
        [&] { engine.SetRGBMode(rgb = input.Flag()); }, [&] { engine.SetBGModel(input.Flag()); },
        [&] { engine.ChangeSetting(options()); }, [&] { engine.ResetDetection(); },
        [&] { engine.AddMotionArea(input.AnyRect(), input.AnySize(), input.Int()); },
        [&] { engine.DelMotionArea(input.AnyRect(), input.AnySize()); },
        [&] { engine.TakeMotionMap(std::nullopt); },
        [&] {
            engine.TakeMotionMap(DetectedObjects{input.AnySize(), input.AnyRects()});
        });
}

}  // namespace lumora::test
