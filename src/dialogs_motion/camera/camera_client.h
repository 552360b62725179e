#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/camera_areas.h"

namespace lumora {

/// Reads and writes the motion areas of REST cameras, whose addresses and logins it finds in the registry.
/// A call blocks for its exchange, three seconds at most, shows nothing and leaves nothing open. One client
/// serves one dialog, on one thread.
class CameraClient {
public:
    /// Fills a camera's fresh areas; false if the camera could not be read. Either way at least one area
    /// ends up enabled: for want of any other, the first one, over the whole preview.
    bool LapiGetMotionAreas(int camera, Size preview, LapiMotionAreas& areas) noexcept;

    /// A camera that refuses them keeps its old areas.
    void LapiPutMotionAreas(int camera, const LapiMotionAreas& areas) noexcept;

private:
    /// Answers one digest challenge. Gives up to `maxReplyBytes` of the reply, if its status is 200.
    std::optional<std::string> Exchange(int camera, const char* method, std::string_view body,
                                        size_t maxReplyBytes);

    uint32_t m_digestCounter = 1;
};

}  // namespace lumora
