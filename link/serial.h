#pragma once

#include <QThread>

// The communication thread: once a second it sends the oldest queued UPS command or
// one step of the query cycle of the configured UPS type.
class serial : public QThread {
    Q_OBJECT
public:
    explicit serial(QObject *parent = nullptr);
    ~serial() override;

signals:
    // Result event (83..94) of an auto start-up/shutdown setting.
    void sigLogId(int logId);

public slots:
    void threadTimer();

protected:
    void run() override;
};
