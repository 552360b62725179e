#include "formats/camera_areas.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "base/saturate.h"

namespace lumora {
namespace {

constexpr int kDefaultLevel = 9;
constexpr int kSensitivityPerLevel = 10;

/// The parser recurses, on a stack that is the host's. A real reply is seven levels deep.
constexpr int kMaxNesting = 64;

std::string FormatArea(int id, const LapiMotionArea& area) {
    const int level = area.level < 0 ? kDefaultLevel : area.level;
    char text[256];
    std::snprintf(text, sizeof text,
                  R"({"ID":%d,"Enabled":%d,"Sensitivity":%d,"Duration":%d,"TargetSize":%d,)"
                  R"("Area":{"TopLeft":{"X":%d,"Y":%d},"BottomRight":{"X":%d,"Y":%d}}})",
                  id, area.enabled, level * kSensitivityPerLevel, area.duration, area.targetSize,
                  area.corners.left, area.corners.top, area.corners.right, area.corners.bottom);
    return text;
}

/// Null if the text is not JSON.
Json::Value ParseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return {};
    return root;
}

// A disabled area is read too, so that it goes back to the camera as it came.
void ReadArea(const Json::Value& element, Size preview, LapiMotionArea& area) {
    area.enabled = element["Enabled"].asBool();
    if (const Json::Value& value = element["Sensitivity"]) {
        area.level = std::clamp(value.asInt() / kSensitivityPerLevel, 0, LapiMotionArea::kMaxLevel);
    }
    if (const Json::Value& value = element["Duration"]) area.duration = value.asInt();
    if (const Json::Value& value = element["TargetSize"]) area.targetSize = value.asInt();
    if (const Json::Value& value = element["Area"]) {
        const Json::Value& first = value["TopLeft"];
        const Json::Value& last = value["BottomRight"];
        area.corners = {first["X"].asInt(), first["Y"].asInt(), last["X"].asInt(), last["Y"].asInt()};
        area.preview = RescaledToNearest(area.corners, {kLapiExtent, kLapiExtent}, preview);
    }
}

}  // namespace

std::string FormatMotionAreas(const LapiMotionAreas& areas) {
    std::string body = R"({"Num":4,"RectangleAreas":[)";
    for (int id = 0; id < std::ssize(areas); ++id) body += (id ? "," : "") + FormatArea(id, areas[id]);
    return body + "]}";
}

bool ParseMotionAreas(std::string_view body, Size preview, LapiMotionAreas& areas) try {
    const Json::Value root = ParseJson(body.substr(0, body.find('\0')));
    const Json::Value& data = root["Response"]["Data"];
    if (!data.isObject()) return false;
    const Json::Value& elements = data["RectangleAreas"];
    if (!elements.isArray() && !elements.isNull()) return false;

    LapiMotionAreas read = areas;
    for (Json::ArrayIndex i = 0; i < elements.size() && i < read.size(); ++i) {
        ReadArea(elements[i], preview, read[i]);
    }
    areas = read;
    return true;
} catch (const Json::Exception&) {
    return false;  // A value of the wrong type, a number out of range, or nesting too deep.
}

void EnsureEnabledArea(Size preview, LapiMotionAreas& areas) {
    if (std::ranges::any_of(areas, &LapiMotionArea::enabled)) return;
    areas[0] = {.level = kDefaultLevel,
                .enabled = true,
                .targetSize = areas[0].targetSize,
                .preview = RectOf(preview)};
}

}  // namespace lumora
