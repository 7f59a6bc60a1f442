#pragma once

#include <QThread>

#include <atomic>

// The battery thread: steps the estimator every 20 ms while estimation is on.
class batt_thread : public QThread {
    Q_OBJECT
public:
    explicit batt_thread(QObject *parent = nullptr);
    ~batt_thread() override;
    void stop();

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
};
