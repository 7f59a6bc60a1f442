// The SMTP client against a real aiosmtpd on loopback: the lines it writes, the replies
// it accepts, implicit TLS with a verified certificate, and the failures.
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QtTest>

#include "core/seriallog.h"
#include "notify/smtp.h"
#include "tests/support/smtptestserver.h"
#include "tests/support/waitfor.h"

class SmtpClientTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void plainDialogueLines();
    void loginDialogueLines();
    void multiLineReplySplitOverReads();
    void implicitTls_data();
    void implicitTls();
    void tlsRefusesWrongHostName();
    void failures_data();
    void failures();
    void unsafeAddressesRefused_data();
    void unsafeAddressesRefused();
    void portOutsideRange_data();
    void portOutsideRange();
    void mailParsedByPython();
    void fortyTwoReceivers();
    void stopEndsEveryWait_data();
    void stopEndsEveryWait();
    void oneMailboxPerReceiver_data();
    void oneMailboxPerReceiver();
    void createdFromSettings_data();
    void createdFromSettings();

private:
    static QStringList outcomes(const QSignalSpy &spy);
    QTemporaryDir m_certs;
    // One server for the rows that need none of their own settings: each start of Python
    // and aiosmtpd costs seconds on a loaded machine.
    SmtpTestServer m_shared;
};

namespace {
SmtpConfig plainConfig(int port, const QString &host = QStringLiteral("127.0.0.1"))
{
    return SmtpConfig{QStringLiteral("UPS"), QStringLiteral("ups@example.com"), host, port,
                      false, false};
}

SmtpAuthConfig loginConfig(int port, const QString &password,
                           const QString &host = QStringLiteral("127.0.0.1"),
                           bool secure = false)
{
    return SmtpAuthConfig{QStringLiteral("UPS"), QStringLiteral("ups@example.com"), host, port,
                          QStringLiteral("corvane"), password, true, secure};
}

// The lines after "ehlo ...": one per command, the mail text between DATA and ".".
QStringList afterEhlo(const QStringList &lines)
{
    return lines.mid(1);
}
// What one row made of the shared server's record: the lines and mails after its start.
class SharedRun {
public:
    explicit SharedRun(const SmtpTestServer &server)
        : m_server(server)
        , m_lines(int(server.transcript().size()))
        , m_mails(server.mailCount())
    {
    }
    int port() const { return m_server.port; }
    QStringList transcript() const { return m_server.transcript().mid(m_lines); }
    int mailCount() const { return m_server.mailCount() - m_mails; }
    QJsonObject mail(int n) const { return m_server.mail(m_mails + n); }
    QByteArray rawMail(int n) const { return m_server.rawMail(m_mails + n); }

private:
    const SmtpTestServer &m_server;
    int m_lines;
    int m_mails;
};

// Where a scripted peer stops answering and holds the connection open.
enum class Stall { Handshake, Greeting, Ehlo, Data, EndOfMail };

// A loopback SMTP peer on a thread of its own that plays the dialogue up to a stall and
// then says nothing more until the test ends; reached is set once the client's line that
// goes unanswered has arrived (the connection for the greeting, the first bytes of the
// TLS handshake, which the client sends from within its wait, for the handshake).
class StallingPeer {
public:
    explicit StallingPeer(Stall stall)
        : m_stall(stall)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || ::listen(m_listen, 1) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&a), &len) != 0)
            return;
        port = ntohs(a.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~StallingPeer()
    {
        // Unblocks accept and recv.
        ::shutdown(m_listen, SHUT_RDWR);
        if (m_conn >= 0)
            ::shutdown(m_conn, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_conn >= 0)
            ::close(m_conn);
        if (m_listen >= 0)
            ::close(m_listen);
    }
    int port = 0;
    std::atomic<bool> reached{false};

private:
    void say(const char *text) { ::send(m_conn, text, strlen(text), MSG_NOSIGNAL); }
    // Reads up to and with the next line that starts with prefix (or, for an empty
    // prefix, is "."); false when the connection ends first.
    bool await(const QByteArray &prefix)
    {
        for (;;) {
            const int end = m_in.indexOf("\r\n");
            if (end >= 0) {
                const QByteArray line = m_in.left(end);
                m_in.remove(0, end + 2);
                if (prefix.isEmpty() ? line == "." : line.toLower().startsWith(prefix))
                    return true;
                continue;
            }
            char buf[4096];
            const ssize_t n = ::recv(m_conn, buf, sizeof buf, 0);
            if (n <= 0)
                return false;
            m_in.append(buf, int(n));
        }
    }
    void serve()
    {
        m_conn = ::accept(m_listen, nullptr, nullptr);
        if (m_conn < 0)
            return;
        if (m_stall == Stall::Handshake) {
            char hello[16];
            if (::recv(m_conn, hello, sizeof hello, 0) > 0)
                reached = true;
            return;
        }
        if (m_stall == Stall::Greeting) {
            reached = true;
            return;
        }
        say("220 peer ready\r\n");
        if (!await("ehlo"))
            return;
        if (m_stall == Stall::Ehlo) {
            reached = true;
            return;
        }
        say("250-peer\r\n250 8BITMIME\r\n");
        if (!await("mail from"))
            return;
        say("250 ok\r\n");
        if (!await("rcpt to"))
            return;
        say("250 ok\r\n");
        if (!await("data"))
            return;
        if (m_stall == Stall::Data) {
            reached = true;
            return;
        }
        say("354 go on\r\n");
        if (!await(QByteArray()))
            return;
        reached = true;
    }

    Stall m_stall;
    int m_listen = -1;
    std::atomic<int> m_conn{-1};
    QByteArray m_in;
    std::thread m_thread;
};

} // namespace

QStringList SmtpClientTest::outcomes(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

void SmtpClientTest::initTestCase()
{
    QVERIFY(m_certs.isValid());
    QVERIFY(makeTestCertificates(
        m_certs.path(), {{QStringLiteral("good"), QStringLiteral("DNS:localhost,IP:127.0.0.1")},
                         {QStringLiteral("other"), QStringLiteral("DNS:other.invalid")}}));
    // The test CA joins the system's, for this process only.
    const QList<QSslCertificate> ca = QSslCertificate::fromPath(m_certs.filePath("ca.pem"));
    QCOMPARE(ca.size(), 1);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(config.caCertificates() + ca);
    QSslConfiguration::setDefaultConfiguration(config);
    QVERIFY(m_shared.start({}, 600));
}

void SmtpClientTest::plainDialogueLines()
{
    const SharedRun server(m_shared);
    Smtp client(plainConfig(server.port()));
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    client.sendMail(QStringLiteral("UPS"),
                    {QStringLiteral("a@example.com"), QStringLiteral("b@example.com")},
                    QStringLiteral("Corvane:Utility supply fault"),
                    QStringLiteral("Time:2018-03-05 09:07:03<br/>Log Event:Utility supply fault"));
    QCOMPARE(outcomes(spy), QStringList{"success"});

    QStringList expected{"MAIL FROM: <ups@example.com>", "RCPT TO:<a@example.com>",
                         "RCPT TO:<b@example.com>", "DATA"};
    expected += client.mailText().split(QStringLiteral("\r\n"));
    expected += QStringList{".", "QUIT"};
    WAIT_COMPARE(server.transcript().size(), expected.size() + 1, 10000);
    const QStringList lines = server.transcript();
    QVERIFY2(lines.first().startsWith("ehlo ") && lines.first().size() > 5,
             qPrintable(lines.first()));
    QCOMPARE(afterEhlo(lines), expected);
    // The receivers joined by "," without blanks.
    QVERIFY(lines.contains(QStringLiteral("To: <a@example.com>,<b@example.com>")));
    QCOMPARE(server.mailCount(), 1);
}

void SmtpClientTest::loginDialogueLines()
{
    SmtpTestServer server;
    QVERIFY(server.start({"--user", "corvane", "--password", QStringLiteral("pässword")}));
    Smtp client(loginConfig(server.port, QStringLiteral("pässword")));
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    client.sendMail(QStringLiteral("UPS"), {QStringLiteral("a@example.com")},
                    QStringLiteral("s"), QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"success"});
    WAIT_VERIFY(server.transcript().contains("QUIT"), 10000);
    const QStringList lines = server.transcript();
    QCOMPARE(lines.mid(1, 5),
             (QStringList{"AUTH LOGIN", "Y29ydmFuZQ==", "cMOkc3N3b3Jk",
                          "MAIL FROM: <ups@example.com>", "RCPT TO:<a@example.com>"}));
    QCOMPARE(server.mailCount(), 1);
}

void SmtpClientTest::multiLineReplySplitOverReads()
{
    // Each continued line of the EHLO reply comes 300 ms after the one before: the
    // client must wait for the final line before it logs in.
    SmtpTestServer server;
    QVERIFY(server.start({"--user", "corvane", "--password", "secret", "--split-multiline"}));
    Smtp client(loginConfig(server.port, QStringLiteral("secret")));
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    client.sendMail(QStringLiteral("UPS"), {QStringLiteral("a@example.com")},
                    QStringLiteral("s"), QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"success"});
    WAIT_VERIFY(server.transcript().contains("QUIT"), 10000);
    QCOMPARE(server.transcript().mid(1, 4),
             (QStringList{"AUTH LOGIN", "Y29ydmFuZQ==", "c2VjcmV0",
                          "MAIL FROM: <ups@example.com>"}));
    QCOMPARE(server.mailCount(), 1);
}

void SmtpClientTest::implicitTls_data()
{
    QTest::addColumn<bool>("auth");
    QTest::newRow("login over TLS") << true;
    // Secure without login still encrypts: a plain client would not get a greeting.
    QTest::newRow("TLS without login") << false;
}

void SmtpClientTest::implicitTls()
{
    QFETCH(bool, auth);
    SmtpTestServer server;
    QVERIFY(server.start({"--user", "corvane", "--password", "secret", "--cert",
                          m_certs.filePath("good.pem"), "--key", m_certs.filePath("good.key")}));
    std::unique_ptr<Smtp> client;
    if (auth) {
        client.reset(new Smtp(loginConfig(server.port, "secret", "localhost", true)));
    } else {
        SmtpConfig c = plainConfig(server.port, QStringLiteral("localhost"));
        c.secure = true;
        client.reset(new Smtp(c));
    }
    QSignalSpy spy(client.get(), &Smtp::ErrorCloseAll);
    client->sendMail(QStringLiteral("UPS"), {QStringLiteral("a@example.com")},
                     QStringLiteral("s"), QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"success"});
    WAIT_COMPARE(server.mailCount(), 1, 10000);
    QCOMPARE(server.transcript().contains("AUTH LOGIN"), auth);
}

void SmtpClientTest::tlsRefusesWrongHostName()
{
    // Signed by the trusted CA, but for another name: nothing is sent, least of all the
    // password.
    SmtpTestServer server;
    QVERIFY(server.start({"--user", "corvane", "--password", "secret", "--cert",
                          m_certs.filePath("other.pem"), "--key", m_certs.filePath("other.key")}));
    QTemporaryDir logDir;
    setSerialLogPath(logDir.filePath("serial.log"));
    resetSerialLog();
    Smtp client(loginConfig(server.port, "secret", "localhost", true));
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    client.sendMail(QStringLiteral("UPS"), {QStringLiteral("a@example.com")},
                    QStringLiteral("s"), QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"error"});
    QTest::qWait(300);
    QCOMPARE(server.transcript(), QStringList());
    QCOMPARE(server.mailCount(), 0);
    // The reason is in serial.log.
    QFile log(logDir.filePath("serial.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    setSerialLogPath(QString());
    QVERIFY2(text.contains(QStringLiteral("TLS with localhost:%1 failed: ").arg(server.port)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("host name"), Qt::CaseInsensitive), qPrintable(text));
}

void SmtpClientTest::failures_data()
{
    QTest::addColumn<QStringList>("serverArgs");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("receivers");
    QTest::addColumn<QStringList>("expectedLines");
    // The client's wait for each reply: short only where the server says nothing, so
    // that a busy machine never cuts a conversation short.
    QTest::addColumn<int>("timeoutMs");

    // "550 ... <user250@example.com> unknown" holds 250 but is a refusal.
    QTest::newRow("refused recipient")
        << QStringList{"--refuse", "user250@example.com"} << QString()
        << QStringList{"a@example.com", "user250@example.com", "c@example.com"}
        << QStringList{"MAIL FROM: <ups@example.com>", "RCPT TO:<a@example.com>",
                       "RCPT TO:<user250@example.com>"}
        << Smtp::kTimeoutMs;
    QTest::newRow("wrong password")
        << QStringList{"--user", "corvane", "--password", "secret"} << QStringLiteral("wrong")
        << QStringList{"a@example.com"}
        << QStringList{"AUTH LOGIN", "Y29ydmFuZQ==", "d3Jvbmc="} << Smtp::kTimeoutMs;
    QTest::newRow("greeting 554") << QStringList{"--mode", "greeting554"} << QString()
                                  << QStringList{"a@example.com"} << QStringList() << Smtp::kTimeoutMs;
    QTest::newRow("silent server") << QStringList{"--mode", "silent"} << QString()
                                   << QStringList{"a@example.com"} << QStringList() << 500;
}

void SmtpClientTest::failures()
{
    QFETCH(QStringList, serverArgs);
    QFETCH(QString, password);
    QFETCH(QStringList, receivers);
    QFETCH(QStringList, expectedLines);
    QFETCH(int, timeoutMs);
    SmtpTestServer server;
    QVERIFY(server.start(serverArgs));
    std::unique_ptr<Smtp> client(password.isEmpty()
                                     ? new Smtp(plainConfig(server.port))
                                     : new Smtp(loginConfig(server.port, password)));
    // A server that says nothing is given up after the wait, however long it is.
    client->setTimeout(timeoutMs);
    QSignalSpy spy(client.get(), &Smtp::ErrorCloseAll);
    client->sendMail(QStringLiteral("UPS"), receivers, QStringLiteral("s"), QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"error"});
    QTest::qWait(300);
    const QStringList lines = server.transcript();
    if (expectedLines.isEmpty())
        QCOMPARE(lines, QStringList());
    else
        QCOMPARE(afterEhlo(lines), expectedLines);
    QCOMPARE(server.mailCount(), 0);
}

void SmtpClientTest::unsafeAddressesRefused_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("receiver");
    const QString ok = QStringLiteral("a@example.com");
    QTest::newRow("receiver with CR LF command")
        << ok << QStringLiteral("a@example.com>\r\nRCPT TO:<evil@example.com");
    QTest::newRow("receiver with LF") << ok << QStringLiteral("a@exa\nmple.com");
    QTest::newRow("receiver with <") << ok << QStringLiteral("a<b@example.com");
    QTest::newRow("receiver with tab") << ok << QStringLiteral("a\t@example.com");
    QTest::newRow("receiver with DEL") << ok << QStringLiteral("a\x7f@example.com");
    QTest::newRow("empty receiver") << ok << QString();
    QTest::newRow("sender with CR") << QStringLiteral("ups@example.com\rX") << ok;
    QTest::newRow("sender with >") << QStringLiteral("ups@example.com>") << ok;
}

void SmtpClientTest::unsafeAddressesRefused()
{
    QFETCH(QString, sender);
    QFETCH(QString, receiver);
    const SharedRun server(m_shared);
    SmtpConfig config = plainConfig(server.port());
    config.senderAddress = sender;
    Smtp client(config);
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    client.sendMail(QStringLiteral("UPS"), {receiver}, QStringLiteral("s"),
                    QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"error"});
    QTest::qWait(300);
    QCOMPARE(server.transcript(), QStringList());
}

void SmtpClientTest::portOutsideRange_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("65536") << 65536;
    QTest::newRow("65561 (25 in 16 bits)") << 65561;
    QTest::newRow("99999") << 99999;
}

void SmtpClientTest::portOutsideRange()
{
    QFETCH(int, port);
    // Where the test may listen on the port the 16-bit cut would reach, nothing must
    // arrive there.
    QTcpServer cut;
    const bool listening = cut.listen(QHostAddress::LocalHost, quint16(port));
    Smtp client(plainConfig(port));
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    client.sendMail(QStringLiteral("UPS"), {QStringLiteral("a@example.com")},
                    QStringLiteral("s"), QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"error"});
    if (listening)
        QVERIFY(!cut.waitForNewConnection(300));
}

void SmtpClientTest::mailParsedByPython()
{
    const SharedRun server(m_shared);
    Smtp client(plainConfig(server.port()));
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    // Leading dots, a lone dot and two in a row, and every kind of line end.
    const QString body = QStringLiteral("<p>Zoë</p>\n.x\r\n.\n.\r..y\nend");
    client.sendMail(QStringLiteral("Zoë UPS"), {QStringLiteral("a@example.com")},
                    QStringLiteral("Corvane:Utility supply fault ✓"), body);
    QCOMPARE(outcomes(spy), QStringList{"success"});
    WAIT_COMPARE(server.mailCount(), 1, 10000);
    // The whole conversation in, so that nothing of it reaches the next row's part.
    WAIT_VERIFY(server.transcript().contains("QUIT"), 10000);
    const QJsonObject mail = server.mail(1);
    QCOMPARE(mail.value("from").toString(), QStringLiteral("Zoë UPS <ups@example.com>"));
    QCOMPARE(mail.value("to").toString(), QStringLiteral("a@example.com"));
    QCOMPARE(mail.value("subject").toString(),
             QStringLiteral("Corvane:Utility supply fault ✓"));
    // The two empty lines that open the body, and the line end before the final dot.
    QCOMPARE(mail.value("html").toString(),
             QStringLiteral("\r\n\r\n<p>Zoë</p>\r\n.x\r\n.\r\n.\r\n..y\r\nend\r\n"));
    // A non-ASCII body goes as Base64, never as raw bytes declared 7-bit.
    const QByteArray raw = server.rawMail(1);
    QVERIFY(raw.contains("Content-Transfer-Encoding: base64\r\n"));
    for (const char c : raw)
        QVERIFY(uchar(c) < 0x80);
    QVERIFY(!raw.contains("\r\r"));
    QCOMPARE(mail.value("defects").toArray(), QJsonArray());
}

void SmtpClientTest::fortyTwoReceivers()
{
    const SharedRun server(m_shared);
    SmtpConfig config = plainConfig(server.port());
    Smtp client(config);
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    QStringList receivers;
    for (int i = 1; i <= 42; ++i)
        receivers << QStringLiteral("receiver%1@mail.example.org").arg(i);
    // A sender name with a line break and a long subject of non-ASCII text.
    client.sendMail(QStringLiteral("UPS\r\nBcc: spy@x.org"), receivers,
                    QString::fromUtf8("Corvane:Spegnimento del sistema operativo non riuscita – "
                                      "arresto forzato del computer già avviato"),
                    QStringLiteral("<p>b</p>"));
    QCOMPARE(outcomes(spy), QStringList{"success"});
    WAIT_COMPARE(server.mailCount(), 1, 10000);
    // The whole conversation in, so that nothing of it reaches the next row's part.
    WAIT_VERIFY(server.transcript().contains("QUIT"), 10000);
    const QJsonObject mail = server.mail(1);
    QCOMPARE(mail.value("defects").toArray(), QJsonArray());
    QCOMPARE(mail.value("rcpt_tos").toArray().size(), 42);
    QCOMPARE(mail.value("to").toString().split(", ").size(), 42);
    QCOMPARE(mail.value("to").toString().split(", ").at(41), QStringLiteral("receiver42@mail.example.org"));
    QCOMPARE(mail.value("from").toString(), QStringLiteral("\"UPSBcc: spy@x.org\" <ups@example.com>"));
    QCOMPARE(mail.value("subject").toString(),
             QString::fromUtf8("Corvane:Spegnimento del sistema operativo non riuscita – "
                               "arresto forzato del computer già avviato"));
    QVERIFY(mail.value("message_id").toString().endsWith("@example.com>"));
    // Every header line folded within 78 characters.
    const QByteArray raw = server.rawMail(1);
    const QByteArray head = raw.left(raw.indexOf("\r\n\r\n"));
    QVERIFY(head.count("\r\n") > 10);
    for (const QByteArray &line : head.split('\n'))
        QVERIFY2(line.size() <= 79, line.constData());
    QVERIFY(head.contains("\r\nFrom: =?utf-8?B?"));
    QVERIFY(!head.contains("\nBcc:"));
}

void SmtpClientTest::stopEndsEveryWait_data()
{
    QTest::addColumn<int>("stall");
    QTest::addColumn<bool>("secure");

    QTest::newRow("TLS handshake") << int(Stall::Handshake) << true;
    QTest::newRow("greeting") << int(Stall::Greeting) << false;
    QTest::newRow("reply to ehlo") << int(Stall::Ehlo) << false;
    QTest::newRow("reply to DATA") << int(Stall::Data) << false;
    QTest::newRow("reply to the mail's end") << int(Stall::EndOfMail) << false;
}

void SmtpClientTest::stopEndsEveryWait()
{
    // A stop of the sending thread ends the wait it arrives in, whichever wait that is,
    // instead of the wait running out. Each wait here would last 60 s: an end within half
    // of that came from the stop, however busy the machine.
    QFETCH(int, stall);
    QFETCH(bool, secure);
    StallingPeer peer{Stall(stall)};
    QVERIFY(peer.port > 0);
    QString result;
    std::atomic<bool> sending{false};
    std::unique_ptr<QThread> sender(QThread::create([&] {
        SmtpAuthConfig config{QStringLiteral("UPS"), QStringLiteral("ups@example.com"),
                              QStringLiteral("127.0.0.1"), peer.port, QString(), QString(), false, secure};
        std::unique_ptr<Smtp> client = Smtp::create(config);
        client->setTimeout(60000);
        QObject::connect(client.get(), &Smtp::ErrorCloseAll, client.get(),
                         [&result](const QString &r) { result += r; });
        sending = true;
        client->sendMail(QStringLiteral("UPS"), {QStringLiteral("ops@example.com")}, QStringLiteral("s"),
                         QStringLiteral("b"));
    }));
    sender->start();
    WAIT_VERIFY(peer.reached.load(), 20000);
    QVERIFY(sending);
    QElapsedTimer stopped;
    stopped.start();
    sender->requestInterruption();
    QVERIFY(sender->wait(70000));
    const qint64 took = stopped.elapsed();
    QVERIFY2(took < 30000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    QCOMPARE(result, QStringLiteral("error"));
}

void SmtpClientTest::oneMailboxPerReceiver_data()
{
    QTest::addColumn<QStringList>("receivers");
    QTest::addColumn<QStringList>("rcptLines");
    QTest::newRow("second address after a comma")
        << QStringList{"admin@example.org, spy@x.org", "b@example.org"} << QStringList{"RCPT TO:<b@example.org>"};
    QTest::newRow("comma without blank")
        << QStringList{"admin@example.org,spy@x.org", "b@example.org"} << QStringList{"RCPT TO:<b@example.org>"};
    QTest::newRow("blank inside") << QStringList{"admin @example.org", "b@example.org"}
                                  << QStringList{"RCPT TO:<b@example.org>"};
    QTest::newRow("empty domain") << QStringList{"admin@", "b@example.org"}
                                  << QStringList{"RCPT TO:<b@example.org>"};
    QTest::newRow("empty local part") << QStringList{"@example.org", "b@example.org"}
                                      << QStringList{"RCPT TO:<b@example.org>"};
    QTest::newRow("two at signs") << QStringList{"a@b@example.org", "b@example.org"}
                                  << QStringList{"RCPT TO:<b@example.org>"};
    QTest::newRow("semicolon list") << QStringList{"a@example.org;spy@x.org", "b@example.org"}
                                    << QStringList{"RCPT TO:<b@example.org>"};
    // The test server offers no SMTPUTF8.
    QTest::newRow("non-ASCII without SMTPUTF8")
        << QStringList{QString::fromUtf8("zoë@example.org"), "b@example.org"} << QStringList{"RCPT TO:<b@example.org>"};
    QTest::newRow("all good") << QStringList{"a@example.org", "b@example.org"}
                              << QStringList{"RCPT TO:<a@example.org>", "RCPT TO:<b@example.org>"};
}

void SmtpClientTest::oneMailboxPerReceiver()
{
    QFETCH(QStringList, receivers);
    QFETCH(QStringList, rcptLines);
    const SharedRun server(m_shared);
    Smtp client(plainConfig(server.port()));
    QSignalSpy spy(&client, &Smtp::ErrorCloseAll);
    client.sendMail(QStringLiteral("UPS"), receivers, QStringLiteral("s"), QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"success"});
    WAIT_COMPARE(server.mailCount(), 1, 10000);
    // The whole conversation in, so that nothing of it reaches the next row's part.
    WAIT_VERIFY(server.transcript().contains("QUIT"), 10000);
    QCOMPARE(server.transcript().filter(QRegularExpression("^RCPT")), rcptLines);
    QCOMPARE(server.transcript().filter(QStringLiteral("spy")), QStringList());
}

void SmtpClientTest::createdFromSettings_data()
{
    QTest::addColumn<bool>("auth");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::newRow("with login") << true
                                << QStringList{"AUTH LOGIN", "Y29ydmFuZQ==", "c2VjcmV0",
                                               "MAIL FROM: <ups@example.com>"};
    // The stored name and password stay unused while the login is off.
    QTest::newRow("login off") << false
                               << QStringList{"MAIL FROM: <ups@example.com>", "RCPT TO:<a@example.com>",
                                              "DATA"};
}

void SmtpClientTest::createdFromSettings()
{
    QFETCH(bool, auth);
    QFETCH(QStringList, expectedLines);
    SmtpTestServer server;
    QVERIFY(server.start({"--user", "corvane", "--password", "secret"}));
    SmtpAuthConfig settings = loginConfig(server.port, QStringLiteral("secret"));
    settings.auth = auth;
    const std::unique_ptr<Smtp> client = Smtp::create(settings);
    QVERIFY(client);
    QSignalSpy spy(client.get(), &Smtp::ErrorCloseAll);
    client->sendMail(QStringLiteral("UPS"), {QStringLiteral("a@example.com")}, QStringLiteral("s"),
                     QStringLiteral("b"));
    QCOMPARE(outcomes(spy), QStringList{"success"});
    WAIT_VERIFY(server.transcript().contains("QUIT"), 10000);
    QCOMPARE(server.transcript().mid(1, expectedLines.size()), expectedLines);
    QCOMPARE(server.mailCount(), 1);
}

QTEST_GUILESS_MAIN(SmtpClientTest)
#include "tst_smtpclient.moc"
