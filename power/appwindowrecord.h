#pragma once

#include <QString>

#include "platform/platform.h"

// One window found by the closing pass or the save-prompt thread, copied by value.
struct AppWindowRecord {
    quint64 hwnd = 0;
    QString title;
    QString className;
    qint64 pid = 0;
    WindowKind kind = WindowKind::Other;
};
