#pragma once

#include <cstddef>

#include <QString>

// Writes all size bytes of data to fd, going on after an interrupted write; false with
// errno set when it could not (ENOSPC when a write took nothing). Async-signal-safe: no
// Qt and no allocation.
bool writeAll(int fd, const char *data, std::size_t size);

// The system's text for an errno value.
QString systemText(int error);
