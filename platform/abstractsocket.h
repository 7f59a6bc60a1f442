#pragma once

#include <string>

// Whether a Unix stream socket listens at this abstract name ('\0' first, as
// guardprotocol::socketName gives it), as /proc/net/unix lists it; nothing is connected.
// False when the list cannot be read.
bool abstractSocketListens(const std::string &name);
