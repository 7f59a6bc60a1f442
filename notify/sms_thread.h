#pragma once

#include <QThread>

#include <atomic>

// The GSM modem thread: a one-second loop ended by the stop flag.
class sms_thread : public QThread {
    Q_OBJECT
public:
    explicit sms_thread(QObject *parent = nullptr);
    ~sms_thread() override;
    void stopThread();

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
};
