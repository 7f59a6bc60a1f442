/*
 * Sends one mail over SMTP, blocking the calling thread until the server has taken it or the try
 * has failed. sendMail() or sendMailWithReport() checks the receivers, has MailLayout build the
 * text and passes it to send(), which runs connectToServer(), ReadLiner() and PutSendLine() as one
 * chain of calls. Commands up to the end of the mail go through expect(), which ends the try in
 * fail() on a wrong or absent reply. These steps share m_socket, m_open and m_finished, so one
 * object handles one mail at a time. The result comes as ErrorCloseAll, with "success" or "error".
 */
#include "notify/smtp.h"

#include <functional>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostInfo>
#include <QReadLocker>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include "core/apppaths.h"
#include "core/seriallog.h"
#include "core/settingsrecords.h"
#include "core/uilanguage.h"
#include "notify/attachment.h"
#include "notify/maillayout.h"
#include "notify/reportcsv.h"

namespace {
// A reply longer than this without a line end is no SMTP reply.
constexpr qint64 maxPendingReply = 64 * 1024;
// Checked after a continuation line is stored: the 257th such line ends the reading, so a reply
// without an end cannot grow until the deadline.
constexpr int maxReplyLines = 256;
// A stop of the calling thread is seen within one slice of every wait.
constexpr int waitSliceMs = 50;
constexpr int maxAddressLength = 254;

// Reading the request does not reset it, so after a stop the later waits end at once too.
bool stopRequested()
{
    return QThread::currentThread()->isInterruptionRequested();
}

// Waits in slices until done() or the deadline; false at the deadline or on a stop.
bool waitSliced(const QDeadlineTimer &deadline, const std::function<bool(int)> &wait)
{
    for (;;) {
        if (stopRequested() || deadline.hasExpired())
            return false;
        // With about 120 ms left the slices are 50, 50 and 20 ms; the lower bound of 1 keeps a
        // deadline passing just now from giving a zero or negative wait.
        if (wait(int(qBound<qint64>(1, deadline.remainingTime(), waitSliceMs))))
            return true;
    }
}

// Runs an event loop until the socket emits done or fails, the deadline passes or the
// thread is asked to stop (a sliced waitForConnected would drop a slow connection).
template <typename Socket, typename Signal>
void waitForSocket(Socket *socket, Signal done, const QDeadlineTimer &deadline)
{
    // Nothing is returned, because quit() does not tell which signal came; the caller must look at
    // the socket's own state afterwards.
    QEventLoop loop;
    QObject::connect(socket, done, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QAbstractSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(socket, &QAbstractSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &deadline] {
        if (stopRequested() || deadline.hasExpired())
            loop.quit();
    });
    poll.start(waitSliceMs);
    // Checked before exec() as well, since a loop that starts with the deadline already over would
    // run until the first poll.
    if (!stopRequested() && !deadline.hasExpired())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        // DEL (0x7f) counts as non-ASCII here; isSafeAddress() has already refused it in
        // addresses.
        if (c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// "250 ok", "250" end a reply; "250-..." continues it.
bool isFinalLine(const QByteArray &line)
{
    // A line such as "25" or "ok" does not end the reply, so readReply() goes on until a proper
    // end or its deadline.
    if (line.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (line.at(i) < '0' || line.at(i) > '9')
            return false;
    }
    return line.size() == 3 || line.at(3) == ' ';
}

// The name goes into the EHLO line as it is, so a host name with other characters, "my_pc" for
// example, is replaced by "localhost".
QString ehloName()
{
    const QString name = QHostInfo::localHostName();
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-')
            && c != QLatin1Char('.'))
            return QStringLiteral("localhost");
    }
    return name.isEmpty() ? QStringLiteral("localhost") : name;
}
} // namespace

Smtp::Smtp(SmtpConfig config)
    : m_host(config.host)
    , m_senderName(config.senderName)
    , m_port(config.port)
    , m_auth(config.auth)
    , m_secure(config.secure)
    , m_senderAddress(config.senderAddress)
{
}

// Only this constructor fills m_user and m_password, which PutSendLine() sends when m_auth is set.
Smtp::Smtp(SmtpAuthConfig config)
    : m_host(config.host)
    , m_senderName(config.senderName)
    , m_user(config.user)
    , m_password(config.password)
    , m_port(config.port)
    , m_auth(config.auth)
    , m_secure(config.secure)
    , m_senderAddress(config.senderAddress)
{
}

// A socket that still exists is a QObject child of this object and is deleted with it.
Smtp::~Smtp() = default;

std::unique_ptr<Smtp> Smtp::create(const SmtpAuthConfig &settings)
{
    if (settings.auth)
        return std::make_unique<Smtp>(settings);
    return std::make_unique<Smtp>(SmtpConfig{settings.senderName, settings.senderAddress, settings.host,
                                             settings.port, settings.auth, settings.secure});
}

// The time counts for each wait, not for the whole mail: connecting, every reply and both waits of
// QUIT each get it in full. With 10000 ms, five slow replies may take close to 50 seconds.
void Smtp::setTimeout(int ms)
{
    m_timeout = ms;
}

QString Smtp::encodeBase64(const QString &text)
{
    return MailLayout::encodeBase64(text);
}

bool Smtp::isSafeAddress(const QString &address)
{
    // One mailbox: local@domain, nothing that could start a second one or a command.
    if (address.isEmpty() || address.size() > maxAddressLength
        || address.count(QLatin1Char('@')) != 1)
        return false;
    // Neither half empty: "@example.org" and "ops@" (a server may refuse RCPT TO:<ops@>,
    // which ends the whole mail).
    const int at = address.indexOf(QLatin1Char('@'));
    // In "ops@" the sign is at index 3 and the size is 4, so the domain half is empty.
    if (at == 0 || at == address.size() - 1)
        return false;
    // Angle brackets would end the <...> of MAIL FROM and RCPT TO early, and a comma or semicolon
    // could separate two mailboxes. Quoted local parts and forms with a display name are refused
    // as well.
    static const QString specials = QStringLiteral(",;:<>()[]\\\"");
    for (const QChar c : address) {
        const ushort u = c.unicode();
        if (u <= 0x20 || u == 0x7f || (u >= 0x80 && u <= 0xa0) || specials.contains(c) || c.isSpace()
            || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

QStringList Smtp::checkedReceivers(const QStringList &receivers)
{
    QStringList accepted;
    for (const QString &r : receivers) {
        // Order and duplicates are kept. A refused receiver is logged with its line breaks turned
        // into spaces, so that it cannot split the log entry, and the others still get the mail.
        if (isSafeAddress(r))
            accepted << r;
        else
            serialLog(QStringLiteral("Email: receiver \"%1\" is not one mailbox; not sent to it")
                          .arg(QString(r).replace(QLatin1Char('\r'), QLatin1Char(' '))
                                   .replace(QLatin1Char('\n'), QLatin1Char(' '))));
    }
    return accepted;
}

void Smtp::sendMail(const QString &senderName, const QStringList &receivers,
                    const QString &subject, const QString &htmlBody)
{
    // Checked before the header is built, so that the header gets the same accepted receivers that
    // send() is given.
    const QStringList to = checkedReceivers(receivers);
    const QString header = MailLayout::headerBlock(QDateTime::currentDateTime(), languageIndex,
                                                   to, senderName, m_senderAddress, subject);
    send(to, MailLayout::eventMail(header, htmlBody));
}

void Smtp::sendMailWithReport(const QString &senderName, const QStringList &receivers,
                              const QString &subject, const QString &htmlBody, int kind)
{
    // The report must be written first, because the attachment reads the file named here. Any kind
    // other than 1 or 2 sends the mail with an empty report part.
    if (kind == 1)
        buildDataReport();
    else if (kind == 2)
        buildEventReport();
    QString part;
    if (kind == 1 || kind == 2) {
        Attachment attachment(kind == 1 ? &dataReportFile : &eventReportFile);
        part = attachment.content();
    }
    const QStringList to = checkedReceivers(receivers);
    const QString header = MailLayout::headerBlock(QDateTime::currentDateTime(), languageIndex,
                                                   to, senderName, m_senderAddress, subject);
    send(to, MailLayout::reportMail(header, htmlBody, part));
}

void Smtp::buildDataReport()
{
    int mode;
    {
        // The lock covers only the copy of the mode, so that writing the report does not hold up
        // other users of commConfig.
        QReadLocker lock(&commConfig.lock);
        mode = commConfig.DeviceComMode;
    }
    QString path;
    ReportCsv::writeDataReport(mode, QDate::currentDate(), &path);
    if (!path.isEmpty())
        dataReportFile.setFileName(path);
}

void Smtp::buildEventReport()
{
    QString path;
    ReportCsv::writeEventReport(QDate::currentDate(), &path);
    if (!path.isEmpty())
        eventReportFile.setFileName(path);
}

void Smtp::send(const QStringList &receivers, const QString &text)
{
    m_receivers = receivers;
    // The state of the mail before is reset here. m_finished must be false before the checks
    // below, or fail() would not report their result.
    m_open = false;
    m_finished = false;
    m_reply.clear();
    m_message = text;

    // Nothing that could put a second command on the line reaches the server.
    m_receivers = checkedReceivers(m_receivers);
    const bool senderOk = isSafeAddress(m_senderAddress);
    if (!senderOk)
        serialLog(QStringLiteral("Email: sender address is not one mailbox; not sent"));
    // The port is checked before it is cast to quint16, where 65536 would turn into 0 without
    // notice.
    if (m_port < 1 || m_port > 65535 || m_host.isEmpty() || !senderOk || m_receivers.isEmpty()) {
        fail();
        return;
    }
    connectToServer();
}

void Smtp::connectToServer()
{
    const QDeadlineTimer deadline(m_timeout);
    if (m_secure) {
        auto *ssl = new QSslSocket(this);
        m_socket = ssl;
        // The login and the mail go only to the server the certificate names.
        ssl->setPeerVerifyMode(QSslSocket::VerifyPeer);
        ssl->connectToHostEncrypted(m_host, quint16(m_port), QIODevice::ReadWrite,
                                    QAbstractSocket::AnyIPProtocol);
        waitForSocket(ssl, &QSslSocket::encrypted, deadline);
        // A timeout, a stop and a failed handshake all end up here; only a finished handshake lets
        // the mail go on.
        if (!ssl->isEncrypted()) {
            QStringList reasons;
            for (const QSslError &e : ssl->sslHandshakeErrors())
                reasons << e.errorString();
            // UnknownSocketError is the value of a socket that has had no error, as after a plain
            // timeout or a stop; then there is no reason to log.
            if (reasons.isEmpty() && ssl->error() != QAbstractSocket::UnknownSocketError)
                reasons << ssl->errorString();
            if (!reasons.isEmpty())
                serialLog(QStringLiteral("Email: TLS with %1:%2 failed: %3")
                              .arg(m_host)
                              .arg(m_port)
                              .arg(reasons.join(QStringLiteral("; "))));
            fail();
            return;
        }
    } else {
        m_socket = new QTcpSocket(this);
        m_socket->connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite,
                                QAbstractSocket::AnyIPProtocol);
        waitForSocket(m_socket, &QAbstractSocket::connected, deadline);
        if (m_socket->state() != QAbstractSocket::ConnectedState) {
            fail();
            return;
        }
    }
    // Set only once the connection, and with m_secure its encryption, stands; sendLine() refuses
    // to write before that.
    m_open = true;
    ReadLiner();
}

void Smtp::ReadLiner()
{
    if (!m_open)
        return;
    if (!readReply(&m_reply)) {
        fail();
        return;
    }
    // A greeting may have several lines, and the last one decides: "220-hello" followed by "220
    // ready" gives "220".
    m_greetingCode = m_reply.section(QLatin1Char('\n'), -1).left(3);
    if (m_greetingCode != QLatin1String("220")) {
        fail();
        return;
    }
    m_reply.clear();
    PutSendLine();
}

// The order of the commands is fixed by SMTP. Where expect() returns false it has already called
// fail(), so a bare return is enough.
void Smtp::PutSendLine()
{
    if (!expect(QStringLiteral("ehlo ") + ehloName(), "250", &m_ehloReply))
        return;
    // Non-ASCII addresses need a server that takes them.
    const bool utf8 = m_ehloReply.contains(QLatin1String("SMTPUTF8"), Qt::CaseInsensitive);
    if (!utf8) {
        if (!isAscii(m_senderAddress)) {
            serialLog(QStringLiteral("Email: the server does not take the non-ASCII sender address; not sent"));
            fail();
            return;
        }
        QStringList ascii;
        for (const QString &r : qAsConst(m_receivers)) {
            if (isAscii(r))
                ascii << r;
            else
                serialLog(QStringLiteral("Email: the server does not take the non-ASCII receiver \"%1\"; not sent to it")
                              .arg(r));
        }
        // Receivers this server cannot take are dropped, and the mail goes on as long as one is
        // left.
        m_receivers = ascii;
        if (m_receivers.isEmpty()) {
            fail();
            return;
        }
    }
    // Worked out after the list was cut down: without SMTPUTF8 on offer, only ASCII addresses are
    // left and the parameter is not added.
    bool anyUtf8 = !isAscii(m_senderAddress);
    for (const QString &r : qAsConst(m_receivers))
        anyUtf8 = anyUtf8 || !isAscii(r);
    // The server answers 334 to ask for the user name, 334 again for the password, and 235 once
    // the login is accepted.
    if (m_auth) {
        if (!expect(QStringLiteral("AUTH LOGIN"), "334")
            || !expect(encodeBase64(m_user), "334")
            || !expect(encodeBase64(m_password), "235"))
            return;
    }
    if (!expect(QStringLiteral("MAIL FROM: <") + m_senderAddress + QLatin1Char('>')
                    + (anyUtf8 ? QStringLiteral(" SMTPUTF8") : QString()),
                "250"))
        return;
    for (const QString &r : qAsConst(m_receivers)) {
        if (!expect(QStringLiteral("RCPT TO:<") + r + QLatin1Char('>'), "250"))
            return;
    }
    if (!expect(QStringLiteral("DATA"), "354"))
        return;
    // sendLine() adds the last line end, so the text closes with a dot alone on its line, the mark
    // that ends DATA. The 250 after it means the server has taken the mail.
    if (!expect(m_message + QStringLiteral("\r\n."), "250"))
        return;
    // The result is ignored on purpose: the mail is already accepted, and a slow goodbye must not
    // turn it into a failure.
    sendLine(QStringLiteral("QUIT"));
    // Report files are removed only after the mail was accepted; a failed try leaves them on disk.
    if (eventReportFile.exists())
        eventReportFile.remove();
    if (dataReportFile.exists())
        dataReportFile.remove();
    m_finished = true;
    emit ErrorCloseAll(QStringLiteral("success"));
}

// Compares the code on the last line of the reply. An empty reply stands for a timeout, a stop or
// a lost connection and fails too; the optional copy is filled before the check, so the caller
// gets it in both cases.
bool Smtp::expect(const QString &command, const char *code, QString *reply)
{
    m_reply = sendLine(command);
    if (reply)
        *reply = m_reply;
    const QString last = m_reply.section(QLatin1Char('\n'), -1);
    if (m_reply.isEmpty() || last.left(3) != QLatin1String(code)) {
        fail();
        return false;
    }
    m_reply.clear();
    return true;
}

QString Smtp::sendLine(const QString &command)
{
    if (!m_open || !m_socket) {
        // expect() calls fail() again for the empty reply; m_finished keeps that from sending a
        // second signal.
        fail();
        return QString();
    }
    m_socket->write(command.toUtf8() + "\r\n");
    m_socket->flush();
    QTcpSocket *socket = m_socket;
    if (command == QLatin1String("QUIT")) {
        waitSliced(QDeadlineTimer(m_timeout),
                   [socket](int ms) { return socket->bytesToWrite() == 0 || socket->waitForBytesWritten(ms); });
        // The mail has been accepted; the reply to QUIT is not waited for.
        m_socket->disconnectFromHost();
        // waitForDisconnected() returns false on a socket that is already closed, so the state is
        // looked at too, both here and in the wait.
        if (m_socket->state() != QAbstractSocket::UnconnectedState)
            waitSliced(QDeadlineTimer(m_timeout), [socket](int ms) {
                return socket->waitForDisconnected(ms) || socket->state() == QAbstractSocket::UnconnectedState;
            });
        delete m_socket;
        m_socket = nullptr;
        m_open = false;
        emit SuccessQuit();
        return QString();
    }
    QString reply;
    if (!readReply(&reply))
        return QString();
    return reply;
}

bool Smtp::readReply(QString *reply)
{
    reply->clear();
    // One deadline for the whole reply: continuation lines do not extend it.
    const QDeadlineTimer deadline(m_timeout);
    QStringList lines;
    for (;;) {
        while (m_socket->canReadLine()) {
            QByteArray line = m_socket->readLine();
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            lines << QString::fromUtf8(line);
            if (isFinalLine(line)) {
                *reply = lines.join(QLatin1Char('\n'));
                return true;
            }
            if (lines.size() > maxReplyLines)
                return false;
        }
        // Reached only when no complete line is buffered, so the size is that of a single
        // unfinished line.
        if (m_socket->bytesAvailable() > maxPendingReply || deadline.hasExpired())
            return false;
        QTcpSocket *socket = m_socket;
        // waitForReadyRead() also returns false when the connection closes; without the state
        // check the wait would go on to the deadline.
        if (!waitSliced(deadline, [socket](int ms) {
                return socket->waitForReadyRead(ms) || socket->state() != QAbstractSocket::ConnectedState;
            }))
            return false;
        // A server may answer and close at once, so bytes that arrived before the close are still
        // read.
        if (!m_socket->bytesAvailable() && m_socket->state() != QAbstractSocket::ConnectedState)
            return false;
    }
}

// May be called more than once for a mail, and before a socket exists: the clean-up is repeated
// harmlessly, while "error" is sent only the first time.
void Smtp::fail()
{
    if (m_socket) {
        m_socket->abort();
        delete m_socket;
        m_socket = nullptr;
    }
    m_open = false;
    if (m_finished)
        return;
    // Set before the signal, so that a fail() called from a connected slot stays silent.
    m_finished = true;
    emit ErrorCloseAll(QStringLiteral("error"));
}
