// What one would write with OpenCV to find moving objects in a clip. Neither allocates its images per frame.
#pragma once

#include "bench.h"

namespace lumora::bench {

enum class Blur { None, Radius1 };

/// extractChannel, blur, bitwise_and, absdiff, threshold and connectedComponentsWithStats, against a
/// reference that is renewed every fifth frame.
Work DifferencingChain(Clip& clip, Blur blur);

/// extractChannel, blur, MOG2 with 4 mixtures and connectedComponentsWithStats.
Work BackgroundModelChain(Clip& clip);

}  // namespace lumora::bench
