#pragma once

#include <QThread>

// The recording thread: analog rows, the alarm-log flush and the schedule runner,
// once a second.
class data_thread : public QThread {
    Q_OBJECT
public:
    explicit data_thread(QObject *parent = nullptr);
    ~data_thread() override;

    // The schedule runner, last step of each tick.
    void checkSchedule();

public slots:
    void threadTimer();

protected:
    void run() override;
};
