#pragma once

#include <string>

// Where the shutdown guard of a data folder listens, so that a monitor started later in
// that folder finds a guard of an earlier run: a Unix socket under XDG_RUNTIME_DIR (the
// temp folder when it is unset), named after the user and the absolute serial.log path.
// Empty when the name would not fit a socket address. Plain C++: the guard, which links
// no Qt, names it as the monitor does.
std::string guardSocketPath(const std::string &absoluteLogPath);
