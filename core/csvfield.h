#pragma once

#include <QString>

// One CSV field, quoted when it holds a separator, a quote or a line break (RFC 4180):
// the log pages' exports and the mailed reports write their fields through it.
QString csvField(const QString &text);
