#pragma once

#include <QApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QString>

#include "core/corvaneservice.h"

class QLocalServer;

// Where the exit notice goes and where its outcome is logged.
struct ExitNoticeTarget {
    QHostAddress host = QHostAddress(QStringLiteral("127.0.0.1"));
    quint16 port = 3154;
    QString logFolder;      // the program folder
    int connectTimeoutMs = 30000;
    int writeTimeoutMs = 30000;
};

// Tells the companion service that the monitor quits and appends the two lines of
// the exit to "log.log" in the log folder. True when the service was reached.
bool sendExitNotice(const ExitNoticeTarget &target, const QDateTime &now = QDateTime::currentDateTime());

// The monitor's application object: the service control points, the local-socket
// instance channel and the exit notice. GUI thread.
class CorvaneApp : public QApplication {
    Q_OBJECT
public:
    CorvaneApp(int &argc, char **argv);
    ~CorvaneApp() override;

    // True when no other monitor of dataFolder runs; takes its instance lock. Called once.
    bool isFirstInstance(const QString &dataFolder);

    // The channel's server when this monitor serves it, else nullptr.
    QLocalServer *localServer() const { return m_localServer; }

    CorvaneService service;

public slots:
    void onQuit();

private:
    void initInstanceChannel();

    QLocalServer *m_localServer = nullptr;
};
