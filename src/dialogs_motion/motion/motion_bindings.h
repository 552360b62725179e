// Which control of the motion dialog stands for which value of a camera. The same tables fill the controls
// and take the user's changes.
#pragma once

#include <vector>

#include "dialogs_motion/motion/motion_camera.h"

namespace lumora {

/// How far a change goes. Each takes in the ones before it.
enum class Reach { Dialog, Answer, PreviewEngine };

struct BoxBinding {
    int id;
    bool& value;
    Reach reach = Reach::Dialog;
};

/// A list or a slider.
struct PositionBinding {
    int id;
    int& value;
    /// The value of position 0.
    int first = 0;
};

struct SliderBinding : PositionBinding {
    int positions;
    /// The label reads the key's text and the position, counted from 1.
    int labelId;
    const char* labelKey;
};

std::vector<BoxBinding> BoxesOf(MotionCamera& camera);
std::vector<PositionBinding> ListsOf(MotionCamera& camera);
std::vector<SliderBinding> SlidersOf(MotionCamera& camera);

}  // namespace lumora
