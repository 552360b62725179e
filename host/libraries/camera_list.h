// The host's side of the camera list: its IP-camera client writes the registry values that Lumora reads.
#pragma once

#include <windows.h>

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "lumora/login_scheme.h"

namespace host {

constexpr char kCameraListRoot[] = "Norvane";

struct IpCamera {
    int camera = 0;
    std::string address;
    std::string user = "admin";
    std::string password = "open sesame";
    bool enabled = true;
};

// Cuts the text to kMaxLength, then stores its length and characters XORed with their keys, each
// character at the place that kPositions gives. The unused bytes stay zero.
inline auto Scramble(std::string_view text) {
    using namespace lumora::login_scheme;
    text = text.substr(0, kMaxLength);
    std::array<unsigned char, kValueSize> value{};
    value[kLengthPosition] = text.size() ^ kLengthKey;
    for (size_t i = 0; i < text.size(); ++i) value[kPositions[i]] = text[i] ^ kKeys[i];
    return value;
}

template <typename T>
void WriteCameraListValue(const std::string& key, const std::string& name, const T& value) {
    const std::string path = kCameraListRoot + ('\\' + key);
    // The type follows from the size alone: four bytes become a DWORD, anything else binary. The
    // value's own bytes are stored, so T must not hold pointers, as a std::string does.
    RegSetKeyValueA(HKEY_CLASSES_ROOT, path.c_str(), name.c_str(),
                    sizeof value == sizeof(DWORD) ? REG_DWORD : REG_BINARY, &value, sizeof value);
}

/// Stores the camera as the record `number`, and makes that the last of the list.
inline void WriteCameraRecord(int number, const IpCamera& camera) {
    constexpr size_t kAddressOffset = 8, kCameraOffset = 656, kEnabledOffset = 676;
    std::array<char, 4152> record{};
    // There is room for 656 - 8 = 648 bytes. copy adds no terminator; a shorter address is ended
    // by the record's zeros.
    camera.address.copy(&record[kAddressOffset], kCameraOffset - kAddressOffset);
    std::memcpy(&record[kCameraOffset], &camera.camera, sizeof camera.camera);
    record[kEnabledOffset] = camera.enabled;

    const std::string suffix = std::to_string(number);
    WriteCameraListValue("Database", "Data" + suffix, record);
    // The counter is one more than the last number: writing record 2 sets it to 3. Records are
    // therefore best written in rising order, or a later call shortens the list.
    WriteCameraListValue("Database", "DataCounter", number + 1);
    WriteCameraListValue("Parameter\\Camera" + suffix, "1", Scramble(camera.user));
    WriteCameraListValue("Parameter\\Camera" + suffix, "2", Scramble(camera.password));
}

inline void DeleteCameraList() {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kCameraListRoot);
}

}  // namespace host
