#pragma once

#include <QDateTime>

// One queued event; code indexes the event texts, 255 means none.
struct EventRecord {
    int code = 255;
    QDateTime time = QDateTime::currentDateTime();
    int category = 1;
    int active = -1;
};
