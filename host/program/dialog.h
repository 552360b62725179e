#pragma once

#include "options.h"

namespace host {

/// Opens the settings dialog that the options name over the video, and applies its answer.
void RunDialog(const Options& options);

}  // namespace host
