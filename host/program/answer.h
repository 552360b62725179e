#pragma once

#include <string>

namespace host {

/// Changes a feature's settings through the data bridge, with a token for each word.
void Answer(std::string dialogName, const std::string& words);

}  // namespace host
