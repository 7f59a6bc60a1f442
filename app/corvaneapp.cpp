/*
 * Sets up the application object, passes a later start's last argument to whichever process
 * already serves the local socket, and announces the quit over TCP. The constructor starts the
 * service, may pause it and join the channel, and ties aboutToQuit to the slot that sends and logs
 * the notice. The channel refuses nobody: that decision rests on the instance lock, which is asked
 * for separately.
 */
#include "app/corvaneapp.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpSocket>
#include <QTextStream>

#include "core/logging.h"
#include "platform/platform.h"

namespace {
const char *const channelName = "Corvane";
const char *const exitNotice = "-r\r\n\r\n";
const int channelConnectMs = 500;
const int channelWriteMs = 30000;
}

bool sendExitNotice(const ExitNoticeTarget &target, const QDateTime &now)
{
    // arg() returns a new string, so the pattern serves twice: "2024-01-02 03:04:05.678 : exit",
    // then ": chenggong" or ": failed" without a time.
    const QString line = QStringLiteral(": %1\n");
    QString text = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) + QLatin1Char(' ')
        + line.arg(QStringLiteral("exit"));

    QTcpSocket socket;
    socket.connectToHost(target.host, target.port, QIODevice::ReadWrite);
    const bool connected = socket.waitForConnected(target.connectTimeoutMs);
    if (connected) {
        socket.write(QByteArray(exitNotice));
        // write() only buffers; without this wait the socket's destructor would drop the notice.
        // The logged outcome depends on the connection alone.
        socket.waitForBytesWritten(target.writeTimeoutMs);
        text += line.arg(QStringLiteral("chenggong"));
    } else {
        text += line.arg(QStringLiteral("failed"));
    }

    QFile log(target.logFolder + QStringLiteral("/log.log"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        QTextStream out(&log);
        out << text;
        out.flush();
        log.close();
    }
    return connected;
}

CorvaneApp::CorvaneApp(int &argc, char **argv)
    : QApplication(argc, argv)
{
    service.start();
    const QStringList args = arguments();
    // The size test guards at(1), since at(0) is the program. With "-r" the service stays unpaused
    // and localServer() stays null.
    if (args.size() < 2 || args.at(1) != QLatin1String("-r")) {
        service.pause();
        initInstanceChannel();
    }
    connect(this, &QCoreApplication::aboutToQuit, this, &CorvaneApp::onQuit);
}

CorvaneApp::~CorvaneApp() = default;

bool CorvaneApp::isFirstInstance(const QString &dataFolder)
{
    SingleInstance *instance = platform().singleInstance;
    // A platform without an instance lock counts every start as the first.
    return !instance || instance->tryAcquire(dataFolder);
}

void CorvaneApp::initInstanceChannel()
{
    setApplicationName(QString::fromLatin1(channelName));
    // Under the user's runtime folder where there is one, so that another user's monitor
    // neither meets nor removes this one's.
    const QString name = userServerName(applicationName());

    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (socket.waitForConnected(channelConnectMs)) {
        qCDebug(lcApp) << "connect server";
        QTextStream stream(&socket);
        // With no arguments given, the last one is the program's own name.
        stream << arguments().constLast();
        stream.flush();
        socket.waitForBytesWritten(channelWriteMs);
        return;
    }

    qCDebug(lcApp) << "cannot connect to server,build a new server";
    m_localServer = new QLocalServer(this);
    if (!m_localServer->listen(name) && m_localServer->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered on the name, so what is left of it belongs to a monitor that
        // ended without closing its server.
        QLocalServer::removeServer(name);
        m_localServer->listen(name);
    }
}

void CorvaneApp::onQuit()
{
    ExitNoticeTarget target;
    // The other fields keep their defaults, so quitting can block for up to 30 s connecting and 30
    // s writing.
    target.logFolder = applicationDirPath();
    sendExitNotice(target);
}
