#pragma once

#include <cstdint>
#include <string>

namespace lumora {

/// Connects and hangs up. The time that the system takes to look up a name is not limited.
bool AcceptsConnection(const std::string& server, uint16_t port, uint32_t withinMs);

}  // namespace lumora
