#pragma once

#include <QThread>

// The e-mail notification thread: an event loop ended by exit(0).
class email : public QThread {
    Q_OBJECT
public:
    explicit email(QObject *parent = nullptr);
    ~email() override;

protected:
    void run() override;
};
