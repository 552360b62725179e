#include "dialogs_motion/camera/camera_registry.h"

#include <windows.h>

#include <algorithm>

#include "platform/handles.h"

namespace lumora {
namespace {

constexpr char kDatabaseKey[] = "Norvane\\Database";
constexpr char kLoginKeyPrefix[] = "Norvane\\Parameter\\Camera";
constexpr char kUserValue[] = "1";
constexpr char kPasswordValue[] = "2";

/// Far more than any host has, and few enough that a damaged counter cannot stall a dialog.
constexpr int kMaxRecords = 1024;

/// Returns how many bytes were read: none if the value is missing or larger than `value`.
template <typename T>
size_t ReadValue(const std::string& path, const std::string& name, T& value) {
    Owned<HKEY, RegCloseKey> key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_QUERY_VALUE, Out(key)) != ERROR_SUCCESS)
        return 0;
    DWORD size = sizeof value;
    const LSTATUS status =
        RegQueryValueExA(key.get(), name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    return status == ERROR_SUCCESS ? size : 0;
}

}  // namespace

CameraAccess CRegistryAccess::FindCamera(int camera) {
    const int count = std::min(GetDataCounter(), kMaxRecords);
    for (int number = 0; number < count; ++number) {
        CameraRecord record{};
        if (GetCameraData(number, record) && record.camera == camera && record.enabled) {
            return {AddressOf(record), GetCameraParameter(number, kUserValue),
                    GetCameraParameter(number, kPasswordValue)};
        }
    }
    return {};
}

int CRegistryAccess::GetDataCounter() {
    int32_t count = 0;
    return ReadValue(kDatabaseKey, "DataCounter", count) ? count : 0;
}

bool CRegistryAccess::GetCameraData(int number, CameraRecord& record) {
    return ReadValue(kDatabaseKey, "Data" + std::to_string(number), record) > 0;
}

LoginText CRegistryAccess::GetCameraParameter(int number, const char* valueName) {
    Wiped<std::array<uint8_t, login_scheme::kValueSize>> stored;
    const size_t size = ReadValue(kLoginKeyPrefix + std::to_string(number), valueName, stored);
    return Unscramble(ByteView(stored).first(size));
}

}  // namespace lumora
