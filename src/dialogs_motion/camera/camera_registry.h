#pragma once

#include <string>

#include "formats/camera_record.h"

namespace lumora {

struct CameraAccess {
    /// A host name or number, perhaps with a port.
    std::string address;
    LoginText user;
    LoginText password;
};

/// Reads the camera list that the host's IP-camera client keeps in the registry.
class CRegistryAccess {
public:
    /// From the camera's first enabled record. Whatever cannot be read is empty.
    static CameraAccess FindCamera(int camera);

private:
    static int GetDataCounter();
    static bool GetCameraData(int number, CameraRecord& record);
    static LoginText GetCameraParameter(int number, const char* valueName);
};

}  // namespace lumora
