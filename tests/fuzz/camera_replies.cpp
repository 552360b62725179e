#include "formats/camera_areas.h"
#include "fuzz/fuzz.h"

namespace lumora::test {

void Fuzz(Input& input) {
    // Half of the inputs are one area of a reply, or they would seldom get that deep.
    const bool isArea = input.Flag();
    std::string body = input.ConsumeRemainingBytesAsString();
    if (isArea) body = R"({"Response":{"Data":{"RectangleAreas":[{"Enabled":1,)" + body + "}]}}}";

    LapiMotionAreas areas;
    if (!ParseMotionAreas(body, kStandardSize, areas))
        return Require(areas == LapiMotionAreas(), "a bad reply changes nothing");

    EnsureEnabledArea(kStandardSize, areas);
    const std::string echo = R"({"Response":{"Data":)" + FormatMotionAreas(areas) + "}}";
    Require(ParseMotionAreas(echo, kStandardSize, areas), "a request is well-formed");
}

}  // namespace lumora::test
