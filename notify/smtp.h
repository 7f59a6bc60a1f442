#pragma once

#include <memory>

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpSocket;

// Connection settings of a mail sent without login.
struct SmtpConfig {
    QString senderName;
    QString senderAddress;
    QString host;
    int port = 25;
    bool auth = false;
    bool secure = false;
};

// The same with the login.
struct SmtpAuthConfig {
    QString senderName;
    QString senderAddress;
    QString host;
    int port = 25;
    QString user;
    QString password;
    bool auth = false;
    bool secure = false;
};

// The SMTP client. Each send opens its own connection (plain TCP, or TLS from the first
// byte when secure is set, with the server's certificate and host name verified against
// the system's CAs), talks the dialogue with a 5000 ms limit on every wait and emits
// ErrorCloseAll once, "success" or "error". It blocks the thread that calls it; an
// interruption request on that thread cuts the send short within 50 ms.
class Smtp : public QObject {
    Q_OBJECT
public:
    static constexpr int kTimeoutMs = 5000;

    explicit Smtp(SmtpConfig config);
    explicit Smtp(SmtpAuthConfig config);
    ~Smtp() override;

    // The client for the sender settings as stored: it holds the login only when
    // settings.auth is set.
    static std::unique_ptr<Smtp> create(const SmtpAuthConfig &settings);

    // How long each wait of the dialogue lasts, in ms (kTimeoutMs unless set); tests
    // shorten it.
    void setTimeout(int ms);

    // One single-part HTML mail.
    void sendMail(const QString &senderName, const QStringList &receivers,
                  const QString &subject, const QString &htmlBody);
    // A report mail; kind 1 attaches the day's data report, 2 the month's event report.
    void sendMailWithReport(const QString &senderName, const QStringList &receivers,
                            const QString &subject, const QString &htmlBody, int kind);

    // Writes one command line and reads its whole reply (every line up to the final
    // "NNN " one) within the wait; empty on time-out or a closed connection.
    QString sendLine(const QString &command);

    static QString encodeBase64(const QString &text);

    // True when an address is one mailbox (local@domain) that can stand in "<...>" of a
    // command and a header: no blank, comma, bracket, quote or control character.
    static bool isSafeAddress(const QString &address);
    // The receivers that are one mailbox each; every other one gets a serial.log line.
    static QStringList checkedReceivers(const QStringList &receivers);

    // Write the report files of today (data) and of this month (events).
    void buildDataReport();
    void buildEventReport();

    // The mail text of the last send, as written after DATA.
    const QString &mailText() const { return m_message; }

    QFile dataReportFile;
    QFile eventReportFile;

signals:
    void ErrorCloseAll(QString error);
    void SuccessQuit();

public slots:
    // Reads the greeting, then runs the dialogue.
    void ReadLiner();
    void PutSendLine();

private:
    void send(const QStringList &receivers, const QString &text);
    void connectToServer();
    void fail();
    bool readReply(QString *reply);
    bool expect(const QString &command, const char *code, QString *reply = nullptr);

    bool m_open = false;
    bool m_finished = false;
    QString m_host;
    QString m_senderName;
    QString m_user;
    QString m_password;
    int m_port = 25;
    bool m_auth = false;
    bool m_secure = false;
    QString m_message;
    QString m_greetingCode;
    QTcpSocket *m_socket = nullptr;
    QString m_senderAddress;
    QStringList m_receivers;
    QString m_reply;
    QString m_ehloReply;
    int m_timeout = kTimeoutMs;
};
