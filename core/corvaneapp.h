#pragma once

#include <QApplication>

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

// The monitor's application object.
class CorvaneApp : public QApplication {
    Q_OBJECT
public:
    CorvaneApp(int &argc, char **argv);
    ~CorvaneApp() override;

    // True when no other monitor runs; takes the instance lock. Called once.
    bool isFirstInstance();

    CorvaneService service;
};
