#pragma once

#include "dialogs/choosers.h"
#include "formats/token_list.h"
#include "platform/region.h"

namespace lumora {

/// One camera's video-change settings while they are being edited.
struct SceneDraft {
    static constexpr int kShortestDelay = 3;
    static constexpr int kLongestDelay = 1800;
    static constexpr int kDefaultDelay = 5;

    static bool IsSettingKey(std::string_view key);

    /// Reads what follows the camera in a record with such a key.
    void ReadSetting(std::string_view key, TokenReader& operands);
    void WriteSettings(TokenWriter& answer, int camera) const;

    bool Detects() const { return focus || view; }
    bool HasValidDelay() const { return delay >= kShortestDelay && delay <= kLongestDelay; }

    /// False, and the region stays as it was, if it would have more than ten pieces within `raster`.
    bool EditSkipRegion(RegionEdit edit, const Rect& rect, Size raster);

    // As the lists carry them: a value that the user does not touch goes back as it came.
    int focus = 0;
    int view = 0;
    int sensitivity = 0;
    int delay = kDefaultDelay;
    int interval = 0;
    int intervalMinutes = 5;
    int sound = 0;
    int output = 0;
    int outputModule = 0;
    int outputPin = 0;
    int keepRecord = 0;
    int lightChange = 0;
    int suspend = 0;
    int suspensionMode = 0;
    int suspensionSeconds = 5;
    Region skipRegion;

    bool settingsChanged = false;
    bool regionChanged = false;
};

}  // namespace lumora
