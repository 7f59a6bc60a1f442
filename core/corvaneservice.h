#pragma once

#include <QObject>

// Control points of the monitor's service role; they do nothing themselves.
class CorvaneService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    void start() {}
    void stop() {}
    void pause() {}
    void resume() {}
};
