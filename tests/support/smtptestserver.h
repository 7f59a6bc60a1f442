#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// The loopback SMTP server of tests/support/smtpserver.py (aiosmtpd) as a process of
// the test: started on a free port, gone with the object or after its lifetime.
class SmtpTestServer {
public:
    ~SmtpTestServer() { stop(); }

    // Extra arguments as smtpserver.py takes them (--mode, --user, --password, --cert,
    // --key, --refuse, --split-multiline); the server ends by itself after lifetimeSeconds.
    bool start(const QStringList &arguments = {}, int lifetimeSeconds = 100)
    {
        const QString script = qEnvironmentVariable("CORVANE_SOURCE_DIR")
                               + QStringLiteral("/tests/support/smtpserver.py");
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        QStringList{script, QStringLiteral("--out"), m_dir.path(),
                                    QStringLiteral("--lifetime"), QString::number(lifetimeSeconds)}
                            + arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(15000))
                return false;
        }
        port = m_process.readLine().trimmed().toInt();
        return port > 0;
    }

    void stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The lines the clients sent, in order.
    QStringList transcript() const
    {
        QFile f(m_dir.filePath(QStringLiteral("transcript.txt")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    int mailCount() const
    {
        return QDir(m_dir.path()).entryList({QStringLiteral("mail-*.json")}).size();
    }

    // The n-th accepted mail (from 1) as Python's email package read it.
    QJsonObject mail(int n) const
    {
        QFile f(m_dir.filePath(QStringLiteral("mail-%1.json").arg(n)));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    // The n-th mail as it arrived after DATA (dots unstuffed).
    QByteArray rawMail(int n) const
    {
        QFile f(m_dir.filePath(QStringLiteral("mail-%1.eml").arg(n)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A file the server writes into its output folder.
    QString outputPath(const QString &name) const { return m_dir.filePath(name); }

    int port = 0;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
};

// A test CA and server certificates signed by it, made with openssl in dir: ca.pem,
// and <name>.pem / <name>.key for each name with its subjectAltName.
inline bool makeTestCertificates(const QString &dir,
                                 const QList<QPair<QString, QString>> &servers)
{
    auto run = [&dir](const QStringList &args) {
        QProcess p;
        p.setWorkingDirectory(dir);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"), args);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit
               && p.exitCode() == 0;
    };
    const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"),
                            QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"),
                            QStringLiteral("-nodes")};
    if (!run(QStringList{"req", "-x509"} + ecKey
             + QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                           "/CN=Corvane Test CA", "-addext",
                           "basicConstraints=critical,CA:TRUE", "-addext",
                           "keyUsage=critical,keyCertSign,cRLSign"}))
        return false;
    for (const auto &server : servers) {
        const QString name = server.first;
        QFile ext(dir + QStringLiteral("/") + name + QStringLiteral(".ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName="
                  + server.second.toUtf8() + "\n");
        ext.close();
        if (!run(QStringList{"req"} + ecKey
                 + QStringList{"-keyout", name + ".key", "-out", name + ".csr", "-subj",
                               "/CN=" + name})
            || !run({"x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                     "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile",
                     name + ".ext"}))
            return false;
    }
    return true;
}
