#include "base/cameras.h"
#include "formats/token_list.h"
#include "fuzz/fuzz.h"
#include "portable/tokens.h"

namespace lumora::test {

void Fuzz(Input& input) {
    Tokens tokens(input.ConsumeRandomLengthString());
    TokenReader reader(tokens.Count(), tokens.Array());
    const auto check = [](int camera) {
        Require(camera >= 0 && camera < kCameraCount, "cameras are in range");
    };

    input.Play([&] { reader.Next(); }, [&] { reader.Ints<3>(); }, [&] { reader.Rects(input.Int()); },
               [&] { reader.RegionRects(); }, [&] { check(reader.Camera().value_or(0)); },
               [&] { std::ranges::for_each(reader.CameraList(), check); });
}

}  // namespace lumora::test
