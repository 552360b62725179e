#include "dialogs_motion/camera/camera_client.h"

#include <algorithm>
#include <random>

#include "dialogs_motion/camera/camera_registry.h"
#include "dialogs_motion/camera/camera_request.h"
#include "formats/digest.h"
#include "platform/guard.h"
#include "platform/text.h"

namespace lumora {
namespace {

constexpr char kAreasPath[] = "/LAPI/V1.0/Channels/0/Alarm/MotionDetection/Areas/Rectangle";
constexpr size_t kMaxReplyBytes = 0x500000 - 1;

const ClientNonceSeed& ProcessNonceSeed() {
    static const ClientNonceSeed seed = [] {
        std::random_device random;
        ClientNonceSeed bytes;
        std::ranges::generate(bytes, std::ref(random));
        return bytes;
    }();
    return seed;
}

}  // namespace

bool CameraClient::LapiGetMotionAreas(int camera, Size preview, LapiMotionAreas& areas) noexcept {
    const bool read = Guarded([&] {
        const auto reply = Exchange(camera, "GET", {}, kMaxReplyBytes);
        return reply && ParseMotionAreas(*reply, preview, areas);
    });
    EnsureEnabledArea(preview, areas);
    return read;
}

void CameraClient::LapiPutMotionAreas(int camera, const LapiMotionAreas& areas) noexcept {
    Guarded([&] {
        if (Exchange(camera, "PUT", FormatMotionAreas(areas), 0))
            DebugText("TamberUBrand Set Cam%d OK", camera);
    });
}

std::optional<std::string> CameraClient::Exchange(int camera, const char* method, std::string_view body,
                                                  size_t maxReplyBytes) {
    const CameraAccess access = CRegistryAccess::FindCamera(camera);
    if (access.address.empty()) return std::nullopt;

    CameraRequest request(method, "http://" + access.address + kAreasPath);
    int status = request.Send(body);
    if (status == HTTP_STATUS_DENIED) {
        const auto authorization = BuildDigestAuthorization(
            request.ReplyHeaders(), {method, request.Path(), access.user.data(), access.password.data()},
            ProcessNonceSeed(), m_digestCounter++);
        if (!authorization) return std::nullopt;
        request.ReadBody(kMaxReplyBytes);  // Or WinINet would, in its own time.
        request.AddHeader(*authorization);
        status = request.Send(body);
    }
    if (status != HTTP_STATUS_OK) return std::nullopt;
    return request.ReadBody(maxReplyBytes);
}

}  // namespace lumora
