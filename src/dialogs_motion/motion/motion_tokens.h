// What the motion dialog's token lists say of each camera.
#pragma once

#include "base/cameras.h"
#include "dialogs_motion/motion/motion_camera.h"
#include "formats/token_list.h"

namespace lumora {

/// Reads the operands of one key, and leaves any other token alone. `video` is the announced frame size.
void ReadMotionRecord(std::string_view key, TokenReader& operands, Size video,
                      PerCamera<MotionCamera>& cameras);

void WriteMotionRecords(TokenWriter& answer, int camera, const OwnDetection& own);

/// The frame in which regions are drawn for a video of that size.
Size RegionSpaceFor(Size video);

}  // namespace lumora
