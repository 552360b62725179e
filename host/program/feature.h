#pragma once

#include <memory>

#include "frame.h"

namespace host {

/// The host's one camera.
constexpr int kCamera = 0;

/// How a host uses one feature of Lumora: the constructor sets it up and opens it, the destructor closes it.
class Feature {
public:
    virtual ~Feature() = default;

    /// A feature that draws works on its own copy of the frame.
    virtual void Process(const Frame& frame) = 0;

    /// The video has ended: the moment to sum up and save pictures.
    virtual void Finish() {}
};

}  // namespace host
