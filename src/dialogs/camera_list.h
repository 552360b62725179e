#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace lumora {

/// The cameras that a dialog offers, in the order in which they were given.
class CameraList {
public:
    struct Entry {
        int camera;
        std::string name;
    };

    /// False if the list is full.
    bool Add(int camera, std::string_view name);

    const std::vector<Entry>& Entries() const { return m_entries; }
    bool Contains(int camera) const { return PositionOf(camera).has_value(); }

    /// Lists the cameras, the unnamed ones by their number, and selects `camera`.
    void Fill(ComboBox box, int camera) const;

    /// Selects the first entry if the camera is not listed.
    void Select(ComboBox box, int camera) const { box.Select(PositionOf(camera).value_or(0)); }

    std::optional<int> Selected(ComboBox box) const;

private:
    std::optional<int> PositionOf(int camera) const;

    std::vector<Entry> m_entries;
};

}  // namespace lumora
