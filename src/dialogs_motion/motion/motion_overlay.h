#pragma once

#include "dialogs_motion/motion/motion_editor.h"

namespace lumora {

/// Draws what is being edited over the motion dialog's picture.
void DrawMotionOverlay(Canvas& canvas, const MotionEditor& editor);

}  // namespace lumora
