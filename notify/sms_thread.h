#pragma once

#include "core/stopflag.h"

#include <QThread>

// The GSM modem thread: a one-second loop ended by the stop flag. Between passes it
// blocks; stopThread wakes it at once.
class sms_thread : public QThread {
    Q_OBJECT
public:
    explicit sms_thread(QObject *parent = nullptr);
    ~sms_thread() override;
    void stopThread();

protected:
    void run() override;

private:
    static constexpr int PauseMs = 1000;

    StopFlag m_stop;
};
