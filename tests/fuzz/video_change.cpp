#include "engines/scene_change_engine.h"
#include "fuzz/fuzz.h"

namespace lumora::test {

void Fuzz(Input& input) {
    const SceneChangeSettings settings{input.Flag(), input.Flag(),          input.Flag(),
                                       input.Int(),  uint32_t(input.Int()), uint32_t(input.Int())};
    const bool mirrored = input.Flag();
    CSceneChangeEngine engine(settings, input.AnyRects(), mirrored);

    Scene scene;
    Tick now = 0;
    input.Play(
        [&] { engine.SceneChangeDetection(scene.Frame(PixelFormat::Yuy2).pixels, now += input.Pause()); },
        [&] { scene.Paint(input); });
}

}  // namespace lumora::test
