// The picture that plays when no video is given: a yard, a visitor who walks in, waits at the door and
// leaves, and then a cloth over the camera.
#pragma once

#include "frame.h"

namespace host {

constexpr int kSceneSeconds = 20;

/// The scene repeats after kSceneSeconds.
Frame RenderScene(double seconds);

}  // namespace host
