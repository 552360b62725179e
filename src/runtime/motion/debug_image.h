#pragma once

#include "engines/image/image.h"

namespace lumora {

/// Saves a YUY2 frame as a 24-bit bitmap in D:\img, unless it would exceed 72 MiB.
void SaveDebugImage(const FrameView& frame, int tag);

}  // namespace lumora
