#pragma once

#include "engines/motion/motion_map.h"

namespace lumora {

/// Whether the local time is in the hour that repeats after the return to standard time.
bool IsRepeatedHourNow();

/// Hands the map to the storage manager, stamped with the local time.
void SendMotionMap(int camera, MotionMapBitmap bitmap);

}  // namespace lumora
