// What the motion dialog reads and writes by itself, apart from its token lists.
#pragma once

#include "dialogs_motion/camera/camera_client.h"
#include "dialogs_motion/motion/motion_camera.h"

namespace lumora {

/// Reads all but the library's own detection.
void LoadMotionCamera(int index, MotionCamera& camera);
bool SaveMotionEventSettings(int index, MotionCamera& camera);

/// Takes the areas of the built-in detection from the host's record, or asks the camera for them.
void FetchBuiltInAreas(int index, Size preview, CameraClient& client, MotionCamera& camera);

/// Puts them back where they came from.
void DeliverBuiltInAreas(int index, CameraClient& client, const MotionCamera& camera);

}  // namespace lumora
