/*
 * Keeps cameras in the order they were added and translates between camera numbers and combo box
 * positions, which agree as long as the box keeps the order in which Fill adds its rows.
 */
#include "dialogs/camera_list.h"

#include <algorithm>

#include "base/cameras.h"
#include "platform/text.h"

namespace lumora {
namespace {

std::wstring Label(const CameraList::Entry& entry) {
    if (!entry.name.empty()) return Widen(entry.name);
    // Cameras count from 0 but are shown from 1: camera 4 reads 05, camera 11 reads 12.
    const int number = entry.camera + 1;
    return (number < 10 ? L"0" : L"") + std::to_wstring(number);
}

}  // namespace

bool CameraList::Add(int camera, std::string_view name) {
    if (m_entries.size() == kCameraCount) return false;
    m_entries.push_back({camera, std::string(name)});
    return true;
}

void CameraList::Fill(ComboBox box, int camera) const {
    box.Clear();
    for (const Entry& entry : m_entries) box.Add(Label(entry));
    Select(box, camera);
}

std::optional<int> CameraList::Selected(ComboBox box) const {
    // A negative selection wraps to a huge size_t, so one comparison rejects it too.
    const size_t position = box.Selection();
    if (position >= m_entries.size()) return std::nullopt;
    return m_entries[position].camera;
}

std::optional<int> CameraList::PositionOf(int camera) const {
    const auto found = std::ranges::find(m_entries, camera, &Entry::camera);
    if (found == m_entries.end()) return std::nullopt;
    return found - m_entries.begin();
}

}  // namespace lumora
