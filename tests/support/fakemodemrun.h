#pragma once

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QtTest>

#include "tests/support/commandrun.h"

// The descriptor of this process that leads to device (the modem's terminal), or -1.
inline int descriptorOf(const QString &device)
{
    QDirIterator it(QStringLiteral("/proc/self/fd"), QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString fd = it.next();
        const QString target = QFile::symLinkTarget(fd);
        if (target == device || target.startsWith(device + QLatin1String(" (")))
            return QFileInfo(fd).fileName().toInt();
    }
    return -1;
}

// user|event|flag of every row of this month's SMS log in logFolder, in the order written,
// read with sqlite3.
inline QStringList smsLogRows(const QString &logFolder)
{
    const QString file = QStringLiteral("%1/sms_log_s%2.db")
                             .arg(logFolder, QDate::currentDate().toString(QStringLiteral("yyyyMM")));
    if (!QFile::exists(file))
        return {};
    return sqliteRows(file, QStringLiteral("select user,event,flag from sms order by rowid"));
}

// The scripted GSM modem of tests/support/fakemodem.py as a process of the test, on a
// pseudo-terminal in dir: its control file, its log, killed with the object.
class FakeModemRun {
public:
    explicit FakeModemRun(const QString &dir) : m_dir(dir) {}
    ~FakeModemRun() { stop(); }

    // Starts the modem with a fair signal; true once its pty is dir/modem, a link of the
    // run's own that no serial lock of another run stands in the way of.
    bool start()
    {
        setControl(QStringLiteral("rssi"), QStringLiteral("20"));
        m_process.start(QStringLiteral("/usr/bin/python3"),
                        {QFINDTESTDATA("fakemodem.py"), m_dir + "/control", m_dir + "/modem.log", m_dir + "/modem"});
        if (!m_process.waitForReadyRead(10000))
            return false;
        m_pty = QString::fromLocal8Bit(m_process.readLine()).trimmed();
        return m_pty == m_dir + "/modem";
    }

    // Kills the modem, as a modem that ends at once; true once it is gone.
    bool stop()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
        return m_process.state() == QProcess::NotRunning;
    }

    // Sets one key of the control file, replaced whole so the modem never reads half of it.
    void setControl(const QString &key, const QString &value)
    {
        m_control[key] = value;
        QFile f(m_dir + "/control.new");
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (auto it = m_control.cbegin(); it != m_control.cend(); ++it)
            f.write((it.key() + "=" + it.value() + "\n").toLatin1());
        f.close();
        QFile::remove(m_dir + "/control");
        QVERIFY(QFile::rename(m_dir + "/control.new", m_dir + "/control"));
    }

    void clearControl() { m_control.clear(); }

    // The modem log's lines in the order written (none when there is no log yet).
    QList<QByteArray> logLines() const
    {
        QFile f(m_dir + "/modem.log");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().split('\n');
    }

    // The modem log's lines that start with prefix, without it.
    QStringList log(const QString &prefix) const
    {
        QStringList out;
        for (const QByteArray &line : logLines()) {
            if (line.startsWith(prefix.toLatin1() + ' '))
                out << QString::fromLatin1(line.mid(prefix.size() + 1));
        }
        return out;
    }

    // True when the modem logged the line whole ("UNPLUGGED", "RETURNED").
    bool noted(const QByteArray &line) const { return logLines().contains(line); }

    const QString &pty() const { return m_pty; }

private:
    QString m_dir;
    QProcess m_process;
    QString m_pty;
    QMap<QString, QString> m_control;
};
